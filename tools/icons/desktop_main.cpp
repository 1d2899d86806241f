// corvyn-desktop-icons <outDir>: draws the program's icon for the desktop's menus into
// <outDir>/hicolor/<size>x<size>/apps/corvyn.png, the layout of the icon theme it is installed into.
#include "MainWindowIcons.h"
#include "PictureTool.h"

int main(int argc, char** argv) {
    return PictureTool::run(argc, argv, "corvyn-desktop-icons", &MainWindowIcons::desktopIcons);
}
