/*
 * Drives the real LoadSave dialog through LoadSave::Ask and checks what it leaves behind: the
 * answer, the name and type in the session state, the current directory and the messages shown. In
 * most tests MessageSeam calls a handler in place of a modal loop, and that handler plays the user
 * on the dialog's own widgets. The dialog instance, the session state, the seam and the current
 * directory are shared by the whole process, so the fixture resets them around each test. A
 * handler or an answer must be queued before the call that uses it, and an unloaded dialog must be
 * flushed before the next one is made.
 */
#include "core/Tmain.h"
#include "files/LoadSave.h"
#include "platform/FocusLinks.h"
#include "platform/Messages.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <QKeyEvent>
#include <gtest/gtest.h>

#include <optional>

namespace {

// Each test browses a fresh folder tree and gives the process's current
// directory back afterwards:
//   root/ top.acc
//   root/books/ a.acc  B.ACC  c.csv  notes.txt  .hidden.acc  archive/ old.acc
//   root/empty/
class LoadSaveTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Taken before the first assertion, because TearDown also runs after a failed SetUp and
        // needs a directory to go back to.
        m_savedCurrent = QDir::currentPath();
        ASSERT_TRUE(m_tree.isValid());
        // Later checks compare paths as text, so the root is brought into its clean form once,
        // here.
        m_root = QDir::cleanPath(m_tree.path());
        for (const char* folder : {"books/archive", "empty"})
            ASSERT_TRUE(QDir(m_root).mkpath(QString::fromUtf8(folder)));
        for (const char* file :
             {"top.acc", "books/a.acc", "books/B.ACC", "books/c.csv", "books/notes.txt", "books/.hidden.acc",
              "books/archive/old.acc"}) {
            // The files stay empty, since the tests look at names alone. Opening for writing
            // creates the file, and the destructor closes it.
            QFile f(path(file));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
        ASSERT_TRUE(QDir::setCurrent(m_root));
        unloadDialog();
        MessageSeam::clear();
        // These three start with values a dialog must overwrite or clear; had they started empty,
        // a check for an empty name or password would prove nothing.
        ProgramSession().state().TargetFileName = QStringLiteral("left over");
        ProgramSession().state().SaveType = QStringLiteral("acc");
        ProgramSession().state().EnteredPassword = QStringLiteral("secret");
    }

    void TearDown() override
    {
        // Test mode is set again here because UsesLeaveNoFocusLinksBehind switches it off and does
        // not switch it back, and a failed assertion could leave another test early.
        MessageSeam::setTestMode(true);
        unloadDialog();
        MessageSeam::clear();
        // Leaves the temporary tree before m_tree, which is destroyed after TearDown, deletes it.
        QDir::setCurrent(m_savedCurrent);
    }

    // Unloading alone is not enough: a deletion that was merely posted waits for an event loop,
    // and none runs between tests. Flushing it keeps the old dialog from reaching into the next
    // test.
    static void unloadDialog()
    {
        LoadSave::Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QString path(const char* relative) const { return m_root + QLatin1Char('/') + QString::fromUtf8(relative); }

    // The default instance with drives of the test's own: the root, the tree
    // and one drive that holds no disk.
    LoadSave& dialog()
    {
        // Instance hands out the same dialog until it is unloaded, so the drives set here are the
        // ones a following Ask works with.
        LoadSave& d = LoadSave::Instance(ProgramSession());
        // The drive source captures a copy of the path and not the fixture, so it stays valid
        // however long the list keeps it.
        const QString root = m_root;
        d.drvList->setSource([root] {
            return QList<DriveEntry>{{QStringLiteral("/"), QStringLiteral("/")},
                                     {root, root},
                                     {QStringLiteral("/no-disk-in-drive"), QStringLiteral("A")}};
        });
        return d;
    }

    // Shows the dialog the way a caller does; the handler plays the user.
    bool ask(const std::function<void(LoadSave&)>& user, const QStringList& types = {QStringLiteral("acc")},
             const QString& proposed = QString(), bool asksBeforeReplacing = false)
    {
        // Called for its effect: the test's drives must be in place before Ask shows the dialog.
        dialog();
        // Queued before Ask, which runs it in place of the modal loop. EXPECT_NE does not stop the
        // handler, so the pointer is tested again before it is used.
        MessageSeam::answerNextModal([user](QWidget* window) {
            auto* d = qobject_cast<LoadSave*>(window);
            EXPECT_NE(d, nullptr);
            if (d)
                user(*d);
            // This value is not the user's answer: Ask still returns true after the handler has
            // clicked the action button.
            return 0;
        });
        // The request is filled by position. Members after the last one given here, such as
        // ReadsFile, keep their defaults; tests that need them build the request themselves.
        return LoadSave::Ask(ProgramSession(), nullptr,
                             {QStringLiteral("Save As..."), QStringLiteral("Save"), types, proposed,
                              QStringLiteral("acc"), QString(), asksBeforeReplacing});
    }

    // Keys as the user types them, through the widget's own key handling.
    static void typeKeys(QWidget* widget, const QString& text)
    {
        // The events carry the text and key code 0, which is enough for a line edit to insert the
        // character. sendEvent delivers at once and straight to the widget, so the dialog needs
        // neither to be shown nor to be active.
        for (QChar c : text) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(widget, &press);
            QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(widget, &release);
        }
    }

    static void pressKey(QWidget* widget, int key)
    {
        // Sends the press without a release, since Escape and Return act on the press.
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(widget, &press);
    }

