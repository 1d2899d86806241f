#include "ModelLightModes.h"

#include "ModelTable.h"

namespace {

constexpr int kLastKeyboardMode = 16;
// A mouse's resolution setting: nothing to show on a keyboard, never offered.
constexpr int kDpi = 13;
constexpr int kMusicalRhythm = 100;
constexpr int kLastSideMode = 5;

} // namespace

ModelLightModes ModelLightModes::forModel(const QString& modelCode) {
    ModelLightModes modes;
    if (const dravik::SupportedModel* model = dravik::ModelTable::builtin().find(modelCode.toStdString()))
        modes.m_sideLight = model->sideLeds > 0 && (!model->layout || model->layout->sideValid > 0);
    return modes;
}

bool ModelLightModes::has(int hidType, int ledType) const {
    if (hidType == 0)
        return (ledType >= 0 && ledType <= kLastKeyboardMode && ledType != kDpi) || ledType == kMusicalRhythm;
    return m_sideLight && ledType >= 0 && ledType <= kLastSideMode;
}

lightTypeInfo ModelLightModes::admit(int hidType, const lightTypeInfo& told, QList<int>* left) const {
    lightTypeInfo taken = told;
    taken.lightTypeList.clear();
    for (int mode : told.lightTypeList) {
        if (has(hidType, mode) && !taken.lightTypeList.contains(mode))
            taken.lightTypeList.append(mode);
        else if (left)
            left->append(mode);
    }
    return taken;
}
