// The main window's controls at their designed places (twips converted to
// pixels): the toolbar band with its icons, the entry editor, and the
// entry scroller, status label and buttons around it.

#include "journal/TAcount.h"

#include "controls/ButtonUd.h"
#include "controls/KelVerticalScroll.h"
#include "controls/WheelRoute.h"
#include "journal/EntryEditor.h"
#include "controls/ImageControl.h"
#include "controls/Pictures.h"
#include "controls/ToolbarBand.h"
#include "core/BookSession.h"
#include "platform/Twips.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Left edge of each toolbar icon k (twips); icon 10 also sits 15 twips lower.
constexpr int IconLeft[ToolbarIconCount] = {90, 540, 1530, 1995, 2565, 3015, 3555, 4095, 4590, 5985, 5175, 990};
constexpr int IconTop = 30;
constexpr int CalculatorIconTop = 45;
// The separator grooves of the band (twips): the shadow line of each pair.
constexpr int SeparatorLeft[] = {1500, 2505, 3510, 4050, 5130};
constexpr int SeparatorTop = 45;
constexpr int SeparatorBottom = 465;

// Width given to the status label so that a whole message fits (twips).
constexpr int StatusWidth = 5200;

QLineEdit* NewBox(QWidget* parent, const QRect& geometry)
{
    auto* box = new QLineEdit(parent);
    box->setGeometry(geometry);
    return box;
}

QLabel* NewLabel(QWidget* parent, int leftTwips, int topTwips)
{
    auto* label = new QLabel(parent);
    label->move(TwipsToPixels(leftTwips), TwipsToPixels(topTwips));
    return label;
}

} // namespace

void TAcount::createControls()
{
    Form = new QWidget(this);
    Form->setObjectName(QStringLiteral("Form"));
    setCentralWidget(Form);
    createToolbar();
    createEntryPanel();
    Editor->createRows();
    watchMouseMoves();
}

void TAcount::createToolbar()
{
    ButtonBar = new ToolbarBand(Form);
    ButtonBar->setGeometry(TwipsRect(0, 0, 11130, 540));

    for (int k = 0; k < ToolbarIconCount; ++k) {
        const QImage picture = ToolbarIconPicture(k);
        const QPoint place(TwipsToPixels(IconLeft[k]), TwipsToPixels(k == 10 ? CalculatorIconTop : IconTop));
        GreyButton[std::size_t(k)] = new ImageControl(GreyTwin(picture), ButtonBar);
        GreyButton[std::size_t(k)]->move(place);
        GreyButton[std::size_t(k)]->setEnabled(false);
        CalcButton[std::size_t(k)] = new ImageControl(picture, ButtonBar);
        CalcButton[std::size_t(k)]->move(place);
    }
    QList<int> grooves;
    for (int left : SeparatorLeft)
        grooves.append(TwipsToPixels(left));
    ButtonBar->setSeparators(grooves, TwipsToPixels(SeparatorTop), TwipsToPixels(SeparatorBottom));

    // The hover frame lies over the icons but lets the mouse through to them.
    ButtonBorderOver = new ButtonUd(ButtonBar);
    ButtonBorderOver->move(0, TwipsToPixels(IconTop));
    ButtonBorderOver->setAttribute(Qt::WA_TransparentForMouseEvents);
    ButtonBorderOver->hide();

    for (int i = 1; i >= 0; --i) {
        Help_Button[std::size_t(i)] = new ImageControl(HelpButtonPicture(i), ButtonBar);
        Help_Button[std::size_t(i)]->move(TwipsToPixels(9540), TwipsToPixels(IconTop));
    }

    for (int i = 0; i < 2; ++i) {
        const QPoint place(TwipsToPixels(i == 0 ? 8370 : 8730), TwipsToPixels(90));
        PNPag_Grey[std::size_t(i)] = new ImageControl(EntryArrowPicture(i, true), ButtonBar);
        PNPag_Grey[std::size_t(i)]->move(place);
        PNPage[std::size_t(i)] = new ImageControl(EntryArrowPicture(i, false), ButtonBar);
        PNPage[std::size_t(i)]->move(place);
    }

    Text1 = NewBox(Form, TwipsRect(6615, 125, 1710, 285));
}

void TAcount::createEntryPanel()
{
    Editor = new EntryEditor(m_session, Form);

    ScrollAcc = new KelVerticalScroll(Form);
    ScrollAcc->setGeometry(TwipsRect(9225, 630, 450, 1995));
    RouteWheel(Form, ScrollAcc);

    StatusLabel = NewLabel(Form, 0, 0);
    StatusLabel->resize(TwipsToPixels(StatusWidth), TwipsToPixels(210));
    StatusLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    StatusLabel->setAutoFillBackground(true);

    GroupBu = new QPushButton(Form);
    GroupBu->setGeometry(TwipsRect(7245, 2430, 780, 360));
    Command1 = new QPushButton(Form);
    Command1->setGeometry(TwipsRect(8010, 2430, 1395, 360));
    // Like the menu items, the buttons wait for the commands they run.
    GroupBu->setEnabled(false);
    Command1->setEnabled(false);

    Editor->setHost({ScrollAcc, StatusLabel, Text1, Command1,
                     [this](HelpTopic topic) { return helpModeTopic(topic); },
                     [this] { return AdministratorGate(); }});
}

void TAcount::watchMouseMoves()
{
    Form->setMouseTracking(true);
    Form->installEventFilter(this);
    Editor->watchMouseMoves();
    connect(Editor, &EntryEditor::pointerMovedOverPanel, this, [this] { ButtonBorderOver->hide(); });
}
