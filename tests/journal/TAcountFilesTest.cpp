#include "MainWindowFixture.h"

#include "JournalBuilder.h"
#include "controls/KelVerticalScroll.h"
#include "core/FileErrors.h"
#include "core/HC.h"
#include "core/HelpMode.h"
#include "core/NewBook.h"
#include "core/Passit.h"
#include "core/Tmain.h"
#include "core/WaitScreen.h"
#include "files/AccountFileReader.h"
#include "files/AccountFileWriter.h"
#include "files/LoadSave.h"
#include "journal/ImageControl.h"
#include "journal/ToolbarBand.h"
#include "platform/Messages.h"
#include "platform/StringTable.h"
#include "platform/SystemLocale.h"
#include "support/TestSupport.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

Book TypedBook();

// Each test works in a folder of its own, which is also the current
// directory the file dialog starts in.
class TAcountFiles : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        ASSERT_TRUE(m_dir.isValid());
        m_savedCurrent = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(m_dir.path()));
        unloadDialog();
        Passit::ResetSession();
        Shared() = SharedState();
    }

    void TearDown() override
    {
        MainWindowTest::TearDown();
        unloadDialog();
        SetHelpMode(false);
        HC::Unload();
        QDir::setCurrent(m_savedCurrent);
    }

    static void unloadDialog()
    {
        LoadSave::Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QString path(const QString& name) const { return QDir(m_dir.path()).absoluteFilePath(name); }

    QString writeBook(const QString& name, const Book& book, const QString& caption = QStringLiteral("Norvale V7.5 : "))
    {
        return writeBytes(name, WriteAccountFile(book, caption).bytes);
    }

    QString writeBytes(const QString& name, const QByteArray& bytes)
    {
        QFile file(path(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path(name);
    }

    // protected.acc: the typed book with the file password "abc".
    Book writeProtectedBook()
    {
        Book book = TypedBook();
        book.Settings.FilePassword = QStringLiteral("abc");
        writeBook(QStringLiteral("protected.acc"), book);
        return book;
    }

    static QByteArray contents(const QString& file)
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir m_dir;
    QString m_savedCurrent;
};

// The file dialog answers with the name typed into its name box; "" cancels.
void AnswerFileDialog(const QString& name)
{
    MessageSeam::answerNextModal([name](QWidget* window) {
        auto* dialog = qobject_cast<LoadSave*>(window);
        EXPECT_NE(dialog, nullptr) << "the file dialog was expected";
        if (!dialog)
            return 0;
        if (name.isEmpty()) {
            dialog->Command1[2]->click();
        } else {
            dialog->txtSearchSpec->setText(name);
            dialog->Command1[1]->click();
        }
        return dialog->result();
    });
}

void AnswerPassword(const QString& typed)
{
    MessageSeam::answerNextModal([typed](QWidget* window) {
        auto* prompt = qobject_cast<Passit*>(window);
        EXPECT_NE(prompt, nullptr) << "the password prompt was expected";
        if (prompt)
            prompt->Text1->setText(typed);
        return 0;
    });
}

// A book as a user builds it in the window: accounts in the chart and the
// account list, simple and compound entries with and without notes, a
// group, the business's details and a font that is installed.
Book TypedBook()
{
    Book book = MakeNewBook(SystemLocale::current(), TodayDate());
    const char* names[] = {"Cash at Bank", "Sales", "Rent", "Owner's Capital"};
    for (int i = 0; i < 4; ++i) {
        book.AccName[std::size_t(i + 1)] = QString::fromLatin1(names[i]);
        book.AccFolio[std::size_t(i + 1)] = Currency::fromInt(101 + i);
        book.AccType[std::size_t(i + 1)] = std::uint8_t(i == 1 ? 5 : i == 2 ? 6 : i == 3 ? 7 : 0);
        book.AccountList << QString::fromLatin1(names[i]);
    }
    book.AccDetails[1] = QStringLiteral("Cheque account 0042");
    book.Lines[0] = {45000, DebitLine, Currency::fromInt(101), Currency::fromDouble(120.5), QString(), 1};
    book.Lines[1] = {45000, CreditLine, Currency::fromInt(102), Currency::fromDouble(120.5), QStringLiteral("Sale é"), 1};
    AppendEntry(book, QStringLiteral("2"), {{DebitLine, 103, 80}, {DebitLine, 101, 20}, {CreditLine, 104, 100}},
                QStringLiteral("_"), 45001);
    AppendSimpleEntry(book, QStringLiteral("3"), 0.0001);
    book.GroupNames[0] = QStringLiteral("Monthly rent");
    book.GroupNLines[0] = {{0, DebitLine, Currency::fromInt(103), Currency::fromInt(80), QString(), 0},
                           {0, CreditLine, Currency::fromInt(101), Currency::fromInt(80), QStringLiteral("Rent"), 0}};
    book.Settings.BusinessName = QStringLiteral("Corner Shop");
    book.Settings.BusinessAddress = QStringLiteral("1 High Street");
    book.Settings.JournalDecimals = 3;
    book.Settings.DateStyleIndex = 2;
    book.Settings.AppFontName = QFontInfo(QApplication::font()).family();
    return book;
}

// The fields the account file keeps, compared one by one.
void ExpectSameBook(const Book& opened, const Book& saved)
{
    EXPECT_EQ(opened.LastLine, saved.LastLine);
    EXPECT_TRUE(opened.Lines == saved.Lines);
    EXPECT_TRUE(opened.LineId == saved.LineId);
    EXPECT_EQ(opened.AccountTop, saved.AccountTop);
    EXPECT_TRUE(opened.AccFolio == saved.AccFolio);
    EXPECT_TRUE(opened.AccName == saved.AccName);
    EXPECT_TRUE(opened.AccType == saved.AccType);
    EXPECT_TRUE(opened.AccDetails == saved.AccDetails);
    EXPECT_TRUE(opened.AccAddress == saved.AccAddress);
    EXPECT_TRUE(opened.AccReserved == saved.AccReserved);
    EXPECT_EQ(opened.AccountList, saved.AccountList);
    EXPECT_TRUE(opened.GroupNames == saved.GroupNames);
    EXPECT_TRUE(opened.GroupNLines == saved.GroupNLines);
    EXPECT_TRUE(opened.Settings == saved.Settings);
}

// What a load that did not go through must leave as it was.
struct WindowState {
    QByteArray book; // the open book as its file would hold it
    QString accountFilePath;
    QString caption;
    bool bookChanged;
    QStringList accountNames;

    explicit WindowState(const TAcount& w)
        : book(WriteAccountFile(TheBook(), w.windowTitle()).bytes), accountFilePath(Shared().AccountFilePath),
          caption(w.windowTitle()), bookChanged(w.BookChanged)
    {
        for (int i = 0; i < w.DebitAccName[0]->count(); ++i)
            accountNames << w.DebitAccName[0]->itemText(i);
    }
    bool operator==(const WindowState&) const = default;
};

TEST_F(TAcountFiles, ATypedBookSavedOpensAgainEqualByMenuToolbarAndCommandLine)
{
    TAcount& w = open();
    showBook(TypedBook(), 0);
    w.BookChanged = true;
    AnswerFileDialog(QStringLiteral("typed"));
    w.menuItem(QStringLiteral("SaveFile"), 0)->trigger();
    const QString file = path(QStringLiteral("typed.acc"));
    ASSERT_TRUE(QFile::exists(file));
    EXPECT_FALSE(w.BookChanged);
    EXPECT_EQ(Shared().AccountFilePath, file);
    const Book saved = TheBook();

    enum class Way { Menu, Toolbar, CommandLine };
    for (const Way way : {Way::Menu, Way::Toolbar, Way::CommandLine}) {
        SCOPED_TRACE(int(way));
        TAcount* shown = nullptr;
        if (way == Way::CommandLine) {
            QDir::setCurrent(QDir::rootPath());
            shown = &open(QStringLiteral("\"") + file + QStringLiteral("\""));
            EXPECT_EQ(shown->windowTitle(), "Norvale V7.5 : " + file + "    ");
        } else {
            showBook(ChartOnlyBook(), 0);
            w.BookChanged = true;
            AnswerFileDialog(QStringLiteral("typed.acc"));
            if (way == Way::Menu)
                w.menuItem(QStringLiteral("LoadFile"))->trigger();
            else
                w.CalcButton_MouseUp(0, 5, 5);
            shown = window.get();
            EXPECT_EQ(shown->windowTitle(), "Norvale V7.5 : typed.acc");
        }
        EXPECT_TRUE(MessageSeam::shown().isEmpty());
        ExpectSameBook(TheBook(), saved);
        EXPECT_EQ(Shared().AccountFilePath, file);
        EXPECT_FALSE(shown->BookChanged);
        // The last entry shows, and all account boxes show the one list of the book.
        EXPECT_EQ(shown->shownEntry(), (EntryBounds{5, 6}));
        EXPECT_EQ(shown->ScrollAcc->ValueMax(), 6);
        EXPECT_EQ(shown->DebitAccName[0]->model(), shown->CreditAccName[30]->model());
        EXPECT_EQ(shown->DebitAccName[0]->count(), 4);
        EXPECT_EQ(shown->CreditAccName[30]->itemText(3), "Owner's Capital");
        EXPECT_FALSE(WaitScreen::IsLoaded());
    }
}

TEST_F(TAcountFiles, SaveAsksForANameOnlyWhenNoAccountFileIsOpen)
{
    TAcount& w = open();
    showBook(TypedBook(), 0);
    w.BookChanged = true;
    AnswerFileDialog(QStringLiteral("first.txt")); // completed with the type chosen: acc
    w.SaveFile_Click(0);
    EXPECT_EQ(MessageSeam::modalsShown(), 1);
    EXPECT_EQ(Shared().TargetFileName, "first.acc");
    EXPECT_EQ(Shared().AccountFilePath, path(QStringLiteral("first.acc")));
    EXPECT_FALSE(w.BookChanged);

    // The next Save writes there without asking; the toolbar icon does the same.
    TheBook().Settings.BusinessName = QStringLiteral("Renamed");
    w.BookChanged = true;
    w.CalcButton_MouseUp(1, 5, 5);
    EXPECT_EQ(MessageSeam::modalsShown(), 1);
    EXPECT_FALSE(w.BookChanged);
    EXPECT_EQ(contents(path(QStringLiteral("first.acc"))), WriteAccountFile(TheBook(), w.windowTitle()).bytes);
    EXPECT_EQ(w.GL[7]->text(), "");
    EXPECT_FALSE(WaitScreen::IsLoaded());
    EXPECT_TRUE(MessageSeam::shown().isEmpty());
}

TEST_F(TAcountFiles, SaveAsWritesTheNamedFileAndMakesItTheOpenOne)
{
    const QString loadedFile = writeBook(QStringLiteral("shop.acc"), TypedBook());
    TAcount& w = open(loadedFile);
    const QByteArray loadedBytes = contents(loadedFile);
    AnswerFileDialog(QStringLiteral("copy"));
    w.menuItem(QStringLiteral("SaveFile"), 1)->trigger();
    const QString copy = path(QStringLiteral("copy.acc"));
    // The file keeps the caption the window shows, which still names the file loaded.
    EXPECT_EQ(contents(copy), WriteAccountFile(TheBook(), "Norvale V7.5 : " + loadedFile + "    ").bytes);
    EXPECT_EQ(w.windowTitle(), "Norvale V7.5 : " + loadedFile + "    ");
    EXPECT_EQ(Shared().AccountFilePath, copy);
    EXPECT_EQ(contents(loadedFile), loadedBytes);

    // Cancelling Save As writes nothing and changes nothing.
    w.BookChanged = true;
    AnswerFileDialog(QString());
    w.SaveFile_Click(1);
    EXPECT_TRUE(w.BookChanged);
    EXPECT_EQ(Shared().AccountFilePath, copy);
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files), (QStringList{"copy.acc", "shop.acc"}));
}

