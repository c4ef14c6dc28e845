// What the recording and storage dialog's two editable pages share around
// their template row: the template row's first two cells, the look of the
// template and camera tables, the button row under them, loading the camera
// rows, and what "Select All", "Clear All" and "Set" do to the camera rows.
// The pages keep their slots and their own columns; the slots call in here.
// The set-camera wizard's table pages load, check and copy rows here too.
#ifndef TEMPLATEROWS_H
#define TEMPLATEROWS_H

#include "cameraread.h"
#include "recordfield.h"

#include <QCoreApplication>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPushButton>
#include <QString>

#include <memory>
#include <vector>

struct VideoRecordRow;
class QAbstractItemDelegate;
class QAbstractItemModel;
class QTableView;
class QTableWidget;
class QWidget;

class TemplateRows
{
    Q_DECLARE_TR_FUNCTIONS(TemplateRows)

public:
    // Adds the template row to the table: 21 pixels high, an empty cell and
    // the caption, both only enabled. The caller fills the other cells.
    static int appendRow(QTableWidget* table, const QString& caption);

    // The one-row template table: no row header, no horizontal scroll bar,
    // last section stretched, 21-pixel rows, the first columns' widths.
    static void setUpTemplateTable(QTableWidget* table, const int* widths, int columns);

    // The camera table showing the model through the delegate: no row
    // header, last section stretched, every edit trigger, 21-pixel rows.
    static QTableView* cameraTable(QAbstractItemModel* model, QAbstractItemDelegate* delegate, const int* widths,
                                   int columns, QWidget* page);

    // Gives the template table and the camera table the same column widths,
    // each at least least[c] and wide enough for its header and for what its
    // cells show in either table (editors included); the camera table keeps
    // room for every column, and the template table for its header and row.
    // The camera table's shortened columns (names, paths) do not widen to
    // their cells' text; the model gives such cells their whole text as tool
    // tip. Call once the template row and the camera rows are in.
    static void fitColumns(QTableView* templateTable, QTableView* cameraTable, const int* least, int columns,
                           const QList<int>& shortened);
    // The page's layout: a group box with the title holding "Template", the
    // two tables and the row "Select All", "Clear All", "Set", whose clicks
    // go to the page's SelectSAllItem, ClearSAllItem and ApplySItem.
    template <class Page>
    static void layOut(Page* page, const QString& title, QTableWidget* templateTable, QTableView* cameraTable)
    {
        const Buttons buttons = buildLayout(page, title, templateTable, cameraTable);
        QObject::connect(buttons.selectAll, &QPushButton::clicked, page, &Page::SelectSAllItem);
        QObject::connect(buttons.clearAll, &QPushButton::clicked, page, &Page::ClearSAllItem);
        QObject::connect(buttons.set, &QPushButton::clicked, page, &Page::ApplySItem);
    }

    // One camera row per storage row of each channel of the name (every
    // channel for an empty name; the first of the name only when firstOnly),
    // in the channels' order: fill(row, record) sets the page's columns, the
    // rest is common. The rows go to the end of the model and are owned by
    // the page. False, with no row added, when the database could not answer.
    template <class Row, class Model, class Fill>
    static bool loadRows(Model* model, std::vector<std::unique_ptr<Row>>& owned, const QString& cameraName,
                         bool firstOnly, Fill fill)
    {
        std::vector<__tagZkChannelParam> channels;
        std::vector<std::vector<__tagZkStorageInfo>> storage;
        const bool read = CameraRead::channels(cameraName, firstOnly, &channels)
            && CameraRead::storageRowsOf(channels, &storage);
        for (std::size_t c = 0; read && c < channels.size(); ++c) {
            for (const __tagZkStorageInfo& record : storage[c]) {
                auto row = std::make_unique<Row>();
                row->cameraName = RecordField::text(channels[c].name);
                fill(*row, record);
                row->record = record;
                model->insertItem(model->rowCount(), row.get());
                owned.push_back(std::move(row));
            }
        }
        model->refresh();
        return read;
    }

    // The rows of that camera (every row for an empty name) take what is stored now: a value the user did
    // not change on the row, or one stored anew meanwhile, shows as stored;
    // the user's other changes stay. follow(row, stored) does it for the
    // page's columns (with follow below), then the row keeps stored as read.
    // False, with the rows as they were, when the database could not answer.
    template <class Model, class Follow>
    static bool refreshRows(Model* model, const QString& cameraName, Follow follow)
    {
        QHash<QString, __tagZkStorageInfo> stored;
        if (!storedRows(&stored))
            return false;
        for (auto* row : model->rows()) {
            const QString guid = RecordField::text(row->record.channelGuid);
            if ((!cameraName.isEmpty() && row->cameraName != cameraName) || !stored.contains(guid))
                continue;
            follow(*row, stored.value(guid));
            row->record = stored.value(guid);
        }
        model->refresh();
        return true;
    }

    // follow() over a recording row's columns: its mode, schedule and pre-
    // and post-recording, for the dialog's and the wizard's recording pages.
    static void followRecording(VideoRecordRow& row, const __tagZkStorageInfo& stored);

    // A shown value follows the stored one unless the user changed it and
    // the stored one is still what the row was read with.
    template <typename T>
    static void follow(T& shown, const T& read, const T& stored)
    {
        if (shown == read || stored != read)
            shown = stored;
    }

    // "Select All" (true) and "Clear All" (false).
    template <class Model>
    static void checkAll(Model* model, bool checked)
    {
        for (auto* row : model->rows())
            row->applyTemplate = checked;
        model->refresh();
    }

    // "Set": copy(row) on every checked row in row order, then one refresh.
    // The checks stay; nothing is written to the database.
    template <class Model, class Copy>
    static void applyToChecked(Model* model, Copy copy)
    {
        for (auto* row : model->rows()) {
            if (row->applyTemplate)
                copy(*row);
        }
        model->refresh();
    }

private:
    // Every stored row by its channel, the first of each.
    static bool storedRows(QHash<QString, __tagZkStorageInfo>* out);

    struct Buttons {
        QPushButton* selectAll;
        QPushButton* clearAll;
        QPushButton* set;
    };
    static Buttons buildLayout(QWidget* page, const QString& title, QTableWidget* templateTable,
                               QTableView* cameraTable);
};

#endif
