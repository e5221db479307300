#pragma once

// Builds the viewer's objects, shows its window and runs the event loop until the
// program ends. Needs a QApplication; the program's entry and the scripted-session
// test driver both start here, so both run the viewer wired the same way.
int runViewerProgram();
