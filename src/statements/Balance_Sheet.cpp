// The balance-sheet window: load, computation, view menus, drawing on the
// window and the documents' commands.

#include "statements/Balance_Sheet.h"
#include "shell/CommandGuard.h"

#include "controls/CalanderForm.h"
#include "controls/FieldKeys.h"
#include "controls/ImageControl.h"
#include "controls/KelVerticalScroll.h"
#include "controls/MenuShortcuts.h"
#include "core/Book.h"
#include "core/DateStyle.h"
#include "shell/EmailDraft.h"
#include "shell/WaitScreen.h"
#include "core/BookSession.h"
#include "files/PrintformerProtocol.h"
#include "files/StatementExport.h"
#include "platform/Canvas.h"
#include "platform/Messages.h"
#include "platform/StringIds.h"
#include "platform/StringTable.h"
#include "platform/Twips.h"
#include "reports/BalanceSheetExport.h"
#include "statements/BalanceSheetDrawing.h"
#include "statements/StatementGuard.h"
#include "views/Running_Balance.h"

#include <QLabel>
#include <QMenuBar>

#include <cmath>
#include <optional>

Balance_Sheet::Balance_Sheet(BookSession& session, QWidget* parent) : StatementWindow(session, parent)
{
    Form_Load();
}

Balance_Sheet::~Balance_Sheet() = default;

// Prepares the window without computing a sheet: it ends by putting the default date in the field,
// which BalanceMainLOAD later reads. The menus must exist before that, because BalanceMainLOAD and
// layout() read the check marks of SubAccounts and USA.
void Balance_Sheet::Form_Load()
{
    const AccountFileSettings& settings = m_session.book().Settings;
    mButton[0]->setToolTip(LoadResString(StringId::PrintEllipsis));
    mButton[2]->setToolTip(LoadResString(StringId::CopyEllipsis));
    setWindowTitle(LoadResString(StringId::BalanceSheetEllipsis));
    createMenus();
    MakeMenusKeyboardReady(this);
    resize(ScreenPixels(9600), ScreenPixels(6600));

    VScroll1 = TScroll;
    VScroll1->setValueLargeChange(100);
    VScroll1->setValueSmallChange(100);

    ISCalander = new CalanderForm(m_session, client());
    ISCalander->setGeometry(ScreenPixels(1320), ScreenPixels(60), ScreenPixels(1560), ScreenPixels(360));
    ISCalander->setFontName(settings.AppFontName.text());
    ISCalander->setFontCharset(settings.AppFontCharset);
    connect(ISCalander, &CalanderForm::Click, this, &Balance_Sheet::ISCalander_Click);
    connect(ISCalander, &CalanderForm::KeyPress, this, &Balance_Sheet::ISCalander_KeyPress);

    QFont tipFont(settings.AppFontName.text());
    tipFont.setBold(true);
    P->setFont(tipFont);
    // The label starts 80 twips right of the date field, at about 1320 + 1560 + 80 = 2960 twips.
    P->move(ISCalander->x() + ISCalander->width() + ScreenPixels(80), ScreenPixels(135));

    ISCalander->setText(FormatEntryDate(DefaultAsAtDate(m_session.book()), m_session));
}

void Balance_Sheet::createMenus()
{
    PrinterPrint = menuBar()->addMenu(LoadResString(StringId::File));
    PrintToPrinter = PrinterPrint->addAction(LoadResString(StringId::PrintEllipsis));
    PrintToPrinter->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    ConnectCommand(PrintToPrinter, this, &Balance_Sheet::PrintToPrinter_Click);
    CopyBalanceSheet = PrinterPrint->addAction(LoadResString(StringId::CopyEllipsis));
    CopyBalanceSheet->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    ConnectCommand(CopyBalanceSheet, this, &Balance_Sheet::CopyBalanceSheet_Click);
    addSendItem(PrinterPrint);
    PrinterPrint->addSeparator();
    SaveBal = PrinterPrint->addAction(LoadResString(StringId::ExportEllipsis));
    SaveBal->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    ConnectCommand(SaveBal, this, &Balance_Sheet::SaveBal_Click);

    BsheetType = menuBar()->addMenu(LoadResString(StringId::Accounts));
    USA = BsheetType->addAction(LoadResString(StringId::StandardAccountingDisplayEllipsis));
    USA->setCheckable(true);
    ConnectCommand(USA, this, &Balance_Sheet::USA_Click);
    SubAccounts = BsheetType->addAction(LoadResString(StringId::IncludeSubAccounts));
    SubAccounts->setCheckable(true);
    ConnectCommand(SubAccounts, this, &Balance_Sheet::SubAccounts_Click);

    // This menu serves as a caption: it has no items and stays hidden until showRatio gives it a
    // text.
    Ratio = menuBar()->addMenu(QString());
    Ratio->menuAction()->setVisible(false);
}

