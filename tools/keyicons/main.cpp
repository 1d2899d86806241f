// corvyn-keypage-icons <outDir> [<resource list>]: draws the key-assignment page's pictures into <outDir>.
#include "KeyPageIcons.h"
#include "PictureTool.h"

int main(int argc, char** argv) {
    return PictureTool::run(argc, argv, "corvyn-keypage-icons", &KeyPageIcons::all);
}
