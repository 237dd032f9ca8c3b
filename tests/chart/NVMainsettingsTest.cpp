// The book settings window as the user meets it: the load, each control
// writing its own setting, the lists' keys, fonts and scripts, the password
// rules and help mode.

#include "SettingsWindowFixture.h"

#include "chart/SettingsChoices.h"
#include "core/AdminGate.h"
#include "core/DateStyle.h"
#include "shell/HC.h"
#include "shell/HelpMode.h"
#include "shell/OpenWindows.h"
#include "core/Tmain.h"
#include "platform/Messages.h"
#include "support/TestSupport.h"
#include "support/MenuKeys.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QTest>

#include <functional>

namespace {

// The captions in list order, so a comparison checks the order as well as the content.
QStringList Items(const QComboBox* list)
{
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items.append(list->itemText(i));
    return items;
}

// The index of the checked button is its number of decimal places. With none checked the result is
// -1, which is how a stored value outside 0 to 3 appears.
int CheckedChoice(const NVMainsettings::DecimalArray& choices)
{
    int checked = -1;
    for (int places = 0; places < NVMainsettings::DecimalChoices; ++places) {
        if (choices[std::size_t(places)]->isChecked()) {
            EXPECT_EQ(checked, -1) << "one choice at a time";
            checked = places;
        }
    }
    return checked;
}

// A click on an option button's circle.
void ClickChoice(QRadioButton* choice)
{
    // A mouse click without a position lands in the middle of the widget, which can miss the
    // circle and caption when the button is wider than both.
    QTest::mouseClick(choice, Qt::LeftButton, {}, QPoint(6, choice->height() / 2));
}

// Typing, one key per character; characters without a key of their own
// come as the text of a key event, as a keyboard layout delivers them.
void TypeInto(QWidget* box, const QString& text)
{
    box->setFocus();
    for (const QChar c : text) {
        if (c.unicode() < 0x80) {
            QTest::keyClicks(box, QString(c));
            continue;
        }
        // Sent directly, so the box has dealt with this character before the next one is typed.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(box, &press);
    }
}

} // namespace

