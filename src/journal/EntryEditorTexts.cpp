// The entry editor's texts, tool tips, field labels and tab order, set as
// the window starts.

#include "journal/EntryEditor.h"

#include "controls/CalanderForm.h"
#include "controls/ImageControl.h"
#include "controls/KeyCommands.h"
#include "journal/CommandKeys.h"
#include "platform/StringIds.h"
#include "platform/StringTable.h"
#include "platform/Twips.h"

#include <QComboBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Height of the labels beside the rows: a row less 30 twips above and below.
constexpr int RowLabelTwips = RowHeightTwips - 60;

} // namespace

void EntryEditor::setTabOrderOfFields()
{
    // The date field takes its place in the chain through its date box.
    QList<QWidget*> order{JournalID, Datetext->DateX};
    for (std::size_t k = 0; k < m_rowsMade; ++k)
        order << DebitFolio.made(k) << DebitAccName.made(k) << DebitAmountText.made(k);
    for (std::size_t k = 0; k < m_rowsMade; ++k)
        order << CreditFolio.made(k) << CreditAccName.made(k) << CreditAmountText.made(k);
    // The "+" buttons (add a debit or a credit line) come after New Entry,
    // so that typing an entry field by field runs on as before, and the
    // chain goes on from them to the first field.
    order << AccNote << Command1 << CompoundEntry[1] << CompoundEntry[2];
    for (int i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
    m_tabOrderSet = true;
}

void EntryEditor::placeFieldLabels()
{
    // Each label ends 40 twips left of its field.
    const std::pair<QLabel*, QWidget*> pairs[] = {
        {GL[2], JournalID}, {GL[3], Datetext}, {GL[4], DebitFolio[0]}, {GL[5], CreditFolio[0]}, {GL[6], AccNote},
    };
    for (const auto& [label, field] : pairs) {
        label->adjustSize();
        label->move(field->x() - (label->width() + TwipsToPixels(40)), label->y());
    }
    // The labels of the header line sit on the fields' middle line.
    GL[2]->move(GL[2]->x(), JournalID->y() + (JournalID->height() - GL[2]->height()) / 2);
    GL[3]->move(GL[3]->x(), JournalID->y() + (JournalID->height() - GL[3]->height()) / 2);
    GL[1]->adjustSize();
    GL[1]->move(GL[1]->x(), Reconcile[0]->y() + (Reconcile[0]->height() - GL[1]->height()) / 2);
    // The labels of the rows stand 30 twips below a row's top, as tall as
    // the rest of the row, with their text on its middle line.
    for (int i : {4, 5, 6, 8, 9}) {
        GL[std::size_t(i)]->adjustSize();
        GL[std::size_t(i)]->resize(GL[std::size_t(i)]->width(), TwipsToPixels(RowLabelTwips));
        GL[std::size_t(i)]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
}

void EntryEditor::applyTexts()
{
    GL[1]->setText(LoadResString(StringId::Reconcile));
    const QKeySequence reconcileKey(QString::fromLatin1(ReconcileKey));
    Reconcile[0]->setToolTip(TipWithKey(QStringLiteral("Not ") + LoadResString(StringId::Reconcile), reconcileKey));
    Reconcile[1]->setToolTip(TipWithKey(LoadResString(StringId::Reconcile), reconcileKey));
    GL[2]->setText(LoadResString(StringId::NoLabel));
    GL[3]->setText(LoadResString(StringId::DateLabel));
    GL[4]->setText(LoadResString(StringId::DebitLabel));
    GL[5]->setText(LoadResString(StringId::CreditLabel));
    GL[6]->setText(LoadResString(StringId::NotesLabel));

    Datetext->setDateToolTipText(QStringLiteral("Date the Journal Entry... "));
    JournalID->setToolTip(QStringLiteral("Entry Tracking Number, Double click to search..."));
    for (std::size_t k = 0; k < m_rowsMade; ++k)
        tipRow(k);
    m_rowTipsGiven = true;
    AccNote->setToolTip(QStringLiteral("Details of Transaction, Double Click to Search..."));
    CompoundEntry[1]->setToolTip(QStringLiteral("Compound Entry..."));
    CompoundEntry[2]->setToolTip(QStringLiteral("Compound Entry..."));
    CalcCompound->setToolTip(TipWithKey(QStringLiteral("Sum compound entry..."), QKeySequence(QString::fromLatin1(SumKey))));
    CELablel->setText(QStringLiteral("1 / 1"));
}

void EntryEditor::tipRow(std::size_t k)
{
    DebitFolio[k]->setToolTip(QStringLiteral("Account Number (Folio)..."));
    CreditFolio[k]->setToolTip(QStringLiteral("Account Number (Folio)..."));
    DebitAccName[k]->setToolTip(QStringLiteral("Select Account to Debit..."));
    CreditAccName[k]->setToolTip(QStringLiteral("Select Account to Credit..."));
    DebitAmountText[k]->setToolTip(QStringLiteral("Amount to Debit..."));
    CreditAmountText[k]->setToolTip(QStringLiteral("Amount to Credit..."));
}
