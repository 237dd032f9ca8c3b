// The entry-group editor's rows: what each row shows (from the layout of
// the lines), the focus on a row, the keys the boxes take and what they
// store into the working copy. A box stores only when the user changed
// its text.

#include "chart/RecurringEntries.h"

#include "shell/AccountBoxFolios.h"

#include "chart/GroupRowColours.h"
#include "controls/FieldEvents.h"
#include "controls/FieldKeys.h"
#include "controls/ImageControl.h"
#include "controls/KelVerticalScroll.h"
#include "shell/ComboAutoComplete.h"
#include "core/EntryFieldNumbers.h"
#include "core/Lookups.h"
#include "chart/GroupRowLayout.h"
#include "core/BookSession.h"
#include "platform/StringIds.h"
#include "platform/StringTable.h"
#include "platform/Twips.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace {

void SetBackground(QWidget* box, const QColor& colour)
{
    QPalette palette = box->palette();
    // Each redraw calls this for three boxes in every shown row, so an unchanged colour returns
    // before setPalette makes the box repaint.
    if (palette.color(QPalette::Base) == colour)
        return;
    palette.setColor(QPalette::Base, colour);
    box->setPalette(palette);
}

void SetLabelColour(QLabel* label, const QColor& colour)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

// Sets the text only when it differs, so a redraw never marks a box edited.
void ShowText(QLineEdit* box, const QString& text)
{
    if (box->text() != text)
        box->setText(text);
    // Runs even when the text was equal, so a redraw drops the edited flag of every box it fills.
    // An edit must therefore be stored before the redraw, or the KeyUp handlers will pass it over.
    box->setModified(false);
}

} // namespace

// Ties one row's four boxes to handlers that take the row number. All four share
// Account_Name_KeyDown and Folio_GotFocus, so arrows and focus work alike in each of them. The
// KeyUp handlers of the three line edits also run on lost focus, which stores text that came in
// without a key, such as a paste by mouse; their edited flag keeps the second call from storing
// twice.
void RecurringEntries::hookRow(int row)
{
    const auto k = std::size_t(row);
    auto keyDown = [this, row](std::int16_t& code, std::int16_t shift) { Account_Name_KeyDown(row, code, shift); };
    auto gotFocus = [this, row] { Folio_GotFocus(row); };
    HookFieldEvents(Folio[k], {.keyDown = keyDown,
                               .keyPress = [this](std::int16_t& ascii) { Folio_KeyPress(ascii); },
                               .keyUp = [this, row](std::int16_t&, std::int16_t) { Folio_KeyUp(row); },
                               .gotFocus = gotFocus,
                               .lostFocus = [this, row] { Folio_KeyUp(row); }});
    // The combo has no keyUp hook: a chosen or completed name is stored when the focus leaves, or
    // by commitRow when an arrow key scrolls.
    HookFieldEvents(Account_Name[k],
                    {.keyDown = keyDown,
                     .keyPress = [this, row](std::int16_t& ascii) { ComboAutoComplete(Account_Name[std::size_t(row)], ascii); },
                     .gotFocus = gotFocus,
                     .lostFocus = [this, row] { Account_Name_LostFocus(row); }});
    HookFieldEvents(AmountText[k], {.keyDown = keyDown,
                                    .keyPress = [this](std::int16_t& ascii) { AmountText_KeyPress(ascii); },
                                    .keyUp = [this, row](std::int16_t&, std::int16_t) { AmountText_KeyUp(row); },
                                    .gotFocus = gotFocus,
                                    .lostFocus = [this, row] { AmountText_KeyUp(row); }});
    HookFieldEvents(AccNote[k], {.keyDown = keyDown,
                                 .keyUp = [this, row](std::int16_t&, std::int16_t) { AccNote_KeyUp(row); },
                                 .gotFocus = gotFocus,
                                 .lostFocus = [this, row] { AccNote_KeyUp(row); }});
    // The scroller and the title box exist once, so they are hooked with the first row only and
    // not 61 times.
    if (row == 0) {
        HookFieldEvents(ScrollAcc, {.gotFocus = [this] { ScrollAcc_GotFocus(); }});
        HookFieldEvents(GroupLabels, {.keyDown = [this](std::int16_t& code, std::int16_t) { GroupLabels_KeyDown(code); },
                                      .keyUp = [this](std::int16_t&, std::int16_t) { GroupLabels_KeyUp(); }});
    }
}

