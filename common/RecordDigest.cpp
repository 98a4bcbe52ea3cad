#include "common/RecordDigest.h"

#include <algorithm>
#include <xxhash.h>

quint64 RecordDigest(const char* record, int size)
{
    return XXH3_64bits(record, size_t(std::max(size, 0)));
}
