#pragma once

namespace Tessaro {

// The sink of the loaders' progress and problem messages. The program keeps
// no such log: every message is discarded unformatted.
class Logger
{
public:
    constexpr Logger() = default;
    virtual ~Logger() = default;

    // printf-style; nothing is formatted or written, a null format included.
    void Log(const char* format, ...) const;
};

// The one instance that all reporting code uses; made during static
// initialisation.
Logger& GetLogger();

} // namespace Tessaro
