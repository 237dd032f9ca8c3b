#pragma once
// Trimming as the book's files and menus do it: spaces only, so that tabs
// and other white space inside a text stay as typed.

#include <QString>

// The text without leading and trailing spaces (other white space stays).
QString TrimSpaces(const QString& text);
