/*
 * Builds the session on the first call and returns that same object afterwards.
 */
#include "core/Tmain.h"

BookSession& ProgramSession()
{
    static BookSession session;
    return session;
}
