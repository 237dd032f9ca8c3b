// The book settings window: its controls at their places, menu, texts, the
// load that fills the controls from the book without writing it, and the
// one instance that the main window opens.

#include "chart/NVMainsettings.h"

#include "chart/SettingsChoices.h"
#include "controls/MenuShortcuts.h"
#include "core/DateStyle.h"
#include "shell/FocusRing.h"
#include "shell/OpenWindows.h"
#include "shell/WindowOps.h"
#include "core/BookSession.h"
#include "platform/StringIds.h"
#include "platform/StringTable.h"
#include "platform/SystemLocale.h"
#include "platform/Twips.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>
#include <span>

namespace {

// Designed places, in twips.
constexpr int RightColumn = 4680;
// The five frames start at 240, 2040, 3840, 5640 and 7440 twips. Each is 1740 wide, which leaves a
// gap of 60, and the last ends at 9180, inside the surrounding frame's right edge at 9360.
constexpr int DecimalFrameTop = 3720;
constexpr int DecimalFrameStep = 1800;
constexpr int ChoiceStep = 300;

QLineEdit* LineIn(QWidget* parent, const QRect& place)
{
    auto* box = new QLineEdit(parent);
    box->setGeometry(place);
    return box;
}

// The frame is a sibling of the boxes drawn inside it, not their parent. It must be created before
// them, since later siblings lie on top and a frame made afterwards would cover its box.
QGroupBox* FrameIn(QWidget* parent, const QRect& place)
{
    auto* frame = new QGroupBox(parent);
    frame->setGeometry(place);
    return frame;
}

// Whether the frame's title shows whole within the frame's width.
bool TitleFitsFrame(const QGroupBox* frame, const QFont& font)
{
    // The style option is put together by hand so that a title can be measured in a candidate font
    // without setting that font on the frame.
    QStyleOptionGroupBox option;
    option.initFrom(frame);
    option.fontMetrics = QFontMetrics(font);
    option.text = frame->title();
    option.textAlignment = frame->alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    const QRect label = frame->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, frame);
    // QRect::right() is the last pixel inside the rectangle, so in a frame 100 pixels wide a label
    // may end at 99 but not at 100.
    return label.left() >= 0 && label.right() < frame->width();
}

// Gives a row of frames of one size a common title font, a little smaller
// where a title in the window's font would be cut at its frame's edge (a
// face wider than the design's): the row keeps one look and every title
// shows whole.
void FitFrameTitles(std::span<QGroupBox* const> frames)
{
    // Starts from the parent's font, not the frames' own, so a repeated call does not shrink
    // titles that were already shrunk. The span must hold at least one frame.
    QFont font = frames.front()->parentWidget()->font();
    const double smallest = font.pointSizeF() * 0.75;
    const auto allFit = [&] {
        return std::all_of(frames.begin(), frames.end(), [&](const QGroupBox* frame) { return TitleFitsFrame(frame, font); });
    };
    // Goes down in quarter points to three quarters of the starting size at the lowest: from 9
    // points at most nine steps, to 6.75. A font sized in pixels reports -1, and as -1.25 is below
    // -0.75 the loop ends at once.
    while (!allFit() && font.pointSizeF() - 0.25 >= smallest)
        font.setPointSizeF(font.pointSizeF() - 0.25);
    for (QGroupBox* frame : frames)
        frame->setFont(font);
}

} // namespace

// The order matters: connectControls needs the widgets, the button groups and the Help menu to
// exist. Form_Load runs with the handlers already connected, which is why it raises m_filling
// while it sets texts.
NVMainsettings::NVMainsettings(BookSession& session) : m_session(session)
{
    CloseOnEscape(this);
    setWindowTitle(QStringLiteral("Account File Setting..."));
    createControls();
    createMenus();
    MakeMenusKeyboardReady(this);
    connectControls();
    Form_Load();
}

NVMainsettings::~NVMainsettings() = default;

NVMainsettings* NVMainsettings::Open(BookSession& session, QWidget* owner)
{
    // Must be asked before instance(), which creates the window when there is none; afterwards
    // Find() could no longer tell a new window from an old one.
    const bool created = !Find();
    // Registered for the book: loading another book unloads it, so that it
    // never shows one book's settings while writing into another.
    auto* window = SingleWindows().instance<NVMainsettings>(session, WindowRegistry::Scope::Book);
    // Only a new window is centred on its owner; one already open stays where the user put it.
    // adjustSize() comes first so that the centre is computed from the final size.
    if (created && owner) {
        window->adjustSize();
        window->move(owner->frameGeometry().center() - window->rect().center());
    }
    ShowOwned(window, owner);
    window->activateWindow();
    return window;
}

NVMainsettings* NVMainsettings::Find()
{
    // Looks without creating. With no window registered the cast passes the null pointer on.
    return qobject_cast<NVMainsettings*>(SingleWindows().find(QStringLiteral("NVMainsettings")));
}

