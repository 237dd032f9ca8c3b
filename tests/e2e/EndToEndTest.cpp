/*
 * Runs the program under test in a temporary folder of its own, drives it with keys and clicks,
 * and judges it by its windows, its saved files, its log and pictures of the screen. SetUp
 * prepares the folders that launch later names in the program's environment, and TearDown inspects
 * the log and exit code before it kills what still runs. Almost every step waits for a visible
 * result before the next, because keys go to whichever window has the focus. The free functions at
 * the end find a place in a window's picture by polling and then click there.
 */
#include "EndToEndTest.h"

#include "core/DateValue.h"

#include "Waits.h"
#include "WindowPlaces.h"
#include "XSession.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPixmap>
#include <QRegularExpression>
#include <QScreen>

#include <algorithm>


void EndToEnd::SetUp()
{
    ASSERT_FALSE(TestDisplay().isEmpty()) << "the test display did not start: " << qPrintable(TestDisplayError());
    ASSERT_TRUE(folder.isValid());
    // These four names must match the folders launch puts into HOME and the XDG variables, which
    // keep the user's real settings out of the tests.
    for (const char* sub : {"home", "config", "runtime", "cache"})
        ASSERT_TRUE(QDir(folder.path()).mkpath(QString::fromLatin1(sub)));
    // The runtime folder is for its owner alone, as the XDG rules for XDG_RUNTIME_DIR demand.
    QFile::setPermissions(pathOf(QStringLiteral("runtime")), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                                  | QFileDevice::ExeOwner);
}

// The order counts: the log and exit code are checked first, so that their failures also lead to a
// screenshot, and the program is killed last, so that its windows are still in the picture.
void EndToEnd::TearDown()
{
    if (TestDisplay().isEmpty())
        return;
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    const QString shot = QDir(ShotFolder())
                             .filePath(QStringLiteral("e2e-%1.%2.png"))
                             .arg(QString::fromLatin1(test->test_suite_name()), QString::fromLatin1(test->name()));
    // Under the sanitizer build a fault the program met is written to its
    // output, also when the scenario then went on as if nothing happened; a
    // program that ended by itself ended cleanly (a leak found at its end
    // gives an error code).
    const QByteArray output = bytesOf(QStringLiteral("program.log"));
    for (const char* report : {"ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:"})
        EXPECT_FALSE(output.contains(report)) << "the program reported " << report;
    // A program still running has no exit code yet and is not judged here. A process that was
    // never started reads as ended normally with code 0 and passes.
    if (program.state() == QProcess::NotRunning && program.exitStatus() == QProcess::NormalExit) {
        EXPECT_EQ(program.exitCode(), 0) << "the program's exit code";
    }
    // Only the screenshot of a scenario that failed this time stays.
    QFile::remove(shot);
    if (HasFailure()) {
        if (QScreen* screen = QGuiApplication::primaryScreen())
            screen->grabWindow(0).save(shot);
        std::printf("Screenshot of the display: %s\n", qPrintable(shot));
        std::printf("The program's output:\n%s\n", output.constData());
    }
    if (program.state() != QProcess::NotRunning) {
        program.kill();
        program.waitForFinished(5000);
    }
}

QString EndToEnd::pathOf(const QString& name) const
{
    return QDir(folder.path()).filePath(name);
}

// Call this before the program starts, since launch copies programEnvironment at that moment. It
// returns the folder used as TMP, or an empty string when a folder or the script could not be
// made.
QString EndToEnd::keepDraftsInFolder()
{
    const QString tmp = pathOf(QStringLiteral("tmp"));
    const QString bin = pathOf(QStringLiteral("bin"));
    if (!QDir().mkpath(tmp) || !QDir().mkpath(bin))
        return {};
    QFile opener(bin + QStringLiteral("/xdg-open"));
    if (!opener.open(QIODevice::WriteOnly))
        return {};
    // The script takes the place of the desktop's opener and adds its first argument as a line to
    // opened.txt, so two openings leave two lines for a scenario to read.
    opener.write("#!/bin/sh\necho \"$1\" >> \"" + pathOf(QStringLiteral("opened.txt")).toUtf8() + "\"\n");
    // The file must be closed before the program runs it: closing writes out the buffered text,
    // and Linux refuses to execute a file that is open for writing.
    opener.close();
    opener.setPermissions(opener.permissions() | QFileDevice::ExeOwner);
    programEnvironment.insert(QStringLiteral("TMP"), tmp);
    // The folder goes in front of the inherited PATH, so a lookup by name finds this xdg-open
    // before an installed one.
    programEnvironment.insert(QStringLiteral("PATH"), bin + QLatin1Char(':') + qEnvironmentVariable("PATH"));
    return tmp;
}

