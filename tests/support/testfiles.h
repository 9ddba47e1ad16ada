#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

namespace Tessaro::Test {

// Whole-file helpers of the tests: no temporary file, no folder creation.
inline bool WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The file's bytes; empty when it cannot be read.
inline QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace Tessaro::Test
