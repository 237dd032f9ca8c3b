// The date boxes of the three ledger views: a typed text that is no date
// (31/04/2024, 13th month, an emptied box) gives "Invalid Date" and the
// box's last good date back, whether the view is rebuilt by Enter or the
// box is left, and no ledger is built from the day number 0; a printout is
// headed by the period its rows were built for, a date typed and not yet
// applied being applied first.

#include "controls/CalanderForm.h"
#include "files/Printformer.h"
#include "platform/Printer.h"
#include "support/JournalBuilder.h"
#include "views/GeneralJournal.h"
#include "views/LedgerSelectorBar.h"
#include "views/Report.h"
#include "views/Running_Balance.h"

#include "LedgerViewTest.h"

#include <QLineEdit>
#include <QTest>

namespace {

// Cash 110: from Sales on 3 January, back on the 5th, from Bank on the 10th.
Book DatedBook()
{
    Book book = LedgerChartBook();
    book.Settings.DateStyleIndex = 2; // dd/mm/yyyy
    AppendEntry(book, "1", {{DebitLine, 110, 70}, {CreditLine, 400, 70}}, "Opening", Jan(3));
    AppendEntry(book, "2", {{DebitLine, 400, 20}, {CreditLine, 110, 20}}, "Refund", Jan(5));
    AppendEntry(book, "3", {{DebitLine, 110, 5}, {CreditLine, 120, 5}}, "_", Jan(10));
    return book;
}

// What differs between the three windows: how each opens on Cash, the
// start date of what it last built, and its print command.
template <class Window>
struct View;

template <>
struct View<Report> {
    static void open(Report&) {}
    static DateValue builtStart(const Report& w) { return w.ledger().LedgerStartDate; }
    static void print(Report& w) { w.Print_Account_Click(); }
};

template <>
struct View<Running_Balance> {
    static void open(Running_Balance&) {}
    static DateValue builtStart(const Running_Balance& w) { return w.ledger().LedgerStartDate; }
    static void print(Running_Balance& w) { w.PrintAccount_Click(); }
};

template <>
struct View<GeneralJournal> {
    static void open(GeneralJournal& w) { w.Form_Activate(); }
    static DateValue builtStart(const GeneralJournal& w) { return w.selection().JournalStartDate; }
    static void print(GeneralJournal& w) { w.PrintJournal_Click(); }
};

template <class Window>
class LedgerDateBoxes : public LedgerViewTest<Window> {
protected:
    Book testBook() const override { return DatedBook(); }
    // The window on Cash from 3 to 10 January.
    Window& openOnCash()
    {
        Window& w = this->make();
        View<Window>::open(w);
        this->choose(QStringLiteral("Cash"));
        EXPECT_EQ(w.DateSearch[0]->Text(), QStringLiteral("03/01/2024"));
        EXPECT_EQ(View<Window>::builtStart(w), Jan(3));
        MessageSeam::clear();
        return w;
    }
    void expectInvalidDateAnswered(Window& w)
    {
        ASSERT_EQ(MessageSeam::shown().size(), 1);
        EXPECT_EQ(MessageSeam::shown()[0].prompt, QStringLiteral("Invalid Date"));
        EXPECT_EQ(w.DateSearch[0]->Text(), QStringLiteral("03/01/2024")) << "the last good date is back";
        EXPECT_EQ(View<Window>::builtStart(w), Jan(3)) << "never built from 30 December 1899";
    }
};

using Views = ::testing::Types<Report, Running_Balance, GeneralJournal>;
TYPED_TEST_SUITE(LedgerDateBoxes, Views);

TYPED_TEST(LedgerDateBoxes, ATextThatIsNoDateKeepsTheLastGoodDate)
{
    for (const QString& typed : {QStringLiteral("31/04/2024"), QStringLiteral("05/13/2024"), QString()}) {
        SCOPED_TRACE(typed.toStdString());
        TypeParam& w = this->openOnCash();
        // Rebuilt by Enter in the box.
        w.DateSearch[0]->setText(typed);
        std::int16_t enter = 13;
        w.Selectors->DateSearch_KeyPress(enter);
        this->expectInvalidDateAnswered(w);

        // Left for another box.
        MessageSeam::clear();
        w.DateSearch[0]->setText(typed);
        w.Selectors->DateSearch_LostFocus(0);
        this->expectInvalidDateAnswered(w);
        this->window.reset();
    }
}

// A date typed and left by any key (Tab, a click elsewhere) is the view's
// date at once, as Enter makes it.
TYPED_TEST(LedgerDateBoxes, ADateTypedIsAppliedWhenTheBoxIsLeft)
{
    TypeParam& w = this->openOnCash();
    QLineEdit* box = w.DateSearch[0]->DateX;
    box->clear();
    QTest::keyClicks(box, QStringLiteral("04/01/2024"));
    w.Selectors->DateSearch_LostFocus(0);
    EXPECT_EQ(View<TypeParam>::builtStart(w), Jan(4));
    EXPECT_TRUE(MessageSeam::shown().empty());
}

// Under de_DE and de_CH the boxes show 03.01.2024 and take "." as it is typed.
TYPED_TEST(LedgerDateBoxes, TheLocalesDotSeparatedDatesCanBeTyped)
{
    for (const char* name : {"de_DE", "de_CH"}) {
        SCOPED_TRACE(name);
        SystemLocale::install(SystemLocale::fromQLocale(QLocale(QString::fromLatin1(name))));
        TypeParam& w = this->make();
        View<TypeParam>::open(w);
        this->choose(QStringLiteral("Cash"));
        ASSERT_EQ(w.DateSearch[0]->Text(), QStringLiteral("03.01.2024"));
        QLineEdit* box = w.DateSearch[0]->DateX;
        box->clear();
        QTest::keyClicks(box, QStringLiteral("04.01.2024"));
        EXPECT_EQ(w.DateSearch[0]->Text(), QStringLiteral("04.01.2024"));
        std::int16_t enter = 13;
        w.Selectors->DateSearch_KeyPress(enter);
        EXPECT_EQ(View<TypeParam>::builtStart(w), Jan(4));
        this->window.reset();
    }
    SystemLocale::install(DayFirstLocale());
}

TYPED_TEST(LedgerDateBoxes, APrintoutIsHeadedByThePeriodOfItsRows)
{
    TypeParam& w = this->openOnCash();
    // Shown but not applied: the print applies it first, so that the rows
    // and the heading are both from 4 January.
    w.DateSearch[0]->setText(QStringLiteral("04/01/2024"));
    PrinterSeam::clearJobs();
    PrinterSeam::useStandIns({StandInPrinter{.name = "Laser"}});
    MessageSeam::answerNextModal([](QWidget* dialog) {
        static_cast<Printformer*>(dialog)->Command1_Click();
        return 0;
    });
    View<TypeParam>::print(w);
    ASSERT_EQ(PrinterSeam::jobs().size(), 1);
    const QStringList texts = PrinterSeam::jobs()[0].recording.textsInOrder();
    const auto mentions = [&](const QString& date) {
        return std::any_of(texts.begin(), texts.end(), [&](const QString& text) { return text.contains(date); });
    };
    EXPECT_EQ(View<TypeParam>::builtStart(w), Jan(4));
    EXPECT_TRUE(mentions(QStringLiteral("04/01/2024"))) << texts.join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(mentions(QStringLiteral("03/01/2024"))) << texts.join(QLatin1Char('|')).toStdString();
}

} // namespace
