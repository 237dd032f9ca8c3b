// An old file may hold two accounts of one name. Every account box books
// the account of the item chosen, never the first account of its name: the
// main window's and the group editor's name boxes, Move Account, and a
// ledger's account box put back after a refused name.

#include "MainWindowFixture.h"

#include "chart/MoveAccounts.h"
#include "chart/RecurringEntries.h"
#include "core/EntryFieldNumbers.h"
#include "platform/Messages.h"
#include "shell/OpenWindows.h"
#include "support/JournalBuilder.h"
#include "support/TestSupport.h"
#include "views/Report.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include <functional>

namespace {

using AccountBoxFolios = MainWindowTest;

const Currency FirstCash = Currency::fromInt(100);
const Currency SecondCash = Currency::fromInt(200);
const Currency Bank = Currency::fromInt(300);

// Cash at 100 and Cash at 200, and Bank; entry 1 books Bank to the first
// Cash, entry 2 the second Cash to Bank; group 1 books Bank to Bank.
Book TwoCashBook()
{
    Book book = BookBuilder()
                    .account(1, QStringLiteral("Balance b/f"), AccountType::Other)
                    .account(100, QStringLiteral("Cash"))
                    .account(200, QStringLiteral("Cash"))
                    .account(300, QStringLiteral("Bank"))
                    .entry("1", 45000, {Dr(300, 50), Cr(100, 50)})
                    .entry("2", 45001, {Dr(200, 20), Cr(300, 20)})
                    .build();
    book.GroupNLines[0] = {{0, DebitLine, Bank, Currency::fromInt(10), QString(), 0},
                           {0, CreditLine, Bank, Currency::fromInt(10), QStringLiteral("_"), 0}};
    book.GroupLines = book.GroupNLines[0];
    return book;
}

// The box's item of the `nth` (0 or 1) account named `name`, as the user
// picks it from the list.
int ItemNamed(const QComboBox& box, const QString& name, int nth)
{
    for (int i = 0; i < box.count(); ++i)
        if (box.itemText(i) == name && nth-- == 0)
            return i;
    ADD_FAILURE() << "no such item";
    return -1;
}

// Picks the item in the box with the focus in it, then moves the focus on.
void Pick(QComboBox* box, int item, QWidget* next)
{
    box->setFocus(Qt::MouseFocusReason);
    box->setCurrentIndex(item);
    emit box->activated(item);
    next->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
}

} // namespace

TEST_F(AccountBoxFolios, EveryAccountBoxBooksTheChosenItemsFolio)
{
    struct Case {
        const char* box;
        int pickedCash; // 0: the first Cash, 1: the second
        // Makes the choice in the window; returns the folio it booked.
        std::function<Currency(TAcount&, int)> choose;
        Currency expected;
    };
    const auto mainNameBox = [this](TAcount& w, std::int32_t line, int nth) {
        showBook(TwoCashBook(), line);
        QComboBox* box = Probe(w).DebitAccName[0];
        Pick(box, ItemNamed(*box, QStringLiteral("Cash"), nth), Probe(w).DebitAmountText[0]);
        return session().book().Lines[std::size_t(line)].LineFolio;
    };
    const std::vector<Case> cases{
        {"main window, Bank's line to the second Cash", 1,
         [&](TAcount& w, int nth) { return mainNameBox(w, 0, nth); }, SecondCash},
        {"main window, the second Cash's line to the first", 0,
         [&](TAcount& w, int nth) { return mainNameBox(w, 2, nth); }, FirstCash},
        {"main window, the second Cash's line left as it is", 1,
         [&](TAcount& w, int nth) { return mainNameBox(w, 2, nth); }, SecondCash},
        {"group editor, Bank's line to the second Cash", 1,
         [this](TAcount&, int nth) {
             session().replaceBook(TwoCashBook());
             RecurringEntries* group = RecurringEntries::OpenGroup(session(), 0, nullptr);
             QApplication::setActiveWindow(group);
             EXPECT_TRUE(QTest::qWaitForWindowActive(group));
             QComboBox* box = group->Account_Name[0];
             Pick(box, ItemNamed(*box, QStringLiteral("Cash"), nth), group->AmountText[0]);
             EXPECT_TRUE(RecurringEntries::CloseIfOpen());
             return session().book().GroupNLines[0][0].LineFolio;
         },
         SecondCash},
        {"Move Account, the second Cash to Bank", 1,
         [this](TAcount&, int nth) {
             session().replaceBook(TwoCashBook());
             MoveAccounts dialog(session());
             dialog.A1->setCurrentIndex(ItemNamed(*dialog.A1, QStringLiteral("Cash"), nth));
             dialog.A2->setCurrentIndex(ItemNamed(*dialog.A2, QStringLiteral("Bank"), 0));
             MessageSeam::answerNext(vbYes);
             dialog.Command1_Click();
             EXPECT_EQ(MessageSeam::shown().value(0).prompt, QStringLiteral("Move Account 200 to 300, Are you sure ?"));
             EXPECT_EQ(session().book().Lines[1].LineFolio, FirstCash) << "the first Cash keeps its lines";
             return session().book().Lines[2].LineFolio == Bank ? SecondCash : Currency();
         },
         SecondCash},
        {"ledger, the second Cash kept after a refused name", 1,
         [this](TAcount&, int nth) {
             session().replaceBook(TwoCashBook());
             Report ledger(session());
             ledger.show();
             QApplication::setActiveWindow(&ledger);
             EXPECT_TRUE(QTest::qWaitForWindowActive(&ledger));
             QComboBox* box = ledger.tReportAcc;
             box->setFocus();
             box->setCurrentIndex(ItemNamed(*box, QStringLiteral("Cash"), nth));
             QTest::keyClick(box, Qt::Key_Return);
             EXPECT_EQ(ledger.FolioChoiceTx->text(), QStringLiteral("200"));
             box->setFocus();
             box->setEditText(QStringLiteral("Zebra"));
             QTest::keyClick(box, Qt::Key_Tab); // refused: the view's account is put back
             EXPECT_EQ(box->currentText(), QStringLiteral("Cash"));
             box->setFocus();
             QTest::keyClick(box, Qt::Key_Tab); // leaving it as it shows builds nothing
             return ReadFolioText(ledger.FolioChoiceTx->text(), QLatin1Char('.'));
         },
         SecondCash},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        TAcount& w = openActive();
        MessageSeam::clear();
        EXPECT_EQ(c.choose(w, c.pickedCash), c.expected);
        SingleWindows().unloadBookWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
