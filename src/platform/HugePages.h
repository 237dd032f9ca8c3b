#pragma once
// Asks the system to back a large block of memory, not yet touched, with
// huge pages: the first touch of each 2 MiB then costs one fault instead of
// 512. Loading and saving a large book touch tens of megabytes at once,
// where those faults, not the work, decide the time.

#include <cstddef>

// Advises the whole pages inside [data, data + bytes); blocks under 2 MiB
// and systems without the advice are left as they are.
void AdviseHugePages(const void* data, std::size_t bytes);
