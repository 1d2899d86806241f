#include "DevicePageImages.h"

#include <QtGlobal>

static void loadDevicePageImages() {
    Q_INIT_RESOURCE(devicepage_images);
}

void DevicePageImages::ensureLoaded() {
    static const bool loaded = (loadDevicePageImages(), true);
    Q_UNUSED(loaded)
}
