/*
 * Lets the user pick the interface language and restart the program into it. A fixed table of
 * codes becomes a map from translation file name to display name, and the choice box gets just
 * those entries whose file lies in the translation folder. Pressing OK turns the shown name back
 * into its code through the same map, stores it in the ini file and then asks about restarting.
 * The earlier value is kept in memory until the leave check has answered, because a refusal puts
 * it back.
 */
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
#include <QVariant>
#include <QVBoxLayout>

static const char* const kSettingsFile = "OrvelManagementConfig.ini";

namespace {

struct Language
{
    const char* code;   // the part between "m_" and ".qm" of its translation file
    const char* name;
};

// QT_TRANSLATE_NOOP only marks the names for translation; tr() looks them up when the dialog is
// built. The names must stay distinct in every translation, because setLanguage() finds the code
// by the name shown.
const Language kLanguageTable[] = {
    {"en_US", QT_TRANSLATE_NOOP("CInfoSet", "English")},
    {"zh_CN", QT_TRANSLATE_NOOP("CInfoSet", "Chinese")},
    {"zh_HK", QT_TRANSLATE_NOOP("CInfoSet", "Chinese Traditional")},
    {"ru_RU", QT_TRANSLATE_NOOP("CInfoSet", "Russian")},
    {"ko_KR", QT_TRANSLATE_NOOP("CInfoSet", "Korean")},
    {"pl_PL", QT_TRANSLATE_NOOP("CInfoSet", "Polish")},
    {"fr_FR", QT_TRANSLATE_NOOP("CInfoSet", "French")},
    {"ja_JP", QT_TRANSLATE_NOOP("CInfoSet", "Japanese")},
    {"es_ES", QT_TRANSLATE_NOOP("CInfoSet", "Spanish")},
    {"pt_PTe", QT_TRANSLATE_NOOP("CInfoSet", "Portuguese")},
    {"it_IT", QT_TRANSLATE_NOOP("CInfoSet", "Italian")},
    {"he_IL", QT_TRANSLATE_NOOP("CInfoSet", "Hebrew")},
    {"tr_TR", QT_TRANSLATE_NOOP("CInfoSet", "Turkish")},
    {"bg_BG", QT_TRANSLATE_NOOP("CInfoSet", "Bulgaria")},
    {"fa_IR", QT_TRANSLATE_NOOP("CInfoSet", "Persian")},
    {"de_DE", QT_TRANSLATE_NOOP("CInfoSet", "German")},
    {"af_ZA", QT_TRANSLATE_NOOP("CInfoSet", "Dutch")},
    {"uk_UA", QT_TRANSLATE_NOOP("CInfoSet", "Ukraine")},
};

} // namespace

CInfoSet::CInfoSet(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Settings"));
    // The map has to be filled and the box created before fillLanguageBox(), which uses both.
    fillLanguageTable();
    m_language = new QComboBox(this);
    fillLanguageBox();
    layOut();
}

void CInfoSet::fillLanguageTable()
{
    for (const Language& language : kLanguageTable)
        m_languages.insert(QStringLiteral("m_%1.qm").arg(QLatin1String(language.code)), tr(language.name));
}

QStringList CInfoSet::languageCodes()
{
    // Taken from the table, so a language without a translation file on disk is listed too.
    QStringList codes;
    for (const Language& language : kLanguageTable)
        codes << QLatin1String(language.code);
    return codes;
}

void CInfoSet::fillLanguageBox()
{
    const QString current =
        QSettings(QString::fromLatin1(kSettingsFile), QSettings::IniFormat).value(QStringLiteral("/Language/Language")).toString();

    const QDir folder(QCoreApplication::applicationDirPath() + QStringLiteral("/translation/Management"));
    // Entries the map does not know, such as "." or an unrelated file, are passed over; a missing
    // folder leaves the box empty.
    for (const QFileInfo& entry : folder.entryInfoList()) {
        const auto found = m_languages.constFind(entry.fileName());
        if (found != m_languages.constEnd())
            m_language->addItem(found.value());
    }

    // A box selects its first item by itself when filled, so -1 is set explicitly when the stored
    // code is absent or unknown. A known code whose file is missing also ends at -1, through
    // findText().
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
    // The key "m_pt_PTe.qm" becomes the code "pt_PTe".
    code.remove(QStringLiteral("m_")).remove(QStringLiteral(".qm"));

    const QString key = QStringLiteral("Language/Language");
    QVariant previous;
    {
        // Leaving this scope destroys the settings object, which writes the new code to the file
        // before the question appears. If the key did not exist, previous stays an invalid
        // QVariant.
        QSettings settings(QString::fromLatin1(kSettingsFile), QSettings::IniFormat);
        previous = settings.value(key);
        settings.setValue(key, code);
    }

    const int answer = TextMessageBox::information(
        this, tr("Orvel"),
        tr("The application must be restarted before the new language settings are applied, Whether to restart?"),
        { tr("Ok"), tr("Cancel") }, 0);
    // Refused by a page: the new language waits for the next start.
    if (answer != 0) {
        // The new code stays stored here, and the leave check is not asked.
        close();
        return;
    }
    // Having no leave check set counts as consent. exit() only tells the event loop to end with
    // 773 and then comes back, so the return is what keeps the code below from undoing the choice.
    if (!m_mayLeave || m_mayLeave()) {
        qDebug().noquote() << "Restart requested: language changed to" << code;
        QCoreApplication::exit(773);
        return;
    }
    // A page refused to be left, so the program goes on as it is. The
    // new code would otherwise switch the language at some later restart
    // (a Log Out) that nobody connects with this choice.
    {
        // With "en_US" stored before and "de_DE" chosen, the file says "en_US" again; with no
        // earlier value the key is removed rather than left empty.
        QSettings settings(QString::fromLatin1(kSettingsFile), QSettings::IniFormat);
        if (previous.isValid())
            settings.setValue(key, previous);
        else
            settings.remove(key);
    }
    qDebug().noquote() << "Language change to" << code << "not made: a page kept the program from restarting";
    TextMessageBox::information(this, tr("Orvel"),
                                tr("The program was not restarted, so the language was not changed."), {tr("OK")});
    close();
}
