#include "MainWindowFixture.h"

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
    TheBook().Settings.AppFontName = QStringLiteral("DejaVu Serif");
    w.applyBookFont();
    showBook(ThreeDebitEntry(), 2);
    ASSERT_TRUE(w.DebitFolio[2]->isVisibleTo(w.eBox));

    const std::vector<std::pair<const char*, std::pair<QWidget*, QWidget*>>> columns{
        {"debit folio", {w.DebitFolio[0], w.DebitFolio[2]}},
        {"debit name", {w.DebitAccName[0], w.DebitAccName[2]}},
        {"debit amount", {w.DebitAmountText[0], w.DebitAmountText[2]}},
        {"credit folio", {w.CreditFolio[0], w.CreditFolio[1]}},
        {"credit name", {w.CreditAccName[0], w.CreditAccName[1]}},
        {"credit amount", {w.CreditAmountText[0], w.CreditAmountText[1]}},
        {"row never shown", {w.DebitFolio[0], w.DebitFolio[12]}},
    };
    const QObjectList stacking = w.eBox->children();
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
        EXPECT_LT(stacking.indexOf(later), stacking.indexOf(w.AccNote)) << name;
    }

    // A name box made while the list holds accounts starts empty, with the list.
    for (QComboBox* box : {w.DebitAccName[12], w.CreditAccName[30]}) {
        EXPECT_EQ(box->currentText(), "");
        EXPECT_EQ(box->count(), w.DebitAccName[0]->count());
        EXPECT_FALSE(box->isVisibleTo(w.eBox));
    }
    EXPECT_EQ(w.DebitAccName[1]->currentText(), "Account 2");

    // The Tab key runs down the debit rows shown, then on to the credit side.
    w.DebitAmountText[0]->setFocus();
    QTest::keyClick(w.DebitAmountText[0], Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), w.DebitFolio[1]);
    w.DebitAmountText[2]->setFocus();
    QTest::keyClick(w.DebitAmountText[2], Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), w.CreditFolio[0]);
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
    ASSERT_FALSE(w.DebitFolio[0]->isEnabled());
    EXPECT_FALSE(w.DebitFolio[2]->isEnabled());
    EXPECT_FALSE(w.CreditAccName[20]->isEnabled());

    w.ScrollAcc->setValue(book.LastLine);
    ASSERT_TRUE(w.DebitFolio[0]->isEnabled());
    EXPECT_TRUE(w.CreditAccName[20]->isEnabled());
    EXPECT_TRUE(w.DebitAmountText[25]->isEnabled());
}