void EndToEnd::writeBook(const QString& name, const Book& book)
{
    // A failed assertion leaves only this function; the calling scenario carries on unless it
    // checks for the failure itself.
    ASSERT_TRUE(WriteBookFile(book, pathOf(name))) << qPrintable(name);
}

void EndToEnd::launch(QProcess& copy, const QString& fileName, const QString& logName)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), TestDisplay());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("HOME"), pathOf(QStringLiteral("home")));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), pathOf(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), pathOf(QStringLiteral("runtime")));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), pathOf(QStringLiteral("cache")));
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    // A scale factor inherited from the developer's session would change the sizes of what is
    // drawn, and with them the pictures and places the tests look for.
    environment.remove(QStringLiteral("QT_SCALE_FACTOR"));
    // Merged last, so a scenario's own values win over those above, even DISPLAY when it runs on a
    // second display.
    environment.insert(programEnvironment);
    copy.setProcessEnvironment(environment);
    copy.setWorkingDirectory(folder.path());
    copy.setStandardOutputFile(pathOf(logName));
    // Both streams go to one log. Appending keeps the opening for errors from emptying the file
    // that was just set for the output.
    copy.setStandardErrorFile(pathOf(logName), QIODevice::Append);
    // The bare file name is enough because the working directory is the scenario's folder.
    StartTiedToTest(copy, ProgramUnderTest(), {fileName});
}

QString EndToEnd::startProgram(const QString& fileName)
{
    launch(program, fileName, QStringLiteral("program.log"));
    if (!program.waitForStarted(ExpectationMs))
        return QString();
    // The file name is escaped because the title is a regular expression, in which the dot of an
    // extension would match any character. The result is the window's id, or empty when it never
    // became active.
    return x.waitForActiveWindow(MainWindowTitle + QStringLiteral(".*/") + QRegularExpression::escape(fileName));
}

QString EndToEnd::startAnotherCopy(QProcess& copy, const QString& fileName, const QString& otherWindow)
{
    launch(copy, fileName, QStringLiteral("program-2.log"));
    if (!copy.waitForStarted(ExpectationMs))
        return QString();
    const QString title = MainWindowTitle + QStringLiteral(".*/") + QRegularExpression::escape(fileName);
    QString window;
    // Both copies may have the same book open and so the same title. A match that is the first
    // copy's window is therefore cleared and the search repeated; after a timeout the result is
    // still empty.
    WaitUntil([&] {
        window = x.waitForActiveWindow(title);
        if (window == otherWindow)
            window.clear();
        return !window.isEmpty();
    });
    return window;
}

QString EndToEnd::startOnStartingBook()
{
    if (!WriteBookFile(StartingBook(), pathOf(BookName)))
        return QString();
    return startProgram(BookName);
}

