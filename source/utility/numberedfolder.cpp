#include "utility/numberedfolder.h"

#include "utility/temporaryfolderbase.h"

#include <QFileInfo>

namespace Tessaro {

QString MakeUniqueNumberedFolderPath(const QString& parent)
{
    for (;;) {
        const QString path = parent + QString::number(TemporaryFolderBase::NextRequestNumber()) + QLatin1Char('/');
        if (!QFileInfo::exists(path)) {
            return path;
        }
    }
}

} // namespace Tessaro
