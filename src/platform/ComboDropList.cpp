/*
 * Shows a combo box's items in a separate window that leaves the keyboard with the box. The list
 * is a child of its box and is found again by object name, so the static functions need nothing
 * but the box. It displays the box's own model, follows its current index through a signal, and
 * passes a click back as a choice. An event filter on the box and on its window hides the list
 * when either changes or a closing key comes.
 */
#include "platform/ComboDropList.h"

#include "platform/KeyCodes.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QScreen>

namespace {

const char* const ListName = "typeAheadList";

} // namespace

ComboDropList::ComboDropList(QComboBox* combo) : QListView(combo), m_combo(combo)
{
    setObjectName(QLatin1String(ListName));
    // A tool-tip window: no frame of the window manager, never activated,
    // never given the keyboard.
    setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    viewport()->setFocusPolicy(Qt::NoFocus);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Sharing model, root and column means that a row here is the same number as an index in the
    // box, which followCurrent and choose rely on.
    setModel(combo->model());
    setRootIndex(combo->rootModelIndex());
    setModelColumn(combo->modelColumn());
    connect(this, &QListView::clicked, this, &ComboDropList::choose);
    connect(combo, &QComboBox::currentIndexChanged, this, &ComboDropList::followCurrent);
    // The box is watched from construction on; its window is added in Open.
    combo->installEventFilter(this);
}

ComboDropList* ComboDropList::of(const QComboBox* combo)
{
    return combo->findChild<ComboDropList*>(QLatin1String(ListName), Qt::FindDirectChildrenOnly);
}

void ComboDropList::Open(QComboBox* combo)
{
    ComboDropList* list = of(combo);
    if (!list)
        list = new ComboDropList(combo);
    QWidget* window = combo->window();
    // Checked at each opening, because the box may have been moved to another window since the
    // last one.
    if (list->m_watchedWindow != window) {
        window->installEventFilter(list);
        list->m_watchedWindow = window;
    }
    // Placed first, so that followCurrent scrolls with the list at its final size.
    list->place();
    list->followCurrent();
    list->show();
    list->raise();
}

void ComboDropList::Close(QComboBox* combo)
{
    if (ComboDropList* list = of(combo))
        list->hide();
}

bool ComboDropList::IsOpen(const QComboBox* combo)
{
    const ComboDropList* list = of(combo);
    return list && list->isVisible();
}

void ComboDropList::place()
{
    // With a limit of 10, 3 items give 3 rows and 40 give 10; an empty box still gets one row.
    const int rows = std::max(1, std::min(m_combo->count(), m_combo->maxVisibleItems()));
    // Without a first row the size hint is -1, and the font's height takes over.
    const int rowHeight = std::max(sizeHintForRow(0), fontMetrics().height());
    QRect area(m_combo->mapToGlobal(QPoint(0, m_combo->height())),
               QSize(m_combo->width(), rows * rowHeight + 2 * frameWidth()));
    // Above the box when there is no room below it on the screen.
    if (const QScreen* screen = m_combo->screen()) {
        const QRect available = screen->availableGeometry();
        // Puts the list's last pixel row just above the top edge of the box.
        if (area.bottom() > available.bottom())
            area.moveBottom(m_combo->mapToGlobal(QPoint(0, 0)).y() - 1);
    }
    setGeometry(area);
}

void ComboDropList::followCurrent()
{
    // With no current item the index is -1, which gives an invalid model index and clears the
    // highlight.
    const QModelIndex current = m_combo->model()->index(m_combo->currentIndex(), m_combo->modelColumn(),
                                                        m_combo->rootModelIndex());
    setCurrentIndex(current);
    if (current.isValid())
        scrollTo(current, QAbstractItemView::PositionAtTop);
}

void ComboDropList::choose(const QModelIndex& index)
{
    // Hidden first, so that code reacting to the signals below finds the list closed.
    hide();
    if (!index.isValid())
        return;
    m_combo->setCurrentIndex(index.row());
    // Setting the index from code does not emit the box's signals for a user's choice, so they are
    // sent by hand, even when the clicked row was already current.
    emit m_combo->activated(index.row());
    emit m_combo->textActivated(m_combo->itemText(index.row()));
}

bool ComboDropList::eventFilter(QObject* watched, QEvent* event)
{
    // A hidden list has nothing to close, so the filter costs little while it stays installed.
    if (!isVisible())
        return false;
    switch (event->type()) {
    case QEvent::FocusOut:
    case QEvent::Hide:
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::WindowDeactivate:
        // Other events of these types, from objects that are neither the box nor the window last
        // watched, leave the list open.
        if (watched == m_combo || watched == m_watchedWindow)
            hide();
        break;
    case QEvent::KeyPress:
        if (watched == m_combo) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (MovesFocus(*key) || key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter
                || key->key() == Qt::Key_Escape)
                hide();
        }
        break;
    default:
        break;
    }
    // The event is passed on in every case: Enter closes the list and still reaches the box.
    return false;
}
