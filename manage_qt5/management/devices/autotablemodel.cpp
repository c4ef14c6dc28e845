#include "autotablemodel.h"

#include "autocheckthread.h"
#include "cellwidth.h"
#include "devicenames.h"
#include "modifydev.h"
#include "recordfield.h"
#include "tablecolumns.h"
#include "textcapvalidator.h"
#include "workslicer.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// Results of many checks arrive together; showing them all in one go would
// hold the GUI thread, so they are shown a few milliseconds at a time.
class CheckResultQueue : public QObject
{
public:
    static CheckResultQueue& instance()
    {
        static CheckResultQueue* queue = new CheckResultQueue(QCoreApplication::instance());
        return *queue;
    }

    void push(CAutoTableModel* row, const ZK_DEVICE_PARAM& device)
    {
        m_results.append({ row, device });
        m_showing->start();
    }
    int size() const { return m_results.size(); }

private:
    explicit CheckResultQueue(QObject* parent)
        : QObject(parent)
        , m_showing(new WorkSlicer(2, [this] { return showNext(); }, this))
    {
    }

    bool showNext()
    {
        if (!m_results.isEmpty()) {
            const auto result = m_results.takeFirst();
            if (result.first)
                result.first->applyStatus(result.second);
        }
        return !m_results.isEmpty();
    }

    QList<QPair<QPointer<CAutoTableModel>, ZK_DEVICE_PARAM>> m_results;
    WorkSlicer* m_showing;
};

namespace {

QLabel* cell(const char* objectName, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(objectName));
    label->setFocusPolicy(Qt::NoFocus);
    return label;
}

} // namespace

CAutoTableModel::CAutoTableModel(ZK_DEVICE_PARAM device, ZK_DEVICE_NET_PARAM searchRecord, QWidget* parent)
    : QWidget(parent)
    , m_device(device)
    , m_search(searchRecord)
{
    m_checkBox = new QCheckBox(this);
    m_checkBox->setObjectName(QStringLiteral("deviceType"));
    m_checkBox->setEnabled(false);
    m_checkBox->setChecked(false);
    m_checkBox->setFocusPolicy(Qt::NoFocus);
    m_modelLabel = cell("lbType", this);
    m_countLabel = cell("lbCount", this);
    m_addressLabel = cell("lbIP", this);
    m_portLabel = cell("lbPort", this);
    m_userEdit = new QLineEdit(this);
    m_userEdit->setObjectName(QStringLiteral("edtUsername"));
    CTextCapValidator::cap(m_userEdit, 21, int(sizeof(ZK_DEVICE_PARAM::userName)));
    m_passwordEdit = new QLineEdit(this);
    m_passwordEdit->setObjectName(QStringLiteral("edtPassword"));
    CTextCapValidator::cap(m_passwordEdit, 21, int(sizeof(ZK_DEVICE_PARAM::password)));
    m_passwordEdit->setEchoMode(QLineEdit::Password);
    m_goButton = new QPushButton(tr("Go"), this);
    m_goButton->setObjectName(QStringLiteral("btnCheck"));
    m_goButton->setEnabled(false);
    m_statusLabel = new QLabel(tr("  Verifying the default user"), this);
    m_statusLabel->setFocusPolicy(Qt::NoFocus);
    showTexts();

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(10, 0, 0, 0);
    layout->setSpacing(0);
    for (QWidget* w : cells())
        layout->addWidget(w);
    layout->addStretch(10);

    connect(m_goButton, &QPushButton::clicked, this, &CAutoTableModel::checkDevice);
    connect(m_checkBox, &QCheckBox::clicked, this, &CAutoTableModel::selChange);
    startCheck();
}

QList<QWidget*> CAutoTableModel::cells() const
{
    return { m_checkBox, m_modelLabel, m_countLabel, m_addressLabel, m_portLabel, m_userEdit, m_passwordEdit,
             m_goButton, m_statusLabel };
}

QVector<int> CAutoTableModel::cellNeeds() const
{
    // Any maker's name, any kind's name: the columns fit every row to come.
    QStringList makers;
    for (int code = 0; code <= ZK_PROTOCOL_ONVIF; ++code)
        makers << manufacturerName(code, "CAutoTableModel");
    QStringList kinds;
    for (int kind : { ZK_KIND_DVR, ZK_KIND_NVR, ZK_KIND_HVR, ZK_KIND_XVR, ZK_KIND_IPC, ZK_KIND_FISHEYE })
        kinds << deviceKindName(kind);
    return { layout()->contentsMargins().left() + CellWidth::checkBox(m_checkBox, makers),
             CellWidth::label(m_modelLabel, kinds),
             CellWidth::label(m_countLabel, { QStringLiteral("255") }),
             CellWidth::label(m_addressLabel, { QStringLiteral("255.255.255.255") }),
             CellWidth::label(m_portLabel, { QStringLiteral("65535") }),
             CellWidth::editChars(m_userEdit, 10),
             CellWidth::editMasked(m_passwordEdit, 8),
             m_goButton->sizeHint().width(),
             CellWidth::label(m_statusLabel, { tr("  Verifying the default user"), tr("  Verifying user"),
                                               tr("       Incorrect user name or password") }) };
}

