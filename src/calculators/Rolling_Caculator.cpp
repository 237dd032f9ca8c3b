// The rolling calculator window: its controls, menus, load, layout and
// redisplay. Its key handlers are in Rolling_CaculatorKeys.cpp.

#include "calculators/Rolling_Caculator.h"
#include "shell/CommandGuard.h"

#include "calculators/FigureBoxes.h"
#include "calculators/RollingClipboard.h"
#include "core/EntryClipboardText.h"
#include "controls/FieldEvents.h"
#include "controls/MenuShortcuts.h"
#include "controls/WheelRoute.h"
#include "platform/Clipboard.h"
#include "platform/Messages.h"
#include "platform/SystemLocale.h"

#include <QAction>
#include <QActionGroup>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>

namespace {

constexpr int RowHeight = 20;      // H, the height of CalAmount(0)
constexpr int RowTop = 4;          // row 0's designed top; row i stands at i * H + 4
constexpr int ButtonHeight = 21;   // Op(i)
constexpr int ResultHeight = 22;   // TotalAmount
constexpr int BoxLeft = 32;
// The 32 left of the box, the scroll bar's 25 and 3 spare at the right edge.
constexpr int RowsMargin = 60;  // the rows' boxes are this much narrower than the window
// The result line starts at 16 and the boxes at 32, so 17 more in width takes its right edge one
// pixel past theirs.
constexpr int ResultExtra = 17; // the result line is this much wider than a row's box
// The smallest outer size, 3,720 x 4,000 twips.
constexpr int MinWidth = 248;
// At 15 twips to the pixel, 3,720 is 248, and 4,000 is 266.7, taken up to 267.
constexpr int MinHeight = 267;

QFont ArialFont(double points, bool bold)
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// The last row whose box, button and the result line under it fit in the
// given inner height; rows stand H apart, so the result line stays inside.
int LastRowForHeight(int innerHeight)
{
    // For an inner height of 510 this is 463 / 20 = 23: row 23 starts at 464, its button ends at
    // 485 and the result line at 507. A height too small for one row still gives row 0.
    const int rows = (innerHeight - RowTop - ButtonHeight - ResultHeight) / RowHeight;
    return std::max(rows, 0);
}

} // namespace

// The order of the calls at the end matters. Form_Load ticks menu items, so createMenus must have
// filled dp1 and CalcFuntions, and Form_Resize does nothing until Form_Load has set m_loaded. The
// positions given to the controls here are starting values, most of which Form_Resize replaces.
Rolling_Caculator::Rolling_Caculator()
{
    CloseOnEscape(this);
    setWindowTitle(QStringLiteral("Norvale V7.5"));
    setCentralWidget(new QWidget(this));
    resize(250, 510 + menuBar()->sizeHint().height());
    setMinimumSize(MinWidth, MinHeight);

    TotalAmount = new QLineEdit(centralWidget());
    TotalAmount->setObjectName(QStringLiteral("TotalAmount"));
    TotalAmount->setGeometry(16, 483, 198, ResultHeight);
    TotalAmount->setAlignment(Qt::AlignRight);
    TotalAmount->setReadOnly(true);
    TotalAmount->setMaxLength(100);
    TotalAmount->setToolTip(QStringLiteral("Total..."));
    TotalAmount->setFont(ArialFont(12, true));

    Op11 = new QLabel(QStringLiteral("="), centralWidget());
    Op11->setGeometry(4, 486, 9, 19);
    Op11->setFont(ArialFont(12, true));

    ScrollNum = new QScrollBar(Qt::Vertical, centralWidget());
    ScrollNum->setObjectName(QStringLiteral("ScrollNum"));
    ScrollNum->setGeometry(213, 6, 25, 469);
    ScrollNum->setRange(0, 0);
    ScrollNum->setSingleStep(1);
    ScrollNum->setPageStep(1);
    // Runs when the user moves the bar. Code that sets the bar from the tape blocks its signals,
    // or this would write V back and redraw the rows a second time.
    connect(ScrollNum, &QScrollBar::valueChanged, this, [this](int value) {
        m_tape.V = value;
        ScrollNum_Change();
    });
    // The wheel over the tape (its boxes too) moves it as over the bar.
    RouteWheel(centralWidget(), ScrollNum);

    createRow();
    createMenus();
    MakeMenusKeyboardReady(this);
    Form_Load();
    Form_Resize();
}

