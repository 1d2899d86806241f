#include "MacroPageImages.h"

#include <QtGlobal>

static void loadMacroImages() {
    Q_INIT_RESOURCE(macro_images);
}

void MacroPageImages::ensureLoaded() {
    static const bool loaded = (loadMacroImages(), true);
    Q_UNUSED(loaded)
}