TEST_F(SettingsWindowTest, OpeningShowsEverySettingAndWritesNothing)
{
    // Neighbouring decimal settings differ (0, 1, 3, 2, 1), so a row of buttons wired to the
    // setting beside its own shows up below.
    Book book = SettingsBook();
    AccountFileSettings& s = book.Settings;
    s.BusinessName = QStringLiteral("Harbour Books");
    s.BusinessAddress = QStringLiteral("1 Quay Street\r\nPort Town");
    s.FilePassword = QStringLiteral("file pass");
    s.AdminPassword = QStringLiteral("boss");
    s.AutoIncrementId = 0;
    s.DateStyleIndex = 7;
    s.JournalDecimals = 0;
    s.TAccountDecimals = 1;
    s.TrialDecimals = 3;
    s.IncomeDecimals = 2;
    s.BalanceDecimals = 1;
    s.AppFontName = QStringLiteral("Wide Face");
    s.AppFontCharset = 186; // Baltic, which the face supports: kept
    NVMainsettings& w = open(book);

    EXPECT_EQ(w.windowTitle(), QStringLiteral("Account File Setting..."));
    EXPECT_EQ(w.CnameBusiness->title(), QStringLiteral("Business Name :"));
    EXPECT_EQ(w.Frame7->title(), QStringLiteral("Business Address / Details :"));
    EXPECT_EQ(w.Dec->title(), QStringLiteral("Decimal Places :"));
    EXPECT_EQ(w.Frame3->title(), QStringLiteral("Date Style :"));
    EXPECT_EQ(w.Frame2->title(), QStringLiteral("Font Style :"));
    EXPECT_EQ(w.Frame4->title(), QStringLiteral("Password :"));
    EXPECT_EQ(w.Frame1->title(), QStringLiteral("Admin Password :"));
    EXPECT_EQ(w.Aincress->text(), QStringLiteral("Generate Tracking Numbers... "));
    EXPECT_EQ(w.Frame5[0]->title(), QStringLiteral("Journals :"));
    EXPECT_EQ(w.Frame5[4]->title(), QStringLiteral("Balance Sheet :"));
    EXPECT_EQ(w.OKu->text(), QStringLiteral("OK"));
    EXPECT_EQ(PlainCaption(w.HelpSelect->title()), QStringLiteral("Help"));
    EXPECT_EQ(PlainCaption(w.HelpContents->text()), QStringLiteral("Contents..."));

    EXPECT_EQ(w.Bname->text(), QStringLiteral("Harbour Books"));
    // The book separates address lines with CR LF, while the box holds a bare line feed.
    EXPECT_EQ(w.BusAddress->toPlainText(), QStringLiteral("1 Quay Street\nPort Town"));
    EXPECT_EQ(w.EnterPassWord->text(), QStringLiteral("file pass"));
    EXPECT_EQ(w.AdminPass->text(), QStringLiteral("boss"));
    EXPECT_EQ(w.EnterPassWord->echoMode(), QLineEdit::Normal);
    EXPECT_EQ(w.AdminPass->echoMode(), QLineEdit::Normal);
    EXPECT_FALSE(w.Aincress->isChecked());
    EXPECT_EQ(w.DateStyle->currentIndex(), 7);
    EXPECT_EQ(CheckedChoice(w.DecimalPlacing), 0);
    EXPECT_EQ(CheckedChoice(w.DecimalPlacing2), 1);
    EXPECT_EQ(CheckedChoice(w.DecimalPlacing3), 3);
    EXPECT_EQ(CheckedChoice(w.DecimalPlacing4), 2);
    EXPECT_EQ(CheckedChoice(w.DecimalPlacing5), 1);
    EXPECT_EQ(w.Combo2->currentText(), QStringLiteral("Wide Face"));
    EXPECT_EQ(Items(w.Combo2), (QStringList{"Latin Face", "Cyrillic Face", "Wide Face"})) << "no symbol face";
    EXPECT_EQ(w.Combo1->currentText(), QStringLiteral("Baltic"));
    EXPECT_EQ(w.Bname->font().family(), QStringLiteral("Wide Face"));
    EXPECT_EQ(w.AdminPass->font().family(), QStringLiteral("Wide Face"));

    // Filling a control can raise the same change signals as a user's edit. Comparing the whole
    // settings, together with the change count, catches a handler that wrote during the load.
    EXPECT_TRUE(session.book().Settings == book.Settings) << "opening wrote a setting";
    EXPECT_EQ(main.changeMarks, 0);
}

// A title wider than its frame is cut at the frame's edge ("Income
// Statement :" lost its colon in a face wider than the design's); the
// decimal frames' titles keep one font between them.
TEST_F(SettingsWindowTest, EveryFrameShowsItsTitleWhole)
{
    NVMainsettings& w = open(SettingsBook());
    // Shown first so that the layout has given the frames their real sizes before they are
    // measured.
    w.show();
    for (const QGroupBox* frame : w.findChildren<QGroupBox*>()) {
        if (frame->title().isEmpty())
            continue;
        // The group box's own way of filling this option is protected, so it is done by hand:
        // initFrom covers the general widget state, and the title, its alignment and the parts to
        // lay out are added.
        QStyleOptionGroupBox option;
        option.initFrom(frame);
        option.text = frame->title();
        option.textAlignment = frame->alignment();
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        // The style works out where the title goes from its text and font. A label rectangle
        // reaching past the frame's own, which starts at 0,0, means the title is cut.
        const QRect label =
            frame->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, frame);
        EXPECT_TRUE(QRect(QPoint(0, 0), frame->size()).contains(label))
            << qPrintable(frame->title()) << ": title " << label.width() << " wide in a frame " << frame->width();
    }
    // A frame that shrank its title alone to make it fit would pass the check above but fail here.
    for (const QGroupBox* frame : w.Frame5)
        EXPECT_EQ(frame->font(), w.Frame5[0]->font()) << qPrintable(frame->title());
}

TEST_F(SettingsWindowTest, TheAddressBoxShowsTheFocus)
{
    NVMainsettings& w = open(SettingsBook());
    EXPECT_TRUE(ShowsFocusRing(w.BusAddress));
}

