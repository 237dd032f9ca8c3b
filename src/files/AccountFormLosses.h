#pragma once
// What the text (.txt) and CSV (.csv) account files cannot keep of a book:
// each thing this book holds that such a file would drop or change (a book
// opened from the file shows a new book's settings where the file carries
// none), and an entry too long for the file to open again, so the user is
// told once before choosing that type.

#include "core/Book.h"

#include <QString>
#include <QStringList>

// One line per kind of loss, empty when the type keeps all this book holds
// (and for any other type than "txt" and "csv").
QStringList WhatFormCannotKeep(const Book& book, const QString& saveType);

// The question before such a save: the type, what it cannot keep, and
// whether to save anyway (No chooses another type).
QString FormLossQuestion(const QString& saveType, const QStringList& losses);
