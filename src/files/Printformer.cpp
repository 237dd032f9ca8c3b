/*
 * Shows a modal print setup dialog and passes most choices to the shared Printer settings as soon
 * as they are clicked, not just when the Print button is pressed. A single window is kept, hidden
 * between uses and rebuilt when the session changes. The number of copies travels through the
 * session's PrintCopies, where 0 stands for a cancelled or failed setup. The thin mark frames are
 * display and state at once: the one not hidden is the chosen option, and applyMarks and
 * Command1_Click read the choices back from them.
 */
#include "files/Printformer.h"
#include "shell/CommandGuard.h"

#include "shell/OpenWindows.h"
#include "core/BookSession.h"
#include "files/PrintformerPictures.h"
#include "files/PrintformerRules.h"
#include "platform/DoEvents.h"
#include "platform/Messages.h"
#include "platform/PaperSizes.h"
#include "platform/Pointer.h"
#include "platform/Printer.h"
#include "platform/Twips.h"
#include "platform/WindowFrames.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>

namespace {

// Designed positions are in twips; 15 twips make one pixel.

const QString PrinterProblem = QStringLiteral("Printer Problem, check printer, paper and cables");

// A thin rectangle in the button-shadow colour that marks a chosen option; hidden at first.
QFrame* markFrame(QWidget* parent, int left, int top, int width, int height)
{
    auto* frame = new QFrame(parent);
    frame->setGeometry(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height));
    frame->setFrameShape(QFrame::Box);
    frame->setFrameShadow(QFrame::Plain);
    frame->setLineWidth(1);
    QPalette palette = frame->palette();
    // A plain box frame is drawn in the WindowText colour, so the shadow colour is put into that
    // role.
    palette.setColor(QPalette::WindowText, palette.color(QPalette::Dark));
    frame->setPalette(palette);
    frame->hide();
    return frame;
}

// A picture button centred in its mark frame's place.
QToolButton* pictureButton(QWidget* parent, const QPixmap& picture, const QString& tip, const QRect& place)
{
    auto* button = new QToolButton(parent);
    button->setIcon(QIcon(picture));
    button->setIconSize(picture.size());
    button->setAutoRaise(true);
    button->setToolTip(tip);
    button->setFocusPolicy(Qt::NoFocus);
    // Three pixels stay free on each side, so that the mark frame shows around the button lying
    // over it.
    button->setGeometry(place.adjusted(3, 3, -3, -3));
    return button;
}

} // namespace

Printformer& Printformer::Instance(BookSession& session)
{
    const Printformer* kept = SingleWindows().loaded<Printformer>();
    // The window holds a reference to the session it was built for, so one that belongs to another
    // session must be unloaded before instance() is asked. The kept pointer is not used after
    // that.
    if (kept && &kept->m_session != &session)
        Unload();
    return *SingleWindows().instance<Printformer>(session, WindowRegistry::Closing::Hides);
}

bool Printformer::IsLoaded()
{
    return SingleWindows().isLoaded<Printformer>();
}

void Printformer::Unload()
{
    SingleWindows().unload<Printformer>();
}

PrintSetupAnswer Printformer::Ask(BookSession& session, QWidget* owner)
{
    Printformer& dialog = Instance(session);
    if (dialog.m_loadFailed) {
        // Form_Load sets the copies to 1 before it finds that there are no printers, so they are
        // put back to 0 here. The dialog reference must not be used after Unload.
        session.state().PrintCopies = 0;
        Unload(); // the next print command tries loading again
        return {};
    }
    if (owner) {
        const QRect area = owner->frameGeometry();
        // rect() starts at 0,0, so its centre is half the dialog's size; subtracting it puts the
        // dialog's middle on the middle of the owner.
        dialog.move(area.center() - dialog.rect().center());
    }
    ShowModal(&dialog);
    // The dialog has only been hidden by its buttons, so its text size box can still be read here.
    return {dialog.m_session.state().PrintCopies, dialog.TextScale()};
}

Printformer::Printformer(BookSession& session, QWidget* parent) : QDialog(parent), m_session(session)
{
    // The controls must exist first, because Form_Load fills the lists and sets the marks.
    buildControls();
    Form_Load();
}

QGroupBox* Printformer::group(const QString& caption, int left, int top, int width, int height)
{
    auto* box = new QGroupBox(caption, this);
    box->setGeometry(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height));
    return box;
}

