// The account box of the three ledgers (the T-account, the reconciled
// T-account and the running balance) left with a name typed and not
// applied: leaving it by Tab, or a command run by its shortcut, does what
// Enter does. The account is built, or refused and the shown one put back,
// so that every heading and print names the account whose rows are shown.

#include "files/Printformer.h"
#include "platform/Instance.h"
#include "platform/Messages.h"
#include "platform/Printer.h"
#include "shell/MainWindowLink.h"
#include "shell/OpenWindows.h"
#include "support/FakeMainWindow.h"
#include "support/JournalBuilder.h"
#include "support/TestSession.h"
#include "support/TestSupport.h"
#include "views/LedgerSelectorBar.h"
#include "views/Report.h"
#include "views/Running_Balance.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// One ledger window as the table drives it.
struct LedgerWindow {
    std::unique_ptr<QMainWindow> window;
    LedgerSelectorControls* selectors = nullptr;
    QAction* print = nullptr;
    // A command that builds the view again without a dialog (the T-account's
    // sub-accounts switch); none in the running balance.
    QAction* rebuild = nullptr;
};

struct Ledger {
    const char* name;
    std::function<LedgerWindow(BookSession&)> open;
};

template <class Window>
LedgerWindow Opened(std::unique_ptr<Window> w, QAction* print)
{
    LedgerWindow l{nullptr, w.get(), print};
    l.window = std::move(w);
    return l;
}

LedgerWindow OpenReport(BookSession& session, bool audit)
{
    auto w = std::make_unique<Report>(session);
    w->Audit = audit;
    QAction* print = w->Print_Account;
    QAction* rebuild = w->Subsee;
    LedgerWindow l = Opened(std::move(w), print);
    l.rebuild = rebuild;
    return l;
}

const std::vector<Ledger>& Ledgers()
{
    static const std::vector<Ledger> all = {
        {"T-account", [](BookSession& session) { return OpenReport(session, false); }},
        {"reconciled T-account", [](BookSession& session) { return OpenReport(session, true); }},
        {"running balance",
         [](BookSession& session) {
             auto w = std::make_unique<Running_Balance>(session);
             QAction* print = w->PrintAccount;
             return Opened(std::move(w), print);
         }},
    };
    return all;
}

class LedgerAccountBox : public ::testing::Test {
protected:
    void SetUp() override
    {
        MessageSeam::clear();
        InstanceSeam::forceAnswer(false);
        Book book = LedgerChartBook();
        AppendEntry(book, "1", {{DebitLine, 110, 70}, {CreditLine, 400, 70}}, "_", Jan(3));
        AppendEntry(book, "2", {{DebitLine, 120, 30}, {CreditLine, 400, 30}}, "_", Jan(4));
        session.replaceBook(book);
        RegisterMainWindow(&main);
        PrinterSeam::clearJobs();
        PrinterSeam::useStandIns({StandInPrinter{.name = "Laser"}});
    }
    void TearDown() override
    {
        SingleWindows().unloadBookWindows();
        RegisterMainWindow(nullptr);
        MessageSeam::clear();
        InstanceSeam::forceAnswer(false);
    }

    ScopedLocale locale{DayFirstLocale()};
    BookSession session;
    FakeMainWindow main;
};

// Types `name` into the window's account box without applying it.
void TypeName(const LedgerWindow& l, const char* name)
{
    l.selectors->tReportAcc->setFocus();
    l.selectors->tReportAcc->setEditText(QString::fromLatin1(name));
}

// Runs the window's print command as its shortcut does, the print set-up
// answered by Cancel.
void PrintCancelled(const LedgerWindow& l)
{
    MessageSeam::answerNextModal([](QWidget* dialog) {
        static_cast<Printformer*>(dialog)->Command2_Click();
        return 0;
    });
    l.print->trigger();
}

} // namespace

