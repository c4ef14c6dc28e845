// The rows of the found-device table: each found device, its login check
// with the default credentials, and the credentials the user types for it.
// A scan finds hundreds of devices; as rows of a model they cost a view only
// the rows it shows.
#ifndef AUTOTABLEMODEL_H
#define AUTOTABLEMODEL_H

#include "deviceoperation.h"

#include <QAbstractTableModel>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <memory>
#include <vector>

class CAutoCheckThread;
class WorkSlicer;

class CAutoTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column {
        MakerColumn,
        ModelColumn,
        ChannelsColumn,
        AddressColumn,
        PortColumn,
        UserColumn,
        PasswordColumn,
        CheckColumn,
        ColumnCount
    };
    // What a row shows: its fields and Go while it needs credentials, its
    // box once it passed.
    enum State { Verifying, NeedsCredentials, CheckingTyped, WrongCredentials, Passed, Stored };
    enum Role { StateRole = Qt::UserRole + 1 };

    explicit CAutoTableModel(QObject* parent = nullptr);
    ~CAutoTableModel() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    void setHeaders(const QStringList& texts);
    // Serial numbers of the stored devices: such a device found under a new
    // address is not offered again.
    void setStoredSerials(const QSet<QString>& serials) { m_storedSerials = serials; }

    void addDevice(const ZK_DEVICE_PARAM& device, const ZK_DEVICE_NET_PARAM& searchRecord);
    // New records for a row: its check starts again on them.
    void updateDevice(int row, const ZK_DEVICE_PARAM& device, const ZK_DEVICE_NET_PARAM& searchRecord);
    // The device took new network settings: the row shows where it answers
    // now, and when its address or port changed, its login is checked there
    // again, first with the account that sent the settings.
    void deviceMoved(int row, const ZK_DEVICE_NET_PARAM& settings, const QString& user, const QString& password);
    ZK_DEVICE_PARAM device(int row) const;
    int rowOfAddress(const QString& address) const;
    ZK_DEVICE_NET_PARAM searchRecord(int row) const;
    bool isChecked(int row) const;
    State state(int row) const;
    QString statusText(int row) const;
    // Rows whose check has not yet shown its result.
    int checkingCount() const;
    bool isChecking(int row) const;
    void clear();
    // Ascending by the column's key; equal keys keep their order.
    void sortByColumn(int column);
    // Rows that passed and may be added, and how many of them are ticked.
    int addableCount() const;
    int checkedCount() const;
    // Checks or unchecks every row that passed.
    void setAllChecked(bool checked);
    // "Go": the typed credentials, tried at once.
    void checkTyped(int row);

    // Every text the check column may show, for its width.
    static QStringList statusTexts();
    static QString goText();

signals:
    void changeSelCount(int delta);

private slots:
    void autoStatus(ZK_DEVICE_PARAM device);

private:
    struct Row {
        quint64 id = 0;
        ZK_DEVICE_PARAM device;
        ZK_DEVICE_NET_PARAM search;
        State state = Verifying;
        bool checked = false;
        bool resultPending = false;
        QString user;
        QString password;
        // The check whose result this row takes; earlier ones finish alone.
        QPointer<CAutoCheckThread> thread;
    };
    struct Result {
        quint64 id;
        ZK_DEVICE_PARAM device;
    };

    void startCheck(Row& row);
    void forgetCheck(Row& row);
    bool applyNextResult();
    // A check that logged in: the device is the row's to add, unless stored.
    void passed(Row& row, const ZK_DEVICE_PARAM& device);
    void setChecked(Row& row, bool checked);
    int rowOf(quint64 id) const;
    void rowChanged(int row);

    // Rows are added one at a time up to the thousands; each on its own, so
    // that a growing table never moves them all (page by fresh page).
    std::vector<std::unique_ptr<Row>> m_rows;
    QStringList m_headers;
    QSet<QString> m_storedSerials;
    quint64 m_nextId = 1;
    // Results of many checks arrive together; they are shown a few
    // milliseconds at a time, so that none holds the GUI thread for long.
    QList<Result> m_results;
    WorkSlicer* m_applying;
};

#endif
