#pragma once

namespace Tessaro {

// Lets OpenUrlOrLocalFile hand links and files to the desktop (browser, mail
// program, file viewer). Called once at start-up by the application.
void InstallDesktopUrlOpener();

} // namespace Tessaro
