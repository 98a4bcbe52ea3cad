#pragma once
// Memory filled front to back, tens of megabytes at a time (the lines of a list of 100,000
// records): its pages taken from the system a piece ahead of the writing, one call for many
// pages in place of a fault for each page as it is first written, which costs half as much
// again.
#include <cstddef>

// Takes the whole pages within [begin, begin + bytes) for writing now; does nothing where the
// system cannot (the pages then come as they are written, as always).
void PrepareForWriting(void* begin, std::size_t bytes);

// A buffer being filled front to back: reach() is told how far the writing has come and takes
// the pages of the next piece before the writing gets there. A buffer that moved starts again.
class FillAhead {
public:
    static constexpr std::size_t Piece = std::size_t(256) * 1024;

    void reach(void* data, std::size_t used, std::size_t capacity)
    {
        if (data != base) {
            base = data;
            prepared = 0;
        }
        if (used + Piece / 4 > prepared && prepared < capacity) advance(used, capacity);
    }

private:
    void advance(std::size_t used, std::size_t capacity);

    void* base = nullptr;
    std::size_t prepared = 0;   // bytes from `base` whose pages are taken
};