void RecurringEntries::showFrom(std::int32_t topLine)
{
    // The range goes first, so that topLine is set against the group's present last line, which an
    // insertion or deletion may just have moved.
    ScrollAcc->setValueMax(m_model.GroupLastLine);
    ScrollAcc->Refresh();
    ScrollAcc->setValue(topLine);
}

// Every scroll ends here, whether from the bar, the arrow keys or showFrom: the scroller's value
// becomes the model's top line and the rows are painted from it.
void RecurringEntries::ScrollAcc_Change()
{
    m_model.GroupTopLine = ScrollAcc->Value();
    // The last line lies before the first, an empty range, so no row is marked as copied.
    paintRows(-1, -2);
}

// Fills the fixed set of rows from the layout of the lines that start at GroupTopLine. The layout
// works in twips, so the real box height is converted on the way in and each place is converted
// back to pixels. Everything shown comes from the working copy, never from what the boxes held
// before.
void RecurringEntries::paintRows(std::int32_t copiedFirst, std::int32_t copiedLast)
{
    const Book& book = m_session.book();
    const EntryTextRules plain{CurrentNumberChars(m_session.state()).decimal, false};
    const int rowHeight = PixelsToTwips(Account_Name[0]->height());
    const std::vector<GroupRowPlace> places =
        LayoutGroupRows(m_model.lines(), m_model.GroupTopLine, rowHeight, copiedFirst, copiedLast);
    for (int row = 0; row < Rows; ++row) {
        const auto k = std::size_t(row);
        const GroupRowPlace& place = places[k];
        // Hidden ahead of the test for unshown rows, so both those and rows without a note lose
        // the label; only the note branch shows it again.
        CrDrLabel2[k]->hide();
        if (!place.shown) {
            for (QWidget* part : {static_cast<QWidget*>(Folio[k]), static_cast<QWidget*>(Account_Name[k]),
                                  static_cast<QWidget*>(AmountText[k]), static_cast<QWidget*>(AccNote[k]),
                                  static_cast<QWidget*>(CrDrLabel[k])})
                part->hide();
            continue;
        }
        const EntryLine& line = m_model.line(place.line);
        CrDrLabel[k]->setVisible(place.sideLabel);
        CrDrLabel[k]->setText(LoadResString(place.credit ? StringId::CreditLabel : StringId::DebitLabel));
        SetLabelColour(CrDrLabel[k], place.credit ? Qt::red : Qt::black);
        CrDrLabel[k]->move(TwipsToPixels(place.labelLeft), TwipsToPixels(place.labelTop));
        const int boxTop = TwipsToPixels(place.boxTop);
        Folio[k]->move(TwipsToPixels(place.boxLeft), boxTop);
        // Each box starts where the one before it ends, so the widths that Form_Resize gave the
        // name boxes carry over to the amount's place.
        Account_Name[k]->move(Folio[k]->x() + Folio[k]->width(), boxTop);
        AmountText[k]->move(Account_Name[k]->x() + Account_Name[k]->width(), boxTop);
        const QColor background = GroupRowBackground(place.colour, palette());
        for (QWidget* box : {static_cast<QWidget*>(Folio[k]), static_cast<QWidget*>(Account_Name[k]),
                             static_cast<QWidget*>(AmountText[k])})
            SetBackground(box, background);
        ShowText(Folio[k], FolioText(line.LineFolio, plain));
        ShowAccountNameInBox(*Account_Name[k], AccountNameByFolio(book, line.LineFolio), line.LineFolio);
        // The leading :: is needed, since inside the class the plain name means the array of boxes
        // and not the function.
        ShowText(AmountText[k], ::AmountText(line.LineAmount, plain));
        for (QWidget* box : {static_cast<QWidget*>(Folio[k]), static_cast<QWidget*>(Account_Name[k]),
                             static_cast<QWidget*>(AmountText[k])})
            box->show();
        if (place.note) {
            // The note box lines up with the folio box, on a line of its own at noteTop.
            AccNote[k]->move(Folio[k]->x(), TwipsToPixels(place.noteTop));
            CrDrLabel2[k]->move(TwipsToPixels(31), TwipsToPixels(place.noteLabelTop));
            CrDrLabel2[k]->setText(LoadResString(StringId::NotesLabel));
            SetLabelColour(CrDrLabel2[k], Qt::blue);
            CrDrLabel2[k]->show();
            ShowText(AccNote[k], place.noteText);
            AccNote[k]->show();
        } else {
            AccNote[k]->hide();
        }
    }
}

