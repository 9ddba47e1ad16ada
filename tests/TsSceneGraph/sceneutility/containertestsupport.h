#pragma once

// Helpers of the asset container tests: byte access to written files, a
// hand-made container builder for header versions and damaged forms that
// the writer never produces, and a main frame that records what the save
// asks it to render.

#include "scenegraph/sceneutility/mainframebase.h"
#include "scenegraph/sceneutility/renderstate3d.h"
#include "scenegraph/library.h"
#include "scenegraph/sceneutility/tsfilepropertymanager.h"
#include "support/testfiles.h"

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QFile>
#include <QImage>
#include <QList>
#include <QMap>
#include <QSize>
#include <QString>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace Tessaro::ContainerTest {

using Test::ReadFile;
using Test::WriteFile;

inline std::uint32_t U32At(const QByteArray& bytes, int pos)
{
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i) {
        value = (value << 8) | static_cast<unsigned char>(bytes.at(pos + i));
    }
    return value;
}

inline void PutU32(QByteArray& bytes, int pos, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i) {
        bytes[pos + i] = static_cast<char>(value >> (8 * i));
    }
}

inline void AppendU32(QByteArray& out, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i) {
        out.append(static_cast<char>(value >> (8 * i)));
    }
}

inline void AppendText(QByteArray& out, const QByteArray& text)
{
    AppendU32(out, static_cast<std::uint32_t>(text.size()));
    out.append(text);
}

inline QImage MakeImage(int size, QColor color)
{
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(color);
    return image;
}

