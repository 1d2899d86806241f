#include "DAppFonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>

#include <fontconfig/fontconfig.h>

const std::vector<DAppFonts::StandIn>& DAppFonts::standIns() {
    // Noto Sans first: the whole of every Latin and Cyrillic alphabet of the languages (Noto Sans
    // CJK lacks Ukrainian і, ї, є and ґ). Noto Sans Arabic for Arabic, with its joining forms.
    // Noto Sans CJK SC, a Chinese face like the design's, for Chinese, Japanese and Korean.
    // DejaVu Sans last, for signs none of them has.
    static const std::vector<StandIn> fonts = {
        {"Noto Sans", "fonts-noto-core", "Latin, Greek, Cyrillic"},
        {"Noto Sans Arabic", "fonts-noto-core", "Arabic"},
        {"Noto Sans CJK SC", "fonts-noto-cjk", "Chinese, Japanese, Korean"},
        {"DejaVu Sans", "fonts-dejavu-core", "signs the others lack"},
    };
    return fonts;
}

QStringList DAppFonts::designFamilies() {
    return {QStringLiteral("Microsoft YaHei"),
            QString::fromUtf8("\xE5\xBE\xAE\xE8\xBD\xAF\xE9\x9B\x85\xE9\xBB\x91")};
}

bool DAppFonts::keepToInstalledFaces() {
    // fontconfig applies a <selectfont> rule as it gathers the fonts, so the rule goes into a new
    // configuration before its fonts are built; that configuration then becomes the one Qt reads.
    // A face a rejectfont pattern matches is left out unless an acceptfont pattern matches it.
    QByteArray rejected;
    QByteArray accepted;
    for (const StandIn& font : standIns()) {
        const QByteArray family =
            QByteArray("<patelt name=\"family\"><string>") + font.family + "</string></patelt>";
        rejected += "<pattern>" + family + "</pattern>";
        for (const char* weight : {"regular", "bold"}) {
            accepted += "<pattern>" + family + "<patelt name=\"weight\"><const>" + weight +
                        "</const></patelt><patelt name=\"width\"><const>normal</const></patelt></pattern>";
        }
    }
    const QByteArray rules = "<?xml version=\"1.0\"?><fontconfig><selectfont><rejectfont>" + rejected +
                             "</rejectfont><acceptfont>" + accepted +
                             "</acceptfont></selectfont></fontconfig>";
    FcConfig* config = FcInitLoadConfig();
    if (config == nullptr) {
        return false;
    }
    const bool kept =
        FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(rules.constData()), FcTrue) &&
        FcConfigBuildFonts(config) && FcConfigSetCurrent(config);
    FcConfigDestroy(config); // the current configuration holds a reference of its own
    return kept;
}

void DAppFonts::installStandIns() {
    QStringList families;
    for (const StandIn& font : standIns()) {
        families << QString::fromLatin1(font.family);
    }
    for (const QString& design : designFamilies()) {
        QFont::removeSubstitutions(design);
        QFont::insertSubstitutions(design, families);
    }
}

void DAppFonts::applyApplicationFont() {
    installStandIns();
    QFont font = QGuiApplication::font();
    font.setFamily(designFamilies().first());
    font.setPixelSize(12);
    QGuiApplication::setFont(font);
}

QStringList DAppFonts::missingStandIns() {
    const QStringList installed = QFontDatabase().families();
    QStringList missing;
    for (const StandIn& font : standIns()) {
        if (!installed.contains(QString::fromLatin1(font.family), Qt::CaseInsensitive)) {
            missing << QStringLiteral("%1 (%2, package %3)")
                           .arg(QLatin1String(font.family), QLatin1String(font.scripts),
                                QLatin1String(font.package));
        }
    }
    return missing;
}
