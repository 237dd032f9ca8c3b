/*
 * Supplies the help window's introductory text and works out the left edge that puts the window
 * near the right side of a screen.
 */
#include "shell/HCText.h"
#include "platform/Twips.h"

#include <QStringList>

QString HelpIntroText()
{
    // Each QStringLiteral is one paragraph: the quoted pieces inside it run together, so a piece
    // needs its own trailing space, and only a new list element starts a new paragraph.
    const QStringList paragraphs = {
        QStringLiteral("You are now in help mode. While you are in help mode the mouse pointer will have a question "
                       "mark '?' display. By using this pointer you can get help on any of commands and functions "
                       "just by clicking on them..."),
        QStringLiteral("To exit out of help mode unselect the Help / Contents menu item or close this window..."),
        QStringLiteral("REMEMBER : The first journal entry (Lowest Date) will be start of financial period and the "
                       "last journal entry (Highest Date) will be the end of the financial period."),
        QStringLiteral("OTHER INFORMATION"),
        QStringLiteral("The program sets out its journal, ledgers and statements in the form accountants and "
                       "bookkeepers already know, so that anyone with that background can read them without any "
                       "training in the program itself."),
        QStringLiteral("Balances and entries are shown side by side, so that a careful reader sees at once where "
                       "something does not agree: an entry whose debits and credits differ, or an account whose "
                       "balance cannot be right."),
        QStringLiteral("Entries are kept in the order in which they were typed, whatever their dates. An entry "
                       "made late, or one made to hide or undo another, therefore stands out of its place in the "
                       "journal and can be told from the rest."),
        QStringLiteral("Together these keep the books open to inspection: what was entered, in which order, and "
                       "whether it balances can always be checked from the books themselves."),
    };
    // The separator goes only between elements, so eight paragraphs get seven and the text neither
    // starts nor ends with an empty line.
    return paragraphs.join(QStringLiteral("\r\n\r\n"));
}

int HelpWindowLeft(const QRect& screen, int outerWidth)
{
    constexpr int marginPixels = TwipsToPixels(50);
    // Adding the screen's x keeps the result right on a screen that does not start at 0. If the
    // margin came to 3 pixels, a 400 pixel window on a screen at x 1920, 1920 wide, would start at
    // 1920 + 1920 - 403 = 3437.
    return screen.x() + screen.width() - (outerWidth + marginPixels);
}
