#include "MainWindowFixture.h"
#include "controls/KelVerticalScroll.h"

#include "support/JournalBuilder.h"
#include "core/Tmain.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

namespace {

// Entries: 0..1 "1" simple; 2..6 "2" three debits and two credits.
Book ThreeDebitEntry()
{
    Book book = ChartOnlyBook();
    AppendSimpleEntry(book, QStringLiteral("1"));
    AppendEntry(book, QStringLiteral("2"),
                {{DebitLine, 101, 5}, {DebitLine, 102, 6}, {DebitLine, 103, 7}, {CreditLine, 103, 8},
                 {CreditLine, 101, 10}},
                QStringLiteral("rent"), 45100);
    return book;
}

} // namespace

using EntryRows = MainWindowTest;

// The rows beyond the first are made only when an entry or a command needs
// them, after the window gave the first row its font, places, tips, hooks
// and the account list: a row made then is like the first row.
TEST_F(EntryRows, ARowMadeLaterIsLikeTheFirstRow)
{
    TAcount& w = openActive();
    ArrangedBook(session()).Settings.AppFontName = QStringLiteral("DejaVu Serif");
    w.applyBookFont();
    showBook(ThreeDebitEntry(), 2);
    ASSERT_TRUE(Probe(w).DebitFolio[2]->isVisibleTo(Probe(w).eBox));

    const std::vector<std::pair<const char*, std::pair<QWidget*, QWidget*>>> columns{
        {"debit folio", {Probe(w).DebitFolio[0], Probe(w).DebitFolio[2]}},
        {"debit name", {Probe(w).DebitAccName[0], Probe(w).DebitAccName[2]}},
        {"debit amount", {Probe(w).DebitAmountText[0], Probe(w).DebitAmountText[2]}},
        {"credit folio", {Probe(w).CreditFolio[0], Probe(w).CreditFolio[1]}},
        {"credit name", {Probe(w).CreditAccName[0], Probe(w).CreditAccName[1]}},
        {"credit amount", {Probe(w).CreditAmountText[0], Probe(w).CreditAmountText[1]}},
        {"row never shown", {Probe(w).DebitFolio[0], Probe(w).DebitFolio[12]}},
    };
    const QObjectList stacking = Probe(w).eBox->children();
    for (const auto& [name, boxes] : columns) {
        const auto [first, later] = boxes;
        EXPECT_EQ(later->x(), first->x()) << name;
        EXPECT_EQ(later->width(), first->width()) << name;
        EXPECT_EQ(later->font().family(), first->font().family()) << name;
        EXPECT_EQ(later->toolTip(), first->toolTip()) << name;
        EXPECT_EQ(later->isEnabled(), first->isEnabled()) << name;
        EXPECT_EQ(later->palette().color(QPalette::Base), first->palette().color(QPalette::Base)) << name;
        if (auto* edit = qobject_cast<QLineEdit*>(later)) {
            EXPECT_EQ(edit->maxLength(), static_cast<QLineEdit*>(first)->maxLength()) << name;
            EXPECT_EQ(edit->alignment(), static_cast<QLineEdit*>(first)->alignment()) << name;
        }
        // The rows lie under the note box, as the first row does.
        EXPECT_LT(stacking.indexOf(later), stacking.indexOf(Probe(w).AccNote)) << name;
    }

    // A name box made while the list holds accounts starts empty, with the list.
    for (QComboBox* box : {Probe(w).DebitAccName[12], Probe(w).CreditAccName[30]}) {
        EXPECT_EQ(box->currentText(), "");
        EXPECT_EQ(box->count(), Probe(w).DebitAccName[0]->count());
        EXPECT_FALSE(box->isVisibleTo(Probe(w).eBox));
    }
    EXPECT_EQ(Probe(w).DebitAccName[1]->currentText(), "Account 2");

    // The Tab key runs down the debit rows shown, then on to the credit side.
    Probe(w).DebitAmountText[0]->setFocus();
    QTest::keyClick(Probe(w).DebitAmountText[0], Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), Probe(w).DebitFolio[1]);
    Probe(w).DebitAmountText[2]->setFocus();
    QTest::keyClick(Probe(w).DebitAmountText[2], Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), Probe(w).CreditFolio[0]);
}

TEST_F(EntryRows, ARowMadeWhileTheFieldsAreDisabledIsDisabled)
{
    TAcount& w = open();
    // With an administrator password the lines before the last 30 are read-only.
    Book book = ThreeDebitEntry();
    for (int entry = 3; entry <= 22; ++entry)
        AppendSimpleEntry(book, QString::number(entry));
    book.Settings.AdminPassword = QStringLiteral("secret");
    showBook(book, 2);
    ASSERT_FALSE(Probe(w).DebitFolio[0]->isEnabled());
    EXPECT_FALSE(Probe(w).DebitFolio[2]->isEnabled());
    EXPECT_FALSE(Probe(w).CreditAccName[20]->isEnabled());

    w.ScrollAcc->setValue(book.LastLine);
    ASSERT_TRUE(Probe(w).DebitFolio[0]->isEnabled());
    EXPECT_TRUE(Probe(w).CreditAccName[20]->isEnabled());
    EXPECT_TRUE(Probe(w).DebitAmountText[25]->isEnabled());
}
