// The e-mail drafts a copy of the program killed long ago handed to the
// mail program go when another copy starts, even while a third copy runs:
// each running copy holds its own drafts' folder by a lock, which the
// killed copy's folder no longer has.

#include "EndToEndTest.h"
#include "Waits.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <unistd.h>

TEST_F(EndToEnd, AKilledCopysDraftsGoAtTheNextStartWhileAnotherCopyRuns)
{
    const QString tmp = pathOf(QStringLiteral("tmp"));
    ASSERT_TRUE(QDir().mkpath(tmp));
    programEnvironment.insert(QStringLiteral("TMP"), tmp);
    const QString running = startOnStartingBook();
    ASSERT_FALSE(running.isEmpty());

    // What a killed copy leaves: its drafts' folder, with a draft, and its
    // lock file, held by no one.
    const QString drafts = QDir(tmp).filePath(QStringLiteral("norvale-drafts-%1").arg(::geteuid()));
    const QString killed = QDir(drafts).filePath(QStringLiteral("session-1-0"));
    ASSERT_TRUE(QDir().mkpath(killed));
    ASSERT_TRUE(QFile::setPermissions(drafts, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    for (const QString& name : {QDir(killed).filePath(QStringLiteral("Invoice0.eml")), killed + QStringLiteral(".lock")}) {
        QFile file(name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("1\n");
    }

    QProcess second;
    ASSERT_FALSE(startAnotherCopy(second, BookName, running).isEmpty()) << "the second copy did not come up";
    EXPECT_TRUE(WaitUntil([&] { return !QFileInfo::exists(killed); })) << "the killed copy's drafts stayed";
    EXPECT_FALSE(QFileInfo::exists(killed + QStringLiteral(".lock")));
    second.kill();
    second.waitForFinished();
}
