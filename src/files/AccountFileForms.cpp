/*
 * Connects each file form the program can open or save to the function that does it. Two tables
 * built on first use hold the forms, and the lookups below choose a row by pattern, type or file
 * name. Text and CSV files are read whole and then decoded, while the account form is handed its
 * path and reads for itself. Each writer in the save table runs inside SaveWithinMemory, and
 * failures travel back as an error number or a refusal text in the result.
 */
#include "files/AccountFileForms.h"

#include "core/FileErrors.h"
#include "core/FileNames.h"
#include "core/MemoryGuard.h"
#include "files/CsvAccountFile.h"
#include "files/EditionExport.h"
#include "files/TextAccountFile.h"

#include <QFileInfo>

#include <algorithm>
#include <new>

namespace {

// The open book goes unused here, unlike in the text and CSV readers; the parameter is there so
// that all three readers fit the same table column.
AccountFileLoadResult ReadAccountForm(const QString& path, const Book&, DateValue today, const FileProgress& progress)
{
    return LoadAccountFile(path, today, progress);
}

// A text or CSV file read whole, then decoded over the open book; the wait
// window steps with the journal lines as they are decoded. A book too big
// for the memory there is is out of memory (7), nothing more.
template <typename Decode>
AccountFileLoadResult ReadWholeForm(const QString& path, Decode decode)
{
    AccountFileLoadResult result;
    WholeFileRead file = ReadWholeFile(path);
    // A file that could not be read is reported by its number alone, and the decoder never runs.
    if (!file.ok()) {
        result.errorNumber = file.errorNumber;
        return result;
    }
    try {
        FileBookResult read = decode(file.bytes);
        file.bytes = QByteArray(); // the bytes go before the book is handed on
        result.book = std::move(read.book);
        // A file the decoder turns down is reported through this text; errorNumber is not touched
        // on this path.
        result.refusal = read.error;
        result.refusalStandsAlone = read.standsAlone;
    } catch (const std::bad_alloc&) {
        // Starting from a fresh result drops whatever was filled in before memory ran out, so no
        // book or refusal accompanies the error number.
        result = AccountFileLoadResult();
        result.errorNumber = ErrOutOfMemory;
    }
    return result;
}

AccountFileLoadResult ReadTextForm(const QString& path, const Book& openBook, DateValue today,
                                   const FileProgress& progress)
{
    // Capturing by reference is sound because ReadWholeForm calls the decoder before it returns
    // and does not keep it.
    return ReadWholeForm(path, [&](const QByteArray& bytes) {
        return ReadTextAccountFile(bytes, openBook, SystemLocale::current(), today, progress);
    });
}

AccountFileLoadResult ReadCsvForm(const QString& path, const Book& openBook, DateValue today,
                                  const FileProgress& progress)
{
    return ReadWholeForm(path, [&](const QByteArray& bytes) {
        // The decoder is given the file's name without its folder.
        return ReadCsvAccountFile(bytes, openBook, QFileInfo(path).fileName(), SystemLocale::current(), today,
                                  progress);
    });
}

BookFileSaveResult SaveAccountForm(const Book& book, const BookSaveRequest& request, const FileProgress& progress)
{
    return SaveAccountFile(book, request.window.caption, request.path, progress);
}

BookFileSaveResult SaveBytes(const QString& path, const QByteArray& bytes, const FileProgress& progress)
{
    BookFileSaveResult result;
    result.errorNumber = WriteWholeFile(path, bytes, progress);
    return result;
}

BookFileSaveResult SaveTextForm(const Book& book, const BookSaveRequest& request, const FileProgress& progress)
{
    // The whole text is built before SaveBytes is called, so running out of memory while building
    // it happens before the file is written. The same progress object serves both the building and
    // the writing.
    return SaveBytes(request.path, WriteTextAccountFile(book, request.window.caption, SystemLocale::current(), progress),
                     progress);
}

BookFileSaveResult SaveCsvForm(const Book& book, const BookSaveRequest& request, const FileProgress& progress)
{
    return SaveBytes(request.path, WriteCsvAccountFile(book, SystemLocale::current(), progress), progress);
}

BookFileSaveResult SaveJournalSheetForm(const Book& book, const BookSaveRequest& request, const FileProgress&)
{
    const JournalSheetResult sheet = WriteJournalSheet(book, request.path, request.window);
    BookFileSaveResult result;
    result.errorNumber = sheet.error;
    // The notices describe a sheet that was written, so a failed one returns with its error number
    // only.
    if (!sheet.ok())
        return result;
    QStringList notices;
    if (sheet.rowsLeftOut > 0)
        notices << RowsLeftOutMessage(sheet.rowsLeftOut);
    if (sheet.valuesLeftOut > 0)
        notices << ValuesLeftOutMessage(sheet.valuesLeftOut);
    // With both kinds of loss the notices stand on two lines; with none the join gives an empty
    // notice.
    result.notice = notices.join(QStringLiteral("\r\n"));
    return result;
}

BookFileSaveResult SaveEditionForm(const Book& book, const BookSaveRequest& request, const FileProgress& progress)
{
    // The exporter gets the path without its extension. The trailing underscore is needed because
    // export is a C++ keyword.
    const EditionExportResult export_ = ExportForOtherEdition(book, StripExtension(request.path), progress);
    BookFileSaveResult result;
    result.errorNumber = export_.error;
    result.refusal = export_.refusal;
    return result;
}

// Every form's writer: a book too big for the memory there is to be put in
// the form is out of memory (7), the file and the book in memory untouched;
// what the writer took is given back before the message is shown.
template <BookFileSaveResult (*Write)(const Book&, const BookSaveRequest&, const FileProgress&)>
BookFileSaveResult SaveWithinMemory(const Book& book, const BookSaveRequest& request, const FileProgress& progress)
{
    // Prepared before the attempt, so that nothing has to be put together once memory has run out.
    // Write is a template argument rather than a parameter, which gives each form a plain function
    // whose address fits the table.
    BookFileSaveResult outOfMemory;
    outOfMemory.errorNumber = ErrOutOfMemory;
    return WithinMemory(outOfMemory, [&] { return Write(book, request, progress); });
}

} // namespace

