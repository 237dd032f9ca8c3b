// The main window's controls at their designed places (twips converted to
// pixels): the toolbar band with its icons, the entry panel with the entry
// number, date and reconcile mark, the 31 debit and 31 credit rows with the
// note box, and the scrollers and buttons around them.

#include "journal/TAcount.h"

#include "controls/ButtonUd.h"
#include "controls/CalanderForm.h"
#include "controls/KelVerticalScroll.h"
#include "controls/EtchedFrame.h"
#include "controls/ImageControl.h"
#include "controls/Pictures.h"
#include "controls/ToolbarBand.h"
#include "core/Tmain.h"
#include "platform/Twips.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringListModel>

namespace {

// Left edge of each toolbar icon k (twips); icon 10 also sits 15 twips lower.
constexpr int IconLeft[ToolbarIconCount] = {90, 540, 1530, 1995, 2565, 3015, 3555, 4095, 4590, 5985, 5175, 990};
constexpr int IconTop = 30;
constexpr int CalculatorIconTop = 45;
// The separator grooves of the band (twips): the shadow line of each pair.
constexpr int SeparatorLeft[] = {1500, 2505, 3510, 4050, 5130};
constexpr int SeparatorTop = 45;
constexpr int SeparatorBottom = 465;

// Designed rows (left, width; twips). All rows are 345 twips high.
struct ColumnDesign {
    int left;
    int width;
};
constexpr ColumnDesign DebitFolioColumn{630, 1215};
constexpr ColumnDesign DebitNameColumn{1900, 4395};
constexpr ColumnDesign DebitAmountColumn{6570, 1515};
constexpr ColumnDesign CreditFolioColumn{1425, 1215};
constexpr ColumnDesign CreditNameColumn{2640, 4230};
constexpr ColumnDesign CreditAmountColumn{7155, 1515};
constexpr int DebitRowTop = 15;
constexpr int CreditRowTop = 410;

// Reconcile marks and their label, beside the date (twips).
constexpr int ReconcileLeft = 5040;
constexpr int ReconcileTop = 180;
constexpr int ReconcileLabelLeft = 5340;

// Height of the labels beside the rows: a row less 30 twips above and below.
constexpr int RowLabelHeightTwips = RowHeightTwips - 60;

// Width given to the status label so that a whole message fits (twips).
constexpr int StatusWidth = 5200;

// The credit boxes' pale background (&HF0F0FF).
const QColor CreditBackground(0xFF, 0xF0, 0xF0);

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

void Tint(QWidget* widget, QPalette::ColorRole role, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

} // namespace

void TAcount::createControls()
{
    Form = new QWidget(this);
    Form->setObjectName(QStringLiteral("Form"));
    setCentralWidget(Form);
    m_accountNames = new QStringListModel(this);
    createToolbar();
    createEntryPanel();
    createRows();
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
    xFrame1 = new EtchedFrame(Form);
    xFrame1->setGeometry(TwipsRect(45, 585, 9240, 2130));

    JournalID = NewBox(xFrame1, TwipsRect(680, 135, 1605, 330));
    Datetext = new CalanderForm(ProgramSession(), xFrame1);
    Datetext->move(TwipsToPixels(3195), TwipsToPixels(135));

    for (int i = 0; i < 2; ++i) {
        Reconcile[std::size_t(i)] = new ImageControl(ReconcilePicture(i), xFrame1);
        Reconcile[std::size_t(i)]->move(TwipsToPixels(ReconcileLeft), TwipsToPixels(ReconcileTop));
    }
    Reconcile[1]->hide();

    CELablel = NewLabel(xFrame1, 7560, 45);
    CELablel->resize(TwipsToPixels(EntryCounterWidthTwips), TwipsToPixels(225));

    GL[1] = NewLabel(xFrame1, ReconcileLabelLeft, ReconcileTop + 15);
    GL[2] = NewLabel(xFrame1, 0, 195);
    GL[3] = NewLabel(xFrame1, 0, 195);

    eBox = new QWidget(xFrame1);
    eBox->setObjectName(QStringLiteral("eBox"));
    eBox->setGeometry(TwipsRect(45, 540, 9020, 1230));
    eBox->setAutoFillBackground(true);

    EScroll = new KelVerticalScroll(xFrame1);
    EScroll->setGeometry(TwipsRect(8910, 495, 285, 960));
    EScroll->hide();

    ScrollAcc = new KelVerticalScroll(Form);
    ScrollAcc->setGeometry(TwipsRect(9225, 630, 450, 1995));

    GL[7] = NewLabel(Form, 0, 0);
    GL[7]->resize(TwipsToPixels(StatusWidth), TwipsToPixels(210));
    GL[7]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    GL[7]->setAutoFillBackground(true);

    GroupBu = new QPushButton(Form);
    GroupBu->setGeometry(TwipsRect(7245, 2430, 780, 360));
    Command1 = new QPushButton(Form);
    Command1->setGeometry(TwipsRect(8010, 2430, 1395, 360));
    // Like the menu items, the buttons wait for the commands they run.
    GroupBu->setEnabled(false);
    Command1->setEnabled(false);
}

void TAcount::createRows()
{
    for (auto* side : {&DebitFolio, &DebitAmountText, &CreditFolio, &CreditAmountText})
        side->setMaker([this](std::size_t k) { makeRowsUpTo(k); });
    for (auto* side : {&DebitAccName, &CreditAccName})
        side->setMaker([this](std::size_t k) { makeRowsUpTo(k); });
    // The first row of each side is always shown; the others are made
    // when an entry needs them.
    makeRowsUpTo(0);
    m_debitRowLine.fill(-1);
    m_creditRowLine.fill(-1);

    AccNote = NewBox(eBox, TwipsRect(1425, 825, 7590, 330));
    Tint(AccNote, QPalette::Base, palette().color(QPalette::ToolTipBase));

    GL[4] = NewLabel(eBox, 0, DebitRowTop + 30);
    GL[8] = NewLabel(eBox, 0, DebitRowTop + 30);
    GL[5] = NewLabel(eBox, 0, CreditRowTop + 30);
    GL[9] = NewLabel(eBox, 0, CreditRowTop + 50);
    GL[6] = NewLabel(eBox, 0, 845);

    CompShadow = new ImageControl(CompoundShadowPicture(), eBox);
    CompShadow->setAttribute(Qt::WA_TransparentForMouseEvents);
    CompShadow->hide();
    for (int i = 1; i <= 2; ++i) {
        CompoundEntry[std::size_t(i)] = new ImageControl(CompoundPicture(), eBox);
        CompoundEntry[std::size_t(i)]->takeKeyboard();
        CompoundEntry[std::size_t(i)]->hide();
    }
    CalcCompound = new ImageControl(SumPicture(), eBox);
    CalcCompound->hide();
    CompShadow->raise();
}

void TAcount::makeRowsUpTo(std::size_t k)
{
    if (k < m_rowsMade)
        return;
    for (; m_rowsMade <= k; ++m_rowsMade)
        makeRow(m_rowsMade);
    if (m_tabOrderSet)
        setTabOrderOfFields();
}

void TAcount::makeRow(std::size_t k)
{
    auto rowRect = [](const ColumnDesign& column, int top) {
        return TwipsRect(column.left, top, column.width, RowHeightTwips);
    };
    // An empty list comes before the box turns editable: the box's list
    // view and completer are then made for it once, not made for a default
    // list and moved over to this one. A list that holds accounts comes
    // last, once the box has its font: a box lays out its whole list again
    // for every change of font. Placed first, the box does not size itself
    // to its list when it turns editable.
    const bool listLast = m_accountNames->rowCount() > 0;
    auto nameBox = [this, listLast](const QRect& geometry) {
        auto* box = new QComboBox(eBox);
        box->setGeometry(geometry);
        if (!listLast)
            box->setModel(m_accountNames);
        box->setEditable(true);
        box->setInsertPolicy(QComboBox::NoInsert);
        return box;
    };
    QLineEdit* debitFolio = NewBox(eBox, rowRect(DebitFolioColumn, DebitRowTop));
    QComboBox* debitName = nameBox(rowRect(DebitNameColumn, DebitRowTop));
    QLineEdit* debitAmount = NewBox(eBox, rowRect(DebitAmountColumn, DebitRowTop));
    QLineEdit* creditFolio = NewBox(eBox, rowRect(CreditFolioColumn, CreditRowTop));
    QComboBox* creditName = nameBox(rowRect(CreditNameColumn, CreditRowTop));
    QLineEdit* creditAmount = NewBox(eBox, rowRect(CreditAmountColumn, CreditRowTop));
    DebitFolio.place(k, debitFolio);
    DebitAccName.place(k, debitName);
    DebitAmountText.place(k, debitAmount);
    CreditFolio.place(k, creditFolio);
    CreditAccName.place(k, creditName);
    CreditAmountText.place(k, creditAmount);
    const std::array<QWidget*, 6> boxes{debitFolio, debitName, debitAmount, creditFolio, creditName, creditAmount};
    for (QWidget* box : {static_cast<QWidget*>(creditFolio), static_cast<QWidget*>(creditName),
                         static_cast<QWidget*>(creditAmount)})
        Tint(box, QPalette::Base, CreditBackground);
    debitAmount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    creditAmount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    if (k == 0) {
        giveRowAccountList(listLast, debitName, creditName);
        return;
    }

    // A later row takes what the rows before it were given: hidden, under
    // the controls made after the first row, placed and sized as the first
    // row, in the book's font, enabled as they are, watched and hooked.
    const std::array<QWidget*, 6> first{DebitFolio.made(0),   DebitAccName.made(0), DebitAmountText.made(0),
                                        CreditFolio.made(0),  CreditAccName.made(0), CreditAmountText.made(0)};
    for (std::size_t c = 0; c < boxes.size(); ++c) {
        QWidget* box = boxes[c];
        box->hide();
        if (AccNote)
            box->stackUnder(AccNote);
        box->setGeometry(first[c]->x(), box->y(), first[c]->width(), box->height());
        if (!m_rowFieldsEnabled)
            box->setEnabled(false);
    }
    if (!m_rowFontFamily.isEmpty()) {
        for (QWidget* box : {static_cast<QWidget*>(debitFolio), static_cast<QWidget*>(creditFolio),
                             static_cast<QWidget*>(debitName), static_cast<QWidget*>(creditName)}) {
            QFont boxFont = box->font();
            if (boxFont.family() == m_rowFontFamily)
                continue;
            boxFont.setFamily(m_rowFontFamily);
            box->setFont(boxFont);
        }
    }
    giveRowAccountList(listLast, debitName, creditName);
    if (m_rowMouseWatched)
        watchRowMouseMoves(k);
    if (m_rowFieldsHooked)
        hookRowFields(k);
    if (m_rowTipsGiven)
        tipRow(k);
}

void TAcount::giveRowAccountList(bool listLast, QComboBox* debitName, QComboBox* creditName)
{
    if (!listLast)
        return;
    for (QComboBox* box : {debitName, creditName}) {
        box->setModel(m_accountNames);
        // The box starts empty, as one made before the list was filled.
        box->setCurrentIndex(-1);
    }
}

bool TAcount::rowShown(const EntryRowBoxes<QComboBox>& side, std::size_t k) const
{
    const QComboBox* box = side.made(k);
    return box && box->isVisibleTo(eBox);
}

void TAcount::setTabOrderOfFields()
{
    // The date field takes its place in the chain through its date box.
    QList<QWidget*> order{JournalID, Datetext->DateX};
    for (std::size_t k = 0; k < m_rowsMade; ++k)
        order << DebitFolio.made(k) << DebitAccName.made(k) << DebitAmountText.made(k);
    for (std::size_t k = 0; k < m_rowsMade; ++k)
        order << CreditFolio.made(k) << CreditAccName.made(k) << CreditAmountText.made(k);
    // The "+" buttons (add a debit or a credit line) come after New Entry,
    // so that typing an entry field by field runs on as before, and the
    // chain goes on from them to the first field.
    order << AccNote << Command1 << CompoundEntry[1] << CompoundEntry[2];
    for (int i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
    m_tabOrderSet = true;
}

void TAcount::placeFieldLabels()
{
    // Each label ends 40 twips left of its field.
    const std::pair<QLabel*, QWidget*> pairs[] = {
        {GL[2], JournalID}, {GL[3], Datetext}, {GL[4], DebitFolio[0]}, {GL[5], CreditFolio[0]}, {GL[6], AccNote},
    };
    for (const auto& [label, field] : pairs) {
        label->adjustSize();
        label->move(field->x() - (label->width() + TwipsToPixels(40)), label->y());
    }
    // The labels of the header line sit on the fields' middle line.
    GL[2]->move(GL[2]->x(), JournalID->y() + (JournalID->height() - GL[2]->height()) / 2);
    GL[3]->move(GL[3]->x(), JournalID->y() + (JournalID->height() - GL[3]->height()) / 2);
    GL[1]->adjustSize();
    GL[1]->move(GL[1]->x(), Reconcile[0]->y() + (Reconcile[0]->height() - GL[1]->height()) / 2);
    // The labels of the rows stand 30 twips below a row's top, as tall as
    // the rest of the row, with their text on its middle line.
    for (int i : {4, 5, 6, 8, 9}) {
        GL[std::size_t(i)]->adjustSize();
        GL[std::size_t(i)]->resize(GL[std::size_t(i)]->width(), TwipsToPixels(RowLabelHeightTwips));
        GL[std::size_t(i)]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
}

void TAcount::watchMouseMoves()
{
    for (QWidget* widget : {Form, static_cast<QWidget*>(xFrame1), eBox}) {
        widget->setMouseTracking(true);
        widget->installEventFilter(this);
    }
    for (std::size_t k = 0; k < m_rowsMade; ++k)
        watchRowMouseMoves(k);
    m_rowMouseWatched = true;
    for (int i = 1; i <= 2; ++i) {
        connect(CompoundEntry[std::size_t(i)], &ImageControl::MouseMove, this,
                [this, i](double, double) { CompoundEntry_MouseMove(i); });
        connect(CompoundEntry[std::size_t(i)], &ImageControl::MouseUp, this,
                [this, i](double, double) { CompoundEntry_MouseUp(i); });
    }
    connect(CalcCompound, &ImageControl::MouseMove, this, &TAcount::CalcCompound_MouseMove);
}

void TAcount::watchRowMouseMoves(std::size_t k)
{
    for (QWidget* widget : {DebitAmountText.made(k), CreditAmountText.made(k)}) {
        widget->setMouseTracking(true);
        widget->installEventFilter(this);
    }
}
