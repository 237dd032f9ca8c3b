#pragma once
// A list of windows of one kind in the order they were opened, for the
// commands that open a new window on every request. The list only grows: a
// window that is closed or unloaded keeps its place (its guarded pointer
// then reads null) and no place is ever reused.

#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <vector>

class WindowList {
public:
    // How many windows were ever added.
    std::int32_t count() const { return std::int32_t(m_windows.size()); }

    // The window at a place; nullptr when it was destroyed or the place is
    // outside the list.
    QWidget* at(std::int32_t index) const;
    template <class W>
    W* at(std::int32_t index) const
    {
        return qobject_cast<W*>(at(index));
    }

    // Adds a window at the next place.
    void append(QWidget* window);

    // Unloads every window of the list that still exists; the places and
    // the count stay as they are.
    void unloadAll();

    // Destroys every window of the list that still exists, at once; the
    // places and the count stay.
    void destroyAll();

    // How many of the windows still exist.
    std::int32_t liveCount() const;

private:
    std::vector<QPointer<QWidget>> m_windows;
};
