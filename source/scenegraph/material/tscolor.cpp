#include "scenegraph/material/tscolor.h"

#include "scenegraph/value/tsmap.h"

namespace Tessaro {

namespace {

const QString& NoColorName()
{
    static const QString name = QStringLiteral("(None)");
    return name;
}

} // namespace

TsColor::TsColor()
    : m_name(NoColorName())
    , m_rgba(0.0f, 0.0f, 0.0f, 1.0f)
{
}

TsColor::TsColor(const Vec4& rgba)
    : m_name(NoColorName())
    , m_rgba(rgba)
{
}

TsColor::TsColor(const TsColor& other) = default;
TsColor& TsColor::operator=(const TsColor& other) = default;
TsColor::~TsColor() = default;

void TsColor::Reset()
{
    m_name = NoColorName();
    m_rgba = Vec4(0.0f, 0.0f, 0.0f, 1.0f);
}

void TsColor::SetRGB(const Vec3& rgb)
{
    m_rgba.x = rgb.x;
    m_rgba.y = rgb.y;
    m_rgba.z = rgb.z;
}

bool TsColor::operator==(const TsColor& other) const
{
    return m_name == other.m_name && m_rgba.x == other.m_rgba.x && m_rgba.y == other.m_rgba.y &&
           m_rgba.z == other.m_rgba.z && m_rgba.w == other.m_rgba.w;
}

void TsColor::Save(TsMap& map) const
{
    map.SetQString("qsName", m_name);
    map.Set("v4Color", TsVariant(m_rgba));
}

void TsColor::Load(const TsMap& map)
{
    map.GetQString("qsName", m_name);
    map.GetVec4("v4Color", m_rgba);
}

} // namespace Tessaro
