/*
 * Runs a table of error numbers through ShowFileError and reads back what the message seam
 * recorded. Each pass clears that shared record and sets the pointer before the call, then checks
 * pointer, text, buttons and title.
 */
#include "shell/FileErrorBox.h"
#include "platform/Messages.h"
#include "platform/Pointer.h"
#include "platform/SystemLocale.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

TEST(ShowFileError, ShowsTheTextOfTheNumberWithOkAndTheTitle)
{
    const ScopedLocale english{SystemLocale{}};
    struct Case {
        int errNumber;
        QString message;
    };
    // The last three rows share one fallback sentence that carries the number itself, so -1 must
    // come out as "Error -1", sign included.
    const Case cases[] = {
        {7, "Out of Memory, (Time to Upgrade to 64bit)"},
        {56, "Drive Failed, Cannot read or write"},
        {57, "The disk reported an error: the file could not be read or written completely."},
        {61, "The current drive is full"},
        {68, "The device you are trying to access either is not online or does not exist"},
        {70, "File is already been used by another program"},
        {71, "No disk in selected drive"},
        {75, "Cannot write file to the current protected read-only file, drive or directory"},
        {53, "Opening / File Data Mismatch Error 53 Please Contact Varnock Support"},
        {0, "Opening / File Data Mismatch Error 0 Please Contact Varnock Support"},
        {-1, "Opening / File Data Mismatch Error -1 Please Contact Varnock Support"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.errNumber);
        MessageSeam::clear();
        // Starting from the hourglass gives the Default check below its meaning: an untouched
        // pointer would fail it.
        SetScreenPointer(PointerShape::Hourglass);
        ShowFileError(c.errNumber);
        EXPECT_EQ(ScreenPointer(), PointerShape::Default);
        // Stops the test here on an empty record, since front() needs an element.
        ASSERT_EQ(MessageSeam::shown().size(), 1);
        const ShownMessage& shown = MessageSeam::shown().front();
        EXPECT_EQ(shown.prompt, c.message);
        EXPECT_EQ(shown.style, MsgBoxStyle::OKOnly);
        EXPECT_EQ(shown.title, AppTitle());
    }
    MessageSeam::clear();
}
