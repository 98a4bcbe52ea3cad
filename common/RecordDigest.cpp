#include "common/RecordDigest.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <iterator>
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define QUORVANI_DIGEST_AES
#endif

namespace {

// Mixes every bit of `z` into every other, one number to one number.
constexpr quint64 finalMix(quint64 z)
{
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

// The digest's constants: a fixed sequence (splitmix64 from a fixed start), so a record always
// gives the same digest.
constexpr quint64 splitMix(quint64& state)
{
    return finalMix(state += 0x9e3779b97f4a7c15ULL);
}

// Four lanes of sixteen bytes, each held as two 64-bit halves.
struct DigestConstants {
    quint64 start[8]{};   // each lane's first sums
    quint64 key[8]{};     // each lane's key in the first 64 bytes
    quint64 step[8]{};    // added to the keys every 64 bytes, so equal bytes in other places mix apart
    quint64 round[2][8]{};   // each lane's keys of the two rounds
};

constexpr DigestConstants makeDigestConstants()
{
    DigestConstants c;
    quint64 state = 0x51ed270b27c9a3e5ULL;
    for (quint64& v : c.start) v = splitMix(state);
    for (quint64& v : c.key) v = splitMix(state);
    for (quint64& v : c.step) v = splitMix(state) | 1;
    for (auto& keys : c.round)
        for (quint64& v : keys) v = splitMix(state);
    return c;
}

constexpr DigestConstants Digest = makeDigestConstants();

// The lanes as the bytes are taken: each lane's sums and its key for the next block.
struct DigestLanes {
    quint64 acc[8];
    quint64 key[8];
};

// The AES S-box, worked out from its definition: each byte's inverse in GF(2^8), then the
// affine map.
constexpr std::array<unsigned char, 256> makeSBox()
{
    std::array<unsigned char, 256> box{};
    const auto rotl8 = [](unsigned char x, int by) { return static_cast<unsigned char>((x << by) | (x >> (8 - by))); };
    unsigned char p = 1, q = 1;
    do {
        p = static_cast<unsigned char>(p ^ (p << 1) ^ ((p & 0x80) ? 0x1B : 0));   // p times 3
        q = static_cast<unsigned char>(q ^ (q << 1));                             // q divided by 3
        q = static_cast<unsigned char>(q ^ (q << 2));
        q = static_cast<unsigned char>(q ^ (q << 4));
        if (q & 0x80) q ^= 0x09;
        box[p] = static_cast<unsigned char>(q ^ rotl8(q, 1) ^ rotl8(q, 2) ^ rotl8(q, 3) ^ rotl8(q, 4) ^ 0x63);
    } while (p != 1);
    box[0] = 0x63;
    return box;
}

constexpr std::array<unsigned char, 256> SBox = makeSBox();
static_assert(SBox[0x00] == 0x63 && SBox[0x01] == 0x7c && SBox[0x53] == 0xed && SBox[0xff] == 0x16);

constexpr unsigned char twice(unsigned char a)
{
    return static_cast<unsigned char>((a << 1) ^ ((a & 0x80) ? 0x1B : 0));
}

// One round of AES as the processor's AESENC takes it, on sixteen bytes (byte i in row i % 4,
// column i / 4): the rows shifted, every byte through the S-box, the columns mixed, the round
// key added.
void aesRound(unsigned char state[16], const unsigned char key[16])
{
    unsigned char t[16];
    for (int i = 0; i < 16; ++i) {
        const int row = i % 4, column = i / 4;
        t[i] = SBox[state[row + 4 * ((column + row) % 4)]];
    }
    for (int c = 0; c < 16; c += 4) {
        const unsigned char a0 = t[c], a1 = t[c + 1], a2 = t[c + 2], a3 = t[c + 3];
        state[c] = twice(a0) ^ twice(a1) ^ a1 ^ a2 ^ a3 ^ key[c];
        state[c + 1] = a0 ^ twice(a1) ^ twice(a2) ^ a2 ^ a3 ^ key[c + 1];
        state[c + 2] = a0 ^ a1 ^ twice(a2) ^ twice(a3) ^ a3 ^ key[c + 2];
        state[c + 3] = twice(a0) ^ a0 ^ a1 ^ a2 ^ twice(a3) ^ key[c + 3];
    }
}

// `blocks` blocks of 64 bytes from `p`, sixteen bytes a lane: the bytes, mixed with the lane's
// key, through two AES rounds (after which every byte depends on all sixteen), added into the
// lane's sums half by half. No block waits for the one before, so the bytes are taken as fast as
// the processor takes rounds.
void digestBlocksPlain(DigestLanes& lanes, const unsigned char* p, size_t blocks)
{
    for (size_t b = 0; b < blocks; ++b, p += 64) {
        for (size_t half = 0; half < 8; half += 2) {
            quint64 words[2];
            std::memcpy(words, p + 8 * half, sizeof words);
            words[0] ^= lanes.key[half];
            words[1] ^= lanes.key[half + 1];
            unsigned char state[16], key[16];
            std::memcpy(state, words, sizeof state);
            for (const auto& round : Digest.round) {
                std::memcpy(key, round + half, sizeof key);
                aesRound(state, key);
            }
            std::memcpy(words, state, sizeof words);
            lanes.acc[half] += words[0];
            lanes.acc[half + 1] += words[1];
            lanes.key[half] += Digest.step[half];
            lanes.key[half + 1] += Digest.step[half + 1];
        }
    }
}

#ifdef QUORVANI_DIGEST_AES
#define QUORVANI_LOAD1(from) _mm_loadu_si128(reinterpret_cast<const __m128i*>(from))
#define QUORVANI_LOAD2(from) _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from))

// A lane at a time with the processor's AES round (most processors since 2010).
__attribute__((target("aes"))) void digestBlocksAes(DigestLanes& lanes, const unsigned char* p, size_t blocks)
{
    __m128i a[4], k[4], s[4], r[4], q[4];
    for (int i = 0; i < 4; ++i) {
        a[i] = QUORVANI_LOAD1(lanes.acc + 2 * i);
        k[i] = QUORVANI_LOAD1(lanes.key + 2 * i);
        s[i] = QUORVANI_LOAD1(Digest.step + 2 * i);
        r[i] = QUORVANI_LOAD1(Digest.round[0] + 2 * i);
        q[i] = QUORVANI_LOAD1(Digest.round[1] + 2 * i);
    }
    for (size_t b = 0; b < blocks; ++b, p += 64) {
        for (int i = 0; i < 4; ++i) {
            const __m128i mixed = _mm_aesenc_si128(_mm_xor_si128(QUORVANI_LOAD1(p + 16 * i), k[i]), r[i]);
            a[i] = _mm_add_epi64(a[i], _mm_aesenc_si128(mixed, q[i]));
            k[i] = _mm_add_epi64(k[i], s[i]);
        }
    }
    for (int i = 0; i < 4; ++i) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(lanes.acc + 2 * i), a[i]);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(lanes.key + 2 * i), k[i]);
    }
}

