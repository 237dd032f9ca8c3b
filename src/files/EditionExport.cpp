#include "files/EditionExport.h"

#include "core/FileErrors.h"
#include "files/CheckedSaveFile.h"
#include "files/EditionExportRecords.h"
#include "files/FileErrorNumbers.h"
#include "files/SaveFileGroup.h"

#include <QFile>
#include <QFileInfo>

#include <memory>
#include <utility>
#include <vector>

namespace {

// A group is written when it holds three lines or more.
constexpr std::size_t LeastGroupLines = 3;

// A file to write: its path and bytes.
using PlannedFile = std::pair<QString, QByteArray>;

} // namespace

QString EditionGroupPath(const QString& basePath, int groupNumber)
{
    return basePath + QStringLiteral("%1.Grp").arg(groupNumber, 2, 10, QLatin1Char('0'));
}

EditionExportResult ExportForOtherEdition(const Book& book, const QString& basePath, const FileProgress& progress)
{
    EditionExportResult result;
    if (basePath.isEmpty()) {
        result.error = ErrBadFileNameOrNumber;
        return result;
    }
    // Every file is built before the first is written, so that a book the
    // format cannot hold leaves the disk as it was.
    std::vector<PlannedFile> files;
    std::vector<bool> groupWritten(GroupCount + 1, false);
    const auto plan = [&](const QString& path, EditionFileBytes&& made) {
        if (!made.ok()) {
            result.refusal = made.problem;
            return false;
        }
        files.emplace_back(path, std::move(made.bytes));
        return true;
    };
    if (!plan(basePath + QStringLiteral(".NVX"), EditionHeaderFile(book))
        || !plan(basePath + QStringLiteral(".ENT"), EditionEntryFile(book)))
        return result;
    for (int g = 1; g <= GroupCount; ++g) {
        const std::vector<EntryLine>& lines = book.GroupNLines[std::size_t(g - 1)];
        if (lines.size() < LeastGroupLines)
            continue;
        if (!plan(EditionGroupPath(basePath, g), EditionGroupFile(book.GroupNames[std::size_t(g - 1)], lines)))
            return result;
        groupWritten[std::size_t(g)] = true;
    }

    // Every file is written whole before any takes its place, and all take
    // it together: the header file never stands beside an older entry file.
    std::vector<std::unique_ptr<CheckedSaveFile>> saves;
    std::vector<CheckedSaveFile*> together;
    for (const auto& [path, bytes] : files) {
        saves.push_back(std::make_unique<CheckedSaveFile>(path));
        together.push_back(saves.back().get());
        result.error = WriteIntoSaveFile(*saves.back(), bytes, progress);
        if (result.error)
            return result;
    }
    // The group files of this base path that belong to no group any more go
    // with the rest: the set is the new one whole.
    QStringList stale;
    for (int g = 1; g <= GroupCount; ++g) {
        const QString path = EditionGroupPath(basePath, g);
        const QFileInfo old(path);
        if (!groupWritten[std::size_t(g)] && (old.isFile() || old.isSymLink()))
            stale << path;
    }
    const GroupCommit commit = CommitTogether(together, stale);
    result.error = commit.error;
    if (result.error)
        return result;
    for (const auto& file : files)
        result.written << file.first;
    result.removed = commit.removed;
    result.error = commit.removalError;
    return result;
}
