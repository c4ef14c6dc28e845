// The look of an add-hardware wizard page's heading.
#ifndef WIZARDHEADING_H
#define WIZARDHEADING_H

#include <QString>

class WizardHeading
{
public:
    // The heading as rich text: 18 px in the wizard's blue.
    static QString text(const QString& title);
};

#endif
