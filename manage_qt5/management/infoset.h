// The "Settings" dialog: the interface language, chosen among the translation
// files present. The choice is stored at once and takes effect after a restart.
#ifndef INFOSET_H
#define INFOSET_H

#include <QDialog>
#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>

class QComboBox;

class CInfoSet : public QDialog
{
    Q_OBJECT

public:
    explicit CInfoSet(QWidget* parent = nullptr);

    // Every language code the dialog can store (en_US, pt_PTe ...).
    static QStringList languageCodes();

    // Asked before the restart ends the program; false keeps it running
    // (a page whose unsaved changes could not be saved stays in front).
    void setLeaveCheck(std::function<bool()> mayLeave) { m_mayLeave = std::move(mayLeave); }

public slots:
    void setLanguage();

private:
    void fillLanguageTable();
    void fillLanguageBox();
    void layOut();

    QMap<QString, QString> m_languages;   // translation file name -> display name
    QComboBox* m_language;
    std::function<bool()> m_mayLeave;
};

#endif
