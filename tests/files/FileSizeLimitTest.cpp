// A program that meets its file-size limit: the write that passes it fails,
// so that the save reports it, and the program lives on.

#include "files/CheckedSaveFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

TEST(FileSizeLimit, AWritePastTheLimitFailsInsteadOfEndingTheProgram)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray name = QFile::encodeName(dir.filePath(QStringLiteral("big.acc")));
    constexpr rlim_t Limit = 4096;

    // A child process, started as a program starts (the signal at its
    // default), does only what is safe after fork.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_DFL);
        LetOversizedWritesFail();
        rlimit limit{};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = Limit;
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
            ::_exit(2);
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        static char block[2 * Limit];
        const ssize_t within = ::write(fd, block, Limit);
        const ssize_t past = ::write(fd, block, Limit);
        ::_exit(fd >= 0 && within == ssize_t(Limit) && past < 0 && errno == EFBIG ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_FALSE(WIFSIGNALED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0);
}
