// The chart editor's window: its controls at their places, menus, texts and
// fonts, the load, and the one instance that the main window opens and the
// loaders close through the closing checks.

#include "chart/ConfigAccounts.h"

#include "chart/ChartSurface.h"
#include "controls/ButtonUd.h"
#include "controls/MenuShortcuts.h"
#include "controls/SurfaceScroll.h"
#include "controls/WheelRoute.h"
#include "platform/Twips.h"
#include "shell/MainWindowLink.h"
#include "shell/OpenWindows.h"
#include "shell/WindowOps.h"
#include "core/BookSession.h"
#include "ledger/ChartText.h"
#include "ledger/FoliosInUse.h"
#include "platform/StringIds.h"
#include "platform/StringTable.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScrollBar>

namespace {

// Designed places, in twips.
constexpr int RowTop = 630;          // the first row's boxes
// Row k starts at 630 + k * 360, so row 13 starts at 5310 and ends at 5625, inside Frame2, which
// ends at 5880.
constexpr int RowStep = 360;         // from one row to the next
constexpr int RowHeight = 315;
constexpr int TypeTop = 180;         // the first type box's border
// Type box k starts at 180 + k * 600, so the ninth ends at 5490, just above the separator switch
// at 5610.
constexpr int TypeStep = 600;
constexpr int TypeLeft = 6000;
constexpr int TypeWidth = 3000;
constexpr int TypeHeight = 510;

// The book's font name; Qt picks glyphs by character, so the character set
// the book keeps beside it needs nothing here.
QFont WithFamily(QFont font, const QString& family)
{
    if (!family.isEmpty())
        font.setFamily(family);
    return font;
}

} // namespace

// The order matters: the controls and menus must exist before they are connected, and Form_Load
// fills them, so it comes last.
ConfigAccounts::ConfigAccounts(BookSession& session) : m_session(session)
{
    CloseOnEscape(this);
    setWindowTitle(LoadResString(StringId::AccountSettingsEllipsis));
    createControls();
    createMenus();
    // The designed size; a smaller screen keeps the window smaller and the
    // surface scrolls.
    resize(Shapes->width(), Shapes->height() + menuBar()->sizeHint().height());
    MakeMenusKeyboardReady(this);
    connectControls();
    connect(&m_session, &BookSession::chartChanged, this, [this] { m_chartChangedSinceOpen = true; });
    Form_Load();
}

ConfigAccounts::~ConfigAccounts()
{
    // This runs before the base class destroys the child widgets, so the hooks are gone while the
    // type boxes still exist.
    qDeleteAll(m_typeHooks);
}

ConfigAccounts* ConfigAccounts::Open(BookSession& session, QWidget* owner)
{
    // Asked before instance(), which creates the editor when there is none. An editor that is
    // already open keeps the place the user gave it.
    const bool created = !Find();
    auto* editor = SingleWindows().instance<ConfigAccounts>(session);
    if (created && owner) {
        // A new editor opens over the middle of its owner.
        editor->move(owner->frameGeometry().center() - editor->rect().center());
    }
    ShowOwned(editor, owner);
    editor->activateWindow();
    return editor;
}

ConfigAccounts* ConfigAccounts::Find()
{
    return qobject_cast<ConfigAccounts*>(SingleWindows().find(QStringLiteral("ConfigAccounts")));
}

bool ConfigAccounts::CloseForBookChange()
{
    ConfigAccounts* editor = Find();
    // close() goes through closeEvent and so Form_Unload, and returns false when the event was
    // ignored. Having no editor counts as closed.
    return !editor || editor->close();
}

