/*
 * Builds the heading by setting the title into an inline-styled HTML paragraph.
 */
#include "wizardheading.h"

QString WizardHeading::text(const QString& title)
{
    return QStringLiteral("<p style=\"font-size: 18px; color:#3E6C8C;\">%1</p>").arg(title);
}
