#pragma once
// Maps in the pages under memory about to be written, in one call rather
// than a page fault at a time: where a fault is dear (a virtual machine),
// a loader filling fresh memory waits more on faults than on its work.

#include <cstddef>

// Maps every page holding a byte of the `bytes` at `data`, as a write would,
// leaving their contents as they are. Advice only: pages already there are
// left alone, and a system without the call faults them in as they are used.
void PopulatePages(void* data, std::size_t bytes);
