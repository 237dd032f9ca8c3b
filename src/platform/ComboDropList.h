#pragma once
// The list an account box shows while the user types ahead: the box's
// items under the box with the current one highlighted. Unlike the box's
// own pop-up it never takes the keyboard, so every further key still
// reaches the box (the next letter of the name, Enter, Escape, Tab). A
// click on an item chooses it as a click in the box's own list does. It
// closes when the box loses the focus or is hidden, on Enter, Escape, Tab
// and Shift+Tab, and when the box's window moves, hides or loses activation.

#include <QListView>

class QComboBox;

class ComboDropList : public QListView {
    Q_OBJECT
public:
    // Shows the list of the box (made on first use, owned by the box).
    static void Open(QComboBox* combo);
    // Closes it; nothing happens for a box whose list never showed.
    static void Close(QComboBox* combo);
    // Whether the box's list is showing.
    static bool IsOpen(const QComboBox* combo);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit ComboDropList(QComboBox* combo);
    static ComboDropList* of(const QComboBox* combo);
    void place();
    void followCurrent();
    void choose(const QModelIndex& index);

    QComboBox* m_combo;
    QWidget* m_watchedWindow = nullptr;
};
