// The first page of the program's wizards: a picture strip on the left and,
// beside it, a title and an explanatory text.
#ifndef TEXTINFO_H
#define TEXTINFO_H

#include <QString>
#include <QWidget>

class CTextInfo : public QWidget
{
    Q_OBJECT

public:
    // Both texts are rich text and stay as given.
    CTextInfo(const QString& title, const QString& text, QWidget* parent = nullptr);
};

#endif