void RecurringEntries::hideButtons()
{
    // Slot 0 of the array is never filled and stays null, so the two buttons are named by index
    // and not reached by a loop over the array.
    CompoundEntry[1]->hide();
    CompoundEntry[2]->hide();
}

// Makes the focused row's line the current one and puts the insert button of that line's side at
// the end of the row. When focusRow refuses the row, the buttons stay as they are.
void RecurringEntries::Folio_GotFocus(int row)
{
    if (!m_model.focusRow(row))
        return;
    const std::uint8_t kind = m_model.line(m_model.GroupCurrentLine).LineKind;
    hideButtons();
    // The kind is used as an index just below, so only the two sides that have a button may go
    // past here.
    if (kind != DebitLine && kind != CreditLine)
        return;
    ImageControl* button = CompoundEntry[kind];
    QLineEdit* amount = AmountText[std::size_t(row)];
    // The button takes the amount box's top exactly: Form_Resize finds the row to move it with by
    // comparing that top with the name box's.
    button->move(amount->x() + amount->width(), amount->y());
    if (m_model.sideHasRoom())
        button->show();
}

void RecurringEntries::Account_Name_KeyDown(int row, std::int16_t& KeyCode, std::int16_t)
{
    // A scroll puts another line into the row, and the button would then stand beside a line it
    // was not shown for.
    hideButtons();
    if (KeyCode == FieldKey::Up || KeyCode == FieldKey::Down)
        commitRow(row); // what the row holds is stored before another line scrolls in
    switch (KeyCode) {
    case FieldKey::Up:
        // The limits keep the value between 0 and GroupLastLine. The focus stays in the same row
        // while the lines move under it, so the user walks through the group without leaving the
        // box.
        if (ScrollAcc->Value() > 0)
            ScrollAcc->setValue(ScrollAcc->Value() - 1);
        KeyCode = 0;
        break;
    case FieldKey::Down:
        if (ScrollAcc->Value() < m_model.GroupLastLine)
            ScrollAcc->setValue(ScrollAcc->Value() + 1);
        KeyCode = 0;
        break;
    case FieldKey::Left:
    case FieldKey::Right:
        KeyCode = 0;
        break;
    case FieldKey::PageUp:
    case FieldKey::PageDown:
        Folio[0]->setFocus(Qt::OtherFocusReason);
        break;
    default:
        break;
    }
    // Worked out after the scroll, because the same row may now show a different line from the one
    // it held when the key went down.
    m_model.GroupCurrentLine = m_model.lineOfRow(row);
}

void RecurringEntries::commitRow(int row)
{
    // The folio goes first: Folio_KeyUp brings the name box to the new account before
    // Account_Name_LostFocus compares that box with the line. Boxes without a change store
    // nothing, so the call is harmless on an untouched row.
    Folio_KeyUp(row);
    Account_Name_LostFocus(row);
    AmountText_KeyUp(row);
    AccNote_KeyUp(row);
}

void RecurringEntries::Folio_KeyPress(std::int16_t& KeyAscii)
{
    // Only typed characters pass through here; pasted text does not, which is why Folio_KeyUp
    // still has to cope with text that is no folio.
    if (!FolioKeyPasses(KeyAscii, CurrentNumberChars(m_session.state()).decimal))
        KeyAscii = 0;
}

