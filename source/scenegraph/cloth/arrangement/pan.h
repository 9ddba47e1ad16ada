#pragma once

#include "scenegraph/cloth/arrangement/panshapepolicy.h"
#include "scenegraph/cloth/symmetry/symmetry.h"
#include "scenegraph/geometry/mat4.h"
#include "scenegraph/geometry/vec2.h"
#include "scenegraph/geometry/vec3.h"
#include "scenegraph/geometry/vec4.h"
#include "scenegraph/sceneobject/transformer3d.h"

#include <QString>
#include <QStringList>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Tessaro {

class AvatarRoot;
class TsMap;

// An avatar's joints by name (local 8-bit form), in name order.
using PanJointTable = std::map<std::string, std::shared_ptr<Transformer3D>>;

// A body around which patterns are arranged: an upright prism between two
// avatar joints, an outline in the local X-Z plane swept along local Y over
// the height. The local matrix is always the offset matrix followed by the
// frame built from the joints, so that the pan follows the avatar and keeps
// the user's offset.
//
// Arc positions run along the outline (0 at its first point, growing in
// the direction of decreasing sample index); a reversed pan, one of a
// left-right pair, negates them so that both sides mirror each other.
class Pan : public Transformer3D, public Symmetry
{
public:
    static constexpr std::int32_t kElementType = 40;

    Pan();
    ~Pan() override;

    // The defaults again; the joint names and corner radii stay.
    void ResetToDefault();
    // Everything that shapes and places the pan, then the outline rebuilt.
    void CopyFrom(const Pan& other);
    std::shared_ptr<Pan> GetSharedPtr();

    // --- Scene node operations ---------------------------------------------
    void Transform(const Vec3& offset) override;
    // About the axis through the pan's own origin; the centre is not used.
    void RotateAroundAxis(const Vec3& axis, float angle, const Vec3& centre) override;
    // The local matrix followed by matrix.
    void SetGlobalMatrix(const Mat4& matrix);
    Vec3 GetPosition() override;
    float GetDisplaySize() override;
    // Selects the pan when it is selectable.
    void SelectRange();
    // Empties out and appends every selected pan of the Library, in order.
    void CollectSelectable(std::vector<std::shared_ptr<Element>>& out);
    // Stores the matrix, then takes the offset from the joint frame anew.
    void SetMatrix(const Mat4& matrix) override;
    // Half turn about X when flip, turn by angle degrees about Y, the
    // rotation of +Y onto direction, then the move to position.
    void PlaceAlongDirection(const Vec3& position, const Vec3& direction, float angle, bool flip);
    void RecomputeOffsetMatrix();

    // --- Joints ------------------------------------------------------------
    // Seats the pan on its two joints; reset drops the offset and takes the
    // height from the joints' distance.
    void UpdateFromJoints(bool reset, const PanJointTable& joints);
    void SetJointName0(const QString& name);
    void SetJointName1(const QString& name);
    const QString& GetJointName0() const { return qsJointName0; }
    const QString& GetJointName1() const { return qsJointName1; }
    static QStringList GetJointNameList();
    // The joints (type code 4) under the avatar, by name.
    static PanJointTable CollectJoints(const std::shared_ptr<AvatarRoot>& avatar);
    // The joints of the Library's current avatar.
    static PanJointTable CollectCurrentAvatarJoints();
    // Rows X = Y x r, Y = p1 - p0, Z = X x Y (each normalised, (1, 0, 0)
    // when too short); origin the midpoint.
    static Mat4 BuildJointFrame(const Vec3& p0, const Vec3& p1, const Vec3& reference);
    void PlaceBetween(const Vec3& p0, const Vec3& p1, const Vec3& reference);
    const Mat4& GetJointFrame() const { return m_jointFrame; }
    const Mat4& GetOffsetMatrix() const { return m4OffsetMatrix; }

    // --- Sizes (display unit unless named otherwise) --------------------------
    float GetHeight() const;
    // No clamping; the outline does not depend on the height.
    void SetHeight(float height);
    float GetHeightMillimetres() const { return fHeight; }
    void SetHeightMillimetres(float height) { fHeight = height; }
    float GetLengthX() const;
    float GetLengthZ() const;
    float GetLengthXMillimetres() const { return m_shape.DiameterX(); }
    float GetLengthZMillimetres() const { return m_shape.DiameterZ(); }
    void SetLengthX(float value);
    void SetLengthZ(float value);
    // Floored at 1e-5; the corners are clamped to the new half-length.
    void SetLengthXMillimetres(float value);
    void SetLengthZMillimetres(float value);
    float GetRadiusX() const { return m_shape.DiameterX() / 2.0f; }
    float GetRadiusZ() const { return m_shape.DiameterZ() / 2.0f; }
    void SetRadiusX(float radius);
    void SetRadiusZ(float radius);

