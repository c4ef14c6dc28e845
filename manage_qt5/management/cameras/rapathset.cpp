/*
 * Shows one camera's storage row in editable fields and hands the result back as a copy, without
 * storing it; the delete buttons, in contrast, act on the disk at once. loadInfo has to succeed
 * first: it fills m_storage, the row as read, from which getInfo starts and with which
 * changedFolders compares. The retention is a number plus a unit, and lengthChange keeps the
 * number and its validator within what the unit allows.
 */
#include "rapathset.h"

#include "boundedintvalidator.h"
#include "camerarecords.h"
#include "cameratexts.h"
#include "channelfolder.h"
#include "recordfield.h"
#include "retentionrules.h"
#include "textmessagebox.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFileDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

// m_storage starts zeroed, so until a load succeeds there is no channel GUID and a click on a
// delete button finds no folder to remove.
CRAPathSet::CRAPathSet(QWidget* parent)
    : QWidget(parent)
    , m_storage(RecordField::zeroed<__tagZkStorageInfo>())
{
    auto* page = new QVBoxLayout(this);
    page->addWidget(createSettingsBox());

    // createSettingsBox must have run, because it creates these widgets. It also fills the unit
    // box before lengthChange is connected, so adding the first item does not call that slot; the
    // starting range comes from the validator's constructor.
    for (QPushButton* button : { m_recordBrowse, m_deleteRecord, m_archiveBrowse, m_deleteArchives })
        connect(button, &QPushButton::clicked, this, &CRAPathSet::btnClicked);
    connect(m_retention, &QLineEdit::editingFinished, this, qOverload<>(&CRAPathSet::textCheck));
    connect(m_unit, qOverload<int>(&QComboBox::currentIndexChanged), this, &CRAPathSet::lengthChange);
}

QPushButton* CRAPathSet::browseButton(QWidget* parent)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QStringLiteral("btnOpenRAP"));
    button->setIcon(QIcon(QCoreApplication::applicationDirPath() + QStringLiteral("/Skin/Management/Main/folder.png")));
    // Enter in a field of the dialog must not browse.
    button->setAutoDefault(false);
    return button;
}

QWidget* CRAPathSet::createSettingsBox()
{
    auto* box = new QGroupBox(tr("Recording settings"), this);
    box->setObjectName(QStringLiteral("rapgb1"));

    m_recordPath = new QLineEdit(box);
    m_recordBrowse = browseButton(box);
    m_deleteRecord = new QPushButton(tr("Delete Record"), box);
    m_deleteRecord->setObjectName(QStringLiteral("btnDelRAP"));
    m_deleteRecord->setAutoDefault(false);
    auto* recordRow = new QHBoxLayout;
    recordRow->addWidget(m_recordPath);
    recordRow->addWidget(m_recordBrowse);
    recordRow->addWidget(m_deleteRecord);

    m_archivePath = new QLineEdit(box);
    m_archiveBrowse = browseButton(box);
    m_deleteArchives = new QPushButton(tr("Delete Archives"), box);
    m_deleteArchives->setObjectName(QStringLiteral("btnDelRAP"));
    m_deleteArchives->setAutoDefault(false);
    auto* archiveRow = new QHBoxLayout;
    archiveRow->addWidget(m_archivePath);
    archiveRow->addWidget(m_archiveBrowse);
    archiveRow->addWidget(m_deleteArchives);

    auto* retentionLabel = new QLabel(tr("Retention time:"), box);
    retentionLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    retentionLabel->setObjectName(QStringLiteral("btnDelRAP"));
    m_retention = new QLineEdit(box);
    m_retention->setObjectName(QStringLiteral("btnOpenRAP"));
    // Out-of-range days are refused from the start, before any unit change.
    m_retentionValidator = new CBoundedIntValidator(1, RetentionRules::maximum(RetentionRules::Day), m_retention);
    m_retention->setValidator(m_retentionValidator);
    m_unit = new QComboBox(box);
    m_unit->addItems(CameraTexts::units(0));
    // textChanged also fires when code sets the text, so the unit names follow a load or a cut to
    // the maximum as well as typing. An empty field counts as 0.
    connect(m_retention, &QLineEdit::textChanged, this,
            [this](const QString& number) { CameraTexts::nameUnits(m_unit, number.toLongLong()); });
    auto* retentionRow = new QHBoxLayout;
    retentionRow->addWidget(retentionLabel);
    retentionRow->addWidget(m_retention);
    retentionRow->addWidget(m_unit);
    retentionRow->addStretch(10);

    auto* column = new QVBoxLayout(box);
    column->addWidget(new QLabel(tr("Recording path:"), box));
    column->addLayout(recordRow);
    column->addWidget(new QLabel(tr("Archiving path:"), box));
    column->addLayout(archiveRow);
    column->addLayout(retentionRow);
    column->addStretch(10);
    return box;
}

