#pragma once
// The fixture of the end-to-end scenarios: each starts the real program on
// the shared test display with an account file in a folder of its own, and
// drives it with real X input. A scenario that fails leaves a screenshot
// of the display in the build folder.

#include "E2eBook.h"
#include "Xdo.h"
#include "support/TestSupport.h"

#include <QImage>
#include <QPoint>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

// The display all scenarios of this process share (started before the
// first); "" when it did not start, with the reason in TestDisplayError().
QString TestDisplay();
QString TestDisplayError();
// The program the scenarios start: $NV_E2E_PROGRAM, by default the build's
// own (app/norvale beside the tests' folder).
QString ProgramUnderTest();
// Where a failed scenario leaves its screenshot: $NV_E2E_SHOT_FOLDER, by
// default the build folder.
QString ShotFolder();

// The window's picture as the screen shows it.
QImage WindowPicture(const QString& window);
// Waits until `find` finds its place in the window's picture (a window
// that has just come up may not have painted it yet); none when it did not
// within the time.
std::optional<QRect> WaitForPlace(const QString& window,
                                  const std::function<std::optional<QRect>(const QImage&)>& find);
// Clicks the middle of the window's menu title `index`,
// 0 the first; false when no such title shows.
bool ClickMenuTitle(const Xdo& x, const QString& window, std::size_t index);
// Clicks box `index` of the row of boxes under the window's menu bar once
// all `count` of them show; false when they do not.
bool ClickTopBox(const Xdo& x, const QString& window, std::size_t index, std::size_t count);

// The program's file dialog: double-clicks the first file of its file
// list, the tall white box on the left; clicks its type list, the lowest
// white box on the left. False when the box or the file does not show.
bool DoubleClickFirstFile(const Xdo& x, const QString& dialog);
bool ClickFileTypeList(const Xdo& x, const QString& dialog);

// In the entry-group editor with its title box focused: names the group
// "Rent" and types its entry, Rent (510) debited and Cash (110) credited 250.
void TypeRentGroup(const Xdo& x);

// The main window's title (with the file's name, or none for a book not
// saved yet), and that of the program's message boxes.
inline const QString MainWindowTitle = QStringLiteral("^Norvale V7\\.5 :( |$)");
inline const QString MessageBoxTitle = QStringLiteral("^Norvale$");
// The file dialog as Save As and every export open it.
inline const QString SaveAsTitle = QStringLiteral("^Save As\\.\\.\\.$");
// The print settings, which every window that prints asks for.
inline const QString PrintSetupTitle = QStringLiteral("^Print Page\\(s\\)\\.\\.\\.$");
// The wait window of long operations shows no caption; it is named after the program.
inline const QString WaitWindowTitle = QStringLiteral("^NV$");
// The account file most scenarios work in.
inline const QString BookName = QStringLiteral("book.acc");

class EndToEnd : public ::testing::Test {
protected:
    EndToEnd() : x(TestDisplay()) {}
    void SetUp() override;
    void TearDown() override;

    // The path of a file in the scenario's folder (the program's current folder).
    QString pathOf(const QString& name) const;
    // Writes the book there as an account file.
    void writeBook(const QString& name, const Book& book);
    // Before the program starts: its e-mail drafts go into the scenario's
    // own temporary folder, and the desktop's opener only notes what it was
    // given. Returns that folder ("" when it could not be made).
    QString keepDraftsInFolder();
    // Starts the program with the file and waits until its main window has
    // the focus; returns the window's id ("" when it did not come up).
    QString startProgram(const QString& fileName);
    // Starts a second copy of the program with the file (its output in
    // program-2.log; the caller ends it) and waits until a main window other
    // than `otherWindow` has the focus; returns its id ("" when none came up).
    QString startAnotherCopy(QProcess& copy, const QString& fileName, const QString& otherWindow);
    // Writes the starting book as BookName and starts the program with it.
    QString startOnStartingBook();
    // Waits until the file's bytes differ from `before` and the wait window
    // has gone with the focus back on the main window, then reads the file
    // with the program's reader.
    std::optional<Book> waitForSavedBook(const QString& fileName, const QByteArray& before);
    QByteArray bytesOf(const QString& fileName) const;
    // Ctrl+N and a new entry typed in the main window: the debit by its
    // folio as typed, the credit by the start of its account's name, the
    // same amount on both sides. The focus stays in the credit amount.
    void typeEntryByDebitFolio(const QString& debitFolio, const QString& amount, const QString& creditName);
    // After a Save that must be refused: waits for its message, answers it
    // with Return and waits for the main window to have the focus again.
    // Returns "" when so and BookName still holds `before`, else what failed.
    QString answerRefusedSave(const QByteArray& before);
    // Asks the window titled by `windowTitle` to print with one Ctrl+P (or
    // the keys given), once no wait window shows and the window has the
    // focus; true when the print settings came up with the keyboard focus,
    // so that the next key goes to them. The window's menu keys act
    // whatever control has the focus, so a key that is lost fails the scenario.
    bool askToPrint(const QString& windowTitle, const QString& keys = QStringLiteral("ctrl+p"));
    // Waits out a build that the last key started (a ledger's, or a
    // journal's first listing when it is activated) until the window titled
    // by `windowTitle` has the focus with no wait window showing. Keys typed
    // during a build too short to show the wait window are taken after it,
    // so the next key may follow at once; a build that shows the wait window
    // must be waited out, as that window takes the keys typed meanwhile.
    bool waitForBuild(const QString& windowTitle);
    bool programRunning() const;
    // Starts the program with the file in `copy`, its output in the log.
    void launch(QProcess& copy, const QString& fileName, const QString& logName);
    bool waitForProgramEnd();
    // Waits until the picture shows in the window; returns the window
    // coordinates of its middle, or (-1, -1) when it did not show in time.
    // Where more than one place shows it, the topmost wins.
    QPoint waitForPicture(const QString& window, const QImage& picture);
    // "Today" as the program dated a line of the scenario: the day the
    // scenario began, or today when midnight passed in between. A line
    // dated any other day is compared with today, and so fails.
    QDate scenarioToday(const Book& book, std::int32_t line) const;

    Xdo x;
    // Variables the program is started with beyond the scenarios' own
    // (a screen scale, say).
    QProcessEnvironment programEnvironment;
    // The day the scenario began.
    QDate began = QDate::currentDate();
    QProcess program;
    QTemporaryDir folder;
};
