#ifndef TIMESTAMPTEXT_H
#define TIMESTAMPTEXT_H

#include <QByteArray>
#include <QtGlobal>

// The time text of crash dump names: the local time of a time value (seconds
// since 1970) as 14 digits, year to second ("20170417090608"). The value 0
// gives "0000-00-00 00:00:00"; a value that has no local time gives an empty
// text.
QByteArray timeStampText(qint64 time);

#endif
