// The flat preview picture of a multi-stitch: each enabled line becomes
// horizontal bands of its tinted thread texture, stacked at the line offsets
// and cropped so that the bands sit in the middle.

#include "scenegraph/property/multistitchproperty.h"

#include "scenegraph/cloth/stitch/sewingstylestitchproperty.h"
#include "scenegraph/geometry/vec3.h"
#include "scenegraph/material/material.h"
#include "scenegraph/material/texture.h"

#include <QImage>
#include <QPainter>
#include <QRect>
#include <QPixmap>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

namespace Tessaro {

namespace {

// Offsets and spacings beyond this stay inside the doubled canvas.
constexpr float kMaxPreviewMillimetres = 26.0f;

bool DrawsSide(int renderSide, int side)
{
    if (side == MultiStitchProperty::PreviewFront) {
        return renderSide != 2;
    }
    if (side == MultiStitchProperty::PreviewBack) {
        return renderSide != 1;
    }
    return true;
}

bool IsBasicKind(const QString& kind)
{
    return kind == QLatin1String("Basic(Straight Stitch)") || kind == QLatin1String("Basic") ||
           kind == QLatin1String("Basic_Offset_0") || kind == QLatin1String("Pick Stitch");
}

// Toward zero, saturated at the int range (NaN gives 0): sizes come from
// files.
int Trunc(double value)
{
    if (!(value == value)) {
        return 0;
    }
    return static_cast<int>(std::clamp(value, static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)));
}

// Tiles larger than this (in either direction) come only from damaged
// values; they are cut to it rather than allocated.
constexpr int kMaxPreviewTileSide = 1 << 14;

// The texture scaled to w x h and tinted with the stitch colour in the left w
// columns of a (w + gap) x h tile; the gap stays transparent.
QImage MakeTile(const QImage& texture, int w, int h, int gap, const Vec3& rgb)
{
    const QImage scaled = texture.convertToFormat(QImage::Format_ARGB32)
                              .scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                              .convertToFormat(QImage::Format_ARGB32);
    QImage tile(w + gap, h, QImage::Format_ARGB32);
    tile.fill(Qt::transparent);
    const int red = Trunc(rgb.x * 255.0);
    const int green = Trunc(rgb.y * 255.0);
    const int blue = Trunc(rgb.z * 255.0);
    for (int y = 0; y < h; ++y) {
        const QRgb* source = reinterpret_cast<const QRgb*>(scaled.constScanLine(y));
        QRgb* target = reinterpret_cast<QRgb*>(tile.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const QRgb pixel = source[x];
            const int b = Trunc(blue / 255.0 * qBlue(pixel));
            const int g = Trunc(qGreen(pixel) * green / 255.0);
            const int r = Trunc(red / 255.0 * qRed(pixel));
            target[x] = qRgba(r, g, b, qAlpha(pixel));
        }
    }
    return tile;
}

QImage TexturePicture(const SewingStyleStitchProperty& stitch)
{
    const std::shared_ptr<Material> material = stitch.GetMaterial();
    const std::shared_ptr<Texture> texture = material ? material->GetMainTexture() : nullptr;
    const QPixmap* pixmap = texture ? texture->GetPixmap() : nullptr;
    return (pixmap && !pixmap->isNull()) ? pixmap->toImage() : QImage();
}

} // namespace

