/*
 * Derives the box's state from two counts fixed at construction, so changed rows or ticks need a
 * new rule.
 */
#include "selectallrule.h"

#include <QCheckBox>

SelectAllRule::SelectAllRule(int addable, int ticked)
    : m_addable(addable)
    , m_ticked(ticked)
{
}

bool SelectAllRule::boxTicked() const
{
    // Without the first test, 0 of 0 would count as all ticked.
    return m_addable > 0 && m_ticked >= m_addable;
}

bool SelectAllRule::boxEnabled() const
{
    return m_addable > 0;
}

bool SelectAllRule::clickTicks() const
{
    return !boxTicked();
}

void SelectAllRule::show(QCheckBox* box) const
{
    box->setEnabled(boxEnabled());
    box->setChecked(boxTicked());
}
