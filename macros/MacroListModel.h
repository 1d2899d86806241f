// A macro list for an item view or a combo box: a row a macro, showing its name, with its index as
// the user data. A view asks only for the rows in sight, so a full file's 400,000 macros cost it
// no more than a few.
#pragma once

#include "MacroList.h"

#include <QAbstractListModel>

class MacroListModel : public QAbstractListModel {
public:
    explicit MacroListModel(QObject* parent = nullptr);

    void setMacros(const MacroList& macros);
    const MacroList& macros() const { return m_macros; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    // The name for display, edit and tip (a long one is cut short in its row); the index (int) as
    // Qt::UserRole.
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    MacroList m_macros;
};
