#include "utility/logger.h"

namespace Tessaro {

namespace {

Logger g_logger;

} // namespace

void Logger::Log(const char* /*format*/, ...) const
{
}

Logger& GetLogger()
{
    return g_logger;
}

} // namespace Tessaro
