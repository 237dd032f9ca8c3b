// The chart editor's nine type boxes: a click chooses the selected
// account's type; by keys they are one Tab stop (the box of the type shown)
// right after the selected row's folio, so that Tab walks name, folio and
// type of an account; there the arrow keys choose the type before or after
// and Tab goes on to the next row. Accounts > Type chooses it from the menu.

#include "chart/ConfigAccounts.h"
#include "shell/CommandGuard.h"

#include "chart/ChartSurface.h"
#include "controls/EventHook.h"
#include "core/BookSession.h"
#include "ledger/ChartEditing.h"
#include "ledger/ChartText.h"

#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>

namespace {

// The type an arrow key moves to from `type`; `type` itself for any other key.
int TypeAfterKey(int type, int key, int types)
{
    switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Left:
        return std::max(type - 1, 0);
    case Qt::Key_Down:
    case Qt::Key_Right:
        return std::min(type + 1, types - 1);
    case Qt::Key_Home:
        return 0;
    case Qt::Key_End:
        return types - 1;
    default:
        return type;
    }
}

} // namespace

void ConfigAccounts::connectTypeChoices()
{
    auto* group = new QActionGroup(TypeMenu);
    for (int k = 0; k < Types; ++k) {
        QLabel* type = CurrentAsset[std::size_t(k)];
        m_typeHooks.push_back(EventHook::Install(type, [this, k](QEvent* event) { return typeBoxEvent(k, event); }));
        QAction* item = TypeItems[std::size_t(k)];
        item->setCheckable(true);
        group->addAction(item);
        ConnectCommand(item, this, [this, k] { setSelectedType(k); });
    }
    // The mark shows the selected account's type.
    connect(TypeMenu, &QMenu::aboutToShow, this,
            [this] { TypeItems[std::size_t(selectedType())]->setChecked(true); });
}

void ConfigAccounts::placeTypeStopAfterRow(int row)
{
    // The selected account's details and address follow its type, so that
    // every account's notes are reached by keys from its own row.
    QWidget* after = Folio[std::size_t(row)];
    for (QLabel* type : CurrentAsset) {
        setTabOrder(after, type);
        after = type;
    }
    for (QWidget* notes : {static_cast<QWidget*>(ANote), static_cast<QWidget*>(ANote2)}) {
        setTabOrder(after, notes);
        after = notes;
    }
    setTabOrder(after, row + 1 < Rows ? static_cast<QWidget*>(RenameAccount[std::size_t(row + 1)]) : Dsh);
}

bool ConfigAccounts::typeBoxEvent(int Index, QEvent* event)
{
    QLabel* box = CurrentAsset[std::size_t(Index)];
    switch (event->type()) {
    case QEvent::MouseMove:
        CurrentAsset_MouseMove(Index);
        return false;
    case QEvent::MouseButtonRelease: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton && box->rect().contains(mouse->position().toPoint()))
            CurrentAsset_Click(Index);
        return false;
    }
    case QEvent::FocusIn: {
        // The boxes are one stop: the focus arrives on the type shown.
        const int shown = selectedType();
        if (Index != shown) {
            CurrentAsset[std::size_t(shown)]->setFocus(static_cast<QFocusEvent*>(event)->reason());
            return true;
        }
        box->setFrameStyle(QFrame::Box | QFrame::Plain);
        return false;
    }
    case QEvent::FocusOut:
        box->setFrameStyle(QFrame::NoFrame);
        return false;
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
            return false; // the menus' keys
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
            // On past the nine boxes, not through them.
            QWidget* next = key->key() == Qt::Key_Tab ? CurrentAsset[Types - 1]->nextInFocusChain()
                                                      : CurrentAsset[0]->previousInFocusChain();
            while (next && next != box && !((next->focusPolicy() & Qt::TabFocus) != 0 && next->isVisible() && next->isEnabled()))
                next = key->key() == Qt::Key_Tab ? next->nextInFocusChain() : next->previousInFocusChain();
            if (next)
                next->setFocus(key->key() == Qt::Key_Tab ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
        const int chosen = TypeAfterKey(Index, key->key(), Types);
        if (chosen == Index)
            return false;
        setSelectedType(chosen);
        CurrentAsset[std::size_t(chosen)]->setFocus(Qt::OtherFocusReason);
        return true;
    }
    default:
        return false;
    }
}

void ConfigAccounts::setSelectedType(int type)
{
    {
        auto change = m_session.changeChart();
        if (!SetChartType(*change, SelectedAccountIndex, type))
            change.keepUnmarked();
    }
    showSelectedType();
}

int ConfigAccounts::selectedType() const
{
    const int stored = m_session.book().AccType[std::size_t(SelectedAccountIndex)];
    return stored >= 0 && stored <= 8 ? stored : 8; // any other code shows as "Other"
}
