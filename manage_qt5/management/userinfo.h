// The user access summary page: channel rights of one or all users.
#ifndef USERINFO_H
#define USERINFO_H

#include <QWidget>

class CUserInfo : public QWidget
{
    Q_OBJECT

public:
    explicit CUserInfo(QWidget* parent = nullptr);
    void loadInfo(const QString& userName);
    void saveInfo(bool group);

public slots:
    void saveConfig(bool save);
};

#endif
