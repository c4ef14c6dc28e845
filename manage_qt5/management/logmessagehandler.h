// Qt's messages go into "Orvel_Management.log" in the working folder.
#ifndef LOGMESSAGEHANDLER_H
#define LOGMESSAGEHANDLER_H

#include <QDateTime>
#include <QString>
#include <QtGlobal>

// One line: "<yyyy-MM-dd hh:mm:ss ddd> <Debug:> text " and "\r\n".
// Safe to call from any thread.
void logMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message);

// The line written for a message, without the line end.
QString logLine(QtMsgType type, const QDateTime& time, const QString& message);

#endif
