#include "MainWindowFixture.h"

#include "support/JournalBuilder.h"
#include "controls/KelVerticalScroll.h"
#include "controls/EtchedFrame.h"
#include "controls/ImageControl.h"
#include "controls/ToolbarBand.h"
#include "platform/Twips.h"
#include "journal/WindowLayout.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <string>

using WindowResize = MainWindowTest;

TEST_F(WindowResize, WideningAndHeighteningMoveTheGridWithTheEdges)
{
    TAcount& w = open();
    w.show();
    w.resize(700, 260);
    struct Snapshot {
        int nameWidth, creditNameWidth, debitAmountX, creditAmountX, noteWidth, scrollX, command1X, command1Y,
            groupX, statusX, statusY, folioX, frameHeight, boxHeight, bandWidth, helpX;
    };
    auto take = [&w] {
        return Snapshot{Probe(w).DebitAccName[0]->width(), Probe(w).CreditAccName[30]->width(), Probe(w).DebitAmountText[0]->x(),
                        Probe(w).CreditAmountText[17]->x(), Probe(w).AccNote->width(), w.ScrollAcc->x(), w.Command1->x(),
                        w.Command1->y(), w.GroupBu->x(), w.StatusLabel->x(), w.StatusLabel->y(), Probe(w).DebitFolio[0]->x(),
                        Probe(w).xFrame1->height(), Probe(w).eBox->height(), w.ButtonBar->width(), w.Help_Button[0]->x()};
    };
    const Snapshot small = take();
    w.resize(760, 360); // 900 twips wider, 1500 taller
    const Snapshot large = take();

    for (auto member : {&Snapshot::nameWidth, &Snapshot::creditNameWidth, &Snapshot::debitAmountX,
                        &Snapshot::creditAmountX, &Snapshot::noteWidth, &Snapshot::scrollX, &Snapshot::command1X,
                        &Snapshot::groupX, &Snapshot::statusX, &Snapshot::bandWidth, &Snapshot::helpX})
        EXPECT_EQ(large.*member - small.*member, 60);
    for (auto member : {&Snapshot::command1Y, &Snapshot::statusY, &Snapshot::frameHeight, &Snapshot::boxHeight})
        EXPECT_EQ(large.*member - small.*member, 100);
    EXPECT_EQ(large.folioX, small.folioX);

    // Where the designed formulas put them at 760 x 360 (inner area below the menu bar).
    const int W = PixelsToTwips(w.Form->width());
    const int H = PixelsToTwips(w.Form->height());
    EXPECT_EQ(w.ScrollAcc->x(), TwipsToPixels(W - 500));
    EXPECT_EQ(Probe(w).DebitAmountText[0]->x(), TwipsToPixels(W - 3560));
    EXPECT_EQ(w.Command1->y(), TwipsToPixels(H - 400));
    EXPECT_EQ(w.GroupBu->x(), TwipsToPixels(W - 1950 - PixelsToTwips(w.GroupBu->width()) + 10));
    EXPECT_EQ(Probe(w).CompoundEntry[2]->x(), Probe(w).CreditAmountText[0]->x() + Probe(w).CreditAmountText[0]->width());
    EXPECT_EQ(Probe(w).GL[8]->x(), TwipsToPixels(PixelsToTwips(Probe(w).DebitAccName[0]->x()) + (W - 5680) + 20));
}

TEST_F(WindowResize, TheWindowNeverGetsSmallerThanTheMinimum)
{
    TAcount& w = open();
    w.show();
    w.resize(100, 100);
    EXPECT_EQ(w.size(), QSize(TwipsToPixels(MinimumWindowWidthTwips), TwipsToPixels(MinimumWindowHeightTwips)));
}

TEST_F(WindowResize, ATallEntryKeepsItsScrollerUntilItsRowsFit)
{
    TAcount& w = open();
    Book book = ChartOnlyBook();
    AppendTallEntry(book, QStringLiteral("1"), 6); // rows reach 15 + 7 * 395 = 2780 twips
    showBook(book, 0);
    w.show();
    w.resize(700, 260);
    ASSERT_TRUE(Probe(w).EScroll->isVisible());
    Probe(w).EScroll->setValue(150);
    ASSERT_EQ(Probe(w).EntryBoxOffset, 150);

    w.resize(710, 270); // still too short: scroller and position stay
    EXPECT_TRUE(Probe(w).EScroll->isVisible());
    EXPECT_EQ(Probe(w).EScroll->Value(), 150);
    EXPECT_EQ(Probe(w).EntryBoxOffset, 150);
    const int box = PixelsToTwips(Probe(w).eBox->height());
    EXPECT_EQ(Probe(w).EScroll->ValueMax(), CompoundScrollerOnResize(box, Probe(w).NextRowTop, 150).maximum);

    w.resize(710, 500); // now every row fits: back to the top, hidden
    EXPECT_FALSE(Probe(w).EScroll->isVisible());
    EXPECT_EQ(Probe(w).EScroll->Value(), 0);
    EXPECT_EQ(Probe(w).EntryBoxOffset, 0);
    EXPECT_EQ(Probe(w).DebitFolio[0]->y(), TwipsToPixels(15));
}

