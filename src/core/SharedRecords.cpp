#include "core/SharedRecords.h"

#include "platform/Prefault.h"

#include <atomic>
#include <cstdlib>
#include <mutex>
#include <new>

namespace {

using SharedRecords::Blocks::OffsetBits;
using SharedRecords::Blocks::SlotCount;
constexpr std::size_t SharedBlockBytes = std::size_t(1) << OffsetBits;
// A record larger than this gets a block of its own, at offset 0 past the head.
constexpr std::size_t OwnBlockRecord = SharedBlockBytes / 4;

struct SharedBlock {
    std::atomic<std::uint32_t> holders; // holders of its records, plus one while it is being filled
    std::uint32_t slot;
    std::size_t used;
    std::size_t capacity;
};

// Every member here is trivially destructible: notes of static objects are
// released after the end of main.
std::atomic<char*>* const blockSlots = SharedRecords::Blocks::starts;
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
    blockSlots[slot].store(reinterpret_cast<char*>(block), std::memory_order_release);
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
    return reinterpret_cast<SharedBlock*>(blockSlots[record >> OffsetBits].load(std::memory_order_acquire));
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

std::atomic<char*> Blocks::starts[Blocks::SlotCount];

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