void CRAPathSet::loadInfo(const QString& cameraName)
{
    __tagZkChannelParam channel = RecordField::zeroed<__tagZkChannelParam>();
    __tagZkStorageInfo storage = RecordField::zeroed<__tagZkStorageInfo>();
    // Both reads go into local records, and the second runs when the first found the channel. On
    // any failure m_storage and the fields keep what they had, and isLoaded turns false.
    m_status = CameraRead::channelByName(cameraName, &channel);
    if (m_status == CameraRead::Read)
        m_status = CameraRead::storageOf(RecordField::text(channel.channelGuid), &storage);
    if (m_status != CameraRead::Read)
        return;
    m_storage = storage;
    m_recordPath->setText(RecordField::text(storage.recordPath));
    m_archivePath->setText(RecordField::text(storage.archivePath));
    const RetentionRules::Value retention = RetentionRules::fromMinutes(storage.retentionMinutes);
    // The number goes in before the unit. setText is not held back by the validator, so a number
    // outside the previous unit's range still arrives, and lengthChange then sets the range that
    // belongs to it.
    m_retention->setText(QString::number(retention.number));
    // setCurrentIndex emits nothing when the index stays the same, so in that case lengthChange is
    // called by hand to set the range.
    if (m_unit->currentIndex() != retention.unit)
        m_unit->setCurrentIndex(retention.unit);
    else
        lengthChange(retention.unit);
}

// The recording folder is tested first: when both are too long, the archiving folder is reported
// once the first has been shortened.
QString CRAPathSet::tooLongFolder() const
{
    if (!RecordField::fits(m_storage.recordPath, m_recordPath->text()))
        return m_recordPath->text();
    if (!RecordField::fits(m_storage.archivePath, m_archivePath->text()))
        return m_archivePath->text();
    return QString();
}

QStringList CRAPathSet::changedFolders() const
{
    QStringList out;
    // The result has two entries in fixed order, recording then archiving. With just the archiving
    // folder changed to /b it is an empty string and then /b. A field the user emptied gives an
    // empty entry too.
    for (const auto& field : { qMakePair(m_recordPath, RecordField::text(m_storage.recordPath)),
                               qMakePair(m_archivePath, RecordField::text(m_storage.archivePath)) })
        out << (field.first->text() != field.second ? field.first->text() : QString());
    return out;
}

void CRAPathSet::getInfo(__tagZkStorageInfo* out)
{
    // The row as read stays apart: the dialog compares the two. Folders
    // that do not fit keep their stored text; the dialog refuses them
    // before it asks.
    __tagZkStorageInfo edited = m_storage;
    if (RecordField::fits(edited.recordPath, m_recordPath->text()))
        RecordField::setText(edited.recordPath, m_recordPath->text());
    if (RecordField::fits(edited.archivePath, m_archivePath->text()))
        RecordField::setText(edited.archivePath, m_archivePath->text());
    const int unit = m_unit->currentIndex();
    // Without a selected unit the number has no meaning, so the minutes read from the row stay.
    if (unit >= 0) {
        // The validator lets unfinished input stand while the user types, so the number is bounded
        // again: an empty field reads as 0 and becomes 1.
        const qint64 number = qBound<qint64>(1, m_retention->text().toLongLong(), RetentionRules::maximum(unit));
        edited.retentionMinutes = int(RetentionRules::toMinutes(number, unit));
    }
    *out = edited;
}

void CRAPathSet::btnClicked()
{
    // sender() is set while a signal is being delivered; called directly, this slot matches no
    // button and does nothing.
    QObject* from = sender();
    if (from == m_recordBrowse || from == m_archiveBrowse) {
        QString folder = QFileDialog::getExistingDirectory(this, tr("Select Folder"), QStringLiteral("/home"),
                                                           QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
        if (folder.isEmpty())
            return;
        folder.replace(QLatin1Char('\\'), QLatin1Char('/'));
        (from == m_recordBrowse ? m_recordPath : m_archivePath)->setText(folder);
    } else if (from == m_deleteRecord) {
        deleteRecordings(tr("Delete Record"), m_recordPath->text(),
                         tr("It is recording or file does not exist, part delete failed"));
    } else if (from == m_deleteArchives) {
        deleteRecordings(tr("Delete Archives"), m_archivePath->text(),
                         tr("It is Archiving or file does not exist, part delete failed"));
    }
}

// Asks first, then removes the camera's own sub-folder below the given folder. The answer is the
// index of the button, 0 for "Yes"; any other result leaves the disk untouched.
void CRAPathSet::deleteRecordings(const QString& title, const QString& folder, const QString& failure)
{
    // Return must not delete what cannot be restored: "No" is the default.
    if (TextMessageBox::information(this, title, tr("This operation is not reversible, confirm the deletion?"),
                                    { tr("Yes"), tr("No") }, 1, 1) != 0)
        return;
    // Without a folder or a channel there is no camera sub-folder: never the folder itself.
    const QString target = ChannelFolder::path(folder, RecordField::text(m_storage.channelGuid));
    // An empty target stops the test before deleteFolder is called and shows the same failure
    // message. A successful deletion shows no message.
    if (target.isEmpty() || !deleteFolder(target))
        TextMessageBox::information(this, title, failure, { tr("Ok") });
}

bool CRAPathSet::deleteFolder(const QString& path)
{
    return ChannelFolder::removeTree(path);
}

void CRAPathSet::lengthChange(int index)
{
    // The box reports -1 when no unit is selected, and then there is no maximum to apply.
    if (index < 0)
        return;
    // A new range does not alter the text already in the field, so a number above it is cut here.
    // If the maximum were 30, a 45 left from another unit would become 30.
    m_retentionValidator->setRange(1, RetentionRules::maximum(index));
    if (m_retention->text().toLongLong() > RetentionRules::maximum(index))
        m_retention->setText(QString::number(RetentionRules::maximum(index)));
}

void CRAPathSet::textCheck()
{
    // Text that is empty or not a number also converts to 0, so it becomes 1, the lower end of
    // every range set here.
    if (m_retention->text().toLongLong() <= 0)
        m_retention->setText(QStringLiteral("1"));
}

void CRAPathSet::textCheck(const QString&)
{
    textCheck();
}
