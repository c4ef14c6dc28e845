// Draws the found-device table's own cells: the user-name and password
// fields of a row that needs credentials (an editor opens on them when the
// user types), and "Go" beside the row's check status. A row costs no
// widgets: the fields and the button are drawn as the style draws them.
#ifndef FOUNDDEVICEDELEGATE_H
#define FOUNDDEVICEDELEGATE_H

#include <QPersistentModelIndex>
#include <QPixmap>
#include <QStyledItemDelegate>

class QLineEdit;
class QPushButton;

class FoundDeviceDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    // host: the view; the drawn fields and button take its style and style sheet.
    explicit FoundDeviceDelegate(QWidget* host);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;

    // What each column needs to show any of its texts whole, and a row's height.
    int columnNeed(int column) const;
    // A text shown whole in a cell drawn as the view draws it, beside a box or a picture.
    int textNeed(const QString& text, bool check, bool icon) const;
    int rowHeight() const;
    // Where "Go" lies in a check cell.
    QRect goRect(const QRect& cell) const;
    static bool showsFields(int state);
    QPixmap errorPicture() const { return m_error; }
    static bool goEnabled(int state);

signals:
    void goClicked(const QPersistentModelIndex& index);

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

private:
    void paintField(QPainter* painter, const QRect& rect, const QString& text, bool enabled) const;
    void paintGo(QPainter* painter, const QRect& rect, bool enabled, bool focus) const;
    int fieldWidth(int column) const;

    QWidget* m_host;
    // Never shown: they give the drawn fields and button their look and size.
    QLineEdit* m_userLook;
    QLineEdit* m_passwordLook;
    QPushButton* m_goLook;
    QPixmap m_error;
};

#endif