TEST_F(WindowResize, ResizingRedoesTheLayoutOfAnEntryThatFits)
{
    TAcount& w = open();
    w.show();
    w.ScrollAcc->setValue(0);
    EXPECT_FALSE(Probe(w).CalcCompound->isVisible()); // hidden again by the display...
    w.resize(720, 280);
    EXPECT_TRUE(Probe(w).CalcCompound->isVisible()); // ...shown beside a single row by the new layout
}

// In an entry taller than the entry box, every box that takes the focus
// (the rows, the note below them) scrolls into view whole, whichever end of
// the entry shows: nothing is typed into a box out of sight.
TEST_F(WindowResize, EveryBoxOfATallEntryThatTakesTheFocusIsShownWhole)
{
    TAcount& w = openActive();
    Book book = ChartOnlyBook();
    AppendTallEntry(book, QStringLiteral("1"), 6);
    showBook(book, 0);
    w.resize(700, 260);
    QWidget* entryBox = Probe(w).eBox;
    KelVerticalScroll* scroller = Probe(w).EScroll;
    ASSERT_TRUE(scroller->isVisible());
    const auto shownWhole = [entryBox](const QWidget* box) {
        return entryBox->rect().contains(QRect(box->mapTo(entryBox, QPoint(0, 0)), box->size()));
    };
    int checked = 0;
    for (QWidget* box : entryBox->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!(box->focusPolicy() & Qt::TabFocus) || !box->isVisibleTo(entryBox) || !box->isEnabled())
            continue;
        for (const int end : {0, scroller->ValueMax()}) {
            if (QWidget* focused = QApplication::focusWidget())
                focused->clearFocus(); // the focus comes from elsewhere
            scroller->setValue(end);
            if (shownWhole(box))
                continue;
            SCOPED_TRACE(box->metaObject()->className() + (" at " + std::to_string(box->y())));
            box->setFocus(Qt::TabFocusReason);
            ASSERT_EQ(QApplication::focusWidget(), box->focusProxy() ? box->focusProxy() : box);
            EXPECT_TRUE(shownWhole(box));
            ++checked;
        }
    }
    EXPECT_GT(checked, 0) << "some box was out of view at one end";

    // Tab from the last credit amount into the note.
    scroller->setValue(0);
    QLineEdit* lastAmount = Probe(w).CreditAmountText[std::size_t(Probe(w).LastCreditRow)];
    lastAmount->setFocus();
    QTest::keyClick(lastAmount, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), Probe(w).AccNote);
    EXPECT_TRUE(shownWhole(Probe(w).AccNote));
}

// An entry of six rows, taller than the box: the Sum button stays clear of
// the compound scroller and of every row box, and the box of rows ends
// above Include and New Entry, so no row shows half under them.
TEST_F(WindowResize, TheSumButtonAndTheLowestRowStayClearOfTheScrollerAndTheButtons)
{
    TAcount& w = open();
    Book book = ChartOnlyBook();
    AppendTallEntry(book, QStringLiteral("1"), 4);
    showBook(book, 0);
    w.show();
    w.resize(700, 260);
    w.editor().CompoundEntry_Click(1); // a fifth debit row, beside one credit row
    for (const QSize size : {QSize(700, 260), QSize(760, 280), QSize(900, 300)}) {
        SCOPED_TRACE(size.width());
        w.resize(size);
        QWidget* editor = Probe(w).EScroll->parentWidget();
        ASSERT_TRUE(Probe(w).EScroll->isVisible()) << "the rows fit: no scroller to stay clear of";
        QWidget* sum = Probe(w).CalcCompound;
        ASSERT_TRUE(sum->isVisibleTo(Probe(w).eBox));
        const QRect sumPlace(sum->mapTo(editor, QPoint(0, 0)), sum->size());
        EXPECT_FALSE(sumPlace.intersects(Probe(w).EScroll->geometry())) << "the scroller covers the Sum button";
        for (QWidget* box : Probe(w).eBox->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (box != sum && box->isVisibleTo(Probe(w).eBox)) {
                EXPECT_FALSE(box->geometry().intersects(sum->geometry())) << box->metaObject()->className();
            }
        }
        const int rowsBottom = Probe(w).eBox->mapTo(&w, QPoint(0, Probe(w).eBox->height())).y();
        EXPECT_LE(rowsBottom, w.Command1->mapTo(&w, QPoint(0, 0)).y()) << "rows show under New Entry";
        EXPECT_LE(rowsBottom, w.GroupBu->mapTo(&w, QPoint(0, 0)).y()) << "rows show under Include";
    }
}
