/*
 * Hands both forms of the copy to the clipboard in one call.
 */
#include "files/StatementCopy.h"

#include "platform/Clipboard.h"

void PutStatementOnClipboard(const StatementCopy& copy)
{
    Clipboard::setTextAndRtf(copy.text, copy.rtf);
}
