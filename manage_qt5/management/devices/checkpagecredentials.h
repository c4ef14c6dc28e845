// The user names and passwords typed on the manual road's check page. The
// page is built anew from the entry page on every Next; what was corrected
// on it is kept for the same device, unless the entry page's own user name
// or password for it changed since, which makes the correction meaningless.
#ifndef CHECKPAGECREDENTIALS_H
#define CHECKPAGECREDENTIALS_H

#include "manualdeviceinfo.h"

#include <QVector>

class CheckPageCredentials
{
public:
    enum Outcome { Untouched, Kept, Dropped };
    struct Start {
        Manual_Device_Info entry;
        Outcome outcome;
    };

    // A check row as the entry page handed it over and as the user left it.
    void remember(const Manual_Device_Info& handed, const Manual_Device_Info& typed);
    bool isEmpty() const { return m_rows.isEmpty(); }
    // What a new check row for this entry starts with.
    Start startFor(const Manual_Device_Info& entry) const;

private:
    struct Row {
        Manual_Device_Info handed;
        Manual_Device_Info typed;
    };

    QVector<Row> m_rows;
};

#endif
