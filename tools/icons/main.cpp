// corvyn-mainwindow-icons <outDir>: draws the main window's pictures into <outDir>/mainpage and
// <outDir>/publicIco.
#include "MainWindowIcons.h"
#include "PictureTool.h"

int main(int argc, char** argv) {
    return PictureTool::run(argc, argv, "corvyn-mainwindow-icons", &MainWindowIcons::all);
}