inline QByteArray PngBytes(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// A container written by hand, field by field, for any header version.
struct HandMadeContainer
{
    int type = TsFilePropertyManager::ZEZI;
    std::uint32_t version = 9;
    QByteArray creatorName = "maker";
    QByteArray editionText = "edition";
    std::uint32_t programVersion[4] = {1, 2, 3, 4};
    std::int64_t creationTime = 1000;
    std::int64_t modificationTime = 2000;
    QMap<QByteArray, QByteArray> metaData;
    QByteArray thumbnailPng;
    QByteArray frontPng;
    QByteArray block1 = "{\n\"a\" : 1\n}";
    QByteArray block2;
    bool headerFlag = true;
    // Bytes after the known fields of the header block.
    QByteArray extraHeaderBytes;
    QByteArray content = "CONTENT-BYTES";

    QByteArray Build() const
    {
        auto headerBlock = [&](std::uint32_t base, std::uint32_t& contentOffset) {
            // Two passes: offsets depend on the header length.
            QByteArray block;
            std::uint32_t pos = base;
            const std::uint32_t thumbOffset = pos;
            pos += static_cast<std::uint32_t>(thumbnailPng.size());
            const std::uint32_t frontOffset = pos;
            const bool hasPreviews = version >= 2;
            if (hasPreviews) {
                pos += static_cast<std::uint32_t>(frontPng.size());
            }
            const std::uint32_t block1Offset = pos;
            if (version >= 8) {
                pos += 4 + static_cast<std::uint32_t>(block1.size());
            }
            const std::uint32_t block2Offset = pos;
            if (version >= 9) {
                pos += 4 + static_cast<std::uint32_t>(block2.size());
            }
            contentOffset = pos;
            AppendU32(block, thumbnailPng.isEmpty() ? 0 : thumbOffset);
            AppendU32(block, static_cast<std::uint32_t>(thumbnailPng.size()));
            AppendU32(block, contentOffset);
            AppendU32(block, static_cast<std::uint32_t>(content.size()));
            block.append(reinterpret_cast<const char*>(&creationTime), 8);
            AppendU32(block, 7);
            block.append(reinterpret_cast<const char*>(&modificationTime), 8);
            AppendU32(block, 8);
            AppendText(block, creatorName);
            AppendText(block, "s1");
            AppendText(block, "s2");
            AppendText(block, "s3");
            AppendText(block, editionText);
            for (std::uint32_t number : programVersion) {
                AppendU32(block, number);
            }
            if (version >= 2) {
                AppendU32(block, frontPng.isEmpty() ? 0 : frontOffset);
                AppendU32(block, static_cast<std::uint32_t>(frontPng.size()));
                for (int i = 0; i < 4; ++i) {
                    AppendU32(block, 0);
                }
            }
            if (version >= 3) {
                AppendU32(block, 0);
                AppendU32(block, 0);
                AppendU32(block, static_cast<std::uint32_t>(metaData.size()));
                for (auto it = metaData.constBegin(); it != metaData.constEnd(); ++it) {
                    AppendText(block, it.key());
                    AppendText(block, it.value());
                }
            }
            if (version >= 4) {
                for (int i = 0; i < 4; ++i) {
                    AppendU32(block, 0);
                }
            }
            if (version >= 5) {
                AppendU32(block, pos);
                AppendU32(block, 0);
            }
            if (version >= 6) {
                AppendU32(block, 0);
                AppendU32(block, 0);
            }
            if (version >= 7) {
                block.append(static_cast<char>(headerFlag ? 1 : 0));
            }
            if (version >= 8) {
                AppendU32(block, block1Offset);
                AppendU32(block, 4 + static_cast<std::uint32_t>(block1.size()));
            }
            if (version >= 9) {
                AppendU32(block, block2Offset);
                AppendU32(block, 4 + static_cast<std::uint32_t>(block2.size()));
            }
            block.append(extraHeaderBytes);
            return block;
        };
        std::uint32_t contentOffset = 0;
        const int length = headerBlock(0, contentOffset).size();
        const QByteArray block = headerBlock(24 + static_cast<std::uint32_t>(length), contentOffset);

        TsFilePropertyManager::Signature signature;
        TsFilePropertyManager::GetSignature(type, signature);
        QByteArray out(reinterpret_cast<const char*>(signature.data()), 16);
        AppendU32(out, version);
        AppendU32(out, static_cast<std::uint32_t>(block.size()));
        out.append(block);
        out.append(thumbnailPng);
        if (version >= 2) {
            out.append(frontPng);
        }
        if (version >= 8) {
            AppendText(out, block1);
        }
        if (version >= 9) {
            AppendText(out, block2);
        }
        out.append(content);
        return out;
    }
};

// Records the rendering calls of a save; renders plain images.
class RecordingMainFrame : public MainFrameBase
{
public:
    struct Call
    {
        std::string name;
        std::vector<int> args;
    };

    RecordingMainFrame() { Library::GetInstance()->SetMainFrame(this); }

    std::unique_ptr<QImage> RenderThumbnail(const QSize& size, bool clearSelection) override
    {
        calls.push_back({"RenderThumbnail", {size.width(), size.height(), clearSelection ? 1 : 0}});
        showInternalPolygonWhileRendering.push_back(Library::GetInstance()->GetClothDisplayState().ShowInternalPolygon);
        if (!renderImages) {
            return nullptr;
        }
        auto image = std::make_unique<QImage>(size, QImage::Format_ARGB32);
        image->fill(QColor(10, 20, static_cast<int>(calls.size() % 256)));
        return image;
    }
    void ApplyModeDisplayState(int modeId, int level, int flag) override
    {
        calls.push_back({"ApplyModeDisplayState", {modeId, level, flag}});
    }
    void RestoreRenderState3D(const RenderState3D& /*state*/, bool patternBlock) override
    {
        calls.push_back({"RestoreRenderState3D", {patternBlock ? 1 : 0}});
    }
    void SetViewCamera(int view, int framingMode, int displayOptions) override
    {
        calls.push_back({"SetViewCamera", {view, framingMode, displayOptions}});
    }

    int Count(const std::string& name) const
    {
        int count = 0;
        for (const Call& call : calls) {
            count += call.name == name ? 1 : 0;
        }
        return count;
    }

    bool renderImages = true;
    std::vector<Call> calls;
    std::vector<bool> showInternalPolygonWhileRendering;
};

} // namespace Tessaro::ContainerTest