void ConfigAccounts::createControls()
{
    Shapes = new ChartSurface(this);
    Shapes->setFixedSize(TwipsToPixels(10200), TwipsToPixels(8340));
    setCentralWidget(new SurfaceScroll(Shapes));

    Frame2 = new QGroupBox(Shapes);
    Frame2->setGeometry(TwipsRect(120, 60, 5580, 5820));
    Label1 = new QLabel(Shapes);
    Label1->setGeometry(TwipsRect(3870, 330, 1200, 240));
    ScrollAcc = new QScrollBar(Qt::Vertical, Shapes);
    ScrollAcc->setGeometry(TwipsRect(240, RowTop - 30, 255, RowStep * Rows - 30));
    ScrollAcc->setSingleStep(1);
    // A page is 13 rows, one fewer than shown, so one row of the previous page stays in view.
    ScrollAcc->setPageStep(Rows - 1);
    RouteWheel(Shapes, ScrollAcc);
    for (int k = 0; k < Rows; ++k) {
        const int top = RowTop + k * RowStep;
        auto* name = new QLineEdit(Shapes);
        name->setGeometry(TwipsRect(615, top, 3090, RowHeight));
        name->setToolTip(QStringLiteral("Change Name of the Account..."));
        auto* folio = new QLineEdit(Shapes);
        folio->setGeometry(TwipsRect(3765, top, 1425, RowHeight));
        folio->setToolTip(QStringLiteral("Assign Account Number..."));
        RenameAccount[std::size_t(k)] = name;
        Folio[std::size_t(k)] = folio;
        // Each marker is 375 twips high on a step of 360, so neighbours overlap by 15. That is why
        // the surface draws the front marker after the others.
        Shapes->BSP[std::size_t(k)] = {TwipsRect(570, top - 30, 4680, RowStep + 15), 0};
        // The Tab order is chained as the rows are made: scroll bar, name 0, folio 0, name 1,
        // folio 1 and so on.
        setTabOrder(k == 0 ? static_cast<QWidget*>(ScrollAcc) : Folio[std::size_t(k - 1)], name);
        setTabOrder(name, folio);
    }
    // Orange in 0x00BBGGRR order. Row 0 starts out marked, in step with the initial SelectedRow
    // and frontMarker of 0.
    Shapes->BSP[0].border = 0x80FF;

    for (int k = 0; k < Types; ++k) {
        const QRect border = TwipsRect(TypeLeft, TypeTop + k * TypeStep, TypeWidth, TypeHeight);
        Shapes->Asset_Border[std::size_t(k)] = {border, 0xA0A0A0};
        auto* type = new QLabel(Shapes);
        // The box is inset by 3 pixels because a child widget covers its parent's painting: at
        // full size it would hide the border the surface draws.
        type->setGeometry(border.adjusted(3, 3, -3, -3));
        type->setAlignment(Qt::AlignCenter);
        type->setAutoFillBackground(true);
        // Without tracking, Qt reports mouse moves only while a button is held down.
        type->setMouseTracking(true);
        type->setFocusPolicy(Qt::TabFocus); // the boxes are one stop (ConfigAccountsTypes.cpp)
        QPalette palette = type->palette();
        palette.setColor(QPalette::Window, Qt::white);
        type->setPalette(palette);
        CurrentAsset[std::size_t(k)] = type;
    }
    Shapes->Line2 = QLine(TwipsToPixels(TypeLeft - 120), TwipsToPixels(TypeTop),
                          TwipsToPixels(TypeLeft - 120), TwipsToPixels(TypeTop + 8 * TypeStep + TypeHeight));

    Dsh = new QCheckBox(QStringLiteral("Use '-' for folio sub accounts numbers."), Shapes);
    Dsh->setGeometry(TwipsRect(TypeLeft, 5610, 4080, 300));
    ButtonUd1 = new ButtonUd(Shapes);
    ButtonUd1->move(TwipsToPixels(9600), TwipsToPixels(TypeTop));
    // A hover frame with no icon beneath it would show as an empty grey
    // square beside the type boxes: kept as designed, never shown (as in
    // the ledger windows).
    ButtonUd1->hide();

    Frame1 = new QGroupBox(Shapes);
    Frame1->setGeometry(TwipsRect(120, 5970, 9960, 2250));
    ANote = new QPlainTextEdit(Shapes);
    ANote->setGeometry(TwipsRect(240, 6270, 4815, 1830));
    ANote->setToolTip(QStringLiteral("Optional Account Details..."));
    ANote2 = new QPlainTextEdit(Shapes);
    ANote2->setGeometry(TwipsRect(5145, 6270, 4815, 1830));
    ANote2->setToolTip(QStringLiteral("Selected Account Statement / Invoice Details (Client Address)..."));
    // Tab walks on from the notes as from every other box: a tab character
    // would print on the account's invoices and statements.
    ANote->setTabChangesFocus(true);
    ANote2->setTabChangesFocus(true);
    setTabOrder(Folio[Rows - 1], Dsh);
    // Row 0 is the selected row at the start, so the type boxes and the notes follow its folio in
    // the Tab order.
    placeTypeStopAfterRow(0);
    Label1->setToolTip(QStringLiteral("Account Number..."));
}

void ConfigAccounts::createMenus()
{
    // The items made here with an empty text get their captions in applyTexts, which Form_Load
    // calls.
    AccountMenu = menuBar()->addMenu(QString());
    Delete_Account = AccountMenu->addAction(QString());
    Delete_Account->setShortcut(QKeySequence(QStringLiteral("Ctrl+D")));
    Insert_Account = AccountMenu->addAction(QString());
    Insert_Account->setShortcut(QKeySequence(QStringLiteral("Ctrl+I")));
    TypeMenu = AccountMenu->addMenu(QStringLiteral("Type"));
    // The loop variable is a reference to the pointer, so each new action is stored in TypeItems
    // itself.
    for (QAction*& item : TypeItems)
        item = TypeMenu->addAction(QString());
    AccountMenu->addSeparator();
    PrintAccounts = AccountMenu->addAction(QString());
    Copy_All = AccountMenu->addAction(QStringLiteral("Copy All..."));

    HelpConfig = menuBar()->addMenu(QStringLiteral("Help"));
    HelpSelect = HelpConfig->addAction(QStringLiteral("Setting Up Accounts..."));
    HelpSelect->setCheckable(true);
    HelpConfig->addSeparator();
    GChatA = HelpConfig->addAction(QStringLiteral("Generate Accounts Setup..."));
}

