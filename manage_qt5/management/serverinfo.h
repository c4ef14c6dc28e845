// The server access page: the recording server's access records.
#ifndef SERVERINFO_H
#define SERVERINFO_H

#include <QWidget>

class CServerInfo : public QWidget
{
    Q_OBJECT

public:
    explicit CServerInfo(QWidget* parent = nullptr);
    void loadInfo();
    void saveInfo();

public slots:
    void saveConfig(bool save);
};

#endif
