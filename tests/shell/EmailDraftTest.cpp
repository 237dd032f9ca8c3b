#include "shell/EmailDraft.h"
#include "shell/EmailDraftSessions.h"
#include "core/FileErrors.h"
#include "platform/FileWrites.h"
#include "platform/Messages.h"
#include "platform/Printer.h"
#include "platform/Shell.h"
#include "platform/StringIds.h"
#include "platform/StringTable.h"
#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <optional>

#include <fcntl.h>
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Sets the temporary-folder variables for one test and puts them back after.
class DraftFolderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* name : Names)
            m_saved.push_back(qEnvironmentVariableIsSet(name) ? std::optional<QByteArray>(qgetenv(name)) : std::nullopt);
        for (const char* name : Names)
            qunsetenv(name);
        ASSERT_TRUE(m_dir.isValid());
        MessageSeam::clear();
        ShellSeam::clear();
        DraftSessionSeam::endSession();
    }

    void TearDown() override
    {
        DraftSessionSeam::endSession();
        for (std::size_t i = 0; i < std::size(Names); ++i) {
            if (m_saved[i])
                qputenv(Names[i], *m_saved[i]);
            else
                qunsetenv(Names[i]);
        }
        MessageSeam::clear();
        ShellSeam::clear();
    }

    QString folder(const QString& name) const
    {
        const QString path = m_dir.filePath(name);
        QDir().mkpath(path);
        return path;
    }

    static QByteArray readAll(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    static constexpr const char* Names[] = {"TMP", "TEMP", "tmp", "temp"};
    std::vector<std::optional<QByteArray>> m_saved;
    QTemporaryDir m_dir;
};

} // namespace

TEST(EmailDraft, TheFileHoldsTheHeaderLinesInOrderThenTheBody)
{
    const QByteArray content = EmailDraftContent(QStringLiteral("Acme, Debtors (17)"), QStringLiteral("<html>x</html>"),
                                                 QStringLiteral("Norvale V7.5 : /books/a.acc    "));
    EXPECT_EQ(content, QByteArray("Reply-To: \r\n"
                                  "To: \r\n"
                                  "From: \r\n"
                                  "Subject: Acme, Debtors (17)\r\n"
                                  "Date: \r\n"
                                  "X-Mailer: \r\n"
                                  "MIME-Version: 1.0\r\n"
                                  "X-Unsent: 1\r\n"
                                  "X-MimeOLE: Produced By Norvale V7.5 : a.acc    \r\n"
                                  "Content-Type: text/html\r\n"
                                  "\r\n"
                                  "<html>x</html>\r\n"));
    EXPECT_TRUE(EmailDraftContent(QString(), QString(), QString()).contains("\r\nSubject: \r\n"));
}

// The draft goes to others: the book's folders, which the main window's
// caption shows, stay out of it.
TEST(EmailDraft, TheProducerNamesTheBookFileWithoutItsFolders)
{
    const struct {
        const char* producedBy;
        const char* header;
    } cases[] = {
        {"Norvale V7.5 : /home/ann/books/a.acc    ", "Produced By Norvale V7.5 : a.acc    "},
        {"Norvale V7.5 : C:\\Books\\b.acc", "Produced By Norvale V7.5 : b.acc"},
        {"Norvale V7.5 : ", "Produced By Norvale V7.5 : "},
        {"Norvale V7.5 : a.acc", "Produced By Norvale V7.5 : a.acc"},
        {"/tmp/x.acc", "Produced By x.acc"},
        {"Sales/Returns : report", "Produced By Sales/Returns : report"}, // no path after the caption's mark
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.producedBy);
        const QByteArray content = EmailDraftContent(QString(), QString(), QString::fromLatin1(c.producedBy));
        EXPECT_TRUE(content.contains("\r\nX-MimeOLE: " + QByteArray(c.header) + "\r\n")) << content.toStdString();
    }
}

TEST(EmailDraft, HeadersLoseLineBreaksAndTheBodyItsNulsAndNonAsciiCharacters)
{
    const QString body = QStringLiteral("caf\u00E9 ") + QChar(0) + QStringLiteral("\u20AC\r\n") + QString::fromUcs4(U"\U0001F600");
    const QByteArray content = EmailDraftContent(QStringLiteral("Bad\r\nBcc: all@example.com"), body,
                                                 QStringLiteral("caption\n"));
    EXPECT_TRUE(content.contains("\r\nSubject: BadBcc: all@example.com\r\n"));
    EXPECT_FALSE(content.contains("\r\nBcc:"));
    EXPECT_TRUE(content.contains("\r\nX-MimeOLE: Produced By caption\r\n"));
    EXPECT_TRUE(content.endsWith("\r\n\r\ncaf&#233; &#8364;\r\n&#128512;\r\n"));
}

