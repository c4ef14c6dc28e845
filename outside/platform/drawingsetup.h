// Both programs draw without OpenGL: unless told, Qt on X loads the GL
// driver stack at start-up only to find out what it offers, which costs
// start time and tens of MiB of memory.
#ifndef DRAWINGSETUP_H
#define DRAWINGSETUP_H

namespace DrawingSetup {
// Before the application object is made. A choice given from outside
// (QT_XCB_GL_INTEGRATION) is kept.
void withoutGlIntegration();
} // namespace DrawingSetup

#endif
