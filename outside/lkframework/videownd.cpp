/*
 * Paints a window that names the playing camera, shows an information text or stays dark, and logs
 * the calls made to it. Starting, stopping and showing a text each log first, then set the playing
 * flag, names and information type together, and last refresh the tool tip and ask for a repaint.
 * The painting and the tool tip both take their texts from paintedTexts, so they agree on what was
 * shortened. The journal is one list shared by all windows and relies on widgets living in the GUI
 * thread.
 */
#include "videownd.h"

#include "recordfield.h"
#include "zkrecords.h"

#include <QPainter>
#include <QTextLayout>
#include <QTextOption>
#include <QVariantMap>

namespace {
// Built at first use, so it does not depend on the order in which statics are initialised.
QStringList& journalStore()
{
    static QStringList calls;
    return calls;
}
// The text in lines of at most width, broken between words, and inside a
// word only where it is wider than a line.
QString brokenLines(const QString& text, const QFont& font, int width)
{
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // The width decides where the line ends, so it must be set before textLength is read.
        line.setLineWidth(width);
        // The space at a break belongs to the line before it; left in, it would push the centred
        // line off the middle.
        lines << text.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    return lines.join(QLatin1Char('\n'));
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
    // Only the journal gets this entry, as m_calls goes with the window.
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
    // No repaint follows, since nothing painted depends on the tab.
    record(QString("setTab(%1)").arg(int(tab)));
    m_tab = tab;
}

int VideoWnd::startRealPlay(__tagZkDeviceParam* device, int playMode, __tagZkChannelParam* channel)
{
    if (!device || !channel) {
        // This entry has three parts, not four: the camera's name is left out.
        record(QString("startRealPlay(%1, %2, %3)")
                   .arg(device ? RecordField::text(device->deviceGuid) : "null")
                   .arg(playMode)
                   .arg(channel ? RecordField::text(channel->channelGuid) : "null"));
        return -1;
    }
    const QString channelName = RecordField::text(channel->name);
    // The last two values go in by one arg call, so a "%4" inside the channel GUID is not replaced
    // by the name.
    record(QString("startRealPlay(%1, %2, %3, %4)")
               .arg(RecordField::text(device->deviceGuid))
               .arg(playMode)
               .arg(RecordField::text(channel->channelGuid), channelName));
    m_playing = true;
    m_cameraName = channelName;
    m_deviceName = RecordField::text(device->name);
    m_infoType = INFO_NONE;
    // Reads the members set above, so it has to come after them.
    followTexts();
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
    followTexts();
    update();
}

void VideoWnd::autoStop()
{
    record("autoStop()");
    m_playing = false;
    m_cameraName.clear();
    m_deviceName.clear();
    m_infoType = INFO_NONE;
    followTexts();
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
    // Any other number is named in the text: 7 gives "No video (7)".
    return tr("No video (%1)").arg(int(type));
}

QString VideoWnd::shownText() const
{
    // While playing, the information type is not looked at.
    if (m_playing)
        return m_cameraName;
    return infoText(m_infoType);
}

QFont VideoWnd::nameFont() const
{
    QFont big = font();
    big.setPointSizeF(big.pointSizeF() * 1.4);
    big.setBold(m_playing);
    return big;
}

QRect VideoWnd::frameRect() const
{
    // At the minimum size of 64 by 48 this gives a frame of 51 by 35, which leaves the name a
    // width of 35.
    return rect().adjusted(6, 6, -7, -7);
}

QString VideoWnd::noteText() const
{
    if (!m_playing)
        return QString();
    return m_deviceName.isEmpty() ? tr("Live view") : tr("Live view - %1").arg(m_deviceName);
}

// The name wraps at its words while it fits, and anywhere when a word is
// wider than the frame; more lines than the frame holds shorten the name to
// one line with the whole of it in the tool tip. The note under it never
// runs into it.
QVariantList VideoWnd::paintedTexts() const
{
    QVariantList texts;
    const QString name = shownText();
    // Without a name there is no note either: a playing camera with an empty name gets a bare
    // frame.
    if (name.isEmpty())
        return texts;
    const QRect frame = frameRect();
    const QFontMetrics small(font());
    const QString note = noteText();
    // With a font height of 16 the note takes 22 pixels; the name's room then ends 26 above the
    // frame's bottom, 4 above the note.
    const int noteHeight = note.isEmpty() ? 0 : small.height() + 6;
    const QRect nameRoom = frame.adjusted(8, 4, -8, -4 - noteHeight);
    const QFont big = nameFont();
    const QFontMetrics metrics(big);
    const int wrapped = int(Qt::AlignCenter | Qt::TextWordWrap);
    QString shown = name;
    int flags = wrapped;
    // A word wider than the frame breaks where it must, the others at their
    // ends, while the lines fit.
    if (!nameRoom.contains(metrics.boundingRect(nameRoom, flags, name))) {
        shown = brokenLines(name, big, nameRoom.width());
        // The line breaks are in the text now; with word wrap still on, the drawing could break it
        // again.
        flags = int(Qt::AlignCenter);
    }
    // Text that passed the first test passes here too; this catches broken lines that are still
    // too high or too wide.
    if (!nameRoom.contains(metrics.boundingRect(nameRoom, flags, shown))) {
        // Shortens the name itself, not shown, which may hold line breaks by now.
        shown = metrics.elidedText(name, Qt::ElideRight, nameRoom.width());
        flags = int(Qt::AlignCenter);
    }
    // The flags used for measuring travel with the text, so that it is drawn as it was measured.
    texts << QVariantMap { { QStringLiteral("text"), shown }, { QStringLiteral("rect"), nameRoom },
                           { QStringLiteral("font"), big }, { QStringLiteral("flags"), flags } };
    if (!note.isEmpty()) {
        const QRect noteRoom = frame.adjusted(8, 0, -8, -6);
        texts << QVariantMap { { QStringLiteral("text"), small.elidedText(note, Qt::ElideRight, noteRoom.width()) },
                               { QStringLiteral("rect"), noteRoom },
                               { QStringLiteral("font"), font() },
                               { QStringLiteral("flags"), int(Qt::AlignHCenter | Qt::AlignBottom) } };
    }
    return texts;
}

void VideoWnd::followTexts()
{
    // What is shortened shows whole in the tool tip, a line each.
    QStringList whole;
    const QVariantList texts = paintedTexts();
    // Same order as in paintedTexts, name before note, because the two lists are compared by
    // index.
    const QStringList full { shownText(), noteText() };
    for (int i = 0; i < texts.size() && i < full.size(); ++i) {
        const QString shown = texts.at(i).toMap().value(QStringLiteral("text")).toString();
        // Both tests are needed: a name broken into lines differs without being shortened, and a
        // name may hold an ellipsis of its own.
        if (shown != full.at(i) && shown.contains(QChar(0x2026)))
            whole << full.at(i);
    }
    // With nothing shortened this is empty and takes an earlier tool tip away.
    setToolTip(whole.join(QLatin1Char('\n')));
}

void VideoWnd::resizeEvent(QResizeEvent* event)
{
    AutoHideSupportWidget::resizeEvent(event);
    // A text that fitted the old size may be shortened at the new one, and the other way round.
    followTexts();
}

void VideoWnd::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(16, 16, 16));
    // Idle: the dark background is all there is.
    if (!m_playing && m_infoType == INFO_NONE)
        return;

    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(m_playing ? QColor(70, 130, 180) : QColor(110, 110, 110), 2));
    painter.setBrush(m_playing ? QColor(28, 36, 44) : QColor(24, 24, 24));
    painter.drawRoundedRect(frameRect(), 4, 4);

    const QVariantList texts = paintedTexts();
    for (int i = 0; i < texts.size(); ++i) {
        const QVariantMap text = texts.at(i).toMap();
        // The first entry is the name or information text, drawn brighter than the note.
        painter.setPen(i == 0 ? QColor(230, 230, 230) : QColor(160, 160, 160));
        painter.setFont(qvariant_cast<QFont>(text.value(QStringLiteral("font"))));
        painter.drawText(text.value(QStringLiteral("rect")).toRect(), text.value(QStringLiteral("flags")).toInt(),
                         text.value(QStringLiteral("text")).toString());
    }
}