TEST_F(TAcountFiles, AFailedSaveKeepsTheOldFileAndReportsTheError)
{
    TAcount& w = open();
    showBook(TypedBook(), 0);
    const QString readOnly = writeBytes(QStringLiteral("locked.acc"), QByteArray("old book"));
    ASSERT_TRUE(QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    ASSERT_TRUE(QDir(m_dir.path()).mkdir(QStringLiteral("folder.acc")));

    struct Case {
        const char* name;
        int errorNumber;
    };
    for (const Case c : {Case{"locked", ErrPathFileAccess}, Case{"folder", ErrPathFileAccess}}) {
        MessageSeam::clear();
        Shared().AccountFilePath = path(QStringLiteral("before.acc"));
        w.BookChanged = true;
        AnswerFileDialog(QString::fromLatin1(c.name));
        w.SaveFile_Click(1);
        ASSERT_EQ(MessageSeam::shown().size(), 1) << c.name;
        EXPECT_EQ(MessageSeam::shown()[0].prompt, FileErrorMessage(c.errorNumber)) << c.name;
        EXPECT_TRUE(w.BookChanged) << c.name;
        EXPECT_EQ(Shared().AccountFilePath, path(QStringLiteral("before.acc"))) << c.name;
        EXPECT_EQ(w.GL[7]->text(), "") << c.name;
    }
    EXPECT_EQ(contents(readOnly), "old book");
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              (QStringList{"folder.acc", "locked.acc"}));
}

