/*
 * Checks the building of an e-mail draft: its text, the folder it goes to, its file name and what
 * happens when it cannot be written. EmailDraftContent is compared byte by byte, including how
 * header and body text are cleaned. WriteEmailDraft then runs against real folders, with the
 * message and shell seams recording what was reported and what was opened. The fixture controls
 * the folder variables, which belong to the whole process and must be restored after each test.
 * Finally Python's mail parser reads a written draft as an independent judge of the format.
 */
#include "core/EmailDraft.h"
#include "platform/Messages.h"
#include "platform/Shell.h"
#include "platform/StringTable.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <optional>

namespace {

// Sets the temporary-folder variables for one test and puts them back after.
class DraftFolderTest : public ::testing::Test {
protected:
    // Saves the four variables, clears them and empties both seams, so that a test starts with no
    // folder chosen and nothing recorded.
    void SetUp() override
    {
        // Saves them all before any is removed. Where the environment ignores letter case, TMP and
        // tmp are one variable, and removing the first would lose the value of the second. An
        // unset variable is kept apart from an empty one.
        for (const char* name : Names)
            m_saved.push_back(qEnvironmentVariableIsSet(name) ? std::optional<QByteArray>(qgetenv(name)) : std::nullopt);
        for (const char* name : Names)
            qunsetenv(name);
        // A failure here skips the test body but TearDown still runs, so the saved values must
        // already be complete.
        ASSERT_TRUE(m_dir.isValid());
        MessageSeam::clear();
        ShellSeam::clear();
    }

    void TearDown() override
    {
        // Puts back each value by its index in Names, and removes those that were not set before.
        for (std::size_t i = 0; i < std::size(Names); ++i) {
            if (m_saved[i])
                qputenv(Names[i], *m_saved[i]);
            else
                qunsetenv(Names[i]);
        }
        MessageSeam::clear();
        ShellSeam::clear();
    }

    // Creates the folder if needed and returns its path. A second call with the same name gives
    // the same path, so tests use it both to set a variable and to state the expected result.
    QString folder(const QString& name) const
    {
        const QString path = m_dir.filePath(name);
        QDir().mkpath(path);
        return path;
    }

