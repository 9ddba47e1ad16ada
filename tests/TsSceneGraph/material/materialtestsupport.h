#pragma once

// Shared set-up of the material and relief-record tests: a program folder of
// its own, tiny pictures written at test time and a scratch stream.

#include "utility/programfolders.h"

#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

namespace Tessaro::MaterialTest {

// A PNG picture of one colour (readers look at the content, not the name).
inline bool WriteColourImage(const QString& path, const QColor& color, int width = 4, int height = 4)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(color);
    return image.save(path, "PNG");
}

struct FileCloser
{
    void operator()(std::FILE* file) const
    {
        if (file) {
            std::fclose(file);
        }
    }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

// The stream's first length bytes in a fresh stream positioned at its start.
inline FilePtr Truncated(std::FILE* source, long length)
{
    FilePtr copy(std::tmpfile());
    std::rewind(source);
    for (long i = 0; i < length; ++i) {
        const int byte = std::fgetc(source);
        if (byte == EOF) {
            break;
        }
        std::fputc(byte, copy.get());
    }
    std::rewind(copy.get());
    return copy;
}

inline long StreamLength(std::FILE* file)
{
    std::fseek(file, 0, SEEK_END);
    const long length = std::ftell(file);
    std::rewind(file);
    return length;
}

// Every test gets its own program folder and a documents folder for images.
class ProgramFolderFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_Dir.isValid());
        m_AppFolder = m_Dir.filePath(QStringLiteral("app")) + QLatin1Char('/');
        m_Work = m_Dir.filePath(QStringLiteral("work")) + QLatin1Char('/');
        QDir().mkpath(m_AppFolder);
        QDir().mkpath(m_Work);
        SetApplicationDirPathOverride(m_AppFolder);
    }

    void TearDown() override { SetApplicationDirPathOverride(QString()); }

    QTemporaryDir m_Dir;
    QString m_AppFolder;
    QString m_Work;
};

} // namespace Tessaro::MaterialTest