    // Corner radii, corners 1..4, axis 0 (X) or 1 (Z).
    float GetCornerRadius(int corner, int axis) const;
    float GetCornerRadiusMillimetres(int corner, int axis) const;
    // Converts from the display unit, edits the radius by the corner's
    // fixed-ratio rule and rebuilds the outline.
    void SetCornerRadius(int corner, int axis, float value);
    void SetCornerRadiusMillimetres(int corner, int axis, float value);
    float GetCorner1X() const { return GetCornerRadius(1, 0); }
    float GetCorner1Y() const { return GetCornerRadius(1, 1); }
    float GetCorner2X() const { return GetCornerRadius(2, 0); }
    float GetCorner2Y() const { return GetCornerRadius(2, 1); }
    float GetCorner3X() const { return GetCornerRadius(3, 0); }
    float GetCorner3Y() const { return GetCornerRadius(3, 1); }
    float GetCorner4X() const { return GetCornerRadius(4, 0); }
    float GetCorner4Y() const { return GetCornerRadius(4, 1); }
    void SetCorner1X(float v) { SetCornerRadius(1, 0, v); }
    void SetCorner1Y(float v) { SetCornerRadius(1, 1, v); }
    void SetCorner2X(float v) { SetCornerRadius(2, 0, v); }
    void SetCorner2Y(float v) { SetCornerRadius(2, 1, v); }
    void SetCorner3X(float v) { SetCornerRadius(3, 0, v); }
    void SetCorner3Y(float v) { SetCornerRadius(3, 1, v); }
    void SetCorner4X(float v) { SetCornerRadius(4, 0, v); }
    void SetCorner4Y(float v) { SetCornerRadius(4, 1, v); }
    bool IsCornerFixedRatio(int corner) const;
    void SetCornerFixedRatio(int corner, bool on);
    // Every radius 0; the outline is not rebuilt.
    void ClearCorners();
    // The radius rule of one corner: without fixedRatio primary = value;
    // with it both radii keep their ratio within min(X/2, Z/2).
    void SetCornerRadius(float value, bool fixedRatio, float& primary, float& secondary) const;

    // --- Outline -----------------------------------------------------------
    void UpdateOutline();
    // 0 ellipse, 1 round-cornered rectangle; another value keeps the policy.
    void SetShapePolicyType(std::int32_t type);
    std::int32_t GetShapePolicyType() const { return m_policy->GetShapePolicyType(); }
    // "Cylinder" or "Cuboid", letter case ignored; another name keeps the
    // policy (a pan always has one).
    void SetShapeByName(const QString& name);
    QString GetShapeName() const { return m_policy->GetName(); }
    static QStringList GetShapeNameList();
    const std::vector<Vec2>& GetOutlinePoints() const { return m_outline; }
    const std::vector<float>& GetArcTable() const { return m_arcTable; }
    int GetSegmentCount() const { return m_segmentCount; }
    float GetPerimeter() const { return m_arcTable.empty() ? 0.0f : m_arcTable.back(); }
    const PanShapeData& GetShapeData() const { return m_shape; }
    bool IsReversed() const { return m_bReversed; }
    void SetReversed(bool reversed) { m_bReversed = reversed; }

    // --- Conversions and evaluation ----------------------------------------
    Vec2 NormalizedToActual(float arc, float height) const;
    float ActualArcToNormalized(float arc) const;
    float ActualHeightToNormalized(float height) const;
    // The world point at arc s and height y; the part of a wrap that lies a
    // whole outline length or more from the reference arc sinks inward.
    Vec3 GetPointAt(float arc, float height, float referenceArc) const;
    // Rows X tangent (growing arc), Y up, Z outward normal, origin on the
    // outline; followed by the pan's matrix.
    Mat4 GetFrameAt(float arc, float height) const;
    // The move that takes the point to the same angular place on an outline
    // grown by twice the offset.
    Mat4 GetOffsetTranslation(const Vec3& point, float offset) const;

    // --- Records -----------------------------------------------------------
    void Save(TsMap& map) override;
    void Load(const TsMap& map, const PanJointTable& joints);
    void SaveShapeData(TsMap& map) const;
    void LoadShapeData(const TsMap& map);
    // Versions 1 and 2 are text, 3 and later binary. False when the record
    // ends early; the fields read so far stay.
    bool LoadLegacy(std::FILE* file, std::uint32_t version, const PanJointTable& joints);
    bool SaveLegacy(std::FILE* file) const;

    // The translucent band in the 3D pass (pandraw.cpp): one quad per
    // outline segment over the height, yellow when selected.
    void Draw();
    Vec4 GetBandColor() const;
    // Four local vertices per segment, in drawing order.
    std::vector<Vec3> GetBandQuads() const;

private:
    // The segment and parameter of the wrapped arc; false when none.
    bool FindSegment(float arc, int& segment, float& t) const;

    QString qsJointName0;
    QString qsJointName1;
    float fHeight = 1000.0f;
    std::vector<float> m_arcTable;
    std::vector<Vec2> m_outline;
    Mat4 m_jointFrame;
    Mat4 m4OffsetMatrix;
    int m_segmentCount = 50;
    bool m_bReversed = false;
    PanShapeData m_shape;
    std::unique_ptr<PanShapePolicy> m_policy;
    bool m_fixedRatio[4] = {true, true, true, true};
};

using PanList = std::vector<std::shared_ptr<Pan>>;

} // namespace Tessaro
