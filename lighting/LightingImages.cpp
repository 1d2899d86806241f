#include "LightingImages.h"

#include <QtGlobal>

static void loadLightingImages() {
    Q_INIT_RESOURCE(lighting_images);
}

void LightingImages::ensureLoaded() {
    static const bool loaded = (loadLightingImages(), true);
    Q_UNUSED(loaded)
}
