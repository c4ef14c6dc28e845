// What the set-camera wizard's two table pages share: a one-row template
// table above a table of camera rows, the buttons that check and clear every
// row and the one that copies the template into the checked rows, and the
// frame around them. The pages keep their own cells and what a copy takes;
// rows are loaded, checked and copied through TemplateRows, as in the
// recording and storage dialog.
#ifndef TEMPLATETABLES_H
#define TEMPLATETABLES_H

#include <QCoreApplication>
#include <QObject>
#include <QPushButton>
#include <QStringList>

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
    // The camera table: every cell edited in place, room for several rows.
    // Its columns are fitted with the template's (TemplateRows::fitColumns).
    static QTableView* cameraTable(QWidget* page, QAbstractItemModel* model, QAbstractItemDelegate* delegate);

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
