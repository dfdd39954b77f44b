#include "block_pool.h"

#include <array>
#include <mutex>
#include <vector>

namespace {

// Blocks rest on 16 bytes, so every size up to this many bytes has a list.
constexpr std::size_t grain = 16;
constexpr std::size_t largest = 64;
constexpr std::size_t classes = largest / grain;
// Blocks carved at once from a chunk.
constexpr std::size_t perChunk = 1024;

struct free_block
{
    free_block* next;
};

std::size_t classOf(std::size_t size) { return (size + grain - 1) / grain - 1; }

// Every chunk, so that the blocks stay reachable for the whole run.
std::mutex chunksMutex;
std::vector<void*>& chunks()
{
    static std::vector<void*> all;
    return all;
}

thread_local std::array<free_block*, classes> freeLists {};

bool refill(std::size_t c) noexcept
{
    const std::size_t blockSize = (c + 1) * grain;
    void* chunk = ::operator new(blockSize * perChunk, std::nothrow);
    if (!chunk)
        return false;
    try {
        const std::lock_guard<std::mutex> lock(chunksMutex);
        chunks().push_back(chunk);
    } catch (...) {
        ::operator delete(chunk);
        return false;
    }
    char* base = static_cast<char*>(chunk);
    for (std::size_t i = perChunk; i-- > 0;) {
        auto* b = reinterpret_cast<free_block*>(base + i * blockSize);
        b->next = freeLists[c];
        freeLists[c] = b;
    }
    return true;
}

} // namespace

namespace block_pool {

void* take(std::size_t size) noexcept
{
    if (size == 0 || size > largest)
        return ::operator new(size, std::nothrow);
    const std::size_t c = classOf(size);
    if (!freeLists[c] && !refill(c))
        return nullptr;
    free_block* b = freeLists[c];
    freeLists[c] = b->next;
    return b;
}

void give(void* block, std::size_t size) noexcept
{
    if (!block)
        return;
    if (size == 0 || size > largest) {
        ::operator delete(block);
        return;
    }
    const std::size_t c = classOf(size);
    auto* b = static_cast<free_block*>(block);
    b->next = freeLists[c];
    freeLists[c] = b;
}

} // namespace block_pool
