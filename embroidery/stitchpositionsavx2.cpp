#include "embroidery/stitchpositionsavx2.h"

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define HLM_WIDE_POSITIONS 1
#endif

namespace Embroidery {

#if HLM_WIDE_POSITIONS

namespace {

// Every 16-bit lane set to the last lane of one half of v: with 0x08 the
// high half gets the low half's last and the low half is zero; with 0x11
// both halves get the high half's last.
template<int Where>
__attribute__((target("avx2"))) __m256i lastOfHalf(__m256i v)
{
    const __m256i moved = _mm256_permute2x128_si256(v, v, Where);
    return _mm256_shuffle_epi32(_mm256_shufflehi_epi16(moved, 0xFF), 0xFF);
}

// The running sums of sixteen int8 steps, sign-extended to 16 bits.
__attribute__((target("avx2"))) __m256i runningSums(__m128i steps)
{
    __m256i v = _mm256_cvtepi8_epi16(steps);
    v = _mm256_add_epi16(v, _mm256_slli_si256(v, 2));
    v = _mm256_add_epi16(v, _mm256_slli_si256(v, 4));
    v = _mm256_add_epi16(v, _mm256_slli_si256(v, 8));
    // Each half summed on its own so far: the high one adds the low one's end.
    return _mm256_add_epi16(v, lastOfHalf<0x08>(v));
}

// Thirty-two positions as floats in four vectors of eight, from the steps
// added to `position`, which moves to the last of them.
__attribute__((target("avx2"))) void thirtyTwoPositions(__m256i steps, int &position, __m256 out[4])
{
    const __m256i low = runningSums(_mm256_castsi256_si128(steps));
    // Sums of up to 32 steps of at most 128 fit 16 bits.
    const __m256i high = _mm256_add_epi16(runningSums(_mm256_extracti128_si256(steps, 1)), lastOfHalf<0x11>(low));
    const __m256i base = _mm256_set1_epi32(position);
    const __m256i p0 = _mm256_add_epi32(base, _mm256_cvtepi16_epi32(_mm256_castsi256_si128(low)));
    const __m256i p1 = _mm256_add_epi32(base, _mm256_cvtepi16_epi32(_mm256_extracti128_si256(low, 1)));
    const __m256i p2 = _mm256_add_epi32(base, _mm256_cvtepi16_epi32(_mm256_castsi256_si128(high)));
    const __m256i p3 = _mm256_add_epi32(base, _mm256_cvtepi16_epi32(_mm256_extracti128_si256(high, 1)));
    position = _mm256_extract_epi32(p3, 7);
    out[0] = _mm256_cvtepi32_ps(p0);
    out[1] = _mm256_cvtepi32_ps(p1);
    out[2] = _mm256_cvtepi32_ps(p2);
    out[3] = _mm256_cvtepi32_ps(p3);
}

} // namespace

bool canWriteStitchPositionsWide()
{
    static const bool available = __builtin_cpu_supports("avx2");
    return available;
}

__attribute__((target("avx2"))) void writeThirtyTwoStitchPositions(const uchar *xs, const uchar *ys, int &x, int &y,
                                                                   float *coordinates)
{
    __m256 xf[4];
    __m256 yf[4];
    thirtyTwoPositions(_mm256_loadu_si256(reinterpret_cast<const __m256i *>(xs)), x, xf);
    // The y steps are summed as they are, and the sums negated.
    int negatedY = -y;
    thirtyTwoPositions(_mm256_loadu_si256(reinterpret_cast<const __m256i *>(ys)), negatedY, yf);
    y = -negatedY;
    for (int k = 0; k < 4; ++k) {
        // 0 - p: exactly -p, and +0 for 0, as the integer sums give.
        const __m256 up = _mm256_sub_ps(_mm256_setzero_ps(), yf[k]);
        // Pairs 0, 1, 4, 5 and 2, 3, 6, 7 of the eight; the halves put in order.
        const __m256 first = _mm256_unpacklo_ps(xf[k], up);
        const __m256 second = _mm256_unpackhi_ps(xf[k], up);
        _mm256_storeu_ps(coordinates + 16 * k, _mm256_permute2f128_ps(first, second, 0x20));
        _mm256_storeu_ps(coordinates + 16 * k + 8, _mm256_permute2f128_ps(first, second, 0x31));
    }
}

#else

bool canWriteStitchPositionsWide()
{
    return false;
}

void writeThirtyTwoStitchPositions(const uchar *, const uchar *, int &, int &, float *)
{
    Q_UNREACHABLE();
}

#endif

} // namespace Embroidery
