#pragma once
// The frame that every statement window shares: the statement is drawn on a
// persistent picture of the window, which painting only shows; a hover tip
// in `P` names the account row under the pointer; a press and release on a
// row (without a move between) drills down into the account's ledger; the
// image buttons print, e-mail and copy; the drawn scroll bar shifts the
// drawing; the tool band shows the main window's toolbar picture. A
// statement window states only its drawing, its rows and its commands.

#include "core/Currency.h"
#include "statements/StatementSurface.h"

#include <QMainWindow>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

class BookSession;
class Canvas;
class ImageControl;
class QAction;
class QMenu;
class KelVerticalScroll;
class QLabel;

class StatementWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit StatementWindow(BookSession& session, QWidget* parent = nullptr);
    ~StatementWindow() override;

    // --- Controls of the frame, named and indexed as designed -----------------
    std::array<ImageControl*, 3> mButton{}; // 0 print, 1 e-mail, 2 copy
    ImageControl* CalcButtonDown = nullptr; // the pressed look of an mButton
    KelVerticalScroll* TScroll = nullptr;
    QLabel* P = nullptr; // hover tip
    QAction* SendItem = nullptr; // File > Send..., the envelope button's command

    // --- What the last drawing on the window left ------------------------------
    // Each drawn row's bottom edge on the window, in twips (0 when not drawn).
    std::vector<std::int32_t> RowTop;
    // The height of the last drawing on the window, from the window's top.
    std::int32_t ContentHeight = 0;
    // The vertical drawing origin: minus the scroll value on the window.
    std::int32_t DrawTop = 0;

    // --- Handlers, with the pointer's position in twips of the window ----------
    void Form_MouseMove(double X, double Y);
    void Form_MouseDown();
    void Form_MouseUp(Qt::MouseButton Button, double Y);
    void mButton_MouseDown(int Index);
    void mButton_MouseUp(int Index);
    // The redraw: clears the picture and draws the statement from minus the
    // scroll value, then the tool band.
    void TScroll_Change();
    void Form_Resize();
    // Moves the scroll value by `step` (the scroll bar keeps it in its range).
    void scrollBy(std::int32_t step);

    // The window's client area in twips, and its outer width.
    double ScaleWidth() const;
    double ScaleHeight() const;
    double OuterWidth() const;
    // The persistent picture the statement is drawn on.
    const QImage& picture() const { return m_surface->image(); }
    Canvas& windowCanvas() { return m_surface->canvas(); }
    // The tool band's height: the scroll bar's top, in twips.
    double ToolBandHeight() const;

    // The picture's background colour (the second-copy tint when another
    // copy of the program runs).
    QColor backgroundColour() const { return m_background; }

protected:
    // The window's own drawing of its statement on the window's canvas (the
    // caller has cleared it and set DrawTop); it records RowTop and ContentHeight.
    virtual void drawStatement(Canvas& window) = 0;
    // The account of drawn row i.
    virtual Currency rowFolio(int i) const = 0;
    // The end date the drill-down hands to the ledger; none leaves its dates.
    virtual std::optional<QString> drillDownEndDate() const = 0;
    // The image buttons' commands.
    virtual void printStatement() = 0;
    virtual void emailStatement() = 0;
    virtual void copyStatement() = 0;
    // What a window does before a drill-down opens the ledger; nothing by default.
    virtual void beforeDrillDown(Qt::MouseButton) {}
    // Whether the rows roll sub-accounts into their control account.
    virtual bool rollsUpSubAccounts() const { return false; }
    // The twips under the visible statement that the scroll range keeps
    // free at its end; the tool band's height by default.
    virtual double scrollEndMargin() const;

    // Adds Send... to the window's File menu: the statement as an e-mail,
    // as the envelope button writes it.
    void addSendItem(QMenu* fileMenu);
    // Paints the tool band over the drawing: its black lower edge and the
    // main window's toolbar picture down to the scroll bar's top.
    void paintToolBand();
    QWidget* client() const { return m_surface; }
    // A designed length in twips as screen pixels, at the scale the program runs at.
    int ScreenPixels(double twips) const;

    BookSession& m_session;

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createFrameControls();

    StatementSurface* m_surface = nullptr;
    QColor m_background = Qt::white;
    bool m_resizing = false;
};
