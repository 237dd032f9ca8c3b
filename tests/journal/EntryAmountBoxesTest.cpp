// The main window's amount boxes under the system locales: the locale's own
// form of an amount is stored; a form with the other mark is kept in the
// box, marked as refused, and stores nothing, so that the box and the book
// never disagree. The currency label never covers an amount.

#include "MainWindowFixture.h"

#include "controls/AmountBoxMark.h"
#include "controls/KelVerticalScroll.h"
#include "core/Tmain.h"
#include "support/JournalBuilder.h"
#include "support/TestSupport.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <string>

namespace {

using EntryAmountBoxes = MainWindowTest;

// Types into a box as the keyboard does, replacing what it shows.
void TypeAmount(QLineEdit* box, const QString& text)
{
    box->setText(QString());
    QTest::keyClicks(box, text);
}

} // namespace

TEST_F(EntryAmountBoxes, EachLocalesOwnFormIsStoredAndTheOtherMarkIsRefusedVisibly)
{
    constexpr double Refused = -1;
    const struct {
        const char* locale;
        const char* typed; // UTF-8; typed key by key
        double stored;
    } cases[] = {
        {"de_DE", "1.234,56", 1234.56}, {"de_DE", "1234.56", Refused}, // was 123456
        {"de_DE", "12.5", Refused},                                     // was 125
        {"fr_FR", "1 234,56", 1234.56}, {"fr_FR", "1234.56", Refused}, // was 123456: "." dropped
        {"de_CH", "1'234.56", 1234.56}, {"de_CH", "1.234,56", Refused}, // was 1.2346: "," dropped
        {"en_US", "1,234.56", 1234.56}, {"en_US", "1.234,56", Refused}, // was 1.234, the prefix
        {"en_US", "1234,56", Refused},                                  // was 123456
        {"en_IN", "12,34,567.89", 1234567.89}, {"en_IN", "1234,56", Refused},
        {"ja_JP", "1,234.56", 1234.56}, {"ja_JP", "1234,56", Refused},
        {"C", "1234.56", 1234.56},      {"C", "1234,56", Refused},
        // A grouped number never begins with a zero group: these were 1, 500 and 250.
        {"de_DE", "0.001", Refused},    {"de_DE", "00.500", Refused},  {"de_DE", "0,001", 0.001},
        {"en_US", "0,001", Refused},    {"en_GB", "0,250", Refused},   {"en_IN", "0,001", Refused},
        {"ja_JP", "0,250", Refused},    {"C", "0,001", Refused},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.locale) + " " + c.typed);
        ScopedLocale locale(NamedLocale(c.locale));
        TAcount& w = open();
        EntryEditorProbe e = Probe(w);
        Book book = ChartOnlyBook();
        AppendSimpleEntry(book, QStringLiteral("1"));
        showBook(book, 0);
        QLineEdit* box = e.DebitAmountText[0];
        const QString typed = QString::fromUtf8(c.typed);
        TypeAmount(box, typed);
        EXPECT_EQ(box->text(), typed) << "no key is dropped";
        EXPECT_EQ(session().book().Lines[0].LineAmount, Currency::fromDouble(c.stored == Refused ? 0 : c.stored));
        EXPECT_EQ(AmountBoxMarked(box), c.stored == Refused);
        // Leaving the box keeps both. While it is red the entry is not
        // shown afresh (which would empty the box and leave the line at 0
        // unmarked): the move is refused in words and the box keeps its
        // text. Cleared, the entry shown again shows what the book holds.
        e.CreditAmountText[0]->setFocus();
        EXPECT_EQ(session().book().Lines[0].LineAmount, Currency::fromDouble(c.stored == Refused ? 0 : c.stored));
        MessageSeam::clear();
        w.ScrollAcc->setValue(1);
        w.ScrollAcc->setValue(0);
        EXPECT_EQ(MessageSeam::shown().size(), c.stored == Refused ? 2 : 0);
        EXPECT_EQ(AmountBoxMarked(box), c.stored == Refused);
        if (c.stored == Refused) {
            EXPECT_EQ(box->text(), typed);
            box->clear();
            w.ScrollAcc->setValue(1);
            w.ScrollAcc->setValue(0);
        }
        EXPECT_FALSE(AmountBoxMarked(box));
        EXPECT_EQ(session().book().Lines[0].LineAmount, Currency::fromDouble(c.stored == Refused ? 0 : c.stored));
    }
}

TEST_F(EntryAmountBoxes, ClearingARefusedAmountOrRetypingItClearsTheMark)
{
    ScopedLocale locale(NamedLocale("de_DE"));
    TAcount& w = open();
        EntryEditorProbe e = Probe(w);
    Book book = ChartOnlyBook();
    AppendSimpleEntry(book, QStringLiteral("1"));
    showBook(book, 0);
    QLineEdit* box = e.CreditAmountText[0];
    TypeAmount(box, QStringLiteral("10.5"));
    EXPECT_TRUE(AmountBoxMarked(box));
    EXPECT_EQ(session().book().Lines[1].LineAmount, Currency());
    EXPECT_EQ(box->palette().color(QPalette::Text), QColor(255, 0, 0));
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, QStringLiteral(",5"));
    EXPECT_FALSE(AmountBoxMarked(box));
    EXPECT_EQ(session().book().Lines[1].LineAmount, Currency::fromDouble(10.5));
    EXPECT_NE(box->palette().color(QPalette::Text), QColor(255, 0, 0));
}

// Under every locale the currency labels end before their amount boxes
// (under de_CH "CHF :" covered the first digit), whatever the window's width.
TEST_F(EntryAmountBoxes, TheCurrencyLabelNeverCoversTheAmount)
{
    for (const char* name : {"de_CH", "de_DE", "fr_FR", "en_US", "en_IN", "ja_JP", "C"}) {
        SCOPED_TRACE(name);
        ScopedLocale locale(NamedLocale(name));
        TAcount& w = open();
        EntryEditorProbe e = Probe(w);
        w.show();
        for (int width : {660, 900}) {
            w.resize(width, 300);
            EXPECT_LE(e.GL[8]->geometry().right(), e.DebitAmountText[0]->x() - 1);
            EXPECT_LE(e.GL[9]->geometry().right(), e.CreditAmountText[0]->x() - 1);
            EXPECT_LT(e.DebitAccName[0]->geometry().right(), e.GL[8]->x());
            EXPECT_LT(e.CreditAccName[0]->geometry().right(), e.GL[9]->x());
        }
        if (std::string(name) == "de_CH") {
            EXPECT_EQ(e.GL[8]->text(), QStringLiteral("CHF :"));
        }
    }
}
