// What the set-camera wizard's two table pages share: a one-row template
// table above a table of camera rows, the buttons that check and clear every
// row and the one that copies the template into the checked rows, and the
// frame around them. The pages keep their own cells and what a copy takes.
#ifndef TEMPLATETABLES_H
#define TEMPLATETABLES_H

#include "camerarecords.h"
#include "recordfield.h"

#include <QCoreApplication>
#include <QObject>
#include <QPushButton>
#include <QStringList>
#include <QVector>

#include <memory>
#include <vector>

class QAbstractItemDelegate;
class QAbstractItemModel;
class QTableView;
class QTableWidget;
class QWidget;

class CTemplateTables
{
    Q_DECLARE_TR_FUNCTIONS(CTemplateTables)

public:
    // The template table: one row of editors, no row header, no scroll bar.
    static QTableWidget* templateTable(QWidget* page, const QStringList& headers);
    // The camera table: every cell edited in place; wide enough columns and
    // room for several rows.
    static QTableView* cameraTable(QWidget* page, QAbstractItemModel* model, QAbstractItemDelegate* delegate,
                                   const QVector<int>& widths);

    // The intro text above a group box holding the two tables and the
    // "Select All", "Clear All" and "Apply" row, connected to the page's slots.
    template <class Page>
    static void layOut(Page* page, const QString& intro, const QString& boxTitle, QTableWidget* templateRows,
                       QTableView* cameraRows)
    {
        const Buttons buttons = frame(page, intro, boxTitle, templateRows, cameraRows);
        QObject::connect(buttons.selectAll, &QPushButton::clicked, page, &Page::SelectSAllItem);
        QObject::connect(buttons.clearAll, &QPushButton::clicked, page, &Page::ClearSAllItem);
        QObject::connect(buttons.apply, &QPushButton::clicked, page, &Page::ApplySItem);
    }

    // One row per storage record of every camera, in channel order, owned by
    // rows; fill takes the record's fields into the row. A camera without a
    // storage record gets no row.
    template <class Row, class Model, class Fill>
    static void loadRows(Model* model, std::vector<std::unique_ptr<Row>>& rows, Fill fill)
    {
        const std::vector<__tagZkChannelParam> channels = CameraRecords::channels();
        const std::vector<std::vector<__tagZkStorageInfo>> storage = CameraRecords::storageRowsOf(channels);
        for (std::size_t c = 0; c < channels.size(); ++c) {
            for (const __tagZkStorageInfo& record : storage[c]) {
                auto row = std::make_unique<Row>();
                row->cameraName = RecordField::text(channels[c].name);
                row->record = record;
                fill(*row, record);
                model->insertItem(model->rowCount(), row.get());
                rows.push_back(std::move(row));
            }
        }
        model->refresh();
    }

    // Sets or clears every row's check, then one refresh.
    template <class Model>
    static void checkAll(Model* model, bool checked)
    {
        for (auto* row : model->rows())
            row->applyTemplate = checked;
        model->refresh();
    }

    // Hands every checked row, in row order, to copy; then one refresh. The
    // checks stay set.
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
    struct Buttons {
        QPushButton* selectAll;
        QPushButton* clearAll;
        QPushButton* apply;
    };
    static Buttons frame(QWidget* page, const QString& intro, const QString& boxTitle, QTableWidget* templateRows,
                         QTableView* cameraRows);
};

#endif
