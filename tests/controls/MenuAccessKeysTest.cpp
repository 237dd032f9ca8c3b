// Access keys of a menu: one per caption, unique within the menu, on the
// first letter of a word where it is free, keeping a key the caption marks.
#include "controls/MenuAccessKeys.h"

#include <gtest/gtest.h>

TEST(MenuAccessKeys, EachCaptionOfAMenuGetsAKeyNoOtherHas)
{
    struct Case {
        QStringList captions;
        QStringList marked;
    };
    const Case cases[] = {
        // First letters where free, else a later word's, else any letter.
        {{"Open Project...", "Save Project...", "Save Project As...", "Exit"},
         {"&Open Project...", "&Save Project...", "Save &Project As...", "&Exit"}},
        {{"Print...", "Export...", "Email..."}, {"&Print...", "&Export...", "E&mail..."}},
        // A key the caption marks stays, and no other caption takes it.
        {{"Copy...", "&Contents..."}, {"C&opy...", "&Contents..."}},
        // Letter case does not make two keys; "&&" is an ampersand, no key.
        {{"cash", "Cash", "R&&D"}, {"&cash", "C&ash", "&R&&D"}},
        // Separators' empty captions stay empty; digits serve too.
        {{"1x", "", "2x"}, {"&1x", "", "&2x"}},
        // A caption of ideographs alone gets a Latin key after its words.
        {{QString::fromUtf8("\xE6\x96\x87\xE4\xBB\xB6"), "File"},
         {QString::fromUtf8("\xE6\x96\x87\xE4\xBB\xB6 (&A)"), "&File"}},
        // A caption whose letters are all taken gets a free one after its words.
        {{"ab", "ba", "a"}, {"&ab", "&ba", "a (&C)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.captions.join(QStringLiteral(" | ")).toStdString());
        EXPECT_EQ(WithAccessKeys(c.captions), c.marked);
    }
    EXPECT_TRUE(HasAccessKey(QStringLiteral("E&xit")));
    EXPECT_FALSE(HasAccessKey(QStringLiteral("R&&D")));
    EXPECT_FALSE(HasAccessKey(QStringLiteral("Trailing&")));
}
