/*
 * Shows one channel's name, switch and live picture, and hands out an edited copy of its record.
 * loadInfo() comes first: it fills the fields, the stored name and the count of enabled channels
 * that the later checks rely on. Edits stay in the widgets while m_channel keeps the record as
 * read, and getInfo() merges the two. Name and switch are checked as the user changes them, not
 * when the record is handed out.
 */
#include "general.h"

#include "camerapreview.h"
#include "camerarecords.h"
#include "deviceoperation.h"
#include "plaintip.h"
#include "recordfield.h"
#include "textmessagebox.h"
#include "videownd.h"
#include "textcapvalidator.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {
const int kNameLength = 21;
}

// The record starts zeroed, so loaded() and getInfo() give defined values even when no channel was
// read.
CGeneral::CGeneral(QWidget* parent)
    : QWidget(parent)
    , m_channel(RecordField::zeroed<__tagZkChannelParam>())
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(createSettingsBox());
    layout->addWidget(createPreviewBox());

    connect(m_name, &QLineEdit::editingFinished, this, &CGeneral::nameChange);
    // A stored name may be longer than the field: it shows its start, and is
    // read whole in the tool tip.
    connect(m_name, &QLineEdit::textChanged, m_name, [name = m_name](const QString& text) {
        name->setToolTip(plainTip(text));
        // Set by the dialog, not typed.
        if (!name->isModified())
            name->setCursorPosition(0);
    });
    // clicked comes from the user only, not from setChecked(), so neither loadInfo() nor the undo
    // in chnSet() alters the count.
    connect(m_enabled, &QCheckBox::clicked, this, &CGeneral::chnSet);
}

CGeneral::~CGeneral()
{
    // The video widget still exists here; QWidget's destructor deletes the children afterwards.
    stopPlay();
}

QGroupBox* CGeneral::createSettingsBox()
{
    auto* box = new QGroupBox(tr("General camera settings"), this);
    box->setObjectName(QStringLiteral("generalgb1"));

    auto* enabledLabel = new QLabel(tr("Enabled:"), box);
    enabledLabel->setObjectName(QStringLiteral("lbGeneral1"));
    enabledLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_enabled = new QCheckBox(box);

    auto* nameLabel = new QLabel(tr("Camera name:"), box);
    nameLabel->setObjectName(QStringLiteral("lbGeneral3"));
    nameLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_name = new QLineEdit(box);
    m_name->setObjectName(QStringLiteral("edtGeneral"));
    // The name is given two limits: kNameLength and the bytes the record's name field holds.
    CTextCapValidator::cap(m_name, kNameLength, int(sizeof(__tagZkChannelParam::name)));

    auto* grid = new QGridLayout(box);
    grid->addWidget(enabledLabel, 0, 0);
    grid->addWidget(m_enabled, 0, 1);
    grid->addWidget(nameLabel, 2, 0);
    grid->addWidget(m_name, 2, 1);
    return box;
}

QGroupBox* CGeneral::createPreviewBox()
{
    auto* box = new QGroupBox(tr("Preview"), this);
    m_video = new VideoWnd(false, this);
    m_video->setTab(LK::TAB_LIVE);
    auto* row = new QHBoxLayout(box);
    row->addWidget(m_video);
    return box;
}

void CGeneral::loadInfo(const QString& cameraName)
{
    __tagZkChannelParam channel = RecordField::zeroed<__tagZkChannelParam>();
    // Read into a local copy, so a failed read leaves the earlier record and the fields as they
    // were; only m_status tells of it.
    m_status = CameraRead::channelByName(cameraName, &channel);
    if (m_status == CameraRead::Read) {
        m_channel = channel;
        // The record stores "disabled" while the box shows "enabled", so the value is turned round
        // here and again in getInfo().
        m_enabled->setChecked(channel.disabled == 0);
        m_originalName = RecordField::text(channel.name);
        // setText() clears the modified flag, which makes the textChanged handler show the start
        // of a long name.
        m_name->setText(m_originalName);
    }
    // Counted even when the channel could not be read.
    m_enabledChannels = CameraRecords::enabledChannelCount();
}

void CGeneral::startPlay()
{
    if (isLoaded())
        CameraPreview::playChannel(m_video, m_channel);
}

void CGeneral::stopPlay()
{
    m_video->autoStop();
}

void CGeneral::nameChange()
{
    // An emptied field goes back to the stored name, which then passes the check below.
    if (m_name->text().isEmpty())
        m_name->setText(m_originalName);
    const QString name = m_name->text();
    CDeviceOperation operation;
    const CDeviceOperation::NameUse use = operation.isNameUnused(true, name);
    // The stored name is accepted whatever the lookup says, since this camera itself may be the
    // one using it.
    if (use == CDeviceOperation::NameFree || name == m_originalName)
        return;
    // Put back before the box takes the focus, so that leaving the field on
    // the way does not ask a second time. Unchecked, the name could be
    // another camera's: the stored one stays then too.
    m_name->setText(m_originalName);
    if (use == CDeviceOperation::NamesUnreadable)
        TextMessageBox::warning(this, tr("Orvel"), tr("Database error, the name cannot be checked!"), { tr("OK") });
    else
        TextMessageBox::warning(this, tr("Orvel"), tr("Name already exists, modify the invalid!"), { tr("OK") });
}

// Runs after the box has flipped, so isChecked() is the new state. The count includes this page's
// unsaved change: unticking and ticking again brings it back to where it was.
void CGeneral::chnSet()
{
    if (!m_enabled->isChecked()) {
        --m_enabledChannels;
    } else if (m_enabledChannels < CameraRecords::maxEnabledChannels) {
        ++m_enabledChannels;
    } else {
        TextMessageBox::warning(this, tr("Orvel"),
                                tr("Have exceeded the maximum number of channels supported, please disable other channels"),
                                { tr("OK") });
        // The tick is undone and the count left alone, as this channel was never added to it.
        m_enabled->setChecked(false);
    }
}

// Copies the whole record first, so fields this page does not show keep the values that were read.
void CGeneral::getInfo(__tagZkChannelParam* out)
{
    // The channel as read stays apart: the dialog compares the two.
    *out = m_channel;
    out->disabled = m_enabled->isChecked() ? 0 : 1;
    RecordField::setText(out->name, m_name->text());
}
