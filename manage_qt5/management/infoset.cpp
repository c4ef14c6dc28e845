#include "infoset.h"

#include "textmessagebox.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QVBoxLayout>

static const char* const kSettingsFile = "OrvelManagementConfig.ini";

CInfoSet::CInfoSet(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Settings"));
    fillLanguageTable();
    m_language = new QComboBox(this);
    fillLanguageBox();
    layOut();
}

void CInfoSet::fillLanguageTable()
{
    m_languages.insert(QStringLiteral("m_en_US.qm"), tr("English"));
    m_languages.insert(QStringLiteral("m_zh_CN.qm"), tr("Chinese"));
    m_languages.insert(QStringLiteral("m_zh_HK.qm"), tr("Chinese Traditional"));
    m_languages.insert(QStringLiteral("m_ru_RU.qm"), tr("Russian"));
    m_languages.insert(QStringLiteral("m_ko_KR.qm"), tr("Korean"));
    m_languages.insert(QStringLiteral("m_pl_PL.qm"), tr("Polish"));
    m_languages.insert(QStringLiteral("m_fr_FR.qm"), tr("French"));
    m_languages.insert(QStringLiteral("m_ja_JP.qm"), tr("Japanese"));
    m_languages.insert(QStringLiteral("m_es_ES.qm"), tr("Spanish"));
    m_languages.insert(QStringLiteral("m_pt_PTe.qm"), tr("Portuguese"));
    m_languages.insert(QStringLiteral("m_it_IT.qm"), tr("Italian"));
    m_languages.insert(QStringLiteral("m_he_IL.qm"), tr("Hebrew"));
    m_languages.insert(QStringLiteral("m_tr_TR.qm"), tr("Turkish"));
    m_languages.insert(QStringLiteral("m_bg_BG.qm"), tr("Bulgaria"));
    m_languages.insert(QStringLiteral("m_fa_IR.qm"), tr("Persian"));
    m_languages.insert(QStringLiteral("m_de_DE.qm"), tr("German"));
    m_languages.insert(QStringLiteral("m_af_ZA.qm"), tr("Dutch"));
    m_languages.insert(QStringLiteral("m_uk_UA.qm"), tr("Ukraine"));
}

void CInfoSet::fillLanguageBox()
{
    const QString current =
        QSettings(QString::fromLatin1(kSettingsFile), QSettings::IniFormat).value(QStringLiteral("/Language/Language")).toString();

    const QDir folder(QCoreApplication::applicationDirPath() + QStringLiteral("/translation/Management"));
    for (const QFileInfo& entry : folder.entryInfoList()) {
        const auto found = m_languages.constFind(entry.fileName());
        if (found != m_languages.constEnd())
            m_language->addItem(found.value());
    }

    const QString currentName = m_languages.value(QStringLiteral("m_%1.qm").arg(current));
    m_language->setCurrentIndex(currentName.isEmpty() ? -1 : m_language->findText(currentName, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

void CInfoSet::layOut()
{
    auto* banner = new QLabel(this);
    banner->setObjectName(QStringLiteral("top"));

    auto* note = new QLabel(tr("The application must be restarted before the new language settings are applied."), this);
    note->setWordWrap(true);
    auto* group = new QGroupBox(tr("Language"), this);
    auto* groupLayout = new QVBoxLayout(group);
    groupLayout->addWidget(m_language);
    groupLayout->addWidget(note);

    auto* ok = new QPushButton(tr("OK"), this);
    connect(ok, &QPushButton::clicked, this, &CInfoSet::setLanguage);

    auto* inner = new QVBoxLayout;
    inner->setContentsMargins(30, 20, 30, 10);
    inner->setSpacing(20);
    inner->addWidget(group);
    inner->addWidget(ok, 0, Qt::AlignRight);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    outer->addWidget(banner);
    outer->addLayout(inner);
}

void CInfoSet::setLanguage()
{
    const QString shown = m_language->currentText();
    QString code;
    if (!shown.isEmpty()) {
        for (auto it = m_languages.constBegin(); it != m_languages.constEnd(); ++it) {
            if (it.value() == shown) {
                code = it.key();
                break;
            }
        }
    }
    code.remove(QStringLiteral("m_")).remove(QStringLiteral(".qm"));

    {
        QSettings settings(QString::fromLatin1(kSettingsFile), QSettings::IniFormat);
        settings.setValue(QStringLiteral("Language/Language"), code);
    }

    const int answer = TextMessageBox::information(
        this, tr("Orvel"),
        tr("The application must be restarted before the new language settings are applied, Whether to restart?"),
        { tr("Ok"), tr("Cancel") }, 0);
    if (answer == 0) {
        qDebug().noquote() << "Restart requested: language changed to" << code;
        QCoreApplication::exit(773);
    } else
        close();
}
