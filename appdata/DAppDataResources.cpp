#include "DAppDataResources.h"

#include <QtGlobal>

static void registerAppDataResources() {
    Q_INIT_RESOURCE(appdata);
}

void DAppDataResources::ensureLoaded() {
    static const bool loaded = (registerAppDataResources(), true);
    Q_UNUSED(loaded)
}
