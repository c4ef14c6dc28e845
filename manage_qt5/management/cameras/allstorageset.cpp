#include "allstorageset.h"

#include "cameraread.h"
#include "pagescrollarea.h"
#include "returnconfirmsfield.h"
#include "textmessagebox.h"
#include "columnfit.h"
#include "hardinfo.h"
#include "ramodel.h"
#include "recordandarchive.h"
#include "storagesave.h"
#include "videorecord.h"
#include "vrmodel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QStackedWidget>
#include <QTableView>
#include <QTreeWidget>
#include <QVBoxLayout>

CAllStorageSet::CAllStorageSet(const QString& cameraName, QWidget* parent)
    : QDialog(parent)
    , m_cameraName(cameraName)
{
    ReturnConfirmsField::install(this);
    setWindowTitle(tr("Recording and Storage Properties"));
    m_tree = new QTreeWidget(this);
    m_tree->setColumnCount(1);
    m_tree->setHeaderHidden(true);
    m_tree->setFocusPolicy(Qt::NoFocus);
    const QStringList texts = { tr("Recording and Archiving Paths"), tr("Video Recording"), tr("Storage Information") };
    for (int index = 0; index < texts.size(); ++index) {
        auto* item = new QTreeWidgetItem(m_tree, QStringList(texts.at(index)));
        item->setData(0, Qt::UserRole, index);
    }
    // Its page names whole in every language, on two lines where they are
    // long: the pages' tables need the width.
    m_tree->setMinimumWidth(ColumnFit::wrapTree(m_tree, 2));

    m_paths = new CRecordAndArchive(cameraName);
    m_recording = new CVideoRecord(cameraName);
    m_drives = new CHardInfo;
    m_stack = new QStackedWidget(this);
    m_stack->setObjectName(QStringLiteral("rWidget"));
    m_stack->setContentsMargins(0, 0, 0, 0);
    m_stack->addWidget(m_paths);
    m_stack->addWidget(m_recording);
    m_stack->addWidget(m_drives);

    layOut();
    connect(m_tree, &QTreeWidget::currentItemChanged, this, &CAllStorageSet::showSelItem);
    connect(m_ok, &QPushButton::clicked, this, &CAllStorageSet::setStorage);
    connect(m_cancel, &QPushButton::clicked, this, &CAllStorageSet::close);
    // Queued: the row's button that sent it is still at work, and a refresh
    // of the rows replaces it.
    connect(m_recording, &CVideoRecord::cameraChanged, this, &CAllStorageSet::reloadCamera, Qt::QueuedConnection);
    m_tree->setCurrentItem(m_tree->topLevelItem(0));
}

void CAllStorageSet::layOut()
{
    auto* top = new QLabel(this);
    top->setObjectName(QStringLiteral("top"));
    auto* splitter = new QSplitter(Qt::Horizontal, this);
    splitter->setContentsMargins(0, 0, 0, 0);
    splitter->setHandleWidth(0);
    splitter->addWidget(m_tree);
    // Pages a small screen cannot hold scroll; the buttons stay on it.
    splitter->addWidget(new PageScrollArea(m_stack));
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 1);
    splitter->setCollapsible(0, false);
    splitter->setCollapsible(1, false);
    // The tables want the room; the tree needs only its names.
    splitter->setSizes({ m_tree->minimumWidth(), 4 * m_tree->minimumWidth() });

    m_ok = new QPushButton(tr("OK"), this);
    m_cancel = new QPushButton(tr("Cancel"), this);
    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(10, 5, 10, 5);
    buttons->setSpacing(10);
    buttons->addStretch(10);
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(top);
    column->addWidget(splitter);
    column->addLayout(buttons);
}

int CAllStorageSet::exec()
{
    if (!m_paths->isRead() || !m_recording->isRead()) {
        TextMessageBox::failure(parentWidget(), tr("Orvel"), CameraRead::failureText(),
                                CameraRead::reason(CameraRead::Unreadable), QString(), tr("OK"));
        return QDialog::Rejected;
    }
    return QDialog::exec();
}

void CAllStorageSet::reloadCamera(const QString& cameraName)
{
    if (!m_paths->refreshCamera(cameraName) || !m_recording->refreshCamera(cameraName)) {
        // The rows keep what they were read with: OK still writes only the
        // user's changes, never these rows' old values.
        TextMessageBox::failure(this, tr("Orvel"), CameraRead::failureText(),
                                CameraRead::reason(CameraRead::Unreadable), QString(), tr("OK"));
    }
}

void CAllStorageSet::showSelItem(QTreeWidgetItem* current, QTreeWidgetItem*)
{
    if (current)
        m_stack->setCurrentIndex(current->data(0, Qt::UserRole).toInt());
}

void CAllStorageSet::setStorage()
{
    // Ends any cell edit, so that what the user typed last is in the rows.
    m_paths->cameraTable()->setEnabled(false);
    m_recording->cameraTable()->setEnabled(false);
    m_paths->cameraTable()->setEnabled(true);
    m_recording->cameraTable()->setEnabled(true);

    if (StorageSave::save(this, m_paths->model()->rows(), m_recording->model()->rows()))
        close();
}