// Header text beyond ASCII goes as encoded words of UTF-8, which every mail
// reader decodes; raw bytes of a code page would be read as garbage.
TEST(EmailDraft, HeaderTextBeyondAsciiGoesAsEncodedWords)
{
    const struct {
        QString subject;
        QByteArray line;
    } cases[] = {
        {QStringLiteral("Acme, Debtors (17)"), "Subject: Acme, Debtors (17)\r\n"},
        {QStringLiteral("Caf\u00E9 \u20AC \u0416"), "Subject: =?UTF-8?Q?Caf=C3=A9_=E2=82=AC_=D0=96?=\r\n"},
        // "=?" in plain text would be taken for an encoded word.
        {QStringLiteral("a=?b"), "Subject: =?UTF-8?Q?a=3D=3Fb?=\r\n"},
        {QStringLiteral("x_y?z\t1"), "Subject: x_y?z\t1\r\n"},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(EmailDraftContent(c.subject, {}, {}).contains("\r\n" + c.line)) << c.line.toStdString();
    EXPECT_TRUE(EmailDraftContent({}, {}, QStringLiteral("Norvale V7.5 : /books/b\u00FCcher.acc"))
                    .contains("\r\nX-MimeOLE: =?UTF-8?Q?Produced_By_Norvale_V7=2E5_=3A_b=C3=BCcher=2Eacc?=\r\n"));

    // A long subject is folded: no line passes 76 characters, and each
    // further line of the header begins with a blank.
    const QByteArray content = EmailDraftContent(QString(40, QChar(0x00E9)) + QString(40, QLatin1Char('x')), {}, {});
    const QList<QByteArray> lines = content.split('\n');
    const auto subjectLine = std::find_if(lines.begin(), lines.end(), [](const QByteArray& line) {
        return line.startsWith("Subject: =?UTF-8?Q?=C3=A9");
    });
    ASSERT_NE(subjectLine, lines.end()) << content.toStdString();
    const qsizetype subject = subjectLine - lines.begin();
    qsizetype last = subject;
    while (lines[last + 1].startsWith(' '))
        ++last;
    EXPECT_GE(last - subject, 2);
    for (qsizetype i = subject; i <= last; ++i)
        EXPECT_LE(lines[i].size() - 1, 76) << lines[i].toStdString();
    EXPECT_TRUE(lines[last + 1].startsWith("Date: "));
}

TEST(EmailDraft, HeaderTextMakesBookTextSafe)
{
    struct Case {
        QString text;
        QString header;
    };
    const Case cases[] = {
        {"Smith & Sons", "Smith & Sons"},
        {"<b>\"big\"</b>", "<b>\"big\"</b>"},
        {"it's plain", "it's plain"},
        {"Line 1\r\nLine 2\n3\r4", "Line 1Line 234"},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(HeaderText(c.text), c.header);
    }
}

TEST_F(DraftFolderTest, TheFolderIsTmpThenTempThenTheSystemsOwn)
{
    EXPECT_EQ(EmailDraftFolder(), QDir::tempPath());
    qputenv("TEMP", folder("temp").toUtf8());
    EXPECT_EQ(EmailDraftFolder(), folder("temp"));
    qputenv("TMP", "");
    EXPECT_EQ(EmailDraftFolder(), folder("temp")); // an empty TMP does not count
    qputenv("tmp", folder("lower").toUtf8());
    EXPECT_EQ(EmailDraftFolder(), folder("lower")); // names match in any letter case
    qputenv("TMP", folder("tmp").toUtf8());
    EXPECT_EQ(EmailDraftFolder(), folder("tmp"));
}

TEST_F(DraftFolderTest, DraftsAreNewFilesOfTheLowestFreeNumberInTheUsersOwnFolder)
{
    const QString tmp = folder("drafts");
    qputenv("TMP", tmp.toUtf8());
    const QString own = PrivateDraftFolder();
    EXPECT_EQ(QFileInfo(own).absolutePath(), tmp);
    const QString first = WriteEmailDraft(QStringLiteral("TrialBalance"), QStringLiteral("<p>one</p>"), QStringLiteral("S"),
                                          QStringLiteral("P"));
    // This copy's drafts have a folder of their own in the user's.
    const QString session = SessionDraftFolder();
    EXPECT_EQ(QFileInfo(session).absolutePath(), own);
    EXPECT_EQ(first, QDir(session).filePath(QStringLiteral("TrialBalance0.eml")));
    EXPECT_TRUE(readAll(first).endsWith("\r\n\r\n<p>one</p>\r\n"));
    // Only the user may enter the folders and read the draft.
    EXPECT_EQ(QFileInfo(own).permissions() & 0x0077, 0);
    EXPECT_EQ(QFileInfo(session).permissions() & 0x0077, 0);
    EXPECT_EQ(QFile::permissions(first), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);

    // A name taken, by a draft the mail program may still show or by
    // anything else, is passed over and never written.
    ASSERT_TRUE(QDir(session).mkdir(QStringLiteral("TrialBalance1.eml")));
    const QString third = WriteEmailDraft(QStringLiteral("TrialBalance"), QStringLiteral("<p>two</p>"), QString(), QString());
    EXPECT_EQ(third, QDir(session).filePath(QStringLiteral("TrialBalance2.eml")));
    EXPECT_TRUE(readAll(first).endsWith("<p>one</p>\r\n"));

    EXPECT_EQ(ShellSeam::opened(), QStringList({first, third}));
    EXPECT_TRUE(MessageSeam::shown().isEmpty());
}

// Where no mail program takes the draft, the user learns that and where it
// is: with the prints in the user's documents, where it lasts. No later
// start removes it, whatever copies of the program end meanwhile.
TEST_F(DraftFolderTest, ADraftNoMailProgramOpensIsKeptWithThePrintsAndNamedToTheUser)
{
    qputenv("TMP", folder("unopened").toUtf8());
    const QString prints = QDir(m_dir.path()).filePath(QStringLiteral("Documents/Norvale prints"));
    PrinterSeam::usePdfPrinterOnly(prints);
    ShellSeam::setRefusing(true);
    const QString draft = WriteEmailDraft(QStringLiteral("Invoice"), QStringLiteral("<p>kept</p>"), QString(), QString());
    const QString second = WriteEmailDraft(QStringLiteral("Invoice"), QStringLiteral("x"), QString(), QString());
    ShellSeam::setRefusing(false);
    const QString session = SessionDraftFolder();
    PrinterSeam::useStandIns({StandInPrinter{.name = QStringLiteral("Stand-in")}});

    EXPECT_EQ(draft, QDir(prints).filePath(QStringLiteral("Invoice0.eml")));
    EXPECT_EQ(second, QDir(prints).filePath(QStringLiteral("Invoice1.eml"))) << "a kept draft is never written over";
    EXPECT_TRUE(readAll(draft).endsWith("\r\n\r\n<p>kept</p>\r\n"));
    EXPECT_EQ(QFile::permissions(draft), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
    // The copy the desktop was offered goes at once: the kept one is the draft.
    EXPECT_EQ(ShellSeam::opened(), QStringList({QDir(session).filePath(QStringLiteral("Invoice0.eml")),
                                                QDir(session).filePath(QStringLiteral("Invoice0.eml"))}));
    EXPECT_TRUE(QDir(session).isEmpty());
    ASSERT_EQ(MessageSeam::shown().size(), 2);
    EXPECT_EQ(MessageSeam::shown()[0].prompt,
              QStringLiteral("The mail program could not be opened. The e-mail draft is saved as:\n") + draft);

    // This copy ends and the next one clears the drafts of ended copies: the kept ones stay.
    DraftSessionSeam::endSession();
    RemoveOldEmailDrafts();
    EXPECT_FALSE(QFileInfo::exists(session));
    EXPECT_TRUE(readAll(draft).endsWith("\r\n\r\n<p>kept</p>\r\n")) << "the draft stays for the user to open";
    EXPECT_TRUE(QFileInfo::exists(second));
}

// Another user of the shared temporary folder plants links where drafts
// would go: no file of theirs (or of the user's) is written through them.
TEST_F(DraftFolderTest, LinksPlantedInTheTemporaryFolderAreNeverWrittenThrough)
{
    const QString tmp = folder("shared");
    qputenv("TMP", tmp.toUtf8());
    const QString victim = QDir(folder("victim")).filePath(QStringLiteral("precious.txt"));
    {
        QFile file(victim);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("keep me");
    }
    // The old draft name in the temporary folder itself.
    ASSERT_TRUE(QFile::link(victim, QDir(tmp).filePath(QStringLiteral("Invoice0.eml"))));
    const QString draft = WriteEmailDraft(QStringLiteral("Invoice"), QStringLiteral("x"), QString(), QString());
    const QString session = SessionDraftFolder();
    EXPECT_EQ(draft, QDir(session).filePath(QStringLiteral("Invoice0.eml")));

    // A link among the drafts is passed over, not followed.
    ASSERT_TRUE(QFile::link(victim, QDir(session).filePath(QStringLiteral("Invoice1.eml"))));
    EXPECT_EQ(WriteEmailDraft(QStringLiteral("Invoice"), QStringLiteral("x"), QString(), QString()),
              QDir(session).filePath(QStringLiteral("Invoice2.eml")));
    // Once the copy has ended the link goes, not what it points to; and a
    // link in place of a session's folder goes without being followed.
    const QString victimFolder = folder("victim-folder");
    QFile(QDir(victimFolder).filePath(QStringLiteral("Keep.eml"))).open(QIODevice::WriteOnly);
    ASSERT_TRUE(QFile::link(victimFolder, QDir(PrivateDraftFolder()).filePath(QStringLiteral("session-1-0"))));
    DraftSessionSeam::endSession();
    RemoveOldEmailDrafts();
    EXPECT_FALSE(QFileInfo::exists(session));
    EXPECT_FALSE(QFileInfo(QDir(PrivateDraftFolder()).filePath(QStringLiteral("session-1-0"))).isSymLink());
    EXPECT_TRUE(QFileInfo::exists(QDir(victimFolder).filePath(QStringLiteral("Keep.eml"))));
    EXPECT_EQ(readAll(victim), "keep me");

    // The private folder itself planted as a link, or made by another user
    // at its name: no draft, and the user is told which folder is in the way.
    for (const bool otherUsersFolder : {false, true}) {
        SCOPED_TRACE(otherUsersFolder ? "another user's folder" : "a link");
        if (otherUsersFolder && ::geteuid() != 0)
            continue; // a folder is given to another user by root alone
        MessageSeam::clear();
        ShellSeam::clear();
        DraftSessionSeam::endSession();
        const QString other = folder(otherUsersFolder ? "owned" : "other");
        qputenv("TMP", other.toUtf8());
        if (otherUsersFolder) {
            ASSERT_TRUE(QDir().mkdir(PrivateDraftFolder()));
            ASSERT_EQ(::chown(QFile::encodeName(PrivateDraftFolder()).constData(), 4242, 4242), 0);
        } else {
            ASSERT_TRUE(QFile::link(folder("elsewhere"), PrivateDraftFolder()));
        }
        EXPECT_TRUE(WriteEmailDraft(QStringLiteral("Invoice"), QStringLiteral("x"), QString(), QString()).isEmpty());
        ASSERT_EQ(MessageSeam::shown().size(), 1);
        EXPECT_TRUE(MessageSeam::shown()[0].prompt.contains(PrivateDraftFolder()))
            << MessageSeam::shown()[0].prompt.toStdString();
        EXPECT_TRUE(QDir(folder("elsewhere")).isEmpty());
        EXPECT_TRUE(QDir(PrivateDraftFolder()).isEmpty());
        EXPECT_TRUE(ShellSeam::opened().isEmpty());
        EXPECT_EQ(readAll(victim), "keep me");
    }
}

// The desktop's opener is there but finds no mail program (xdg-open ends
// with status 3): the draft is kept with the prints and the user told where,
// as when there is no opener at all. A folder of the prints that cannot be
// made is named.
TEST_F(DraftFolderTest, ADraftTheOpenerFindsNoMailProgramForIsKeptAndNamed)
{
    qputenv("TMP", folder("opened").toUtf8());
    const QString bin = folder("bin");
    {
        QFile opener(QDir(bin).filePath(QStringLiteral("xdg-open")));
        ASSERT_TRUE(opener.open(QIODevice::WriteOnly));
        opener.write("#!/bin/sh\nexit 3\n");
        opener.setPermissions(opener.permissions() | QFile::ExeOwner | QFile::ExeUser);
    }
    // The stand-in opener comes first on the path while the real opener runs, until the test ends.
    struct RealOpener {
        QByteArray path = qgetenv("PATH");
        explicit RealOpener(const QString& bin)
        {
            qputenv("PATH", QFile::encodeName(bin) + ':' + path);
            ShellSeam::setRecording(false);
        }
        ~RealOpener()
        {
            ShellSeam::setRecording(true);
            qputenv("PATH", path);
            PrinterSeam::useStandIns({StandInPrinter{.name = QStringLiteral("Stand-in")}});
        }
    } const realOpener(bin);
    const QString blocked = QDir(folder("documents")).filePath(QStringLiteral("file"));
    QFile(blocked).open(QIODevice::WriteOnly);
    const struct {
        const char* what;
        QString prints;
        QString told; // what the user is told
    } cases[] = {
        {"the folder of the prints", QDir(m_dir.path()).filePath(QStringLiteral("Documents/Norvale prints")),
         QStringLiteral("The mail program could not be opened. The e-mail draft is saved as:\n")
             + QDir(m_dir.path()).filePath(QStringLiteral("Documents/Norvale prints/Invoice0.eml"))},
        {"a folder of the prints that cannot be made", QDir(blocked).filePath(QStringLiteral("prints")),
         QStringLiteral("The e-mail draft could not be kept: the folder\n") + QDir(blocked).filePath(QStringLiteral("prints"))
             + QStringLiteral("\ncould not be made.")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MessageSeam::clear();
        PrinterSeam::usePdfPrinterOnly(c.prints);
        const QString handed = WriteEmailDraft(QStringLiteral("Invoice"), QStringLiteral("<p>kept</p>"), QString(), QString());
        EXPECT_FALSE(handed.isEmpty());
        // The opener answers from the event loop, once it has looked.
        EXPECT_TRUE(QTest::qWaitFor([] { return !MessageSeam::shown().isEmpty(); }, 60000));
        ASSERT_EQ(MessageSeam::shown().size(), 1);
        EXPECT_EQ(MessageSeam::shown()[0].prompt, c.told);
        EXPECT_FALSE(QFileInfo::exists(handed)) << "the copy nobody took goes";
    }
    EXPECT_TRUE(readAll(QDir(cases[0].prints).filePath(QStringLiteral("Invoice0.eml"))).endsWith("\r\n\r\n<p>kept</p>\r\n"));
}

TEST_F(DraftFolderTest, AFolderOpenToOthersIsClosedToThem)
{
    qputenv("TMP", folder("open").toUtf8());
    ASSERT_TRUE(QDir().mkdir(PrivateDraftFolder()));
    ASSERT_TRUE(QFile::setPermissions(PrivateDraftFolder(), QFileDevice::Permissions(0x7777)));
    EXPECT_FALSE(WriteEmailDraft(QStringLiteral("Invoice"), QStringLiteral("x"), QString(), QString()).isEmpty());
    EXPECT_EQ(QFileInfo(PrivateDraftFolder()).permissions() & 0x0077, 0);
}

TEST_F(DraftFolderTest, ADraftThatCannotBeWrittenIsReportedAndNotOpened)
{
    qputenv("TMP", m_dir.filePath(QStringLiteral("missing")).toUtf8());
    EXPECT_TRUE(WriteEmailDraft(QStringLiteral("Invoice"), QStringLiteral("x"), QString(), QString()).isEmpty());
    ASSERT_EQ(MessageSeam::shown().size(), 1);
    EXPECT_EQ(MessageSeam::shown()[0].prompt, LoadResString(StringId::DeviceNotOnline));

    // Every name held: the search ends and says so.
    MessageSeam::clear();
    qputenv("TMP", folder("full").toUtf8());
    ASSERT_FALSE(WriteEmailDraft(QStringLiteral("Other"), QStringLiteral("x"), QString(), QString()).isEmpty());
    ShellSeam::clear();
    const QByteArray own = QFile::encodeName(SessionDraftFolder());
    for (int n = 0; n < MaxDraftAttempts; ++n) {
        const int taken = ::open((own + "/Invoice" + QByteArray::number(n) + ".eml").constData(), O_WRONLY | O_CREAT, 0600);
        ASSERT_GE(taken, 0);
        ::close(taken);
    }
    EXPECT_TRUE(WriteEmailDraft(QStringLiteral("Invoice"), QStringLiteral("x"), QString(), QString()).isEmpty());
    ASSERT_EQ(MessageSeam::shown().size(), 1);
    EXPECT_EQ(MessageSeam::shown()[0].prompt, LoadResString(StringId::FileInUse));
    EXPECT_TRUE(ShellSeam::opened().isEmpty());
}

// A draft the disk does not take is reported by the disk's own reason: a
// full drive, or a disk that reported an error; no draft stays or opens.
TEST_F(DraftFolderTest, ADraftTheDiskFailsIsReportedByItsReason)
{
    qputenv("TMP", folder("failing").toUtf8());
    const struct {
        const char* what;
        void (*fault)(int);
        int errnoValue;
        int errorNumber;
    } cases[] = {
        {"a full drive", FileWriteSeam::failWritesWith, ENOSPC, ErrDiskFull},
        {"a write the disk fails", FileWriteSeam::failWritesWith, EIO, ErrDeviceIO},
        {"a close the disk fails", FileWriteSeam::failClosesWith, EIO, ErrDeviceIO},
        {"a sync the disk fails, before the draft takes its name", FileWriteSeam::failSyncsWith, EIO, ErrDeviceIO},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MessageSeam::clear();
        c.fault(c.errnoValue);
        const QString draft = WriteEmailDraft(QStringLiteral("Invoice"), QStringLiteral("x"), QString(), QString());
        c.fault(0);
        EXPECT_TRUE(draft.isEmpty());
        ASSERT_EQ(MessageSeam::shown().size(), 1);
        EXPECT_EQ(MessageSeam::shown()[0].prompt, FileErrorMessage(c.errorNumber));
        EXPECT_TRUE(QDir(SessionDraftFolder()).isEmpty());
    }
    EXPECT_TRUE(ShellSeam::opened().isEmpty());
}

// A copy of the program that starts removes the drafts of copies that have
// ended, never those of a copy still running, which may just have handed
// one to the mail program.
TEST_F(DraftFolderTest, AStartingCopyRemovesOnlyTheDraftsOfCopiesThatHaveEnded)
{
    qputenv("TMP", folder("drafts").toUtf8());
    const QString running = WriteEmailDraft(QStringLiteral("TrialBalance"), QStringLiteral("x"), QString(), QString());
    ASSERT_FALSE(running.isEmpty());
    const QDir own(PrivateDraftFolder());

    // Two copies that have ended: one left no lock, the other a lock
    // naming its process, which is gone.
    const auto endedSession = [&own](const QString& name) {
        EXPECT_TRUE(own.mkdir(name));
        for (const char* file : {"Invoice0.eml", "Invoice1.eml"}) {
            QFile draft(QDir(own.filePath(name)).filePath(QString::fromLatin1(file)));
            EXPECT_TRUE(draft.open(QIODevice::WriteOnly));
        }
        return own.filePath(name);
    };
    const QString noLock = endedSession(QStringLiteral("session-1-0"));
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    ASSERT_GT(child, 0);
    ::waitpid(child, nullptr, 0);
    const QString deadName = QStringLiteral("session-%1-0").arg(child);
    const QString dead = endedSession(deadName);
    {
        QFile lock(own.filePath(deadName + QStringLiteral(".lock")));
        ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
        lock.write(QByteArray::number(child) + "\nNV\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    }

    RemoveOldEmailDrafts(); // as a second copy does when it starts
    EXPECT_TRUE(QFileInfo::exists(running));
    EXPECT_FALSE(QFileInfo::exists(noLock));
    EXPECT_FALSE(QFileInfo::exists(dead));
    EXPECT_EQ(own.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList({QFileInfo(SessionDraftFolder()).fileName(), QFileInfo(SessionDraftFolder()).fileName()
                                                                           + QStringLiteral(".lock")}));

    // Once this copy has ended too, the next one removes its drafts.
    DraftSessionSeam::endSession();
    RemoveOldEmailDrafts();
    EXPECT_TRUE(own.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
}

namespace {

// Another copy of the program, a child process that has written a draft
// (and so holds its draft folder) and waits until it is killed.
struct OtherCopy {
    pid_t pid = -1;
    QString draft;
};

OtherCopy StartOtherCopy()
{
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0)
        return {};
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeEnds[0]);
        const QByteArray draft = QFile::encodeName(
            WriteEmailDraft(QStringLiteral("Invoice"), QStringLiteral("x"), QString(), QString()));
        (void)!::write(pipeEnds[1], draft.constData(), std::size_t(draft.size()));
        ::close(pipeEnds[1]);
        for (;;)
            ::pause();
    }
    ::close(pipeEnds[1]);
    QByteArray draft;
    char buffer[512];
    for (ssize_t got; (got = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        draft.append(buffer, got);
    ::close(pipeEnds[0]);
    return {child, QFile::decodeName(draft)};
}

void KillCopy(const OtherCopy& copy)
{
    ::kill(copy.pid, SIGKILL);
    ::waitpid(copy.pid, nullptr, 0);
}

} // namespace

// The folder of a copy that has ended goes at the next start whatever else
// runs: a copy killed while another runs, a lock file holding garbage.
TEST_F(DraftFolderTest, AnEndedCopysDraftsGoWhateverOtherCopiesRun)
{
    qputenv("TMP", folder("copies").toUtf8());
    const OtherCopy killed = StartOtherCopy();
    const OtherCopy running = StartOtherCopy();
    ASSERT_TRUE(QFileInfo::exists(killed.draft));
    ASSERT_TRUE(QFileInfo::exists(running.draft));
    KillCopy(killed);
    const QDir own(PrivateDraftFolder());
    ASSERT_TRUE(own.mkdir(QStringLiteral("session-77-0")));
    QFile(own.filePath(QStringLiteral("session-77-0/Invoice0.eml"))).open(QIODevice::WriteOnly);
    {
        QFile garbage(own.filePath(QStringLiteral("session-77-0.lock")));
        ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
        garbage.write("\x01\xffnot a lock\n");
    }
    // A lock naming a running copy's process, left by a copy that ended
    // under the same number.
    const QString reused = QStringLiteral("session-%1-7").arg(running.pid);
    ASSERT_TRUE(own.mkdir(reused));
    {
        QFile lock(own.filePath(reused + QStringLiteral(".lock")));
        ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
        lock.write(QByteArray::number(running.pid) + '\n' + QCoreApplication::applicationName().toUtf8() + '\n'
                   + QSysInfo::machineHostName().toUtf8() + '\n');
    }
    const QString mine = WriteEmailDraft(QStringLiteral("Invoice"), QStringLiteral("x"), QString(), QString());

    RemoveOldEmailDrafts(); // as a third copy does when it starts
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(killed.draft).absolutePath()));
    EXPECT_FALSE(QFileInfo::exists(own.filePath(QStringLiteral("session-77-0"))));
    EXPECT_FALSE(QFileInfo::exists(own.filePath(QStringLiteral("session-77-0.lock"))));
    EXPECT_FALSE(QFileInfo::exists(own.filePath(reused)));
    EXPECT_TRUE(QFileInfo::exists(running.draft));
    EXPECT_TRUE(QFileInfo::exists(mine));

    KillCopy(running);
    RemoveOldEmailDrafts();
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(running.draft).absolutePath()));
    EXPECT_TRUE(QFileInfo::exists(mine));
}

// A mail parser (Python's standard email module) reads the draft as an
// unsent HTML message.
TEST_F(DraftFolderTest, AMailParserReadsTheDraftAsAnUnsentHtmlMessage)
{
    qputenv("TMP", folder("mail").toUtf8());
    const QString body = QStringLiteral("<html><body><b>A &amp; B</b> caf\u00E9</body></html>");
    const struct {
        QString subject;
        QString producedBy;
        QString producer; // as the draft names it
    } cases[] = {
        {QStringLiteral("A & B, Debtors (1)"), QStringLiteral("Norvale V7.5 : "), QStringLiteral("Norvale V7.5 : ")},
        {QStringLiteral("Caf\u00E9 & S\u00F8n, D\u00E9biteurs (1)"), QStringLiteral("Norvale V7.5 : /b\u00FCcher/\u00E0.acc"),
         QStringLiteral("Norvale V7.5 : \u00E0.acc")},
        {QStringLiteral("Soci\u00E9t\u00E9 G\u00E9n\u00E9rale d'\u00C9lectricit\u00E9 et de Gaz, Cr\u00E9ances "
                        "clients \u00E0 recouvrer \u20AC (12345678901234)"),
         QStringLiteral("Norvale V7.5 : ") + QString(100, QChar(0x0416)), QStringLiteral("Norvale V7.5 : ") + QString(100, QChar(0x0416))},
        // Plain subjects past what a line may hold: folded at blanks, or
        // (one long run without a blank) as encoded words.
        {QStringLiteral("Debtors and creditors of the year ").repeated(60), QString(), QString()},
        {QStringLiteral("Debtors ") + QString(1500, QLatin1Char('x')), QString(), QString()},
    };
    QStringList paths;
    for (const auto& c : cases) {
        paths << WriteEmailDraft(QStringLiteral("Invoice"), body, c.subject, c.producedBy);
        ASSERT_FALSE(paths.back().isEmpty());
    }
    const char* script = R"(
import email, email.policy, json, sys
found = []
for name in sys.argv[1:]:
    with open(name, 'rb') as f:
        m = email.message_from_binary_file(f, policy=email.policy.default)
    found.append({
        'keys': list(m.keys()),
        'subject': m['Subject'], 'unsent': m['X-Unsent'], 'mime': m['MIME-Version'],
        'type': m.get_content_type(), 'multipart': m.is_multipart(),
        'producer': m['X-MimeOLE'], 'body': m.get_content(),
        'defects': len(m.defects)})
print(json.dumps(found))
)";
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"), QStringList{QStringLiteral("-c"), QString::fromUtf8(script)} + paths);
    ASSERT_TRUE(python.waitForStarted()) << "the mail check needs Debian's python3";
    ASSERT_TRUE(python.waitForFinished(60000));
    ASSERT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    const QJsonArray messages = QJsonDocument::fromJson(python.readAllStandardOutput()).array();
    ASSERT_EQ(messages.size(), qsizetype(std::size(cases)));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].subject.toStdString());
        const QJsonObject parsed = messages[qsizetype(i)].toObject();
        EXPECT_EQ(parsed[QStringLiteral("keys")].toVariant().toStringList(),
                  QStringList({"Reply-To", "To", "From", "Subject", "Date", "X-Mailer", "MIME-Version", "X-Unsent",
                               "X-MimeOLE", "Content-Type"}));
        EXPECT_EQ(parsed[QStringLiteral("subject")].toString(), cases[i].subject);
        EXPECT_EQ(parsed[QStringLiteral("unsent")].toString(), QStringLiteral("1"));
        EXPECT_EQ(parsed[QStringLiteral("mime")].toString(), QStringLiteral("1.0"));
        EXPECT_EQ(parsed[QStringLiteral("type")].toString(), QStringLiteral("text/html"));
        EXPECT_FALSE(parsed[QStringLiteral("multipart")].toBool());
        EXPECT_EQ(parsed[QStringLiteral("producer")].toString(), QStringLiteral("Produced By ") + cases[i].producer);
        EXPECT_EQ(parsed[QStringLiteral("body")].toString(),
                  QStringLiteral("<html><body><b>A &amp; B</b> caf&#233;</body></html>\n"));
        EXPECT_EQ(parsed[QStringLiteral("defects")].toInt(), 0);
    }
    for (const QString& path : paths) {
        const QByteArray content = readAll(path);
        for (const QByteArray& line : content.split('\n'))
            EXPECT_LE(line.size(), 78 + 1) << line.left(80).toStdString(); // the CR counted
    }
}

