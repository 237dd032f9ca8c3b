// The entry-group editor's window: its controls at their places, the menu,
// the load, the resize, the closing with its write-back, and the one
// editor that the chooser opens.

#include "chart/RecurringEntries.h"
#include "shell/CommandGuard.h"

#include "chart/Group_Entries.h"
#include "chart/StoredWindowPlace.h"
#include "controls/AmountBoxMark.h"
#include "controls/ImageControl.h"
#include "controls/KelVerticalScroll.h"
#include "controls/MenuShortcuts.h"
#include "controls/Pictures.h"
#include "controls/WheelRoute.h"
#include "shell/AccountBoxFolios.h"
#include "shell/MainWindowLink.h"
#include "chart/GroupRowLayout.h"
#include "core/BookSession.h"
#include "core/EntryFieldNumbers.h"
#include "core/FolioCheck.h"
#include "platform/Messages.h"
#include "platform/SettingsStore.h"
#include "platform/StringIds.h"
#include "platform/StringTable.h"
#include "platform/Twips.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QTimer>

namespace {

// Designed sizes, in twips.
constexpr int BoxHeight = 315;
constexpr int FolioWidth = 1035;
constexpr int NameWidth = 3300;
constexpr int AmountWidth = 1695;
constexpr int ButtonWidth = 315;
constexpr int ScrollWidth = 450;
constexpr int RowsTop = 405;
constexpr int LeastWidth = 9915;
constexpr int LeastHeight = 5535;

QPointer<RecurringEntries>& OpenEditor()
{
    static QPointer<RecurringEntries> editor;
    return editor;
}

const QString SettingsApp = QStringLiteral("NV");
const QString SettingsSection = QStringLiteral("Settings");

// The title row's band: the main window's toolbar picture behind the title.
class BandSurface : public QWidget {
public:
    using QWidget::QWidget;
    QImage band;

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (band.isNull())
            return;
        QPainter painter(this);
        painter.drawImage(0, 0, band);
    }
};

QFont WithFontFamily(QFont font, const QString& family)
{
    if (!family.isEmpty())
        font.setFamily(family);
    return font;
}

// A place restored from the settings store lies where a screen can show
// the window's top-left corner and title; otherwise the window stays put.
bool OnSomeScreen(const QPoint& place)
{
    const QRect title(place, QSize(TwipsToPixels(1500), TwipsToPixels(300)));
    for (const QScreen* screen : QGuiApplication::screens()) {
        if (screen->availableGeometry().contains(title))
            return true;
    }
    return false;
}

} // namespace

RecurringEntries::RecurringEntries(BookSession& session) : m_session(session)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setMinimumSize(TwipsToPixels(LeastWidth), TwipsToPixels(LeastHeight));
    createControls();
    createMenus();
    // Escape closes it as the close box does, writing the group back.
    CloseOnEscape(this);
}

RecurringEntries::~RecurringEntries() = default;

RecurringEntries* RecurringEntries::OpenGroup(BookSession& session, int groupIndex, QWidget* owner)
{
    if (!CloseIfOpen())
        return Find();
    {
        // Which group the working copy is: not saved.
        auto working = session.changeEntries();
        working->GroupEditIndex = std::int16_t(groupIndex);
        working.keepUnmarked();
    }
    const Book& book = session.book();
    // Not a child of the chooser: the chooser hides, the editor never does.
    QWidget* parent = MainWindow() ? MainWindow()->mainWidget() : nullptr;
    auto* editor = new RecurringEntries(session);
    if (parent)
        editor->setParent(parent, editor->windowFlags() | Qt::Window);
    OpenEditor() = editor;
    editor->resize(TwipsToPixels(LeastWidth), TwipsToPixels(LeastHeight));
    // First shown above the main window, left of the chooser, on its screen.
    if (parent && owner) {
        const QRect screen = parent->screen()->availableGeometry();
        const QPoint place(owner->x() - editor->width() - TwipsToPixels(ScrollWidth),
                           parent->frameGeometry().top() - editor->height() - TwipsToPixels(ScrollWidth));
        editor->move(std::clamp(place.x(), screen.left(), std::max(screen.left(), screen.right() - editor->width())),
                     std::clamp(place.y(), screen.top(), std::max(screen.top(), screen.bottom() - editor->height())));
    }
    editor->Form_Load();
    editor->GroupLabels->setText(book.GroupNames[std::size_t(groupIndex)].trimmed());
    editor->setWindowTitle(LoadResString(StringId::IncludeEntriesEllipsis));
    editor->show();
    editor->raise();
    editor->activateWindow();
    return editor;
}

