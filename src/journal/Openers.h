#pragma once
// What the main window's window openers share: opening one more window of a
// kind into its list (with the busy display while it is built) and the
// set-up of the reconciliation views. Each opener tests help mode before it
// calls these; the protected ones pass the administrator gate first.

#include "controls/KelVerticalScroll.h"
#include "controls/WindowTint.h"
#include "shell/BusyDisplay.h"
#include "shell/WindowList.h"

#include <QPixmapCache>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>

class BookSession;

enum class Busy { No, Yes };

// Opens one more window of kind W for `list`: makes it with `make`, lets
// `prepare` set it up, shows it modeless without owner, and only then
// counts it in the list. A busy opener keeps the main window disabled, with
// the hourglass, from the creation until the window shows. The window is
// destroyed when the user closes it; its place in the list stays.
template <class W, class Make, class Prepare>
W* OpenMadeInList(QWidget* mainWindow, WindowList& list, Busy busy, Make&& make, Prepare&& prepare)
{
    std::optional<BusyDisplay> display;
    if (busy == Busy::Yes)
        display.emplace(mainWindow);
    std::unique_ptr<W> window = make();
    window->setAttribute(Qt::WA_DeleteOnClose);
    // The style keeps what it draws (combo boxes, buttons, frames) in the
    // program-wide picture cache under the palette of the widget drawn, and
    // each window's palettes are its own: the pictures of a closed window are
    // never drawn again, so they go with it instead of filling the cache.
    QObject::connect(window.get(), &QObject::destroyed, [] { QPixmapCache::clear(); });
    prepare(*window);
    window->show();
    W* shown = window.release();
    list.append(shown);
    return shown;
}

// A window that needs no book.
template <class W, class Prepare>
W* OpenInList(QWidget* mainWindow, WindowList& list, Busy busy, Prepare&& prepare)
{
    return OpenMadeInList<W>(mainWindow, list, busy, [] { return std::make_unique<W>(); },
                             std::forward<Prepare>(prepare));
}

template <class W>
W* OpenInList(QWidget* mainWindow, WindowList& list, Busy busy)
{
    return OpenInList<W>(mainWindow, list, busy, [](W&) {});
}

// A window of the book, made on the session it shows and changes.
template <class W, class Prepare>
W* OpenInList(BookSession& session, QWidget* mainWindow, WindowList& list, Busy busy, Prepare&& prepare)
{
    return OpenMadeInList<W>(mainWindow, list, busy, [&session] { return std::make_unique<W>(session); },
                             std::forward<Prepare>(prepare));
}

template <class W>
W* OpenInList(BookSession& session, QWidget* mainWindow, WindowList& list, Busy busy)
{
    return OpenInList<W>(session, mainWindow, list, busy, [](W&) {});
}

// "Reconciled", a blank and the caption the view gave itself.
QString ReconciledCaption(const QString& ownCaption);

// A new ledger view becomes a reconciliation view: it leaves reconciled
// lines out, takes the pale tint (its scroll bar too) and says so in its
// caption. Called before the view is shown.
template <class View>
void SetUpReconciliationView(View& view, KelVerticalScroll* scrollBar)
{
    view.Audit = true;
    TintWindow(&view, ReconciliationTint);
    scrollBar->setBackColor(ReconciliationTint);
    view.setWindowTitle(ReconciledCaption(view.windowTitle()));
}
