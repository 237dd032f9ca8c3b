#pragma once
// The file forms that Open Project and Save Project offer, each with its
// reader or writer, in the order the file dialog lists them. A form joins
// its table when its reader or writer exists, so the dialog offers only
// forms that work.

#include "files/AccountFileLoad.h"
#include "files/AccountFileSave.h"
#include "files/JournalExcelExport.h"

#include <QString>
#include <QStringList>
#include <vector>

struct BookOpenForm {
    QString pattern;          // the dialog's file pattern that chooses the form ("*.acc")
    bool otherPatterns;       // also chosen by any pattern no form names
    // The whole book. The other forms hold only the chart and the journal
    // (and the business name): they sit behind the administrator gate and
    // leave the book without an account file to save over.
    bool accountFile;
    // `openBook` is the book the file is loaded over, for forms that keep part of it.
    AccountFileLoadResult (*read)(const QString& path, const Book& openBook, DateValue today,
                                  const FileProgress& progress);
};

// What a save writes the book to, and what it takes from the main window.
struct BookSaveRequest {
    QString path;            // the completed name of the file; an export's base name is this without its extension
    JournalSheetLook window; // the window's caption, and the field widths the journal sheet follows
};

struct BookSaveForm {
    QString type;             // the type the dialog answers ("acc")
    bool accountFile;         // the whole book: the file becomes the open account file
    BookFileSaveResult (*write)(const Book& book, const BookSaveRequest& request, const FileProgress& progress);
};

const std::vector<BookOpenForm>& BookOpenForms();
const std::vector<BookSaveForm>& BookSaveForms();

// The form the dialog's pattern chooses (exactly as listed), else the form
// that takes the other patterns. The extension of the file's name plays no part.
const BookOpenForm& OpenFormOfPattern(const QString& pattern);
// The form of a saved type; nullptr when no form has it.
const BookSaveForm* SaveFormOfType(const QString& type);

// The pattern of the form a file named outside the dialog (on the command
// line) is read as: the form whose pattern names the file's extension, in
// any case ("book.CSV" is a CSV file), else the account file's.
QString OpenPatternOfFileName(const QString& path);

QStringList OpenFormPatterns();
QStringList SaveFormTypes();