void MultiStitchProperty::RenderPreview(int width, int height, int side)
{
    const int slotCount = std::min<int>(kSlotCount, static_cast<int>(m_stitches.size()));
    float thickest = 0.0f;
    for (int slot = 0; slot < slotCount; ++slot) {
        const auto& stitch = m_stitches[slot];
        if (stitch && stitch->IsEnabled()) {
            thickest = std::max(thickest, stitch->GetThicknessRaw());
        }
    }
    // The first line sits half a thread thickness from the edge.
    ApplyOffsets(thickest > 0.0f ? thickest / 2.0f : 0.0f);

    const int W = std::max(1, width);
    const int H = std::max(1, height);
    const int k = (W > 100 || H > 100) ? std::max(W, H) / 36 : 1;
    const float B = 3.0f * static_cast<float>(k);

    QImage canvas(W, 2 * H, QImage::Format_ARGB32);
    canvas.fill(Qt::transparent);

    // Line counts come from files: summed wide.
    std::int64_t totalLines = 0;
    for (int slot = 0; slot < slotCount; ++slot) {
        const auto& stitch = m_stitches[slot];
        if (stitch && stitch->IsEnabled() && DrawsSide(stitch->GetRenderSide(), side)) {
            totalLines += stitch->GetNumberOfLines();
        }
    }

    std::int64_t top = 0;
    std::int64_t bottom = INT_MAX;
    {
        QPainter painter(&canvas);
        for (const auto& stitch : m_stitches) {
            if (!stitch || !stitch->IsEnabled() || !DrawsSide(stitch->GetRenderSide(), side) ||
                stitch->IsCustomObject()) {
                continue;
            }
            const QImage texture = TexturePicture(*stitch);
            if (texture.isNull()) {
                continue;
            }
            const int p = Trunc(std::clamp(stitch->GetOffsetRaw(), -kMaxPreviewMillimetres, kMaxPreviewMillimetres) * B);
            const int n = stitch->GetNumberOfLines();
            if (n == 0) {
                continue;
            }
            int h = std::min(kMaxPreviewTileSide, std::max(k, Trunc(stitch->GetThicknessRaw() * B)));
            int w = std::min(kMaxPreviewTileSide, std::max(k, Trunc(stitch->GetStitchLength() * B)));
            const int gap = stitch->GetStitchSpaceRaw() > 0.0f
                ? std::min(kMaxPreviewTileSide, std::max(k, Trunc(B * stitch->GetStitchSpaceRaw())))
                : 0;
            int L = 0;
            if (totalLines == 1) {
                L = H;
            } else {
                L = p;
                if (!IsBasicKind(stitch->GetStitchTypeName())) {
                    h = std::max(h, 2);
                    w = std::max(w, 1);
                }
            }
            L += h > 1 ? h / 2 : 1;
            const int d = std::max(0, Trunc(std::min(stitch->GetStitchDistanceRaw(), kMaxPreviewMillimetres) * B));
            const int q = k / 2;
            // Lines run up from the first at steps of d >= 0: the first is
            // the lowest, the last the highest.
            const std::int64_t first = static_cast<std::int64_t>(L) + q;
            top = std::max(top, first + static_cast<std::int64_t>(n - 1) * d);
            bottom = std::min(bottom, first - 2 * q - h);
            // Past 2H + 1 lines every further one lies above the canvas (or,
            // with d = 0, on the first); a count from a damaged file is not
            // drawn line by line.
            const int drawnLines = static_cast<int>(std::min<std::int64_t>(n, 2 * static_cast<std::int64_t>(H) + 1));

            Vec3 rgb{1.0f, 1.0f, 1.0f};
            stitch->GetMaterial()->GetColorRGB(rgb);
            const QImage tile = MakeTile(texture, w, h, gap, rgb);
            if (tile.isNull() || tile.width() <= 0) {
                continue;
            }
            int y = 2 * H - k / 2 - L;
            for (int line = 0; line < drawnLines; ++line) {
                for (int x = 0; x < W; x += tile.width()) {
                    painter.drawImage(x, y, tile);
                }
                y -= d;
            }
        }
    }

    std::int64_t start = 0;
    if (totalLines == 1) {
        start = H / 2;
    } else {
        start = 2 * static_cast<std::int64_t>(H) -
                (std::min<std::int64_t>(top, 2 * H) + std::max<std::int64_t>(bottom, 0) + H) / 2;
    }
    QImage preview(W, H, QImage::Format_ARGB32);
    preview.fill(Qt::transparent);
    // A window entirely outside the canvas (nothing drawn) leaves the
    // preview transparent; rows outside the canvas copy as transparent.
    if (start > -static_cast<std::int64_t>(H) && start < 2 * static_cast<std::int64_t>(H)) {
        preview = canvas.copy(QRect(0, static_cast<int>(start), W, H));
    }
    m_preview = preview;

    ApplyOffsets(m_additionalOffset);
}

} // namespace Tessaro
