#include "DChipVendorLibrary.h"

#include <QDebug>
#include <QFile>

#include <dlfcn.h>

namespace {

template <typename T> T entry(void* library, const char* name) {
    void* symbol = ::dlsym(library, name);
    if (symbol == nullptr) {
        qWarning().noquote() << "---------- *** [JL dll] entry missing:" << name << "*** ----------";
    }
    return reinterpret_cast<T>(symbol);
}

} // namespace

QStringList DChipVendorLibrary::candidates(const QString& programDir) {
    const QString name = QString::fromLatin1(fileName);
    return {programDir + QLatin1Char('/') + name, programDir + QStringLiteral("/../lib/corvyn/") + name,
            name};
}

DChipVendorLibrary::EntryPoints DChipVendorLibrary::load(const QStringList& candidates) {
    EntryPoints points;
    void* library = nullptr;
    for (const QString& candidate : candidates) {
        // A bare name goes to the system's search; a path is tried only where the file is.
        if (candidate.contains(QLatin1Char('/')) && !QFile::exists(candidate)) {
            continue;
        }
        library = ::dlopen(QFile::encodeName(candidate).constData(), RTLD_NOW | RTLD_LOCAL);
        if (library != nullptr) {
            break;
        }
        qInfo().noquote() << "---------- *** [JL dll] not loaded:" << ::dlerror() << "*** ----------";
    }
    if (library != nullptr) {
        points.JL_loadUfwData = entry<LoadUfwData>(library, "JL_loadUfwData");
        points.JL_getUfwCrc = entry<GetUfwCrc>(library, "JL_getUfwCrc");
        points.JL_getUfwPidVid = entry<GetUfwPidVid>(library, "JL_getUfwPidVid");
        points.JL_upgradeDevice = entry<UpgradeDevice>(library, "JL_upgradeDevice");
        points.JL_queryDevicePidVid = entry<QueryDevicePidVid>(library, "JL_queryDevicePidVid");
    }
    if (points.complete()) {
        qInfo() << "-------------------- *** [ Load JL dll Successful ] *** -----------------------";
    } else {
        qInfo() << "-------------------- *** [ Load JL dll Failed ] *** -----------------------";
    }
    return points;
}
