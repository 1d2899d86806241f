#pragma once
#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <QWidget>

// The pictures the style sheets of some widgets name: how many are named, and "object names path"
// for each one that is not there. Qt draws nothing, and says nothing, for a missing one (a check box
// without its box, a button without its face).
struct StyleSheetPictures {
    int named = 0;
    QStringList missing;
};

inline StyleSheetPictures styleSheetPictures(const QWidgetList& widgets) {
    static const QRegularExpression url(QStringLiteral("url\\(\\s*([^)\\s]+)\\s*\\)"));
    StyleSheetPictures out;
    for (const QWidget* w : widgets) {
        for (auto it = url.globalMatch(w->styleSheet()); it.hasNext();) {
            const QString path = it.next().captured(1);
            ++out.named;
            if (!QFile::exists(path))
                out.missing << w->objectName() + QStringLiteral(" names ") + path;
        }
    }
    return out;
}
