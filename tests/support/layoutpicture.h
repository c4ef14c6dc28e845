#ifndef LAYOUTPICTURE_H
#define LAYOUTPICTURE_H

#include <QString>

class QWidget;

// The layout tests leave a picture of each window they check, for a person to
// look at: <folder>/<language>/<window>.png, the folder named by the
// environment's ORVEL_SCREENS_DIR, else "screens" beside the test program.
class LayoutPicture
{
public:
    static QString folder(const QString& language);
    // Writes a grab of the shown window; an error text, or empty when written.
    static QString save(QWidget* window, const QString& name, const QString& language);
    // Checks the window's layout (LayoutCheck) and writes its picture: the
    // report of what is wrong, empty when nothing is; each finding is also
    // logged whole.
    static QString checkAndSave(QWidget* window, const QString& name, const QString& language);
};

#endif
