#include "MacroListModel.h"

MacroListModel::MacroListModel(QObject* parent) : QAbstractListModel(parent) {}

void MacroListModel::setMacros(const MacroList& macros) {
    beginResetModel();
    m_macros = macros;
    endResetModel();
}

int MacroListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_macros.size();
}

QVariant MacroListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= m_macros.size())
        return QVariant();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
    case Qt::ToolTipRole:
        return m_macros.nameAt(index.row());
    case Qt::UserRole:
        return m_macros.indexAt(index.row());
    default:
        return QVariant();
    }
}
