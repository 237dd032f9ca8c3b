// The income statement window's controls, menus and load: the two date
// fields with "To" between them, Refresh, the File and Accounts menus and
// the two margin items of the menu bar; the default period is the
// journal's whole date range.

#include "statements/Income_Statement.h"
#include "shell/CommandGuard.h"

#include "controls/CalanderForm.h"
#include "controls/ImageControl.h"
#include "controls/MenuShortcuts.h"
#include "core/DateStyle.h"
#include "shell/OpenWindows.h"
#include "core/BookSession.h"
#include "platform/KeyCodes.h"
#include "platform/StringIds.h"
#include "platform/StringTable.h"
#include "platform/Twips.h"

#include <QAction>
#include <QEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

namespace {

// Designed places, in twips.
constexpr int DateLeftTwips[2] = {1350, 3330};
constexpr int DateTopTwips = 45;
constexpr int DateWidthTwips = 1575, DateHeightTwips = 375;
// The places depend on each other: the first date field ends at 1350 + 1575 = 2925, this label
// runs from 3000 to 3300 and the second date field starts at 3330. Widening one means moving those
// to its right.
constexpr int ToLeftTwips = 3000, ToTopTwips = 105, ToWidthTwips = 300, ToHeightTwips = 255;
// The second date field ends at 3330 + 1575 = 4905, so the button, from 5010 to 6010, clears it by
// 105 twips.
constexpr int RefreshLeftTwips = 5010, RefreshTopTwips = 45, RefreshWidthTwips = 1000, RefreshHeightTwips = 375;
constexpr int TipLeftTwips = 6150, TipTopTwips = 105;
// At 15 twips a pixel this is 760 by 480 pixels.
constexpr int DesignWidthTwips = 11400, DesignHeightTwips = 7200;

QString AppFont(const Book& book)
{
    const QString name = book.Settings.AppFontName.text();
    return name.isEmpty() ? QStringLiteral("Arial") : name;
}

} // namespace

// Form_Load() writes to the menus and controls through their pointers, so both create calls must
// come before it. It fills in the dates but computes no figures; that is left to Form_Activate2().
Income_Statement::Income_Statement(BookSession& session, QWidget* parent) : StatementWindow(session, parent)
{
    createMenus();
    MakeMenusKeyboardReady(this);
    createControls();
    resize(ScreenPixels(DesignWidthTwips), ScreenPixels(DesignHeightTwips));
    Form_Load();
}

// The menus, actions, label and button have Qt parents that delete them, so nothing is released
// here.
Income_Statement::~Income_Statement() = default;

Income_Statement* Income_Statement::DefaultInstance(BookSession& session)
{
    return SingleWindows().instance<Income_Statement>(session, WindowRegistry::Scope::Book);
}

bool Income_Statement::IsLoaded()
{
    return SingleWindows().isLoaded<Income_Statement>();
}

void Income_Statement::Unload()
{
    SingleWindows().unload<Income_Statement>();
}

// The order of the calls is the order of the items on screen. The captions given here are replaced
// in Form_Load() by those of the string table; the shortcuts stay as set here.
void Income_Statement::createMenus()
{
    PrinterPrint = menuBar()->addMenu(QStringLiteral("File"));
    PrintToPrinter = PrinterPrint->addAction(QStringLiteral("Print..."));
    PrintToPrinter->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    ConnectCommand(PrintToPrinter, this, &Income_Statement::PrintToPrinter_Click);
    CopyIncomeStatement = PrinterPrint->addAction(QStringLiteral("Copy..."));
    CopyIncomeStatement->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    ConnectCommand(CopyIncomeStatement, this, &Income_Statement::CopyIncomeStatement_Click);
    addSendItem(PrinterPrint);
    PrinterPrint->addSeparator();
    SaveInc = PrinterPrint->addAction(QStringLiteral("Export..."));
    SaveInc->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    ConnectCommand(SaveInc, this, &Income_Statement::SaveInc_Click);

    DetailsAcc = menuBar()->addMenu(QStringLiteral("Accounts"));
    SubAccounts = DetailsAcc->addAction(QStringLiteral("Include Sub Accounts"));
    // A checkable item changes its tick before its handler runs, so Form_Activate2() already reads
    // the new state from isChecked().
    SubAccounts->setCheckable(true);
    ConnectCommand(SubAccounts, this, &Income_Statement::SubAccounts_Click);

    // The reference to the pointer is what fills the array. The items have no caption until
    // showMargins() supplies one.
    for (QAction*& item : Ratio)
        item = menuBar()->addAction(QString());
}