TEST_F(SettingsWindowTest, EachControlWritesExactlyItsSettingAndMarksTheBookChanged)
{
    // One user gesture and the setting it should change. The expectation is applied to a copy of
    // the opening settings and the whole is compared, so a missing write and a stray write to
    // another setting both fail.
    struct Case {
        const char* control;
        std::function<void(NVMainsettings&)> act;
        std::function<void(AccountFileSettings&)> expect;
    };
    const std::vector<Case> cases{
        {"Bname", [](NVMainsettings& w) { TypeInto(w.Bname, "Ltd"); },
         [](AccountFileSettings& s) { s.BusinessName = QStringLiteral("Ltd"); }},
        {"BusAddress",
         [](NVMainsettings& w) {
             // Return typed between the two parts puts a line feed in the box, which has to reach
             // the book as CR LF.
             TypeInto(w.BusAddress, "1 Quay");
             QTest::keyClick(w.BusAddress, Qt::Key_Return);
             QTest::keyClicks(w.BusAddress, "Town");
         },
         [](AccountFileSettings& s) { s.BusinessAddress = QStringLiteral("1 Quay\r\nTown"); }},
        {"EnterPassWord", [](NVMainsettings& w) { TypeInto(w.EnterPassWord, "pw"); },
         [](AccountFileSettings& s) { s.FilePassword = QStringLiteral("pw"); }},
        {"AdminPass", [](NVMainsettings& w) { TypeInto(w.AdminPass, "ad"); },
         [](AccountFileSettings& s) { s.AdminPassword = QStringLiteral("ad"); }},
        {"Aincress", [](NVMainsettings& w) { QTest::mouseClick(w.Aincress, Qt::LeftButton); },
         [](AccountFileSettings& s) { s.AutoIncrementId = 0; }},
        {"DateStyle",
         [](NVMainsettings& w) {
             w.DateStyle->setFocus();
             QTest::keyClick(w.DateStyle, Qt::Key_Down); // from style 0
         },
         [](AccountFileSettings& s) { s.DateStyleIndex = 1; }},
        {"DecimalPlacing", [](NVMainsettings& w) { ClickChoice(w.DecimalPlacing[3]); },
         [](AccountFileSettings& s) { s.JournalDecimals = 3; }},
        {"DecimalPlacing2", [](NVMainsettings& w) { ClickChoice(w.DecimalPlacing2[0]); },
         [](AccountFileSettings& s) { s.TAccountDecimals = 0; }},
        {"DecimalPlacing3", [](NVMainsettings& w) { ClickChoice(w.DecimalPlacing3[1]); },
         [](AccountFileSettings& s) { s.TrialDecimals = 1; }},
        {"DecimalPlacing4", [](NVMainsettings& w) { ClickChoice(w.DecimalPlacing4[2]); },
         [](AccountFileSettings& s) { s.IncomeDecimals = 2; }},
        {"DecimalPlacing5", [](NVMainsettings& w) { ClickChoice(w.DecimalPlacing5[3]); },
         [](AccountFileSettings& s) { s.BalanceDecimals = 3; }},
        {"Combo2", [](NVMainsettings& w) { Choose(w.Combo2, QStringLiteral("Cyrillic Face")); },
         [](AccountFileSettings& s) {
             // One choice writes two settings: this face offers just Cyrillic and Greek, so the
             // script is set along with the name.
             s.AppFontName = QStringLiteral("Cyrillic Face");
             s.AppFontCharset = 204; // the face's own script
         }},
        {"Combo1", [](NVMainsettings& w) { Choose(w.Combo1, QStringLiteral("Turkish")); },
         [](AccountFileSettings& s) { s.AppFontCharset = 162; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        // A fresh book for each case, with starting values that differ from what the gesture
        // picks: the trial places go from 2 to 1, the income places from 0 to 2. A gesture that
        // changed nothing would prove nothing.
        Book book = SettingsBook();
        book.Settings.DateStyleIndex = 0;
        book.Settings.TAccountDecimals = 2;
        book.Settings.TrialDecimals = 2;
        book.Settings.IncomeDecimals = 0;
        NVMainsettings& w = open(book);
        // Reset after opening, so that the count belongs to the gesture alone.
        main.changeMarks = 0;
        c.act(w);
        // The local book still holds the opening settings, because the window writes to the
        // session's own book.
        AccountFileSettings expected = book.Settings;
        c.expect(expected);
        EXPECT_TRUE(session.book().Settings == expected);
        // At least one, not exactly one, since typing a name may mark the book once for each key.
        EXPECT_GE(main.changeMarks, 1);
        w.OKu->click();
        // The closed window is deleted later by an event, and no loop runs here to deliver it.
        // Without this step Find could still return the old window when the next case opens its
        // own.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(NVMainsettings::Find(), nullptr) << "OK unloads the window";
    }
}

TEST_F(SettingsWindowTest, ChoosingWhatIsAlreadySetWritesAndMarksNothing)
{
    Book book = SettingsBook();
    book.Settings.AppFontCharset = 162; // Turkish, which Latin Face supports
    NVMainsettings& w = open(book);
    // Each gesture picks what the book already holds. A handler that wrote without comparing would
    // leave the settings equal yet still mark the book, so the count is checked as well as the
    // content.
    ClickChoice(w.DecimalPlacing[2]);
    Choose(w.DateStyle, w.DateStyle->itemText(book.Settings.DateStyleIndex));
    Choose(w.Combo2, QStringLiteral("Latin Face"));
    Choose(w.Combo1, QStringLiteral("Turkish"));
    EXPECT_TRUE(session.book().Settings == book.Settings);
    EXPECT_EQ(main.changeMarks, 0);
    EXPECT_TRUE(main.shownLines.empty()) << "the same style redisplays nothing";
}

TEST_F(SettingsWindowTest, AStoredValueOutsideItsRangeSelectsNothingAndStaysUntilChosen)
{
    // Three kinds of stray value: 7 where the buttons offer 0 to 3, 12 where the date styles run
    // from 0 to 8, and a script number missing from the table.
    Book book = SettingsBook();
    book.Settings.TrialDecimals = 7;
    book.Settings.DateStyleIndex = 12;
    book.Settings.AppFontCharset = 99; // no script of the table
    NVMainsettings& w = open(book);
    EXPECT_EQ(CheckedChoice(w.DecimalPlacing3), -1);
    EXPECT_EQ(w.DateStyle->currentIndex(), -1);
    // The unknown script 99 is left alone too, unlike a script that the table knows and the face
    // lacks, which is replaced at opening.
    EXPECT_TRUE(session.book().Settings == book.Settings) << "nothing is written at opening";
    EXPECT_EQ(main.changeMarks, 0);

    // A choice replaces the stray value in the ordinary way: 7 becomes 1 and the button shows as
    // checked.
    ClickChoice(w.DecimalPlacing3[1]);
    EXPECT_EQ(session.book().Settings.TrialDecimals, 1);
    EXPECT_EQ(CheckedChoice(w.DecimalPlacing3), 1);
}

TEST_F(SettingsWindowTest, TheDecimalSamplesShowTheSystemDecimalCharacter)
{
    // Set before the window opens, so that the captions are made with it.
    session.state().DecimalSep = QStringLiteral(",");
    NVMainsettings& w = open(SettingsBook());
    // The five rows are reached by index and must read alike: the caption at position n shows n
    // decimals, so position 2 reads 0,00.
    for (int family = 0; family < NVMainsettings::DecimalFamilies; ++family) {
        const NVMainsettings::DecimalArray& choices = w.decimalArray(family);
        QStringList captions;
        for (QRadioButton* choice : choices)
            captions.append(choice->text());
        EXPECT_EQ(captions, (QStringList{"0", "0,0", "0,00", "0,000"})) << family;
    }
}

TEST_F(SettingsWindowTest, TheDateStylesAreTodayInStylesOneToEightOnEitherSystem)
{
    for (const SystemLocale& system : {DayFirstLocale(), MonthFirstLocale(QLatin1Char('.'))}) {
        // Holds for one pass of the loop, so the window has to be opened and read within it.
        ScopedLocale scoped(system);
        NVMainsettings& w = open(SettingsBook());
        const QStringList items = Items(w.DateStyle);
        // Stops the test here if the count is off, since the items are read by index below.
        ASSERT_EQ(items.size(), DateStyleCount);
        EXPECT_EQ(items[0], QStringLiteral("Default"));
        // Item 0 is a word and not a date, so the comparison begins at style 1, where the index in
        // the list is the style's number.
        for (int style = 1; style < DateStyleCount; ++style)
            EXPECT_EQ(items[style], FormatEntryDate(TodayDate(), style, system)) << style;
        // Closed so that the next pass builds its list under the other system's date settings.
        closeWindow();
    }
}

TEST_F(SettingsWindowTest, ADateStyleChangeShowsTheMainWindowsEntryAgain)
{
    main.shownLines = {5};
    NVMainsettings& w = open(SettingsBook());
    Choose(w.DateStyle, w.DateStyle->itemText(4));
    EXPECT_EQ(session.book().Settings.DateStyleIndex, 4);
    EXPECT_EQ(main.shownLines, (std::vector<std::int32_t>{5, 5})) << "the same entry, shown again";
}

TEST_F(SettingsWindowTest, TheListsTakeOnlyTheirKeys)
{
    NVMainsettings& w = open(SettingsBook());
    const AccountFileSettings before = session.book().Settings;

    // Letters neither edit the box nor search the list; a search for "Cyr" would have moved on to
    // Cyrillic Face.
    TypeInto(w.Combo2, "Cyr");
    QTest::keyClick(w.Combo2, Qt::Key_Backspace);
    EXPECT_EQ(w.Combo2->currentText(), QStringLiteral("Latin Face"));
    TypeInto(w.DateStyle, "3");
    EXPECT_EQ(w.DateStyle->currentIndex(), before.DateStyleIndex);
    // The script list is stricter than the other two and ignores the arrow keys as well. T would
    // otherwise search for Turkish, and Down, Up and End would move the selection.
    w.Combo1->setFocus();
    const int script = w.Combo1->currentIndex();
    for (Qt::Key key : {Qt::Key_Down, Qt::Key_Up, Qt::Key_T, Qt::Key_End})
        QTest::keyClick(w.Combo1, key);
    EXPECT_EQ(w.Combo1->currentIndex(), script);
    EXPECT_TRUE(session.book().Settings == before) << "typing changed a setting";

    // The arrow keys do work in the font and date lists, and they write the setting just as a
    // choice by mouse would.
    QTest::keyClick(w.Combo2, Qt::Key_Down); // Latin Face -> Cyrillic Face
    EXPECT_EQ(session.book().Settings.AppFontName.text(), QStringLiteral("Cyrillic Face"));
    // A known start, so that one press of Down has to give style 1.
    w.DateStyle->setCurrentIndex(0);
    QTest::keyClick(w.DateStyle, Qt::Key_Down);
    EXPECT_EQ(session.book().Settings.DateStyleIndex, 1);
}

TEST_F(SettingsWindowTest, AFontListsItsScriptsAndIsAppliedAtOnce)
{
    NVMainsettings& w = open(SettingsBook());
    EXPECT_EQ(Items(w.Combo1), (QStringList{"Central European", "Turkish", "Western"})) << "no Baltic letters";
    // Counted after opening, so that any use of the font during the load is left out.
    const int applications = main.fontApplications;

    Choose(w.Combo2, QStringLiteral("Wide Face"));
    EXPECT_EQ(Items(w.Combo1), (QStringList{"Aribic", "Baltic", "Central European", "Cyrillic",
                                            "Simplified Chinese", "Big-5 Chinese", "Greek", "Hebrew", "Japanese",
                                            "Turkish", "Korea", "Vietnamese", "Thai", "Western"}))
        << "the probe order";
    EXPECT_EQ(w.Combo1->currentText(), QStringLiteral("Western")) << "a face covering Latin is Western";
    EXPECT_EQ(main.fontApplications, applications + 1) << "the main window's fields take the font";
    EXPECT_EQ(w.Bname->font().family(), QStringLiteral("Wide Face"));
    EXPECT_EQ(w.BusAddress->font().family(), QStringLiteral("Wide Face"));

    // A face without Western letters: the script becomes Cyrillic, which comes before Greek in the
    // list, and its number 204 is stored.
    Choose(w.Combo2, QStringLiteral("Cyrillic Face"));
    EXPECT_EQ(Items(w.Combo1), (QStringList{"Cyrillic", "Greek"}));
    EXPECT_EQ(w.Combo1->currentText(), QStringLiteral("Cyrillic"));
    EXPECT_EQ(session.book().Settings.AppFontCharset, 204);
}

TEST_F(SettingsWindowTest, ReopeningKeepsTheScriptTheFaceSupportsAndElseTakesTheFacesOwn)
{
    NVMainsettings& w = open(SettingsBook());
    Choose(w.Combo1, QStringLiteral("Central European"));
    w.OKu->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The choice above marked the book; from here on just the marks made by opening count.
    main.changeMarks = 0;
    // The copy is made first because open replaces the session's book, the very one the argument
    // is read from.
    NVMainsettings& again = open(Book(session.book()));
    EXPECT_EQ(session.book().Settings.AppFontCharset, 238);
    EXPECT_EQ(again.Combo1->currentText(), QStringLiteral("Central European"));
    EXPECT_EQ(main.changeMarks, 0);
    // The next part needs a newly opened window, as the stored script is checked against the face
    // during the load.
    closeWindow();

    // The one case here in which opening writes: Greek is a known script but Latin Face lacks it,
    // so 161 gives way to 0, Western, and the book is marked once.
    Book greek = SettingsBook();
    greek.Settings.AppFontCharset = 161; // Latin Face has no Greek
    NVMainsettings& third = open(greek);
    EXPECT_EQ(session.book().Settings.AppFontCharset, 0);
    EXPECT_EQ(third.Combo1->currentText(), QStringLiteral("Western"));
    EXPECT_EQ(main.changeMarks, 1) << "the book's script changed";
}

TEST_F(SettingsWindowTest, AnotherBookReplacingTheOpenOneUnloadsTheWindow)
{
    // The returned reference is not kept, since the window is about to be deleted.
    open(SettingsBook());
    CloseBookWindows();
    // The window goes by deferred deletion, so Find could still return it until these events are
    // delivered.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(NVMainsettings::Find(), nullptr) << "it would show one book and write into another";
}

TEST_F(SettingsWindowTest, FTShowsTheBooksScriptAndLeavesTheTextForANumberOutsideTheTable)
{
    NVMainsettings& w = open(SettingsBook());
    // Changed directly in the book and not through the list, so the box cannot show it until FT
    // reads the setting again.
    ArrangedBook(session).Settings.AppFontCharset = 162;
    w.FT();
    EXPECT_EQ(w.Combo1->currentText(), QStringLiteral("Turkish"));
    // The table has no entry for 2, so FT finds no name to show and the box keeps the earlier one.
    ArrangedBook(session).Settings.AppFontCharset = 2;
    w.FT();
    EXPECT_EQ(w.Combo1->currentText(), QStringLiteral("Turkish"));
}

TEST_F(SettingsWindowTest, ThePasswordBoxesRefuseAnEightyFirstCharacterAndOneTheFileCannotHold)
{
    // On before the first refusal can raise its message, and off again at the end so that later
    // tests are not affected.
    MessageSeam::setTestMode(true);
    NVMainsettings& w = open(SettingsBook());
    for (QLineEdit* box : {w.EnterPassWord, w.AdminPass}) {
        SCOPED_TRACE(box == w.AdminPass ? "AdminPass" : "EnterPassWord");
        MessageSeam::clear();
        // One key more than the limit: of 81 typed, 80 remain. The surplus key is dropped without
        // a message, which is why the count below is 1 and not 2.
        TypeInto(box, QString(PasswordMaxLength + 1, QLatin1Char('k')));
        EXPECT_EQ(box->text().size(), PasswordMaxLength);
        // A full box would turn away the next characters for their number, hiding whether each one
        // can be stored.
        box->clear();
        // The euro sign lies beyond the first 256 characters, so accepting it shows that the test
        // is the code page itself and not a simple upper limit.
        TypeInto(box, QStringLiteral(u"caf\u00E9\u20AC")); // é and € are in the code page
        TypeInto(box, QStringLiteral(u"\u0142"));           // ł is not
        EXPECT_EQ(box->text(), QStringLiteral(u"caf\u00E9\u20AC"));
        ASSERT_EQ(MessageSeam::shown().size(), 1);
        // The message has to name the refused character, so the user can tell which key was turned
        // away.
        EXPECT_TRUE(MessageSeam::shown().front().prompt.contains(QChar(0x142)));
    }
    // Both settings are read after the loop, so the second box cannot have overwritten what the
    // first one wrote.
    EXPECT_EQ(session.book().Settings.FilePassword.text(), QStringLiteral(u"caf\u00E9\u20AC"));
    EXPECT_EQ(session.book().Settings.AdminPassword.text(), QStringLiteral(u"caf\u00E9\u20AC"));
    MessageSeam::setTestMode(false);
}

TEST_F(SettingsWindowTest, ClearingTheAdminPasswordLetsTheGatePassAtOnce)
{
    Book book = SettingsBook();
    book.Settings.AdminPassword = QStringLiteral("boss");
    NVMainsettings& w = open(book);
    w.AdminPass->setFocus();
    // Selecting all and pressing Delete empties the box as a user would, so the setting is cleared
    // by the box's own change handling.
    w.AdminPass->selectAll();
    QTest::keyClick(w.AdminPass, Qt::Key_Delete);
    EXPECT_EQ(session.book().Settings.AdminPassword.text(), QString());
    bool asked = false;
    // The prompt answers false, so the gate can return true just by not asking; the flag confirms
    // that it did not.
    EXPECT_TRUE(PassAdministratorGate(session.book().Settings.AdminPassword, [&](const QString&) {
        asked = true;
        return false;
    }));
    EXPECT_FALSE(asked) << "no prompt without an administrator password";
}

TEST_F(SettingsWindowTest, HelpModeExplainsTheBoxesWhileTheyStillTakeTypingAndTheCheckBoxStillActs)
{
    NVMainsettings& w = open(SettingsBook());
    w.HelpContents->trigger();
    ASSERT_TRUE(HelpModeOn());
    EXPECT_TRUE(w.HelpContents->isChecked());
    ASSERT_TRUE(HC::IsLoaded());

    // A single click does two things in help mode: it fills the help window and still reaches the
    // check box, which goes from on to off.
    QTest::mouseClick(w.Aincress, Qt::LeftButton);
    EXPECT_EQ(HC::Instance()->HelpLabel1->text(), QStringLiteral("Generate Tracking Numbers... "));
    EXPECT_EQ(HC::Instance()->HelpLabel2->toPlainText(), QStringLiteral("Generates a 'Go to' tracking number... "));
    EXPECT_EQ(session.book().Settings.AutoIncrementId, 0) << "the click still toggles";

    // A box to click, the frame whose title should head the help, and a fragment of the
    // explanation, so that the full wording may change around it.
    struct Box {
        QWidget* target;
        QGroupBox* frame;
        const char* text;
    };
    // The address box is a scrolling widget whose viewport receives the mouse, so the click goes
    // there and not to the box itself.
    for (const Box& box : {Box{w.Bname, w.CnameBusiness, "Add bold title"},
                           Box{w.BusAddress->viewport(), w.Frame7, "Add extra details"},
                           Box{w.EnterPassWord, w.Frame4, "Password the account file"},
                           Box{w.AdminPass, w.Frame1, "administrator password"}}) {
        QTest::mouseClick(box.target, Qt::LeftButton);
        EXPECT_EQ(HC::Instance()->HelpLabel1->text(), box.frame->title());
        EXPECT_TRUE(HC::Instance()->HelpLabel2->toPlainText().contains(QLatin1String(box.text))) << box.text;
    }
    // The administrator box was the last one clicked and was empty, so the single letter is the
    // whole new password.
    QTest::keyClicks(w.AdminPass, "x");
    EXPECT_EQ(session.book().Settings.AdminPassword.text(), QStringLiteral("x")) << "the box took the focus and typing";

    // The same menu item switches help mode off again, which clears its check mark and unloads the
    // help window.
    w.HelpContents->trigger();
    EXPECT_FALSE(HelpModeOn());
    EXPECT_FALSE(w.HelpContents->isChecked());
    EXPECT_FALSE(HC::IsLoaded());
}
