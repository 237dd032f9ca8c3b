#include "core/SharedRecords.h"

#include "platform/Prefault.h"

#include <atomic>
#include <cstdlib>
#include <mutex>
#include <new>

namespace {

// A handle is a block's slot in the high 16 bits and the record's offset in
// the block in the low 16, so a shared block holds at most 64 KiB.
constexpr int OffsetBits = 16;
constexpr std::uint32_t OffsetMask = (std::uint32_t(1) << OffsetBits) - 1;
constexpr std::size_t SlotCount = std::size_t(1) << (32 - OffsetBits);
constexpr std::size_t SharedBlockBytes = std::size_t(1) << OffsetBits;
// A record larger than this gets a block of its own, at offset 0 past the head.
constexpr std::size_t OwnBlockRecord = SharedBlockBytes / 4;

struct SharedBlock {
    std::atomic<std::uint32_t> holders; // holders of its records, plus one while it is being filled
    std::uint32_t slot;
    std::size_t used;
    std::size_t capacity;
};

// The blocks by slot; slot 0 is never used, so that handle 0 names nothing.
// Every member here is trivially destructible: notes of static objects are
// released after the end of main.
std::atomic<SharedBlock*> blockSlots[SlotCount];
std::mutex slotLock;
std::uint32_t nextFreeSlot[SlotCount]; // a chain of the slots given back
std::uint32_t firstFreeSlot = 0;       // 0: none given back
std::uint32_t slotsEverUsed = 1;

std::uint32_t takeSlot()
{
    if (firstFreeSlot != 0) {
        const std::uint32_t slot = firstFreeSlot;
        firstFreeSlot = nextFreeSlot[slot];
        return slot;
    }
    if (slotsEverUsed == SlotCount)
        return 0;
    return slotsEverUsed++;
}

SharedBlock* newSharedBlock(std::size_t capacity)
{
    void* memory = std::malloc(capacity);
    if (!memory)
        throw std::bad_alloc();
    // A loader fills blocks one after another: their pages are mapped at once.
    PrefaultPages(memory, capacity);
    std::uint32_t slot = 0;
    {
        const std::lock_guard<std::mutex> hold(slotLock);
        slot = takeSlot();
    }
    if (slot == 0) {
        std::free(memory);
        throw std::bad_alloc(); // more than 4 GiB of records are held
    }
    auto* block = new (memory) SharedBlock{{1}, slot, sizeof(SharedBlock), capacity};
    blockSlots[slot].store(block, std::memory_order_release);
    return block;
}

void dropHolders(SharedBlock* block, std::uint32_t count)
{
    if (block->holders.fetch_sub(count, std::memory_order_acq_rel) != count)
        return;
    const std::uint32_t slot = block->slot;
    {
        const std::lock_guard<std::mutex> hold(slotLock);
        blockSlots[slot].store(nullptr, std::memory_order_relaxed);
        nextFreeSlot[slot] = firstFreeSlot;
        firstFreeSlot = slot;
    }
    block->~SharedBlock();
    std::free(block);
}

void dropHolder(SharedBlock* block)
{
    dropHolders(block, 1);
}

SharedBlock* blockOfHandle(SharedRecords::Handle record)
{
    return blockSlots[record >> OffsetBits].load(std::memory_order_acquire);
}

SharedRecords::Handle handleOf(const SharedBlock* block, std::size_t offset)
{
    return (block->slot << OffsetBits) | std::uint32_t(offset);
}

// The block this thread is filling; it keeps the block alive while it fills it.
struct FillingSharedBlock {
    SharedBlock* block = nullptr;
    ~FillingSharedBlock()
    {
        if (block)
            dropHolder(block);
    }
};
thread_local FillingSharedBlock fillingShared;

} // namespace

namespace SharedRecords {

Handle create(std::size_t bytes, char** bytesOut)
{
    if (bytes > OwnBlockRecord) {
        SharedBlock* own = newSharedBlock(sizeof(SharedBlock) + bytes); // its holder is this record
        *bytesOut = reinterpret_cast<char*>(own) + sizeof(SharedBlock);
        return handleOf(own, sizeof(SharedBlock));
    }
    SharedBlock*& block = fillingShared.block;
    if (!block || block->capacity - block->used < bytes) {
        SharedBlock* next = newSharedBlock(SharedBlockBytes);
        if (block)
            dropHolder(block);
        block = next;
    }
    const std::size_t offset = block->used;
    block->used += bytes;
    block->holders.fetch_add(1, std::memory_order_relaxed);
    *bytesOut = reinterpret_cast<char*>(block) + offset;
    return handleOf(block, offset);
}

const char* bytesOf(Handle record)
{
    return reinterpret_cast<const char*>(blockOfHandle(record)) + (record & OffsetMask);
}

void retain(Handle record)
{
    blockOfHandle(record)->holders.fetch_add(1, std::memory_order_relaxed);
}

void release(Handle record)
{
    dropHolder(blockOfHandle(record));
}

void retain(Handle record, std::uint32_t count)
{
    blockOfHandle(record)->holders.fetch_add(count, std::memory_order_relaxed);
}

void release(Handle record, std::uint32_t count)
{
    if (count != 0)
        dropHolders(blockOfHandle(record), count);
}

} // namespace SharedRecords
