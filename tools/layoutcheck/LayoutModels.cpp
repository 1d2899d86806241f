#include "LayoutModels.h"

#include "ModelTable.h"

const QVector<LayoutModel>& LayoutModels::all() {
    static const QVector<LayoutModel> models = [] {
        QVector<LayoutModel> out;
        for (const dravik::SupportedModel& m : dravik::ModelTable::builtin().models()) {
            if (!m.layout)
                continue;
            out.append({QString::fromStdString(m.model), QString::fromStdString(m.layout->introduction),
                        m.layout->width, m.layout->height, m.keys, m.sideLeds, m.layout->sideValid,
                        m.layout->hidDeviceType});
        }
        return out;
    }();
    return models;
}

const LayoutModel* LayoutModels::find(const QString& model) {
    for (const LayoutModel& m : all())
        if (m.model == model)
            return &m;
    return nullptr;
}
