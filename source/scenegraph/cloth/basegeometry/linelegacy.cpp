// One line of an older garment stream: the binary form of file versions 50
// and later and the whitespace-separated text form before. Nothing in these
// streams is skipped by length, so every field is read in order; every count
// is checked against the bytes left before it drives a loop.
#include "scenegraph/cloth/basegeometry/line.h"

#include "scenegraph/cloth/basegeometry/linepointaccess.h"
#include "scenegraph/cloth/basegeometry/point.h"
#include "scenegraph/cloth/clothitems/pin/pin.h"
#include "scenegraph/cloth/fabric/fabric.h"
#include "scenegraph/cloth/pattern/notch/notch.h"
#include "scenegraph/library.h"
#include "scenegraph/property/legacystream.h"
#include "scenegraph/property/patternphysicalproperty.h"
#include "scenegraph/sceneobject/tsshared.h"
#include "utility/cstreamscanner.h"
#include "utility/tsassert.h"

#include <cmath>
#include <string>

namespace Tessaro {

namespace {

// File versions at which the stream form changed.
constexpr std::uint32_t kLineLegacyLastTextVersion = 49;
constexpr std::uint32_t kLineLegacyTextSpringVersion = 35;
constexpr std::uint32_t kLineLegacyGidVersion = 64;
constexpr std::uint32_t kLineLegacyPinVersion = 70;
constexpr std::uint32_t kLineLegacyEdgeFlagVersion = 72;
constexpr std::uint32_t kLineLegacyMirrorVersion = 85;
constexpr std::uint32_t kLineLegacySizedPointVersion = 91;
constexpr std::uint32_t kLineLegacyLastRaisedStiffnessVersion = 211;
constexpr std::uint32_t kLineLegacyNotchVersion = 214;
constexpr std::uint32_t kLineLegacyLastDroppedWordVersion = 225;
constexpr std::uint32_t kLineLegacySeamTapingVersion = 241;
constexpr std::uint32_t kLineLegacyAvatarTapeVersion = 242;
constexpr std::uint32_t kLineLegacySideVersion = 253;
constexpr std::uint32_t kLineLegacySideRadiusVersion = 257;
constexpr std::uint32_t kLineLegacySideGeometryVersion = 258;
constexpr std::uint32_t kLineLegacyTapeWidthVersion = 260;

// Stored curve kinds: 1 is the old quadratic curve.
constexpr std::int32_t kLineLegacyStraight = 0;
constexpr std::int32_t kLineLegacyQuadratic = 1;
// The float nearest to 1/3: a quadratic head becomes two Bezier handles.
constexpr float kLineLegacyThird = 0.33333334f;
// Files of versions 253 to 256 round every side by this percentage.
constexpr std::int32_t kLineLegacyForcedSideRadius = 80;
// "%s" of a keyword into 16 bytes.
constexpr std::size_t kLineLegacyKeywordLength = 15;

// The fewest bytes one stored item takes, so that a count the stream cannot
// hold is found before it drives a loop.
constexpr std::uint64_t kLineLegacyPinBytes = 45;
constexpr std::uint64_t kLineLegacyWordBytes = 4;
constexpr std::uint64_t kLineLegacyTextNumberBytes = 1;

// The shape's point at a stored index, or empty (reported) when the index
// lies outside the shape's point list.
std::shared_ptr<Point> LineLegacyResolveEnd(std::int64_t index, const char* which, const PointList& shapePoints)
{
    if (index >= 0 && static_cast<std::uint64_t>(index) < shapePoints.size()) {
        return shapePoints[static_cast<std::size_t>(index)];
    }
    tsError(QStringLiteral("Failed to load the file."), QStringLiteral("E12004"), __FILE__, __LINE__,
        QStringLiteral("Tessaro::Line::LoadBinary: %1 point index %2 is outside the shape's %3 points\n")
            .arg(QString::fromLatin1(which))
            .arg(index)
            .arg(shapePoints.size()));
    return nullptr;
}

// A control point as the stream reader makes it: its position as the single
// per-size entry, not selected.
std::shared_ptr<Point> LineLegacyMakeControlPoint(const Vec2& position, std::uint32_t kind)
{
    auto point = MakeSharedObject<Point>();
    point->Initialize(position, false, static_cast<std::int32_t>(kind));
    return point;
}

bool LineLegacyReadVec2(std::FILE* file, Vec2& value)
{
    Vec2 read;
    if (!LegacyStream::ReadF32(file, read.x) || !LegacyStream::ReadF32(file, read.y)) {
        return false;
    }
    value = read;
    return true;
}

// The curve kind a stored kind other than 0 and 1 gives its control points.
std::uint32_t LineLegacyControlKind(std::int32_t stored)
{
    return stored == 2 || stored == 3 ? static_cast<std::uint32_t>(stored) : Line::kArc;
}

// A text count that the bytes left could hold.
bool LineLegacyReadTextCount(CStreamScanner& scanner, std::FILE* file, std::uint64_t minItemBytes, std::uint32_t& count)
{
    std::int32_t value = 0;
    if (!scanner.ReadInt(value) || value < 0
        || static_cast<std::uint64_t>(value) > LegacyStream::BytesLeft(file) / minItemBytes) {
        return false;
    }
    count = static_cast<std::uint32_t>(value);
    return true;
}

} // namespace

bool Line::LoadBinary(std::FILE* file, std::uint32_t version, const PointList& shapePoints,
                      const std::int32_t* ownerValue)
{
    using namespace LegacyStream;
    if (!file) {
        return false;
    }

    // Both quadratic forms become two Bezier handles a third of the way from
    // the head towards each end; without both ends there is nothing to place.
    const auto addQuadraticHandles = [this](const Vec2& head) {
        if (!m_startPoint || !m_endPoint) {
            return;
        }
        const Vec2 s = LinePointPosition(m_startPoint);
        const Vec2 e = LinePointPosition(m_endPoint);
        m_controlPoints.push_back(LineLegacyMakeControlPoint(head + (s - head) * kLineLegacyThird, kBezier));
        m_controlPoints.push_back(LineLegacyMakeControlPoint(head + (e - head) * kLineLegacyThird, kBezier));
    };

    if (version > kLineLegacyLastTextVersion) {
        std::int32_t kind = 0;
        if (!ReadI32(file, kind)) {
            return false;
        }
        if (version >= kLineLegacyGidVersion) {
            std::uint32_t gid = 0;
            if (!ReadU32(file, gid)) {
                return false;
            }
            m_gidInfo.SetLineGID(gid);
        }
        std::uint32_t controlCount = 0;
        const bool withSizes = version >= kLineLegacySizedPointVersion;
        if (kind != kLineLegacyStraight && kind != kLineLegacyQuadratic
            && !ReadCount(file, controlCount, withSizes ? 3 * kLineLegacyWordBytes : 2 * kLineLegacyWordBytes)) {
            return false;
        }
        std::uint32_t start = 0;
        std::uint32_t end = 0;
        if (!ReadU32(file, start) || !ReadU32(file, end)) {
            return false;
        }
        m_startPoint = LineLegacyResolveEnd(start, "start", shapePoints);
        m_endPoint = LineLegacyResolveEnd(end, "end", shapePoints);
        if (kind == kLineLegacyQuadratic) {
            Vec2 head;
            if (!LineLegacyReadVec2(file, head)) {
                return false;
            }
            addQuadraticHandles(head);
        } else if (kind != kLineLegacyStraight) {
            const std::uint32_t pointKind = LineLegacyControlKind(kind);
            for (std::uint32_t i = 0; i < controlCount; ++i) {
                Vec2 position;
                if (!LineLegacyReadVec2(file, position)) {
                    return false;
                }
                std::shared_ptr<Point> point = LineLegacyMakeControlPoint(position, pointKind);
                m_controlPoints.push_back(point);
                if (!withSizes) {
                    continue;
                }
                std::uint32_t sizeCount = 0;
                if (!ReadCount(file, sizeCount, 2 * kLineLegacyWordBytes)) {
                    return false;
                }
                std::vector<Vec2> sizes;
                sizes.reserve(sizeCount);
                for (std::uint32_t k = 0; k < sizeCount; ++k) {
                    Vec2 size;
                    if (!LineLegacyReadVec2(file, size)) {
                        return false;
                    }
                    sizes.push_back(size);
                }
                if (sizeCount == 0) {
                    continue;
                }
                // A curve point or handle with a single stored size keeps its
                // own position there.
                if (sizeCount == 1 && (pointKind == kInterpolating || pointKind == kBezier)) {
                    sizes.front() = position;
                }
                point->SetSizePositions(sizes);
            }
            m_controlPoints.UpdatePointIndices();
        }

        m_meshPointIndices.clear();
        m_meshEdgeFlags.clear();
        const bool withFlags = version >= kLineLegacyEdgeFlagVersion;
        std::uint32_t meshCount = 0;
        if (!ReadCount(file, meshCount, withFlags ? kLineLegacyWordBytes + 1 : kLineLegacyWordBytes)) {
            return false;
        }
        for (std::uint32_t i = 0; i < meshCount; ++i) {
            std::uint32_t index = 0;
            bool edge = true;
            if (!ReadU32(file, index) || (withFlags && !ReadBool8(file, edge))) {
                return false;
            }
            m_meshPointIndices.push_back(index);
            m_meshEdgeFlags.push_back(edge);
        }
        std::uint32_t springCount = 0;
        if (!ReadCount(file, springCount, kLineLegacyWordBytes)) {
            return false;
        }
        for (std::uint32_t i = 0; i < springCount; ++i) {
            std::uint32_t spring = 0;
            if (!ReadU32(file, spring)) {
                return false;
            }
            m_springIndices.push_back(spring);
        }
        if (!ReadBool8(file, m_bRubberBand) || !ReadF32(file, m_fRubberBandK) || !ReadF32(file, m_fRubberBandRatio)) {
            return false;
        }

        if (version >= kLineLegacyPinVersion) {
            m_pins.clear();
            std::uint32_t pinCount = 0;
            if (!ReadCount(file, pinCount, kLineLegacyPinBytes)) {
                return false;
            }
            const std::uint32_t owner = ownerValue ? static_cast<std::uint32_t>(*ownerValue) : 0xFFFFFFFFu;
            std::uint32_t& groupCounter = Library::GetInstance()->GetPinGroupCounter();
            for (std::uint32_t i = 0; i < pinCount; ++i) {
                bool complete = false;
                std::shared_ptr<Pin> pin = MakeSharedObject<Pin>(file, version, groupCounter, owner, &complete);
                if (!complete) {
                    return false;
                }
                m_pins.push_back(pin);
            }
        }
        if (version >= kLineLegacyMirrorVersion) {
            bool mirrored = false;
            std::uint32_t dropped = 0;
            std::uint32_t patternGid = 0;
            if (!ReadBool8(file, mirrored)
                || (version <= kLineLegacyLastDroppedWordVersion && !ReadU32(file, dropped))
                || !ReadU32(file, patternGid)) {
                return false;
            }
            m_gidInfo.SetMirrorLine(mirrored);
            m_gidInfo.SetPatternGID(patternGid);
        }
    } else {
        CStreamScanner scanner(file);
        std::string keyword;
        bool fits = true;
        if (!scanner.ReadToken(keyword, kLineLegacyKeywordLength, fits)) {
            return false;
        }
        // An over-long keyword is none of the known ones.
        if (!fits) {
            keyword.clear();
        }
        const auto readEnds = [&]() {
            std::int32_t start = 0;
            std::int32_t end = 0;
            if (!scanner.ReadInt(start) || !scanner.ReadInt(end)) {
                return false;
            }
            m_startPoint = LineLegacyResolveEnd(start, "start", shapePoints);
            m_endPoint = LineLegacyResolveEnd(end, "end", shapePoints);
            return true;
        };
        if (keyword == "CURVE" || keyword == "QUADRATIC_CURVE") {
            Vec2 head;
            if (!readEnds() || !scanner.ReadFloat(head.x) || !scanner.ReadFloat(head.y)) {
                return false;
            }
            addQuadraticHandles(head);
        } else if (keyword == "LINE" || keyword == "STRAIGHT") {
            if (!readEnds()) {
                return false;
            }
        } else if (keyword == "CUBIC_CURVE" || keyword == "CUBIC_BEZIER") {
            // Each control point takes at least "0 0".
            std::uint32_t controlCount = 0;
            if (!LineLegacyReadTextCount(scanner, file, 3 * kLineLegacyTextNumberBytes, controlCount) || !readEnds()) {
                return false;
            }
            const std::uint32_t pointKind = keyword == "CUBIC_CURVE" ? kInterpolating : kBezier;
            for (std::uint32_t i = 0; i < controlCount; ++i) {
                Vec2 position;
                if (!scanner.ReadFloat(position.x) || !scanner.ReadFloat(position.y)) {
                    return false;
                }
                m_controlPoints.push_back(LineLegacyMakeControlPoint(position, pointKind));
            }
            m_controlPoints.UpdatePointIndices();
        }

        m_meshPointIndices.clear();
        m_meshEdgeFlags.clear();
        std::uint32_t meshCount = 0;
        if (!LineLegacyReadTextCount(scanner, file, kLineLegacyTextNumberBytes, meshCount)) {
            return false;
        }
        for (std::uint32_t i = 0; i < meshCount; ++i) {
            std::uint32_t index = 0;
            if (!scanner.ReadUInt(index)) {
                return false;
            }
            m_meshPointIndices.push_back(index);
            m_meshEdgeFlags.push_back(true);
        }
        if (version >= kLineLegacyTextSpringVersion) {
            std::uint32_t springCount = 0;
            if (!LineLegacyReadTextCount(scanner, file, kLineLegacyTextNumberBytes, springCount)) {
                return false;
            }
            for (std::uint32_t i = 0; i < springCount; ++i) {
                std::uint32_t spring = 0;
                if (!scanner.ReadUInt(spring)) {
                    return false;
                }
                m_springIndices.push_back(spring);
            }
            std::int32_t rubberBand = 0;
            float stiffness = 0.0f;
            float ratio = 0.0f;
            if (!scanner.ReadInt(rubberBand) || !scanner.ReadFloat(stiffness) || !scanner.ReadFloat(ratio)) {
                return false;
            }
            m_bRubberBand = rubberBand != 0;
            m_fRubberBandK = stiffness;
            m_fRubberBandRatio = ratio;
        }
        scanner.SkipSpace();
    }

    if (version <= kLineLegacyLastRaisedStiffnessVersion && m_fRubberBandK < kDefaultRubberBandK) {
        m_fRubberBandK = kDefaultRubberBandK;
    }
    if (!m_bRubberBand) {
        m_fRubberBandK = kDefaultRubberBandK;
    }

    if (version >= kLineLegacyNotchVersion) {
        std::uint32_t notchCount = 0;
        if (!ReadCount(file, notchCount, kLineLegacyWordBytes)) {
            return false;
        }
        const std::shared_ptr<Line> self = LockSharedFromThis(this);
        TS_ASSERT_RECOVER(self || notchCount == 0, (void)0);
        for (std::uint32_t i = 0; i < notchCount; ++i) {
            float alpha = 0.0f;
            if (!ReadF32(file, alpha)) {
                return false;
            }
            // A parameter that is not a number would break the set's order;
            // a repeated one is dropped by the set.
            if (!self || std::isnan(alpha)) {
                continue;
            }
            auto notch = MakeSharedObject<Notch>();
            notch->AttachAt(self, alpha);
            m_notches.insert(notch);
        }
    }
    if (version >= kLineLegacySeamTapingVersion && !ReadBool8(file, m_bSeamTaping)) {
        return false;
    }
    if (m_bSeamTaping) {
        m_seamTapingFabric = MakeSharedObject<Fabric>();
    }
    if (version >= kLineLegacyAvatarTapeVersion
        && (!ReadI32(file, m_iAvatarTapeIndex) || !ReadU32(file, m_uiAvatarTapeVertexCount))) {
        return false;
    }
    if (version >= kLineLegacySideVersion) {
        if (version < kLineLegacySideRadiusVersion) {
            std::uint32_t dropped = 0;
            if (!ReadU32(file, dropped)) {
                return false;
            }
            m_iSideRadiusPercent = kLineLegacyForcedSideRadius;
        } else if (!ReadI32(file, m_iSideRadiusPercent)) {
            return false;
        }
        std::uint32_t doubleSide = 0;
        if (!ReadU32(file, doubleSide)) {
            return false;
        }
        m_bDoubleSide = doubleSide != 0;
    }
    if (version >= kLineLegacySideGeometryVersion) {
        if (!ReadBool8(file, m_bSideGeometry)) {
            return false;
        }
    } else if (version == kLineLegacySideRadiusVersion) {
        if (m_iSideRadiusPercent != 0) {
            m_bSideGeometry = true;
        }
    } else {
        m_bSideGeometry = false;
    }
    if (version >= kLineLegacyTapeWidthVersion) {
        if (!ReadF32(file, m_fSeamTapingWidth)) {
            return false;
        }
        if (version == kLineLegacyTapeWidthVersion) {
            PatternPhysicalProperty physical;
            if (!physical.ReadFrom(file, QString(), true)) {
                return false;
            }
            if (m_seamTapingFabric) {
                m_seamTapingFabric->GetPhysicalProperty().Assign(physical);
            }
        } else {
            // The record follows whether the line is taped or not: a line
            // without taping reads it into a fabric that is then dropped.
            const std::shared_ptr<Fabric> fabric = m_seamTapingFabric ? m_seamTapingFabric : MakeSharedObject<Fabric>();
            if (!fabric->LoadBinary(file, QString(), version)) {
                return false;
            }
        }
    }
    return true;
}

} // namespace Tessaro
