#pragma once
// The program's About page, shown in the help window: what double entry
// gives the user, the limits of the program, and how invoices and inventory
// are brought into the books, with four example entries.

#include <QString>

QString AboutText();
