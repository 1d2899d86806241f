#include "LayoutModels.h"

const QVector<LayoutModel>& LayoutModels::all() {
    static const QVector<LayoutModel> models = {
        {QStringLiteral("HW5370RGB"), QStringLiteral("104Key"), 669, 210, 104, 0, 0, 2},
        {QStringLiteral("T584BRGB"), QStringLiteral("108Key"), 700, 210, 108, 0, 0, 2},
        {QStringLiteral("T637RGB"), QStringLiteral("98Key"), 533, 210, 98, 0, 0, 2},
        {QStringLiteral("T41RGB"), QStringLiteral("104Key"), 694, 215, 104, 33, 17, 2},
        {QStringLiteral("VD49RGB"), QStringLiteral("66Key"), 645, 220, 66, 0, 0, 3},
        {QStringLiteral("PL215BTRGB"), QStringLiteral("108Key"), 700, 210, 108, 51, 51, 3},
        {QStringLiteral("Q28MVBTRGB"), QStringLiteral("82Key"), 575, 240, 82, 45, 45, 3},
    };
    return models;
}

const LayoutModel* LayoutModels::find(const QString& model) {
    for (const LayoutModel& m : all())
        if (m.model == model)
            return &m;
    return nullptr;
}
