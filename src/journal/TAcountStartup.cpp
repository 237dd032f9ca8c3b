// Start-up and closing of the main window: the new book, the window's size
// and texts, the second-copy tint, the account file named on the command
// line, and the closing question when the book has unsaved changes.

#include "journal/TAcount.h"

#include "controls/CalanderForm.h"
#include "controls/KelVerticalScroll.h"
#include "controls/ProgramIcon.h"
#include "controls/WindowTint.h"
#include "core/DateStyle.h"
#include "core/NewBook.h"
#include "core/BookSession.h"
#include "journal/EntryEditor.h"
#include "journal/StartupValues.h"
#include "platform/Twips.h"
#include "journal/WindowLayout.h"
#include "platform/Instance.h"
#include "platform/Messages.h"
#include "platform/SettingsStore.h"
#include "platform/StringIds.h"
#include "platform/StringTable.h"
#include "platform/SystemLocale.h"
#include "platform/WindowsColour.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QStringListModel>

namespace {

const QString SettingsApp = QStringLiteral("NV");
const QString SettingsSection = QStringLiteral("Settings");

// The designed outer width of the window (twips), used until a width is stored.
constexpr int DesignedWindowWidth = 11130;
// The entry panel's designed top and height, and the margin below it (twips).
constexpr int EntryPanelTop = 585;
constexpr int EntryPanelHeight = 2130;
constexpr int EntryPanelMargin = 80;

// The font the help window is designed with, which the entry counter and the
// group button share.
const QString HelpWindowFontName = QStringLiteral("Arial");

void SetBackground(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

} // namespace

TAcount::TAcount(BookSession& session, const QString& commandLine, QWidget* parent)
    : QMainWindow(parent), m_session(session), m_commandLine(commandLine)
{
    // Ending closes every window at once, without their own closing steps.
    m_programEnd = [] { QCoreApplication::exit(0); };
    createControls();
    createMenus();
    connectToolbar();
    connect(ScrollAcc, &KelVerticalScroll::Change, Editor, &EntryEditor::showScrollerEntry);
    connect(ScrollAcc, &KelVerticalScroll::KeyDown, this,
            [this](std::int16_t& KeyCode, std::int16_t&) { ScrollAcc_KeyDown(KeyCode); });
    RegisterMainWindow(this);
    Form_Initialize();
    Form_Load();
}

TAcount::~TAcount()
{
    if (MainWindow() == this)
        RegisterMainWindow(nullptr);
}

void TAcount::Form_Initialize()
{
    // Qt scales for high-DPI screens itself: 15 twips are one logical pixel.
    m_session.state().DpiScale = 1.0;
}

void TAcount::Form_Load()
{
    const SystemLocale& locale = SystemLocale::current();
    const DateValue today = TodayDate();
    // Every window of the program shows its icon.
    QApplication::setWindowIcon(ProgramIcon());

    // The new book: groups, chart, settings and one empty entry. The font of
    // the window's texts follows the help window's design font.
    m_session.replaceBook(MakeNewBook(locale, today, HelpWindowFontName));
    QFont font = QApplication::font();
    font.setPointSize(8);
    Form->setFont(font);

    Editor->setStartDate(today, FormatEntryDate(today, 0, locale));

    drawToolbarGradient();
    Editor->setTabOrderOfFields();

    QFont appFont(m_session.book().Settings.AppFontName.text(), 8);
    Editor->setCounterFont(appFont);
    GroupBu->setFont(appFont);

    resize(TwipsToPixels(DesignedWindowWidth), height());
    restoreWindowWidth();
    applyTexts();
    tintSecondCopy();
    m_session.state().PrintTextScale = 1.0f;
    fitHeightToEntryPanel();
    Editor->placeFieldLabels();
    Editor->NewStart();

    setWindowTitle(BaseCaption());
    const LocaleSeparators separators = SeparatorsFromLocale(locale);
    m_session.state().ThousandSep = QString(separators.thousand);
    m_session.state().DecimalSep = QString(separators.decimal);
    Editor->setCurrencyCaption(CurrencyLabel(locale));

    // The inner area takes its size before the window first shows, so that
    // the layout and the first display see the real entry box.
    layout()->activate();
    Form_Resize();
    // The scroller covers exactly the journal and shows its first entry.
    ScrollAcc->setValueMax(m_session.book().LastLine);
    ScrollAcc->Refresh();
    ScrollAcc->setValue(0);

    // A book opened from the command line shows its last entry instead.
    openCommandLineFile();
}

void TAcount::restoreWindowWidth()
{
    const QScreen* screen = this->screen();
    const int available = screen ? screen->availableGeometry().width() : width();
    const QString stored = GetSetting(SettingsApp, SettingsSection, QStringLiteral("Width"));
    if (const std::optional<int> width = StoredWindowWidth(stored, available))
        resize(*width, height());
}

void TAcount::fitHeightToEntryPanel()
{
    setMinimumSize(TwipsToPixels(MinimumWindowWidthTwips), TwipsToPixels(MinimumWindowHeightTwips));
    const int inner = TwipsToPixels(EntryPanelTop + EntryPanelHeight + EntryPanelMargin);
    resize(width(), menuBar()->sizeHint().height() + inner);
}

void TAcount::tintSecondCopy()
{
    if (!AnotherInstanceRunning())
        return;
    const QColor tint = QtColour(SecondCopyTint);
    SetBackground(Form, tint);
    Editor->tint(tint);
    SetBackground(StatusLabel, tint);
    ScrollAcc->setBackColor(SecondCopyTint);
}

void TAcount::openCommandLineFile()
{
    QString path = m_commandLine;
    path.remove(QLatin1Char('"'));
    if (path.isEmpty())
        return;
    // The path becomes the open account file only when the file loads; a
    // file that cannot be read is reported and the new book stays.
    m_session.state().TargetFileName = path;
    LoadAccFile(2);
    setWindowTitle(FileCaption(m_session.state().AccountFilePath));
    // The load's wait window was unloaded as a child of this window and
    // waits to be deleted. The window's first show walks its children and
    // handles events on the way; were the wait window deleted then, the
    // walk would meet it destroyed. It goes now, before the window shows.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TAcount::Form_Unload(bool& cancel)
{
    // The question comes first: storing the size may fail, and never keeps
    // the user waiting for it.
    if (m_session.isChanged()
        && MsgBox(LoadResString(StringId::ExitWithoutSavingQuestion), MsgBoxStyle::YesNo | MsgBoxStyle::DefaultButton2)
            == vbNo)
        cancel = true;
    SaveSettings(SettingsApp, SettingsSection,
                 {{QStringLiteral("Width"), WindowSizeSetting(width())},
                  {QStringLiteral("Height"), WindowSizeSetting(height())}});
}

void TAcount::closeEvent(QCloseEvent* event)
{
    Editor->commitFieldBeingEdited();
    bool cancel = false;
    Form_Unload(cancel);
    if (cancel) {
        event->ignore();
        return;
    }
    event->accept();
    endProgram();
}

void TAcount::Exitit_Click()
{
    // Exit closes like the close box, so unsaved changes are asked about.
    close();
}

void TAcount::endProgram()
{
    if (m_programEnd)
        m_programEnd();
}
