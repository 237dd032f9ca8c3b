#include "core/Tmain.h"

#include "core/MainWindowLink.h"

namespace {

// The main window keeps its own changed mark for the closing question; until
// it follows the session itself, every change to the program's book marks it
// there as well.
void MarkMainWindow()
{
    static bool marking = false;
    MainWindowLink* main = MainWindow();
    if (!main || marking)
        return;
    marking = true;
    main->markBookChanged();
    marking = false;
}

BookSession& MakeProgramSession()
{
    static BookSession session;
    QObject::connect(&session, &BookSession::entriesChanged, &MarkMainWindow);
    QObject::connect(&session, &BookSession::chartChanged, &MarkMainWindow);
    QObject::connect(&session, &BookSession::settingsChanged, &MarkMainWindow);
    return session;
}

} // namespace

BookSession& ProgramSession()
{
    static BookSession& session = MakeProgramSession();
    return session;
}

Book& TheBook()
{
    return ProgramSession().m_book;
}

SharedState& Shared()
{
    return ProgramSession().state();
}
