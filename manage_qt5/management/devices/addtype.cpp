#include "addtype.h"

#include "wizardheading.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>

namespace {

QLabel* choice(const QString& heading, const QString& body, const char* objectName, QWidget* parent)
{
    auto* label = new QLabel(QStringLiteral("<p style=\"color:#3E6C8C;\"><b>%1</b></p><p style=\"color:black;\">%2</p>")
                                 .arg(heading, body),
                             parent);
    label->setObjectName(QLatin1String(objectName));
    label->setCursor(Qt::PointingHandCursor);
    label->setWordWrap(true);
    label->setContentsMargins(15, 10, 10, 20);
    label->setFixedWidth(550);
    return label;
}

} // namespace

CAddType::CAddType(QWidget* parent)
    : QWidget(parent)
{
    auto* heading = new QLabel(WizardHeading::text(tr("How do you want to add new hardware?")),
                               this);
    m_lbAuto = choice(tr("Scan for hardware"),
                      tr("Orvel will Scan your network for available hardware. You can extend the scan to include "
                         "other networks. When the scan is complete, select which hardware you want to add."),
                      "lbAuto", this);
    m_lbManual = choice(tr("Manually specify the hardware to add"),
                        tr("Use this option if you know the Device address or domain name of the hardware you want "
                           "to add. You can either type the Device address or domain name manually."),
                        "lbManual", this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(25, 40, 15, 0);
    layout->addWidget(heading);
    layout->addStretch(5);
    layout->addWidget(m_lbAuto);
    layout->addStretch(1);
    layout->addWidget(m_lbManual);
    layout->addStretch(10);
    m_lbAuto->installEventFilter(this);
    m_lbManual->installEventFilter(this);
}

CAddType::~CAddType()
{
    m_lbAuto->removeEventFilter(this);
    m_lbManual->removeEventFilter(this);
}

bool CAddType::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress && QApplication::mouseButtons() == Qt::LeftButton) {
        if (watched == m_lbAuto)
            emit selectType(ScanType);
        else if (watched == m_lbManual)
            emit selectType(ManualType);
    }
    return QWidget::eventFilter(watched, event);
}