void Rolling_Caculator::createMenus()
{
    QMenu* edit = menuBar()->addMenu(QStringLiteral("Edit"));
    edit->setObjectName(QStringLiteral("E_m"));
    const std::pair<const char*, void (Rolling_Caculator::*)()> editItems[] = {
        {"Clear", &Rolling_Caculator::Clear_Total_Click},
        {"Copy...", &Rolling_Caculator::C_m_Click},
        {"Paste...", &Rolling_Caculator::P_m_Click},
        {"Sort...", &Rolling_Caculator::SortNm_Click},
    };
    // Same order and length as editItems, since the loop takes both by one index.
    const char* const editNames[] = {"Clear_Total", "C_m", "P_m", "SortNm"};
    for (std::size_t i = 0; i < std::size(editItems); ++i) {
        QAction* item = edit->addAction(QString::fromLatin1(editItems[i].first));
        item->setObjectName(QString::fromLatin1(editNames[i]));
        ConnectCommand(item, this, editItems[i].second);
    }

    QMenu* decimals = menuBar()->addMenu(QStringLiteral("Decimals"));
    decimals->setObjectName(QStringLiteral("dp"));
    // An action group is exclusive by default, so ticking one item unticks the one before.
    auto* decimalGroup = new QActionGroup(this);
    const std::pair<int, const char*> places[] = {{0, "None"}, {1, "1x"}, {2, "2x"},  {3, "3x"},  {4, "4x"},
                                                  {5, "5x"},   {6, "6x"}, {24, "24x"}, {25, "Variable"}};
    for (const auto& [index, caption] : places) {
        QAction* item = decimals->addAction(QString::fromLatin1(caption));
        item->setObjectName(QStringLiteral("dp1(%1)").arg(index));
        item->setCheckable(true);
        decimalGroup->addAction(item);
        // The slot is the number of decimals itself, so dp1 needs room up to index 25, and slots 7
        // to 23 are not filled here. Code that walks the array must allow for that gap.
        dp1[std::size_t(index)] = item;
        ConnectCommand(item, this, [this, index = index] { dp1_Click(index); });
    }

    QMenu* settings = menuBar()->addMenu(QStringLiteral("Settings"));
    settings->setObjectName(QStringLiteral("OtherFeatures"));
    auto* modeGroup = new QActionGroup(this);
    // The position in this list is stored as CalcMode, so the order must follow the CalcModes
    // values.
    const char* const modes[] = {"Calculator...", "Average Calculator...", "Mean Calculator...", "Mode Calculator..."};
    for (int index = 0; index < 4; ++index) {
        QAction* item = settings->addAction(QString::fromLatin1(modes[index]));
        item->setObjectName(QStringLiteral("CalcFuntions(%1)").arg(index));
        item->setCheckable(true);
        modeGroup->addAction(item);
        CalcFuntions[std::size_t(index)] = item;
        ConnectCommand(item, this, [this, index] { CalcFuntions_Click(index); });
    }
}

