/*
 * Holds a buffer in a private anonymous mapping rounded up to whole pages. m_mapped keeps counting
 * from m_data even after the front is released, so the live range runs from m_released to
 * m_mapped, and unmap() returns just that range. Moving hands over all four fields and leaves the
 * source empty, so each mapping has one owner.
 */
#include "platform/PageBuffer.h"

#include "platform/HugePages.h"

#include <algorithm>
#include <new>
#include <utility>

#include <sys/mman.h>
#include <unistd.h>

namespace {

std::size_t PageBytes()
{
    static const auto page = std::size_t(sysconf(_SC_PAGESIZE));
    return page;
}

std::size_t WholePages(std::size_t bytes)
{
    const std::size_t page = PageBytes();
    return (bytes + page - 1) / page * page;
}

} // namespace

PageBuffer::PageBuffer(std::size_t bytes) : m_size(bytes), m_mapped(WholePages(bytes))
{
    // mmap refuses a length of zero, so an empty buffer has no mapping and null data.
    if (m_mapped == 0)
        return;
    void* memory = mmap(nullptr, m_mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED)
        throw std::bad_alloc();
    m_data = static_cast<char*>(memory);
    AdviseHugePages(m_data, m_mapped);
}

PageBuffer::PageBuffer(PageBuffer&& other) noexcept
    : m_data(std::exchange(other.m_data, nullptr)), m_size(std::exchange(other.m_size, 0)),
      m_mapped(std::exchange(other.m_mapped, 0)), m_released(std::exchange(other.m_released, 0))
{
}

PageBuffer& PageBuffer::operator=(PageBuffer&& other) noexcept
{
    if (this != &other) {
        unmap();
        m_data = std::exchange(other.m_data, nullptr);
        m_size = std::exchange(other.m_size, 0);
        m_mapped = std::exchange(other.m_mapped, 0);
        m_released = std::exchange(other.m_released, 0);
    }
    return *this;
}

PageBuffer::~PageBuffer()
{
    unmap();
}

void PageBuffer::unmap()
{
    if (m_data && m_mapped > m_released)
        munmap(m_data + m_released, m_mapped - m_released);
    m_data = nullptr;
    m_size = m_mapped = m_released = 0;
}

void PageBuffer::resize(std::size_t bytes)
{
    const std::size_t mapped = WholePages(bytes);
    // Shrinking to zero bytes keeps the mapping and changes only m_size, since mremap cannot
    // shrink to nothing. The fields are assigned after the call succeeds, so a failure leaves them
    // as they were.
    if (mapped > m_mapped || (mapped < m_mapped && mapped > 0)) {
        void* memory = m_data ? mremap(m_data, m_mapped, mapped, MREMAP_MAYMOVE)
                              : mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (memory == MAP_FAILED)
            throw std::bad_alloc();
        m_data = static_cast<char*>(memory);
        m_mapped = mapped;
        AdviseHugePages(m_data, m_mapped); // the whole mapping alike: a part advised alone would split it
    }
    m_size = bytes;
}

void PageBuffer::releaseBelow(std::size_t offset)
{
    // Rounded down, so that a page partly above the offset stays: with 4096-byte pages, 10000
    // releases up to 8192.
    const std::size_t end = std::min(offset, m_mapped) / PageBytes() * PageBytes();
    if (end <= m_released)
        return;
    munmap(m_data + m_released, end - m_released);
    m_released = end;
}