QByteArray EndToEnd::bytesOf(const QString& fileName) const
{
    QFile file(pathOf(fileName));
    // A missing, an unreadable and an empty file all give an empty array, which waitForSavedBook
    // takes as not saved yet.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The main window must have the focus. The debit account is chosen by folio and the credit account
// by name: "510", "250" and "Cash" enter 250 from Cash to Rent. The entry is left unsaved, with
// the focus in the credit amount.
void EndToEnd::typeEntryByDebitFolio(const QString& debitFolio, const QString& amount, const QString& creditName)
{
    x.key(QStringLiteral("ctrl+n"));
    x.key(QStringLiteral("Tab Tab")); // past the date, into the debit folio
    x.type(debitFolio);
    x.key(QStringLiteral("Tab Tab")); // past the debit account's name
    x.type(amount);
    x.key(QStringLiteral("Tab Tab")); // past the credit folio
    x.type(creditName);
    x.key(QStringLiteral("Tab"));
    x.type(amount);
}

// Call this after asking for the save, with the book's bytes as they were before it. The steps
// follow what the user sees, and the first that fails is named; an empty string means the refusal
// went as expected.
QString EndToEnd::answerRefusedSave(const QByteArray& before)
{
    if (x.waitForActiveWindow(MessageBoxTitle).isEmpty())
        return QStringLiteral("Save showed no message");
    x.key(QStringLiteral("Return"));
    if (!x.waitForNoWindow(MessageBoxTitle))
        return QStringLiteral("the message stayed");
    if (bytesOf(BookName) != before)
        return QStringLiteral("the book was written");
    if (x.waitForActiveWindow(MainWindowTitle).isEmpty())
        return QStringLiteral("the main window did not take the focus back");
    return QString();
}

// The bytes in `before` must be read ahead of the save. A save that leaves the file exactly as it
// was cannot be noticed and ends as a timeout with no book.
std::optional<Book> EndToEnd::waitForSavedBook(const QString& fileName, const QByteArray& before)
{
    if (!WaitUntil([&] {
            const QByteArray now = bytesOf(fileName);
            return !now.isEmpty() && now != before;
        }))
        return std::nullopt;
    // Keys pressed while the wait window shows are taken by it, so the save
    // is over for the user only when it has gone and the focus is back.
    if (!x.waitForNoWindow(WaitWindowTitle) || x.waitForActiveWindow(MainWindowTitle).isEmpty())
        return std::nullopt;
    // The first change in the bytes may be seen while the file is still being written, so it is
    // decoded only after the waits above.
    return ReadBookFile(pathOf(fileName));
}

bool EndToEnd::programRunning() const
{
    return program.state() != QProcess::NotRunning;
}

bool EndToEnd::waitForProgramEnd()
{
    return WaitUntil([this] { return program.state() == QProcess::NotRunning; });
}

namespace {

// Whether the picture's opaque pixels show at `at` in the image (a few
// levels of difference allowed for the screen's colour depth).
bool ShowsAt(const QImage& screen, const QImage& picture, QPoint at)
{
    // There is no bounds check here: the picture must fit into the screen image at this position,
    // which FindPicture's loop limits ensure.
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb want = picture.pixel(x, y);
            // A pixel that is not fully opaque is blended with whatever lies behind it, so its
            // colour on the screen cannot be foretold.
            if (qAlpha(want) != 255)
                continue;
            const QRgb got = screen.pixel(at.x() + x, at.y() + y);
            // Each channel may be off by up to 4: a wanted red of 200 matches 196 to 204.
            if (std::abs(qRed(got) - qRed(want)) > 4 || std::abs(qGreen(got) - qGreen(want)) > 4
                || std::abs(qBlue(got) - qBlue(want)) > 4)
                return false;
        }
    }
    return true;
}

// Searches row by row from the top left and gives the centre of the first match, ready for a
// click: a 16 by 16 picture found at (100, 40) gives (108, 48). Without a match, or with a picture
// larger than the screen image, the result is (-1, -1).
QPoint FindPicture(const QImage& screen, const QImage& picture)
{
    for (int y = 0; y + picture.height() <= screen.height(); ++y) {
        for (int x = 0; x + picture.width() <= screen.width(); ++x) {
            if (ShowsAt(screen, picture, {x, y}))
                return {x + picture.width() / 2, y + picture.height() / 2};
        }
    }
    return {-1, -1};
}

} // namespace

QPoint EndToEnd::waitForPicture(const QString& window, const QImage& picture)
{
    const QImage wanted = picture.convertToFormat(QImage::Format_ARGB32);
    QPoint found(-1, -1);
    WaitUntil([&] {
        QScreen* screen = QGuiApplication::primaryScreen();
        if (!screen)
            return false;
        // The window is grabbed anew at each try, since it may not be drawn yet. Its id must be
        // decimal text: anything else converts to 0, which stands for the whole screen. The
        // position found is relative to the window.
        const QImage shown = screen->grabWindow(window.toULongLong()).toImage().convertToFormat(QImage::Format_RGB32);
        found = FindPicture(shown, wanted);
        return found.x() >= 0;
    });
    return found;
}

bool EndToEnd::askToPrint(const QString& windowTitle, const QString& keys)
{
    // The wait comes first because keys pressed while the wait window shows would go to it and the
    // print request would be lost.
    if (!waitForBuild(windowTitle))
        return false;
    x.key(keys);
    return !x.waitForActiveWindow(PrintSetupTitle).isEmpty();
}

bool EndToEnd::waitForBuild(const QString& windowTitle)
{
    return x.waitForNoWindow(WaitWindowTitle) && !x.waitForActiveWindow(windowTitle).isEmpty();
}

// Keeps a scenario that runs past midnight from failing. If it began on 31 March and the check
// runs on 1 April, a line dated 31 March gives 31 March, and one dated 1 April gives the current
// date. A line outside the book has no date and also gives the current date.
QDate EndToEnd::scenarioToday(const Book& book, std::int32_t line) const
{
    const QDate dated = line >= 0 && std::size_t(line) < book.Lines.size()
                            ? DateToQDate(book.Lines[std::size_t(line)].LineDate)
                            : QDate();
    return dated == began ? began : QDate::currentDate();
}

QImage WindowPicture(const QString& window)
{
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->grabWindow(window.toULongLong()).toImage() : QImage();
}

