#pragma once
// The print-setup dialog ("Print Page(s)...") behind the printing of the
// ledgers and statements: printer, paper size among those the printer
// accepts, orientation, colour, quality, duplex, text size and copies.
// Printer choices go straight to the printer in use as they are clicked;
// the answer is the number of copies in the session's PrintCopies (0 when
// cancelled) and the text size of PxSize. Loaded at its first use, then
// only shown and hidden, so every choice stays for the next print.

#include "files/PrintformerProtocol.h"

#include <QDialog>

#include <array>
#include <cstdint>

class BookSession;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QScrollBar;
class QToolButton;

constexpr int PaperSlots = 42;

class Printformer : public QDialog {
    Q_OBJECT
public:
    // The one instance, loaded for `session` at its first use (and afresh
    // when it was kept for another session).
    static Printformer& Instance(BookSession& session);
    static bool IsLoaded();
    // Unloads the instance, so that the next use loads it afresh.
    static void Unload();

    // Shows the dialog modally, centred over the owner, and returns its
    // answer. A dialog that could not load reports "Printer Trouble" and
    // answers 0 copies.
    static PrintSetupAnswer Ask(BookSession& session, QWidget* owner);

    // Probes the printer in use for the 41 paper sizes and lists those it accepts.
    void AllPages();
    // PxSize's text size as a scale, held within 0.2 and 4.
    double TextScale() const;

    // Controls, named and indexed as designed (index 0 of the arrays unused).
    QComboBox* Combo2 = nullptr; // page type
    QComboBox* PxSize = nullptr; // text size
    std::array<QToolButton*, 3> DPIColorIt{};
    std::array<QFrame*, 3> DPIcolorFram{};
    std::array<QToolButton*, 5> DPIBox{};
    std::array<QFrame*, 5> DPIFram{};
    std::array<QToolButton*, 3> PorL{};
    std::array<QFrame*, 3> ShapL{};
    QComboBox* Combo1 = nullptr; // printer
    QLineEdit* Copying = nullptr;
    QScrollBar* VScroll1 = nullptr;
    QCheckBox* Check1 = nullptr; // Duplex
    QPushButton* Command2 = nullptr; // Cancel
    QPushButton* Command1 = nullptr; // Print

    // The paper codes the printer accepted, in ascending order; slot e is entry e of Combo2.
    std::array<std::int16_t, PaperSlots> PaperCodes{};
    std::int16_t PaperCount = 0;
    std::int16_t LoadedPaperSize = 0;
    std::int16_t PaperListIndex = 0;

    // Event handlers.
    void Form_Load();
    void Combo1_Click();
    void Combo2_Click();
    void PorL_MouseDown(int Index);
    void DPIColorIt_Click(int Index);
    void DPIBox_Click(int Index);
    void VScroll1_Change();
    void PxSize_LostFocus();
    void Check1_Click();
    void Command1_Click();
    void Command2_Click();

public slots:
    // Escape answers as Cancel does.
    void reject() override;

protected:
    // The close box hides the dialog as Cancel does; it stays loaded.
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class WindowRegistry;
    explicit Printformer(BookSession& session, QWidget* parent = nullptr);
    BookSession& m_session;
    void buildControls();
    QGroupBox* group(const QString& caption, int left, int top, int width, int height);
    // Shows the marks of the printer's orientation, colour mode and quality.
    void showMarks();
    // Applies the marked orientation, colour, quality and duplex to the printer.
    void applyMarks();
    void selectPaperEntry(int index);

    bool m_loadFailed = false;
};
