#pragma once
// What the machine's printers start with where a printer says nothing of
// its own.

#include <QLocale>

// The paper of a measurement system: Letter (code 1) where the US system is
// in use, A4 (code 9) everywhere else, the United Kingdom included.
int DefaultPaperCode(QLocale::MeasurementSystem system);
