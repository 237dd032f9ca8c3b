// The comparative statement's commands: Copy (the grid as plain text),
// Print (a title line and the grid on as many pages as it needs), Send
// (the page as an e-mail draft) and Export (CSV, ".htm" or an Excel sheet).

#include "statements/CashFlow.h"

#include "controls/RealhScroll.h"
#include "shell/EmailDraft.h"
#include "core/BookSession.h"
#include "files/StatementExport.h"
#include "files/PrintformerProtocol.h"
#include "platform/Canvas.h"
#include "platform/Clipboard.h"
#include "platform/Messages.h"
#include "platform/StringTable.h"
#include "platform/Twips.h"
#include "reports/CashFlowDocuments.h"

#include <cmath>

QString CashFlow::Ptable() const
{
    return CashFlowPtable(m_grid);
}

QString CashFlow::WebTable() const
{
    const double twips = OuterWidth() + std::max(0, HScroll1->ValueMax());
    return CashFlowWebTable(m_grid, int(std::lround(twips / TwipsPerPixel)));
}

void CashFlow::SaveB_Click()
{
    Clipboard::setText(Ptable());
}

void CashFlow::PrintCash_Click()
{
    const QString business = m_session.book().Settings.BusinessName.text();
    PrintWithSetup(m_session, this, windowTitle(), [this, &business](Canvas& printer) {
        const double scale = PrintingTextScale(m_session) > 0 ? PrintingTextScale(m_session) : 1.0;
        CashFlowLayout printed = layout();
        printer.Font.Name = printed.fontName;
        printer.Font.Bold = true;
        printer.Font.Size = 9 * scale;
        printer.Print();
        printer.CurrentX = 150;
        printer.Print(business + QStringLiteral(", Cash Flow Position"));
        // The label column measured on the printer, in its scaled font.
        printed.LabelWidth = measureLabelWidth(printer);
        printed.textScale = scale;
        if (!PrintCashFlowGrid(printer, m_grid, printed, std::round(printer.CurrentY)))
            throw std::runtime_error("the printer refused a page");
    });
}

void CashFlow::SaveA_Click()
{
    const std::optional<ExportTarget> target =
        AskExportTarget(m_session, this, {QStringLiteral("*.xls"), QStringLiteral("*.csv"), QStringLiteral("*.htm")},
                        QStringLiteral("*.xls"), QStringLiteral("xls"));
    if (!target)
        return;
    const auto is = [&target](const char* type) { return target->type.compare(QLatin1String(type), Qt::CaseInsensitive) == 0; };
    if (is("csv")) {
        ExportWithinMemory([&] { return WriteCashFlowCsv(target->path, m_grid); });
    } else if (is("htm")) {
        ExportWithinMemory([&] { return WriteCashFlowHtml(target->path, WebTable()); });
    } else if (!CashFlowFitsSheet(m_grid)) {
        // Refused before any file is made: a sheet has no column for the rest.
        MsgBox(QStringLiteral("An Excel sheet holds at most %1 periods; this statement has %2. "
                              "Please choose a longer period (Bimonthly, Quarterly or Yearly), "
                              "or export to CSV or HTML.")
                   .arg(MaxSheetBoundaries - 1)
                   .arg(m_grid.BoundaryCount() - 1),
               MsgBoxStyle::OKOnly);
    } else {
        ExportWithinMemory([&] {
            return WriteCashFlowSheet(target->path, m_grid, layout().fontName,
                                      m_session.book().Settings.BusinessName.text());
        });
    }
}

void CashFlow::EmalSt_Click()
{
    lastDraft = WriteEmailDraft(QStringLiteral("IncomeStatement"), [this] {
        return DraftText{m_session.book().Settings.BusinessName.text() + QLatin1Char(' ') + windowTitle(), WebTable()};
    });
}
