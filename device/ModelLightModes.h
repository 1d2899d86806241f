// The light modes a keyboard model has, read from the supported-model table: every keyboard light
// has the keyboard modes the program knows (0 to 16 but DPI, and Musical Rhythm), and a model has
// the side modes 0 to 5 only when it has a side light. A keyboard tells its own mode lists, but
// whatever it tells, it can never have a mode its model does not: a list is taken only as far as
// the model has its modes, so a keyboard that lies cannot make the profile grow items for modes
// that do not exist.
#pragma once

#include "lightTypeInfo.h"

#include <QList>
#include <QString>

class ModelLightModes {
public:
    // A model code the table does not know gets every mode the program knows, side light included:
    // nothing tells what it lacks.
    static ModelLightModes forModel(const QString& modelCode);

    // hidType 0 keyboard light, 1 side light.
    bool has(int hidType, int ledType) const;

    // The list a keyboard told, less the modes its model does not have (appended to *left when
    // given); order and step counts as told.
    lightTypeInfo admit(int hidType, const lightTypeInfo& told, QList<int>* left = nullptr) const;

private:
    bool m_sideLight = true;
};
