#pragma once

#include "scenegraph/cloth/symmetry/symmetry.h"
#include "scenegraph/geometry/vec3.h"
#include "scenegraph/sceneobject/element.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <cstdio>
#include <memory>

class QXmlStreamWriter;

namespace Tessaro {

class Editor2D;
class Pan;
class TsMap;

// What the pattern side hands over to place a pattern built from an
// imported description: a named point and shifts in millimetres.
struct ArrangementPlacementRecord
{
    QString name;
    std::int32_t type = 1;
    bool upDownReverse = false;
    bool leftRightReverse = false;
    float arcShift = 0.0f;
    float heightShift = 0.0f;
    float angle = 0.0f;
    float offset = 0.0f;
};

// A named point on an arrangement body, or a pattern's placement at one:
// the pan, a position as fractions of the pan's outline length and height
// (from its centre), a distance off the surface, an in-plane angle, two
// mirror flags, the wrap style (0 flat, 1 curved) and the wrap direction of
// a curved pattern longer than the outline (1 down, 2 up).
class Arrangement : public Symmetry, public Element
{
public:
    static constexpr std::int32_t kElementType = 41;
    static constexpr const char* kDefaultName = "Arrangement Point";

    Arrangement();
    ~Arrangement() override;

    void ResetToDefault();
    std::shared_ptr<Arrangement> GetSharedPtr();

    const QString& GetPanName() const { return qsPanName; }
    void SetPanName(const QString& name) { qsPanName = name; }
    float GetNormalizedArcLength() const { return fNormalizedArcLength; }
    void SetNormalizedArcLength(float value) { fNormalizedArcLength = value; }
    float GetNormalizedHeight() const { return fNormalizedHeight; }
    void SetNormalizedHeight(float value) { fNormalizedHeight = value; }
    float GetOffset() const { return fOffset; }
    void SetOffset(float value) { fOffset = value; }
    bool IsMouseOver() const { return bMouseOver; }
    void SetMouseOver(bool mouseOver) { bMouseOver = mouseOver; }

    // The editor rows; sliders run 0..100.
    static QStringList GetPanNameList();
    int GetPanIndex() const;
    void SetPanIndex(int index);
    int GetXSlider() const;
    void SetXSlider(int value);
    int GetYSlider() const;
    void SetYSlider(int value);
    int GetOffsetSlider() const;
    void SetOffsetSlider(int value);
    static QStringList GetWrapDirectionList();
    int GetWrapDirectionIndex() const;
    void SetWrapDirectionIndex(int index);

    bool HasPan() const;
    // The point on the pan of the library point of this name; the largest
    // float three times when the pan or the library point is missing.
    Vec3 GetPosition3D() const;
    // Left and right copies of one point: "_R" against "_L" (letter case
    // ignored) and equal once the last two characters are cut.
    static bool IsMirrorPair(const QString& a, const QString& b);

    // Name, pan, position, offset and wrap direction; the style, angle and
    // flips stay.
    void CopyPositionFrom(const Arrangement& other);
    // Every saved field and the mouse-over state.
    void CopyPlacementFrom(const Arrangement& other);
    void SetFromPlacementRecord(const ArrangementPlacementRecord& record);

    void Save(TsMap& map) override;
    void Load(const TsMap& map) override;
    bool SaveLegacy(std::FILE* file) const;
    // Binary above version 49 (the wrap direction from 88), text up to it
    // (the flips from 40). False when the record ends early.
    bool LoadLegacy(std::FILE* file, std::uint32_t version);
    void WriteXml(QXmlStreamWriter& writer) const;

    // Lays the selected patterns of the active cloth at this point, their
    // half-symmetric partners at the partner point, as one undo step of the
    // editor (when given), and selects this point.
    void SelectRange(const std::shared_ptr<Editor2D>& editor);

    QString qsPanName;
    std::int32_t enType = 1;
    float fNormalizedArcLength = 0.0f;
    float fNormalizedHeight = 0.0f;
    float fOffset = 0.0f;
    float fAngle = 0.0f;
    bool bUpDownReverse = false;
    bool bLeftRightReverse = false;
    std::uint32_t uiSpiralType = 1;
    bool bMouseOver = false;
};

} // namespace Tessaro
