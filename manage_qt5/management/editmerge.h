// The one rule of every save: over the record as stored now goes only what
// the user changed on the page since it was read. Comparing the edit with the
// fresh record instead would write back what another window stored meanwhile.
#ifndef EDITMERGE_H
#define EDITMERGE_H

#include "recordfield.h"

#include <QString>

#include <cstddef>

namespace EditMerge {

// Puts edited into fresh when it differs from loaded, the value the page
// showed first; true when fresh changed by it.
template <typename Field, typename Loaded, typename Edited>
inline bool take(Field& fresh, const Loaded& loaded, const Edited& edited)
{
    const Field wanted = static_cast<Field>(edited);
    if (static_cast<Field>(loaded) == wanted || fresh == wanted)
        return false;
    fresh = wanted;
    return true;
}

// The same for a text field. False, with *tooLong the text, when an edited
// text does not fit the field whole: nothing of the save may be written then.
template <std::size_t N>
inline bool takeText(char (&fresh)[N], const QString& loaded, const QString& edited, bool* changed,
                     QString* tooLong)
{
    if (loaded == edited || RecordField::text(fresh) == edited)
        return true;
    if (!RecordField::fits(fresh, edited)) {
        *tooLong = edited;
        return false;
    }
    RecordField::setText(fresh, edited);
    *changed = true;
    return true;
}

// For text fields that keep their own width check (names cut at a cap).
template <std::size_t N>
inline bool takeText(char (&fresh)[N], const char (&loaded)[N], const char (&edited)[N])
{
    const QString wanted = RecordField::text(edited);
    if (RecordField::text(loaded) == wanted || RecordField::text(fresh) == wanted)
        return false;
    RecordField::setText(fresh, wanted);
    return true;
}

} // namespace EditMerge

#endif