void Printformer::buildControls()
{
    setWindowTitle(QStringLiteral("Print Page(s)..."));
    setWindowFlags(FixedDialogFrame());
    KeepFixedDialogFrame(this);
    setFont(QFont(QStringLiteral("Arial"), 8));
    setFixedSize(TwipsToPixels(4575), TwipsToPixels(2910));

    QGroupBox* pageType = group(QStringLiteral("Page Type :"), 60, 90, 3320, 645);
    Combo2 = new QComboBox(pageType);
    Combo2->setGeometry(TwipsToPixels(80), TwipsToPixels(210), TwipsToPixels(3135), Combo2->sizeHint().height());
    // activated is raised by the user's choice and not by setCurrentIndex, so filling the list in
    // AllPages does not run Combo2_Click.
    connect(Combo2, &QComboBox::activated, this, [this] { Combo2_Click(); });

    QGroupBox* textSize = group(QStringLiteral("Text Size :"), 3420, 90, 1095, 645);
    PxSize = new QComboBox(textSize);
    PxSize->setEditable(true);
    // A typed percentage is used as it stands and is not added to the list.
    PxSize->setInsertPolicy(QComboBox::NoInsert);
    PxSize->addItems({QStringLiteral("100%"), QStringLiteral("90%"), QStringLiteral("80%"), QStringLiteral("70%"),
                      QStringLiteral("60%"), QStringLiteral("50%")});
    PxSize->setEditText(QStringLiteral("100%"));
    PxSize->setToolTip(QStringLiteral("Print Text Size..."));
    PxSize->setGeometry(TwipsToPixels(80), TwipsToPixels(210), TwipsToPixels(935), PxSize->sizeHint().height());
    // The box and its inner line edit are both watched, since eventFilter accepts the loss of
    // focus from either.
    PxSize->installEventFilter(this);
    PxSize->lineEdit()->installEventFilter(this);

    QGroupBox* colour = group(QStringLiteral("Color :"), 60, 750, 1095, 885);
    // Slot 0 is a filler in this and the other tip arrays, so that the index is also the number
    // handed on to the click handlers.
    const std::array<QString, 3> colourTips{QString(), QStringLiteral("Print in Blank and White..."),
                                            QStringLiteral("Print in Color...")};
    for (int i = 1; i <= 2; ++i) {
        DPIcolorFram[std::size_t(i)] = markFrame(colour, i == 1 ? 90 : 540, 240, 465, 555);
        DPIColorIt[std::size_t(i)] = pictureButton(colour, ColourPicture(i), colourTips[std::size_t(i)],
                                                   DPIcolorFram[std::size_t(i)]->geometry());
        ConnectCommand(DPIColorIt[std::size_t(i)], this, [this, i] { DPIColorIt_Click(i); });
    }

    QGroupBox* quality = group(QStringLiteral("Quality :"), 1200, 750, 1995, 885);
    const std::array<QString, 5> qualityTips{QString(), QStringLiteral("Draft..."), QStringLiteral("Low..."),
                                             QStringLiteral("Medium..."), QStringLiteral("Best Quality")};
    for (int k = 1; k <= 4; ++k) {
        // Option 3 starts at 90 + 2 * 450 = 990 twips. Frames are 465 wide at steps of 450, so
        // neighbours share a border one pixel wide.
        DPIFram[std::size_t(k)] = markFrame(quality, 90 + (k - 1) * 450, 240, 465, 555);
        DPIBox[std::size_t(k)] =
            pictureButton(quality, QualityPicture(k), qualityTips[std::size_t(k)], DPIFram[std::size_t(k)]->geometry());
        ConnectCommand(DPIBox[std::size_t(k)], this, [this, k] { DPIBox_Click(k); });
    }

    QGroupBox* landscape = group(QStringLiteral("Landscape :"), 3240, 750, 1275, 885);
    const std::array<QString, 3> orientationTips{QString(), QStringLiteral("Portrait..."), QStringLiteral("Landscape...")};
    for (int i = 1; i <= 2; ++i) {
        ShapL[std::size_t(i)] = markFrame(landscape, i == 1 ? 90 : 630, 270, 555, 495);
        PorL[std::size_t(i)] = pictureButton(landscape, OrientationPicture(i), orientationTips[std::size_t(i)],
                                             ShapL[std::size_t(i)]->geometry());
        // pressed is used instead of clicked, so the choice takes effect when the mouse button
        // goes down.
        connect(PorL[std::size_t(i)], &QToolButton::pressed, this, [this, i] { PorL_MouseDown(i); });
    }

    QGroupBox* printer = group(QStringLiteral("Printer :"), 60, 1650, 3435, 660);
    Combo1 = new QComboBox(printer);
    Combo1->setGeometry(TwipsToPixels(120), TwipsToPixels(210), TwipsToPixels(3225), Combo1->sizeHint().height());
    Combo1->setToolTip(QStringLiteral("Select Printer..."));
    Combo1->installEventFilter(this);
    connect(Combo1, &QComboBox::activated, this, [this] { Combo1_Click(); });

    QGroupBox* copies = group(QStringLiteral("Copies"), 3540, 1650, 990, 660);
    Copying = new QLineEdit(QStringLiteral("1"), copies);
    Copying->setMaxLength(3);
    Copying->setGeometry(TwipsToPixels(90), TwipsToPixels(240), TwipsToPixels(555), TwipsToPixels(315));
    VScroll1 = new QScrollBar(Qt::Vertical, copies);
    // The upper end fits the three characters that the copies box accepts.
    VScroll1->setRange(1, 999);
    VScroll1->setValue(1);
    VScroll1->setInvertedAppearance(true); // the upper arrow adds a copy
    VScroll1->setGeometry(TwipsToPixels(660), TwipsToPixels(210), TwipsToPixels(255), TwipsToPixels(375));
    // Connected after the range and the start value are set, so those calls do not run the
    // handler.
    connect(VScroll1, &QScrollBar::valueChanged, this, [this] { VScroll1_Change(); });

    Check1 = new QCheckBox(QStringLiteral("Duplex"), this);
    Check1->setGeometry(TwipsToPixels(60), TwipsToPixels(2430), TwipsToPixels(855), TwipsToPixels(390));
    Check1->setToolTip(QStringLiteral("Print on both sides of a page... (Printer must support it)"));
    ConnectCommand(Check1, this, [this] { Check1_Click(); });

    Command2 = new QPushButton(QStringLiteral("C&ancel"), this);
    Command2->setGeometry(TwipsToPixels(2190), TwipsToPixels(2400), TwipsToPixels(1065), TwipsToPixels(420));
    ConnectCommand(Command2, this, [this] { Command2_Click(); });
    Command1 = new QPushButton(QStringLiteral("&Print"), this);
    Command1->setGeometry(TwipsToPixels(3300), TwipsToPixels(2400), TwipsToPixels(1215), TwipsToPixels(420));
    Command1->setDefault(true);
    ConnectCommand(Command1, this, [this] { Command1_Click(); });

    // Each call places its second widget right after its first, so the chain has to be built from
    // front to back.
    setTabOrder(Combo2, PxSize);
    setTabOrder(PxSize, Combo1);
    setTabOrder(Combo1, Copying);
    setTabOrder(Copying, VScroll1);
    setTabOrder(VScroll1, Check1);
    setTabOrder(Check1, Command2);
    setTabOrder(Command2, Command1);
}