void ConfigAccounts::applyTexts()
{
    AccountMenu->setTitle(LoadResString(StringId::Accounts));
    Delete_Account->setText(LoadResString(StringId::DeleteEllipsis));
    Insert_Account->setText(LoadResString(StringId::InsertEllipsis));
    PrintAccounts->setText(LoadResString(StringId::PrintEllipsis));
    Label1->setText(LoadResString(StringId::Folio) + QStringLiteral(" :"));
    Frame1->setTitle(LoadResString(StringId::SelectedAccountDetails));
    const AccountTypeCaptions captions = LoadAccountTypeCaptions();
    for (int k = 0; k < Types; ++k) {
        CurrentAsset[std::size_t(k)]->setText(captions[std::size_t(k)]);
        CurrentAsset[std::size_t(k)]->setToolTip(
            captions[std::size_t(k)]
            + QStringLiteral(": the selected account's type. By keys: Tab to the types, then the arrow keys; "
                             "or Accounts > Type."));
        TypeItems[std::size_t(k)]->setText(captions[std::size_t(k)]);
    }

    const AccountFileSettings& settings = m_session.book().Settings;
    // The boxes are children of the surface and not of the group boxes, so a font set on Frame1
    // does not reach them and each control is given its own. The folio boxes and ANote2 are not in
    // the list and keep the font they have.
    std::vector<QWidget*> bookFont{Frame1, Label1, ANote};
    bookFont.insert(bookFont.end(), CurrentAsset.begin(), CurrentAsset.end());
    bookFont.insert(bookFont.end(), RenameAccount.begin(), RenameAccount.end());
    for (QWidget* control : bookFont)
        control->setFont(WithFamily(control->font(), settings.AppFontName));
}

// Pads the chart before anything reads rows from it, then takes the state that closing compares
// against, and fills the window last.
void ConfigAccounts::Form_Load()
{
    const Book& book = m_session.book();
    // The rows show 14 slots: a shorter chart gets blank ones, which are not
    // saved and so no change to the book.
    if (book.chartSlots() <= std::max<int>(book.AccountTop, MinChartTop)) {
        auto padding = m_session.changeChart();
        padding->resizeChart(book.AccountTop);
        padding.keepUnmarked();
    }
    // Form_Unload passes this set to CheckChart, so the closing check knows which folios were
    // already missing when the editor opened.
    m_missingAtOpen = FoliosMissingFromChart(book);
    // Cleared after the padding, so that the load itself does not count as a change to the chart.
    m_chartChangedSinceOpen = false;

    applyTexts();
    FlaggedAccount = -1;
    // The book stores the switch as -1 for on, the value Dsh_Click writes, so any other number
    // shows it unticked.
    Dsh->setChecked(book.Settings.FolioDash == -1);
    setScrollMaximum(book.AccountTop - (Rows - 1));
    // Called directly because setting the range need not change the scroll value, and the rows
    // must be filled in any case.
    ScrollAcc_Change();
}

void ConfigAccounts::closeEvent(QCloseEvent* event)
{
    // Ignoring the event keeps the window open, which is how a failed check in Form_Unload stops
    // the closing.
    if (Form_Unload())
        event->accept();
    else
        event->ignore();
}

void ConfigAccounts::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // Focus goes to the selected row's name box, whose got-focus handler selects that row.
    RenameAccount[std::size_t(SelectedRow)]->setFocus(Qt::OtherFocusReason);
}

void ConfigAccounts::scrollTo(int value)
{
    const int before = ScrollAcc->value();
    ScrollAcc->setValue(value);
    // A scroll bar signals only a real change of value. When the value stays, for instance when 8
    // is asked for and the maximum is 7, no signal comes and the rows are redrawn here, since the
    // chart beneath them may have changed.
    if (ScrollAcc->value() == before)
        ScrollAcc_Change();
}

void ConfigAccounts::setScrollMaximum(int maximum)
{
    // Callers pass AccountTop - 13. A top of 20 gives 7, so the last position shows slots 7 to 20;
    // a top of 5 gives -8, which becomes 0 and leaves nothing to scroll.
    ScrollAcc->setRange(0, std::max(maximum, 0));
}

int ConfigAccounts::slotOfRow(int row) const
{
    // The scroll value is the slot in the first row: at 7, row 13 shows slot 20. On a short chart
    // the result can lie beyond AccountTop, on a blank padded slot.
    return ScrollAcc->value() + row;
}