// Two lanes at once where the processor has the round on 32 bytes (since 2019): a list digests
// every record it reads, and this form takes half the steps of the one before.
__attribute__((target("avx2,vaes"))) void digestBlocksVaes(DigestLanes& lanes, const unsigned char* p, size_t blocks)
{
    __m256i a0 = QUORVANI_LOAD2(lanes.acc), a1 = QUORVANI_LOAD2(lanes.acc + 4);
    __m256i k0 = QUORVANI_LOAD2(lanes.key), k1 = QUORVANI_LOAD2(lanes.key + 4);
    const __m256i s0 = QUORVANI_LOAD2(Digest.step), s1 = QUORVANI_LOAD2(Digest.step + 4);
    const __m256i r0 = QUORVANI_LOAD2(Digest.round[0]), r1 = QUORVANI_LOAD2(Digest.round[0] + 4);
    const __m256i q0 = QUORVANI_LOAD2(Digest.round[1]), q1 = QUORVANI_LOAD2(Digest.round[1] + 4);
    for (size_t b = 0; b < blocks; ++b, p += 64) {
        const __m256i m0 = _mm256_aesenc_epi128(_mm256_xor_si256(QUORVANI_LOAD2(p), k0), r0);
        const __m256i m1 = _mm256_aesenc_epi128(_mm256_xor_si256(QUORVANI_LOAD2(p + 32), k1), r1);
        a0 = _mm256_add_epi64(a0, _mm256_aesenc_epi128(m0, q0));
        a1 = _mm256_add_epi64(a1, _mm256_aesenc_epi128(m1, q1));
        k0 = _mm256_add_epi64(k0, s0);
        k1 = _mm256_add_epi64(k1, s1);
    }
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(lanes.acc), a0);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(lanes.acc + 4), a1);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(lanes.key), k0);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(lanes.key + 4), k1);
}
#undef QUORVANI_LOAD1
#undef QUORVANI_LOAD2

bool haveAes()
{
    return __builtin_cpu_supports("aes");
}

bool haveVaes()
{
    return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("vaes");
}
#endif

// The fastest form this processor has, found once.
DigestForm bestDigestForm()
{
    static const DigestForm best = DigestForms().constLast();
    return best;
}

} // namespace

QList<DigestForm> DigestForms()
{
    QList<DigestForm> forms{DigestForm::Plain};
#ifdef QUORVANI_DIGEST_AES
    if (haveAes()) forms.append(DigestForm::Aes);
    if (haveVaes()) forms.append(DigestForm::Vaes);
#endif
    return forms;
}

quint64 RecordDigest(const char* record, int size)
{
    return RecordDigest(record, size, bestDigestForm());
}

quint64 RecordDigest(const char* record, int size, DigestForm form)
{
    // Four lanes of sixteen bytes (digestBlocksPlain), the last block padded with zeros; then the
    // lanes are folded into one number with the length, and that number mixed.
    using Blocks = void (*)(DigestLanes&, const unsigned char*, size_t);
    Blocks blocks = digestBlocksPlain;
#ifdef QUORVANI_DIGEST_AES
    if (form == DigestForm::Aes && haveAes()) blocks = digestBlocksAes;
    if (form == DigestForm::Vaes && haveVaes()) blocks = digestBlocksVaes;
#endif
    const auto* bytes = reinterpret_cast<const unsigned char*>(record);
    const size_t n = size_t(std::max(size, 0));
    DigestLanes lanes;
    std::copy(std::begin(Digest.start), std::end(Digest.start), lanes.acc);
    std::copy(std::begin(Digest.key), std::end(Digest.key), lanes.key);
    blocks(lanes, bytes, n / 64);
    if (n % 64 != 0) {
        unsigned char last[64] = {};
        std::memcpy(last, bytes + n / 64 * 64, n % 64);
        blocks(lanes, last, 1);
    }
    // Each lane mixed on its own, one number to one number, and the lanes turned apart and summed:
    // lanes that differ in one place give another sum, and no lane waits for the one before.
    quint64 folded = quint64(n) * 0x9e3779b97f4a7c15ULL;
    for (int i = 0; i < 8; ++i)
        folded += std::rotl((lanes.acc[i] ^ Digest.key[i]) * 0xbf58476d1ce4e5b9ULL, 8 * i + 5);
    return finalMix(folded);
}
