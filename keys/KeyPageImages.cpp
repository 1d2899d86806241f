#include "KeyPageImages.h"

#include <QtGlobal>

static void loadKeyPageImages() {
    Q_INIT_RESOURCE(keypage_images);
}

void KeyPageImages::ensureLoaded() {
    static const bool loaded = (loadKeyPageImages(), true);
    Q_UNUSED(loaded)
}