// Stores on each key release, so the working copy and the name box follow the typing: entering 12
// key by key stores 1 first and then 12.
void RecurringEntries::Folio_KeyUp(int row)
{
    QLineEdit* box = Folio[std::size_t(row)];
    if (!box->isModified())
        return;
    box->setModified(false);
    // storeFolio takes no line number and works on the current line, so that must be set first.
    m_model.GroupCurrentLine = m_model.lineOfRow(row);
    // Text that is no folio stores no account (0), its box marked: the
    // editor does not close while it shows, nor while the line books an
    // amount on no account.
    const Currency folio = ReadFolioBox(box->text(), CurrentNumberChars(m_session.state()).decimal).value_or(Currency());
    if (m_model.storeFolio(folio))
        markChanged();
    ShowAccountNameInBox(*Account_Name[std::size_t(row)], AccountNameByFolio(m_session.book(), folio), folio);
}

void RecurringEntries::Account_Name_LostFocus(int row)
{
    const std::int32_t line = m_model.lineOfRow(row);
    const Book& book = m_session.book();
    // The chosen item's account, not the first of its name; the line's own
    // account writes nothing, and a name no account has leaves the folio as it was.
    const Currency lineFolio = m_model.line(line).LineFolio;
    const Currency folio = ChosenAccountForLine(*Account_Name[std::size_t(row)], book, lineFolio);
    // Zero means that the name led to no account, so a mistyped name cannot wipe out a stored
    // folio.
    if (folio.isZero() || folio == lineFolio)
        return;
    m_model.GroupCurrentLine = line;
    if (m_model.storeFolio(folio))
        markChanged();
    // ShowText also clears the folio box's edited flag, so Folio_KeyUp does not store the same
    // folio again.
    ShowText(Folio[std::size_t(row)], FolioText(folio, CurrentEntryTextRules(m_session)));
}

void RecurringEntries::AmountText_KeyPress(std::int16_t& KeyAscii)
{
    const NumberChars chars = CurrentNumberChars(m_session.state());
    if (!AmountKeyPasses(KeyAscii, chars.group, chars.decimal))
        KeyAscii = 0;
}

void RecurringEntries::AmountText_KeyUp(int row)
{
    QLineEdit* box = AmountText[std::size_t(row)];
    if (!box->isModified())
        return;
    box->setModified(false);
    const NumberChars chars = CurrentNumberChars(m_session.state());
    // The decimal character comes before the group character here, while AmountKeyPasses takes
    // them the other way round; keep the two orders apart when changing either call.
    const AmountReading amount = ReadAmountText(box->text(), chars.decimal, chars.group);
    // Set ahead of the negative case, which reads the stored amount back from this line.
    m_model.GroupCurrentLine = m_model.lineOfRow(row);
    if (amount.kind == AmountReading::Negative) {
        // A pasted negative amount is not taken: the box shows the stored one again.
        ShowText(box, ::AmountText(m_model.line(m_model.GroupCurrentLine).LineAmount, {chars.decimal, false}));
        // Returns before storeAmount, so the line keeps its amount and the book is not marked.
        return;
    }
    // Text that is not an amount stores nothing (0), its box marked.
    if (m_model.storeAmount(amount.value))
        markChanged();
}

void RecurringEntries::AccNote_KeyUp(int row)
{
    QLineEdit* box = AccNote[std::size_t(row)];
    if (!box->isModified())
        return;
    box->setModified(false);
    // The note belongs to the line shown in this row, and storeNote, like the other stores, writes
    // to the current line.
    m_model.GroupCurrentLine = m_model.lineOfRow(row);
    if (m_model.storeNote(box->text()))
        markChanged();
}

void RecurringEntries::ScrollAcc_GotFocus()
{
    // With the focus on the scroller no row is being edited, and the lines are about to move, so
    // no insert button may stay beside a row.
    hideButtons();
}
