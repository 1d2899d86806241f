// The FFT layer against a direct DFT: the analyser reads real parts at k and imaginary parts at
// N/2 + k, unscaled, so the layer must put FFTW's half-complex output there.
#include "FFTRealWrapper.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

TEST(FFTRealWrapper, MatchesADirectTransformInTheAnalysersLayout) {
    constexpr int n = FFTRealWrapper::kPoints;
    const double pi = std::acos(-1.0);
    std::vector<float> in(n), out(n, -1.0f);
    // A mix of bins, one off-bin tone and a DC offset, so both halves and the phase matter.
    for (int i = 0; i < n; ++i)
        in[i] = static_cast<float>(0.3 + 0.5 * std::cos(2 * pi * 46 * i / n) +
                                   0.25 * std::sin(2 * pi * 300 * i / n) +
                                   0.1 * std::sin(2 * pi * 1000.5 * i / n + 0.3));
    FFTRealWrapper fft;
    ASSERT_TRUE(fft.isValid());
    fft.calculateFFT(out.data(), in.data());
    for (int k : {0, 1, 2, 46, 47, 300, 999, 1000, 1001, 2047, 2048}) {
        double re = 0, im = 0;
        for (int i = 0; i < n; ++i) {
            re += in[i] * std::cos(2 * pi * k * i / n);
            im -= in[i] * std::sin(2 * pi * k * i / n);
        }
        EXPECT_NEAR(out[k], re, 0.05) << "Re bin " << k;
        if (k > 0 && k < n / 2) {
            EXPECT_NEAR(std::fabs(out[n / 2 + k]), std::fabs(im), 0.05) << "Im bin " << k;
        }
    }
    EXPECT_NEAR(out[46], 1024.0, 0.5); // the off-bin tone leaks a little into every bin
    EXPECT_NEAR(std::fabs(out[n / 2 + 300]), 512.0, 0.5);
}

TEST(FFTRealWrapper, TwoTransformsLiveSideBySide) {
    constexpr int n = FFTRealWrapper::kPoints;
    FFTRealWrapper a, b;
    std::vector<float> in(n, 1.0f), outA(n), outB(n);
    a.calculateFFT(outA.data(), in.data());
    b.calculateFFT(outB.data(), in.data());
    EXPECT_FLOAT_EQ(outA[0], float(n));
    EXPECT_EQ(outA, outB);
}
