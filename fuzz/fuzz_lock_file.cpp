// The lock taken on a file by its name (the book's lock, the one-copy check,
// the settings and the drafts), against whatever another program leaves or
// puts at that name between the tries: each input byte is one step, planting
// a file, a folder, a pipe or a link at the name, removing it, or taking or
// letting go one of three locks. Whatever stands there, no try waits, no
// link is followed (the files links lead to are never made or changed), two
// locks are never held on the one file at once, and a lock taken holds the
// file the name names.

#include "FuzzSupport.h"

#include "platform/NamedFileLock.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <array>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool RegularFile(const struct stat& file)
{
    return S_ISREG(file.st_mode);
}

// What a link at the name may lead to: a file with fixed contents and a
// name that must never come to be.
const QByteArray Kept = QByteArrayLiteral("kept");
const char* const KeptName = "elsewhere";
const char* const NeverName = "never";

void RemoveName(int folder, const char* name)
{
    if (::unlinkat(folder, name, 0) != 0)
        ::unlinkat(folder, name, AT_REMOVEDIR);
}

void Plant(int folder, const char* name, std::uint8_t what)
{
    RemoveName(folder, name);
    switch (what % 6) {
    case 0:
        break; // nothing
    case 1: {
        const int fd = ::openat(folder, name, O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
        if (fd >= 0)
            ::close(fd);
        break;
    }
    case 2:
        ::mkdirat(folder, name, 0700);
        break;
    case 3:
        ::mkfifoat(folder, name, 0600);
        break;
    case 4:
        ::symlinkat(KeptName, folder, name);
        break;
    default:
        ::symlinkat(NeverName, folder, name);
        break;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    QTemporaryDir dir;
    if (!dir.isValid())
        return 0;
    const int folder = ::open(QFile::encodeName(dir.path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        return 0;
    {
        const int kept = ::openat(folder, KeptName, O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
        if (kept >= 0) {
            (void)!::write(kept, Kept.constData(), std::size_t(Kept.size()));
            ::close(kept);
        }
    }
    const QByteArray name = QByteArrayLiteral("book.lock");
    std::array<NamedFileLock, 3> locks;
    for (std::size_t i = 0; i < size && i < 64; ++i) {
        const std::uint8_t step = data[i];
        const std::size_t slot = (step >> 4) % locks.size();
        switch (step & 0x0F) {
        case 0: case 1: case 2: case 3: case 4: case 5:
            Plant(folder, name.constData(), step & 0x0F);
            break;
        case 6: case 7: case 8: case 9: {
            const auto form = (step & 1) ? NamedFileLock::Form::Create : NamedFileLock::Form::Existing;
            locks[slot] = NamedFileLock();
            locks[slot] = NamedFileLock(folder, name, form, (step & 2) ? RegularFile : nullptr);
            if (locks[slot].taken()) {
                struct stat opened {};
                FuzzCheck(::fstat(locks[slot].fd(), &opened) == 0 && !S_ISLNK(opened.st_mode),
                          "a lock is held on the file itself, never on a link");
                FuzzCheck(NameStillNamesOpenFile(folder, name.constData(), locks[slot].fd(), false),
                          "a lock taken holds the file the name names");
                if (step & 2)
                    FuzzCheck(S_ISREG(opened.st_mode), "a lock that asks for a file holds one");
            }
            break;
        }
        default:
            locks[slot] = NamedFileLock();
            break;
        }
        // No two locks on the one file.
        for (std::size_t a = 0; a < locks.size(); ++a)
            for (std::size_t b = a + 1; b < locks.size(); ++b) {
                struct stat x {}, y {};
                if (locks[a].taken() && locks[b].taken() && ::fstat(locks[a].fd(), &x) == 0
                    && ::fstat(locks[b].fd(), &y) == 0)
                    FuzzCheck(x.st_ino != y.st_ino || x.st_dev != y.st_dev, "one file is locked once at a time");
            }
        // The files links lead to stay as they were.
        struct stat never {};
        FuzzCheck(::fstatat(folder, NeverName, &never, AT_SYMLINK_NOFOLLOW) != 0,
                  "no file is made where a dangling link leads");
        struct stat kept {};
        FuzzCheck(::fstatat(folder, KeptName, &kept, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(kept.st_mode)
                      && kept.st_size == Kept.size(),
                  "the file a link leads to is not changed");
    }
    for (NamedFileLock& lock : locks)
        lock = NamedFileLock();
    RemoveName(folder, name.constData());
    ::close(folder);
    return 0;
}
