#include "videownd.h"

#include "recordfield.h"
#include "zkrecords.h"

#include <QPainter>

namespace {
QStringList& journalStore()
{
    static QStringList calls;
    return calls;
}
} // namespace

VideoWnd::VideoWnd(bool embedded, QWidget* parent)
    : AutoHideSupportWidget(parent)
{
    setMinimumSize(64, 48);
    record(QString("VideoWnd(%1)").arg(embedded ? "true" : "false"));
}

VideoWnd::~VideoWnd()
{
    journalStore().append("~VideoWnd()");
}

void VideoWnd::record(const QString& call)
{
    m_calls.append(call);
    journalStore().append(call);
}

QStringList VideoWnd::journal()
{
    return journalStore();
}

void VideoWnd::clearJournal()
{
    journalStore().clear();
}

void VideoWnd::setTab(LK::TabType tab)
{
    record(QString("setTab(%1)").arg(int(tab)));
    m_tab = tab;
}

int VideoWnd::startRealPlay(__tagZkDeviceParam* device, int playMode, __tagZkChannelParam* channel)
{
    if (!device || !channel) {
        record(QString("startRealPlay(%1, %2, %3)")
                   .arg(device ? RecordField::text(device->deviceGuid) : "null")
                   .arg(playMode)
                   .arg(channel ? RecordField::text(channel->channelGuid) : "null"));
        return -1;
    }
    const QString channelName = RecordField::text(channel->name);
    record(QString("startRealPlay(%1, %2, %3, %4)")
               .arg(RecordField::text(device->deviceGuid))
               .arg(playMode)
               .arg(RecordField::text(channel->channelGuid), channelName));
    m_playing = true;
    m_cameraName = channelName;
    m_deviceName = RecordField::text(device->name);
    m_infoType = INFO_NONE;
    update();
    return 0;
}

void VideoWnd::showInfoText(InfoType type)
{
    record(QString("showInfoText(%1)").arg(int(type)));
    m_playing = false;
    m_cameraName.clear();
    m_deviceName.clear();
    m_infoType = type;
    update();
}

void VideoWnd::autoStop()
{
    record("autoStop()");
    m_playing = false;
    m_cameraName.clear();
    m_deviceName.clear();
    m_infoType = INFO_NONE;
    update();
}

QString VideoWnd::infoText(InfoType type)
{
    switch (type) {
    case INFO_NONE:
        return QString();
    case INFO_CHANNEL_DISABLED:
        return tr("The camera is switched off");
    }
    return tr("No video (%1)").arg(int(type));
}

QString VideoWnd::shownText() const
{
    if (m_playing)
        return m_cameraName;
    return infoText(m_infoType);
}

void VideoWnd::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(16, 16, 16));
    if (!m_playing && m_infoType == INFO_NONE)
        return;

    painter.setRenderHint(QPainter::Antialiasing);
    const QRect frame = rect().adjusted(6, 6, -7, -7);
    painter.setPen(QPen(m_playing ? QColor(70, 130, 180) : QColor(110, 110, 110), 2));
    painter.setBrush(m_playing ? QColor(28, 36, 44) : QColor(24, 24, 24));
    painter.drawRoundedRect(frame, 4, 4);

    painter.setPen(QColor(230, 230, 230));
    QFont big = font();
    big.setPointSizeF(big.pointSizeF() * 1.4);
    big.setBold(m_playing);
    painter.setFont(big);
    painter.drawText(frame.adjusted(8, 0, -8, 0), Qt::AlignCenter | Qt::TextWordWrap, shownText());
    if (m_playing) {
        painter.setFont(font());
        painter.setPen(QColor(160, 160, 160));
        const QString note = m_deviceName.isEmpty() ? tr("Live view") : tr("Live view - %1").arg(m_deviceName);
        painter.drawText(frame.adjusted(8, 0, -8, -6), Qt::AlignHCenter | Qt::AlignBottom, note);
    }
}
