#include "LightItemStore.h"

#include "LightModes.h"

#include <QDebug>

LightItemStore::LightItemStore(QByteArray profilePath, int profileIndex)
    : m_path(std::move(profilePath)), m_index(QByteArray::number(profileIndex)) {}

int LightItemStore::modeInUse(int target) const {
    if (!hasFile())
        return -1;
    return CDravikXML_SelectProFileMouseLightTypeUsingIndex(m_path.constData(), m_index.constData(), target);
}

bool LightItemStore::markInUse(int target, int mode) const {
    if (!hasFile() || mode < 0)
        return false;
    return CDravikXML_ModifyProFileMouseLightUsingIndex(m_path.constData(), m_index.constData(), target,
                                                        mode) == 0;
}

colorInfoData LightItemStore::loadOrCreate(int target, int mode, bool* created) const {
    colorInfoData record{};
    if (hasFile() && CDravikXML_SelectProfileColorDataInfo(m_path.constData(), m_index.constData(), target,
                                                           mode, &record)) {
        // The item's key is its place in the file, whatever its fields say.
        record.hidType = target;
        record.ledType = mode;
        if (created)
            *created = false;
        return record;
    }
    record = lightmodes::defaultRecord(target, mode);
    if (hasFile() && mode >= 0 &&
        CDravikXML_AddProFileLightInfoItem(m_path.constData(), m_index.constData(), record) != 0)
        qWarning() << "lighting: the light item" << target << mode << "could not be added to profile"
                   << m_index;
    if (created)
        *created = true;
    return record;
}

bool LightItemStore::store(const colorInfoData& r) const {
    if (!hasFile() || r.ledType < 0)
        return false;
    int result;
    if (CDravikXML_IsProFileAlreadyHaveLightInfo(m_path.constData(), m_index.constData(), r.hidType,
                                                 r.ledType)) {
        result = CDravikXML_ModifyProFileLightInfoItem(m_path.constData(), m_index.constData(), r.hidType,
                                                       r.ledType, r);
    } else {
        qWarning() << "lighting: the light item" << r.hidType << r.ledType << "was missing; added again";
        result = CDravikXML_AddProFileLightInfoItem(m_path.constData(), m_index.constData(), r);
    }
    if (result != 0)
        qWarning() << "lighting: the light item" << r.hidType << r.ledType << "could not be stored";
    return result == 0;
}