TEST_F(LedgerAccountBox, LeftByTabOrAShortcutAppliesTheNameOrRefusesItAndPutsTheShownOneBack)
{
    const QString refused = QStringLiteral("This account does not exists...");
    for (const Ledger& ledger : Ledgers()) {
        SCOPED_TRACE(ledger.name);
        const LedgerWindow l = ledger.open(session);
        l.window->show();
        QApplication::setActiveWindow(l.window.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(l.window.get()));
        QComboBox* box = l.selectors->tReportAcc;
        QLineEdit* folio = l.selectors->FolioChoiceTx;
        TypeName(l, "Bank");
        QTest::keyClick(box, Qt::Key_Return);
        ASSERT_EQ(folio->text(), QStringLiteral("120"));

        // Tab: the name typed is built (its folio shows), or refused.
        TypeName(l, "Cash");
        QTest::keyClick(box, Qt::Key_Tab);
        EXPECT_FALSE(box->hasFocus());
        EXPECT_EQ(box->currentText(), QStringLiteral("Cash"));
        EXPECT_EQ(folio->text(), QStringLiteral("110")) << "the box said Cash over Bank's rows";
        EXPECT_TRUE(MessageSeam::shown().isEmpty());

        TypeName(l, "Zebra");
        QTest::keyClick(box, Qt::Key_Tab);
        ASSERT_EQ(MessageSeam::shown().size(), 1u);
        EXPECT_EQ(MessageSeam::shown()[0].prompt, refused);
        EXPECT_EQ(box->currentText(), QStringLiteral("Cash"));
        EXPECT_EQ(folio->text(), QStringLiteral("110"));
        MessageSeam::clear();

        // A command by its shortcut, the focus still in the box.
        TypeName(l, "Bank");
        PrintCancelled(l);
        EXPECT_TRUE(box->hasFocus());
        EXPECT_EQ(box->currentText(), QStringLiteral("Bank"));
        EXPECT_EQ(folio->text(), QStringLiteral("120"));
        EXPECT_TRUE(MessageSeam::shown().isEmpty());

        TypeName(l, "Zebra");
        PrintCancelled(l);
        ASSERT_EQ(MessageSeam::shown().size(), 1u);
        EXPECT_EQ(MessageSeam::shown()[0].prompt, refused);
        EXPECT_EQ(box->currentText(), QStringLiteral("Bank"));
        EXPECT_EQ(folio->text(), QStringLiteral("120"));
        MessageSeam::clear();

        if (l.rebuild) {
            TypeName(l, "Zebra");
            l.rebuild->trigger();
            ASSERT_EQ(MessageSeam::shown().size(), 1u);
            EXPECT_EQ(box->currentText(), QStringLiteral("Bank"));
            EXPECT_EQ(folio->text(), QStringLiteral("120"));
            MessageSeam::clear();
            TypeName(l, "Cash");
            l.rebuild->trigger();
            EXPECT_EQ(folio->text(), QStringLiteral("110"));
            TypeName(l, "Bank");
            l.rebuild->trigger();
            EXPECT_EQ(folio->text(), QStringLiteral("120"));
            EXPECT_TRUE(MessageSeam::shown().isEmpty());
        }

        // Leaving the box as it shows the built account builds nothing and says nothing.
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Tab);
        EXPECT_TRUE(MessageSeam::shown().isEmpty());
        EXPECT_EQ(folio->text(), QStringLiteral("120"));
    }
}

// The heading of a print names the account whose rows it prints: a name
// typed over the shown one is built before the print.
TEST_F(LedgerAccountBox, APrintByItsShortcutIsHeadedByTheAccountOfItsRows)
{
    for (const Ledger& ledger : Ledgers()) {
        SCOPED_TRACE(ledger.name);
        PrinterSeam::clearJobs();
        const LedgerWindow l = ledger.open(session);
        l.window->show();
        TypeName(l, "Bank");
        QTest::keyClick(l.selectors->tReportAcc, Qt::Key_Return);
        TypeName(l, "Cash");
        MessageSeam::answerNextModal([](QWidget* dialog) {
            static_cast<Printformer*>(dialog)->Command1_Click();
            return 0;
        });
        l.print->trigger();
        ASSERT_FALSE(PrinterSeam::jobs().isEmpty());
        const QStringList texts = PrinterSeam::jobs()[0].recording.textsInOrder();
        EXPECT_FALSE(texts.filter(QStringLiteral("Cash")).isEmpty()) << texts.join('|').toStdString();
        EXPECT_TRUE(texts.filter(QStringLiteral("Bank")).isEmpty()) << texts.join('|').toStdString();
    }
}
