// The rule of a table's select-all box: it speaks for the rows that can be
// added, never for rows that cannot (a stored device, a failed check).
#ifndef SELECTALLRULE_H
#define SELECTALLRULE_H

class QCheckBox;

class SelectAllRule
{
public:
    // addable: rows that can be added; ticked: how many of them are ticked.
    SelectAllRule(int addable, int ticked);

    // Ticked exactly when every addable row is; of no use without one.
    bool boxTicked() const;
    bool boxEnabled() const;
    // A click ticks every addable row, or unticks them all when all were ticked.
    bool clickTicks() const;

    // The box as the rule has it.
    void show(QCheckBox* box) const;

private:
    int m_addable;
    int m_ticked;
};

#endif
