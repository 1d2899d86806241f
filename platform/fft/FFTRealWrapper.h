// The 4,096-point real FFT the spectrum analyser calls, on FFTW single precision, planned once at
// the first transform.
// Output layout as the analyser reads it: out[k] = Re(bin k) for 0 <= k <= N/2, out[N/2 + k] =
// Im(bin k) for 0 < k < N/2; unscaled (bin k = sum of in[n] e^(-2 pi i k n / N)).
#pragma once

class FFTRealWrapper {
public:
    static constexpr int kPoints = 4096;

    FFTRealWrapper();
    ~FFTRealWrapper();
    FFTRealWrapper(const FFTRealWrapper&) = delete;
    FFTRealWrapper& operator=(const FFTRealWrapper&) = delete;

    // False when FFTW could not make a plan (out of memory); the output is then all zero.
    bool isValid();
    void calculateFFT(float* out, const float* in);

private:
    bool ensurePlan();

    float* input = nullptr;
    float* halfComplex = nullptr;
    void* plan = nullptr;
    bool planFailed = false;
};
