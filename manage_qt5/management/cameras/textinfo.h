// The first page of the program's wizards: a picture strip with a title and
// an explanatory text beside it. The style sheet gives the picture and the
// separator line; without it the page shows only the two texts.
#ifndef TEXTINFO_H
#define TEXTINFO_H

#include <QWidget>

class CTextInfo : public QWidget
{
    Q_OBJECT

public:
    CTextInfo(const QString& title, const QString& text, QWidget* parent = nullptr);
};

#endif
