#pragma once

#include "scenegraph/cloth/symmetry/instance.h"
#include "scenegraph/cloth/symmetry/symmetry.h"
#include "scenegraph/geometry/vec2.h"
#include "scenegraph/sceneobject/element.h"

#include <cstdint>
#include <memory>

namespace Tessaro {

class Line;
class TsMap;

// The shape settings of a notch and its cached position on the line.
struct NotchInfo
{
    Vec2 startPosition;
    Vec2 endPosition;
    float angle = 0.0f;
    float width = 0.0f;
    float length = 7.0f;
    std::uint32_t notchType = 4;
    bool materialOnLeft = true;
    float localAngle = 90.0f;
    // 0 inside the line; at an end point 1 the mean of both lines'
    // directions, 2 the own line's, 3 the neighbouring line's.
    std::uint32_t notchNormalType = 0;
    bool customAngle = false;
    bool flip = false;
    bool anglePending = false;
};

// A small alignment mark on an outline line at a parameter (its alpha, 0 at
// the line's start point, 1 at its end point). The line owns its notches; a
// notch refers back to its line weakly.
class Notch : public Symmetry, public Instance, public Element
{
public:
    Notch();
    ~Notch() override;

    // Names the notch "Notch_<id>", sets its type code and resets its
    // settings and alpha.
    void UpdateName();

    float GetAlpha() const { return m_alpha; }
    // Applies the parameter to every linked notch: as given on lines that run
    // the same way, as 1 - alpha on lines that run the other way. A NaN
    // parameter becomes 0 (1 on reversed lines).
    void SetAlpha(float alpha);
    // The line's position at alpha, (0, 0) without a live line.
    Vec2 GetPosition() const;
    // The notch's parameter along the whole outline, -1 without a live line.
    float GetOutlineParameter() const;

    const NotchInfo& GetNotchInfo() const { return m_info; }
    void SetNotchInfo(const NotchInfo& info) { m_info = info; }
    std::uint32_t GetNotchType() const { return m_info.notchType; }
    std::uint32_t GetNotchNormalType() const { return m_info.notchNormalType; }

    std::shared_ptr<Line> GetLine() const { return m_line.lock(); }
    // Sets the line reference only; the line's notch set is the line's
    // business.
    void SetLine(const std::shared_ptr<Line>& line) { m_line = line; }
    // The neighbouring line at the notch's end point, empty inside its line.
    std::shared_ptr<Line> GetLinkedLine() const { return m_linkedLine.lock(); }

    // Element data, name, type code, settings, line, alpha and linked line of
    // the other notch; nothing for this notch itself.
    void CopyFrom(const std::shared_ptr<Notch>& other);
    // CopyFrom, then the given line becomes the notch's line.
    void CopyFromOnLine(const std::shared_ptr<Line>& line, const std::shared_ptr<Notch>& other);
    // The given line becomes the notch's line, then SetAlpha.
    void AttachAt(const std::shared_ptr<Line>& line, float alpha);
    // The given line becomes the notch's line, then Load; a notch at exactly
    // 0 or 1 takes direction mode 1.
    void LoadOnLine(const std::shared_ptr<Line>& line, const TsMap& map);

    void Save(TsMap& map) override;
    void Load(const TsMap& map) override;

    // updateChangedNotchIter on every notch linked to this one.
    void UpdateLinkedNotches();
    // Re-places the notch after its line changed: a NaN alpha becomes 0, a
    // parameter within 0.55 of a line end (after the shape's transform) snaps
    // to it, and the neighbouring line and direction mode follow.
    void updateChangedNotchIter();

private:
    // Stores the parameter on this notch alone, with the end-point rule.
    void StoreAlpha(float alpha);

    std::weak_ptr<Line> m_line;
    float m_alpha = 0.0f;
    NotchInfo m_info;
    std::weak_ptr<Line> m_linkedLine;
};

} // namespace Tessaro
