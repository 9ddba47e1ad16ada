#pragma once

// Shared set-up of the puckering and seam-allowance tests: a program folder
// of its own with the preset images laid out at their relative paths, tiny
// pictures, and writers of the older stream records.

#include "scenegraph/library.h"
#include "scenegraph/property/legacystream.h"
#include "scenegraph/property/puckeringproperty.h"
#include "scenegraph/sceneobject/tsshared.h"
#include "utility/programfolders.h"
#include "utility/stringfileio.h"

#include "TsBase/utility/ziptestsupport.h"

#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>

namespace Tessaro::PuckeringTest {

inline const char* const kDefaultImage = "Preset/Sewing/Puckering_Image/seam_puckering/cotton_seam_puckering.jpg";
inline const char* const kSeamAllowanceImage = "Preset/Sewing/Puckering_Image/seam_allowance/sijub01.jpg";
inline const char* const kThumbnailBase = "Preset/DefaultImage/PTP_base.png";

// Writes a PNG picture of one colour (the file name's extension does not
// matter to the readers, which look at the content).
inline bool WriteImage(const QString& path, int width, int height, const QColor& color)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(color);
    return image.save(path, "PNG");
}

// A fresh Library, as in a new run of the program; the dialog switch keeps
// its state.
inline void RenewPuckeringLibrary()
{
    const bool showDialogs = Library::GetInstance()->IsShowDialogs();
    Library::DestroyInstance();
    Library::GetInstance()->SetShowDialogs(showDialogs);
}

// Every test gets its own program folder holding the preset images.
class ProgramFolderFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_Dir.isValid());
        // Stored file names are remembered per run; earlier tests used the
        // same image names in other folders.
        RenewPuckeringLibrary();
        m_AppFolder = m_Dir.filePath(QStringLiteral("app")) + QLatin1Char('/');
        SetApplicationDirPathOverride(m_AppFolder);
        const QStringList images{
            QLatin1String(kDefaultImage),
            QLatin1String(kSeamAllowanceImage),
            QStringLiteral("Preset/Sewing/Puckering_Image/inner_puckering/cotton_inner_puckering.jpg"),
            QStringLiteral("Preset/Sewing/Puckering_Image/seam_puckering/polypdding_seam_puckering.jpg"),
            QStringLiteral("Preset/Sewing/Puckering_Image/seam_puckering/polypadding_seam_puckering.jpg"),
        };
        for (const QString& image : images) {
            ASSERT_TRUE(WriteImage(m_AppFolder + image, 8, 4, QColor(120, 130, 250)));
        }
        ASSERT_TRUE(WriteImage(m_AppFolder + QLatin1String(kThumbnailBase), 37, 37, Qt::white));
        Library::GetInstance()->ClearPuckeringPresets();
    }

    void TearDown() override
    {
        SetApplicationDirPathOverride(QString());
        RenewPuckeringLibrary();
    }

    QString AppPath(const char* relative) const { return m_AppFolder + QLatin1String(relative); }
    QString Path(const QString& name) const { return m_Dir.filePath(name); }

    QTemporaryDir m_Dir;
    QString m_AppFolder;
};

// A stream file that the test writes and then reads from the start.
struct StreamFile
{
    StreamFile() : file(std::tmpfile()) {}
    ~StreamFile()
    {
        if (file != nullptr) {
            std::fclose(file);
        }
    }
    void Rewind() { std::rewind(file); }
    void U32(std::uint32_t value) { LegacyStream::WriteU32(file, value); }
    void I32(std::int32_t value) { LegacyStream::WriteU32(file, static_cast<std::uint32_t>(value)); }
    void F32(float value) { LegacyStream::WriteF32(file, value); }
    void Text(const QString& text) { WriteQStringToFile(file, text); }
    void Byte(unsigned char value) { std::fwrite(&value, 1, 1, file); }
    std::FILE* file;
};

// Everything written to the stream so far; leaves it rewound.
inline QByteArray StreamBytes(StreamFile& stream)
{
    const long size = std::ftell(stream.file);
    stream.Rewind();
    QByteArray bytes(static_cast<int>(size), '\0');
    bytes.resize(static_cast<int>(std::fread(bytes.data(), 1, static_cast<std::size_t>(size), stream.file)));
    return bytes;
}

inline std::shared_ptr<PuckeringProperty> NewProperty()
{
    return MakeSharedObject<PuckeringProperty>();
}

// The older material record of a stream of the given version (above 226)
// without textures, all values zero.
inline void WriteEmptyMaterialRecord(StreamFile& stream)
{
    stream.Byte(0);                  // fixed aspect ratio
    for (int i = 0; i < 8 + 4 + 20 + 1; ++i) {
        stream.F32(0.0f);            // colours, diffuse, reserved values, shininess
    }
    for (int i = 0; i < 3; ++i) {
        stream.U32(0);               // unused, blend factors
    }
    for (int i = 0; i < 4; ++i) {
        stream.F32(0.0f);            // blend colour
    }
    stream.U32(0);                   // opaque mode
    for (int i = 0; i < 3; ++i) {
        stream.F32(0.0f);
    }
    for (int i = 0; i < 3; ++i) {
        stream.U32(0);
    }
    stream.U32(0);                   // texture count
    stream.F32(0.0f);                // desaturated
    stream.I32(0);
    stream.I32(0);
    stream.I32(0);
    stream.F32(2.0f);                // its own normal map
}

struct PuckeringStreamValues
{
    QString name = QStringLiteral("Stream Style");
    QString source;
    std::int32_t lines = 2;
    float distance = 1.5f;
    QString presetName = QStringLiteral("stream preset");
    std::int32_t presetIndex = 4;
    std::int32_t side = 2;
    std::int32_t render = 1;
    std::int32_t intensity = 33;
    std::int32_t width = 5;
    float height = 7.5f;
    std::int32_t density = 120;
    float lock = 1.0f;
};

// The puckering stream record of a version; material records need a version
// above 226.
inline void WritePuckeringRecord(StreamFile& stream, unsigned version, const PuckeringStreamValues& values,
                                 bool withMaterial)
{
    if (version > 276) {
        stream.Text(values.name);
    }
    stream.Text(values.source);
    stream.I32(values.lines);
    stream.F32(values.distance);
    stream.Text(values.presetName);
    if (version > 233) {
        stream.I32(values.presetIndex);
    }
    if (version > 235) {
        stream.I32(values.side);
    }
    stream.I32(values.render);
    stream.I32(values.intensity);
    stream.I32(values.width);
    stream.F32(values.height);
    if (version > 278) {
        stream.I32(values.density);
    }
    stream.F32(values.lock);
    if (withMaterial) {
        WriteEmptyMaterialRecord(stream);
    }
}

} // namespace Tessaro::PuckeringTest
