#pragma once

#include "scenegraph/cloth/shape2d/shape2d.h"
#include "scenegraph/sceneobject/text.h"
#include "scenegraph/sceneobject/transformersharedpointervector.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

namespace Tessaro {

class Camera;
class TsMap;
class TsVariantList;

// A text memo written onto a pattern in the 2D pattern window: lines of text
// anchored at a point of the pattern, turning and mirroring with it, drawn in
// screen pixels at a fixed size whatever the zoom. A shape so that it is
// picked, selected, moved and bounded like the others, but without an
// outline: its extent is the box of its text. The pattern keeps its memos in
// an Annotation2DList.
class Annotation2D : public Shape2D
{
public:
    // Memo kinds.
    enum MemoType : std::int32_t
    {
        // A note attached to the pattern.
        NoteMemo = 0,
        // Text written on the pattern.
        TextMemo = 1,
    };
    // The default memo font size of the theme.
    static constexpr std::int32_t kDefaultFontSize = 11;
    // Pick flag that lets picking reach memos.
    static constexpr int kPickMemoFlag = 0x20;

    Annotation2D();
    ~Annotation2D() override;

    // The name, font size, memo type, line height, position, matrix and shift
    // of a new memo again.
    void ResetToDefault();
    // Sets the parent pattern and the text, lays the text out and places the
    // anchor at a world position (kept unconverted without a parent). The
    // forms with a memo type set it; the form with an angle then turns the
    // memo by it (degrees) about the anchor; the form with a font size uses
    // it instead of the theme's.
    void Init(const std::shared_ptr<Pattern>& parent, const QString& text, const Vec2& position);
    void Init(const std::shared_ptr<Pattern>& parent, const QString& text, const Vec2& position, std::int32_t memoType);
    void Init(const std::shared_ptr<Pattern>& parent, const QString& text, const Vec2& position, std::int32_t memoType,
        float angle);
    void InitWithFontSize(const std::shared_ptr<Pattern>& parent, const QString& text, const Vec2& position,
        std::int32_t memoType, std::int32_t fontSize);
    // A copy of the source's matrix, text, font, type, layout and position
    // under the given parent; selected when the source is.
    void CopyFrom(const std::shared_ptr<Pattern>& parent, const Annotation2D& source, bool keepId);
    // Empty (after a debug-log line) while no shared pointer owns the memo.
    std::shared_ptr<Annotation2D> GetSharedPtr();

    QString GetText() const { return qsText; }
    // Sets the text and measures its width and height again.
    void SetText(const QString& text);
    std::int32_t GetFontSize() const { return m_fontSize; }
    // Sets the font size and the vertical shift that follows from it.
    void SetFontSize(std::int32_t fontSize);
    std::int32_t GetMemoType() const { return iMemoType; }
    void SetMemoType(std::int32_t memoType) { iMemoType = memoType; }
    const Vec2& GetPosition2D() const { return v2Position; }
    void SetPosition2D(const Vec2& position) { v2Position = position; }
    float GetLineHeight() const { return m_lineHeight; }
    float GetTextWidth() const { return m_textWidth; }
    float GetTextHeight() const { return m_textHeight; }
    float GetVerticalShift() const { return m_verticalShift; }

    // The memo text split at "\r\n", "\r" and "\n"; empty parts are kept,
    // so a text ending in a break has an empty last line.
    static QStringList SplitLines(const QString& text);

    // Measures in pixels with the shared 2D text font. The width is that of
    // the line with the most characters (the first of equal ones).
    void UpdateTextWidth();
    // The height of the whole text measured at once, times the line count.
    void UpdateTextHeight();
    // The line height from a total height: the total shared out over the
    // lines, at least 1.
    void UpdateLineHeight(float totalHeight);
    // The three measures in order, with the text height as the total.
    void UpdateLayout();

    // The direction (in the memo's coordinates) on screen as degrees in
    // [0, 360); the drawing uses (1, 0). The x of the direction is negated
    // in a mirrored parent pattern.
    float GetTextAngle(const Vec2& direction) const;

    // The record: "qsText" (with its UTF-8 twin), "iMemoType", "iFontSize",
    // "v2Position" and the matrix under "mapTransformer2D".
    void Save(TsMap& map) override;
    using Shape2D::Load;
    // Reads the keys that are present; the font size from "iFontSize", or
    // else from the older "uiFontSize". Lays the text out again.
    void Load(const TsMap& map, const std::shared_ptr<Pattern>& parent, std::uint32_t version);
    // The memo of an older pattern file; false on a short read.
    bool LoadLegacy(std::FILE* file, std::uint32_t version);

    // Draws the memo's lines in window pixels at the anchor's image under the
    // memo's global matrix and the view matrix, turned with the memo.
    void Draw(const Camera& camera, const Mat3& viewMatrix);

    // Selection of the memo alone (it has no outline parts).
    void Select() override;
    void Deselect() override;
    bool IsSelected() const override;
    void CollectSelectedElements(std::vector<SelectedElement>& selected) override;
    // Memos answer only picks that ask for them (kPickMemoFlag).
    std::shared_ptr<Element> Pick(const Vec2& position, float tolerance, bool option, int flags,
        std::shared_ptr<Element> context, bool secondOption) override;

    // Rebuilds the whole and outline boxes from the text box when reset is
    // set (at the 2D view's current zoom); otherwise nothing. The Shape2D
    // hooks of the same signatures are overridden by these once they exist.
    void UpdateBoundingBox(bool recurse, bool selectedOnly, bool reset);
    // The point under the memo's global matrix lies in the box, bounds
    // included.
    bool IsPointInside(const Vec2& point);

    // The text box corners in global coordinates, at the given model length
    // of one pixel: anchor (x, y); (x, y + l), (x, y - (h + g)), (x + w,
    // y - (h + g)), (x + w, y + l) with l, w, h the line height, text width
    // and text height and g two pixels; w negated in a mirrored pattern.
    std::array<Vec2, 4> ComputeTextBoxCorners(float pixelLength) const;

private:
    void UpdateVerticalShift();
    bool IsParentMirrored() const;

    Text m_text;
    std::int32_t m_fontSize;
    std::int32_t iMemoType;
    float m_lineHeight;
    float m_textWidth;
    float m_textHeight;
    QString qsText;
    Vec2 v2Position;
    float m_verticalShift;
};

// A pattern's memos, in order.
class Annotation2DList : public TransformerSharedPointerVector<Annotation2D>
{
public:
    ~Annotation2DList() override = default;

    // One new memo per map, loaded, appended and made a child of the parent.
    void Load(const TsVariantList& maps, std::uint32_t version, const std::shared_ptr<Pattern>& parent);
    // Files after version 52 hold a count and the memos; earlier ones none.
    // False on a damaged count or a short read (the memos read so far stay).
    bool LoadLegacy(std::FILE* file, std::uint32_t version, const std::shared_ptr<Pattern>& parent);
    // One map per memo, appended in order.
    void Save(TsVariantList& maps) const;
    void Draw(const Camera& camera, const Mat3& viewMatrix);
    // Removes the selected memos, each detached from its parent first.
    void RemoveSelected();
    // UpdateBoundingBox with the same arguments on every memo.
    void UpdateBoundingBoxes(bool recurse, bool selectedOnly, bool reset);
};

} // namespace Tessaro