void Printformer::Form_Load()
{
    m_session.state().PrintCopies = 1;
    Printer::SetOrientation(PrinterCode::Portrait);
    PaperCount = 0;
    // Noted before AllPages runs, because trying out the paper sizes there changes the printer's
    // current one.
    LoadedPaperSize = std::int16_t(Printer::Settings().PaperSize);
    AllPages();

    const QStringList printers = Printer::InstalledPrinters();
    if (printers.isEmpty()) {
        MsgBox(QStringLiteral("Printer Trouble"), MsgBoxStyle::OKOnly);
        m_loadFailed = true;
        return;
    }
    Combo1->addItems(printers);
    showMarks();
    // A device name that is not in the list gives -1, which leaves the box without a choice.
    // Setting the index in code does not run Combo1_Click.
    Combo1->setCurrentIndex(printers.indexOf(Printer::Settings().DeviceName));
}

void Printformer::AllPages()
{
    Combo2->clear();
    SetScreenPointer(PointerShape::Hourglass);
    DoEvents();
    PaperCount = 0;
    // The supported sizes are found by trying every code in the range and keeping those the
    // printer accepts. This leaves the last accepted size in force until selectPaperEntry sets the
    // wanted one. A code's position in PaperCodes is also its position in Combo2, which the other
    // methods rely on.
    for (int code = FirstPaperCode; code <= LastPaperCode; ++code) {
        if (Printer::SetPaperSize(code))
            PaperCodes[std::size_t(PaperCount++)] = std::int16_t(code);
    }
    SetScreenPointer(PointerShape::Default);
    for (int e = 0; e < PaperCount; ++e) {
        Combo2->addItem(PaperCodeName(PaperCodes[std::size_t(e)]));
        // The entry looked for is the size in force when the window loaded. If this printer does
        // not offer it, PaperListIndex keeps its earlier value: an index of 12 with only 8 sizes
        // then falls back to entry 0 below.
        if (PaperCodes[std::size_t(e)] == LoadedPaperSize)
            PaperListIndex = std::int16_t(e);
    }
    // After a printer with more sizes, the remembered entry may be past
    // this printer's list: its first entry is taken then.
    if (PaperCount > 0)
        selectPaperEntry(PaperListIndex < PaperCount ? PaperListIndex : 0);
}

