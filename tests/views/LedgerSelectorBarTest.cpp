// The account box of the ledger views' selectors as a user types into it:
// the name completes key by key without a rebuild; Enter or a click in the
// list builds the ledger once, for the account the box shows.

#include "controls/KelVerticalScroll.h"
#include "core/BookSession.h"
#include "platform/Messages.h"
#include "support/JournalBuilder.h"
#include "support/TestSupport.h"
#include "views/LedgerSelectorBar.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QListView>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <ostream>

namespace {

// Counts the rebuilds and records the account text each one saw.
class CountingHost : public LedgerSelectorHost {
public:
    explicit CountingHost(QWidget* window) : bar(new KelVerticalScroll(window)) {}
    void rebuild() override { builtFor << box->currentText(); }
    KelVerticalScroll* pageScrollBar() const override { return bar; }
    std::int32_t pageSize() const override { return 10; }
    Currency ledgerAccount() const override { return {}; }
    void datesChanged(DateValue, DateValue) override {}

    KelVerticalScroll* bar;
    QComboBox* box = nullptr;
    QStringList builtFor;
};

struct TypedCase {
    const char* policy;
    QString typed;
    QString shown; // the box's text after the keys
    // Whether that text names an account: Enter builds it; otherwise Enter
    // says the account does not exist, builds nothing and shows the view's
    // account again (none here: nothing, or "ALL" in the general journal).
    bool account = true;
};

void PrintTo(const TypedCase& c, std::ostream* os)
{
    *os << c.policy << " typing \"" << c.typed.toStdString() << '"';
}

class LedgerSelectorBarTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        session.replaceBook(BookBuilder()
                        .account(110, "Cash")
                        .account(120, "Bank")
                        .account(300, "Capital", AccountType::CapitalEquity)
                        .account(310, "Cars")
                        .build());
    }

    LedgerSelectorBar& make(const LedgerSelectorPolicy& policy)
    {
        selectors = new LedgerSelectorBar(session, &window, host, policy);
        host.box = selectors->tReportAcc;
        selectors->fillAccountList();
        window.show();
        selectors->tReportAcc->setFocus();
        return *selectors;
    }
    static LedgerSelectorPolicy policyNamed(const char* name)
    {
        return QByteArray(name) == "journal" ? LedgerSelectorPolicy::GeneralJournal() : LedgerSelectorPolicy::TAccount();
    }

    BookSession session;
    QWidget window;
    CountingHost host{&window};
    LedgerSelectorBar* selectors = nullptr;
};

class LedgerSelectorTyping : public LedgerSelectorBarTest, public ::testing::WithParamInterface<TypedCase> {};

} // namespace

TEST_P(LedgerSelectorTyping, TypingCompletesTheNameAndEnterBuildsItOnce)
{
    const TypedCase& c = GetParam();
    LedgerSelectorBar& s = make(policyNamed(c.policy));
    QTest::keyClicks(s.tReportAcc, c.typed);
    EXPECT_EQ(s.tReportAcc->currentText(), c.shown);
    EXPECT_TRUE(host.builtFor.isEmpty()) << "typing rebuilt the ledger for " << host.builtFor.join(", ").toStdString();
    MessageSeam::clear();
    QTest::keyClick(s.tReportAcc, Qt::Key_Return);
    EXPECT_EQ(host.builtFor, c.account ? QStringList{c.shown} : QStringList{});
    const QString noAccount = QByteArray(c.policy) == "journal" ? QStringLiteral("ALL") : QString();
    EXPECT_EQ(s.tReportAcc->currentText(), c.account ? c.shown : noAccount);
    ASSERT_EQ(MessageSeam::shown().size(), c.account ? 0u : 1u);
    if (!c.account) {
        EXPECT_EQ(MessageSeam::shown()[0].prompt, QStringLiteral("This account does not exists..."));
    }
    MessageSeam::clear();
}

INSTANTIATE_TEST_SUITE_P(
    Policies, LedgerSelectorTyping,
    ::testing::Values(
        // The T-account and running-balance boxes complete from the third key.
        TypedCase{"taccount", "Cash", "Cash"}, TypedCase{"taccount", "cas", "Cash"},
        TypedCase{"taccount", "Capi", "Capital"}, TypedCase{"taccount", "Ca", "Ca", false},
        // A name of no account stays as typed, never completing another.
        TypedCase{"taccount", "Cax", "Cax", false}, TypedCase{"taccount", "Zebra", "Zebra", false},
        // The general journal's box completes from the first key.
        TypedCase{"journal", "Cash", "Cash"}, TypedCase{"journal", "b", "Bank"},
        TypedCase{"journal", "Cars", "Cars"}, TypedCase{"journal", "Zebra", "Zebra", false},
        // An empty box lists every account there.
        TypedCase{"journal", "", ""}));

TEST_F(LedgerSelectorBarTest, AClickInTheListBuildsTheAccountClicked)
{
    LedgerSelectorBar& s = make(LedgerSelectorPolicy::TAccount());
    QTest::keyClicks(s.tReportAcc, QStringLiteral("Cas"));
    auto* list = s.tReportAcc->findChild<QListView*>(QStringLiteral("typeAheadList"));
    ASSERT_NE(list, nullptr) << "typing did not open the list";
    ASSERT_TRUE(list->isVisible());
    const QModelIndex capital = list->model()->index(s.tReportAcc->findText(QStringLiteral("Capital")), 0);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(capital).center());
    EXPECT_EQ(host.builtFor, QStringList{QStringLiteral("Capital")});
}

// An old file may hold two accounts of one name: the box lists both, and
// each item, the folio box and showAccount choose that account by its folio.
TEST_F(LedgerSelectorBarTest, TwoAccountsOfOneNameAreChosenByTheirFolios)
{
    Book book = BookBuilder().account(110, "Cash").account(120, "Bank").account(130, "Cash").build();
    book.AccountList = QStringList{QStringLiteral("Cash"), QStringLiteral("Bank"), QStringLiteral("Cash")};
    session.replaceBook(book);
    LedgerSelectorBar& s = make(LedgerSelectorPolicy::TAccount());
    ASSERT_EQ(s.tReportAcc->count(), 3);
    const struct {
        int item; // in the sorted list: Bank, Cash, Cash
        double folio;
    } items[] = {{0, 120}, {1, 110}, {2, 130}};
    for (const auto& c : items) {
        SCOPED_TRACE(c.item);
        s.tReportAcc->setCurrentIndex(c.item);
        EXPECT_EQ(s.chosenFolio(), Currency::fromDouble(c.folio));
    }
    for (double folio : {130.0, 110.0, 120.0}) {
        SCOPED_TRACE(folio);
        s.showAccount(Currency::fromDouble(folio));
        EXPECT_EQ(s.chosenFolio(), Currency::fromDouble(folio));
        s.FolioChoiceTx->setText(QString::number(folio));
        std::int16_t enter = 13;
        s.FolioChoiceTx_KeyPress(enter);
        EXPECT_EQ(s.chosenFolio(), Currency::fromDouble(folio));
    }
    // A name typed without a choice: the first account of that name.
    s.tReportAcc->setCurrentIndex(-1);
    s.tReportAcc->setEditText(QStringLiteral("Cash"));
    EXPECT_EQ(s.chosenFolio(), Currency::fromInt(110));
}
