#pragma once
// The printer paper sizes by their Windows codes 1 to 41: the name the
// print-setup dialog lists and the page size a printer is given.

#include <QPageSize>
#include <QString>

constexpr int FirstPaperCode = 1;
constexpr int LastPaperCode = 41;

// The page size of a paper code; an invalid QPageSize outside 1..41.
QPageSize PageSizeOfPaperCode(int code);

// The listed name of a paper code ("A4, 210 x 297 mm"); "" outside 1..41.
QString PaperCodeName(int code);

// The first paper code whose page size is the same as the given one
// (whatever its name); 0 when none is.
int PaperCodeOfPageSize(const QPageSize& size);