    // The bytes on disk with line ends untouched, or nothing if the file cannot be opened.
    static QByteArray readAll(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Both spellings are cleared, because the folder search accepts either letter case.
    static constexpr const char* Names[] = {"TMP", "TEMP", "tmp", "temp"};
    // One entry for each of Names, in the same order; empty means the variable was not set.
    std::vector<std::optional<QByteArray>> m_saved;
    // Deleted with its contents when the fixture is destroyed, drafts included.
    QTemporaryDir m_dir;
};

} // namespace

TEST(EmailDraft, TheFileHoldsTheHeaderLinesInOrderThenTheBody)
{
    const QByteArray content = EmailDraftContent(QStringLiteral("Acme, Debtors (17)"), QStringLiteral("<html>x</html>"),
                                                 QStringLiteral("Norvale V7.5 : /books/a.acc    "));
    // Empty headers are still written, lines end in CRLF, and one blank line divides the headers
    // from the body. The trailing spaces of the caption are kept.
    EXPECT_EQ(content, QByteArray("Reply-To: \r\n"
                                  "To: \r\n"
                                  "From: \r\n"
                                  "Subject: Acme, Debtors (17)\r\n"
                                  "Date: \r\n"
                                  "X-Mailer: \r\n"
                                  "MIME-Version: 1.0\r\n"
                                  "X-Unsent: 1\r\n"
                                  "X-MimeOLE: Produced By Norvale V7.5 : /books/a.acc    \r\n"
                                  "Content-Type: text/html\r\n"
                                  "\r\n"
                                  "<html>x</html>\r\n"));
    EXPECT_TRUE(EmailDraftContent(QString(), QString(), QString()).contains("\r\nSubject: \r\n"));
}

TEST(EmailDraft, HeadersLoseLineBreaksAndTheBodyItsNulsAndNonAsciiCharacters)
{
    // The emoji takes two UTF-16 units in a QString but must come out as a single reference,
    // &#128512;, and not as two halves.
    const QString body = QStringLiteral("caf\u00E9 ") + QChar(0) + QStringLiteral("\u20AC\r\n") + QString::fromUcs4(U"\U0001F600");
    const QByteArray content = EmailDraftContent(QStringLiteral("Bad\r\nBcc: all@example.com"), body,
                                                 QStringLiteral("caption\n"));
    EXPECT_TRUE(content.contains("\r\nSubject: BadBcc: all@example.com\r\n"));
    // The words stay inside the subject. With its line break kept, the text would have begun a
    // header line of its own.
    EXPECT_FALSE(content.contains("\r\nBcc:"));
    EXPECT_TRUE(content.contains("\r\nX-MimeOLE: Produced By caption\r\n"));
    EXPECT_TRUE(content.endsWith("\r\n\r\ncaf&#233; &#8364;\r\n&#128512;\r\n"));
    // Header text is written in the Windows-1252 code page.
    EXPECT_TRUE(EmailDraftContent(QStringLiteral("Caf\u00E9 \u20AC \u0416"), {}, {}).contains("Subject: Caf\xE9 \x80 ?\r\n"));
}

TEST(EmailDraft, HtmlEscapeAndHeaderTextMakeBookTextSafe)
{
    struct Case {
        QString text;
        QString html;
        QString header;
    };
    // The two functions treat the same text differently: HtmlEscape replaces markup characters and
    // keeps line breaks, while HeaderText drops line breaks and leaves markup alone. Neither
    // changes an apostrophe.
    const Case cases[] = {
        {"Smith & Sons", "Smith &amp; Sons", "Smith & Sons"},
        {"<b>\"big\"</b>", "&lt;b&gt;&quot;big&quot;&lt;/b&gt;", "<b>\"big\"</b>"},
        {"it's plain", "it's plain", "it's plain"},
        {"Line 1\r\nLine 2\n3\r4", "Line 1\r\nLine 2\n3\r4", "Line 1Line 234"},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(HtmlEscape(c.text), c.html);
        EXPECT_EQ(HeaderText(c.text), c.header);
    }
}

TEST_F(DraftFolderTest, TheFolderIsTmpThenTempThenTheSystemsOwn)
{
    // With the four variables cleared by SetUp, only the system's folder is left.
    EXPECT_EQ(EmailDraftFolder(), QDir::tempPath());
    qputenv("TEMP", folder("temp").toUtf8());
    EXPECT_EQ(EmailDraftFolder(), folder("temp"));
    qputenv("TMP", "");
    EXPECT_EQ(EmailDraftFolder(), folder("temp")); // an empty TMP does not count
    // TMP is still empty here, so the lower-case spelling supplies the value and goes ahead of
    // TEMP.
    qputenv("tmp", folder("lower").toUtf8());
    EXPECT_EQ(EmailDraftFolder(), folder("lower")); // names match in any letter case
    // With both spellings filled, the upper-case one wins.
    qputenv("TMP", folder("tmp").toUtf8());
    EXPECT_EQ(EmailDraftFolder(), folder("tmp"));
}

TEST_F(DraftFolderTest, DraftsTakeTheLowestNumberThatCanBeWrittenAndAreOpened)
{
    const QString tmp = folder("drafts");
    qputenv("TMP", tmp.toUtf8());
    const QString first = WriteEmailDraft(QStringLiteral("TrialBalance"), QStringLiteral("<p>one</p>"), QStringLiteral("S"),
                                          QStringLiteral("P"));
    EXPECT_EQ(first, QDir(tmp).filePath(QStringLiteral("TrialBalance0.eml")));
    EXPECT_TRUE(readAll(first).endsWith("\r\n\r\n<p>one</p>\r\n"));

    // A name that cannot be written (here a folder holds it) is passed over.
    ASSERT_TRUE(QDir(tmp).mkdir(QStringLiteral("TrialBalance1.eml")));
    // The file has to go before a folder can take its name. With 0 and 1 both held, the next draft
    // must be number 2.
    ASSERT_TRUE(QFile::remove(first));
    ASSERT_TRUE(QDir(tmp).mkdir(QStringLiteral("TrialBalance0.eml")));
    const QString second = WriteEmailDraft(QStringLiteral("TrialBalance"), QStringLiteral("<p>two</p>"), QString(), QString());
    EXPECT_EQ(second, QDir(tmp).filePath(QStringLiteral("TrialBalance2.eml")));

    // Once free again, the lowest name is overwritten.
    ASSERT_TRUE(QDir(tmp).rmdir(QStringLiteral("TrialBalance0.eml")));
    QFile stale(QDir(tmp).filePath(QStringLiteral("TrialBalance0.eml")));
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    // Much longer than the new draft, so old bytes would remain at the end if the file were not
    // cut off first.
    stale.write(QByteArray(5000, 'x'));
    stale.close();
    const QString third = WriteEmailDraft(QStringLiteral("TrialBalance"), QStringLiteral("<p>three</p>"), QString(), QString());
    EXPECT_EQ(third, QDir(tmp).filePath(QStringLiteral("TrialBalance0.eml")));
    EXPECT_FALSE(readAll(third).contains("xxx"));

    // Each successful draft is opened once, in the order written, and passing over held names
    // shows no message.
    EXPECT_EQ(ShellSeam::opened(), QStringList({first, second, third}));
    EXPECT_TRUE(MessageSeam::shown().isEmpty());
}

TEST_F(DraftFolderTest, ADraftThatCannotBeWrittenIsReportedAndNotOpened)
{
    // The path is set without calling folder(), so the directory does not exist and no number
    // could succeed.
    qputenv("TMP", m_dir.filePath(QStringLiteral("missing")).toUtf8());
    EXPECT_TRUE(WriteEmailDraft(QStringLiteral("Invoice"), QStringLiteral("x"), QString(), QString()).isEmpty());
    ASSERT_EQ(MessageSeam::shown().size(), 1);
    EXPECT_EQ(MessageSeam::shown()[0].prompt, LoadResString(312));

    // Every name held: the search ends and says so.
    MessageSeam::clear();
    // Here the folder exists, but every number the search may try is taken by a directory. The
    // message differs from that for a missing folder.
    const QString full = folder("full");
    qputenv("TMP", full.toUtf8());
    for (int n = 0; n < MaxDraftAttempts; ++n)
        ASSERT_TRUE(QDir(full).mkdir(QStringLiteral("Invoice%1.eml").arg(n)));
    EXPECT_TRUE(WriteEmailDraft(QStringLiteral("Invoice"), QStringLiteral("x"), QString(), QString()).isEmpty());
    ASSERT_EQ(MessageSeam::shown().size(), 1);
    EXPECT_EQ(MessageSeam::shown()[0].prompt, LoadResString(313));
    // The shell record was not cleared between the two failures, so this covers both.
    EXPECT_TRUE(ShellSeam::opened().isEmpty());
}

// A mail parser (Python's standard email module) reads the draft as an
// unsent HTML message.
TEST_F(DraftFolderTest, AMailParserReadsTheDraftAsAnUnsentHtmlMessage)
{
    qputenv("TMP", folder("mail").toUtf8());
    const QString body = QStringLiteral("<html><body><b>A &amp; B</b> caf\u00E9</body></html>");
    const QString path = WriteEmailDraft(QStringLiteral("Invoice"), body, QStringLiteral("A & B, Debtors (1)"),
                                         QStringLiteral("Norvale V7.5 : "));
    ASSERT_FALSE(path.isEmpty());
    // Prints one JSON object with the parsed headers and body, which the checks below read back.
    const char* script = R"(
import email, email.policy, json, sys
with open(sys.argv[1], 'rb') as f:
    m = email.message_from_binary_file(f, policy=email.policy.default)
print(json.dumps({
    'keys': list(m.keys()),
    'subject': m['Subject'], 'unsent': m['X-Unsent'], 'mime': m['MIME-Version'],
    'type': m.get_content_type(), 'multipart': m.is_multipart(),
    'producer': m['X-MimeOLE'], 'body': m.get_content(),
    'defects': len(m.defects)}))
)";
    QProcess python;
    // After -c and the script, the draft's path arrives as sys.argv[1].
    python.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QString::fromUtf8(script), path});
    ASSERT_TRUE(python.waitForStarted()) << "the mail check needs Debian's python3";
    ASSERT_TRUE(python.waitForFinished(60000));
    ASSERT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    const QJsonObject parsed = QJsonDocument::fromJson(python.readAllStandardOutput()).object();
    // The parser lists headers in file order, so this checks their sequence as well as their
    // presence.
    EXPECT_EQ(parsed[QStringLiteral("keys")].toVariant().toStringList(),
              QStringList({"Reply-To", "To", "From", "Subject", "Date", "X-Mailer", "MIME-Version", "X-Unsent",
                           "X-MimeOLE", "Content-Type"}));
    EXPECT_EQ(parsed[QStringLiteral("subject")].toString(), QStringLiteral("A & B, Debtors (1)"));
    EXPECT_EQ(parsed[QStringLiteral("unsent")].toString(), QStringLiteral("1"));
    EXPECT_EQ(parsed[QStringLiteral("mime")].toString(), QStringLiteral("1.0"));
    EXPECT_EQ(parsed[QStringLiteral("type")].toString(), QStringLiteral("text/html"));
    EXPECT_FALSE(parsed[QStringLiteral("multipart")].toBool());
    EXPECT_EQ(parsed[QStringLiteral("producer")].toString(), QStringLiteral("Produced By Norvale V7.5 : "));
    // The body's own entity is left as it was, é has become a numeric reference, and the CRLF that
    // ends the file reaches Python as a plain line feed.
    EXPECT_EQ(parsed[QStringLiteral("body")].toString(),
              QStringLiteral("<html><body><b>A &amp; B</b> caf&#233;</body></html>\n"));
    // The parser records malformed input as defects instead of failing, so their number must be
    // checked explicitly.
    EXPECT_EQ(parsed[QStringLiteral("defects")].toInt(), 0);
}
