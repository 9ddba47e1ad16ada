#include "scenegraph/cloth/basegeometry/pointlist.h"

#include "scenegraph/cloth/basegeometry/parametricchalkpoint.h"
#include "scenegraph/cloth/basegeometry/point.h"
#include "scenegraph/cloth/symmetry/utilityforlinkedprimitive.h"
#include "scenegraph/property/legacystream.h"
#include "scenegraph/value/tsmap.h"
#include "scenegraph/value/tsvariant.h"
#include "scenegraph/value/tsvariantlist.h"
#include "utility/cstreamscanner.h"
#include "utility/tsassert.h"

#include <algorithm>
#include <limits>

namespace Tessaro {
namespace {

// Versions of the older point-list forms.
constexpr std::uint32_t kPointListLastTextVersion = 49;
constexpr std::uint32_t kPointListFirstSizedVersion = 91;

// Chalk points of files up to this version carry 8 more bytes.
constexpr std::uint32_t kPointListPaddedChalkVersion = 271;

// The fewest bytes a stored point takes in each older form: "0 0 " as text,
// x and y, and x, y and a count; a chalk point adds its placement.
std::uint64_t PointListMinPointBytes(std::uint32_t version, bool chalkPoints)
{
    std::uint64_t bytes = 12;
    if (version <= kPointListLastTextVersion) {
        bytes = 4;
    } else if (version < kPointListFirstSizedVersion) {
        bytes = 8;
    }
    if (chalkPoints) {
        bytes += version <= kPointListPaddedChalkVersion ? 24 : 16;
    }
    return bytes;
}

std::shared_ptr<Point> PointListNewPoint(bool chalkPoint)
{
    if (chalkPoint) {
        return MakeSharedObject<ParametricChalkPoint>();
    }
    return MakeSharedObject<Point>();
}

} // namespace

PointList::~PointList() = default;

std::size_t PointList::UpdatePointIndices()
{
    for (std::size_t i = 0; i < size(); ++i) {
        if ((*this)[i]) {
            (*this)[i]->SetSelfIndex(static_cast<std::int32_t>(i));
        }
    }
    return size();
}

std::int32_t PointList::IndexOf(const std::shared_ptr<Point>& point) const
{
    const auto found = std::find(begin(), end(), point);
    return found == end() || !point ? -1 : static_cast<std::int32_t>(found - begin());
}

std::shared_ptr<Point> PointList::GetNextPoint(const std::shared_ptr<Point>& point)
{
    UpdatePointIndices();
    const std::int32_t index = IndexOf(point);
    if (index < 0) {
        return {};
    }
    return (*this)[(static_cast<std::size_t>(index) + 1) % size()];
}

std::shared_ptr<Point> PointList::GetPreviousPoint(const std::shared_ptr<Point>& point)
{
    UpdatePointIndices();
    const std::int32_t index = IndexOf(point);
    if (index < 0) {
        return {};
    }
    return (*this)[index == 0 ? size() - 1 : static_cast<std::size_t>(index) - 1];
}

std::shared_ptr<Point> PointList::GetNextGradedPoint(const std::shared_ptr<Point>& point)
{
    UpdatePointIndices();
    const std::int32_t index = IndexOf(point);
    if (index < 0) {
        return {};
    }
    const std::size_t from = static_cast<std::size_t>(index);
    if (from + 1 == size()) {
        const std::shared_ptr<Point>& first = front();
        return first && first->HasSizePositions() ? first : nullptr;
    }
    for (std::size_t i = from + 1; i < size(); ++i) {
        if ((*this)[i] && (*this)[i]->HasSizePositions()) {
            return (*this)[i];
        }
    }
    return {};
}

std::shared_ptr<Point> PointList::GetPreviousGradedPoint(const std::shared_ptr<Point>& point)
{
    UpdatePointIndices();
    const std::int32_t index = IndexOf(point);
    for (std::int32_t i = index - 1; i >= 0; --i) {
        const std::shared_ptr<Point>& candidate = (*this)[static_cast<std::size_t>(i)];
        if (candidate && candidate->HasSizePositions()) {
            return candidate;
        }
    }
    return {};
}

std::shared_ptr<Point> PointList::FindClosestPoint(const Vec2& position) const
{
    std::shared_ptr<Point> closest;
    float best = std::numeric_limits<float>::max();
    for (const std::shared_ptr<Point>& point : *this) {
        if (!point) {
            continue;
        }
        const float distance = DistanceToPoint(point, position);
        if (distance < best) {
            best = distance;
            closest = point;
        }
    }
    return closest;
}

float PointList::DistanceToPoint(const std::shared_ptr<Point>& point, const Vec2& position)
{
    return point ? (point->GetLocalPosition() - position).Length() : std::numeric_limits<float>::max();
}

void PointList::SelectAll()
{
    for (const std::shared_ptr<Point>& point : *this) {
        if (point) {
            point->Select();
        }
    }
}

std::size_t PointList::DeselectAll()
{
    for (const std::shared_ptr<Point>& point : *this) {
        if (point) {
            point->Deselect();
        }
    }
    return size();
}

void PointList::SelectIfSelectable()
{
    for (const std::shared_ptr<Point>& point : *this) {
        if (point) {
            point->SelectIfSelectable();
        }
    }
}

void PointList::SelectUnlessLinkedSelected(bool withSymmetry, bool withInstances, bool includeSelf)
{
    for (const std::shared_ptr<Point>& point : *this) {
        if (point) {
            point->SelectUnlessLinkedSelected(withSymmetry, withInstances, includeSelf);
        }
    }
}

bool PointList::HasSelectedPoint() const
{
    return std::any_of(
        begin(), end(), [](const std::shared_ptr<Point>& point) { return point && point->IsSelected(); });
}

bool PointList::AreSelectablePointsSelected() const
{
    bool anySelectable = false;
    for (const std::shared_ptr<Point>& point : *this) {
        if (!point || !point->IsSelectable()) {
            continue;
        }
        anySelectable = true;
        if (!point->IsSelected()) {
            return false;
        }
    }
    return anySelectable;
}

bool PointList::IsSelectedWithPartners() const
{
    if (empty()) {
        return false;
    }
    for (const std::shared_ptr<Point>& point : *this) {
        if (!point) {
            return false;
        }
        if (point->IsSelected()) {
            continue;
        }
        const std::shared_ptr<Point> partner = std::dynamic_pointer_cast<Point>(point->GetSymmetricPartner());
        if (!partner || !partner->IsSelected()) {
            return false;
        }
    }
    return true;
}

PointList PointList::GetSelectedPoints() const
{
    PointList selected;
    selected.CollectSelectedPoints(*this);
    return selected;
}

void PointList::CollectSelectedPoints(const PointList& source)
{
    PointList selected;
    for (const std::shared_ptr<Point>& point : source) {
        if (point && point->IsSelected()) {
            selected.push_back(point);
        }
    }
    // source may be this list.
    swap(selected);
}

void PointList::AddSizePosition()
{
    for (const std::shared_ptr<Point>& point : *this) {
        if (point) {
            point->AddSizePosition();
        }
    }
}

void PointList::ApplySizePosition(std::size_t index)
{
    for (const std::shared_ptr<Point>& point : *this) {
        if (point) {
            point->ApplySizePosition(index);
        }
    }
}

void PointList::InsertSizePosition(std::size_t index)
{
    for (const std::shared_ptr<Point>& point : *this) {
        if (point) {
            point->InsertSizePosition(index);
        }
    }
}

void PointList::RemoveSizePosition(std::size_t index)
{
    for (const std::shared_ptr<Point>& point : *this) {
        if (point) {
            point->RemoveSizePosition(index);
        }
    }
}

void PointList::SetSizePositionCount(std::size_t count)
{
    for (const std::shared_ptr<Point>& point : *this) {
        if (point) {
            point->SetSizePositionCount(count);
        }
    }
}

bool PointList::HasGradedPoint() const
{
    return std::any_of(
        begin(), end(), [](const std::shared_ptr<Point>& point) { return point && point->HasSizePositions(); });
}

bool PointList::HasSizePosition(std::size_t index) const
{
    return std::any_of(begin(), end(),
        [index](const std::shared_ptr<Point>& point) { return point && point->HasSizePosition(index); });
}

void PointList::GetSizePositionsBySize(std::size_t count, std::vector<std::vector<Vec2>>& out) const
{
    for (std::size_t size = 0; size < count; ++size) {
        std::vector<Vec2> positions;
        positions.reserve(this->size());
        for (const std::shared_ptr<Point>& point : *this) {
            if (point) {
                positions.push_back(point->GetSizeSpecificPosition(size));
            }
        }
        out.push_back(std::move(positions));
    }
}

void PointList::CollectSizePositionsAt(std::size_t index, std::vector<PointSizePosition>& out) const
{
    for (const std::shared_ptr<Point>& point : *this) {
        Vec2 position;
        if (point && point->TryGetSizeSpecificPosition(index, position)) {
            out.push_back({point, position});
        }
    }
}

void PointList::BackupSizePositions(std::map<std::shared_ptr<Point>, std::vector<Vec2>>& backup) const
{
    for (const std::shared_ptr<Point>& point : *this) {
        if (point) {
            backup[point] = point->GetSizeSpecificPositions();
        }
    }
}

void PointList::CollectLinkedSizePositions(const std::vector<std::int32_t>& sizeIndices,
    std::vector<std::shared_ptr<Point>>& points, std::vector<LinkedSizePositions>& records) const
{
    for (const std::shared_ptr<Point>& point : *this) {
        if (!point) {
            continue;
        }
        std::vector<std::shared_ptr<Point>> linked;
        UtilityForLinkedPrimitive::GetLinkedPrimitives(point, true, true, linked);
        for (const std::shared_ptr<Point>& member : linked) {
            LinkedSizePositions record;
            for (const std::int32_t size : sizeIndices) {
                Vec2 position;
                if (size >= 0 && member->TryGetSizeSpecificPosition(static_cast<std::size_t>(size), position)) {
                    record.sizeIndices.push_back(size);
                    record.positions.push_back(position);
                }
            }
            if (!record.sizeIndices.empty()) {
                points.push_back(member);
                records.push_back(std::move(record));
            }
        }
    }
}

void PointList::SetGradingPosition(std::size_t base, const std::vector<GradingOffset>& offsets, const Mat3& matrix,
    const std::vector<float>& scales, bool relative)
{
    TS_ASSERT_RECOVER(scales.size() == size(), (void)0);
    const std::size_t count = std::min(scales.size(), size());
    for (std::size_t i = 0; i < count; ++i) {
        if ((*this)[i]) {
            (*this)[i]->SetGradingPosition(base, offsets, matrix, scales[i], relative);
        }
    }
}

void PointList::SetGradingPosition(
    std::size_t base, const std::vector<GradingOffset>& offsets, const Mat3& matrix, bool relative)
{
    for (const std::shared_ptr<Point>& point : *this) {
        if (point) {
            point->SetGradingPosition(base, offsets, matrix, 1.0f, relative);
        }
    }
}

void PointList::SetTopMarks()
{
    for (const std::shared_ptr<Point>& point : *this) {
        if (point) {
            point->SetTopMark(true);
        }
    }
}

void PointList::ClearTopMarks()
{
    for (const std::shared_ptr<Point>& point : *this) {
        if (point) {
            point->SetTopMark(false);
        }
    }
}

void PointList::ClearGradingMarks()
{
    for (const std::shared_ptr<Point>& point : *this) {
        if (point) {
            point->ClearGradingMark();
        }
    }
}

void PointList::CopyFrom(const PointList& source, const std::shared_ptr<Pattern>& pattern)
{
    // source may be this list.
    PointList copies;
    copies.reserve(source.size());
    for (const std::shared_ptr<Point>& point : source) {
        if (!point) {
            continue;
        }
        if (const auto chalk = std::dynamic_pointer_cast<ParametricChalkPoint>(point)) {
            const std::shared_ptr<ParametricChalkPoint> copy = MakeSharedObject<ParametricChalkPoint>();
            copy->CopyFrom(chalk, true);
            copy->SetPattern(pattern);
            copies.push_back(copy);
        } else {
            const std::shared_ptr<Point> copy = MakeSharedObject<Point>();
            copy->Assign(point);
            copies.push_back(copy);
        }
    }
    swap(copies);
}

void PointList::CreateFromRecords(std::vector<PointSnapshotRecord>& records)
{
    for (const PointSnapshotRecord& record : records) {
        const std::shared_ptr<Point> point = MakeSharedObject<Point>();
        point->InitializePosition(record.v2Position, false, record.sizePositions);
        point->SetLocked(record.bLocked);
        push_back(point);
    }
    std::vector<PointSnapshotRecord>().swap(records);
}

void PointList::Save(TsVariantList& list) const
{
    for (const std::shared_ptr<Point>& point : *this) {
        if (point) {
            TsMap map;
            point->Save(map);
            list.Append(TsVariant(map));
        }
    }
}

void PointList::Load(
    const TsVariantList& list, std::uint32_t version, const std::shared_ptr<Pattern>& owner, bool chalkPoints)
{
    clear();
    reserve(list.Count());
    for (const TsVariant& value : list) {
        const std::shared_ptr<Point> point = PointListNewPoint(chalkPoints);
        TsMap map;
        if (value.toMap(map)) {
            point->Load(map, version, owner);
        }
        push_back(point);
    }
}

void PointList::LoadPositions(const TsVariantList& list)
{
    const std::size_t count = std::min(list.Count(), size());
    for (std::size_t i = 0; i < count; ++i) {
        TsMap map;
        if ((*this)[i] && list.At(i).toMap(map)) {
            (*this)[i]->LoadPosition(map);
        }
    }
}

bool PointList::SaveBinary(std::FILE* file) const
{
    bool ok = file && LegacyStream::WriteU32(file, static_cast<std::uint32_t>(size()));
    for (const std::shared_ptr<Point>& point : *this) {
        ok = ok && point && point->SaveBinary(file);
    }
    return ok;
}

bool PointList::LoadLegacy(
    std::FILE* file, std::uint32_t version, const std::shared_ptr<Pattern>& owner, bool chalkPoints)
{
    clear();
    if (!file) {
        return false;
    }
    const std::uint64_t minBytes = PointListMinPointBytes(version, chalkPoints);
    std::uint32_t count = 0;
    if (version <= kPointListLastTextVersion) {
        CStreamScanner scanner(file);
        std::int32_t textCount = 0;
        if (!scanner.Expect("PointCount:") || !scanner.ReadInt(textCount) || textCount < 0) {
            return false;
        }
        count = static_cast<std::uint32_t>(textCount);
        // A count that the bytes left cannot hold is damage.
        if (count > LegacyStream::BytesLeft(file) / minBytes) {
            return false;
        }
    } else if (!LegacyStream::ReadCount(file, count, minBytes)) {
        return false;
    }
    reserve(count);
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::shared_ptr<Point> point = PointListNewPoint(chalkPoints);
        const bool ok = point->LoadBinary(file, version, owner);
        push_back(point);
        if (!ok) {
            return false;
        }
    }
    if (version <= kPointListLastTextVersion) {
        CStreamScanner(file).Expect("\n");
    }
    return true;
}

void PointList::WriteXml(QXmlStreamWriter& writer, const Mat3& matrix, bool transformed) const
{
    for (const std::shared_ptr<Point>& point : *this) {
        if (point) {
            point->WriteXml(writer, matrix, transformed);
        }
    }
}

} // namespace Tessaro