// Appends one row at the next free index. CalAmount, Op and m_written grow together, so a row
// number is valid in all of them. The handlers capture the row on the screen, not a tape line; the
// line is found at the time of the event by adding m_tape.V, which is why scrolling needs no new
// connections.
void Rolling_Caculator::createRow()
{
    const int row = int(CalAmount.size());
    auto* box = new QLineEdit(centralWidget());
    box->setObjectName(QStringLiteral("CalAmount(%1)").arg(row));
    box->setGeometry(BoxLeft, row * RowHeight + RowTop, 182, RowHeight);
    box->setAlignment(Qt::AlignRight);
    box->setToolTip(QStringLiteral("Enter Value..."));
    box->setFont(ArialFont(11.25, false));
    auto* button = new QPushButton(QStringLiteral("+"), centralWidget());
    button->setObjectName(QStringLiteral("Op(%1)").arg(row));
    button->setGeometry(17, row * RowHeight + RowTop, 16, ButtonHeight);
    button->setFont(ArialFont(12, true));
    // A click on the operator leaves the keyboard focus in the box being typed in.
    button->setFocusPolicy(Qt::NoFocus);
    CalAmount.push_back(box);
    Op.push_back(button);
    m_written.emplace_back();
    ConnectCommand(button, this, [this, row] { Op_Click(row); });
    HookFieldEvents(box, {
        .keyDown = [this, row](std::int16_t& code, std::int16_t shift) { CalAmount_KeyDown(row, code, shift); },
        .keyPress = [this, row](std::int16_t& ascii) { CalAmount_KeyPress(row, ascii); },
        .keyUp = [this, row](std::int16_t& code, std::int16_t shift) { CalAmount_KeyUp(row, code, shift); },
        .lostFocus = [this, row] { CalAmount_LostFocus(row); },
    });
    box->raise();
    // The button ends at 33 and the box begins at 32, so the button is raised last to keep its
    // edge on top.
    button->raise();
}

// Only adds rows; those no longer needed are hidden by Form_Resize and used again later. Each new
// row is raised as it is made, so the result line and the scroll bar must be brought back to the
// top afterwards.
void Rolling_Caculator::ensureRows(int lastRow)
{
    while (lastCreatedRow() < lastRow)
        createRow();
    TotalAmount->raise();
    ScrollNum->raise();
}

void Rolling_Caculator::Form_Load()
{
    const SystemLocale& locale = SystemLocale::current();
    m_separators = LocaleNumberChars(locale);
    m_tape.DecimalPlaces = 2;
    dp1[2]->setChecked(true);
    CalcFuntions[0]->setChecked(true);
    // Rows enough for the whole screen height.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const int screenHeight = screen ? screen->size().height() : 768;
    int rows = 0;
    // For a screen height of 768, y runs from 49 to 749, which gives 36 and so rows 0 to 36.
    for (int y = 2 * RowHeight + 9; y <= screenHeight; y += RowHeight)
        ++rows;
    ensureRows(rows);
    m_tape.VisibleRows = lastCreatedRow();
    Clear_Total_Click();
    // Set last, so that a resize event arriving earlier does not lay out a window whose rows and
    // tape are not ready.
    m_loaded = true;
}

// Fits rows, result line, scroll bar and tape to the inner size. Rows must exist before they are
// placed, and FitTapeToRows must run before ScrollNum_Change, which reads a tape line for each
// visible row. This method never calls MailCalc, whose fitTotalLine can itself resize the window,
// so the two do not call each other in a circle.
void Rolling_Caculator::Form_Resize()
{
    if (isMinimized() || !m_loaded)
        return;
    const int innerWidth = centralWidget()->width();
    const int innerHeight = centralWidget()->height();
    const int visible = LastRowForHeight(innerHeight);
    ensureRows(visible);
    // Taken before VisibleRows is changed, as the comparison at the end needs the old figures.
    const std::array<int, 3> before{m_tape.VisibleRows, m_tape.U(), m_tape.V};
    m_tape.VisibleRows = visible;
    const int boxWidth = std::max(innerWidth - RowsMargin, 20);
    for (int row = 0; row <= lastCreatedRow(); ++row) {
        const bool shown = row <= visible;
        CalAmount[std::size_t(row)]->setVisible(shown);
        Op[std::size_t(row)]->setVisible(shown);
        CalAmount[std::size_t(row)]->resize(boxWidth, RowHeight);
    }
    const QRect lastButton = Op[std::size_t(visible)]->geometry();
    TotalAmount->setGeometry(16, lastButton.top() + lastButton.height(), boxWidth + ResultExtra, ResultHeight);
    Op11->move(Op11->x(), TotalAmount->y() + 5);
    ScrollNum->setGeometry(BoxLeft + boxWidth, ScrollNum->y(), ScrollNum->width(), lastButton.top() + 8);
    FitTapeToRows(m_tape);
    // Where every row still shows the same line (a change of width alone),
    // only the scroll bar follows: the rows are not written again, so that
    // a row being typed in (the window widens for a long total) keeps the
    // text typed.
    if (before != std::array<int, 3>{m_tape.VisibleRows, m_tape.U(), m_tape.V}) {
        ScrollNum_Change();
    } else {
        const QSignalBlocker quiet(ScrollNum);
        // M can change even when the three compared figures do not: a Clear sets it to 0 while the
        // tape has a line for every created row, and FitTapeToRows then counts the lines below the
        // view again.
        ScrollNum->setMaximum(m_tape.M);
    }
}

