#pragma once
// The single windows: one default instance per name, created on first use
// and reused afterwards. Unloading destroys the instance and the next use
// creates a fresh one; so does the user closing it (the instance is
// destroyed on close). Hiding keeps it as it is. A window registered for the
// book is also unloaded with the book's windows (loading a file, carrying
// the balances over), because what it shows would no longer be the book's.

#include <QHash>
#include <QPointer>
#include <QString>
#include <QWidget>

class WindowRegistry {
public:
    enum class Scope {
        Program, // lives until it is unloaded or closed
        Book,    // also unloaded with the book's windows
    };

    // The instance of `name`, created as a W on first use. The default name
    // is the class name.
    template <class W>
    W* instance(const QString& name, Scope scope = Scope::Program)
    {
        Slot& slot = m_slots[name];
        if (!slot.window) {
            auto* window = new W();
            window->setAttribute(Qt::WA_DeleteOnClose);
            slot.window = window;
            slot.scope = scope;
        }
        return qobject_cast<W*>(slot.window.data());
    }
    template <class W>
    W* instance(Scope scope = Scope::Program)
    {
        return instance<W>(QString::fromLatin1(W::staticMetaObject.className()), scope);
    }

    // The instance of `name` if it is loaded, without creating it.
    QWidget* find(const QString& name) const;
    bool isLoaded(const QString& name) const { return find(name) != nullptr; }

    // Unloads the instance of `name`, if loaded; the next use creates another.
    void unload(const QString& name);
    template <class W>
    void unload()
    {
        unload(QString::fromLatin1(W::staticMetaObject.className()));
    }

    // Unloads every loaded instance registered for the book.
    void unloadBookWindows();

private:
    struct Slot {
        QPointer<QWidget> window;
        Scope scope = Scope::Program;
    };
    QHash<QString, Slot> m_slots;
};
