// corvyn-lighting-icons <outDir> [<resource list>]: draws the lighting page's pictures into <outDir>.
#include "LightingIcons.h"
#include "PictureTool.h"

int main(int argc, char** argv) {
    return PictureTool::run(argc, argv, "corvyn-lighting-icons", &LightingIcons::all);
}
