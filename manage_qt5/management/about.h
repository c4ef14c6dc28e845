// The About box: product name, version and the maker's notice.
#ifndef ABOUT_H
#define ABOUT_H

#include <QDialog>

class CAbout : public QDialog
{
    Q_OBJECT

public:
    explicit CAbout(QWidget* parent = nullptr);
};

#endif