void Rolling_Caculator::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    Form_Resize();
}

bool Rolling_Caculator::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        Form_Activate();
    return QMainWindow::event(event);
}

void Rolling_Caculator::Form_Activate()
{
    // Only the first activation clears the tape and moves the focus; while RollActivated is set,
    // coming back from another window keeps the figures.
    if (RollActivated)
        return;
    Clear_Total_Click();
    RollActivated = true;
    focusRow(0);
}

QString Rolling_Caculator::shownValue(int line) const
{
    const RollValue& value = m_tape.RollValues[std::size_t(line)];
    // A zero shows as an empty box, whether the line was cleared, never set or typed as 0. A
    // nonzero value is of kind Decimal, so decimal holds it.
    return value.isZero() ? QString() : FormatRollValue(value.decimal, m_tape.DecimalPlaces, m_separators);
}

void Rolling_Caculator::showInBox(int row, const QString& text)
{
    QLineEdit* box = CalAmount[std::size_t(row)];
    // Setting the text of a line edit moves the cursor and drops its undo history, so a box that
    // already shows the text is left alone. m_written is updated either way and holds what the
    // program last put there.
    if (box->text() != text)
        box->setText(text);
    m_written[std::size_t(row)] = text;
    colourBox(row);
}

void Rolling_Caculator::colourBox(int row)
{
    QLineEdit* box = CalAmount[std::size_t(row)];
    QPalette palette = box->palette();
    // The colour follows the text and not the value: red needs an opening parenthesis, so it must
    // be set again after each change of text.
    palette.setColor(QPalette::Text, box->text().contains(QLatin1Char('(')) ? QColor(255, 0, 0) : QColor(Qt::black));
    box->setPalette(palette);
}

// Brings the scroll bar and the visible rows in line with the tape, and is to be called after any
// change to V, M, the lines or the number of decimals. It overwrites the boxes, so text typed but
// not yet stored is lost. The tape must reach at least line V + VisibleRows.
void Rolling_Caculator::ScrollNum_Change()
{
    {
        const QSignalBlocker quiet(ScrollNum);
        // The maximum goes first because the bar limits its value to its range: after a growth
        // from M 4 to 5, setting 5 under the old maximum would leave the bar at 4.
        ScrollNum->setMaximum(m_tape.M);
        ScrollNum->setValue(m_tape.V);
    }
    for (int row = 0; row <= m_tape.VisibleRows; ++row) {
        const int line = m_tape.V + row;
        showInBox(row, shownValue(line));
        Op[std::size_t(row)]->setText(QString(m_tape.LineOps[std::size_t(line)]));
    }
}

void Rolling_Caculator::MailCalc()
{
    // The leading :: is needed, as the member of the same name hides the free function that does
    // the calculation.
    TotalAmount->setText(::MailCalc(m_tape, m_separators));
    fitTotalLine();
}

void Rolling_Caculator::fitTotalLine()
{
    // The result line never shows part of a figure: the window is kept wide
    // enough for the whole of it, and widens at once when it is narrower.
    setMinimumWidth(std::max(MinWidth, WidthToShow(*TotalAmount, TotalAmount->text()) + RowsMargin - ResultExtra));
}

void Rolling_Caculator::Clear_Total_Click()
{
    // The tape gets a line for every created row, not just the visible ones, so a window made
    // taller finds lines ready. The number of decimals and the mode are kept.
    ClearTape(m_tape, lastCreatedRow());
    for (int row = 0; row <= lastCreatedRow(); ++row) {
        showInBox(row, QString());
        Op[std::size_t(row)]->setText(QStringLiteral("+"));
    }
    {
        const QSignalBlocker quiet(ScrollNum);
        ScrollNum->setRange(0, 0);
    }
    TotalAmount->clear();
}

