/*
 * Guards on line edits that keep a figure from being cut or misread. The length limit and the red
 * mark hang on the box's own signals, with the box as context, so they end with it. Width
 * measuring keeps no state and asks the box's style and font afresh on each call.
 */
#include "calculators/FigureBoxes.h"

#include "core/EntryFieldNumbers.h"
#include "platform/Messages.h"
#include "platform/SystemLocale.h"

#include <QColor>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPalette>
#include <QStyle>
#include <QStyleOptionFrame>

#include <memory>

void RefuseLongerThan(QLineEdit* box, int limit, const QString& what)
{
    box->setMaxLength(32767); // no silent cut: a longer text is refused below
    // Both handlers share this copy, which holds the last text that fitted.
    auto kept = std::make_shared<QString>(box->text());
    QObject::connect(box, &QLineEdit::textChanged, box, [kept, limit](const QString& text) {
        if (text.size() <= limit)
            *kept = text;
    });
    QObject::connect(box, &QLineEdit::textEdited, box, [box, kept, limit, what](const QString& text) {
        if (text.size() <= limit)
            return;
        // Read before setText moves the cursor to the end; with 4 characters kept, a cursor at 9
        // becomes 4.
        const int cursor = std::min(box->cursorPosition(), int(kept->size()));
        // setText emits textChanged but not textEdited, so this handler does not run again.
        box->setText(*kept);
        box->setCursorPosition(cursor);
        MsgBox(QStringLiteral("%1 takes at most %2 characters.").arg(what).arg(limit), MsgBoxStyle::Exclamation);
    });
}

bool HoldsFifthDecimal(const QLineEdit& box)
{
    return HoldsFifthDecimal(box.text(), LocaleNumberChars(SystemLocale::current()));
}

void MarkFifthDecimals(QLineEdit* box)
{
    // Taken once, before the first marking; read later, it could be the red itself.
    const QColor normal = box->palette().color(QPalette::Text);
    const auto mark = [box, normal] {
        QPalette palette = box->palette();
        palette.setColor(QPalette::Text, HoldsFifthDecimal(*box) ? QColor(Qt::red) : normal);
        box->setPalette(palette);
    };
    QObject::connect(box, &QLineEdit::textChanged, box, mark);
    // Text already in the box emits no signal, so it is checked here.
    mark();
}

int WidthToShow(const QLineEdit& box, const QString& text)
{
    QStyleOptionFrame option;
    option.initFrom(&box);
    option.lineWidth = box.hasFrame() ? box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &box) : 0;
    const QMargins margins = box.textMargins();
    // A line edit keeps a small margin of its own on each side of the text.
    const int textWidth = box.fontMetrics().horizontalAdvance(text) + margins.left() + margins.right() + 2 * 2 + 1;
    return box.style()
        ->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(textWidth, box.fontMetrics().height()), &box)
        .width();
}
