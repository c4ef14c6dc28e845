// Adding a user through the write path, and telling a database that did not
// answer from one that refused the new user.
#ifndef USERADDITION_H
#define USERADDITION_H

#include <QString>

struct __tagZkUserInfo;

class UserAddition
{
public:
    enum Outcome {
        Added,
        Refused,          // the database answered and kept nothing of it
        Unreachable       // the database did not answer; nothing was added
    };

    // user: filled as the write path takes it; gets its new GUID.
    static Outcome add(__tagZkUserInfo* user);
    // For a failure: the text, the reason under it and the details.
    static QString message(Outcome outcome);
    static QString reason(Outcome outcome);
    static QString detail(Outcome outcome);
};

#endif
