#pragma once

#include <QStringList>

#include <vector>

// The fonts the program draws with. The design names one family, "Microsoft YaHei" (also spelt
// "微软雅黑"), which Debian does not have. Left unnamed, a missing family is drawn in whatever
// fontconfig finds on the machine, so texts change width (and Arabic its shaping) from one desktop
// to the next; here each script gets a Debian font of its own in its place. Qt takes for a run of
// text the first stand-in whose writing systems cover its script, and for a character that font
// lacks the next stand-in that has it, before it asks fontconfig.
class DAppFonts {
public:
    struct StandIn {
        const char* family;
        const char* package; // the Debian package that installs it
        const char* scripts;
    };

    // In the order Qt tries them.
    static const std::vector<StandIn>& standIns();
    // The design's two spellings of its family, both replaced by the stand-ins.
    static QStringList designFamilies();
    // Keeps each stand-in family to the faces its package installs: regular and bold (and their
    // slanted forms) of normal width. Packages such as fonts-noto-extra or fonts-dejavu-extra add
    // light, thin and condensed faces under the same family; the style sheets' weight 9 would pick
    // a light face, and any width a condensed one, where a machine without them draws the regular
    // face. Must run before Qt reads the fonts (before the application object); false when
    // fontconfig took no rule.
    static bool keepToInstalledFaces();
    // Puts the stand-ins in place of the design's family for the rest of the process.
    static void installStandIns();
    // The stand-ins, then the application font: the design's family at pixel size 12.
    static void applyApplicationFont();
    // One line per stand-in this machine lacks, naming its package; empty when all are there.
    static QStringList missingStandIns();
};
