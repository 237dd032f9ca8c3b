#pragma once
// Text of exported documents and sheets in the code page of the files.
// Number formats of some systems group digits with a space the code page
// lacks (the narrow no-break space of fr_FR, the thin space): written as
// "?", "1 234,56" would no longer read as a number. Such spaces are
// written as the no-break space, which the code page has.

#include <QByteArray>
#include <QString>

// The text with every space the code page lacks made a no-break space.
QString WithCodePageSpaces(const QString& text);

// The text in the code page, spaces as WithCodePageSpaces puts them.
QByteArray EncodeExportText(const QString& text);
