// A recording or archiving folder the program cannot record into is
// refused, with the one message every editor of folders gives: the disk is
// full, or the folder cannot be made or written.
#ifndef FOLDERCHECK_H
#define FOLDERCHECK_H

#include <QCoreApplication>
#include <QString>
#include <QStringList>

class QWidget;

class FolderCheck
{
    Q_DECLARE_TR_FUNCTIONS(FolderCheck)

public:
    // Why the folder cannot be used, or empty when it can.
    static QString refusal(const QString& folder);
    // Tells the user why a folder was refused.
    static void tell(QWidget* parent, const QString& refusal);
    // False, after telling the user, at the first folder that cannot be
    // used; empty entries stand for folders that were not changed.
    static bool usable(QWidget* parent, const QStringList& folders);
};

#endif