RecurringEntries* RecurringEntries::Find()
{
    return OpenEditor().data();
}

bool RecurringEntries::IsVisible()
{
    return Find() && Find()->isVisible();
}

bool RecurringEntries::CloseIfOpen()
{
    RecurringEntries* editor = Find();
    if (!editor)
        return true;
    if (!editor->close())
        return false;
    OpenEditor() = nullptr;
    return true;
}

bool RecurringEntries::FolioCheckPasses()
{
    RecurringEntries* editor = Find();
    return !editor || editor->folioCheckPasses();
}

bool RecurringEntries::folioCheckPasses()
{
    const EntryTextRules rules = CurrentEntryTextRules(m_session);
    const auto refuse = [&](std::int32_t line, const QString& what) {
        MsgBox(QStringLiteral("Line %1 of the group: %2. Mend the folio or choose the account.").arg(line + 1).arg(what),
               MsgBoxStyle::OKOnly | MsgBoxStyle::Exclamation);
        return false;
    };
    // A box whose text is no folio or no amount stored nothing: its line is
    // not what it shows.
    if (QLineEdit* box = FirstMarkedBox(eBox)) {
        for (int row = 0; row < Rows; ++row) {
            const bool folio = box == Folio[std::size_t(row)];
            if (folio || box == AmountText[std::size_t(row)]) {
                refuse(m_model.lineOfRow(row), MarkedBoxText(box->text(), folio));
                break;
            }
        }
        box->setFocus(Qt::OtherFocusReason);
        box->selectAll();
        return false;
    }
    const std::optional<std::size_t> bad = FirstFolioFault(m_session.book(), m_model.lines());
    if (!bad)
        return true;
    const auto line = std::int32_t(*bad);
    refuse(line, FolioFaultText(m_model.line(line), rules));
    showFrom(line);
    for (int row = 0; row < Rows; ++row) {
        if (!Folio[std::size_t(row)]->isHidden() && m_model.lineOfRow(row) == line) {
            Folio[std::size_t(row)]->setFocus(Qt::OtherFocusReason);
            break;
        }
    }
    return false;
}

void RecurringEntries::StoreIntoBook()
{
    if (RecurringEntries* editor = Find())
        editor->writeIntoGroup(false);
}

