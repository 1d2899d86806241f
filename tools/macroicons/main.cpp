// corvyn-macro-icons <outDir> [<resource list>]: draws the macro editor's pictures into <outDir>/macro and
// <outDir>/publicIco.
#include "MacroIcons.h"
#include "PictureTool.h"

int main(int argc, char** argv) {
    return PictureTool::run(argc, argv, "corvyn-macro-icons", &MacroIcons::all);
}
