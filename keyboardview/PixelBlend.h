// Blending a premultiplied colour through a coverage mask onto 32-bit pixels (ARGB32
// premultiplied or RGB32), rounded as Qt's raster engine rounds: the light layer's outlines,
// glows and fills. The four-pixel path gives exactly what the one-pixel path gives.
#pragma once

#include <QtGlobal>

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace pixelblend {

// x * a / 255 for each of the four bytes of x.
inline quint32 byteMul(quint32 x, quint32 a) {
    quint32 t = (x & 0xff00ff) * a;
    t = (t + ((t >> 8) & 0xff00ff) + 0x800080) >> 8;
    t &= 0xff00ff;
    x = ((x >> 8) & 0xff00ff) * a;
    x = (x + ((x >> 8) & 0xff00ff) + 0x800080);
    x &= 0xff00ff00;
    return x | t;
}

// Source over for a premultiplied colour.
inline void blendOver(quint32& pixel, quint32 colour) {
    pixel = colour + byteMul(pixel, 255 - (colour >> 24));
}

// Each of n pixels gets colour, scaled by its coverage, over it.
inline void blendSpanScalar(quint32* pixels, const quint8* coverage, int n, quint32 colour) {
    for (int i = 0; i < n; ++i)
        blendOver(pixels[i], byteMul(colour, coverage[i]));
}

inline void blendSpan(quint32* pixels, const quint8* coverage, int n, quint32 colour) {
    int i = 0;
#if defined(__SSE2__)
    // Two pixels per register, a channel per 16-bit lane: products of two bytes fit, and the
    // rounding is the byte path's, lane by lane.
    const __m128i zero = _mm_setzero_si128();
    const __m128i half = _mm_set1_epi16(0x80);
    const __m128i full = _mm_set1_epi16(0xff);
    const __m128i one = _mm_unpacklo_epi8(_mm_cvtsi32_si128(int(colour)), zero);
    const __m128i colours = _mm_unpacklo_epi64(one, one);
    auto mul = [&](__m128i x, __m128i a) {
        const __m128i t = _mm_mullo_epi16(x, a);
        return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), half), 8);
    };
    auto inverseAlpha = [&](__m128i x) {
        const __m128i alpha =
            _mm_shufflehi_epi16(_mm_shufflelo_epi16(x, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
        return _mm_sub_epi16(full, alpha);
    };
    for (; i + 4 <= n; i += 4) {
        quint32 four;
        std::memcpy(&four, coverage + i, sizeof four);
        __m128i a = _mm_cvtsi32_si128(int(four));
        a = _mm_unpacklo_epi8(a, a);
        a = _mm_unpacklo_epi16(a, a); // each coverage byte four times
        const __m128i sourceLow = mul(colours, _mm_unpacklo_epi8(a, zero));
        const __m128i sourceHigh = mul(colours, _mm_unpackhi_epi8(a, zero));
        const __m128i target = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels + i));
        const __m128i low =
            _mm_add_epi16(sourceLow, mul(_mm_unpacklo_epi8(target, zero), inverseAlpha(sourceLow)));
        const __m128i high =
            _mm_add_epi16(sourceHigh, mul(_mm_unpackhi_epi8(target, zero), inverseAlpha(sourceHigh)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(pixels + i), _mm_packus_epi16(low, high));
    }
#endif
    blendSpanScalar(pixels + i, coverage + i, n - i, colour);
}

// Each of n pixels gets colour over it, as a painter fills a rectangle with it: the light layer's
// key fills, without a painter per frame.
inline void fillSpanScalar(quint32* pixels, int n, quint32 colour) {
    for (int i = 0; i < n; ++i)
        blendOver(pixels[i], colour);
}

// The same fill over the pixels of under, written to pixels: the picture and a key's fill in one
// pass. under and pixels may be the same.
inline void fillSpanFrom(quint32* pixels, const quint32* under, int n, quint32 colour) {
    const quint32 alpha = colour >> 24;
    if (alpha == 255) {
        for (int i = 0; i < n; ++i)
            pixels[i] = colour;
        return;
    }
    int i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i half = _mm_set1_epi16(0x80);
    const __m128i one = _mm_unpacklo_epi8(_mm_cvtsi32_si128(int(colour)), zero);
    const __m128i colours = _mm_unpacklo_epi64(one, one);
    const __m128i inverse = _mm_set1_epi16(short(255 - alpha));
    auto keep = [&](__m128i x) {
        const __m128i t = _mm_mullo_epi16(x, inverse);
        return _mm_add_epi16(colours,
                             _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), half), 8));
    };
    for (; i + 4 <= n; i += 4) {
        const __m128i target = _mm_loadu_si128(reinterpret_cast<const __m128i*>(under + i));
        const __m128i low = keep(_mm_unpacklo_epi8(target, zero));
        const __m128i high = keep(_mm_unpackhi_epi8(target, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(pixels + i), _mm_packus_epi16(low, high));
    }
#endif
    for (; i < n; ++i) {
        pixels[i] = under[i];
        blendOver(pixels[i], colour);
    }
}

inline void fillSpan(quint32* pixels, int n, quint32 colour) {
    fillSpanFrom(pixels, pixels, n, colour);
}

} // namespace pixelblend
