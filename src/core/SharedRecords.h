#pragma once
// Small byte records that never change once written, kept one after another
// in large shared blocks and named by a 32-bit handle instead of a pointer:
// a journal keeps one per note, so the handle's size counts a million times.
// Each record counts its holders through its block; a block is freed when
// the last record in it goes.

#include <atomic>
#include <cstddef>
#include <cstdint>

namespace SharedRecords {

// 0 names no record.
using Handle = std::uint32_t;

// A new record of `bytes` bytes, held once, whose bytes the caller writes
// at `*bytesOut` before handing the handle on. Throws std::bad_alloc when
// the memory or the handles run out.
Handle create(std::size_t bytes, char** bytesOut);

// Where the blocks are found: the inline bytesOf() reads them, since
// readers such as a save look up a record for every journal line.
namespace Blocks {
// A handle is a block's slot in the high 16 bits and the record's offset in
// the block in the low 16, so a shared block holds at most 64 KiB.
constexpr int OffsetBits = 16;
constexpr std::uint32_t OffsetMask = (std::uint32_t(1) << OffsetBits) - 1;
constexpr std::size_t SlotCount = std::size_t(1) << (32 - OffsetBits);
// The blocks' first bytes by slot; slot 0 is never used, so that handle 0 names nothing.
extern std::atomic<char*> starts[SlotCount];
} // namespace Blocks

// The record's bytes; they stay where they are while the record is held.
inline const char* bytesOf(Handle record)
{
    return Blocks::starts[record >> Blocks::OffsetBits].load(std::memory_order_acquire) + (record & Blocks::OffsetMask);
}

// One holder more or less; the last release frees the record.
void retain(Handle record);
void release(Handle record);
// `count` holders more or less at once, as a loader that hands one record
// to many lines counts them.
void retain(Handle record, std::uint32_t count);
void release(Handle record, std::uint32_t count);

} // namespace SharedRecords