BalanceLayout Balance_Sheet::layout() const
{
    return USA->isChecked() ? BalanceLayout::TotalAssetsLayout : BalanceLayout::WorkingCapitalLayout;
}

// Computes the sheet as at the date in the field and redraws the window. Drawing, printing,
// copying and exporting all work from the m_sheet stored here, not from the field.
void Balance_Sheet::BalanceMainLOAD()
{
    StatementComputation computation(this);
    if (!computation.started())
        return;
    // A text that is no date says so and keeps the date of the sheet shown
    // (the book's default before the first), so that no sheet is headed or
    // computed as at the day number 0.
    DateValue asAt = ParseEntryDate(ISCalander->Text(), m_session);
    if (asAt == 0) {
        MsgBox(QStringLiteral("Invalid Date"), MsgBoxStyle::OKOnly);
        asAt = m_sheet.AsAtDate != 0 ? m_sheet.AsAtDate : DefaultAsAtDate(m_session.book());
        ISCalander->setText(FormatEntryDate(asAt, m_session));
    }
    const BalanceSheetInput input{asAt, SubAccounts->isChecked()};
    try {
        // Held in an optional so that the balancing stage can replace it with one showing another
        // activity word. Leaving the try block, also by an exception, destroys it first, so the
        // message box below and the redraw never run while the wait window blocks input.
        std::optional<ScopedWaitScreen> wait(std::in_place, m_session, this);
        const auto step = [this](std::int32_t, std::int32_t) { StepProgress(m_session); };
        BalanceSheetProgress progress;
        // ProgressStep is read only after the wait window is loaded, because loading sets it from
        // the book's last line.
        progress.summation = {m_session.state().ProgressStep, step};
        progress.balancing = [&wait, this] {
            wait.reset();
            wait.emplace(m_session, this, WaitActivity::Balancing);
        };
        progress.profit = {m_session.state().ProgressStep, step};
        // An overflow leaves this assignment undone, so the previous sheet and NetProfit stay as
        // they were.
        m_sheet = ComputeBalanceSheet(m_session.book(), input, progress);
    } catch (const CurrencyOverflow&) {
        MsgBox(QStringLiteral("Stopping due to Processing error"), MsgBoxStyle::OKOnly);
        return;
    }
    m_session.state().NetProfit = m_sheet.PeriodProfit;
    Form_Resize();
}

void Balance_Sheet::drawStatement(Canvas& window)
{
    window.CurrentY = DrawTop;
    // The leading :: is needed because the member function of the same name hides the free one.
    const BalanceDrawing drawing =
        ::Print_Balance_Sheet(window, m_session.book(), m_sheet, {layout(), true, 1.0});
    RowFolio = drawing.RowFolio;
    RowTop = drawing.RowTop;
    // The drawing moves CurrentY on even for lines outside the picture, so this covers the whole
    // sheet plus 590 twips: an end at 8000.4 gives 8590.
    ContentHeight = std::int32_t(std::lround(window.CurrentY + 590));
    showRatio(drawing.ratio);
}

// Only the ratio is taken from a printed drawing. Its row lists are empty, and copying them would
// lose the places of the rows on the window.
void Balance_Sheet::Print_Balance_Sheet(Canvas& target)
{
    showRatio(::Print_Balance_Sheet(target, m_session.book(), m_sheet, {layout(), false, PrintingTextScale(m_session)})
                  .ratio);
}

void Balance_Sheet::showRatio(const QString& ratio)
{
    Ratio->setTitle(ratio);
    Ratio->menuAction()->setVisible(!ratio.isEmpty());
}

// An index outside the rows of the last window drawing gives a zero amount.
Currency Balance_Sheet::rowFolio(int i) const
{
    return i >= 0 && std::size_t(i) < RowFolio.size() ? RowFolio[std::size_t(i)] : Currency();
}

