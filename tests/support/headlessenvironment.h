#pragma once

#include <QString>

namespace Tessaro::Test {

// Prepares the process for tests before any Qt application object exists:
// the offscreen Qt platform, and a fresh temporary home with its own settings,
// documents, data, cache and temporary folders, so that no test reads or
// writes the user's files and no two runs share state.
void PrepareHeadlessProcess();

// Called once the application object exists: names the application for
// QSettings and switches every interactive dialog off.
void ConfigureHeadlessApplication();

// The temporary home made by PrepareHeadlessProcess().
QString TestHomePath();

// Removes the temporary home; called by the test mains at exit.
void CleanUpHeadlessProcess();

} // namespace Tessaro::Test