void Income_Statement::createControls()
{
    QWidget* band = client();
    for (int i = 0; i < 2; ++i) {
        auto* date = new CalanderForm(m_session, band);
        date->setGeometry(ScreenPixels(DateLeftTwips[i]), ScreenPixels(DateTopTwips), ScreenPixels(DateWidthTwips), ScreenPixels(DateHeightTwips));
        // `i` is captured by value, because the loop variable is gone by the time the signal
        // arrives.
        connect(date, &CalanderForm::Click, this, [this, i]() { DateSearch_Click(i); });
        // The key travels by reference, so the 0 that DateSearch_KeyPress() writes for a rejected
        // key gets back to the sender. That works only while the connection is direct.
        connect(date, &CalanderForm::KeyPress, this, [this, i](std::int16_t& key) { DateSearch_KeyPress(i, key); });
        DateSearch[std::size_t(i)] = date;
    }
    DateSearch[0]->setToolTip(QStringLiteral("Select Start Date..."));
    DateSearch[1]->setToolTip(QStringLiteral("Select End Date..."));

    ToLable = new QLabel(QStringLiteral("To"), band);
    ToLable->setAlignment(Qt::AlignCenter);
    ToLable->setGeometry(ScreenPixels(ToLeftTwips), ScreenPixels(ToTopTwips), ScreenPixels(ToWidthTwips), ScreenPixels(ToHeightTwips));

    Command1 = new QPushButton(QStringLiteral("Refresh"), band);
    Command1->setGeometry(ScreenPixels(RefreshLeftTwips), ScreenPixels(RefreshTopTwips), ScreenPixels(RefreshWidthTwips), ScreenPixels(RefreshHeightTwips));
    ConnectCommand(Command1, this, &Income_Statement::Command1_Click);

    P->move(ScreenPixels(TipLeftTwips), ScreenPixels(TipTopTwips));
}

// Creates nothing and only sets properties, so a second call would put the captions, the tick and
// both dates back to their starting state.
void Income_Statement::Form_Load()
{
    mButton[0]->setToolTip(LoadResString(StringId::PrintEllipsis));
    mButton[2]->setToolTip(LoadResString(StringId::CopyEllipsis));
    setWindowTitle(LoadResString(StringId::IncomeStatementEllipsis));
    PrinterPrint->setTitle(LoadResString(StringId::File));
    PrintToPrinter->setText(LoadResString(StringId::PrintEllipsis));
    CopyIncomeStatement->setText(LoadResString(StringId::CopyEllipsis));
    SaveInc->setText(LoadResString(StringId::ExportEllipsis));
    DetailsAcc->setTitle(LoadResString(StringId::Accounts));
    SubAccounts->setText(LoadResString(StringId::IncludeSubAccounts));
    // Unticked means that rollsUpSubAccounts() answers true.
    SubAccounts->setChecked(false);
    Command1->setText(LoadResString(StringId::Refresh));

    const QString fontName = AppFont(m_session.book());
    const std::int16_t charset = m_session.book().Settings.AppFontCharset;
    for (CalanderForm* date : DateSearch) {
        date->setFontName(fontName);
        date->setFontCharset(charset);
    }
    QFont font(fontName);
    font.setPointSizeF(9);
    // The casts give the list a single element type, without which the loop would not compile.
    for (QWidget* widget : {static_cast<QWidget*>(ToLable), static_cast<QWidget*>(Command1),
                            static_cast<QWidget*>(P)})
        widget->setFont(font);

    // The journal's whole date range, written as the book writes dates.
    const IncomeStatementInput period = DefaultIncomePeriod(m_session.book());
    // Form_Activate2() reads these texts back with ParseEntryDate(), so the format written here
    // must be one it accepts; a text that parses to 0 is reported as an invalid date and replaced.
    DateSearch[0]->setText(FormatEntryDate(period.PeriodStartDate, m_session));
    DateSearch[1]->setText(FormatEntryDate(period.PeriodEndDate, m_session));
}

// The base class handles the event first and its answer is returned unchanged; activation only
// adds the scroll handler's call afterwards.
bool Income_Statement::event(QEvent* event)
{
    const bool handled = StatementWindow::event(event);
    if (event->type() == QEvent::WindowActivate)
        VScroll1_Change(); // Form_Activate
    return handled;
}
