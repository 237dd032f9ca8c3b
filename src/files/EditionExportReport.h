#pragma once
// The export for the other edition as the Save As command runs it: written,
// then the user is told when it failed. An export does not save the book, so
// the caller leaves the book's changed mark as it was.

#include "files/EditionExport.h"

// Exports under the base path (the chosen name without its extension). A
// book the format cannot hold is refused in plain words, nothing written; a
// failed write shows the file-error message of its number. Returns whether
// every file was written.
bool SaveEditionExport(const Book& book, const QString& basePath, const FileProgress& progress = {});
