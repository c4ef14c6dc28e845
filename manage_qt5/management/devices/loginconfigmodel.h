// The pairs of the default credentials dialog as an editable two-column table.
#ifndef LOGINCONFIGMODEL_H
#define LOGINCONFIGMODEL_H

#include "defaultcredentials.h"

#include <QAbstractTableModel>
#include <QStringList>
#include <QVector>

// An editable Qt table model that owns its list of credential entries. Views read and edit it
// through the QAbstractTableModel overrides, while the owner adds and removes pairs with
// insertEntry and removeEntry. entries() hands back a copy by value, so changing the result leaves
// the model as it was; changes have to go through the model's own methods.
class QLoginConfigModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit QLoginConfigModel(const QStringList& headers, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    bool insertEntry(int row, const LoginConfigEntry& entry, const QModelIndex& parent);
    bool removeEntry(int row, const QModelIndex& parent);
    void refresh();
    QVector<LoginConfigEntry> entries() const { return m_entries; }

private:
    QVector<LoginConfigEntry> m_entries;
    QStringList m_headers;
};

#endif
