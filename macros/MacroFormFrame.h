// The frames of the editor's forms (the dialog's, the macro rows', the event rows'): a styled,
// raised panel under the object name its style sheets select.
#pragma once

#include <QFrame>

inline QFrame* macroFormFrame(const char* name, QWidget* parent) {
    auto* frame = new QFrame(parent);
    frame->setObjectName(QLatin1String(name));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    return frame;
}
