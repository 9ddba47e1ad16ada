#pragma once

#include <cstdint>
#include <vector>

namespace Tessaro {

class UBP;

// The placement of a boundary point on one boundary segment: where along
// the outline (alpha, the list parameter of the shape's outline) the point
// sits on this segment. The segment's list owns its placements.
class UBPOnSegment
{
public:
    UBPOnSegment() = default;
    UBPOnSegment(UBP* point, float alpha) : ubp(point), fAlpha(alpha) {}
    virtual ~UBPOnSegment() = default;

    UBP* GetPoint() const { return ubp; }
    float GetAlpha() const { return fAlpha; }
    void SetAlpha(float alpha) { fAlpha = alpha; }

private:
    // The boundary point placed; not owned.
    UBP* ubp = nullptr;
    bool bSegmentEnd = false;
    float fSeamParam = -1.0f;
    float fAlpha = 0.0f;
    std::uint32_t uiIndex = 0;
};

// A segment's placements in alpha order. With auto-delete (a segment's own
// list) it frees them.
class UBPOnSegmentList : public std::vector<UBPOnSegment*>
{
public:
    explicit UBPOnSegmentList(bool autoDelete) : m_bAutoDelete(autoDelete) {}
    UBPOnSegmentList(const UBPOnSegmentList&) = delete;
    UBPOnSegmentList& operator=(const UBPOnSegmentList&) = delete;
    virtual ~UBPOnSegmentList() { Clear(false); }

    // Frees the entries when asked or when the list owns them; then empties.
    void Clear(bool deleteElements)
    {
        if (deleteElements || m_bAutoDelete) {
            for (UBPOnSegment*& entry : *this) {
                delete entry;
                entry = nullptr;
            }
        }
        clear();
    }

private:
    bool m_bAutoDelete;
};

} // namespace Tessaro
