#include "common/RecordDigest.h"

#include <algorithm>
// On x86 the library's own dispatch takes the widest vectors this processor has (AVX2 or
// AVX-512): Debian builds the plain entry point for SSE2 only, at -O2, and with it a list of
// every record took a third longer. Elsewhere (NEON on ARM) the plain entry point is the fast one.
#if (defined(__x86_64__) || defined(__i386__)) && __has_include(<xxh_x86dispatch.h>)
#include <xxh_x86dispatch.h>
#else
#include <xxhash.h>
#endif

quint64 RecordDigest(const char* record, int size)
{
    return XXH3_64bits(record, size_t(std::max(size, 0)));
}
