// Deleting a user through the write path and telling apart a refused delete
// from one that removed the user but left some of its rights or views.
#ifndef USERDELETION_H
#define USERDELETION_H

#include <QString>

class UserDeletion
{
public:
    enum Outcome {
        Deleted,
        Refused,          // the user is still there
        Unreachable,      // the database did not answer; nothing was deleted
        PartlyDeleted     // the user is gone, rights or view groups may remain
    };

    static Outcome remove(const QString& userGuid);
    // The text that tells the user what went wrong; empty for Deleted.
    static QString message(Outcome outcome);
    // Why, as far as it is known: the detail under the message.
    static QString reason(Outcome outcome);
};

#endif
