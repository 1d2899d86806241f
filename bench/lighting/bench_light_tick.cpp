// One keyboard tick and one side-light tick as the light engine does them on the GUI thread: the
// SDK's effect step with its frame callback, and the preview renderer (132 keys with their mixed
// colours, or the side LEDs), darkened by the brightness. Interactive effects carry live reactions.
#include "LightBrightness.h"
#include "LightPreviewRenderer.h"
#include "dravik_sdk.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <list>

namespace {

ledRuningInfoStu g_keys[LightPreviewRenderer::kKeys];
ledRuningInfoStu g_side[LightPreviewRenderer::kSideLeds];
void keepKeys(ledRuningInfoStu* r) {
    std::memcpy(g_keys, r, sizeof(g_keys));
}
void keepSide(ledRuningInfoStu* r) {
    std::memcpy(g_side, r, sizeof(g_side));
}

colorInfoData config(int hidType, int mode) {
    colorInfoData c{};
    c.hidType = hidType;
    c.ledType = mode;
    c.brightness = 4; // below the top step, so every colour is darkened
    c.speed = 3;
    c.topR = 255;
    c.bottomB = 80;
    c.fullColor = 1;
    return c;
}

void BM_KeyboardTick(benchmark::State& state) {
    const int mode = static_cast<int>(state.range(0));
    CDravikLight_Init();
    const colorInfoData c = config(0, mode);
    CDravikHid_SetKeyboardColorInfoDataStu(c, 104, "T41RGB", 1);
    const lightEffectParams params = lightEffectParams::fromColorInfo(c);
    LightBrightness brightness;
    brightness.setBrightnessMax(5);
    QColor preview[LightPreviewRenderer::kKeys];
    QMap<int, int> levels;
    const LightPreviewRenderer::MixFunction mix = &CDravikHid_lightColorMix;
    int step = 0;
    for (auto _ : state) {
        if (step++ % 6 == 0) // a fast typist: a press every sixth tick keeps reactions alive
            CDravikHid_keyClickedSendXY(step % 6, (step * 7) % 22);
        CDravikHid_keyboardLightColorRuning(keepKeys);
        LightPreviewRenderer::renderKeyboard(params, brightness, g_keys, mix, preview, &levels);
        benchmark::DoNotOptimize(preview[0]);
    }
}
BENCHMARK(BM_KeyboardTick)
    ->Arg(0)
    ->Arg(2)
    ->Arg(4)
    ->Arg(5)
    ->Arg(8)
    ->Arg(12)
    ->Arg(15)
    ->Arg(16)
    ->Unit(benchmark::kMicrosecond);

void BM_SideTick(benchmark::State& state) {
    const int mode = static_cast<int>(state.range(0));
    CDravikLight_Init();
    const colorInfoData c = config(1, mode);
    CDravikHid_SetSideColorInfoDataStu(c, 60, std::list<int>(60, 1));
    const lightEffectParams params = lightEffectParams::fromColorInfo(c);
    LightBrightness brightness;
    brightness.setBrightnessMax(5);
    QColor preview[LightPreviewRenderer::kSideLeds];
    for (auto _ : state) {
        CDravikHid_sideLightColorRuning(keepSide);
        LightPreviewRenderer::renderSide(params, brightness, g_side, 60, preview);
        benchmark::DoNotOptimize(preview[0]);
    }
}
BENCHMARK(BM_SideTick)->Arg(2)->Arg(3)->Arg(4)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
