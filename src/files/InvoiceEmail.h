#pragma once
// The e-mailed invoice: the invoice of one entry as an HTML page (the same
// content as the printed one, without the note) sent to the mail program as
// an unsent draft. Book text in the page is HTML-escaped, and every cell and
// line a spreadsheet would run or change is marked as text.

#include "core/Book.h"

#include <cstdint>

struct SystemLocale;

// The HTML letterhead that opens the page: the business name in bold and
// the address lines, right-aligned, in the book's font. The statement of
// account opens its page with it too.
QString HtmlLetterhead(const AccountFileSettings& settings);

// The whole page of the invoice of the entry on journal lines first..last.
QString InvoiceHtml(const Book& book, std::int32_t first, std::int32_t last, const SystemLocale& locale);

// The subject line: the business name, the client line's account and the
// entry number ("Acme Ltd, Debtors (17)").
QString InvoiceSubject(const Book& book, std::int32_t first, std::int32_t last);

// The e-mail invoice command: writes the draft "Invoice<n>.eml" and asks
// the desktop to open it. Returns the draft's path; "" when no draft was
// made (the user was told why, or nothing could be built).
QString EmailInvoice(const Book& book, std::int32_t first, std::int32_t last, const QString& producedBy);
