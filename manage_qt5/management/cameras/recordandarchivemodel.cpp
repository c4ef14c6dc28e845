/*
 * Builds one row of a caller's table and reads back what stands in it. The constructor appends the
 * row and fills columns 2 to 5 with two folder fields, a stream box and a retention field. The
 * getters ask those widgets at the time of the call, so they return the user's latest input and
 * nothing is cached.
 */
#include "recordandarchivemodel.h"

#include "cameratexts.h"
#include "editbox.h"
#include "patheditbutton.h"
#include "templaterows.h"

#include <QComboBox>
#include <QDir>
#include <QTableWidget>

CRecordAndArchiveModel::CRecordAndArchiveModel(const QString& channelGuid, const QString& caption,
                                               QTableWidget* table, QWidget* parent)
    : QWidget(parent)
    , m_channelGuid(channelGuid)
    , m_caption(caption)
{
    // The row's widgets live in the table; this object only reads them.
    hide();
    const int row = TemplateRows::appendRow(table, caption);

    m_recordPath = new QPathEditButton(QStringLiteral("%1Orvel/Record").arg(QDir::rootPath()));
    m_archivePath = new QPathEditButton(QStringLiteral("%1Orvel/Archives").arg(QDir::rootPath()));
    m_stream = new QComboBox;
    m_stream->setStyleSheet(QStringLiteral("QComboBox{border-radius:0;}"));
    m_stream->addItems(CameraTexts::streams());
    m_stream->setCurrentIndex(0);
    m_retention = new QEditBox;
    m_retention->setText(QStringLiteral("7200"));
    // setCellWidget gives each widget to the table, which is why they were made without a parent.
    // The getters therefore work only while the table still holds this row.
    table->setCellWidget(row, 2, m_recordPath);
    table->setCellWidget(row, 3, m_archivePath);
    table->setCellWidget(row, 4, m_stream);
    table->setCellWidget(row, 5, m_retention);
}

QString CRecordAndArchiveModel::recordPath() const { return m_recordPath->text(); }
QString CRecordAndArchiveModel::archivePath() const { return m_archivePath->text(); }
int CRecordAndArchiveModel::streamIndex() const { return m_stream->currentIndex(); }
QString CRecordAndArchiveModel::retentionMinutes() const { return m_retention->text(); }
