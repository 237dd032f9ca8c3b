// The entry editor's controls at their designed places (twips converted to
// pixels): the entry number, date and reconcile mark, the 31 debit and 31
// credit rows (made when first reached for) with the note box, and the
// compound buttons and scroller.

#include "journal/EntryEditor.h"

#include "shell/AccountBoxFolios.h"

#include "controls/AmountBoxMark.h"
#include "controls/CalanderForm.h"
#include "controls/KelVerticalScroll.h"
#include "controls/EtchedFrame.h"
#include "controls/ImageControl.h"
#include "controls/Pictures.h"
#include "controls/WheelRoute.h"
#include "core/BookSession.h"
#include "journal/HelpTopics.h"
#include "platform/Twips.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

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

// The credit boxes' pale background (&HF0F0FF).
const QColor CreditBackground(0xFF, 0xF0, 0xF0);

QLineEdit* NewEntryBox(QWidget* parent, const QRect& geometry)
{
    auto* box = new QLineEdit(parent);
    box->setGeometry(geometry);
    return box;
}

QLabel* NewEntryLabel(QWidget* parent, int leftTwips, int topTwips)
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

EntryEditor::EntryEditor(BookSession& session, QWidget* parent) : EtchedFrame(parent), m_session(session)
{
    m_accountNames = new AccountListModel(this);
    createEntryPanel();
    connect(EScroll, &KelVerticalScroll::Change, this, &EntryEditor::EScroll_Change);
}

EntryEditor::~EntryEditor() = default;

void EntryEditor::setHost(Host host)
{
    m_host = std::move(host);
    ScrollAcc = m_host.entryScroller;
    // The wheel over the journal walks it entry by entry, whatever their length.
    ScrollAcc->setWheelSteps([this](int steps) { moveByWheel(steps); });
    GL[7] = m_host.status;
    Text1 = m_host.goToBox;
    Command1 = m_host.newEntryButton;
}

bool EntryEditor::helpModeTopic(HelpTopic topic)
{
    return m_host.helpTopic && m_host.helpTopic(topic);
}

bool EntryEditor::AdministratorGate()
{
    return !m_host.gate || m_host.gate();
}

void EntryEditor::createEntryPanel()
{
    setGeometry(TwipsRect(45, 585, 9240, 2130));

    JournalID = NewEntryBox(this, TwipsRect(680, 135, 1605, 330));
    Datetext = new CalanderForm(m_session, this);
    Datetext->move(TwipsToPixels(3195), TwipsToPixels(135));

    for (int i = 0; i < 2; ++i) {
        Reconcile[std::size_t(i)] = new ImageControl(ReconcilePicture(i), this);
        Reconcile[std::size_t(i)]->move(TwipsToPixels(ReconcileLeft), TwipsToPixels(ReconcileTop));
    }
    Reconcile[1]->hide();

    CELablel = NewEntryLabel(this, 7560, 45);
    CELablel->resize(TwipsToPixels(EntryCounterWidthTwips), TwipsToPixels(225));

    GL[1] = NewEntryLabel(this, ReconcileLabelLeft, ReconcileTop + 15);
    GL[2] = NewEntryLabel(this, 0, 195);
    GL[3] = NewEntryLabel(this, 0, 195);

    eBox = new QWidget(this);
    eBox->setObjectName(QStringLiteral("eBox"));
    eBox->setGeometry(TwipsRect(45, 540, 9020, 1230));
    eBox->setAutoFillBackground(true);

    EScroll = new KelVerticalScroll(this);
    EScroll->setGeometry(TwipsRect(8910, 495, 285, 960));
    EScroll->hide();
    // An arrow click moves the rows by one, a page click (and the wheel) by
    // the rows the entry box shows less one.
    EScroll->setValueSmallChange(RowStepTwips);
    EScroll->setValueLargeChange(CompoundPageTwips(eBoxHeightTwips()));
    // Over the compound rows the wheel scrolls them while their scroller
    // shows; otherwise it goes on to the main window's entry scroller.
    RouteWheel(this, EScroll);
}

void EntryEditor::createRows()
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

    AccNote = NewEntryBox(eBox, TwipsRect(1425, 825, 7590, 330));
    Tint(AccNote, QPalette::Base, palette().color(QPalette::ToolTipBase));

    GL[4] = NewEntryLabel(eBox, 0, DebitRowTop + 30);
    GL[8] = NewEntryLabel(eBox, 0, DebitRowTop + 30);
    GL[5] = NewEntryLabel(eBox, 0, CreditRowTop + 30);
    GL[9] = NewEntryLabel(eBox, 0, CreditRowTop + 50);
    GL[6] = NewEntryLabel(eBox, 0, 845);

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

void EntryEditor::makeRowsUpTo(std::size_t k)
{
    if (k < m_rowsMade)
        return;
    for (; m_rowsMade <= k; ++m_rowsMade)
        makeRow(m_rowsMade);
    if (m_tabOrderSet)
        setTabOrderOfFields();
}

void EntryEditor::makeRow(std::size_t k)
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
    QLineEdit* debitFolio = NewEntryBox(eBox, rowRect(DebitFolioColumn, DebitRowTop));
    QComboBox* debitName = nameBox(rowRect(DebitNameColumn, DebitRowTop));
    QLineEdit* debitAmount = NewEntryBox(eBox, rowRect(DebitAmountColumn, DebitRowTop));
    QLineEdit* creditFolio = NewEntryBox(eBox, rowRect(CreditFolioColumn, CreditRowTop));
    QComboBox* creditName = nameBox(rowRect(CreditNameColumn, CreditRowTop));
    QLineEdit* creditAmount = NewEntryBox(eBox, rowRect(CreditAmountColumn, CreditRowTop));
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
    MarkUnreadableAmounts(debitAmount, m_session);
    MarkUnreadableAmounts(creditAmount, m_session);
    MarkUnreadableFolios(debitFolio, m_session);
    MarkUnreadableFolios(creditFolio, m_session);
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

void EntryEditor::giveRowAccountList(bool listLast, QComboBox* debitName, QComboBox* creditName)
{
    if (!listLast)
        return;
    for (QComboBox* box : {debitName, creditName}) {
        box->setModel(m_accountNames);
        // The box starts empty, as one made before the list was filled.
        box->setCurrentIndex(-1);
    }
}

bool EntryEditor::rowShown(const EntryRowBoxes<QComboBox>& side, std::size_t k) const
{
    const QComboBox* box = side.made(k);
    return box && box->isVisibleTo(eBox);
}

std::array<QWidget*, 6> EntryEditor::rowBoxes(std::size_t k) const
{
    return {DebitFolio[k], DebitAccName[k], DebitAmountText[k], CreditFolio[k], CreditAccName[k], CreditAmountText[k]};
}

void EntryEditor::watchMouseMoves()
{
    for (QWidget* widget : {static_cast<QWidget*>(this), eBox}) {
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
    connect(CalcCompound, &ImageControl::MouseMove, this, &EntryEditor::CalcCompound_MouseMove);
}

void EntryEditor::watchRowMouseMoves(std::size_t k)
{
    for (QWidget* widget : {DebitAmountText.made(k), CreditAmountText.made(k)}) {
        widget->setMouseTracking(true);
        widget->installEventFilter(this);
    }
}