TEST_F(TAcountFiles, ALoadThatDoesNotGoThroughLeavesTheOpenBookAsItWas)
{
    writeProtectedBook();
    QByteArray newer = WriteAccountFile(TypedBook(), QStringLiteral("x")).bytes;
    newer.chop(1);
    writeBytes(QStringLiteral("cut.acc"), newer);
    writeBytes(QStringLiteral("empty.acc"), QByteArray());
    TAcount& w = open(writeBook(QStringLiteral("open.acc"), ChartOnlyBook()));
    w.BookChanged = true;
    const WindowState before(w);
    const QString missing = path(QStringLiteral("missing.acc"));

    struct Case {
        const char* what;
        std::function<void()> answer;
        QString message; // "" for none; otherwise the start of the message
        int modals;      // the dialog, and the password prompt
    };
    const Case cases[] = {
        {"the dialog cancelled", [] { AnswerFileDialog(QString()); }, QString(), 1},
        {"a name that is not there", [] { AnswerFileDialog(QStringLiteral("missing.acc")); },
         missing + " " + LoadResString(282), 1},
        {"a file cut short", [] { AnswerFileDialog(QStringLiteral("cut.acc")); }, path(QStringLiteral("cut.acc")), 1},
        {"an empty file", [] { AnswerFileDialog(QStringLiteral("empty.acc")); }, path(QStringLiteral("empty.acc")), 1},
        {"a wrong password",
         [] {
             AnswerFileDialog(QStringLiteral("protected.acc"));
             AnswerPassword(QStringLiteral("abd"));
         },
         QString(), 2},
    };
    for (const Case& c : cases) {
        MessageSeam::clear();
        c.answer();
        w.LoadFile_Click();
        EXPECT_EQ(MessageSeam::modalsShown(), c.modals) << c.what;
        if (c.message.isEmpty()) {
            EXPECT_TRUE(MessageSeam::shown().isEmpty()) << c.what;
        } else {
            ASSERT_EQ(MessageSeam::shown().size(), 1) << c.what;
            EXPECT_TRUE(MessageSeam::shown()[0].prompt.startsWith(c.message)) << c.what;
        }
        EXPECT_TRUE(WindowState(w) == before) << c.what;
        EXPECT_EQ(Shared().EnteredPassword, "") << c.what;
        EXPECT_EQ(w.shownEntry(), (EntryBounds{0, 1})) << c.what;
    }
}