void Printformer::selectPaperEntry(int index)
{
    // The list and the printer are set together, because a choice made in code does not reach
    // Combo2_Click. The index must lie within 0 to PaperCount - 1.
    Combo2->setCurrentIndex(index);
    Printer::SetPaperSize(PaperCodes[std::size_t(index)]);
}

double Printformer::TextScale() const
{
    return TextSizePercent(PxSize->currentText()) / 100.0;
}

void Printformer::showMarks()
{
    const PrinterSettings& s = Printer::Settings();
    for (int i = 1; i <= 2; ++i) {
        ShapL[std::size_t(i)]->setVisible(s.Orientation == i);
        DPIcolorFram[std::size_t(i)]->setVisible(s.ColorMode == i);
    }
    // Qualities are negative numbers, so frame k stands for -k: a setting of -3 shows the third
    // frame, and a value outside -1 to -4 shows none.
    for (int k = 1; k <= 4; ++k)
        DPIFram[std::size_t(k)]->setVisible(s.PrintQuality == -k);
}

void Printformer::applyMarks()
{
    for (int i = 1; i <= 2; ++i) {
        // isHidden tells the frame's own state, even while the dialog is off the screen; isVisible
        // would then be false for every frame.
        if (!ShapL[std::size_t(i)]->isHidden())
            Printer::SetOrientation(i);
        if (!DPIcolorFram[std::size_t(i)]->isHidden())
            Printer::SetColorMode(i);
    }
    for (int k = 1; k <= 4; ++k) {
        if (!DPIFram[std::size_t(k)]->isHidden()) {
            // The answers of these calls are not checked here: Combo1_Click runs showMarks
            // afterwards, which reads back what the printer really took.
            Printer::SetPrintQuality(-k);
            break;
        }
    }
    Printer::SetDuplex(Check1->isChecked() ? PrinterCode::TwoSidedLongEdge : PrinterCode::OneSided);
}

void Printformer::Combo1_Click()
{
    const QString name = Combo1->currentText();
    // The printer is switched before anything else, so that the marks are applied to the new one.
    // If that fails, the marks and the paper list stay as they were.
    if (!Printer::SelectPrinter(name)) {
        MsgBox(QStringLiteral("Can not set ") + name, MsgBoxStyle::Exclamation);
        return;
    }
    // The choices made in the dialog carry over to the new printer, as far
    // as it accepts them; the marks then show what it took.
    applyMarks();
    showMarks();
    AllPages();
}

void Printformer::Combo2_Click()
{
    const int entry = Combo2->currentIndex();
    // The range tests come first, because without a choice the index is -1 and must not reach
    // PaperCodes.
    if (entry < 0 || entry >= PaperCount || !Printer::SetPaperSize(PaperCodes[std::size_t(entry)]))
        MsgBox(QStringLiteral("Printer does not support this paper size"), MsgBoxStyle::OKOnly);
}

void Printformer::PorL_MouseDown(int Index)
{
    // The pressed option is marked at once, and DoEvents lets it be painted while the printer
    // setting is made. The marks then follow the value read back: if portrait (1) stays in force
    // after 2 was pressed, frame 1 is shown and frame 3 - 1 = 2 is hidden again.
    ShapL[std::size_t(Index)]->show();
    Printer::SetOrientation(Index);
    DoEvents();
    const int taken = Printer::Settings().Orientation;
    ShapL[std::size_t(taken)]->show();
    ShapL[std::size_t(3 - taken)]->hide();
}

void Printformer::DPIColorIt_Click(int Index)
{
    Printer::SetColorMode(Index);
    // The mark follows the mode read back, not the button pressed. It serves as an index, and 3 -
    // taken as the other one, so the code counts on a mode of 1 or 2.
    const int taken = Printer::Settings().ColorMode;
    DPIcolorFram[std::size_t(taken)]->show();
    DPIcolorFram[std::size_t(3 - taken)]->hide();
}