// A line break in the page, whatever its form, is CR LF in the draft: a
// bare LF or CR is no line end of a message.
TEST(EmailDraft, NoLineBreakOfTheDraftIsBare)
{
    const QByteArray content = EmailDraftContent(QStringLiteral("S"), QStringLiteral("a\nb\rc\r\nd\n\re"), QString());
    EXPECT_TRUE(content.endsWith("\r\n\r\na\r\nb\r\nc\r\nd\r\n\r\ne\r\n"));
    for (qsizetype i = 0; i < content.size(); ++i) {
        if (content[i] == '\n') {
            EXPECT_TRUE(i > 0 && content[i - 1] == '\r') << "a bare LF at " << i;
        }
        if (content[i] == '\r') {
            EXPECT_TRUE(i + 1 < content.size() && content[i + 1] == '\n') << "a bare CR at " << i;
        }
    }
}

TEST_F(DraftFolderTest, ALongPageIsFoldedWithinTheLineLimitAndReadsBackWhole)
{
    qputenv("TMP", folder("fold").toUtf8());
    // One line of 6,000 octets with "=", blanks where a fold may fall and a
    // blank before a line break; a short page stays as it is.
    QString row;
    for (int i = 0; i < 70; ++i)
        row += QStringLiteral("<tr><td style=\"a=b\">=1+1 &amp; x </td><td>%1 </td></tr>").arg(i, 40, 10, QLatin1Char('0'));
    const QString longPage = QStringLiteral("<html><table>") + row + QStringLiteral("</table> \r\nend</html>");
    ASSERT_GT(longPage.size(), 6000);
    const QString shortPage = QStringLiteral("<html>a = b</html>");
    const QByteArray shortContent = EmailDraftContent(QStringLiteral("S"), shortPage, QString());
    EXPECT_FALSE(shortContent.contains("Content-Transfer-Encoding"));
    EXPECT_TRUE(shortContent.endsWith("\r\n\r\n<html>a = b</html>\r\n"));

    const QString path = WriteEmailDraft(QStringLiteral("TrialBalance"), longPage, QStringLiteral("S"), QString());
    ASSERT_FALSE(path.isEmpty());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    for (const QByteArray& line : file.readAll().split('\n'))
        EXPECT_LE(line.size(), MaxBodyLineOctets + 1) << line.left(80).toStdString(); // the CR counted

    const char* script = R"(
import email, email.policy, sys
with open(sys.argv[1], 'rb') as f:
    m = email.message_from_binary_file(f, policy=email.policy.default)
sys.stdout.write(m.get_payload(decode=True).decode('ascii'))
)";
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QString::fromUtf8(script), path});
    ASSERT_TRUE(python.waitForStarted()) << "the mail check needs Debian's python3";
    ASSERT_TRUE(python.waitForFinished(60000));
    ASSERT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    QString body = QString::fromLatin1(python.readAllStandardOutput());
    body.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QString expected = longPage + QStringLiteral("\r\n");
    expected.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    EXPECT_EQ(body, expected);
}
