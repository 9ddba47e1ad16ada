#include "scenegraph/cloth/basegeometry/line.h"

#include "scenegraph/cloth/fabric/fabric.h"
#include "scenegraph/geometry/mathconstants.h"
#include "scenegraph/sceneobject/tsshared.h"
#include "utility/tsassert.h"
#include "utility/valuescales.h"

#include <algorithm>
#include <cmath>

namespace Tessaro {

namespace {

// Profile joints lie this close to a sample before it snaps onto them.
constexpr float kLineSideProfileSnap = 1e-5f;

// The slider scales of the taping levels (the taping page shows one level
// per stiffness family).
constexpr std::int32_t kLineTapingStretchScale = 1;
constexpr std::int32_t kLineTapingShearScale = 2;
constexpr std::int32_t kLineTapingBendingScale = 4;

float LineSideProfileCornerRadius(float halfWidth, const Line::SideProfileParams& params)
{
    return 2.0f * halfWidth * (params.doubleSide ? 0.25f : 0.5f) * static_cast<float>(params.radiusPercent) / 100.0f;
}

} // namespace

void Line::SetSeamTaping(bool seamTaping, const std::vector<PatternPhysicalProperty>* presets)
{
    m_bSeamTaping = seamTaping;
    if (seamTaping) {
        std::shared_ptr<Fabric> fabric = MakeSharedObject<Fabric>();
        fabric->InitSeamTapingPhysical(presets);
        m_seamTapingFabric = std::move(fabric);
    } else {
        m_seamTapingFabric.reset();
    }
}

float Line::SetSeamTapingBendingLevel(std::int32_t level)
{
    const float value = SliderPositionToValue(level, kLineTapingBendingScale);
    if (m_seamTapingFabric) {
        PatternPhysicalProperty& p = m_seamTapingFabric->GetPhysicalProperty();
        p.fBuK = value;
        p.fBvK = value;
        p.fBhK = value;
    }
    return value;
}

float Line::SetSeamTapingShearLevel(std::int32_t level)
{
    const float value = SliderPositionToValue(level, kLineTapingShearScale);
    if (m_seamTapingFabric) {
        m_seamTapingFabric->GetPhysicalProperty().fHK = value;
    }
    return value;
}

float Line::SetSeamTapingStretchLevel(std::int32_t level)
{
    const float value = SliderPositionToValue(level, kLineTapingStretchScale);
    if (m_seamTapingFabric) {
        PatternPhysicalProperty& p = m_seamTapingFabric->GetPhysicalProperty();
        p.fSuK = value;
        p.fSvK = value;
    }
    return value;
}

float Line::GetSeamTapingStretchWeft() const
{
    if (!m_seamTapingFabric) {
        return 0.0f;
    }
    return static_cast<float>(
        ValueToSliderPosition(m_seamTapingFabric->GetPhysicalProperty().fSuK, kLineTapingStretchScale));
}

float Line::GetSeamTapingShear() const
{
    if (!m_seamTapingFabric) {
        return 0.0f;
    }
    return static_cast<float>(
        ValueToSliderPosition(m_seamTapingFabric->GetPhysicalProperty().fHK, kLineTapingShearScale));
}

float Line::GetSeamTapingBendingWeft() const
{
    if (!m_seamTapingFabric) {
        return 0.0f;
    }
    return static_cast<float>(
        ValueToSliderPosition(m_seamTapingFabric->GetPhysicalProperty().fBuK, kLineTapingBendingScale));
}

Line::SideProfileParams Line::GetSideProfileParams() const
{
    return {m_bDoubleSide, GetSideRadiusPercent()};
}

float Line::GetSideProfileRadius(float x, float b, const SideProfileParams& params)
{
    const float d = 2.0f * b;
    const float e = LineSideProfileCornerRadius(b, params);
    if (e == 0.0f) {
        return std::abs(b - x);
    }
    if (std::abs(x) <= kLineSideProfileSnap) {
        x = 0.0f;
    } else {
        const float singleJoints[] = {e, d - e, d};
        const float doubleJoints[] = {e, b - e, b, b + e, d};
        const float* joints = params.doubleSide ? doubleJoints : singleJoints;
        const std::size_t count = params.doubleSide ? 5 : 3;
        for (std::size_t i = 0; i < count; ++i) {
            if (std::abs(x - joints[i]) <= kLineSideProfileSnap) {
                x = joints[i];
                break;
            }
        }
    }
    TS_ASSERT_RECOVER(x >= 0.0f && x <= d, return 0.0f);
    float y2 = 0.0f;
    if (x < e) {
        y2 = e * e - (e - x) * (e - x);
    } else if (!params.doubleSide) {
        if (x < d - e) {
            y2 = e * e;
        } else {
            y2 = e * e - (x - (d - e)) * (x - (d - e));
        }
    } else if (x < b - e) {
        y2 = e * e;
    } else if (x < b) {
        y2 = e * e - (e + x - b) * (e + x - b);
    } else if (x < b + e) {
        y2 = e * e - (b + e - x) * (b + e - x);
    } else if (x < d - e) {
        y2 = e * e;
    } else {
        y2 = e * e - (x - (d - e)) * (x - (d - e));
    }
    float h = (x - b) * (x - b) + y2;
    if (std::abs(h) < 0.001f) {
        h = 0.0f;
    }
    TS_ASSERT_RECOVER(h >= 0.0f, return 0.0f);
    return std::sqrt(h);
}

float Line::GetSideProfileAngle(float x, float b, float r, const SideProfileParams& params)
{
    if (r == 0.0f) {
        return 0.0f;
    }
    const float e = LineSideProfileCornerRadius(b, params);
    if (e == 0.0f) {
        return x >= b ? -kPi : 0.0f;
    }
    // Rounding can put the ratio a hair beyond 1, where acos and asin have
    // no value.
    const auto ratio = [r](float v) { return std::clamp(v / r, -1.0f, 1.0f); };
    if (x >= 0.0f && x < b) {
        return std::acos(ratio(b - x));
    }
    if (x >= b && x <= 2.0f * b) {
        return std::asin(ratio(x - b)) + 1.5707964f;
    }
    TS_ASSERT_RECOVER(false, return 0.0f);
    return 0.0f;
}

} // namespace Tessaro
