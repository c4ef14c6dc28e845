/*
 * Sets Qt's GL choice for X unless the variable exists, even empty.
 */
#include "drawingsetup.h"

#include <QByteArray>

void DrawingSetup::withoutGlIntegration()
{
    if (!qEnvironmentVariableIsSet("QT_XCB_GL_INTEGRATION"))
        qputenv("QT_XCB_GL_INTEGRATION", QByteArray("none"));
}