// A date typed but not yet computed does not count once a sheet exists; before the first sheet the
// field's text is returned as it stands.
std::optional<QString> Balance_Sheet::drillDownEndDate() const
{
    // The ledger ends where the figure clicked was taken.
    return m_sheet.AsAtDate != 0 ? FormatEntryDate(m_sheet.AsAtDate, m_session) : ISCalander->Text();
}

void Balance_Sheet::beforeDrillDown(Qt::MouseButton button)
{
    // After an entry was deleted the running-balance window sets itself up afresh.
    if (button == Qt::LeftButton && m_session.state().ChangeCount != 0)
        Running_Balance::DefaultInstance(m_session)->Form_Load();
}

// Acts only when CalendarPick is 1 and sets it back to 0, so a later click without a new pick does
// nothing. A picked date also scrolls to the top, which Enter in the field does not.
void Balance_Sheet::ISCalander_Click()
{
    if (m_session.state().CalendarPick != 1)
        return;
    BalanceMainLOAD();
    VScroll1->setValue(0);
    m_session.state().CalendarPick = 0;
    activateWindow();
    setFocus();
}

// Enter computes the sheet; for other keys, setting KeyAscii to 0 through the reference discards
// one that DateKeyPasses refuses.
void Balance_Sheet::ISCalander_KeyPress(std::int16_t& KeyAscii)
{
    if (KeyAscii == 13) {
        BalanceMainLOAD();
        return;
    }
    const bool passes = DateKeyPasses(KeyAscii, m_session);
    if (!passes)
        KeyAscii = 0;
}

void Balance_Sheet::SubAccounts_Click()
{
    // Sub-accounts are part of the computation's input, so a redraw is not enough. The date field
    // is read again too, and a date typed without Enter takes effect here.
    BalanceMainLOAD();
}

void Balance_Sheet::USA_Click()
{
    // Redrawn at the scroll offset, with the tool band and the range of the new layout.
    Form_Resize();
}

// The result points to m_sheet rather than copying it, so it must be used before the sheet is
// recomputed or the window destroyed.
BalanceDocumentInput Balance_Sheet::documentInput() const
{
    return {&m_sheet, layout(), m_session.book().Settings.BusinessName.text(), m_session.book().Settings.BalanceDecimals};
}

void Balance_Sheet::CopyBalanceSheet_Click()
{
    const StatementCopy copy = BalanceSheetCopy(documentInput());
    StatementRtf = copy.rtf;
    PutStatementOnClipboard(copy);
}

QString Balance_Sheet::WebTable() const
{
    return BalanceSheetPage(documentInput());
}

void Balance_Sheet::PrintToPrinter_Click()
{
    PrintWithSetup(m_session, this, windowTitle(), [this](Canvas& printer) {
        // Off the window the drawing starts with one blank line; this adds a second, matching the
        // two it prints on the window.
        printer.Print();
        Print_Balance_Sheet(printer);
    });
}

void Balance_Sheet::SaveBal_Click()
{
    const BalanceExportTypes types = BalanceSheetExportTypes(layout());
    // The type is the chosen pattern without its first two characters, so *.rtf becomes rtf, the
    // form WriteBalanceSheetFile compares.
    const std::optional<ExportTarget> target =
        AskExportTarget(m_session, this, types.patterns, types.chosen, types.chosen.mid(2));
    if (target)
        exportTo(target->path, target->type);
}

// The writer gets a copy of StatementRtf, which only an RTF export replaces, so after an Excel or
// HTML export the stored text is the same as before.
bool Balance_Sheet::exportTo(const QString& path, const QString& type)
{
    return ExportWithinMemory([&] {
        QString rtf = StatementRtf;
        const int error =
            WriteBalanceSheetFile(path, type, documentInput(), m_session.book().Settings.AppFontName.text(), rtf);
        StatementRtf = rtf;
        return error;
    });
}

QString Balance_Sheet::emailSubject() const
{
    return m_session.book().Settings.BusinessName.text() + QLatin1Char(',') + BalanceSheetTitle(m_sheet.AsAtDate);
}

void Balance_Sheet::emailStatement()
{
    // Subject and page are built inside the callback, from the sheet and layout current when it
    // runs.
    WriteEmailDraft(QStringLiteral("BalanceSheet"), [this] { return DraftText{emailSubject(), WebTable()}; });
}