// Each try passes a fresh picture to `find`, which must return nothing until the window is drawn
// far enough. It also has to cope with a null image, which WindowPicture gives when there is no
// screen.
std::optional<QRect> WaitForPlace(const QString& window,
                                  const std::function<std::optional<QRect>(const QImage&)>& find)
{
    std::optional<QRect> place;
    WaitUntil([&] {
        place = find(WindowPicture(window));
        return place.has_value();
    });
    return place;
}

bool ClickMenuTitle(const Xdo& x, const QString& window, std::size_t index)
{
    const std::optional<QRect> title = WaitForPlace(window, [&](const QImage& picture) -> std::optional<QRect> {
        const std::vector<QRect> titles = TopLineWords(picture);
        // Index counts from 0, so index 2 keeps waiting until three words are found.
        return index < titles.size() ? std::optional<QRect>(titles[index]) : std::nullopt;
    });
    if (!title)
        return false;
    x.click(window, title->center().x(), title->center().y());
    return true;
}

bool ClickTopBox(const Xdo& x, const QString& window, std::size_t index, std::size_t count)
{
    const std::optional<QRect> box = WaitForPlace(window, [&](const QImage& picture) -> std::optional<QRect> {
        const std::vector<QRect> boxes = TopRowOfBoxes(picture);
        // The exact count guards against a window that is only partly drawn, where the same index
        // could mean a different box.
        return boxes.size() == count && index < count ? std::optional<QRect>(boxes[index]) : std::nullopt;
    });
    if (!box)
        return false;
    const QPoint at = ClickPointOf(*box);
    x.click(window, at.x(), at.y());
    return true;
}

namespace {

// The white boxes of the file dialog's left column (name box, file list,
// type list), top to bottom.
std::vector<QRect> LeftColumnBoxes(const QImage& picture)
{
    std::vector<QRect> column;
    for (const QRect& area : WhiteAreas(picture)) {
        // A box belongs to the column when its left edge lies in the first quarter of the dialog:
        // in a picture 400 pixels wide, left of 100.
        if (area.left() < picture.width() / 4)
            column.push_back(area);
    }
    return column;
}

} // namespace

bool DoubleClickFirstFile(const Xdo& x, const QString& dialog)
{
    const std::optional<QRect> row = WaitForPlace(dialog, [](const QImage& picture) -> std::optional<QRect> {
        const std::vector<QRect> column = LeftColumnBoxes(picture);
        // The file list is taken to be the tallest box of the column. With no box drawn yet, the
        // search returns nothing and is tried again.
        const auto list = std::max_element(column.begin(), column.end(),
                                           [](const QRect& a, const QRect& b) { return a.height() < b.height(); });
        if (list == column.end())
            return std::nullopt;
        const std::optional<int> line = FirstTextLine(picture, *list);
        // The row is one pixel high at the text line's height, so that the click point is worked
        // out from that line and not from the middle of the list.
        return line ? std::optional<QRect>(QRect(list->left(), *line, list->width(), 1)) : std::nullopt;
    });
    if (!row)
        return false;
    const QPoint at = ClickPointOf(*row);
    // The click is moved 16 pixels to the right of the usual point, and the final 2 makes it a
    // double click.
    x.click(dialog, at.x() + 16, at.y(), 2);
    return true;
}

bool ClickFileTypeList(const Xdo& x, const QString& dialog)
{
    const std::optional<QRect> list = WaitForPlace(dialog, [](const QImage& picture) -> std::optional<QRect> {
        const std::vector<QRect> column = LeftColumnBoxes(picture);
        // The type list is the last of the column's three boxes. With fewer found, the last one
        // could be another box, so the search goes on until there are exactly three.
        return column.size() == 3 ? std::optional<QRect>(column.back()) : std::nullopt;
    });
    if (!list)
        return false;
    const QPoint at = ClickPointOf(*list);
    x.click(dialog, at.x(), at.y());
    return true;
}

// Fills in a balanced group, 250 from Cash to Rent, and leaves the focus in the credit amount;
// confirming it is up to the caller. Selecting everything first makes the typed title replace one
// already there.
void TypeRentGroup(const Xdo& x)
{
    x.key(QStringLiteral("ctrl+a")); // the title box has the focus
    x.type(QStringLiteral("Rent"));
    x.key(QStringLiteral("Tab"));
    x.type(QStringLiteral("510")); // Rent, on the debit line
    x.key(QStringLiteral("Tab Tab"));
    x.type(QStringLiteral("250"));
    x.key(QStringLiteral("Tab"));
    x.type(QStringLiteral("110")); // Cash, on the credit line
    x.key(QStringLiteral("Tab Tab"));
    x.type(QStringLiteral("250"));
}
