#include "platform/FreshMemory.h"

#include <algorithm>
#include <cstdint>
#ifdef __linux__
#include <sys/mman.h>
#include <unistd.h>
#endif

void PrepareForWriting(void* begin, std::size_t bytes)
{
#if defined(__linux__) && defined(MADV_POPULATE_WRITE)
    // Only whole pages of the range: the pages it shares with its neighbours are left as they are.
    static const std::uintptr_t page = std::uintptr_t(sysconf(_SC_PAGESIZE));
    const std::uintptr_t from = (reinterpret_cast<std::uintptr_t>(begin) + page - 1) / page * page;
    const std::uintptr_t to = (reinterpret_cast<std::uintptr_t>(begin) + bytes) / page * page;
    // A kernel without it (before 5.14) refuses; the pages then come as they are written.
    if (from < to) madvise(reinterpret_cast<void*>(from), to - from, MADV_POPULATE_WRITE);
#else
    (void)begin;
    (void)bytes;
#endif
}

void FillAhead::advance(std::size_t used, std::size_t capacity)
{
    const std::size_t from = std::max(prepared, used);
    const std::size_t to = std::min(capacity, used + Piece);
    if (from < to) PrepareForWriting(static_cast<char*>(base) + from, to - from);
    prepared = to;
}
