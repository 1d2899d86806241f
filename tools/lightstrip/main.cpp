// corvyn-light-strip OUT_DIR: draws a strip of frames of every keyboard and side-light effect as the
// keyboard view previews them (the SDK's effect, the program's renderer, over the view's dark keys),
// one PNG per effect, so a person can look at every effect without a keyboard. Each picture has two
// rows, full colour off (red over blue) above full colour on; the interactive effects get presses.
#include "LightBrightness.h"
#include "LightPreviewRenderer.h"
#include "dravik_sdk.h"

#include <QColor>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdio>
#include <cstring>
#include <list>
#include <vector>

namespace {

constexpr int kFrames = 12;
constexpr int kStepsBetweenFrames = 6;
constexpr int kCell = 8;
constexpr int kGap = 1;
constexpr int kFrameGap = 10;
const QColor kKeyBase(38, 40, 52);
const QColor kBackground(18, 18, 26);

struct Effect {
    int mode;
    const char* name;
};

const Effect kKeyboardEffects[] = {
    {0, "static"}, {1, "breath"},         {2, "wave"},         {3, "neon"},       {4, "radar"},
    {5, "snake"},  {6, "reactive"},       {7, "aurora"},       {8, "ripple"},     {9, "twinkle"},
    {11, "cross"}, {12, "speed_respond"}, {14, "auto_ripple"}, {15, "striation"}, {16, "fireworks"}};
const Effect kSideEffects[] = {{0, "static"},    {1, "breath"}, {2, "wave"},
                               {3, "collision"}, {4, "neon"},   {5, "close"}};

ledRuningInfoStu g_records[LightPreviewRenderer::kKeys];
void keepKeys(ledRuningInfoStu* records) {
    std::memcpy(g_records, records, sizeof(ledRuningInfoStu) * LightPreviewRenderer::kKeys);
}
void keepSide(ledRuningInfoStu* records) {
    std::memcpy(g_records, records, sizeof(ledRuningInfoStu) * LightPreviewRenderer::kSideLeds);
}

colorInfoData config(int hidType, int mode, bool full) {
    colorInfoData c{};
    c.hidType = hidType;
    c.ledType = mode;
    c.brightness = 6;
    c.speed = 3;
    c.topR = 255;
    c.bottomB = 120;
    c.fullColor = full ? 1 : 0;
    return c;
}

QColor overKey(const QColor& light) {
    // The view paints the light over the key's own dark face.
    const double a = light.alphaF();
    return QColor::fromRgbF(light.redF() * a + kKeyBase.redF() * (1 - a),
                            light.greenF() * a + kKeyBase.greenF() * (1 - a),
                            light.blueF() * a + kKeyBase.blueF() * (1 - a));
}

// Presses for the interactive effects: a few keys spread over the strip's first frames.
void pressFor(int step) {
    static const int presses[][3] = {{1, 2, 3}, {7, 4, 16}, {13, 1, 10}, {20, 3, 5}, {26, 2, 19}};
    for (const auto& p : presses)
        if (p[0] == step)
            CDravikHid_keyClickedSendXY(p[1], p[2]);
}

void drawKeyboardRow(QPainter& painter, int mode, bool full, int y) {
    LightBrightness brightness;
    brightness.setBrightnessMax(5);
    const colorInfoData c = config(0, mode, full);
    const lightEffectParams params = lightEffectParams::fromColorInfo(c);
    CDravikHid_SetKeyboardColorInfoDataStu(c, 104, "T41RGB", 1);
    std::vector<QColor> preview(LightPreviewRenderer::kKeys, QColor(0, 0, 0, 0));
    QMap<int, int> levels;
    int step = 0;
    for (int frame = 0; frame < kFrames; ++frame) {
        for (int i = 0; i < kStepsBetweenFrames; ++i) {
            pressFor(step++);
            CDravikHid_keyboardLightColorRuning(keepKeys);
        }
        LightPreviewRenderer::renderKeyboard(params, brightness, g_records, &CDravikHid_lightColorMix,
                                             preview.data(), &levels);
        const int x0 = frame * (22 * (kCell + kGap) + kFrameGap);
        for (int key = 0; key < LightPreviewRenderer::kKeys; ++key)
            painter.fillRect(x0 + (key % 22) * (kCell + kGap), y + (key / 22) * (kCell + kGap), kCell, kCell,
                             overKey(preview[key]));
    }
}

void drawSideRow(QPainter& painter, int mode, bool full, int y, int leds) {
    LightBrightness brightness;
    brightness.setBrightnessMax(5);
    const colorInfoData c = config(1, mode, full);
    const lightEffectParams params = lightEffectParams::fromColorInfo(c);
    CDravikHid_SetSideColorInfoDataStu(c, leds, std::list<int>(static_cast<size_t>(leds), 1));
    std::vector<QColor> preview(LightPreviewRenderer::kSideLeds, QColor(0, 0, 0, 0));
    for (int frame = 0; frame < kFrames * 2; ++frame) {
        for (int i = 0; i < kStepsBetweenFrames; ++i)
            CDravikHid_sideLightColorRuning(keepSide);
        LightPreviewRenderer::renderSide(params, brightness, g_records, leds, preview.data());
        for (int led = 0; led < leds; ++led)
            painter.fillRect(led * (kCell + kGap), y + frame * (kCell / 2 + kGap), kCell, kCell / 2,
                             overKey(preview[led]));
    }
}

bool save(const QImage& image, const QString& path) {
    if (image.save(path))
        return true;
    std::fprintf(stderr, "corvyn-light-strip: cannot write %s\n", qPrintable(path));
    return false;
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: corvyn-light-strip OUT_DIR\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(out.path()))
        return 1;
    CDravikLight_Init();
    const int rowHeight = 6 * (kCell + kGap);
    bool ok = true;
    for (const Effect& e : kKeyboardEffects) {
        QImage image(kFrames * (22 * (kCell + kGap) + kFrameGap), 2 * rowHeight + kFrameGap,
                     QImage::Format_RGB32);
        image.fill(kBackground);
        QPainter painter(&image);
        drawKeyboardRow(painter, e.mode, false, 0);
        drawKeyboardRow(painter, e.mode, true, rowHeight + kFrameGap);
        painter.end();
        ok &=
            save(image,
                 out.filePath(
                     QStringLiteral("keyboard_%1_%2.png").arg(e.mode, 2, 10, QLatin1Char('0')).arg(e.name)));
    }
    const int leds = 45;
    const int sideHeight = kFrames * 2 * (kCell / 2 + kGap);
    for (const Effect& e : kSideEffects) {
        QImage image(2 * leds * (kCell + kGap) + kFrameGap, sideHeight, QImage::Format_RGB32);
        image.fill(kBackground);
        QPainter painter(&image);
        drawSideRow(painter, e.mode, false, 0, leds);
        painter.translate(leds * (kCell + kGap) + kFrameGap, 0);
        drawSideRow(painter, e.mode, true, 0, leds);
        painter.end();
        ok &= save(image, out.filePath(QStringLiteral("side_%1_%2.png").arg(e.mode).arg(e.name)));
    }
    return ok ? 0 : 1;
}
