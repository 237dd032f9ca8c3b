/*
 * Runs the journal export and turns its result into what the user sees: an error box when the
 * write failed, or a warning when lines did not fit.
 */
#include "files/JournalExcelExportReport.h"

#include "core/FileErrors.h"
#include "platform/Messages.h"

bool SaveJournalSheet(const Book& book, const QString& ExcelFileName, const JournalSheetLook& look)
{
    const JournalSheetResult result = WriteJournalSheet(book, ExcelFileName, look);
    if (!result.ok()) {
        ShowFileError(result.error);
        return false;
    }
    // The sheet is already written here, so the warning leaves the result true. With 65,540
    // journal lines, 5 are reported as left out.
    if (result.rowsLeftOut > 0)
        MsgBox(RowsLeftOutMessage(result.rowsLeftOut), MsgBoxStyle::OKOnly | MsgBoxStyle::Exclamation);
    return true;
}

QString RowsLeftOutMessage(std::int32_t rows)
{
    const QString most = QString::number(JournalSheetMostLines);
    if (rows == 1)
        return QStringLiteral("An Excel 2.1 sheet holds %1 journal lines: the last line of the journal "
                              "was not exported.")
            .arg(most);
    return QStringLiteral("An Excel 2.1 sheet holds %1 journal lines: the last %2 lines of the journal "
                          "were not exported.")
        .arg(most, QString::number(rows));
}
