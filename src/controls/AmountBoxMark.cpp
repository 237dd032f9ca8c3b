/*
 * Colours a line edit's text red while a reading function refuses it. Amount and folio boxes share
 * one routine and differ only in the refusal function handed to it. The mark is a dynamic property
 * on the box itself: its value says whether the text is refused, and its mere presence says that
 * the box is watched.
 */
#include "controls/AmountBoxMark.h"

#include "core/BookSession.h"
#include "core/EntryFieldNumbers.h"

#include <QColor>
#include <QLineEdit>
#include <QPalette>
#include <QVariant>

namespace {

constexpr char MarkedProperty[] = "nvAmountRefused";
const QColor RefusedAmountColour(255, 0, 0);

// Whether a box's text is refused, with the characters in force.
using Refusal = bool (*)(const QString& text, NumberChars chars);

bool AmountRefused(const QString& text, NumberChars chars)
{
    return ReadAmountText(text, chars.decimal, chars.group).kind != AmountReading::Amount;
}

bool FolioRefused(const QString& text, NumberChars chars)
{
    return !ReadFolioBox(text, chars.decimal).has_value();
}

void MarkBoxNow(QLineEdit* box, const QColor& normal, const BookSession& session, Refusal refusal)
{
    const bool refused = refusal(box->text(), CurrentNumberChars(session.state()));
    // The palette is touched only when the state flips, not on each keystroke.
    if (box->property(MarkedProperty).toBool() == refused)
        return;
    box->setProperty(MarkedProperty, refused);
    QPalette palette = box->palette();
    palette.setColor(QPalette::Text, refused ? RefusedAmountColour : normal);
    box->setPalette(palette);
}

void MarkUnreadable(QLineEdit* box, const BookSession& session, Refusal refusal)
{
    // Taken before the first marking can turn the text red; an accepted text returns to this
    // colour.
    const QColor normal = box->palette().color(QPalette::Text);
    box->setProperty(MarkedProperty, false);
    // The session is held by reference and must outlive the box; the connection ends with the box.
    QObject::connect(box, &QLineEdit::textChanged, box,
                     [box, normal, &session, refusal] { MarkBoxNow(box, normal, session, refusal); });
    MarkBoxNow(box, normal, session, refusal);
}

} // namespace

void MarkUnreadableAmounts(QLineEdit* box, const BookSession& session)
{
    MarkUnreadable(box, session, AmountRefused);
}

void MarkUnreadableFolios(QLineEdit* box, const BookSession& session)
{
    MarkUnreadable(box, session, FolioRefused);
}

bool AmountBoxMarked(const QLineEdit* box)
{
    return box->property(MarkedProperty).toBool();
}

bool AmountBoxWatched(const QLineEdit* box)
{
    return box->property(MarkedProperty).isValid();
}

QLineEdit* FirstMarkedBox(const QWidget* root)
{
    for (QLineEdit* box : root->findChildren<QLineEdit*>()) {
        // isVisibleTo ignores whether root itself is on screen.
        if (AmountBoxMarked(box) && box->isVisibleTo(root))
            return box;
    }
    return nullptr;
}
