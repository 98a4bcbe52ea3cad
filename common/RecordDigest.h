#pragma once
// What tells a record from any other as it was read: a 64-bit digest of its stored bytes. Two
// records with the same line (twins differing in a field the line does not show) differ here.
// Every list digests every record it reads, hundreds of megabytes for a price list, so the
// digest is xxHash's XXH3, made for speed on every processor (SSE2 and AVX2, NEON on ARM); it
// is kept in memory only and never written anywhere.
#include <QtGlobal>

quint64 RecordDigest(const char* record, int size);
