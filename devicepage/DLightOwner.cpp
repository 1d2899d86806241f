#include "DLightOwner.h"

#include <QFile>
#include <QSaveFile>

namespace {

// The full-colour flag is left out: it goes to the keyboard as 0 for Static, whatever is stored.
bool sameLight(const colorInfoData& a, const colorInfoData& b) {
    return a.ledType == b.ledType && a.brightness == b.brightness && a.speed == b.speed && a.topR == b.topR &&
           a.topG == b.topG && a.topB == b.topB && a.bottomR == b.bottomR && a.bottomG == b.bottomG &&
           a.bottomB == b.bottomB && a.direction == b.direction && a.extra == b.extra;
}

} // namespace

DLightOwner::DLightOwner(QString folder)
    : m_file(folder.isEmpty() ? QString() : folder + QStringLiteral("/light-owner.txt")) {}

bool DLightOwner::note(int layer, int profileIndex) const {
    if (m_file.isEmpty())
        return false;
    const QByteArray text = QByteArray::number(layer) + ' ' + QByteArray::number(profileIndex) + '\n';
    // Noted on every show, mostly for the owner already noted: a write brought safely to the disk
    // costs more than the look.
    QFile current(m_file);
    if (current.open(QIODevice::ReadOnly) && current.read(64) == text)
        return true;
    QSaveFile out(m_file);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    out.write(text);
    return out.commit();
}

bool DLightOwner::isAnotherProfilesLight(int layer, int profileIndex, const colorInfoData& reported,
                                         const std::function<QByteArray(int)>& layerFile) const {
    if (m_file.isEmpty())
        return false;
    QFile in(m_file);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    const QList<QByteArray> fields = in.readLine(64).trimmed().split(' ');
    bool layerOk = false, indexOk = false;
    const int ownerLayer = fields.value(0).toInt(&layerOk);
    const int ownerIndex = fields.value(1).toInt(&indexOk);
    if (!layerOk || !indexOk || (ownerLayer != 0 && ownerLayer != 1))
        return false;
    if (ownerLayer == layer && ownerIndex == profileIndex)
        return false;
    const QByteArray path = layerFile(ownerLayer);
    const QByteArray index = QByteArray::number(ownerIndex);
    const int mode = CDravikXML_SelectProFileMouseLightTypeUsingIndex(path.constData(), index.constData(), 0);
    colorInfoData stored{};
    return mode == reported.ledType &&
           CDravikXML_SelectProfileColorDataInfo(path.constData(), index.constData(), 0, mode, &stored) &&
           sameLight(stored, reported);
}
