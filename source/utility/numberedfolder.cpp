#include "utility/numberedfolder.h"

#include "scenegraph/library.h"

#include <QFileInfo>

namespace Tessaro {

QString MakeUniqueNumberedFolderPath(const QString& parent)
{
    Library* library = Library::GetInstance();
    for (;;) {
        const QString path = parent + QString::number(library->NextRequestNumber()) + QLatin1Char('/');
        if (!QFileInfo::exists(path)) {
            return path;
        }
    }
}

} // namespace Tessaro
