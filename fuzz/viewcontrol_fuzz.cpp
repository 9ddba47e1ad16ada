// View-control settings: the bindings read from the preference store.
#include "fuzzsupport.h"

#include "scenegraph/viewcontrol/avpreset.h"
#include "utility/settingsstore.h"

#include <QFile>
#include <QSettings>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace Tessaro;
    static const QString path = OpenSettings(QStringLiteral("preference"))->fileName();
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            return 0;
        }
        file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    }
    AVPreset preset;
    preset.Load();
    return 0;
}
