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

void MarkAmountBoxNow(QLineEdit* box, const QColor& normal, const BookSession& session)
{
    const NumberChars chars = CurrentNumberChars(session.state());
    const bool refused = ReadAmountText(box->text(), chars.decimal, chars.group).kind != AmountReading::Amount;
    if (box->property(MarkedProperty).toBool() == refused)
        return;
    box->setProperty(MarkedProperty, refused);
    QPalette palette = box->palette();
    palette.setColor(QPalette::Text, refused ? RefusedAmountColour : normal);
    box->setPalette(palette);
}

} // namespace

void MarkUnreadableAmounts(QLineEdit* box, const BookSession& session)
{
    const QColor normal = box->palette().color(QPalette::Text);
    box->setProperty(MarkedProperty, false);
    QObject::connect(box, &QLineEdit::textChanged, box, [box, normal, &session] { MarkAmountBoxNow(box, normal, session); });
    MarkAmountBoxNow(box, normal, session);
}

bool AmountBoxMarked(const QLineEdit* box)
{
    return box->property(MarkedProperty).toBool();
}
