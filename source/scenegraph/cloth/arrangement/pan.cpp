#include "scenegraph/cloth/arrangement/pan.h"

#include "scenegraph/avatar/avatarmanager.h"
#include "scenegraph/avatar/avatarroot.h"
#include "scenegraph/library.h"
#include "scenegraph/library/arrangementservice.h"
#include "scenegraph/property/elementtypecode.h"
#include "scenegraph/property/legacystream.h"
#include "scenegraph/value/tsmap.h"
#include "utility/cstreamscanner.h"
#include "utility/stringfileio.h"
#include "utility/tsassert.h"

#include <QDebug>

#include <algorithm>
#include <cmath>

namespace Tessaro {

namespace {

constexpr float kPanEpsilon = 1.1920929e-7f;
constexpr float kPanNormalizeFloor = 1e-5f;

Vec3 PanNormalized(const Vec3& v)
{
    const float length = v.Length();
    if (length < kPanNormalizeFloor) {
        return Vec3(1.0f, 0.0f, 0.0f);
    }
    return Vec3(v.x / length, v.y / length, v.z / length);
}

// The frame with the axes as rows of the point-as-row convention; stored
// as the columns of the matrix's column form.
Mat4 PanFrame(const Vec3& x, const Vec3& y, const Vec3& z, const Vec3& origin)
{
    Mat4 m;
    const Vec3 axes[3] = {x, y, z};
    for (int i = 0; i < 3; ++i) {
        m.m[4 * i] = axes[i].x;
        m.m[4 * i + 1] = axes[i].y;
        m.m[4 * i + 2] = axes[i].z;
    }
    m.SetTranslation(origin);
    return m;
}

// first, then second
Mat4 PanThen(const Mat4& first, const Mat4& second)
{
    return second.Multiply(first);
}

Mat4 PanAxisRotation(const Vec3& axisIn, float angle)
{
    const Vec3 a = PanNormalized(axisIn);
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    const float t = 1.0f - c;
    Mat4 m;
    m.At(0, 0) = t * a.x * a.x + c;
    m.At(0, 1) = t * a.x * a.y - s * a.z;
    m.At(0, 2) = t * a.x * a.z + s * a.y;
    m.At(1, 0) = t * a.x * a.y + s * a.z;
    m.At(1, 1) = t * a.y * a.y + c;
    m.At(1, 2) = t * a.y * a.z - s * a.x;
    m.At(2, 0) = t * a.x * a.z - s * a.y;
    m.At(2, 1) = t * a.y * a.z + s * a.x;
    m.At(2, 2) = t * a.z * a.z + c;
    return m;
}

bool PanReadMat4(std::FILE* file, Mat4& m)
{
    Mat4 read;
    for (float& value : read.m) {
        if (!LegacyStream::ReadF32(file, value)) {
            return false;
        }
    }
    m = read;
    return true;
}

bool PanScanMat4(CStreamScanner& scanner, Mat4& m)
{
    Mat4 read;
    for (float& value : read.m) {
        if (!scanner.ReadFloat(value)) {
            return false;
        }
    }
    m = read;
    return true;
}

bool PanWriteMat4(std::FILE* file, const Mat4& m)
{
    for (float value : m.m) {
        if (!LegacyStream::WriteF32(file, value)) {
            return false;
        }
    }
    return true;
}

} // namespace

Pan::Pan()
    : Transformer3D(QStringLiteral("Pan"))
{
    SetElementType(kElementType);
    SetVisible(true);
    m_policy = std::make_unique<PanElipseShape>();
    UpdateOutline();
}

Pan::~Pan() = default;

void Pan::ResetToDefault()
{
    SetElementType(kElementType);
    SetName(QStringLiteral("Pan"));
    fHeight = 1000.0f;
    m_bReversed = false;
    SetVisible(true);
    m_jointFrame = Mat4();
    m4OffsetMatrix = Mat4();
    m_segmentCount = 50;
    m_policy = std::make_unique<PanElipseShape>();
    m_shape.DiameterX() = 100.0f;
    m_shape.DiameterZ() = 100.0f;
    UpdateOutline();
    std::fill(std::begin(m_fixedRatio), std::end(m_fixedRatio), true);
}

void Pan::CopyFrom(const Pan& other)
{
    Transformer3D::SetMatrix(other.GetMatrix());
    SetName(other.GetQStringName());
    SetVisible(other.IsVisible());
    qsJointName0 = other.qsJointName0;
    qsJointName1 = other.qsJointName1;
    fHeight = other.fHeight;
    m_arcTable = other.m_arcTable;
    m_outline = other.m_outline;
    m_jointFrame = other.m_jointFrame;
    m4OffsetMatrix = other.m4OffsetMatrix;
    m_bReversed = other.m_bReversed;
    m_policy = other.m_policy->Clone();
    m_shape = other.m_shape;
    std::copy(std::begin(other.m_fixedRatio), std::end(other.m_fixedRatio), std::begin(m_fixedRatio));
    UpdateOutline();
}

std::shared_ptr<Pan> Pan::GetSharedPtr()
{
    std::shared_ptr<Element> self = GetSharedPointer();
    if (!self) {
        qDebug() << "Pan::GetSharedPtr: no shared owner";
        return nullptr;
    }
    return std::dynamic_pointer_cast<Pan>(self);
}

void Pan::Transform(const Vec3& offset)
{
    Mat4 m = GetMatrix();
    m.SetTranslation(m.GetTranslation() + offset);
    SetMatrix(m);
}

void Pan::RotateAroundAxis(const Vec3& axis, float angle, const Vec3& /*centre*/)
{
    Mat4 m = GetMatrix();
    const Vec3 translation = m.GetTranslation();
    m.SetTranslation(Vec3(0.0f, 0.0f, 0.0f));
    m = PanThen(m, PanAxisRotation(axis, angle));
    m.SetTranslation(translation);
    SetMatrix(m);
}

void Pan::SetGlobalMatrix(const Mat4& matrix)
{
    SetMatrix(PanThen(GetMatrix(), matrix));
}

Vec3 Pan::GetPosition()
{
    return GetMatrix().GetTranslation();
}

float Pan::GetDisplaySize()
{
    return std::max({m_shape.DiameterX() / 2.0f, fHeight / 2.0f, m_shape.DiameterZ() / 2.0f});
}

void Pan::SelectRange()
{
    SelectIfSelectable();
}

void Pan::CollectSelectable(std::vector<std::shared_ptr<Element>>& out)
{
    out.clear();
    for (const std::shared_ptr<Pan>& pan : Library::GetInstance()->GetArrangementService().GetPanList()) {
        if (pan && pan->IsSelected()) {
            out.push_back(pan);
        }
    }
}

void Pan::SetMatrix(const Mat4& matrix)
{
    Transformer3D::SetMatrix(matrix);
    RecomputeOffsetMatrix();
}

void Pan::RecomputeOffsetMatrix()
{
    m4OffsetMatrix = PanThen(GetMatrix(), m_jointFrame.InverseRigid());
}

void Pan::PlaceAlongDirection(const Vec3& position, const Vec3& direction, float angle, bool flip)
{
    Mat4 m;
    if (flip) {
        m = PanAxisRotation(Vec3(1.0f, 0.0f, 0.0f), 3.14159265f);
    }
    m = PanThen(m, PanAxisRotation(Vec3(0.0f, 1.0f, 0.0f), angle * 3.14159265f / 180.0f));
    Mat4 toDirection;
    toDirection.SetRotationBetween(Vec3(0.0f, 1.0f, 0.0f), direction);
    m = PanThen(m, toDirection);
    Mat4 move;
    move.SetTranslation(position);
    SetMatrix(PanThen(m, move));
}

Mat4 Pan::BuildJointFrame(const Vec3& p0, const Vec3& p1, const Vec3& reference)
{
    const Vec3 y = PanNormalized(p1 - p0);
    const Vec3 x = PanNormalized(Cross(y, reference));
    const Vec3 z = PanNormalized(Cross(x, y));
    const Vec3 origin((p0.x + p1.x) / 2.0f, (p0.y + p1.y) / 2.0f, (p0.z + p1.z) / 2.0f);
    return PanFrame(x, y, z, origin);
}

void Pan::PlaceBetween(const Vec3& p0, const Vec3& p1, const Vec3& reference)
{
    m_jointFrame = BuildJointFrame(p0, p1, reference);
    m4OffsetMatrix = Mat4();
    fHeight = (p1 - p0).Length();
    Transformer3D::SetMatrix(m_jointFrame);
}

void Pan::UpdateFromJoints(bool reset, const PanJointTable& joints)
{
    if (qsJointName0 == qsJointName1) {
        return;
    }
    if (qsJointName0.isEmpty() || qsJointName1.isEmpty()) {
        m_jointFrame = Mat4();
        return;
    }
    const auto joint0 = joints.find(qsJointName0.toLocal8Bit().toStdString());
    const auto joint1 = joints.find(qsJointName1.toLocal8Bit().toStdString());
    if (joint0 == joints.end() || joint1 == joints.end() || !joint0->second || !joint1->second) {
        return;
    }
    const Vec3 p0 = joint0->second->GetGlobalPosition();
    const Vec3 p1 = joint1->second->GetGlobalPosition();
    // The second row of joint 0's global frame, its Y axis.
    const Vec3 reference = joint0->second->GetGlobalMatrix().Column3(1);
    m_jointFrame = BuildJointFrame(p0, p1, reference);
    if (reset) {
        m4OffsetMatrix = Mat4();
        fHeight = (p1 - p0).Length();
    }
    SetMatrix(PanThen(m4OffsetMatrix, m_jointFrame));
}

void Pan::SetJointName0(const QString& name)
{
    qsJointName0 = name;
    UpdateFromJoints(true, CollectCurrentAvatarJoints());
}

void Pan::SetJointName1(const QString& name)
{
    qsJointName1 = name;
    UpdateFromJoints(true, CollectCurrentAvatarJoints());
}

PanJointTable Pan::CollectJoints(const std::shared_ptr<AvatarRoot>& avatar)
{
    PanJointTable joints;
    if (!avatar) {
        return joints;
    }
    std::vector<std::shared_ptr<Transformer>> pending(avatar->GetChildren().begin(), avatar->GetChildren().end());
    while (!pending.empty()) {
        std::shared_ptr<Transformer> node = pending.back();
        pending.pop_back();
        auto node3D = std::dynamic_pointer_cast<Transformer3D>(node);
        if (!node3D) {
            continue;
        }
        if (node3D->GetElementType() == ToCode(ElementTypeCode::Joint)) {
            joints.emplace(node3D->GetQStringName().toLocal8Bit().toStdString(), node3D);
        }
        pending.insert(pending.end(), node3D->GetChildren().begin(), node3D->GetChildren().end());
    }
    return joints;
}

PanJointTable Pan::CollectCurrentAvatarJoints()
{
    AvatarManager* manager = Library::GetInstance()->GetAvatarManager();
    return manager ? CollectJoints(manager->GetCurrentAvatar()) : PanJointTable();
}

QStringList Pan::GetJointNameList()
{
    QStringList names;
    for (const auto& entry : CollectCurrentAvatarJoints()) {
        names.append(QString::fromLocal8Bit(entry.first.c_str()));
    }
    return names;
}

float Pan::GetHeight() const
{
    return Library::GetInstance()->ConvertFromMillimetres(fHeight);
}

void Pan::SetHeight(float height)
{
    fHeight = Library::GetInstance()->ConvertToMillimetres(height);
}

float Pan::GetLengthX() const
{
    return Library::GetInstance()->ConvertFromMillimetres(m_shape.DiameterX());
}

float Pan::GetLengthZ() const
{
    return Library::GetInstance()->ConvertFromMillimetres(m_shape.DiameterZ());
}

void Pan::SetLengthX(float value)
{
    SetLengthXMillimetres(Library::GetInstance()->ConvertToMillimetres(value));
}

void Pan::SetLengthZ(float value)
{
    SetLengthZMillimetres(Library::GetInstance()->ConvertToMillimetres(value));
}

void Pan::SetLengthXMillimetres(float value)
{
    m_shape.DiameterX() = value > 1e-5f ? value : 1e-5f;
    for (int corner = 1; corner <= 4; ++corner) {
        float& x = m_shape.Corner(corner, 0);
        float& z = m_shape.Corner(corner, 1);
        SetCornerRadius(std::min(x, m_shape.DiameterX() / 2.0f), m_fixedRatio[corner - 1], x, z);
        UpdateOutline();
    }
    UpdateOutline();
}

void Pan::SetLengthZMillimetres(float value)
{
    m_shape.DiameterZ() = value > 1e-5f ? value : 1e-5f;
    for (int corner = 1; corner <= 4; ++corner) {
        float& x = m_shape.Corner(corner, 0);
        float& z = m_shape.Corner(corner, 1);
        SetCornerRadius(std::min(z, m_shape.DiameterZ() / 2.0f), m_fixedRatio[corner - 1], z, x);
        UpdateOutline();
    }
    UpdateOutline();
}

void Pan::SetRadiusX(float radius)
{
    m_shape.DiameterX() = std::max(2.0f * radius, 1e-5f);
    UpdateOutline();
}

void Pan::SetRadiusZ(float radius)
{
    m_shape.DiameterZ() = std::max(2.0f * radius, 1e-5f);
    UpdateOutline();
}

float Pan::GetCornerRadiusMillimetres(int corner, int axis) const
{
    if (corner < 1 || corner > 4 || axis < 0 || axis > 1) {
        return 0.0f;
    }
    return m_shape.Corner(corner, axis);
}

float Pan::GetCornerRadius(int corner, int axis) const
{
    return Library::GetInstance()->ConvertFromMillimetres(GetCornerRadiusMillimetres(corner, axis));
}

void Pan::SetCornerRadius(int corner, int axis, float value)
{
    SetCornerRadiusMillimetres(corner, axis, Library::GetInstance()->ConvertToMillimetres(value));
}

void Pan::SetCornerRadiusMillimetres(int corner, int axis, float value)
{
    if (corner < 1 || corner > 4 || axis < 0 || axis > 1) {
        return;
    }
    SetCornerRadius(value, m_fixedRatio[corner - 1], m_shape.Corner(corner, axis), m_shape.Corner(corner, 1 - axis));
    UpdateOutline();
}

bool Pan::IsCornerFixedRatio(int corner) const
{
    return corner >= 1 && corner <= 4 && m_fixedRatio[corner - 1];
}

void Pan::SetCornerFixedRatio(int corner, bool on)
{
    if (corner >= 1 && corner <= 4) {
        m_fixedRatio[corner - 1] = on;
    }
}

void Pan::ClearCorners()
{
    for (int i = 2; i < PanShapeData::kCount; ++i) {
        m_shape.values[i] = 0.0f;
    }
}

void Pan::SetCornerRadius(float value, bool fixedRatio, float& primary, float& secondary) const
{
    if (!fixedRatio) {
        primary = value;
        return;
    }
    const float c = std::min(m_shape.DiameterX() / 2.0f, m_shape.DiameterZ() / 2.0f);
    const float w = std::min(value, c);
    if (primary <= kPanEpsilon) {
        primary = w;
        secondary = w;
        return;
    }
    const bool primaryAtLimit = std::fabs(primary - c) < kPanEpsilon;
    const bool secondaryAtLimit = std::fabs(secondary - c) < kPanEpsilon;
    if (primaryAtLimit != secondaryAtLimit && value > primary) {
        return;
    }
    secondary = w / primary * secondary;
    primary = w;
    if (c < secondary || c < w) {
        const float f = c / secondary;
        secondary = c;
        primary = f * primary;
    }
}

void Pan::UpdateOutline()
{
    m_outline.clear();
    m_arcTable.clear();
    m_segmentCount = m_policy->GenerateOutline(m_shape, m_outline);
    m_arcTable.reserve(m_outline.size());
    float length = 0.0f;
    for (std::size_t i = 0; i < m_outline.size(); ++i) {
        if (i > 0) {
            const float dx = m_outline[i].x - m_outline[i - 1].x;
            const float dz = m_outline[i].y - m_outline[i - 1].y;
            length += std::sqrt(dx * dx + dz * dz);
        }
        m_arcTable.push_back(length);
    }
}

void Pan::SetShapePolicyType(std::int32_t type)
{
    if (std::unique_ptr<PanShapePolicy> policy = PanShapePolicy::Create(type)) {
        m_policy = std::move(policy);
    }
    UpdateOutline();
}

void Pan::SetShapeByName(const QString& name)
{
    if (name.compare(QStringLiteral("Cylinder"), Qt::CaseInsensitive) == 0) {
        m_policy = std::make_unique<PanElipseShape>();
    } else if (name.compare(QStringLiteral("Cuboid"), Qt::CaseInsensitive) == 0) {
        m_policy = std::make_unique<PanRoundCornerRectangleShape>();
    }
    UpdateOutline();
}

QStringList Pan::GetShapeNameList()
{
    return {QStringLiteral("Cylinder"), QStringLiteral("Cuboid")};
}

Vec2 Pan::NormalizedToActual(float arc, float height) const
{
    float s = arc * GetPerimeter();
    if (m_bReversed) {
        s = -s;
    }
    return Vec2(s, height * fHeight);
}

float Pan::ActualArcToNormalized(float arc) const
{
    const float p = GetPerimeter();
    const float m = arc - std::trunc(arc / p) * p;
    float a = m > p ? 1.0f : m / p;
    return m_bReversed ? -a : a;
}

float Pan::ActualHeightToNormalized(float height) const
{
    return height / fHeight;
}

bool Pan::FindSegment(float arc, int& segment, float& t) const
{
    const float p = GetPerimeter();
    if (m_arcTable.size() < 2 || !(p > 0.0f)) {
        return false;
    }
    const float magnitude = std::fabs(arc);
    float m = magnitude - std::trunc(magnitude / p) * p;
    if (arc > 0.0f) {
        m = p - m;
    }
    m = std::clamp(m, 0.0f, p);
    for (std::size_t i = 0; i + 1 < m_arcTable.size(); ++i) {
        if (m_arcTable[i] <= m && m <= m_arcTable[i + 1]) {
            segment = static_cast<int>(i);
            const float span = m_arcTable[i + 1] - m_arcTable[i];
            t = span > 0.0f ? (m - m_arcTable[i]) / span : 0.0f;
            return true;
        }
    }
    return false;
}

Vec3 Pan::GetPointAt(float arc, float height, float referenceArc) const
{
    // Shape numbers read from a file can make the table unusable (a zero or
    // non-finite length): reported without ending the program.
    if (m_arcTable.size() != static_cast<std::size_t>(m_segmentCount) + 1) {
        tsAssertRecovered("arc table size", __FILE__, __LINE__);
    }
    int i = 0;
    float t = 0.0f;
    if (!FindSegment(arc, i, t)) {
        tsAssertRecovered("arc position on the outline", __FILE__, __LINE__);
        return Vec3(0.0f, 0.0f, 0.0f);
    }
    Vec3 q((1.0f - t) * m_outline[i].x + t * m_outline[i + 1].x, height,
        (1.0f - t) * m_outline[i].y + t * m_outline[i + 1].y);
    const float d = -10.0f * std::fabs(arc - referenceArc) / GetPerimeter();
    const float rho = std::sqrt(q.x * q.x + q.z * q.z);
    const float ux = rho <= 1e-5f ? 1.0f : q.x / rho;
    const float uz = rho <= 1e-5f ? 0.0f : q.z / rho;
    if (rho + d > 0.0f) {
        if (GetShapePolicyType() == PanShapePolicy::kElipse) {
            q.x += d * ux;
        }
        q.z += d * uz;
    } else {
        q.x = 0.0f;
        q.z = 0.0f;
    }
    return GetMatrix().TransformPoint(q);
}

Mat4 Pan::GetFrameAt(float arc, float height) const
{
    int i = 0;
    float t = 0.0f;
    const bool found = FindSegment(arc, i, t);
    if (found && m_arcTable[i + 1] - m_arcTable[i] < kPanEpsilon) {
        return GetMatrix();
    }
    Vec3 origin(0.0f, 0.0f, 0.0f);
    bool atSample = true;
    if (found) {
        origin = Vec3((1.0f - t) * m_outline[i].x + t * m_outline[i + 1].x, height,
            (1.0f - t) * m_outline[i].y + t * m_outline[i + 1].y);
        atSample = t < kPanEpsilon || std::fabs(t - 1.0f) < kPanEpsilon;
    }
    Vec3 tangent;
    Vec3 normal;
    if (atSample) {
        normal = PanNormalized(Vec3(origin.x, 0.0f, origin.z));
        tangent = PanNormalized(Vec3(normal.z, 0.0f, -normal.x));
    } else {
        tangent = PanNormalized(Vec3(m_outline[i].x - m_outline[i + 1].x, 0.0f, m_outline[i].y - m_outline[i + 1].y));
        normal = PanNormalized(Vec3(-tangent.z, 0.0f, tangent.x));
    }
    return PanThen(PanFrame(tangent, Vec3(0.0f, 1.0f, 0.0f), normal, origin), GetMatrix());
}

Mat4 Pan::GetOffsetTranslation(const Vec3& point, float offset) const
{
    const float x = m_shape.DiameterX();
    const float z = m_shape.DiameterZ();
    if (x < kPanEpsilon || z < kPanEpsilon) {
        return Mat4();
    }
    const Mat4& m = GetMatrix();
    const Vec3 origin = m.GetTranslation();
    const Vec3 ex = m.Column3(0);
    const Vec3 ey = PanNormalized(m.Column3(1));
    const Vec3 ez = m.Column3(2);
    Vec3 v = point - origin;
    v = v - ey * Dot(v, ey);
    const float a = Dot(v, ex);
    const float b = Dot(v, ez);
    const Vec3 move = ex * (a * (x + 2.0f * offset) / x) + ez * (b * (z + 2.0f * offset) / z) - v;
    Mat4 result;
    result.SetTranslation(move);
    return result;
}

void Pan::SaveShapeData(TsMap& map) const
{
    for (int i = 0; i < PanShapeData::kCount; ++i) {
        map.Set(PanShapeData::Key(i), TsVariant(m_shape.values[i]));
    }
}

void Pan::LoadShapeData(const TsMap& map)
{
    for (int i = 0; i < PanShapeData::kCount; ++i) {
        map.GetFloat(PanShapeData::Key(i), m_shape.values[i]);
    }
}

void Pan::Save(TsMap& map)
{
    TsMap element;
    Element::Save(element);
    map.Set("mapElement", TsVariant(element));
    map.SetQString("qsJointName0", qsJointName0);
    map.SetQString("qsJointName1", qsJointName1);
    map.Set("m4OffsetMatrix", TsVariant(m4OffsetMatrix));
    map.Set("m4Matrix", TsVariant(GetMatrix()));
    map.Set("fHeight", TsVariant(fHeight));
    map.Set("enShapePolicyType", TsVariant(GetShapePolicyType()));
    TsMap shape;
    SaveShapeData(shape);
    map.Set("mapPanShapeData", TsVariant(shape));
    map.Set("fRadiusX", TsVariant(m_shape.DiameterX() / 2.0f));
    map.Set("fRadiusZ", TsVariant(m_shape.DiameterZ() / 2.0f));
}

void Pan::Load(const TsMap& map, const PanJointTable& joints)
{
    TsMap element;
    if (map.GetMap("mapElement", element)) {
        Element::Load(element);
    }
    if (map.Contains("qsJointName0")) {
        map.GetQString("qsJointName0", qsJointName0);
    }
    if (map.Contains("qsJointName1")) {
        map.GetQString("qsJointName1", qsJointName1);
    }
    map.GetMat4("m4OffsetMatrix", m4OffsetMatrix);
    Mat4 local;
    if (map.GetMat4("m4Matrix", local)) {
        // The base's own setter: the loaded offset stays as saved.
        Transformer3D::SetMatrix(local);
    }
    map.GetFloat("fHeight", fHeight);
    // A record without a radius keeps the pan's length on that axis.
    float radius = 0.0f;
    if (map.GetFloat("fRadiusX", radius)) {
        m_shape.DiameterX() = 2.0f * radius;
    }
    if (map.GetFloat("fRadiusZ", radius)) {
        m_shape.DiameterZ() = 2.0f * radius;
    }
    TsMap shape;
    if (map.GetMap("mapPanShapeData", shape)) {
        LoadShapeData(shape);
    }
    std::int32_t type = 0;
    if (map.GetStoredEnum("enShapePolicyType", type)) {
        SetShapePolicyType(type);
    } else {
        m_policy = std::make_unique<PanElipseShape>();
        UpdateOutline();
    }
    UpdateFromJoints(false, joints);
    UpdateOutline();
}

bool Pan::LoadLegacy(std::FILE* file, std::uint32_t version, const PanJointTable& joints)
{
    QString name;
    float radiusX = GetRadiusX();
    float radiusZ = GetRadiusZ();
    bool complete = false;
    if (version > 2) {
        Mat4 local;
        std::int32_t ignoredInt = 0;
        float ignoredFloat = 0.0f;
        complete = ReadQStringFromFile(file, name) && ReadQStringFromFile(file, qsJointName0)
            && ReadQStringFromFile(file, qsJointName1) && PanReadMat4(file, m4OffsetMatrix)
            && PanReadMat4(file, local);
        if (complete) {
            Transformer3D::SetMatrix(local);
            complete = LegacyStream::ReadI32(file, ignoredInt) && LegacyStream::ReadF32(file, fHeight)
                && LegacyStream::ReadF32(file, radiusX) && LegacyStream::ReadF32(file, radiusZ)
                && LegacyStream::ReadF32(file, ignoredFloat);
        }
    } else {
        ReadQuotedStringFromFile(file, name);
        ReadQuotedStringFromFile(file, qsJointName0);
        ReadQuotedStringFromFile(file, qsJointName1);
        CStreamScanner scanner(file);
        Mat4 local;
        std::int32_t ignoredInt = 0;
        float ignoredFloat = 0.0f;
        complete = PanScanMat4(scanner, m4OffsetMatrix) && PanScanMat4(scanner, local);
        if (complete) {
            Transformer3D::SetMatrix(local);
            complete = scanner.ReadInt(ignoredInt) && scanner.ReadFloat(fHeight) && scanner.ReadFloat(radiusX)
                && scanner.ReadFloat(radiusZ) && scanner.ReadFloat(ignoredFloat);
            if (complete) {
                complete = version == 1 ? scanner.ReadInt(ignoredInt) : scanner.Expect(" |^^|");
            }
        }
    }
    SetName(name);
    m_policy = std::make_unique<PanElipseShape>();
    UpdateOutline();
    m_shape.DiameterX() = 2.0f * radiusX;
    m_shape.DiameterZ() = 2.0f * radiusZ;
    UpdateFromJoints(false, joints);
    UpdateOutline();
    return complete;
}

bool Pan::SaveLegacy(std::FILE* file) const
{
    return WriteQStringToFile(file, GetQStringName()) && WriteQStringToFile(file, qsJointName0)
        && WriteQStringToFile(file, qsJointName1) && PanWriteMat4(file, m4OffsetMatrix)
        && PanWriteMat4(file, GetMatrix()) && LegacyStream::WriteU32(file, 0)
        && LegacyStream::WriteF32(file, fHeight) && LegacyStream::WriteF32(file, m_shape.DiameterX() / 2.0f)
        && LegacyStream::WriteF32(file, m_shape.DiameterZ() / 2.0f) && LegacyStream::WriteF32(file, 1.0f);
}

} // namespace Tessaro
