#include "utility/widgets/desktopurlopener.h"

#include "utility/linkutility.h"

#include <QDesktopServices>
#include <QUrl>

namespace Tessaro {

void InstallDesktopUrlOpener()
{
    SetUrlOpenHandler([](const QUrl& url) { return QDesktopServices::openUrl(url); });
}

} // namespace Tessaro