void CAutoTableModel::setColumnWidths(const TableColumns& columns)
{
    // The row's own left margin belongs to the first column.
    m_checkBox->setFixedWidth(columns.width(0) - layout()->contentsMargins().left());
    CellWidth::pin(cells().mid(1), columns, 1);
}

CAutoTableModel::~CAutoTableModel()
{
    // A running check goes on alone and deletes itself; its result finds no
    // row. One still waiting its turn is dropped.
    detach();
}

void CAutoTableModel::detach()
{
    if (m_thread) {
        disconnect(m_thread, nullptr, this, nullptr);
        CAutoCheckThread::forget(m_thread);
    }
    m_thread.clear();
}

bool CAutoTableModel::checking() const
{
    return !m_thread.isNull();
}

void CAutoTableModel::showTexts()
{
    m_checkBox->setText(manufacturerName(m_device, "CAutoTableModel"));
    m_modelLabel->setText(deviceKindName(m_device));
    m_countLabel->setText(QString::number(m_device.channelCount));
    m_addressLabel->setText(RecordField::text(m_device.address));
    m_portLabel->setText(QString::number(m_device.httpPort));
}

void CAutoTableModel::startCheck()
{
    detach();
    m_thread = new CAutoCheckThread(m_device, nullptr);
    connect(m_thread, &CAutoCheckThread::cnnStatus, this, &CAutoTableModel::autoStatus);
    m_thread->startInTurn();
}

void CAutoTableModel::autoStatus(ZK_DEVICE_PARAM device)
{
    // Only the latest check speaks for this row.
    if (sender() != m_thread.data())
        return;
    m_thread.clear();
    CheckResultQueue::instance().push(this, device);
}

int CAutoTableModel::pendingResults()
{
    return CheckResultQueue::instance().size();
}

void CAutoTableModel::applyStatus(const ZK_DEVICE_PARAM& device)
{
    // A check started since this result was taken speaks instead.
    if (m_thread)
        return;
    if (RecordField::empty(device.userName) || RecordField::empty(device.password)) {
        if (m_checkBox->isChecked())
            emit changeSelCount(-1);
        m_userEdit->show();
        m_passwordEdit->show();
        m_goButton->show();
        m_goButton->setEnabled(true);
        m_statusLabel->hide();
        m_checkBox->setEnabled(false);
        m_checkBox->setChecked(false);
        return;
    }
    m_device = device;
    if (!m_checkBox->isChecked())
        emit changeSelCount(1);
    m_userEdit->hide();
    m_passwordEdit->hide();
    m_goButton->hide();
    m_statusLabel->hide();
    m_checkBox->setEnabled(true);
    m_checkBox->setChecked(true);
}

void CAutoTableModel::checkDevice()
{
    m_statusLabel->setStyleSheet(QString());
    m_statusLabel->setText(tr("  Verifying user"));
    m_statusLabel->show();
    RecordField::setText(m_device.password, m_passwordEdit->text());
    RecordField::setText(m_device.userName, m_userEdit->text());
    CDeviceOperation operation;
    if (operation.checkDeviceLogin(m_device) < 0) {
        m_statusLabel->setStyleSheet(QStringLiteral(
            "QLabel{background-position: left;\t\tbackground-repeat: no-repeat;\t\tbackground-color:Transparent;"
            "\t\tbackground-image: url(Skin/Management/Main/error.png);\t\tborder:0;}"));
        m_statusLabel->setText(tr("       Incorrect user name or password"));
        return;
    }
    m_userEdit->hide();
    m_passwordEdit->hide();
    m_goButton->hide();
    m_statusLabel->hide();
    m_checkBox->setEnabled(true);
    m_checkBox->setChecked(true);
    emit changeSelCount(1);
}

void CAutoTableModel::selChange()
{
    emit changeSelCount(m_checkBox->isChecked() ? 1 : -1);
}

void CAutoTableModel::updateDevice(ZK_DEVICE_PARAM device, ZK_DEVICE_NET_PARAM searchRecord)
{
    m_device = device;
    m_search = searchRecord;
    showTexts();
    // The new record comes without credentials, and those of the earlier
    // login were not tried on it: until its own check passes, the row is
    // verifying again and cannot be added.
    showVerifying();
    // A fresh check on the new record; a running one is no longer listened to.
    startCheck();
}

void CAutoTableModel::showVerifying()
{
    if (m_checkBox->isChecked())
        emit changeSelCount(-1);
    m_checkBox->setChecked(false);
    m_checkBox->setEnabled(false);
    m_userEdit->show();
    m_passwordEdit->show();
    m_goButton->show();
    m_goButton->setEnabled(false);
    m_statusLabel->setStyleSheet(QString());
    m_statusLabel->setText(tr("  Verifying the default user"));
    m_statusLabel->show();
}

void CAutoTableModel::mouseDoubleClickEvent(QMouseEvent*)
{
    CModifyDev dialog(m_search, this);
    dialog.exec();
}
