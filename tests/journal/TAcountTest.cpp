/*
 * Builds the main window on a plain BookSession, without the shared fixture, and checks that it
 * opens with a new one-entry book and closes when asked.
 */
#include "journal/TAcount.h"

#include "core/BookSession.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

TEST(TAcountStartUp, OpensWithTheBaseCaptionAndANewBook)
{
    BookSession session;
    TAcount window(session);
    window.setProgramEnd([] {}); // closing must not end the test program
    EXPECT_EQ(window.windowTitle(), "Norvale V7.5 : ");
    EXPECT_EQ(session.book().LastLine, 1);
    EXPECT_EQ(session.book().Lines[1].LineNote, "_");

    window.show();
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(window.close());
    EXPECT_FALSE(window.isVisible());
}
