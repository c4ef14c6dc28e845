// The log kinds of the log query page and the event names of each, in the
// order of their selectors. Texts are untranslated, in the context "CLogs".
#ifndef LOGKINDS_H
#define LOGKINDS_H

#include <vector>

namespace LogKinds {

enum Kind { System = 0, Operation = 1, Alarm = 2 };

std::vector<const char*> kinds();
// Index 0 is always "All"; empty for an unknown kind.
std::vector<const char*> events(int kind);

} // namespace LogKinds

#endif
