#include "utility/servicehost.h"

namespace Tessaro {

namespace {
QString& ServiceHostName()
{
    static QString host;
    return host;
}
} // namespace

QString GetServiceHost()
{
    return ServiceHostName();
}

void SetServiceHost(const QString& host)
{
    ServiceHostName() = host;
}

} // namespace Tessaro