void NVMainsettings::createControls()
{
    auto* surface = new QWidget(this);
    setCentralWidget(surface);
    surface->setFixedSize(TwipsToPixels(9480), TwipsToPixels(6060));

    CnameBusiness = FrameIn(surface, TwipsRect(120, 60, 4440, 660));
    Bname = LineIn(surface, TwipsRect(240, 300, 4200, 315));
    Frame7 = FrameIn(surface, TwipsRect(120, 780, 4440, 1800));
    BusAddress = new QPlainTextEdit(surface);
    BusAddress->setGeometry(TwipsRect(240, 1020, 4200, 1440));
    BusAddress->setToolTip(QStringLiteral("Business Detail..."));
    // Tab leaves the address box for the next control instead of putting a tab character into the
    // address.
    BusAddress->setTabChangesFocus(true);
    ShowFocusRing(BusAddress);

    Frame4 = FrameIn(surface, TwipsRect(RightColumn, 60, 4680, 660));
    EnterPassWord = LineIn(surface, TwipsRect(RightColumn + 120, 300, 4440, 315));
    Frame1 = FrameIn(surface, TwipsRect(RightColumn, 780, 4680, 660));
    AdminPass = LineIn(surface, TwipsRect(RightColumn + 120, 1020, 4440, 315));
    for (QLineEdit* box : {EnterPassWord, AdminPass})
        box->setMaxLength(PasswordMaxLength); // shown unmasked
    Aincress = new QCheckBox(surface);
    Aincress->setGeometry(TwipsRect(RightColumn, 1530, 4680, 300));
    Aincress->setToolTip(QStringLiteral("Entry ID Number will incress by 1 when new entry is added..."));
    Frame3 = FrameIn(surface, TwipsRect(RightColumn, 1920, 4680, 660));
    Frame3->setToolTip(QStringLiteral("Default entry date is always set by the Windows..."));
    DateStyle = new QComboBox(surface);
    DateStyle->setGeometry(TwipsRect(RightColumn + 120, 2160, 4440, 315));

    Frame2 = FrameIn(surface, TwipsRect(120, 2700, 9240, 660));
    Combo2 = new QComboBox(surface);
    Combo2->setGeometry(TwipsRect(240, 2940, 4200, 315));
    // Its text can show a face the list lacks; typing in it is discarded.
    Combo2->setEditable(true);
    Combo2->setInsertPolicy(QComboBox::NoInsert);
    // Read-only stops the user's typing, while Form_Load can still put the book's font name in
    // with setEditText.
    Combo2->lineEdit()->setReadOnly(true);
    Combo2->setToolTip(QStringLiteral("Select Font..."));
    Combo1 = new QComboBox(surface);
    Combo1->setGeometry(TwipsRect(RightColumn + 120, 2940, 4440, 315));
    Combo1->setToolTip(QStringLiteral("Select Font..."));

    Dec = FrameIn(surface, TwipsRect(120, 3480, 9240, 1920));
    createDecimalFrames();

    OKu = new QPushButton(QStringLiteral("OK"), surface);
    OKu->setGeometry(TwipsRect(8040, 5520, 1320, 375));
}

// Called by createControls once the central widget is set, since the frames and buttons become its
// children.
void NVMainsettings::createDecimalFrames()
{
    QWidget* surface = centralWidget();
    for (int family = 0; family < DecimalFamilies; ++family) {
        const int left = 240 + family * DecimalFrameStep;
        Frame5[std::size_t(family)] = FrameIn(surface, TwipsRect(left, DecimalFrameTop, 1740, 1560));
        // All twenty radio buttons share one parent, and without a group for each family Qt would
        // allow a single checked button among them all.
        auto* group = new QButtonGroup(this);
        m_decimalGroups[std::size_t(family)] = group;
        DecimalArray& choices = decimalArray(family);
        for (int places = 0; places < DecimalChoices; ++places) {
            auto* choice = new QRadioButton(surface);
            choice->setGeometry(TwipsRect(left + 120, DecimalFrameTop + 270 + places * ChoiceStep, 1500, 285));
            // The button's id is its number of decimal places, so idClicked delivers the value
            // that DecimalPlacing_Click stores, and checkDecimalChoice can compare ids with the
            // stored count.
            group->addButton(choice, places);
            choices[std::size_t(places)] = choice;
        }
    }
}

void NVMainsettings::createMenus()
{
    HelpSelect = menuBar()->addMenu(QStringLiteral("Help"));
    HelpContents = HelpSelect->addAction(QStringLiteral("Contents..."));
    HelpContents->setCheckable(true);
}

// Returns a reference, through which createDecimalFrames fills the arrays. The numbering must
// agree with decimals() in the header, or a button would show one family's setting and write
// another's.
NVMainsettings::DecimalArray& NVMainsettings::decimalArray(int family)
{
    switch (family) {
    case 0: return DecimalPlacing;
    case 1: return DecimalPlacing2;
    case 2: return DecimalPlacing3;
    case 3: return DecimalPlacing4;
    default: return DecimalPlacing5;
    }
}

