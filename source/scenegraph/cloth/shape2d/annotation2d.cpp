#include "scenegraph/cloth/shape2d/annotation2d.h"

#include "scenegraph/camera/camera.h"
#include "scenegraph/cloth/pattern/pattern.h"
#include "scenegraph/library.h"
#include "scenegraph/property/legacystream.h"
#include "scenegraph/sceneutility/selectedelement.h"
#include "scenegraph/sceneutility/view2dbase.h"
#include "scenegraph/value/tsmap.h"
#include "scenegraph/value/tsvariant.h"
#include "scenegraph/value/tsvariantlist.h"
#include "utility/stringfileio.h"

#include <GL/glew.h>

#include <QRegularExpression>

#include <cmath>

namespace Tessaro {
namespace {

constexpr double kAnnotationRadToDeg = 57.29577951308232;
// The smallest legacy memo: text count, position, the skipped twelve bytes.
constexpr std::uint64_t kAnnotationMinLegacyBytes = 4 + 8 + 12;
// Files after this version hold memos in the legacy pattern record.
constexpr std::uint32_t kAnnotationFirstLegacyListVersion = 52;
// Files after this version hold the memo type in the legacy record.
constexpr std::uint32_t kAnnotationLegacyTypeVersion = 1000;

QString AnnotationDefaultName(std::uint32_t id)
{
    return QStringLiteral("Annotation_%1").arg(id);
}

} // namespace

Annotation2D::Annotation2D()
    : m_fontSize(kDefaultFontSize)
    , iMemoType(TextMemo)
    , m_lineHeight(0.0f)
    , m_textWidth(0.0f)
    , m_textHeight(0.0f)
    , m_verticalShift(0.0f)
{
    SetName(AnnotationDefaultName(GetID()));
}

Annotation2D::~Annotation2D() = default;

void Annotation2D::ResetToDefault()
{
    SetName(AnnotationDefaultName(GetID()));
    m_fontSize = kDefaultFontSize;
    iMemoType = TextMemo;
    m_lineHeight = 0.0f;
    v2Position = Vec2();
    ResetLocalMatrix();
    m_verticalShift = 0.0f;
}

void Annotation2D::UpdateVerticalShift()
{
    m_verticalShift = std::fabs(static_cast<float>(Text::GetShared2D().GetSize()) - static_cast<float>(m_fontSize));
}

void Annotation2D::InitWithFontSize(const std::shared_ptr<Pattern>& parent, const QString& text, const Vec2& position,
    std::int32_t memoType, std::int32_t fontSize)
{
    SetParentPattern(parent);
    SetText(text);
    SetFontSize(fontSize);
    iMemoType = memoType;
    UpdateLayout();
    v2Position = parent ? parent->GetGlobalInverseMatrix().TransformPoint(position) : position;
}

void Annotation2D::Init(const std::shared_ptr<Pattern>& parent, const QString& text, const Vec2& position)
{
    InitWithFontSize(parent, text, position, iMemoType, kDefaultFontSize);
}

void Annotation2D::Init(
    const std::shared_ptr<Pattern>& parent, const QString& text, const Vec2& position, std::int32_t memoType)
{
    InitWithFontSize(parent, text, position, memoType, kDefaultFontSize);
}

void Annotation2D::Init(const std::shared_ptr<Pattern>& parent, const QString& text, const Vec2& position,
    std::int32_t memoType, float angle)
{
    InitWithFontSize(parent, text, position, memoType, kDefaultFontSize);
    // About the anchor as it lies in the window.
    RotateAround(angle, GetGlobalMatrix().TransformPoint(v2Position));
}

void Annotation2D::CopyFrom(const std::shared_ptr<Pattern>& parent, const Annotation2D& source, bool keepId)
{
    SetParentPattern(parent);
    SetLocalMatrix(source.GetLocalMatrix());
    SetText(source.qsText);
    SetFontSize(source.m_fontSize);
    iMemoType = source.iMemoType;
    m_lineHeight = source.m_lineHeight;
    v2Position = source.v2Position;
    if (keepId) {
        SetSourceShapeID(source.GetID());
    }
    m_verticalShift = source.m_verticalShift;
    UpdateTextWidth();
    UpdateTextHeight();
    if (source.IsSelected()) {
        Select();
    }
}

std::shared_ptr<Annotation2D> Annotation2D::GetSharedPtr()
{
    return LockSharedFromThis(this);
}

void Annotation2D::SetText(const QString& text)
{
    qsText = text;
    UpdateTextWidth();
    UpdateTextHeight();
}

void Annotation2D::SetFontSize(std::int32_t fontSize)
{
    m_fontSize = fontSize;
    UpdateVerticalShift();
}

QStringList Annotation2D::SplitLines(const QString& text)
{
    static const QRegularExpression lineBreak(QStringLiteral("(\\r\\n?|\\n)"));
    return text.split(lineBreak);
}

void Annotation2D::UpdateTextWidth()
{
    const QStringList lines = SplitLines(qsText);
    int longest = 0;
    for (int i = 1; i < lines.size(); ++i) {
        if (lines[i].size() > lines[longest].size()) {
            longest = i;
        }
    }
    float width = 0.0f;
    float height = 0.0f;
    Text::GetShared2D().MeasureText(lines[longest], width, height);
    m_textWidth = std::fabs(width);
}

void Annotation2D::UpdateTextHeight()
{
    float width = 0.0f;
    float height = 0.0f;
    Text::GetShared2D().MeasureText(qsText, width, height);
    m_textHeight = std::fabs(height) * static_cast<float>(SplitLines(qsText).size());
}

void Annotation2D::UpdateLineHeight(float totalHeight)
{
    const int lines = static_cast<int>(SplitLines(qsText).size());
    m_lineHeight = 1.0f;
    if (lines > 1) {
        totalHeight /= static_cast<float>(lines);
    }
    if (totalHeight > m_lineHeight) {
        m_lineHeight = totalHeight;
    }
}

void Annotation2D::UpdateLayout()
{
    UpdateTextWidth();
    UpdateTextHeight();
    UpdateLineHeight(m_textHeight);
}

bool Annotation2D::IsParentMirrored() const
{
    const std::shared_ptr<Pattern> parent = GetParentPattern();
    return parent && parent->GetLocalMatrix().Determinant() < 0.0f;
}

float Annotation2D::GetTextAngle(const Vec2& direction) const
{
    Vec2 d = direction;
    // Text in a mirrored pattern keeps reading forwards.
    if (IsParentMirrored()) {
        d.x = -d.x;
    }
    const Vec2 turned = GetGlobalMatrix().TransformVector(d);
    double x = turned.x;
    double y = turned.y;
    const double length = std::sqrt(x * x + y * y);
    if (length <= 1e-5) {
        x = 1.0;
        y = 0.0;
    } else {
        x /= length;
        y /= length;
    }
    x = std::fmax(-1.0, std::fmin(1.0, x));
    double angle = 0.0;
    if (y > 0.0 && x > 0.0) {
        angle = std::acos(x) * kAnnotationRadToDeg;
    } else if (x > 0.0) {
        angle = 360.0 - std::acos(x) * kAnnotationRadToDeg;
    } else if (y > 0.0) {
        angle = 180.0 - std::acos(-x) * kAnnotationRadToDeg;
    } else {
        angle = 180.0 + std::acos(-x) * kAnnotationRadToDeg;
    }
    float result = static_cast<float>(angle);
    if (result >= 360.0f) {
        result = 0.0f;
    }
    return result < 0.0f ? 0.0f : result;
}

void Annotation2D::Save(TsMap& map)
{
    map.SetQString("qsText", qsText);
    map.Set("iMemoType", TsVariant(iMemoType));
    map.Set("iFontSize", TsVariant(m_fontSize));
    map.Set("v2Position", TsVariant(v2Position));
    TsMap matrix;
    Transformer2D::Save(matrix);
    map.Set("mapTransformer2D", TsVariant(matrix));
}

void Annotation2D::Load(const TsMap& map, const std::shared_ptr<Pattern>& parent, std::uint32_t /*version*/)
{
    SetParentPattern(parent);
    TsMap matrix;
    if (map.GetMap("mapTransformer2D", matrix)) {
        LoadMatrix(matrix);
    }
    map.GetQString("qsText", qsText);
    map.GetInt("iMemoType", iMemoType);
    // The record is written with "iFontSize"; "uiFontSize" is the older
    // reader's key and is honoured when the newer one is absent.
    std::int32_t fontSize = m_fontSize;
    std::uint32_t legacyFontSize = 0;
    if (map.Contains("iFontSize")) {
        map.GetInt("iFontSize", fontSize);
    } else if (map.Contains("uiFontSize") && map.GetUInt("uiFontSize", legacyFontSize)) {
        fontSize = static_cast<std::int32_t>(legacyFontSize);
    }
    SetFontSize(fontSize);
    map.GetVec2("v2Position", v2Position);
    UpdateTextWidth();
    UpdateTextHeight();
    UpdateLineHeight(m_textHeight);
}

bool Annotation2D::LoadLegacy(std::FILE* file, std::uint32_t version)
{
    using namespace LegacyStream;
    QString text;
    Vec2 position;
    std::uint32_t skipped = 0;
    if (!ReadQStringFromFile(file, text) || !ReadF32(file, position.x) || !ReadF32(file, position.y)
        || !ReadU32(file, skipped) || !ReadU32(file, skipped) || !ReadU32(file, skipped)) {
        return false;
    }
    std::int32_t memoType = iMemoType;
    if (version > kAnnotationLegacyTypeVersion && !ReadI32(file, memoType)) {
        return false;
    }
    qsText = text;
    v2Position = position;
    iMemoType = memoType;
    UpdateTextWidth();
    UpdateTextHeight();
    return true;
}

void Annotation2D::Draw(const Camera& camera, const Mat3& viewMatrix)
{
    if (!IsVisible()) {
        return;
    }
    const Mat3 matrix = viewMatrix.Multiply(GetGlobalMatrix());
    const float angle = GetTextAngle(Vec2(1.0f, 0.0f));
    const Vec2 anchorModel = matrix.TransformPoint(v2Position);
    Vec2 anchor;
    camera.WorldToWindow(anchor, Vec3(anchorModel.x, anchorModel.y, 0.0f));
    anchor.y -= m_verticalShift;

    glPushAttrib(GL_CURRENT_BIT | GL_ENABLE_BIT | GL_LIGHTING_BIT);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    camera.SetPixelOrtho();
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    glDisable(GL_LIGHTING);
    glColor4f(0.0f, 0.0f, 0.0f, 1.0f);

    Text& text = Text::GetShared2D();
    const QStringList lines = SplitLines(qsText);
    for (int i = 0; i < lines.size(); ++i) {
        const float drop = static_cast<float>(i) * m_lineHeight;
        // Every line turns about the first line's start.
        text.DrawTextRotatedAbout(anchor.x, anchor.y - drop, lines[i].trimmed(), 0.0f, drop, angle);
    }

    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
    glPopAttrib();
}

void Annotation2D::Select()
{
    Element::Select();
}

void Annotation2D::Deselect()
{
    Element::DeselectAndNotify();
}

bool Annotation2D::IsSelected() const
{
    return Element::IsSelected();
}

void Annotation2D::CollectSelectedElements(std::vector<SelectedElement>& selected)
{
    if (IsSelected()) {
        selected.emplace_back(GetSharedPtr());
    }
}

std::shared_ptr<Element> Annotation2D::Pick(
    const Vec2& position, float tolerance, bool option, int flags, std::shared_ptr<Element> context, bool secondOption)
{
    if ((flags & kPickMemoFlag) == 0) {
        return nullptr;
    }
    return Shape2D::Pick(position, tolerance, option, flags, std::move(context), secondOption);
}

std::array<Vec2, 4> Annotation2D::ComputeTextBoxCorners(float pixelLength) const
{
    const float g = 2.0f * pixelLength;
    const float l = m_lineHeight * pixelLength;
    float w = m_textWidth * pixelLength;
    const float h = m_textHeight * pixelLength;
    if (IsParentMirrored()) {
        w = -w;
    }
    const float x = v2Position.x;
    const float y = v2Position.y;
    const Mat3 global = GetGlobalMatrix();
    return {global.TransformPoint(Vec2(x, y + l)), global.TransformPoint(Vec2(x, y - (h + g))),
        global.TransformPoint(Vec2(x + w, y - (h + g))), global.TransformPoint(Vec2(x + w, y + l))};
}

void Annotation2D::UpdateBoundingBox(bool /*recurse*/, bool /*selectedOnly*/, bool reset)
{
    if (!reset) {
        return;
    }
    rectBoundingBox.Reset();
    rectOutlineBoundingBox.Reset();
    const View2DBase* view = Library::GetInstance()->GetView2D();
    const float pixelLength = view ? view->GetLengthOfPixels(1.0f) : 1.0f;
    for (const Vec2& corner : ComputeTextBoxCorners(pixelLength)) {
        rectBoundingBox.Grow(corner);
        rectOutlineBoundingBox.Grow(corner);
    }
}

bool Annotation2D::IsPointInside(const Vec2& point)
{
    const Vec2 q = GetGlobalMatrix().TransformPoint(point);
    const Vec2& minimum = rectBoundingBox.GetMin();
    const Vec2& maximum = rectBoundingBox.GetMax();
    return q.x >= minimum.x && q.x <= maximum.x && q.y >= minimum.y && q.y <= maximum.y;
}

void Annotation2DList::Load(const TsVariantList& maps, std::uint32_t version, const std::shared_ptr<Pattern>& parent)
{
    for (const TsVariant& record : maps) {
        TsMap map;
        record.toMap(map);
        std::shared_ptr<Annotation2D> memo = MakeSharedObject<Annotation2D>();
        memo->Load(map, parent, version);
        push_back(memo);
        if (parent) {
            parent->AddChild(memo);
        }
    }
}

bool Annotation2DList::LoadLegacy(std::FILE* file, std::uint32_t version, const std::shared_ptr<Pattern>& parent)
{
    if (version <= kAnnotationFirstLegacyListVersion) {
        return true;
    }
    const std::uint64_t minBytes = kAnnotationMinLegacyBytes + (version > kAnnotationLegacyTypeVersion ? 4 : 0);
    std::uint32_t count = 0;
    if (!file || !LegacyStream::ReadCount(file, count, minBytes)) {
        return false;
    }
    for (std::uint32_t i = 0; i < count; ++i) {
        std::shared_ptr<Annotation2D> memo = MakeSharedObject<Annotation2D>();
        if (!memo->LoadLegacy(file, version)) {
            return false;
        }
        push_back(memo);
        if (parent) {
            parent->AddChild(memo);
        }
    }
    return true;
}

void Annotation2DList::Save(TsVariantList& maps) const
{
    for (const std::shared_ptr<Annotation2D>& memo : *this) {
        TsMap map;
        if (memo) {
            memo->Save(map);
        }
        maps.Append(TsVariant(map));
    }
}

void Annotation2DList::Draw(const Camera& camera, const Mat3& viewMatrix)
{
    for (const std::shared_ptr<Annotation2D>& memo : *this) {
        if (memo) {
            memo->Draw(camera, viewMatrix);
        }
    }
}

void Annotation2DList::UpdateBoundingBoxes(bool recurse, bool selectedOnly, bool reset)
{
    for (const std::shared_ptr<Annotation2D>& memo : *this) {
        if (memo) {
            memo->UpdateBoundingBox(recurse, selectedOnly, reset);
        }
    }
}

void Annotation2DList::RemoveSelected()
{
    const std::size_t passes = size();
    for (std::size_t pass = 0; pass < passes; ++pass) {
        for (auto it = begin(); it != end(); ++it) {
            if (*it && (*it)->IsSelected()) {
                (*it)->DetachFromParent();
                erase(it);
                break;
            }
        }
    }
}

} // namespace Tessaro
