#include "core/Tmain.h"

Book& TheBook()
{
    static Book book;
    return book;
}

SharedState& Shared()
{
    static SharedState state;
    return state;
}
