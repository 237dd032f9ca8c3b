#pragma once
// Small byte records that never change once written, kept one after another
// in large shared blocks and named by a 32-bit handle instead of a pointer:
// a journal keeps one per note, so the handle's size counts a million times.
// Each record counts its holders through its block; a block is freed when
// the last record in it goes.

#include <cstddef>
#include <cstdint>

namespace SharedRecords {

// 0 names no record.
using Handle = std::uint32_t;

// A new record of `bytes` bytes, held once, whose bytes the caller writes
// at `*bytesOut` before handing the handle on. Throws std::bad_alloc when
// the memory or the handles run out.
Handle create(std::size_t bytes, char** bytesOut);

// The record's bytes; they stay where they are while the record is held.
const char* bytesOf(Handle record);

// One holder more or less; the last release frees the record.
void retain(Handle record);
void release(Handle record);
// `count` holders more or less at once, as a loader that hands one record
// to many lines counts them.
void retain(Handle record, std::uint32_t count);
void release(Handle record, std::uint32_t count);

} // namespace SharedRecords
