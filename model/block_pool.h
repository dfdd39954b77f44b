#pragma once
// Memory for the small model objects that a read makes and deletes by the
// thousand (a program's steps, an event's actions): blocks of one size are
// taken from a list of freed blocks that each thread keeps, and carved from
// chunks that stay for the run, instead of coming from the heap one by one.
// A block may be given back on another thread than the one it was taken on.
// A class takes its objects' memory from here with BLOCK_POOLED (below).

#include <cstddef>
#include <new>

namespace block_pool {

// A block of `size` bytes (one of the sizes below), or null when there is no
// memory left.
void* take(std::size_t size) noexcept;
// Gives back a block taken with the same size.
void give(void* block, std::size_t size) noexcept;

// The operators of a pooled class T: blocks of sizeof(T), and the heap for
// anything else (a class derived from T).
template <typename T> void* make(std::size_t size, const std::nothrow_t&) noexcept
{
    return size == sizeof(T) ? take(size) : ::operator new(size, std::nothrow);
}
template <typename T> void* make(std::size_t size)
{
    if (void* p = make<T>(size, std::nothrow))
        return p;
    throw std::bad_alloc();
}
template <typename T> void unmake(void* p, std::size_t size) noexcept
{
    if (!p)
        return;
    if (size == sizeof(T))
        give(p, size);
    else
        ::operator delete(p);
}

} // namespace block_pool

// In the body of a pooled class T: its objects come from the pool, and are
// constructed in place (in containers of values) as usual.
#define BLOCK_POOLED(T)                                                                                                \
    static void* operator new(std::size_t size) { return block_pool::make<T>(size); }                               \
    static void* operator new(std::size_t size, const std::nothrow_t& n) noexcept                                   \
    {                                                                                                                  \
        return block_pool::make<T>(size, n);                                                                           \
    }                                                                                                                  \
    static void operator delete(void* p, std::size_t size) noexcept { block_pool::unmake<T>(p, size); }             \
    static void* operator new(std::size_t, void* where) noexcept { return where; }                                  \
    static void operator delete(void*, void*) noexcept { }