void RecurringEntries::createControls()
{
    auto* surface = new BandSurface(this);
    Surface = surface;
    setCentralWidget(Surface);
    Label1 = new QLabel(Surface);
    Label1->setGeometry(TwipsRect(1395, 90, 1350, 270));
    GroupLabels = new QLineEdit(Surface);
    GroupLabels->setGeometry(TwipsRect(2745, 90, 5505, 270));
    GroupLabels->setMaxLength(GroupNameLength);
    GroupLabels->setToolTip(QStringLiteral("Name Select Group..."));

    eBox = new QWidget(Surface);
    eBox->move(0, TwipsToPixels(RowsTop));
    m_accountNames = new AccountListModel(this);
    for (int row = 0; row < Rows; ++row)
        createRow(row);
    for (int k = 1; k <= 2; ++k) {
        auto* button = new ImageControl(CompoundPicture(), eBox);
        button->resize(TwipsToPixels(ButtonWidth), TwipsToPixels(BoxHeight));
        button->setToolTip(k == 1 ? QStringLiteral("Insert Compound Debit Entry...")
                                  : QStringLiteral("Insert Compound Credit Entry..."));
        button->hide();
        connect(button, &ImageControl::MouseUp, this, [this, k](double, double) { CompoundEntry_Click(k); });
        CompoundEntry[std::size_t(k)] = button;
    }
    ScrollAcc = new KelVerticalScroll(Surface);
    ScrollAcc->resize(TwipsToPixels(ScrollWidth), TwipsToPixels(LeastHeight));
    ScrollAcc->setValueLargeChange(1);
    connect(ScrollAcc, &KelVerticalScroll::Change, this, &RecurringEntries::ScrollAcc_Change);
    RouteWheel(Surface, ScrollAcc);
    // Tab moves through folio, name and amount, row by row.
    QWidget* previous = GroupLabels;
    for (int row = 0; row < Rows; ++row) {
        for (QWidget* box : {static_cast<QWidget*>(Folio[std::size_t(row)]),
                             static_cast<QWidget*>(Account_Name[std::size_t(row)]),
                             static_cast<QWidget*>(AmountText[std::size_t(row)])}) {
            setTabOrder(previous, box);
            previous = box;
        }
    }
    for (int row = 0; row < Rows; ++row)
        hookRow(row);
}

void RecurringEntries::createRow(int row)
{
    const auto k = std::size_t(row);
    CrDrLabel[k] = new QLabel(eBox);
    CrDrLabel[k]->resize(TwipsToPixels(GroupSideLabelWidth), TwipsToPixels(BoxHeight));
    CrDrLabel2[k] = new QLabel(eBox);
    CrDrLabel2[k]->resize(TwipsToPixels(GroupSideLabelWidth), TwipsToPixels(BoxHeight));
    // The side labels stand clear of the window's left edge.
    CrDrLabel[k]->setIndent(TwipsToPixels(60));
    Folio[k] = new QLineEdit(eBox);
    Folio[k]->resize(TwipsToPixels(FolioWidth), TwipsToPixels(BoxHeight));
    Folio[k]->setToolTip(QStringLiteral("Account Number (Folio)..."));
    Account_Name[k] = new QComboBox(eBox);
    Account_Name[k]->setEditable(true);
    Account_Name[k]->setInsertPolicy(QComboBox::NoInsert);
    Account_Name[k]->setModel(m_accountNames);
    Account_Name[k]->resize(TwipsToPixels(NameWidth), TwipsToPixels(BoxHeight));
    Account_Name[k]->setToolTip(QStringLiteral("Select Account..."));
    AmountText[k] = new QLineEdit(eBox);
    AmountText[k]->resize(TwipsToPixels(AmountWidth), TwipsToPixels(BoxHeight));
    AmountText[k]->setToolTip(QStringLiteral("Amount..."));
    MarkUnreadableAmounts(AmountText[k], m_session);
    MarkUnreadableFolios(Folio[k], m_session);
    AccNote[k] = new QLineEdit(eBox);
    AccNote[k]->resize(TwipsToPixels(6000), TwipsToPixels(BoxHeight));
    AccNote[k]->setToolTip(QStringLiteral("Details of Transaction..."));
    QPalette note = AccNote[k]->palette();
    note.setColor(QPalette::Base, note.color(QPalette::ToolTipBase));
    AccNote[k]->setPalette(note);
    for (QWidget* part : {static_cast<QWidget*>(CrDrLabel[k]), static_cast<QWidget*>(Folio[k]),
                          static_cast<QWidget*>(Account_Name[k]), static_cast<QWidget*>(AmountText[k]),
                          static_cast<QWidget*>(CrDrLabel2[k]), static_cast<QWidget*>(AccNote[k])})
        part->hide();
}

