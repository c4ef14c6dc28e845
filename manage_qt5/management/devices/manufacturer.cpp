/*
 * Shows a drop-down list of check boxes with a read-only line that sums up the choice. A click on
 * a box, a click on its list item or a pick through the combo box all end in the box's clicked
 * signal and so in stateChanged. That slot brings the boxes, the summary and the tip into line and
 * reports through stateChange whether anything is selected. Box 0 stands for all the others and is
 * left out of manufacturers().
 */
#include "manufacturer.h"
#include "plaintip.h"

#include "devlogincfg.h"
#include "wizardheading.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

CManufacturer::CManufacturer(QWidget* parent)
    : QWidget(parent)
{
    auto* heading = new QLabel(WizardHeading::text(tr("Scan only for hardware from certain manufacturers")),
                               this);
    auto* explanation = new QLabel(tr("Scanning for hardware devices may take several minutes. You can reduce the "
                                      "time by only selecting the manufactures(s) of the devices you want to add."),
                                   this);
    explanation->setWordWrap(true);
    explanation->setContentsMargins(0, 10, 0, 15);

    m_list = new QListWidget(this);
    m_combo = new QComboBox(this);
    m_combo->setObjectName(QStringLiteral("cbbManufacturer"));
    m_combo->setFixedWidth(300);
    // The combo box has to share the list's model before it takes the list as its view, since both
    // must work on the same items.
    m_combo->setModel(m_list->model());
    m_combo->setView(m_list);
    // Being editable gives the combo box a line edit for the summary; read-only keeps the user
    // from typing in it.
    m_combo->setEditable(true);
    m_summary = m_combo->lineEdit();
    m_summary->setReadOnly(true);
    const QStringList names { tr("All manufacturers"), tr("Private"), tr("onvif") };
    for (int i = 0; i < names.size(); ++i) {
        auto* item = new QListWidgetItem(m_list);
        // Row, stored number and position in m_boxes are the same, which lets cbbChangeIndex take
        // any of them. The item gets no text of its own; the check box shows the name.
        item->setData(Qt::UserRole, i);
        auto* box = new QCheckBox(names.at(i), this);
        box->setChecked(true);
        m_list->setItemWidget(item, box);
        m_boxes.append(box);
        // clicked is not emitted by setChecked(), so stateChanged can set other boxes without
        // calling itself again.
        connect(box, &QCheckBox::clicked, this, &CManufacturer::stateChanged);
    }
    // Set before textChanged is connected, as otherwise it would click a box.
    m_summary->setText(tr("All manufacturers"));
    m_multiSegment = new QCheckBox(tr("Onvif multi net segment"), this);

    auto* credentials = new QLabel(
        tr("Orvel will use the camera manufacturer's default user credentials when scanning for cameras. "
           "if you have changed the user name and password for the camera you should add them to this list: "
           "<a href=\"setDefaultUser\">User name and password</a>"),
        this);
    credentials->setObjectName(QStringLiteral("lbDefaultUser"));
    credentials->setWordWrap(true);

    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(10);
    layout->setContentsMargins(25, 30, 10, 0);
    layout->addWidget(heading);
    layout->addWidget(explanation);
    layout->addWidget(m_combo, 0, Qt::AlignLeft);
    layout->addWidget(m_multiSegment);
    layout->addStretch(7);
    layout->addWidget(credentials);
    layout->addStretch(2);

    connect(m_summary, &QLineEdit::textChanged, this, &CManufacturer::textChanged);
    connect(m_list, &QListWidget::itemClicked, this, &CManufacturer::onItemClick);
    connect(credentials, &QLabel::linkActivated, this, &CManufacturer::setDefaultUser);
}

QString CManufacturer::manufacturers() const
{
    QStringList names;
    // Starts at 1 to leave out "All manufacturers". With only the last box checked the result is
    // that one name, without a comma.
    for (int i = 1; i < m_boxes.size(); ++i)
        if (m_boxes.at(i)->isChecked())
            names << m_boxes.at(i)->text();
    return names.join(QLatin1Char(','));
}

bool CManufacturer::multiSegment() const
{
    return m_multiSegment->isChecked();
}

QString CManufacturer::summary() const
{
    return m_summary->text();
}

void CManufacturer::stateChanged()
{
    // The summary is written below, and each change of it would otherwise click the current box
    // and undo the user's choice. The connection is restored at the end.
    disconnect(m_summary, &QLineEdit::textChanged, this, &CManufacturer::textChanged);
    // The clicked box is known only through sender(), so this slot relies on being called by a
    // box's signal.
    if (sender() == m_boxes.at(0)) {
        const bool all = m_boxes.at(0)->isChecked();
        emit stateChange(all, false);
        for (int i = 1; i < m_boxes.size(); ++i)
            m_boxes.at(i)->setChecked(all);
        // A blank, not an empty text: picking an item makes the combo box write that item's empty
        // text, and only a real change emits textChanged.
        m_summary->setText(all ? tr("All manufacturers") : QStringLiteral(" "));
        m_combo->setToolTip(all ? tr("All manufacturers") : QString());
    } else {
        const QString names = manufacturers();
        m_combo->setToolTip(plainTip(names));
        if (names.isEmpty()) {
            m_summary->setText(QStringLiteral(" "));
            emit stateChange(false, false);
        } else {
            // Counts names by their commas, so no name may contain one. Two names against three
            // boxes, less the first, means all are checked.
            if (names.split(QLatin1Char(',')).size() == m_boxes.size() - 1) {
                m_summary->setText(tr("All manufacturers"));
                m_boxes.at(0)->setChecked(true);
            } else {
                m_summary->setText(names);
                m_boxes.at(0)->setChecked(false);
            }
            emit stateChange(true, false);
        }
    }
    connect(m_summary, &QLineEdit::textChanged, this, &CManufacturer::textChanged);
}

void CManufacturer::textChanged(const QString&)
{
    // The text itself does not matter; a change made by the combo box means that its current row
    // was picked.
    cbbChangeIndex(m_combo->currentIndex());
}

void CManufacturer::cbbChangeIndex(int index)
{
    // An index outside the list, such as -1 for no current row, gives null and is ignored. click()
    // toggles the box and emits clicked, just as the mouse does.
    if (QCheckBox* box = m_boxes.value(index))
        box->click();
}

void CManufacturer::onItemClick(QListWidgetItem* item)
{
    if (item)
        cbbChangeIndex(item->data(Qt::UserRole).toInt());
}

void CManufacturer::setDefaultUser(const QString&)
{
    // Runs modally, so the page waits until the dialog is closed.
    CDevLoginCfg dialog(this);
    dialog.exec();
}