void Rolling_Caculator::Op_Click(int Index)
{
    // Index is the row on the screen, and adding V gives the tape line. Values do not change, so
    // only this button and the result line are written again.
    const std::size_t line = std::size_t(m_tape.V + Index);
    m_tape.LineOps[line] = NextOperator(m_tape.LineOps[line]);
    Op[std::size_t(Index)]->setText(QString(m_tape.LineOps[line]));
    MailCalc();
}

void Rolling_Caculator::C_m_Click()
{
    const QString copy = TapeCopyText(m_tape);
    // The same text goes out twice: as plain text for other programs, and under the calculator's
    // own format, by which P_m_Click knows that the figures use "." whatever the locale.
    Clipboard::setTextAndData(copy, TapeCopyFormat, copy.toUtf8());
}

void Rolling_Caculator::P_m_Click()
{
    // The paste works on a copy, which also carries over the decimals, the mode and VisibleRows.
    // On a refusal the method returns before m_tape or any box has been touched.
    RollingTape pasted = m_tape;
    // The calculator's own copy is read by its locale-free form, other text
    // by the locale's one reading of amounts.
    const std::optional<QByteArray> ownCopy = Clipboard::data(TapeCopyFormat);
    const PasteOutcome outcome = ownCopy
        ? PasteIntoTape(pasted, QString::fromUtf8(*ownCopy), lastCreatedRow(), TapeCopyChars())
        : PasteIntoTape(pasted, Clipboard::text(), lastCreatedRow(), m_separators);
    if (outcome.kind == PasteOutcome::Kind::UnreadableEntry) {
        MsgBox(PasteProblemMessage(PastedEntry::UnreadableNumber), MsgBoxStyle::Exclamation);
        return;
    }
    if (outcome.kind == PasteOutcome::Kind::NotAmount) {
        MsgBox(QStringLiteral("Line %1 of the clipboard is not an amount. Nothing was pasted.").arg(outcome.line),
               MsgBoxStyle::Exclamation);
        return;
    }
    if (outcome.kind == PasteOutcome::Kind::TooLarge) {
        // Nothing is pasted: a line left out or counted as 0 would give a
        // wrong total without a word.
        MsgBox(QStringLiteral("Line %1 of the clipboard holds a value too large for the calculator. "
                              "Nothing was pasted.")
                   .arg(outcome.line),
               MsgBoxStyle::Exclamation);
        return;
    }
    // Clearing must come before the move, or it would wipe the pasted lines. It also empties the
    // boxes of hidden rows, which ScrollNum_Change does not reach.
    Clear_Total_Click();
    m_tape = std::move(pasted);
    ScrollNum_Change();
    MailCalc();
    // A cut paste is kept, so the message comes after the tape and its total are on the screen.
    if (outcome.kind == PasteOutcome::Kind::Cut)
        MsgBox(QStringLiteral("The tape holds no more lines: the first %1 lines were pasted and the rest of "
                              "the clipboard was left out.")
                   .arg(outcome.line),
               MsgBoxStyle::Exclamation);
}

void Rolling_Caculator::SortNm_Click()
{
    SortTape(m_tape);
    // V stays where it was, so the same line numbers are in view with other values. The total is
    // worked out again because the operators did not move with the values.
    ScrollNum_Change();
    MailCalc();
}

void Rolling_Caculator::dp1_Click(int Index)
{
    dp1[std::size_t(Index)]->setChecked(true);
    // Only the display changes. The tape holds the exact values, so going from 0 decimals back to
    // 6 brings the digits back.
    m_tape.DecimalPlaces = Index;
    ScrollNum_Change();
}

void Rolling_Caculator::CalcFuntions_Click(int Index)
{
    CalcFuntions[std::size_t(Index)]->setChecked(true);
    // The rows do not depend on the mode, so just the result line is written again.
    m_tape.CalcMode = Index;
    MailCalc();
}

void Rolling_Caculator::focusRow(int row)
{
    // With this reason the line edit does not select its whole text, as it does when reached by
    // Tab.
    CalAmount[std::size_t(row)]->setFocus(Qt::OtherFocusReason);
}
