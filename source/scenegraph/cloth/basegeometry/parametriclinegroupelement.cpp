#include "scenegraph/cloth/basegeometry/parametriclinegroupelement.h"

#include "scenegraph/cloth/sewing/seamlinepairgroup.h"
#include "scenegraph/cloth/stitch/thickparametricline.h"
#include "scenegraph/ipatterneditor.h"
#include "scenegraph/library.h"
#include "scenegraph/property/elementtypecode.h"
#include "scenegraph/value/tsmap.h"
#include "scenegraph/value/tsvariantarray.h"
#include "scenegraph/value/tsvariantlist.h"
#include "utility/pathutility.h"

#include <QString>

#include <algorithm>

namespace Tessaro {

namespace {

std::shared_ptr<IPatternEditor> GroupElementEditor()
{
    return Library::GetInstance()->GetPatternEditor();
}

// Position of the group in the list, or -1.
std::int64_t GroupElementFindGroup(const SeamLinePairGroupList& list, const std::shared_ptr<SeamLinePairGroup>& group)
{
    const auto it = std::find(list.begin(), list.end(), group);
    return it == list.end() ? -1 : static_cast<std::int64_t>(it - list.begin());
}

} // namespace

ParametricLineGroupElement::ParametricLineGroupElement()
{
    Initialize();
}

ParametricLineGroupElement::~ParametricLineGroupElement()
{
    ClearPipingSeamLinePairGroups();
}

void ParametricLineGroupElement::Initialize()
{
    SetName(QStringLiteral("ParametricLineGroupElement"));
    bHide = false;
    iSelectState = 0;
    bPositionInitialized = false;
    bLoaded = true;
    arrPipingSeamLinePairGroup.Clear();
}

bool ParametricLineGroupElement::UsesSewingPartners() const
{
    return GetElementType() != ToCode(ElementTypeCode::ZipperTeeth);
}

void ParametricLineGroupElement::SetFreeze(bool /*freeze*/) {}

void ParametricLineGroupElement::SetActive(bool /*active*/) {}

void ParametricLineGroupElement::SetHide(bool hide)
{
    bHide = hide;
}

void ParametricLineGroupElement::Select()
{
    Element::Select();
    iSelectState = 0;
}

void ParametricLineGroupElement::Deselect()
{
    Element::DeselectAndNotify();
    iSelectState = 0;
}

std::shared_ptr<ParametricLineGroupElement> ParametricLineGroupElement::GetSharedFromThis()
{
    return LockSharedFromThis<ParametricLineGroupElement>(this);
}

bool ParametricLineGroupElement::IsValidPipingSeamLinePairGroups() const
{
    if (arrPipingSeamLinePairGroup.empty()) {
        return false;
    }
    const std::shared_ptr<IPatternEditor> editor = GroupElementEditor();
    if (!editor) {
        return true;
    }
    const SeamLinePairGroupList& garment = editor->GetSeamLinePairGroupList();
    return std::all_of(arrPipingSeamLinePairGroup.begin(), arrPipingSeamLinePairGroup.end(),
        [&garment](const std::shared_ptr<SeamLinePairGroup>& group) {
            return GroupElementFindGroup(garment, group) >= 0;
        });
}

void ParametricLineGroupElement::ClearPipingSeamLinePairGroups()
{
    // Items without groups (most of them) never reach for the Library, which
    // may already be gone when they are destroyed.
    if (arrPipingSeamLinePairGroup.empty()) {
        return;
    }
    if (const std::shared_ptr<IPatternEditor> editor = GroupElementEditor()) {
        SeamLinePairGroupList& garment = editor->GetSeamLinePairGroupList();
        for (const std::shared_ptr<SeamLinePairGroup>& group : arrPipingSeamLinePairGroup) {
            const std::int64_t at = GroupElementFindGroup(garment, group);
            if (at >= 0) {
                garment.RemoveAt(static_cast<std::size_t>(at));
            }
        }
    }
    arrPipingSeamLinePairGroup.Clear();
}

void ParametricLineGroupElement::GetConnectedShapes(std::set<std::shared_ptr<Shape2D>>& shapes) const
{
    for (const std::shared_ptr<SeamLinePairGroup>& group : arrPipingSeamLinePairGroup) {
        if (!group) {
            continue;
        }
        for (int side = 0; side < 2; ++side) {
            for (const std::shared_ptr<ThickParametricLine>& line : group->GetLineGroup(side).GetLines()) {
                if (line) {
                    shapes.insert(line->GetShape());
                }
            }
        }
    }
}

bool ParametricLineGroupElement::CopyToPattern(const std::shared_ptr<Pattern>& oldPattern,
    const std::shared_ptr<Pattern>& newPattern, const std::shared_ptr<Element>& context,
    const std::shared_ptr<SeamLinePairGroup>& group, std::vector<std::shared_ptr<ThickParametricLine>>& outLines,
    bool option)
{
    if (!CopyLinesToPattern(oldPattern, newPattern, outLines)) {
        return false;
    }
    return arrPipingSeamLinePairGroup.CopyToPattern(oldPattern, newPattern, context, group, option);
}

void ParametricLineGroupElement::Save(TsMap& map, bool renumber)
{
    TsVariantList members;
    for (const std::shared_ptr<ThickParametricLine>& member : listParamLine) {
        if (member) {
            TsMap record;
            member->Save(record);
            members.Append(TsVariant(record));
        }
    }
    map.Set("listParamLine", TsVariant(members));
    map.Set("bPositionInitialized", TsVariant(bPositionInitialized));

    // The groups are saved by the garment in the order of its list, so a
    // group's position there is the index that the reader resolves; it is
    // taken afresh, which keeps the record right whether or not the caller
    // asked for renumbering.
    (void)renumber;
    if (IsValidPipingSeamLinePairGroups()) {
        const std::shared_ptr<IPatternEditor> editor = GroupElementEditor();
        TsVariantArray indices;
        for (std::size_t i = 0; i < arrPipingSeamLinePairGroup.size(); ++i) {
            const std::int64_t at =
                editor ? GroupElementFindGroup(editor->GetSeamLinePairGroupList(), arrPipingSeamLinePairGroup[i])
                       : static_cast<std::int64_t>(i);
            indices.Append(TsVariant(static_cast<std::uint32_t>(at)));
        }
        map.Set("arrPipingSeamLinePairGroup", TsVariant(indices));
    }

    if (GetExtraText1().isEmpty()) {
        SetExtraText1(CreateUuidString());
    }
    map.SetQString("qsName", GetQStringName());
    map.SetQString("qsItemNo", GetItemNo());
    map.SetQString("qsUuid", GetExtraText1());
}

std::shared_ptr<ThickParametricLine> ParametricLineGroupElement::LoadMember(const TsMap& record,
    std::uint32_t shapeOffset, const std::shared_ptr<IPatternEditor>& root, bool useSecondList)
{
    const std::shared_ptr<ParametricLine> line = MakeParametricLine();
    if (!line || !line->Load(record, root, static_cast<int>(shapeOffset), useSecondList)) {
        return {};
    }
    return line->MakeThickCopy();
}

void ParametricLineGroupElement::Load(const TsMap& map, std::uint32_t shapeOffset,
    const std::shared_ptr<IPatternEditor>& root, bool useSecondList, std::int32_t groupOffset)
{
    const std::shared_ptr<IPatternEditor> editor = root ? root : GroupElementEditor();
    TsVariantList members;
    if (map.GetList("listParamLine", members)) {
        for (std::size_t i = 0; i < members.Count(); ++i) {
            TsMap record;
            std::shared_ptr<ThickParametricLine> member;
            if (members.At(i).toMap(record)) {
                member = LoadMember(record, shapeOffset, editor, useSecondList);
            }
            if (!member) {
                bLoaded = false;
                listParamLine.clear();
                break;
            }
            AddParametricLine(member);
        }
    }

    map.GetBool("bPositionInitialized", bPositionInitialized);

    TsVariantArray indices;
    if (map.GetArray("arrPipingSeamLinePairGroup", indices)) {
        const SeamLinePairGroupList* garment = editor ? &editor->GetSeamLinePairGroupList() : nullptr;
        for (std::size_t i = 0; i < indices.Count(); ++i) {
            std::uint32_t value = 0;
            const bool read = indices.At(i).toUInt(value);
            const std::int64_t index = static_cast<std::int64_t>(value) + groupOffset;
            // An index the garment does not have leaves the item unsewn
            // rather than tied to a wrong group.
            if (!read || !garment || index < 0 || index >= static_cast<std::int64_t>(garment->size()) ||
                !(*garment)[static_cast<std::size_t>(index)]) {
                arrPipingSeamLinePairGroup.Clear();
                break;
            }
            arrPipingSeamLinePairGroup.push_back((*garment)[static_cast<std::size_t>(index)]);
        }
    }

    QString name;
    QString itemNo;
    QString uuid;
    map.GetQString("qsName", name);
    map.GetQString("qsItemNo", itemNo);
    map.GetQString("qsUuid", uuid);
    SetName(name);
    SetItemNo(itemNo);
    if (!uuid.isEmpty()) {
        SetExtraText1(uuid);
    } else if (GetExtraText1().isEmpty()) {
        SetExtraText1(CreateUuidString());
    }

    UpdateLengthTable();
}

} // namespace Tessaro
