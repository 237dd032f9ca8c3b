#pragma once
// Maps the pages of a block of memory just allocated, in one call, before
// they are first written. Each first write to a page otherwise stops the
// program for the system to map it, which on a virtual machine costs far
// more than the work done in the page: a few megabytes of fresh sums or
// lists then take longer to fault in than to fill.

#include <cstddef>

// Maps every page holding a byte of [data, data + bytes) writable, keeping
// what they hold; blocks under 64 KiB and systems without the call are left
// as they are (their pages fault in on first use, as before).
void PrefaultPages(void* data, std::size_t bytes);
