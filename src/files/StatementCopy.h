#pragma once
// The copy frame of the statements: one copy in two forms, the RTF document
// and the tab-separated text, which Copy puts on the clipboard and the RTF
// and text exports write to files (without touching the clipboard).

#include <QString>

struct StatementCopy {
    QString rtf;
    QString text;
};

// Empties the clipboard and puts the copy on it: the text as plain text,
// the RTF in the rich-text format.
void PutStatementOnClipboard(const StatementCopy& copy);
