/*
 * Two row kinds get fixed colours; a debit row leaves the switch for the palette's active Base
 * colour, even in an inactive window.
 */
#include "chart/GroupRowColours.h"

#include "platform/WindowsColour.h"

QColor GroupRowBackground(GroupRowColour colour, const QPalette& palette)
{
    switch (colour) {
    case GroupRowColour::Credit:
        return QtColour(0xF0F0FF);
    case GroupRowColour::Copied:
        return QColor(180, 180, 180); // the inactive border of the classic system colours
    case GroupRowColour::Debit:
        break;
    }
    return palette.color(QPalette::Active, QPalette::Base);
}
