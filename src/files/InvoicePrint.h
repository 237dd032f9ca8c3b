#pragma once
// The printed letterhead and invoice. Positions are in twips on the
// printer page; text that ends at a column is measured in the font it is
// printed in.

#include "core/Book.h"

#include <cstdint>

class Canvas;
struct SystemLocale;

// The letterhead from the current line down: an empty line, the business
// name in the book's font, bold and one point larger, then each line of the
// business address, all ending 730 twips inside the printable width, and an
// empty line. Leaves bold off and the font size as it found it.
void PrintHeader(Canvas& canvas, const AccountFileSettings& settings);

// Draws the invoice of the entry on journal lines first..last on one page:
// the client's address from 2835 twips down, the letterhead, the date and
// reference, the title, a rule, the listed lines with their amounts, the
// total and the note. Does not end the document.
void DrawInvoice(Canvas& canvas, const Book& book, std::int32_t first, std::int32_t last, const SystemLocale& locale);

// The Print Invoice command: the invoice as one document on the printer in
// use, without the print-setup dialog. On a printer error nothing is sent
// and "Printer Error, Please Check the Printer..." is shown; returns
// whether the invoice was sent.
bool PrintInvoice(const Book& book, std::int32_t first, std::int32_t last);
