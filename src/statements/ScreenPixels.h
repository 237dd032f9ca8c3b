#pragma once
// The statement windows' one conversion of a designed length in twips to
// screen pixels, at the scale the program runs at.

#include "core/SharedState.h"
#include "core/Tmain.h"
#include "platform/Twips.h"

inline int ScreenPixels(double twips)
{
    return TwipsToPixels(twips, Shared().DpiScale);
}
