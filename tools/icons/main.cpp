// corvyn-mainwindow-icons <outDir> [<resource list>]: draws the main window's pictures into <outDir>
// (window buttons under mainpage/, logo, tray icon and list toggle at its top) and lists them.
#include "MainWindowIcons.h"
#include "PictureTool.h"

int main(int argc, char** argv) {
    return PictureTool::run(argc, argv, "corvyn-mainwindow-icons", &MainWindowIcons::all);
}
