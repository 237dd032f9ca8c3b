// What the window sets on the entry editor as it starts and when a book
// comes in: the start date, the fonts, the currency captions, the second
// copy's tint, and the field widths the saved journal sheet follows.

#include "journal/EntryEditor.h"

#include "controls/CalanderForm.h"
#include "platform/Twips.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <vector>

namespace {

void SetEditorBackground(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

} // namespace

void EntryEditor::setStartDate(DateValue today, const QString& text)
{
    Datetext->setText(text);
    Datetext->setTheDate(today);
}

void EntryEditor::setCounterFont(const QFont& font)
{
    CELablel->setFont(font);
}

void EntryEditor::setCurrencyCaption(const QString& caption)
{
    GL[8]->setText(caption);
    GL[9]->setText(GL[8]->text());
    GL[8]->resize(GL[8]->sizeHint().width(), GL[8]->height());
    GL[9]->resize(GL[9]->sizeHint().width(), GL[9]->height());
}

QString EntryEditor::currencyCaption() const
{
    return GL[8]->text();
}

void EntryEditor::tint(const QColor& colour)
{
    for (QWidget* widget : {static_cast<QWidget*>(this), eBox})
        SetEditorBackground(widget, colour);
}

void EntryEditor::applyBookFont(const QString& fontName)
{
    // Rows made later take the font when they are made.
    m_rowFontFamily = fontName;
    std::vector<QWidget*> boxes{Datetext, AccNote};
    for (const auto* side : {&DebitFolio, &CreditFolio}) {
        for (std::size_t k = 0; k < m_rowsMade; ++k)
            boxes.push_back(side->made(k));
    }
    for (const auto* side : {&DebitAccName, &CreditAccName}) {
        for (std::size_t k = 0; k < m_rowsMade; ++k)
            boxes.push_back(side->made(k));
    }
    for (QWidget* box : boxes) {
        QFont boxFont = box->font();
        if (boxFont.family() == fontName)
            continue; // the same font again would only lay the box out again
        boxFont.setFamily(fontName);
        box->setFont(boxFont);
    }
}

std::array<int, 6> EntryEditor::journalSheetFieldTwips() const
{
    const QWidget* fields[6] = {Datetext, DebitAccName[0], CreditAmountText[0], CreditAmountText[0], JournalID, AccNote};
    std::array<int, 6> twips{};
    for (std::size_t column = 0; column < twips.size(); ++column)
        twips[column] = PixelsToTwips(fields[column]->width());
    return twips;
}
