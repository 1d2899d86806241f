#pragma once

#include <QString>
#include <QVector>

// What each supported model's key-layout file has to describe, as the supported-model table says
// (its key and side-light counts and its "layout"): the keyboard size at zoom 1.0 (the key area less
// its margin, which is also the picture size), key and side-light counts and the "Keyboard" values
// the files carry.
struct LayoutModel {
    QString model;
    QString introduction;
    int width = 0;
    int height = 0;
    int keys = 0;
    int sideEntries = 0;
    int sideValid = 0;
    int hidDeviceType = 0;
};

class LayoutModels {
public:
    // Every model of the table that has a layout, in the table's order.
    static const QVector<LayoutModel>& all();
    // nullptr for a model without a layout
    static const LayoutModel* find(const QString& model);
};