void Printformer::DPIBox_Click(int Index)
{
    for (int k = 1; k <= 4; ++k)
        DPIFram[std::size_t(k)]->hide();
    Printer::SetPrintQuality(-Index);
    const int taken = -Printer::Settings().PrintQuality;
    // The sign is turned back to a frame number, so -2 becomes 2. The test keeps other values from
    // being used as an index, and then no quality is marked.
    if (taken >= 1 && taken <= 4)
        DPIFram[std::size_t(taken)]->show();
}

void Printformer::VScroll1_Change()
{
    // This text is what Command1_Click reads; the scroll bar is only a way to change it.
    Copying->setText(QString::number(VScroll1->value()));
}

void Printformer::PxSize_LostFocus()
{
    const QString bounded = BoundedTextSizeText(PxSize->currentText());
    // Written only when bounding changed something, so a text already within bounds is left
    // untouched, cursor included.
    if (bounded != PxSize->currentText())
        PxSize->setEditText(bounded);
}

void Printformer::Check1_Click()
{
    Printer::SetDuplex(Check1->isChecked() ? PrinterCode::TwoSidedLongEdge : PrinterCode::OneSided);
}

void Printformer::Command1_Click()
{
    // The settings are applied once more from here on. A refused one raises a message, but the
    // steps after it still run and the dialog is hidden at the end in any case. When the text
    // gives no number of copies, PrintCopies keeps its value.
    if (const std::optional<std::int16_t> copies = CopiesFromText(Copying->text()))
        m_session.state().PrintCopies = *copies;
    else
        MsgBox(PrinterProblem, MsgBoxStyle::OKOnly);

    const int entry = Combo2->currentIndex();
    if (entry < 0 || entry >= PaperCount || !Printer::SetPaperSize(PaperCodes[std::size_t(entry)]))
        MsgBox(PrinterProblem, MsgBoxStyle::OKOnly);

    // 0 means that neither orientation is marked; the printer's setting is then left alone.
    const int orientation = !ShapL[1]->isHidden() ? 1 : !ShapL[2]->isHidden() ? 2 : 0;
    if (orientation != 0 && !Printer::SetOrientation(orientation))
        MsgBox(PrinterProblem, MsgBoxStyle::OKOnly);

    for (int k = 1; k <= 4; ++k) {
        if (DPIFram[std::size_t(k)]->isHidden())
            continue;
        if (!Printer::SetPrintQuality(-k))
            MsgBox(PrinterProblem, MsgBoxStyle::OKOnly);
        // At most one quality is marked, so the search ends at the first frame that is not hidden.
        break;
    }

    if (!Printer::SetDuplex(Check1->isChecked() ? PrinterCode::TwoSidedLongEdge : PrinterCode::OneSided))
        MsgBox(PrinterProblem, MsgBoxStyle::OKOnly);

    // Enter can press this default button while the focus is still in the text size box, so the
    // text is bounded here before Ask reads TextScale.
    PxSize_LostFocus();
    hide();
}

void Printformer::Command2_Click()
{
    // Zero copies tells the caller of Ask that nothing is to be printed. Printer settings already
    // changed by clicks are not taken back.
    m_session.state().PrintCopies = 0;
    hide();
}

void Printformer::reject()
{
    // Escape reaches a dialog as reject(), so it is sent the same way as the Cancel button and the
    // copies become 0.
    Command2_Click();
}

void Printformer::closeEvent(QCloseEvent* event)
{
    // The event is refused so that Qt does not close the window itself; it is only hidden and can
    // be shown again by the next Ask.
    event->ignore();
    m_session.state().PrintCopies = 0;
    hide();
}

bool Printformer::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Combo1 && event->type() == QEvent::KeyPress) {
        // The printer list cannot be typed into.
        const auto* key = static_cast<QKeyEvent*>(event);
        // Keys without printable text, such as the arrows, Tab and Enter, pass through, so the
        // list can still be used from the keyboard.
        if (!key->text().isEmpty() && key->text().at(0).isPrint())
            return true;
    }
    // The event is not consumed: after the text is bounded, it goes on to the box, which still
    // handles its loss of focus.
    if ((watched == PxSize || watched == PxSize->lineEdit()) && event->type() == QEvent::FocusOut)
        PxSize_LostFocus();
    return QDialog::eventFilter(watched, event);
}