void NVMainsettings::applyTexts()
{
    CnameBusiness->setTitle(LoadResString(StringId::BusinessNameLabel));
    Dec->setTitle(LoadResString(StringId::DecimalPlacesLabel));
    Frame3->setTitle(LoadResString(StringId::DateStyleLabel));
    Frame7->setTitle(LoadResString(StringId::BusinessAddressDetailsLabel));
    Frame2->setTitle(LoadResString(StringId::FontStyleLabel));
    Frame4->setTitle(LoadResString(StringId::PasswordLabel));
    Frame1->setTitle(LoadResString(StringId::AdminPasswordLabel));
    Aincress->setText(LoadResString(StringId::GenerateTrackingNumbersEllipsis));
    // The five titles have consecutive string ids, in the order of the families.
    for (int family = 0; family < DecimalFamilies; ++family)
        Frame5[std::size_t(family)]->setTitle(LoadResString(StringId::DecimalFamilyTitles + family));
    // Has to follow the titles, because the fitting measures the text each frame holds at that
    // moment.
    FitFrameTitles(Frame5);
}

void NVMainsettings::Form_Load()
{
    // The load shows the book's settings; nothing it fills is written back.
    m_filling = true;
    const AccountFileSettings& settings = m_session.book().Settings;
    // Filled before the book's font name is put in, since clearing and refilling the list changes
    // the text shown in the box.
    fillFontList();
    applyTexts();
    // Bname and BusAddress are not in this list because applyFontName, reached through
    // Combo2_Change, sets theirs.
    for (QLineEdit* box : {AdminPass, EnterPassWord}) {
        QFont font = box->font();
        if (!settings.AppFontName.text().isEmpty())
            font.setFamily(settings.AppFontName);
        box->setFont(font);
    }
    Combo2->setEditText(settings.AppFontName);
    // Called directly because Combo2 is connected by its activated signal, which a text set by
    // code does not raise.
    Combo2_Change();
    FT();

    // The book keeps CR LF line ends and the edit box works with LF alone. "A\r\nB" is shown as
    // "A\nB", and BusAddress_Change turns it back before it compares and stores.
    BusAddress->setPlainText(QString(settings.BusinessAddress.text()).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    // Just the value 1 counts as on; any other stored number shows an unchecked box.
    Aincress->setChecked(settings.AutoIncrementId == 1);
    Bname->setText(settings.BusinessName);
    // Set here because AdminPass_Change returns early during the load. takePassword puts this text
    // back when it refuses a character, so it must already hold the book's password. The file
    // password below follows the same rule.
    m_adminPassword = settings.AdminPassword;
    AdminPass->setText(m_adminPassword);

    // The captions use the session's decimal separator, its first character if it is longer, and a
    // point when it is empty, where front() would have nothing to return.
    const QStringList samples = DecimalSampleCaptions(m_session.state().DecimalSep.text().isEmpty()
                                                          ? QLatin1Char('.')
                                                          : m_session.state().DecimalSep.text().front());
    for (int family = 0; family < DecimalFamilies; ++family) {
        for (int places = 0; places < DecimalChoices; ++places)
            decimalArray(family)[std::size_t(places)]->setText(samples[places]);
    }

    DateStyle->clear();
    DateStyle->addItems(DateStyleItems(TodayDate(), SystemLocale::current()));
    // A style outside the list selects no item and stays as stored.
    DateStyle->setCurrentIndex(settings.DateStyleIndex >= 0 && settings.DateStyleIndex < DateStyleCount
                                   ? settings.DateStyleIndex
                                   : -1);

    m_filePassword = settings.FilePassword;
    EnterPassWord->setText(m_filePassword);
    // Checking a button from code does not raise idClicked, so DecimalPlacing_Click, which does
    // not look at m_filling, stays out of the load.
    for (int family = 0; family < DecimalFamilies; ++family)
        checkDecimalChoice(family, decimals(settings, family));
    // From here on a change in a text box counts as the user's and is written to the book.
    m_filling = false;
}

void NVMainsettings::checkDecimalChoice(int family, int places)
{
    QButtonGroup* group = m_decimalGroups[std::size_t(family)];
    // A count outside 0..3 checks no button and stays as stored.
    group->setExclusive(false);
    // With places 2 the button of id 2 is checked and the others cleared; with 7 all four are
    // cleared. An exclusive group would refuse to clear its checked button, hence the switch
    // around the loop.
    for (QAbstractButton* choice : group->buttons())
        choice->setChecked(group->id(choice) == places);
    group->setExclusive(true);
    // Tab comes to the checked choice, or to the first when none is checked;
    // the arrows move between the choices.
    const bool noneChecked = !group->checkedButton();
    for (QAbstractButton* choice : group->buttons()) {
        // With the second button checked, it alone is a Tab stop. With none checked, the button of
        // id 0 is, so the family can still be reached from the keyboard.
        const bool stop = choice->isChecked() || (noneChecked && group->id(choice) == 0);
        choice->setFocusPolicy(stop ? Qt::StrongFocus : Qt::ClickFocus);
    }
}
