/*
 * Sets up the surroundings of a settings-window test and takes them down again. SetUp registers
 * the fixture's main window and font probe by address, and open puts the book in the session
 * before the window is made on it. TearDown closes the window first and then withdraws both
 * pointers, since the objects behind them end with the fixture. The font answers come from a small
 * table of described faces, so they do not depend on the machine.
 */
#include "SettingsWindowFixture.h"

#include "shell/HC.h"
#include "shell/HelpMode.h"
#include "core/NewBook.h"
#include "shell/OpenWindows.h"
#include "core/Tmain.h"
#include "platform/Messages.h"
#include "platform/SystemLocale.h"

#include <QApplication>
#include <QComboBox>
#include <QTest>

void StandInFontProbe::add(const QString& family, Face face)
{
    // The hash has no order of its own, so the list keeps the order of adding. Adding a family
    // twice would list it twice.
    m_order.append(family);
    m_faces.insert(family, std::move(face));
}

bool StandInFontProbe::hasLetters(const QString& family, const QString& letters) const
{
    // An unknown family yields a default Face without letters, so the answer is false unless no
    // letters are asked for.
    const QString held = m_faces.value(family).letters;
    for (const QChar letter : letters) {
        if (!held.contains(letter))
            return false;
    }
    return true;
}

StandInFontProbe StandInFaces()
{
    using DB = QFontDatabase;
    const QString turkish = QStringLiteral(u"\u011F\u015F\u0131");
    const QString central = QStringLiteral(u"\u0151\u0159\u0171");
    const QString baltic = QStringLiteral(u"\u0105\u0117\u0173");
    StandInFontProbe probe;
    probe.add(QStringLiteral("Latin Face"), {{DB::Latin}, turkish + central});
    probe.add(QStringLiteral("Symbol Face"), {{DB::Symbol}, {}, false});
    probe.add(QStringLiteral("Cyrillic Face"), {{DB::Cyrillic, DB::Greek}, {}});
    probe.add(QStringLiteral("Wide Face"),
              {{DB::Thai, DB::Latin, DB::Arabic, DB::Hebrew, DB::TraditionalChinese, DB::SimplifiedChinese,
                DB::Cyrillic, DB::Japanese, DB::Greek, DB::Korean, DB::Vietnamese},
               turkish + central + baltic});
    return probe;
}

void SettingsWindowTest::SetUp()
{
    MessageSeam::clear();
    RegisterMainWindow(&main);
    main.watch(session);
    InstallFontProbe(&faces);
}

void SettingsWindowTest::closeWindow()
{
    SingleWindows().unload(QStringLiteral("NVMainsettings"));
    // Carries out pending deleteLater calls now, before the teardown goes on.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void SettingsWindowTest::TearDown()
{
    closeWindow();
    HC::Unload();
    SetHelpMode(false);
    InstallFontProbe(nullptr);
    RegisterMainWindow(nullptr);
    MessageSeam::clear();
}

NVMainsettings& SettingsWindowTest::open(const Book& book)
{
    session.replaceBook(book);
    window = NVMainsettings::Open(session, &main.widget);
    QApplication::setActiveWindow(window);
    EXPECT_TRUE(QTest::qWaitForWindowActive(window));
    return *window;
}

void SettingsWindowTest::Choose(QComboBox* list, const QString& item)
{
    const int index = list->findText(item);
    ASSERT_GE(index, 0) << item.toStdString() << " is not listed";
    list->setCurrentIndex(index);
    // Qt does not emit activated for an index set in code, so the user's choice is signalled by
    // hand.
    emit list->activated(index);
}

Book SettingsBook()
{
    Book book = MakeNewBook(SystemLocale{}, 45000);
    book.Settings.AppFontName = QStringLiteral("Latin Face");
    book.Settings.AppFontCharset = 0;
    return book;
}
