#pragma once
// A buffer of memory pages mapped for it alone. Its front can be given back
// to the system while the rest is still in use, and it is given back at
// once, which the heap does not promise for what it frees: a large file
// decoded front to back then never holds all its bytes and the book built
// from them at the same time.

#include <cstddef>

class PageBuffer {
public:
    PageBuffer() = default;
    // Room for `bytes` bytes; throws std::bad_alloc when the system has none.
    explicit PageBuffer(std::size_t bytes);
    PageBuffer(PageBuffer&& other) noexcept;
    PageBuffer& operator=(PageBuffer&& other) noexcept;
    PageBuffer(const PageBuffer&) = delete;
    PageBuffer& operator=(const PageBuffer&) = delete;
    ~PageBuffer();

    char* data() { return m_data; }
    const char* data() const { return m_data; }
    std::size_t size() const { return m_size; }
    // Makes room for `bytes` bytes, keeping the contents; the data may move.
    // Only before anything was released. Throws std::bad_alloc.
    void resize(std::size_t bytes);
    // Gives back the whole pages below `offset`. Nothing below it may be
    // read afterwards.
    void releaseBelow(std::size_t offset);

private:
    void unmap();

    char* m_data = nullptr;
    std::size_t m_size = 0;
    std::size_t m_mapped = 0;   // bytes mapped from m_data, whole pages
    std::size_t m_released = 0; // bytes given back from m_data, whole pages
};
