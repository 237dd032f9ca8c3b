// Saving onto a drive that is really full: a small in-memory file system
// (tmpfs) mounted in a user and mount namespace of its own, which needs no
// superuser where the system lets users make namespaces. This test binary
// runs itself there, where the second test below does the saving; where
// namespaces are not allowed the test is skipped.

#include "TextAccountFileTestBooks.h"

#include "core/FileErrors.h"
#include "files/AccountFileForms.h"
#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

namespace {

const char* const DriveVariable = "NV_FULL_DRIVE";
constexpr int NoNamespace = 77;

QString program(const QString& name)
{
    return QStandardPaths::findExecutable(name);
}

// Fills the drive that holds `folder` with one file until it takes no
// more, then frees `freeBytes` of it again.
bool FillDrive(const QString& folder, qint64 freeBytes)
{
    const QByteArray name = QFile::encodeName(QDir(folder).filePath(QStringLiteral("filler")));
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    const QByteArray block(4096, 'f');
    qint64 size = 0;
    for (ssize_t done; (done = ::write(fd, block.constData(), std::size_t(block.size()))) > 0;)
        size += done;
    const bool freed = ::ftruncate(fd, std::max<qint64>(0, size - freeBytes)) == 0;
    ::close(fd);
    return freed;
}

QByteArray contents(const QString& file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

TEST(FullDrive, ASaveOntoAFullDriveIsDriveFullAndKeepsTheOldFile)
{
    if (qEnvironmentVariableIsSet(DriveVariable))
        GTEST_SKIP() << "this is the run inside the namespace";
    const QString unshare = program(QStringLiteral("unshare"));
    if (unshare.isEmpty() || QProcess::execute(unshare, {QStringLiteral("-rm"), QStringLiteral("true")}) != 0)
        GTEST_SKIP() << "the system lets no user make a namespace for a drive of its own";
    QTemporaryDir mountPoint;
    ASSERT_TRUE(mountPoint.isValid());

    QProcess run;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(DriveVariable), mountPoint.path());
    run.setProcessEnvironment(environment);
    run.setProcessChannelMode(QProcess::MergedChannels);
    const QString script = QStringLiteral("mount -t tmpfs -o size=1m nvfull \"$1\" || exit %1; "
                                          "exec \"$2\" --gtest_filter=FullDriveInside.*")
                               .arg(NoNamespace);
    run.start(unshare, {QStringLiteral("-rm"), QStringLiteral("sh"), QStringLiteral("-c"), script, QStringLiteral("sh"),
                        mountPoint.path(), QCoreApplication::applicationFilePath()});
    ASSERT_TRUE(run.waitForFinished(120000));
    const QString output = QString::fromLocal8Bit(run.readAll());
    if (run.exitCode() == NoNamespace)
        GTEST_SKIP() << "no tmpfs may be mounted in the namespace: " << output.toStdString();
    EXPECT_EQ(run.exitCode(), 0) << output.toStdString();
    EXPECT_TRUE(output.contains(QStringLiteral("[  PASSED  ] 1 test"))) << output.toStdString();
}

// Runs inside the namespace, on the drive mounted for it.
TEST(FullDriveInside, EveryFormFailsAsDriveFullWithTheOldFileWhole)
{
    const QString drive = qEnvironmentVariable(DriveVariable);
    if (drive.isEmpty())
        GTEST_SKIP() << "runs only on the drive the test above mounts";
    const ScopedLocale locale(DayFirstLocale());
    const QByteArray old("the file saved before");
    struct Case {
        int entries;     // 60 entries make about 6 KB, which Qt holds in its buffer until the end
        qint64 freeBytes;
    };
    const Case cases[] = {{60, 0}, {60, 4096}, {3000, 0}, {3000, 4096}};
    for (const Case& c : cases) {
        const Book book = WithSides(HeldBook(5, c.entries, FileKind::Csv, 2));
        for (const BookSaveForm& form : BookSaveForms()) {
            SCOPED_TRACE(form.type.toStdString() + " of " + std::to_string(c.entries) + " entries with "
                         + std::to_string(c.freeBytes) + " bytes free");
            QDir folder(drive);
            for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden))
                ASSERT_TRUE(folder.remove(name));
            const QString file = folder.filePath(QStringLiteral("book.") + form.type);
            {
                QFile before(file);
                ASSERT_TRUE(before.open(QIODevice::WriteOnly));
                before.write(old);
            }
            ASSERT_TRUE(FillDrive(drive, c.freeBytes));
            const QStringList entries = folder.entryList(QDir::Files | QDir::Hidden);

            const BookFileSaveResult result =
                form.write(book, BookSaveRequest{file, JournalSheetLook{QStringLiteral("Norvale V7.5 : "), {}}}, {});
            EXPECT_EQ(result.errorNumber, ErrDiskFull);
            // The export for the other edition writes its files one after
            // the other: one that went through before the drive was full
            // stays written.
            if (form.type != QLatin1String("NVX")) {
                EXPECT_EQ(contents(file), old);
            }
            EXPECT_EQ(folder.entryList(QDir::Files | QDir::Hidden), entries) << "no temporary file stays";
        }
    }
}