    // Counts the answers the dialog gives.
    // The count lives on the stack: it stops counting when it goes, though
    // the dialog may answer again later (closing after Cancel).
    struct AnswerCount {
        // The slot writes into this very object, so the connection is kept in order to cut it in
        // the destructor.
        explicit AnswerCount(QDialog& d)
            : connection(QObject::connect(&d, &QDialog::finished, &d, [this] { ++count; }))
        {
        }
        ~AnswerCount() { QObject::disconnect(connection); }
        // Not copyable: the copy's destructor would cut the connection while the original still
        // counts, and the slot would go on writing to the original.
        AnswerCount(const AnswerCount&) = delete;
        AnswerCount& operator=(const AnswerCount&) = delete;
        QMetaObject::Connection connection;
        int count = 0;
    };

    // Keeps the order of the list, so comparing the result checks the sorting as well.
    static QStringList files(const LoadSave& d)
    {
        QStringList names;
        for (int i = 0; i < d.filList->count(); ++i)
            names.append(d.filList->item(i)->text());
        return names;
    }

    static void activateFolder(LoadSave& d, const QString& name)
    {
        // The folders form a tree, so the search has to descend. The name must be unique among the
        // items present; two matches would leave it open which one is meant.
        const QList<QTreeWidgetItem*> found = d.dirList->findItems(name, Qt::MatchExactly | Qt::MatchRecursive);
        // A failed assertion leaves just this helper, not the calling test, whose later checks
        // then fail on the old folder.
        ASSERT_EQ(found.size(), 1) << name.toStdString();
        // Sends the signal a user's activation would cause, which works on a dialog that was not
        // shown.
        emit d.dirList->itemActivated(found.first(), 0);
    }

    static void clickFile(LoadSave& d, const QString& name)
    {
        const QList<QListWidgetItem*> found = d.filList->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << name.toStdString();
        // Making the row current is enough for the dialog to put its name into the name box; no
        // mouse event is involved.
        d.filList->setCurrentItem(found.first());
    }

    // A new fixture object is built for each test, so each gets its own folder, removed with the
    // object.
    QTemporaryDir m_tree;
    QString m_root;
    QString m_savedCurrent;
};

} // namespace

TEST_F(LoadSaveTest, ShowingStartsInTheCurrentDirectoryAndListsItsMatchingFiles)
{
    ask([this](LoadSave& d) {
        EXPECT_EQ(d.dirList->Path(), m_root);
        EXPECT_EQ(d.filList->Path(), m_root);
        // The tree lies below "/" too, but the drive with the longest matching root is chosen.
        EXPECT_EQ(d.drvList->Drive(), m_root);
        EXPECT_EQ(files(d), QStringList{QStringLiteral("top.acc")});
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Save As..."));
        EXPECT_EQ(d.Command1[1]->text(), QStringLiteral("Save"));
        EXPECT_EQ(d.Command1[2]->text(), QStringLiteral("Cancel"));
        EXPECT_EQ(d.Label1[2]->text(), QStringLiteral("File Name:"));
    });
    // The checks above sit inside the handler and would be skipped without a sound if it never
    // ran; this count proves that it did.
    EXPECT_EQ(MessageSeam::modalsShown(), 1);
}

TEST_F(LoadSaveTest, BrowsingFoldersMakesThemCurrentAndTheFileListFollows)
{
    ask([this](LoadSave& d) {
        activateFolder(d, QStringLiteral("books"));
        EXPECT_EQ(QDir::currentPath(), path("books"));
        EXPECT_EQ(d.filList->Path(), path("books"));
        // Sorted without case; hidden files and folders are not files to pick.
        EXPECT_EQ(files(d), QStringList({QStringLiteral("a.acc"), QStringLiteral("B.ACC")}));

        activateFolder(d, QStringLiteral("archive"));
        EXPECT_EQ(QDir::currentPath(), path("books/archive"));
        EXPECT_EQ(files(d), QStringList{QStringLiteral("old.acc")});

        // Up the chain again, to a sibling.
        activateFolder(d, QFileInfo(m_root).fileName());
        activateFolder(d, QStringLiteral("empty"));
        EXPECT_EQ(QDir::currentPath(), path("empty"));
        EXPECT_TRUE(files(d).isEmpty());

        // A folder that cannot be opened is not entered.
        EXPECT_FALSE(d.dirList->setPath(path("missing")));
        EXPECT_EQ(QDir::currentPath(), path("empty"));
    });
}

