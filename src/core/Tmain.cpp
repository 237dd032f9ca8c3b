#include "core/Tmain.h"

BookSession& ProgramSession()
{
    static BookSession session;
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
