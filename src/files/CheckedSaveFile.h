#pragma once
// A file written beside its target and put in its place only when it is
// whole. Every write is checked to its last byte, the data is synced to the
// disk and the temporary file closed (a close that fails fails the save)
// before the rename, and the folder is synced after it, so that the new
// name survives a power cut. Until commit() succeeds the target stays as it
// was; a failed write removes the temporary file at once.

#include <QByteArray>
#include <QString>

class CheckedSaveFile {
public:
    explicit CheckedSaveFile(const QString& path);
    // Removes the temporary file of a write that was not committed.
    ~CheckedSaveFile();
    CheckedSaveFile(const CheckedSaveFile&) = delete;
    CheckedSaveFile& operator=(const CheckedSaveFile&) = delete;

    // Each returns 0 or the classic error number of the failure, after
    // which the file is no longer open and nothing more is written.
    [[nodiscard]] int open();
    [[nodiscard]] int write(const char* data, qint64 size);
    // Syncs and closes the data, renames the file over the target and syncs the folder.
    [[nodiscard]] int commit();

    // Gives up the write: the temporary file goes, the target stays.
    void cancel();
    bool isOpen() const;

private:
    int fail(int error);

    QString m_path;
    QByteArray m_target; // the file that is replaced: the path with its links followed
    QByteArray m_temporary;
    int m_fd = -1;
};

// The classic error number of a failed write, sync or close, by its errno:
// no room left (a full drive, a used-up quota, the file-size limit, a write
// that stopped short) 61, a read-only volume or a refused write 75, any
// other (the disk reporting an input/output error) 57.
int WriteErrorNumber(int errnoValue);

// Makes a write past the process's file-size limit fail with EFBIG, which
// the writers report as drive full, instead of ending the program with the
// signal the system sends by default. Called once at start-up.
void LetOversizedWritesFail();

// The test seam: makes the save path's writes, or the closing of its
// temporary file, fail with an errno as a failing disk would (0: they work).
namespace SaveFileSeam {
void failWritesWith(int errnoValue);
void failCloseWith(int errnoValue);
} // namespace SaveFileSeam