TEST_F(LoadSaveTest, PickingATypeSetsPatternSaveTypeCaptionAndTheNamesExtension)
{
    // The index counts into the types list below. Entry 4 holds two patterns; both filter the
    // files, but the save type comes from the last three characters, so "*.csv;*.txt" saves as
    // txt.
    const struct {
        int index;
        const char* nameBefore;
        QStringList files;
        const char* saveType;
        const char* caption;
        const char* nameAfter;
    } cases[] = {
        {1, "report.acc", {QStringLiteral("c.csv")}, "csv", "Save CSV As...", "report.csv"},
        {2, "report.acc", {QStringLiteral("notes.txt")}, "txt", "Save Account Text As...", "report.txt"},
        {0, "report.txt", {QStringLiteral("a.acc"), QStringLiteral("B.ACC")}, "acc", "Save Account As...", "report.acc"},
        {1, "", {QStringLiteral("c.csv")}, "csv", "Save CSV As...", ""}, // no name is made up
        {1, ".htm", {QStringLiteral("c.csv")}, "csv", "Save CSV As...", ".htm"}, // nor a base
        {1, "Q1.2024", {QStringLiteral("c.csv")}, "csv", "Save CSV As...", "Q1.2024.csv"},
        {3, "report.acc", {}, "rtf", "Save As...", "report.rtf"}, // unknown type keeps the caption
        {4, "report", {QStringLiteral("c.csv"), QStringLiteral("notes.txt")}, "txt", "Save Account Text As...",
         "report.txt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.saveType);
        const QStringList types = {QStringLiteral("acc"), QStringLiteral("csv"), QStringLiteral("txt"),
                                   QStringLiteral("rtf"), QStringLiteral("*.csv;*.txt")};
        ask(
            [&](LoadSave& d) {
                activateFolder(d, QStringLiteral("books"));
                EXPECT_EQ(d.Combo1->count(), 5);
                // Each use starts at "*.acc" again, although the row before may have picked
                // another type in the same dialog.
                EXPECT_EQ(d.Pattern(), QStringLiteral("*.acc"));
                // Set anew in each row, because the pick clears it; otherwise the check below
                // could pass on what an earlier row left.
                ProgramSession().state().EnteredPassword = QStringLiteral("secret");
                d.Combo1->setCurrentIndex(c.index);
                // Changing the index from code does not emit activated, which Qt keeps for a
                // choice by the user. The test has to send it, after the index is set.
                emit d.Combo1->activated(c.index);
                EXPECT_EQ(files(d), c.files);
                EXPECT_EQ(ProgramSession().state().SaveType.text(), QString::fromUtf8(c.saveType));
                EXPECT_TRUE(ProgramSession().state().EnteredPassword.isEmpty());
                EXPECT_EQ(d.windowTitle(), QString::fromUtf8(c.caption));
                EXPECT_EQ(d.txtSearchSpec->text(), QString::fromUtf8(c.nameAfter));
                EXPECT_EQ(ProgramSession().state().TargetFileName, QString::fromUtf8(c.nameAfter));
                EXPECT_EQ(d.Pattern(), d.Combo1->itemText(c.index));
            },
            types, QString::fromUtf8(c.nameBefore));
        // A showing starts in the current directory, so the next row has to find it at the root
        // again.
        QDir::setCurrent(m_root);
    }
}

TEST_F(LoadSaveTest, TypingANameAndPressingTheActionButtonAnswersWithNameAndType)
{
    const bool chosen = ask(
        [](LoadSave& d) {
            activateFolder(d, QStringLiteral("books"));
            d.Combo1->setCurrentIndex(1);
            emit d.Combo1->activated(1);
            d.txtSearchSpec->clear();
            // The name is typed after the type was picked and has no extension, so it reaches the
            // session state just as typed.
            typeKeys(d.txtSearchSpec, QStringLiteral("year 2024"));
            EXPECT_EQ(ProgramSession().state().TargetFileName, QStringLiteral("year 2024"));
            d.Command1[1]->click();
        },
        {QStringLiteral("acc"), QStringLiteral("csv")});
    EXPECT_TRUE(chosen);
    EXPECT_EQ(ProgramSession().state().TargetFileName, QStringLiteral("year 2024"));
    EXPECT_EQ(ProgramSession().state().SaveType.text(), QStringLiteral("csv"));
    // The action button leaves the instance loaded, so its result can still be read after Ask has
    // returned.
    EXPECT_EQ(LoadSave::Instance(ProgramSession()).result(), QDialog::Accepted);
    // TargetPath joins the browsed folder and the name as it stands; CompletedTargetPath also adds
    // the chosen type. A caller that writes the file has to know which of the two it takes.
    EXPECT_EQ(LoadSave::TargetPath(ProgramSession()), path("books/year 2024"));
    EXPECT_EQ(LoadSave::CompletedTargetPath(ProgramSession()), path("books/year 2024.csv"));
}

TEST_F(LoadSaveTest, ClickingAFileNamesItAndDoubleClickingAnswersAtOnce)
{
    const bool chosen = ask([](LoadSave& d) {
        activateFolder(d, QStringLiteral("books"));
        // B.ACC keeps its capitals in the box and in the session state, although the pattern that
        // listed it is in small letters.
        clickFile(d, QStringLiteral("B.ACC"));
        EXPECT_EQ(d.txtSearchSpec->text(), QStringLiteral("B.ACC"));
        EXPECT_EQ(ProgramSession().state().TargetFileName, QStringLiteral("B.ACC"));
        emit d.filList->itemDoubleClicked(d.filList->currentItem());
    });
    EXPECT_TRUE(chosen);
    EXPECT_EQ(ProgramSession().state().TargetFileName, QStringLiteral("B.ACC"));
    EXPECT_EQ(LoadSave::TargetPath(ProgramSession()), path("books/B.ACC"));
}

TEST_F(LoadSaveTest, TheMouseOnTheFileListNamesAndChoosesAsTheKeysDo)
{
    const bool chosen = ask([](LoadSave& d) {
        // Real mouse events need rows with a position, so this test shows the dialog before it
        // clicks.
        d.show();
        activateFolder(d, QStringLiteral("books"));
        // visualItemRect answers in coordinates of the viewport, which is why the clicks go to the
        // viewport and not to the list itself. The row must be in the list, as first() needs a
        // match.
        const auto rowOf = [&d](const char* name) {
            return d.filList->visualItemRect(d.filList->findItems(QString::fromLatin1(name), Qt::MatchExactly).first())
                .center();
        };
        QTest::mouseClick(d.filList->viewport(), Qt::LeftButton, {}, rowOf("a.acc"));
        EXPECT_EQ(d.txtSearchSpec->text(), QStringLiteral("a.acc"));
        EXPECT_EQ(ProgramSession().state().TargetFileName, QStringLiteral("a.acc"));
        // A double click on another file: its first click names it, the second chooses it.
        QTest::mouseClick(d.filList->viewport(), Qt::LeftButton, {}, rowOf("B.ACC"));
        QTest::mouseDClick(d.filList->viewport(), Qt::LeftButton, {}, rowOf("B.ACC"));
    });
    EXPECT_TRUE(chosen);
    EXPECT_EQ(LoadSave::TargetPath(ProgramSession()), path("books/B.ACC"));
    EXPECT_EQ(LoadSave::Instance(ProgramSession()).result(), QDialog::Accepted);
}

TEST_F(LoadSaveTest, EveryWayOfCancellingAnswersNothingAndKeepsTheBrowsedFolder)
{
    // The ways differ in what is left: the button and Escape keep the dialog loaded for another
    // use, while the close box unloads it.
    const struct {
        const char* way;
        std::function<void(LoadSave&)> cancel;
        bool unloads;
    } cases[] = {
        {"Cancel button", [](LoadSave& d) { d.Command1[2]->click(); }, false},
        {"Escape", [](LoadSave& d) { pressKey(&d, Qt::Key_Escape); }, false},
        {"close box", [](LoadSave& d) { d.close(); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.way);
        QDir::setCurrent(m_root);
        const bool chosen = ask(
            [&c](LoadSave& d) {
                activateFolder(d, QStringLiteral("books"));
                // A proposed and a typed name are both there before cancelling, so an empty target
                // name afterwards shows that cancelling cleared it.
                typeKeys(d.txtSearchSpec, QStringLiteral("typed"));
                c.cancel(d);
            },
            {QStringLiteral("acc")}, QStringLiteral("proposed.acc"));
        EXPECT_FALSE(chosen);
        EXPECT_EQ(ProgramSession().state().TargetFileName, QString());
        EXPECT_EQ(QDir::currentPath(), path("books"));
        EXPECT_EQ(LoadSave::IsLoaded(), !c.unloads);
        // Destroys the dialog the close box gave up before the next row asks for a new one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(LoadSaveTest, TheActionButtonDoesNothingWithoutAName)
{
    for (const char* name : {"", ".", ".."}) {
        SCOPED_TRACE(name);
        // Starts as true, so the test fails if the handler is never run.
        bool answered = true;
        ask(
            [&](LoadSave& d) {
                // Lives inside the handler, so it counts the click alone and not a finish that
                // comes once the handler has returned.
                const AnswerCount answers(d);
                d.Command1[1]->click();
                answered = answers.count > 0;
            },
            {QStringLiteral("acc")}, QString::fromUtf8(name));
        EXPECT_FALSE(answered);
    }
}

TEST_F(LoadSaveTest, TheNameBoxRefusesSeparatorsHoweverTheyArrive)
{
    ask([](LoadSave& d) {
        d.txtSearchSpec->clear();
        // Nine forbidden characters between ten letters: the letters must survive in order, and
        // each refused key brings its own message.
        typeKeys(d.txtSearchSpec, QStringLiteral("a/b\\c:d*e?f\"g<h>i|j"));
        EXPECT_EQ(d.txtSearchSpec->text(), QStringLiteral("abcdefghij"));
        // Each refused key says why, so that no name changes unseen.
        EXPECT_EQ(MessageSeam::shown().size(), 9);
        for (const ShownMessage& message : MessageSeam::shown())
            EXPECT_EQ(message.prompt, QStringLiteral("A file name cannot contain any of these characters: * \" / : < > ? \\ |"));
        MessageSeam::clear();

        // Pasted text is cleaned as well, and the cursor stays after it.
        d.txtSearchSpec->clear();
        // A paste is cleaned as a whole and reported once. Three slashes leave the 16 characters,
        // so 13 remain and the cursor stands at 13, behind the last of them.
        QApplication::clipboard()->setText(QStringLiteral("../../etc/passwd"));
        d.txtSearchSpec->paste();
        EXPECT_EQ(d.txtSearchSpec->text(), QStringLiteral("....etcpasswd"));
        EXPECT_EQ(d.txtSearchSpec->cursorPosition(), 13);
        EXPECT_EQ(ProgramSession().state().TargetFileName, QStringLiteral("....etcpasswd"));
        EXPECT_EQ(MessageSeam::shown().size(), 1);
        MessageSeam::clear();

        // A caller's proposal of a full path keeps its file name.
        d.SetProposedName(QStringLiteral("/home/ann/books/year.acc"));
        EXPECT_EQ(d.txtSearchSpec->text(), QStringLiteral("year.acc"));
        d.txtSearchSpec->setText(QStringLiteral("sub/dir.acc"));
        EXPECT_EQ(d.txtSearchSpec->text(), QStringLiteral("subdir.acc"));

        EXPECT_TRUE(MessageSeam::shown().isEmpty()); // a caller's name is no typing

        // Enter answers with the name at once, as the action button does.
        const AnswerCount answers(d);
        pressKey(d.txtSearchSpec, Qt::Key_Return);
        EXPECT_EQ(answers.count, 1);
        EXPECT_EQ(d.result(), int(QDialog::Accepted));
        EXPECT_EQ(ProgramSession().state().TargetFileName, QStringLiteral("subdir.acc"));
    });
}

// Enter in the type box takes the type and answers at once, as Enter in
// the name box does: the name is completed with the type's extension.
TEST_F(LoadSaveTest, EnterInTheTypeBoxTakesTheTypeAndAnswers)
{
    ask(
        [](LoadSave& d) {
            typeKeys(d.txtSearchSpec, QStringLiteral("rates"));
            d.Combo1->setFocus(Qt::TabFocusReason);
            // Puts the pattern into the box as text without sending activated, so Enter itself has
            // to take over the type before it answers.
            d.Combo1->setEditText(QStringLiteral("*.csv"));
            const AnswerCount answers(d);
            pressKey(d.Combo1, Qt::Key_Return);
            EXPECT_EQ(answers.count, 1);
            EXPECT_EQ(d.result(), int(QDialog::Accepted));
            // The name is completed in the session state too: "rates" and "*.csv" give
            // "rates.csv".
            EXPECT_EQ(ProgramSession().state().TargetFileName, QStringLiteral("rates.csv"));
        },
        {QStringLiteral("acc"), QStringLiteral("csv")});
}

// A use that ends with the focus on the action button (Tab to it, Enter)
// leaves it there; every use starts in the name box with its name
// selected, so that what is typed replaces it.
TEST_F(LoadSaveTest, EveryUseStartsInTheNameBoxWithTheNameSelected)
{
    ask(
        [](LoadSave& d) {
            typeKeys(d.txtSearchSpec, QStringLiteral("first"));
            d.Command1[1]->setFocus(Qt::TabFocusReason);
            // Makes sure the first use really ends on the button; without that the second use
            // would prove nothing. focusWidget names the child that last took the focus, even in a
            // window that is not shown.
            ASSERT_EQ(d.focusWidget(), d.Command1[1]);
            d.Command1[1]->click();
        });
    // The dialog is not unloaded in between, so this is the same object with the focus still where
    // the first use left it.
    ask(
        [](LoadSave& d) {
            EXPECT_EQ(d.focusWidget(), d.txtSearchSpec);
            EXPECT_EQ(d.txtSearchSpec->selectedText(), QStringLiteral("second.acc"));
            d.Command1[2]->click();
        },
        {QStringLiteral("acc")}, QStringLiteral("second.acc"));
}

// The type captions name saving: a dialog that opens or inserts a file
// keeps its caption when a type is picked; one that saves takes the type's.
TEST_F(LoadSaveTest, PickingATypeRetitlesOnlyADialogThatSaves)
{
    const struct {
        bool reads;
        const char* caption;
        const char* after;
    } cases[] = {
        {true, "Open Project...", "Open Project..."},
        {false, "Save As...", "Save CSV As..."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        // The ask helper offers no way to set ReadsFile, so this test queues its handler and calls
        // Ask by itself, after dialog() has set the drives.
        dialog();
        MessageSeam::answerNextModal([&c](QWidget* window) {
            auto& d = *qobject_cast<LoadSave*>(window);
            d.Combo1->setCurrentIndex(1);
            emit d.Combo1->activated(1);
            // The save type follows the pick in both rows; only the caption depends on ReadsFile.
            EXPECT_EQ(ProgramSession().state().SaveType.text(), QStringLiteral("csv"));
            EXPECT_EQ(d.windowTitle(), QString::fromUtf8(c.after));
            return 0;
        });
        LoadSaveRequest request{QString::fromUtf8(c.caption), QStringLiteral("Open"),
                                {QStringLiteral("acc"), QStringLiteral("csv")}, QString(), QStringLiteral("acc"),
                                QString()};
        request.ReadsFile = c.reads;
        LoadSave::Ask(ProgramSession(), nullptr, request);
    }
}

// Open and Insert read a file that is there: a type picked there never puts
// the name of a file that is not there into the name box.
TEST_F(LoadSaveTest, PickingATypeToReadKeepsOnlyANameThatIsThere)
{
    // The completed name decides, not the one in the box: c.acc does not exist in books either,
    // but picking csv makes it c.csv, which does. a.acc would become a.csv, which is missing, so
    // the box is emptied.
    const struct {
        bool reads;
        const char* before;
        const char* after;
    } cases[] = {
        {true, "a.acc", ""},          // a.csv is not there
        {true, "c.acc", "c.csv"},     // c.csv is
        {true, "", ""},
        {false, "a.acc", "a.csv"},    // a save names the file it makes
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before);
        dialog();
        MessageSeam::answerNextModal([&c](QWidget* window) {
            auto& d = *qobject_cast<LoadSave*>(window);
            // The folder is entered before the type is picked, because the file is looked for in
            // the browsed folder.
            activateFolder(d, QStringLiteral("books"));
            d.Combo1->setCurrentIndex(1);
            emit d.Combo1->activated(1);
            EXPECT_EQ(d.Pattern(), QStringLiteral("*.csv"));
            EXPECT_EQ(d.txtSearchSpec->text(), QString::fromUtf8(c.after));
            EXPECT_EQ(ProgramSession().state().TargetFileName, QString::fromUtf8(c.after));
            return 0;
        });
        LoadSaveRequest request{QStringLiteral("Open Project..."), QStringLiteral("Open"),
                                {QStringLiteral("acc"), QStringLiteral("csv")}, QString::fromUtf8(c.before),
                                QStringLiteral("acc"), QString()};
        request.ReadsFile = c.reads;
        LoadSave::Ask(ProgramSession(), nullptr, request);
        QDir::setCurrent(m_root);
    }
}

// Tab into the file list keeps the typed name (an export is not written
// under another book's name); the keys that pick a file there name it.
TEST_F(LoadSaveTest, TabIntoTheFileListKeepsTheTypedNameUntilAFileIsPicked)
{
    ask([](LoadSave& d) {
        // hasFocus is true only in an active window, so the dialog is shown and activated before
        // the focus is moved.
        d.show();
        QApplication::setActiveWindow(&d);
        activateFolder(d, QStringLiteral("books"));
        d.txtSearchSpec->setFocus(Qt::TabFocusReason);
        d.txtSearchSpec->setText(QStringLiteral("report"));
        d.filList->setFocus(Qt::TabFocusReason);
        // Without the focus really in the list, the next check would pass without testing
        // anything.
        ASSERT_TRUE(d.filList->hasFocus());
        EXPECT_EQ(d.txtSearchSpec->text(), QStringLiteral("report")) << "the focus arriving picked a file";
        // Read from the list and not written out, so the test holds for whichever file sorts
        // first.
        const QString first = d.filList->item(0)->text();
        QTest::keyClick(d.filList, Qt::Key_Space); // picks the marked file
        EXPECT_EQ(d.txtSearchSpec->text(), first);
        // From the marked first row Down goes to the second, and moving there by key names the
        // file at once.
        QTest::keyClick(d.filList, Qt::Key_Down);
        EXPECT_EQ(d.txtSearchSpec->text(), d.filList->item(1)->text());
        d.Command1[2]->click();
    });
}

TEST_F(LoadSaveTest, TheListsShowTheFocusEvenWithNoEntryMarked)
{
    ask([](LoadSave& d) {
        // This folder has no files, so no marked row could show where the focus is; the list must
        // draw a ring of its own.
        activateFolder(d, QStringLiteral("empty"));
        EXPECT_EQ(d.filList->count(), 0);
        EXPECT_TRUE(ShowsFocusRing(d.filList));
        EXPECT_TRUE(ShowsFocusRing(d.dirList));
        d.Command1[2]->click();
    });
}

TEST_F(LoadSaveTest, TheNextShowingStartsWhereTheLastEnded)
{
    ask(
        [](LoadSave& d) {
            activateFolder(d, QStringLiteral("books"));
            d.Combo1->setCurrentIndex(1);
            emit d.Combo1->activated(1);
            // Set after the type was picked, so the pick cannot rewrite it, and what the next
            // showing finds is this very text.
            d.txtSearchSpec->setText(QStringLiteral("report.csv"));
            d.Command1[1]->click();
        },
        {QStringLiteral("acc"), QStringLiteral("csv")});
    ASSERT_EQ(QDir::currentPath(), path("books"));

    // Shown again without any preparation: folder, types, pattern and name are kept.
    MessageSeam::answerNextModal([this](QWidget* window) {
        auto& d = *qobject_cast<LoadSave*>(window);
        EXPECT_EQ(d.dirList->Path(), path("books"));
        EXPECT_EQ(d.Combo1->count(), 2);
        EXPECT_EQ(d.Pattern(), QStringLiteral("*.csv"));
        EXPECT_EQ(files(d), QStringList{QStringLiteral("c.csv")});
        EXPECT_EQ(d.txtSearchSpec->text(), QStringLiteral("report.csv"));
        return 0;
    });
    // Show is called directly, without a request; Ask would set types and name anew and hide
    // whether they were kept.
    LoadSave::Instance(ProgramSession()).Show(nullptr);

    // A current directory changed elsewhere meanwhile is followed.
    QDir::setCurrent(path("empty"));
    MessageSeam::answerNextModal([this](QWidget* window) {
        auto& d = *qobject_cast<LoadSave*>(window);
        EXPECT_EQ(d.dirList->Path(), path("empty"));
        EXPECT_TRUE(files(d).isEmpty());
        return 0;
    });
    LoadSave::Instance(ProgramSession()).Show(nullptr);
}

TEST_F(LoadSaveTest, AfterTheCloseBoxTheNextUseStartsFromTheDesign)
{
    // Types and name are chosen to differ from the fresh state checked below, so anything carried
    // over would show.
    ask([](LoadSave& d) { d.close(); }, {QStringLiteral("csv"), QStringLiteral("txt")}, QStringLiteral("x.csv"));
    EXPECT_FALSE(LoadSave::IsLoaded());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    LoadSave& fresh = dialog();
    // The fresh box has no entries, yet its text is "*.acc", and the file pattern agrees with it.
    EXPECT_EQ(fresh.Combo1->count(), 0);
    EXPECT_EQ(fresh.Combo1->currentText(), QStringLiteral("*.acc"));
    EXPECT_EQ(fresh.Pattern(), QStringLiteral("*.acc"));
    EXPECT_TRUE(fresh.txtSearchSpec->text().isEmpty());
}

TEST_F(LoadSaveTest, ADriveWithoutADiskLeavesTheListOnThePreviousDrive)
{
    ask([this](LoadSave& d) {
        activateFolder(d, QStringLiteral("books"));
        const QList<DriveEntry>& drives = d.drvList->Drives();
        // The indices below rely on this list: 0 is the root, 1 the test tree, 2 the drive whose
        // path does not exist.
        ASSERT_EQ(drives.size(), 3);

        d.drvList->setCurrentIndex(2);
        emit d.drvList->activated(2);
        // Entering the missing path fails, so the drive list goes back to the tree's root, and
        // neither folder nor current directory moves. No message is shown.
        EXPECT_EQ(d.drvList->Drive(), m_root);
        EXPECT_EQ(QDir::currentPath(), path("books"));
        EXPECT_EQ(d.dirList->Path(), path("books"));
        EXPECT_TRUE(MessageSeam::shown().isEmpty());

        // Another drive opens at its root; coming back returns to the folder
        // last visited on this one.
        d.drvList->setCurrentIndex(0);
        emit d.drvList->activated(0);
        EXPECT_EQ(QDir::currentPath(), QStringLiteral("/"));
        // The folder is remembered per drive: the tree's drive was left in books and opens there
        // again, not at its root.
        d.drvList->setCurrentIndex(1);
        emit d.drvList->activated(1);
        EXPECT_EQ(QDir::currentPath(), path("books"));
    });
}

TEST_F(LoadSaveTest, ACurrentDirectoryRemovedMeanwhileGivesWayToTheHomeFolder)
{
    // The directory is made current first and removed while the process stands in it, so the
    // dialog meets a current directory that no longer exists.
    ASSERT_TRUE(QDir::setCurrent(path("empty")));
    ASSERT_TRUE(QDir(m_root).rmdir(QStringLiteral("empty")));
    ask([](LoadSave& d) { EXPECT_EQ(d.dirList->Path(), QDir::cleanPath(QDir::homePath())); });
    // The fallback moves the process as well as the list, so that names given later are joined to
    // a folder that exists.
    EXPECT_EQ(QDir::currentPath(), QDir::cleanPath(QDir::homePath()));
}

TEST_F(LoadSaveTest, InARealModalLoopTheDialogAnswersAndOutlivesItsOwner)
{
    const struct {
        const char* way;
        std::function<void(LoadSave&)> answer;
        const char* target;
        bool unloads;
    } cases[] = {
        {"action button", [](LoadSave& d) { d.Command1[1]->click(); }, "top.acc", false},
        {"close box", [](LoadSave& d) { d.close(); }, "", true},
    };
    // With test mode off Ask runs the real modal loop and calls no handler, so the user has to be
    // played from inside that loop.
    MessageSeam::setTestMode(false);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.way);
        auto owner = std::make_unique<QWidget>();
        owner->show();
        LoadSave& d = dialog();
        // Scheduled before Ask, which does not return until the dialog is answered; the timer
        // fires once the loop runs. Naming the dialog as context drops the call if the dialog goes
        // first.
        QTimer::singleShot(0, &d, [&d, &c] {
            EXPECT_TRUE(d.isVisible());
            c.answer(d);
        });
        const bool chosen = LoadSave::Ask(ProgramSession(), owner.get(),
                                          {QStringLiteral("Open Project..."),
                                           QStringLiteral("Open"),
                                           {QStringLiteral("acc")},
                                           QStringLiteral("top.acc"),
                                           QStringLiteral("acc"),
                                           QString()});
        EXPECT_EQ(chosen, !c.unloads);
        EXPECT_EQ(ProgramSession().state().TargetFileName, QString::fromUtf8(c.target));
        // Qt deletes a widget's children with it. That the dialog is still loaded after the action
        // button shows that it did not stay a child of its owner.
        owner.reset();
        EXPECT_EQ(LoadSave::IsLoaded(), !c.unloads);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    MessageSeam::setTestMode(true);
}

// A name with nothing before its extension names no file: the dialog says
// so and stays; picking a type never makes one up.
TEST_F(LoadSaveTest, ANameWithoutABaseIsRefusedWithAMessage)
{
    for (const char* name : {".csv", ".htmNAME", "..acc"}) {
        SCOPED_TRACE(name);
        MessageSeam::clear();
        bool answered = true;
        ask(
            [&](LoadSave& d) {
                const AnswerCount answers(d);
                d.Command1[1]->click();
                // The second way of answering must refuse the name as well, which makes two
                // messages, and a double click without an item must do no harm.
                emit d.filList->itemDoubleClicked(nullptr);
                // Read before Cancel is clicked, because cancelling finishes the dialog too and
                // would be counted as an answer.
                answered = answers.count > 0;
                d.Command1[2]->click();
            },
            {QStringLiteral("acc")}, QString::fromUtf8(name));
        EXPECT_FALSE(answered);
        ASSERT_EQ(MessageSeam::shown().size(), 2);
        EXPECT_EQ(MessageSeam::shown()[0].prompt,
                  QStringLiteral("Please type a name for the file: \"%1\" is only an extension.").arg(QString::fromUtf8(name)));
    }

    // The type picked before the name: the name typed afterwards is the whole name.
    MessageSeam::clear();
    const bool chosen = ask(
        [](LoadSave& d) {
            d.txtSearchSpec->clear();
            d.Combo1->setCurrentIndex(1);
            emit d.Combo1->activated(1);
            EXPECT_EQ(d.txtSearchSpec->text(), QString());
            // The box was still empty when the type was picked, so no extension got in front of
            // the name; NAME is completed to NAME.htm when the path is asked for.
            typeKeys(d.txtSearchSpec, QStringLiteral("NAME"));
            d.Command1[1]->click();
        },
        {QStringLiteral("acc"), QStringLiteral("htm")});
    EXPECT_TRUE(chosen);
    EXPECT_EQ(LoadSave::CompletedTargetPath(ProgramSession()), path("NAME.htm"));
    EXPECT_TRUE(MessageSeam::shown().isEmpty());
}

// A saving caller's dialog asks before a name of an existing file is the
// answer, with No as the default; No keeps the dialog for another name.
TEST_F(LoadSaveTest, AnExistingFileIsReplacedOnlyAfterTheUserSaysSo)
{
    const QString question = QStringLiteral("\"a.acc\" already exists.\r\nDo you want to replace it?");
    // "a" and "a.acc" raise the same question, because the check uses the completed name, the one
    // that would be written. Rows without an answer expect no question.
    const struct {
        const char* what;
        const char* typed;     // "" for a double click on a.acc
        bool asks;             // the caller asks before replacing
        std::optional<int> answer;
        bool questioned;
        bool answered;
    } cases[] = {
        {"No, the name typed without its type", "a", true, vbNo, true, false},
        {"No", "a.acc", true, vbNo, true, false},
        {"Yes", "a", true, vbYes, true, true},
        {"a double click, No", "", true, vbNo, true, false},
        {"a double click, Yes", "", true, vbYes, true, true},
        {"a new name", "new", true, std::nullopt, false, true},
        {"a caller that does not ask", "a", false, std::nullopt, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QDir::setCurrent(m_root);
        MessageSeam::clear();
        // Queued for the rows that expect a question; the others leave the seam without an answer.
        if (c.answer)
            MessageSeam::answerNext(*c.answer);
        bool answered = false;
        ask(
            [&](LoadSave& d) {
                activateFolder(d, QStringLiteral("books"));
                const AnswerCount answers(d);
                // Tests the first character: for the empty string it is the terminating zero,
                // which selects the double click.
                if (*c.typed) {
                    d.txtSearchSpec->setText(QString::fromUtf8(c.typed));
                    d.Command1[1]->click();
                } else {
                    clickFile(d, QStringLiteral("a.acc"));
                    emit d.filList->itemDoubleClicked(d.filList->currentItem());
                }
                answered = answers.count > 0;
                // After No the dialog stays open for another name, so the test leaves it with
                // Cancel.
                if (!answered)
                    d.Command1[2]->click();
            },
            {QStringLiteral("acc")}, QString(), c.asks);
        EXPECT_EQ(answered, c.answered);
        EXPECT_EQ(MessageSeam::shown().size(), c.questioned ? 1 : 0);
        if (c.questioned && !MessageSeam::shown().isEmpty()) {
            EXPECT_EQ(MessageSeam::shown()[0].prompt, question);
            // The second button of a Yes/No box is No, so a hasty Enter does not replace the file.
            EXPECT_EQ(MessageSeam::shown()[0].style,
                      MsgBoxStyle::YesNo | MsgBoxStyle::Exclamation | MsgBoxStyle::DefaultButton2);
        }
    }
}

// The export for the other edition writes its entry and group files beside
// the header file, and removes the group files of groups that are no longer
// written: every one of them that exists is named in the question before the
// name is the answer, the header file first.
TEST_F(LoadSaveTest, TheOtherEditionsCompanionFilesAreAskedAbout)
{
    const QString removal = QStringLiteral("A group file whose entry group now has fewer than three lines is removed.\r\n");
    // The files are asked about in a fixed order whatever the row lists first: header, entry file,
    // then group files by number. The sentence on removal appears as soon as a group file is among
    // them, and it gives even a single file the longer form. In the last row x11.Grp is not
    // counted although x10.Grp is, and x.ENTRY is not the entry file.
    const struct {
        QStringList existing;
        QString asked; // "" for no question
    } cases[] = {
        {{"x.ENT"}, "\"x.ENT\" already exists.\r\nDo you want to replace it?"},
        {{"x07.Grp"}, "This file already exists:\r\n\"x07.Grp\"\r\n" + removal + "Do you want to replace it?"},
        {{"x07.Grp", "x.NVX"},
         "These files already exist:\r\n\"x.NVX\"\r\n\"x07.Grp\"\r\n" + removal + "Do you want to replace them?"},
        {{"x.ENT", "x.NVX", "x10.Grp", "x01.Grp"},
         "These files already exist:\r\n\"x.NVX\"\r\n\"x.ENT\"\r\n\"x01.Grp\"\r\n\"x10.Grp\"\r\n" + removal
             + "Do you want to replace them?"},
        {{"x.NVX", "x.ENT"}, "These files already exist:\r\n\"x.NVX\"\r\n\"x.ENT\"\r\nDo you want to replace them?"},
        {{"x.acc", "x.ENTRY", "x11.Grp"}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.existing.join(QLatin1Char(' ')).toStdString());
        // A folder for each row, so the files of one row cannot raise a question in the next.
        QTemporaryDir folder;
        for (const QString& name : c.existing) {
            QFile file(QDir(folder.path()).filePath(name));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
        MessageSeam::clear();
        MessageSeam::answerNext(vbNo);
        bool answered = false;
        ask(
            [&](LoadSave& d) {
                // The dialog was shown in the tree's root. Changing the process's directory is
                // enough here, since the name is checked against the current directory.
                QDir::setCurrent(folder.path());
                // Looked up by its text, so the test does not depend on the order of the entries.
                const int nvx = d.Combo1->findText(QStringLiteral("*.NVX"));
                d.Combo1->setCurrentIndex(nvx);
                emit d.Combo1->activated(nvx);
                const AnswerCount answers(d);
                d.txtSearchSpec->setText(QStringLiteral("x"));
                d.Command1[1]->click();
                answered = answers.count > 0;
                if (!answered)
                    d.Command1[2]->click();
            },
            {QStringLiteral("acc"), QStringLiteral("NVX")}, QString(), true);
        const bool asks = !c.asked.isEmpty();
        EXPECT_EQ(answered, !asks);
        ASSERT_EQ(MessageSeam::shown().size(), asks ? 1 : 0);
        if (asks) {
            EXPECT_EQ(MessageSeam::shown()[0].prompt, c.asked);
        }
        // Leaves the row's folder before its QTemporaryDir removes it at the end of this pass.
        QDir::setCurrent(m_root);
    }
}

namespace {
// The dialog is kept between uses and shown modally each time: every use
// must leave the toolkit's focus links as it found them, however many uses.
TEST_F(LoadSaveTest, UsesLeaveNoFocusLinksBehind)
{
    // Applied to the application before the first window of this test is shown.
    KeepOneFocusLink(*qApp);
    MessageSeam::setTestMode(false);
    auto owner = std::make_unique<QWidget>();
    owner->show();
    // Enough uses to tell a leak from a single link that stays: one link left per use would add up
    // to 20, against a limit of 1.
    constexpr int Uses = 20;
    for (int use = 0; use < Uses; ++use) {
        LoadSave& d = dialog();
        // Posted before Ask blocks, so that Escape arrives inside the modal loop and ends it with
        // a refusal.
        QTimer::singleShot(0, &d, [&d] {
            QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QCoreApplication::sendEvent(&d, &escape);
        });
        EXPECT_FALSE(LoadSave::Ask(ProgramSession(), owner.get(),
                                   {QStringLiteral("Open Project..."), QStringLiteral("Open"),
                                    {QStringLiteral("acc")}, QString(), QStringLiteral("acc"), QString()}));
        // Lets work posted while the dialog closed run before the next use begins.
        QCoreApplication::processEvents();
    }
    // Summed over all windows of the application, so links left on the owner count as well as
    // those on the dialog.
    int links = 0;
    for (const QWindow* window : QGuiApplication::allWindows())
        links += FocusLinkCount(*window);
    EXPECT_LE(links, 1);
    // Checked first, because Instance would make a new dialog if none were loaded, and one that
    // was never shown has no window handle to count on.
    ASSERT_TRUE(LoadSave::IsLoaded());
    EXPECT_LE(FocusLinkCount(*LoadSave::Instance(ProgramSession()).windowHandle()), 1);
}
} // namespace