void RecurringEntries::createMenus()
{
    Edit_op = menuBar()->addMenu(QString());
    C_E = Edit_op->addAction(QString());
    C_E->setShortcut(QKeySequence(QStringLiteral("Ctrl+W")));
    P_E = Edit_op->addAction(QString());
    P_E->setShortcut(QKeySequence(QStringLiteral("Ctrl+E")));
    Del_E = Edit_op->addAction(QString());
    Del_E->setShortcut(QKeySequence(QStringLiteral("Ctrl+D")));
    Edit_op->addSeparator();
    New_E = Edit_op->addAction(QString());
    New_E->setShortcut(QKeySequence(QStringLiteral("Ctrl+N")));
    for (QAction* item : {C_E, P_E, Del_E, New_E})
        item->setShortcutContext(Qt::WindowShortcut);
    // The menu's keys act from every box, also those a line edit edits with.
    MakeMenusKeyboardReady(this);
    ConnectCommand(C_E, this, &RecurringEntries::C_E_Click);
    ConnectCommand(P_E, this, &RecurringEntries::P_E_Click);
    ConnectCommand(Del_E, this, &RecurringEntries::Del_E_Click);
    ConnectCommand(New_E, this, &RecurringEntries::New_E_Click);
}

void RecurringEntries::applyTexts()
{
    Edit_op->setTitle(LoadResString(StringId::Edit));
    C_E->setText(LoadResString(StringId::CopyEntryEllipsis));
    P_E->setText(LoadResString(StringId::PasteEntryEllipsis));
    Del_E->setText(LoadResString(StringId::DeleteEntryEllipsis));
    New_E->setText(LoadResString(StringId::AddEntryEllipsis));
    Label1->setText(QStringLiteral("Grouping Title :"));
    // The label ends a little left of the title box, whatever its font.
    Label1->adjustSize();
    Label1->move(GroupLabels->x() - Label1->width() - TwipsToPixels(60),
                 GroupLabels->y() + (GroupLabels->height() - Label1->height()) / 2);
    const QString family = m_session.book().Settings.AppFontName;
    GroupLabels->setFont(WithFontFamily(GroupLabels->font(), family));
    for (int row = 0; row < Rows; ++row) {
        const auto k = std::size_t(row);
        for (QWidget* box : {static_cast<QWidget*>(Folio[k]), static_cast<QWidget*>(Account_Name[k]),
                             static_cast<QWidget*>(AmountText[k]), static_cast<QWidget*>(AccNote[k])})
            box->setFont(WithFontFamily(box->font(), family));
    }
}

void RecurringEntries::Form_Load()
{
    if (MainWindow())
        static_cast<BandSurface*>(Surface)->band = MainWindow()->toolbarPicture();
    applyTexts();
    // One list of the chart's names that all 61 boxes show, each with its
    // account's folio.
    const Book& book = m_session.book();
    QStringList names;
    std::vector<Currency> folios;
    for (std::size_t slot = 0; slot < book.AccName.size() && slot < book.AccFolio.size(); ++slot) {
        if (!book.AccName[slot].trimmed().isEmpty()) {
            names << book.AccName[slot];
            folios.push_back(book.AccFolio[slot]);
        }
    }
    m_accountNames->setAccounts(names, std::move(folios));
    m_model.open(book.GroupLines, book.GroupEditIndex);
    showFrom(0);
    m_model.GroupEntryEnd = 1;
    // Each coordinate is taken only when the stored text holds a sound one;
    // otherwise the window keeps its current place on that axis.
    const auto stored = [](const char* key, int current) {
        return StoredPlaceCoordinate(GetSetting(SettingsApp, SettingsSection, QLatin1String(key))).value_or(current);
    };
    const QPoint place(stored("eLeft", x()), stored("eTop", y()));
    if (OnSomeScreen(place))
        move(place);
}

void RecurringEntries::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    Form_Resize();
}

