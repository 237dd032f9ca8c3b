#pragma once
// The one rounding step of exact decimal arithmetic and reading, shared by
// the operations and the parser.

#include "core/ExactDecimal.h"
#include "core/Wide256.h"

// The exact value n / 10^scale (scale >= 0), with `sticky` set when nonzero
// digits were already cut below n's last digit, rounded once, half to even,
// to the largest scale <= 28 at which it fits in 96 bits; an overflow when
// even scale 0 does not fit.
DecimalResult SettleDecimal(bool negative, Wide256 n, int scale, bool sticky = false);
