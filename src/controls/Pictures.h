#pragma once
// The main window's pictures, drawn in code: the twelve toolbar icons and
// their grey twins, the previous/next entry arrows, the help-mode icons, the
// reconcile marks and the compound, Sum and hover-shadow images.

#include <QImage>

constexpr int ToolbarIconCount = 12;
constexpr int ToolbarIconSize = 32;   // pixels (480 twips)
constexpr int EntryArrowSize = 24;    // pixels (360 twips)

// Toolbar icon k = 0..11: 0 open, 1 save, 2 copy, 3 paste, 4 T-accounts,
// 5 running balance, 6 trial balance, 7 income statement, 8 balance sheet,
// 9 account settings, 10 running calculator, 11 e-mailed invoice.
QImage ToolbarIconPicture(int k);
// The same picture in light greys: the pressed or unavailable look.
QImage GreyTwin(const QImage& picture);

// The entry arrows: 0 previous, 1 next; grey: the twin under the mouse.
QImage EntryArrowPicture(int index, bool grey);
// The help button: 0 help mode off (a question mark), 1 help mode on.
QImage HelpButtonPicture(int index);
// The reconcile marks: 0 an empty box, 1 a check mark.
QImage ReconcilePicture(int index);
// The compound-line button (a plus), the Sum button and the hover shadow
// that frames a compound button under the mouse; all 23 pixels square.
QImage CompoundPicture();
QImage SumPicture();
QImage CompoundShadowPicture();
