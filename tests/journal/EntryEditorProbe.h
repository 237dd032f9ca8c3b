/*
 * Binds references to one editor's controls and state, so a test reads and changes the editor's
 * live members rather than copies. A test gets this view from Probe, given either the editor or
 * the main window that holds one, then inspects controls through it or calls a handler, which
 * passes straight to the editor. Nothing is owned here: the editor must outlive each view made
 * from it.
 */
#pragma once
// The test seam of the entry editor: its controls, its state and the field
// handlers that tests drive directly, reached without making them public.

#include "journal/EntryEditor.h"
#include "journal/TAcount.h"

// The reference members make a probe copyable but not assignable, so a test that turns to another
// editor makes a new one.
struct EntryEditorProbe {
    explicit EntryEditorProbe(EntryEditor& e)
        : editor(e), xFrame1(&e), eBox(e.eBox), JournalID(e.JournalID), Datetext(e.Datetext), CELablel(e.CELablel),
          GL(e.GL), Reconcile(e.Reconcile), DebitFolio(e.DebitFolio), DebitAccName(e.DebitAccName),
          DebitAmountText(e.DebitAmountText), CreditFolio(e.CreditFolio), CreditAccName(e.CreditAccName),
          CreditAmountText(e.CreditAmountText), AccNote(e.AccNote), CompoundEntry(e.CompoundEntry),
          CalcCompound(e.CalcCompound), CompShadow(e.CompShadow), EScroll(e.EScroll), EntryBoxOffset(e.EntryBoxOffset),
          NextRowTop(e.NextRowTop), LastDebitRow(e.LastDebitRow), LastCreditRow(e.LastCreditRow),
          DebitTotal(e.DebitTotal), CreditTotal(e.CreditTotal)
    {
    }

    // The handlers tests run as the fields' events would.
    void DrCrArrange() { editor.DrCrArrange(); }
    void DateText_LostFocus() { editor.DateText_LostFocus(); }
    void DebitFolio_LostFocus(int Index) { editor.DebitFolio_LostFocus(Index); }
    void CreditFolio_LostFocus(int Index) { editor.CreditFolio_LostFocus(Index); }
    void DebitAccName_LostFocus(int Index) { editor.DebitAccName_LostFocus(Index); }
    void CreditAccName_LostFocus(int Index) { editor.CreditAccName_LostFocus(Index); }
    // Needs a variable, not a literal, because the index is taken by non-const reference.
    void Reconcile_Click(int& Index) { editor.Reconcile_Click(Index); }
    void CompoundEntry_MouseMove(int Index) { editor.CompoundEntry_MouseMove(Index); }
    void CompoundEntry_MouseUp(int Index) { editor.CompoundEntry_MouseUp(Index); }
    void AccNote_DblClick() { editor.AccNote_DblClick(); }

    EntryEditor& editor;
    EtchedFrame* xFrame1; // the editor is the entry panel's frame
    // These refer to the editor's pointers themselves, so a control created or replaced after the
    // probe was made is still reached.
    QWidget*& eBox;
    QLineEdit*& JournalID;
    CalanderForm*& Datetext;
    QLabel*& CELablel;
    std::array<QLabel*, 10>& GL;
    std::array<ImageControl*, 2>& Reconcile;
    EntryRowBoxes<QLineEdit>& DebitFolio;
    EntryRowBoxes<QComboBox>& DebitAccName;
    EntryRowBoxes<QLineEdit>& DebitAmountText;
    EntryRowBoxes<QLineEdit>& CreditFolio;
    EntryRowBoxes<QComboBox>& CreditAccName;
    EntryRowBoxes<QLineEdit>& CreditAmountText;
    QLineEdit*& AccNote;
    std::array<ImageControl*, 3>& CompoundEntry;
    ImageControl*& CalcCompound;
    ImageControl*& CompShadow;
    KelVerticalScroll*& EScroll;
    std::int32_t& EntryBoxOffset;
    std::int32_t& NextRowTop;
    std::int16_t& LastDebitRow;
    std::int16_t& LastCreditRow;
    Currency& DebitTotal;
    Currency& CreditTotal;
};

inline EntryEditorProbe Probe(EntryEditor& editor)
{
    return EntryEditorProbe(editor);
}

// A const window is enough, since editor() still gives an editor that can be changed.
inline EntryEditorProbe Probe(const TAcount& window)
{
    return EntryEditorProbe(window.editor());
}