const std::vector<BookOpenForm>& BookOpenForms()
{
    // The account form must stay first, because OpenPatternOfFileName falls back to the front row.
    // At least one row must have otherPatterns set, or OpenFormOfPattern finds nothing to return.
    static const std::vector<BookOpenForm> forms = {
        {QStringLiteral("*.acc"), false, true, &ReadAccountForm},
        {QStringLiteral("*.csv"), true, false, &ReadCsvForm},
        {QStringLiteral("*.txt"), false, false, &ReadTextForm},
    };
    return forms;
}

const std::vector<BookSaveForm>& BookSaveForms()
{
    // The table is constant and lives until the program ends, so the row pointers SaveFormOfType
    // gives out stay valid.
    static const std::vector<BookSaveForm> forms = {
        {QStringLiteral("acc"), true, &SaveWithinMemory<&SaveAccountForm>},
        {QStringLiteral("csv"), false, &SaveWithinMemory<&SaveCsvForm>},
        {QStringLiteral("xls"), false, &SaveWithinMemory<&SaveJournalSheetForm>},
        {QStringLiteral("txt"), false, &SaveWithinMemory<&SaveTextForm>},
        {QStringLiteral("NVX"), false, &SaveWithinMemory<&SaveEditionForm>},
    };
    return forms;
}

const BookOpenForm& OpenFormOfPattern(const QString& pattern)
{
    const std::vector<BookOpenForm>& forms = BookOpenForms();
    // The comparison is exact: "*.CSV" does not match "*.csv" and goes on to the form for other
    // patterns.
    const auto named = std::find_if(forms.begin(), forms.end(), [&](const BookOpenForm& f) { return f.pattern == pattern; });
    if (named != forms.end())
        return *named;
    // Dereferenced without a check for the end, which relies on the table having such a row.
    return *std::find_if(forms.begin(), forms.end(), [](const BookOpenForm& f) { return f.otherPatterns; });
}

const BookSaveForm* SaveFormOfType(const QString& type)
{
    const std::vector<BookSaveForm>& forms = BookSaveForms();
    // Case counts here too: "NVX" is found, "nvx" gives a null pointer, which the caller has to
    // test for. The row belongs to the table and must not be deleted.
    const auto found = std::find_if(forms.begin(), forms.end(), [&](const BookSaveForm& f) { return f.type == type; });
    return found == forms.end() ? nullptr : &*found;
}

QString OpenPatternOfFileName(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix();
    const std::vector<BookOpenForm>& forms = BookOpenForms();
    const auto named = std::find_if(forms.begin(), forms.end(), [&](const BookOpenForm& f) {
        // "Book.2.CSV" has the suffix "CSV", so "*.CSV" is compared and matches "*.csv" whatever
        // the case.
        return !suffix.isEmpty() && f.pattern.compare(QStringLiteral("*.") + suffix, Qt::CaseInsensitive) == 0;
    });
    // Returns the table's own spelling, which OpenFormOfPattern can match exactly. A name with no
    // suffix, or with one that cannot be opened such as "xls", gets "*.acc".
    return named != forms.end() ? named->pattern : forms.front().pattern;
}

QStringList OpenFormPatterns()
{
    // Patterns keep the order of the table, so reordering its rows reorders this list as well.
    QStringList patterns;
    for (const BookOpenForm& form : BookOpenForms())
        patterns << form.pattern;
    return patterns;
}

QStringList SaveFormTypes()
{
    // Types come out in table order, spelled just as SaveFormOfType expects them back.
    QStringList types;
    for (const BookSaveForm& form : BookSaveForms())
        types << form.type;
    return types;
}