void RecurringEntries::Form_Resize()
{
    if (isMinimized())
        return;
    if (width() < TwipsToPixels(LeastWidth) || height() < TwipsToPixels(LeastHeight)) {
        resize(std::max(width(), TwipsToPixels(LeastWidth)), std::max(height(), TwipsToPixels(LeastHeight)));
        return;
    }
    const int scaleWidth = Surface->width();
    const int scaleHeight = Surface->height();
    const int scroll = ScrollAcc->width();
    eBox->resize(scaleWidth - scroll, scaleHeight);
    ScrollAcc->setGeometry(eBox->width(), eBox->y(), scroll, scaleHeight - eBox->y());
    ScrollAcc->Refresh();
    const int nameLeft = TwipsToPixels(GroupSideLabelWidth) + Folio[0]->width();
    const int nameWidth = std::max(TwipsToPixels(900), eBox->width() - (scroll + AmountText[0]->width() + nameLeft +
                                                                       TwipsToPixels(ButtonWidth) + TwipsToPixels(20)));
    for (int row = 0; row < Rows; ++row) {
        const auto k = std::size_t(row);
        Account_Name[k]->resize(nameWidth, Account_Name[k]->height());
        AmountText[k]->move(Account_Name[k]->x() + nameWidth, AmountText[k]->y());
        for (int b = 1; b <= 2; ++b) {
            ImageControl* button = CompoundEntry[std::size_t(b)];
            if (button->y() == Account_Name[k]->y())
                button->move(AmountText[k]->geometry().right() + 1, button->y());
        }
        // The notes box ends short of the scroll bar beside the rows.
        AccNote[k]->resize(eBox->width() - (TwipsToPixels(GroupSideLabelWidth) + TwipsToPixels(70)),
                           AccNote[k]->height());
    }
}

void RecurringEntries::closeEvent(QCloseEvent* event)
{
    // What a box still holds unstored goes in before the check; the editor
    // stays open while a line fails it.
    if (QWidget* focused = focusWidget(); focused && !m_written)
        focused->clearFocus();
    if (!m_written && !folioCheckPasses()) {
        event->ignore();
        return;
    }
    Form_Unload();
    event->accept();
    // The chooser the editor was opened from takes the keys back once the
    // editor has gone (the window manager would leave them elsewhere).
    if (Group_Entries* chooser = Group_Entries::Find(); chooser && chooser->isVisible())
        QTimer::singleShot(0, chooser, [chooser] {
            if (!RecurringEntries::IsVisible())
                chooser->takeFocusAfterEditor();
        });
}

void RecurringEntries::Form_Unload()
{
    if (m_written)
        return;
    m_written = true;
    // What a box still holds unstored goes in before the copy is written.
    if (QWidget* focused = focusWidget())
        focused->clearFocus();
    writeIntoGroup(true);
    // A place that cannot be stored is not kept; the editor closes all the same.
    SaveSettings(SettingsApp, SettingsSection,
                 {{QStringLiteral("eLeft"), QString::number(PixelsToTwips(x()))},
                  {QStringLiteral("eTop"), QString::number(PixelsToTwips(y()))}});
    if (OpenEditor() == this)
        OpenEditor() = nullptr;
}

void RecurringEntries::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && !isActiveWindow())
        Form_Deactivate();
}

void RecurringEntries::Form_Deactivate()
{
    // The chooser stays beside the editor; it is raised, not activated, so
    // that the window the user turned to keeps the focus.
    if (Group_Entries* chooser = Group_Entries::Find(); chooser && chooser->isVisible())
        chooser->raise();
}

void RecurringEntries::markChanged()
{
    // The edit is in the working copy, written into the group later: the
    // book counts as changed from the edit on.
    m_session.markChanged(BookSession::Part::Entries);
}

void RecurringEntries::writeIntoGroup(bool workingCopyToo)
{
    // Each edit marked the book as it was made.
    auto change = m_session.changeEntries();
    change->GroupNLines[std::size_t(m_model.groupIndex())] = m_model.lines();
    if (workingCopyToo)
        change->GroupLines = m_model.lines();
    change.keepUnmarked();
}
