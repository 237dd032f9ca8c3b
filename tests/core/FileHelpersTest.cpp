/*
 * Runs a table of paths through StripExtension and compares what is left, naming the path in a
 * failure.
 */
#include "core/FileNames.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

TEST(StripExtension, CutsTheLastDotOfTheFileName)
{
    struct Case {
        QString name;
        QString stripped;
    };
    // Both "/" and "\" end the folder part, so the dot in old.files is not cut; a.b.c loses only
    // its last part, .c.
    const Case cases[] = {
        {"book.acc", "book"},
        {"book", "book"},
        {"a.b.c", "a.b"},
        {"", ""},
        {"book.", "book"},
        {"old.files/book", "old.files/book"},
        {"C:\\old.files\\book", "C:\\old.files\\book"},
        {"C:\\old.files\\book.acc", "C:\\old.files\\book"},
        {"/home/u/my.books/year.2026.acc", "/home/u/my.books/year.2026"},
        // Dots that begin a file name are part of the name, not an extension.
        {"dir/.hidden", "dir/.hidden"},
        {".hidden", ".hidden"},
        {"dir/..acc", "dir/..acc"},
        {"dir/.hidden.acc", "dir/.hidden"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(qPrintable(c.name));
        EXPECT_EQ(StripExtension(c.name), c.stripped);
    }
}
