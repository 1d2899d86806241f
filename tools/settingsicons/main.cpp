// corvyn-settings-icons <outDir> [<resource list>]: draws the settings dialog's pictures into
// <outDir>/publicIco and <outDir>/settings.
#include "PictureTool.h"
#include "SettingsIcons.h"

int main(int argc, char** argv) {
    return PictureTool::run(argc, argv, "corvyn-settings-icons", &SettingsIcons::all);
}
