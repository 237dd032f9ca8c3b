/*
 * Runs each chart editor test against a session, a recording main window and a message list of its
 * own, and takes them down afterwards. ChartBook builds the sample book, and open puts it in the
 * session and shows the editor on it. From then on the session's signals raise the counters in the
 * recording window. That window is registered before an editor opens and stays registered until
 * the editor is deleted.
 */
#include "ChartEditorFixture.h"

#include "shell/HC.h"
#include "shell/HelpMode.h"
#include "core/NewBook.h"
#include "shell/OpenWindows.h"
#include "core/Tmain.h"
#include "platform/Messages.h"
#include "platform/SystemLocale.h"
#include "support/JournalBuilder.h"

#include <QApplication>
#include <QTest>

void RecordingMainWindow::refillAccountLists()
{
    ++refills;
    if (session)
        listShown = session->book().AccountList;
}

void RecordingMainWindow::watch(BookSession& watched)
{
    session = &watched;
    const auto mark = [this] { ++changeMarks; };
    QObject::connect(&watched, &BookSession::entriesChanged, &widget, mark);
    QObject::connect(&watched, &BookSession::settingsChanged, &widget, mark);
    QObject::connect(&watched, &BookSession::chartChanged, &widget, [this] {
        ++changeMarks;
        ++chartChanges;
    });
}

void ChartEditorTest::SetUp()
{
    MessageSeam::clear();
    RegisterMainWindow(&main);
    main.watch(session);
}

void ChartEditorTest::TearDown()
{
    // A delete that unload leaves posted is delivered by the next line, while the session and the
    // main window still exist.
    SingleWindows().unload(QStringLiteral("ConfigAccounts"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    HC::Unload();
    SetHelpMode(false);
    RegisterMainWindow(nullptr);
    MessageSeam::clear();
}

ConfigAccounts& ChartEditorTest::open(const Book& book)
{
    session.replaceBook(book);
    editor = ConfigAccounts::Open(session, &main.widget);
    QApplication::setActiveWindow(editor);
    EXPECT_TRUE(QTest::qWaitForWindowActive(editor));
    return *editor;
}

void ChartEditorTest::Press(QWidget* box, Qt::Key key)
{
    QTest::keyPress(box, key);
    // The press may move the focus, and a real release goes to whatever has the focus by then.
    QTest::keyRelease(QApplication::focusWidget() ? QApplication::focusWidget() : box, key);
}

Book ChartBook(int accounts)
{
    Book book = MakeNewBook(SystemLocale{}, 45000);
    if (accounts > 13)
        book.resizeChart(std::int16_t(accounts));
    for (int i = 1; i <= accounts; ++i) {
        book.AccName[std::size_t(i)] = QStringLiteral("Account %1").arg(i);
        book.AccFolio[std::size_t(i)] = Currency::fromInt(100 + i);
        // Entry i debits folio 100 + i and credits folio 1 with 5: account 3 gets its line at
        // folio 103.
        AppendEntry(book, QString::number(i), {{DebitLine, 100.0 + i, 5}, {CreditLine, 1, 5}});
    }
    book.AccountList = QStringList{QStringLiteral("Balance b/f")};
    return book;
}
