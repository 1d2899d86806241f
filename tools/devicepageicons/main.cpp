// corvyn-devicepage-icons <outDir> [<resource list>]: draws the device page's pictures into <outDir>.
#include "DevicePageIcons.h"
#include "PictureTool.h"

int main(int argc, char** argv) {
    return PictureTool::run(argc, argv, "corvyn-devicepage-icons", &DevicePageIcons::all);
}