TEST_F(TAcountFiles, TheRightPasswordOpensTheFileAndIsNotKept)
{
    const Book book = writeProtectedBook();
    TAcount& w = open();
    AnswerFileDialog(QStringLiteral("protected.acc"));
    AnswerPassword(QStringLiteral("abc"));
    w.LoadFile_Click();
    EXPECT_EQ(MessageSeam::modalsShown(), 2);
    ExpectSameBook(TheBook(), book);
    EXPECT_EQ(Shared().EnteredPassword, "");
    EXPECT_EQ(w.windowTitle(), "Norvale V7.5 : protected.acc");
}

TEST_F(TAcountFiles, AReadOnlyFileLoadsWithoutSaveButWithSaveAs)
{
    const QString readOnly = writeBook(QStringLiteral("archive.acc"), TypedBook());
    ASSERT_TRUE(QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    writeBook(QStringLiteral("current.acc"), TypedBook());
    TAcount& w = open();
    QAction* save = w.menuItem(QStringLiteral("SaveFile"), 0);
    QAction* saveAs = w.menuItem(QStringLiteral("SaveFile"), 1);

    struct Case {
        const char* file;
        bool saveOffered;
    };
    for (const Case c : {Case{"archive.acc", false}, Case{"current.acc", true}}) {
        AnswerFileDialog(QString::fromLatin1(c.file));
        w.LoadFile_Click();
        EXPECT_EQ(Shared().AccountFilePath, path(QString::fromLatin1(c.file)));
        EXPECT_EQ(save->isEnabled(), c.saveOffered) << c.file;
        EXPECT_EQ(w.CalcButton[1]->isVisibleTo(w.ButtonBar), c.saveOffered) << c.file;
        EXPECT_TRUE(saveAs->isEnabled()) << c.file;
    }
}

TEST_F(TAcountFiles, AFontThatIsNotInstalledGivesWayToTheOneShown)
{
    Book book = TypedBook();
    book.Settings.AppFontName = QStringLiteral("No Such Font Family");
    TAcount& w = open(writeBook(QStringLiteral("font.acc"), book));
    const QString shown = QFontInfo(QFont(QStringLiteral("No Such Font Family"))).family();
    EXPECT_EQ(TheBook().Settings.AppFontName.text(), shown);
    EXPECT_EQ(w.AccNote->font().family(), shown);
    EXPECT_EQ(w.CreditAccName[30]->font().family(), shown);
}

TEST_F(TAcountFiles, ARelativeCommandLinePathBecomesTheFullPath)
{
    writeBook(QStringLiteral("relative.acc"), TypedBook());
    TAcount& w = open(QStringLiteral("relative.acc"));
    EXPECT_EQ(Shared().AccountFilePath, path(QStringLiteral("relative.acc")));
    EXPECT_EQ(w.windowTitle(), "Norvale V7.5 : " + path(QStringLiteral("relative.acc")) + "    ");
}

TEST_F(TAcountFiles, NoOtherFileCommandRunsWhileOneIsUnderWay)
{
    writeProtectedBook();
    TAcount& w = open();
    AnswerFileDialog(QStringLiteral("protected.acc"));
    MessageSeam::answerNextModal([&w](QWidget*) {
        // A second open or a save asked for meanwhile shows no dialog.
        w.LoadFile_Click();
        w.SaveFile_Click(1);
        EXPECT_EQ(MessageSeam::modalsShown(), 2);
        return 0;
    });
    w.LoadFile_Click();
    EXPECT_EQ(MessageSeam::modalsShown(), 2);
}

TEST_F(TAcountFiles, InHelpModeTheFileCommandsOnlyExplainThemselves)
{
    TAcount& w = open();
    SetHelpMode(true);
    struct Case {
        std::function<void()> command;
        const char* title;
    };
    const Case cases[] = {
        {[&w] { w.LoadFile_Click(); }, "Opening a file"},
        {[&w] { w.SaveFile_Click(0); }, "Save Project"},
        {[&w] { w.SaveFile_Click(1); }, "Save Project As"},
    };
    for (const Case& c : cases) {
        c.command();
        EXPECT_EQ(HC::Instance()->HelpLabel1->text(), c.title);
    }
    EXPECT_EQ(MessageSeam::modalsShown(), 0);
    EXPECT_TRUE(QDir(m_dir.path()).entryList(QDir::Files).isEmpty());
}

} // namespace
