#pragma once
// The single windows: one default instance per name, created on first use
// and reused afterwards. Unloading lets the name go at once, runs the
// window's unload event Form_Unload (when it has one; one that returns
// false keeps the window loaded), hides the window and destroys it when the
// event loop next runs; the next use creates a fresh one. The closing
// policy says what the user's close (the close box, Escape) and a dialog's
// answer do: unload the window, or only hide it so that it keeps its state
// for the next use. A close goes through the window's closeEvent, which
// does the window's own unload work there and may refuse. A window
// registered for the book is also unloaded with the book's windows (loading
// a file, carrying the balances over), because what it shows would no
// longer be the book's.

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <concepts>

class BookSession;

class WindowRegistry {
public:
    enum class Scope {
        Program, // lives until it is unloaded or closed
        Book,    // also unloaded with the book's windows
    };
    enum class Closing {
        Unloads, // closing or answering it unloads it
        Hides,   // closing or answering it hides it; it stays loaded with its state
    };

    WindowRegistry() = default;
    WindowRegistry(const WindowRegistry&) = delete;
    WindowRegistry& operator=(const WindowRegistry&) = delete;

    // The instance of `name`, created as a W on first use. The default name
    // is the class name. Scope and closing policy are those of the first use.
    template <class W>
    W* instance(const QString& name, Scope scope = Scope::Program, Closing closing = Closing::Unloads)
    {
        return instanceMadeBy<W>(name, scope, closing, [] { return new W(); });
    }
    template <class W>
    W* instance(Scope scope = Scope::Program, Closing closing = Closing::Unloads)
    {
        return instance<W>(nameOf<W>(), scope, closing);
    }
    template <class W>
    W* instance(Closing closing)
    {
        return instance<W>(nameOf<W>(), Scope::Program, closing);
    }

    // The same for a window of the open book: created as W(session).
    template <class W>
    W* instance(BookSession& session, Scope scope = Scope::Program, Closing closing = Closing::Unloads)
    {
        return instanceMadeBy<W>(nameOf<W>(), scope, closing, [&session] { return new W(session); });
    }
    template <class W>
    W* instance(BookSession& session, Closing closing)
    {
        return instance<W>(session, Scope::Program, closing);
    }
    template <class W>
    W* instance(BookSession& session, const QString& name, Scope scope = Scope::Program,
                Closing closing = Closing::Unloads)
    {
        return instanceMadeBy<W>(name, scope, closing, [&session] { return new W(session); });
    }

    // The instance of `name` if it is loaded, without creating it.
    QWidget* find(const QString& name) const;
    bool isLoaded(const QString& name) const { return find(name) != nullptr; }
    template <class W>
    bool isLoaded() const
    {
        return isLoaded(nameOf<W>());
    }
    // The loaded instance of W, or null, without creating it.
    template <class W>
    W* loaded() const
    {
        return qobject_cast<W*>(find(nameOf<W>()));
    }

    // Unloads the instance of `name`, if loaded; the next use creates
    // another. False when its unload event refused, and it stays loaded.
    bool unload(const QString& name);
    template <class W>
    bool unload()
    {
        return unload(nameOf<W>());
    }

    // Unloads every loaded instance registered for the book.
    void unloadBookWindows();

    // Destroys every loaded instance at once, without its unload event, and
    // lets every name go: at the end of the program (or of a test), so that
    // no window outlives the application object.
    void destroyAll();

private:
    using UnloadEvent = bool (*)(QWidget*);
    struct Slot {
        QPointer<QWidget> window;
        Scope scope = Scope::Program;
        Closing closing = Closing::Unloads;
        UnloadEvent unloadEvent = nullptr;
    };

    // Sees each close of a registered window after the window has decided
    // on it, and lets the name of a window that closing unloads go at once.
    class CloseWatch : public QObject {
    public:
        explicit CloseWatch(WindowRegistry& registry) : m_registry(registry) {}
        bool eventFilter(QObject* watched, QEvent* event) override;

    private:
        WindowRegistry& m_registry;
    };

    template <class W, class Make>
    W* instanceMadeBy(const QString& name, Scope scope, Closing closing, Make make)
    {
        Slot& slot = m_slots[name];
        if (!slot.window) {
            W* window = make();
            slot = Slot{window, scope, closing, unloadEventOf<W>()};
            watch(window, closing);
        }
        return qobject_cast<W*>(slot.window.data());
    }
    template <class W>
    static QString nameOf()
    {
        return QString::fromLatin1(W::staticMetaObject.className());
    }
    template <class W>
    static UnloadEvent unloadEventOf()
    {
        if constexpr (requires(W& w) { { w.Form_Unload() } -> std::same_as<bool>; })
            return [](QWidget* window) { return static_cast<W*>(window)->Form_Unload(); };
        else if constexpr (requires(W& w) { w.Form_Unload(); })
            return [](QWidget* window) {
                static_cast<W*>(window)->Form_Unload();
                return true;
            };
        else
            return nullptr;
    }

    void watch(QWidget* window, Closing closing);
    bool unloadSlot(Slot& slot);
    // Lets the name of a window that closed or answered go, when closing unloads it.
    void closed(QWidget* window);

    QHash<QString, Slot> m_slots;
    CloseWatch m_closes{*this};
};
