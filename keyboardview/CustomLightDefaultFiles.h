// The default custom-light files the program ships, one per keyboard size: the device page fills a
// new profile's first two custom lights from the one for the shown layout, and the layout checker
// checks every one of them. One table for both, so they can never disagree.
#pragma once

#include <QString>
#include <QStringList>

class CustomLightDefaultFiles {
public:
    // The file for a layout key count; a count without its own file gets the general one.
    static QString forKeyCount(int keyCount);
    // Every file, the general one first.
    static QStringList all();
};
