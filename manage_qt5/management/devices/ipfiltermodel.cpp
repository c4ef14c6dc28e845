/*
 * Lets the user type one address range with its ports and tells at each keystroke whether the row
 * is complete. All three fields feed strChanged, which updates the validity flag and the stored
 * texts before it emits stateChanged, so a listener can query the row from its slot.
 */
#include "ipfiltermodel.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegExpValidator>

CIPFilterModel::CIPFilterModel(QWidget* parent)
    : QWidget(parent)
{
    auto* validator = new QRegExpValidator(
        QRegExp(QStringLiteral("(?:(?:25[0-5]|2[0-4]\\d|((1\\d{2})|([1-9]?\\d)))\\.){3}"
                               "(?:25[0-5]|2[0-4]\\d|((1\\d{2})|([1-9]?\\d)))"),
                Qt::CaseSensitive, QRegExp::RegExp),
        this);
    m_removeBox = new QCheckBox(tr("From: "), this);
    m_removeBox->setObjectName(QStringLiteral("cbSelect"));
    m_removeBox->setChecked(true);
    auto edit = [this, validator](bool withValidator) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QStringLiteral("edtIpRanges"));
        // The port field goes without the validator, since it takes lists such as 80,8080-8090.
        if (withValidator)
            e->setValidator(validator);
        return e;
    };
    auto label = [this](const QString& text) {
        auto* l = new QLabel(text, this);
        l->setObjectName(QStringLiteral("lbIpRanges"));
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return l;
    };
    m_fromEdit = edit(true);
    m_toEdit = edit(true);
    m_portEdit = edit(false);
    // Filled in before the connections below, so the default port triggers no strChanged.
    m_portEdit->setText(QStringLiteral("80"));
    auto* tip = new QLabel(this);
    tip->setObjectName(QStringLiteral("tiplb"));
    tip->setToolTip(tr("Type port numbers separated\nby comma and/or port ranges\nseparated by hyphen.For\n"
                       "example 80,8080-8090,81."));

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_removeBox);
    layout->addWidget(m_fromEdit);
    layout->addWidget(label(tr("To: ")));
    layout->addWidget(m_toEdit);
    layout->addWidget(label(tr("Port: ")));
    layout->addWidget(m_portEdit);
    layout->addWidget(tip);
    layout->addStretch(10);

    for (QLineEdit* e : { m_fromEdit, m_toEdit, m_portEdit })
        connect(e, &QLineEdit::textChanged, this, &CIPFilterModel::strChanged);
}

void CIPFilterModel::strChanged(const QString&)
{
    const QString from = m_fromEdit->text();
    const QString to = m_toEdit->text();
    const QString port = m_portEdit->text();
    bool complete = !from.isEmpty() && !to.isEmpty() && !port.isEmpty();
    if (complete) {
        const QStringList f = from.split(QLatin1Char('.'));
        const QStringList t = to.split(QLatin1Char('.'));
        complete = f.size() == 4 && t.size() == 4;
        // Splitting keeps empty parts: "10.0.0." gives four parts with the last one empty, so it
        // counts as incomplete, and "10.0.0" fails on the count of three.
        for (const QString& part : f + t)
            complete = complete && !part.isEmpty();
    }
    m_valid = complete;
    // An incomplete edit leaves the stored texts alone, so they can differ from the fields while
    // m_valid is false.
    if (complete) {
        m_from = from;
        m_to = to;
        m_port = port;
    }
    emit stateChanged(complete ? 1 : 0);
}
