// Manufacturer page of the scan: which protocol families to search, the
// ONVIF multi-segment option, and the default device credentials.
#ifndef MANUFACTURER_H
#define MANUFACTURER_H

#include <QList>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QListWidgetItem;

class CManufacturer : public QWidget
{
    Q_OBJECT

public:
    explicit CManufacturer(QWidget* parent = nullptr);

    // The checked names after "All manufacturers", joined with ",".
    QString manufacturers() const;
    bool multiSegment() const;
    QCheckBox* multiSegmentBox() const { return m_multiSegment; }
    QCheckBox* box(int index) const { return m_boxes.value(index); }
    QString summary() const;

signals:
    void stateChange(bool nextEnabled, bool last);

public slots:
    void stateChanged();
    void textChanged(const QString& text);
    void cbbChangeIndex(int index);
    void onItemClick(QListWidgetItem* item);
    void setDefaultUser(const QString& link);

private:
    QLineEdit* m_summary;
    QCheckBox* m_multiSegment;
    QComboBox* m_combo;
    QListWidget* m_list;
    QList<QCheckBox*> m_boxes;
};

#endif
