#include "FFTRealWrapper.h"

#include <fftw3.h>

#include <cstring>
#include <mutex>

namespace {
// FFTW's planner is not thread-safe; every plan of the process is made under this.
std::mutex& plannerMutex() {
    static std::mutex m;
    return m;
}
} // namespace

FFTRealWrapper::FFTRealWrapper() = default;

bool FFTRealWrapper::isValid() {
    return ensurePlan();
}

bool FFTRealWrapper::ensurePlan() {
    // Planned at the first transform, not with the analyser: planning brings about 2 MB of FFTW's
    // code into memory, which a program whose music mode is never turned on should not keep.
    if (plan || planFailed)
        return plan != nullptr;
    input = fftwf_alloc_real(kPoints);
    halfComplex = fftwf_alloc_real(kPoints);
    if (input && halfComplex) {
        std::lock_guard<std::mutex> lock(plannerMutex());
        plan = fftwf_plan_r2r_1d(kPoints, input, halfComplex, FFTW_R2HC, FFTW_ESTIMATE);
    }
    planFailed = plan == nullptr;
    return !planFailed;
}

FFTRealWrapper::~FFTRealWrapper() {
    {
        std::lock_guard<std::mutex> lock(plannerMutex());
        if (plan)
            fftwf_destroy_plan(static_cast<fftwf_plan>(plan));
    }
    fftwf_free(input);
    fftwf_free(halfComplex);
}

void FFTRealWrapper::calculateFFT(float* out, const float* in) {
    constexpr int half = kPoints / 2;
    if (!ensurePlan()) {
        std::memset(out, 0, sizeof(float) * kPoints);
        return;
    }
    std::memcpy(input, in, sizeof(float) * kPoints);
    fftwf_execute(static_cast<fftwf_plan>(plan));
    // FFTW's half-complex order keeps Im(bin k) at N - k; the analyser reads it at N/2 + k.
    for (int k = 0; k <= half; ++k)
        out[k] = halfComplex[k];
    for (int k = 1; k < half; ++k)
        out[half + k] = halfComplex[kPoints - k];
}
