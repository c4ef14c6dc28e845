#ifndef MANAGEMENTSKIN_H
#define MANAGEMENTSKIN_H

// The management program's look, for a test whose folder has the skin
// beside it: makes that folder current, since the style sheet names its
// pictures relative to it, and applies the style sheet to the application.
// False when the skin is not there.
namespace ManagementSkin {
bool apply();
}

#endif
