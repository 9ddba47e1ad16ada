#pragma once

#include "scenegraph/compatibility/gidinfo.h"
#include "scenegraph/geometry/mat3.h"
#include "scenegraph/geometry/mat4.h"
#include "scenegraph/geometry/vec3.h"
#include "scenegraph/property/tsproperty.h"

#include <QString>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

namespace Tessaro {

class GlueData;
class Pattern;
class SelectedElement;
class TsMap;

// The base of every saved item: patterns, lines, points, styles, fabrics,
// materials, trims and the whole transform tree. Adds naming, flags, key/value
// persistence, registration by id and the selection rules.
class Element : public TsProperty
{
public:
    Element();
    // A copy carries every field of its source, the id included: it takes the
    // source's registry entry over once its PostCreate runs.
    Element(const Element& other);
    Element& operator=(const Element&) = delete;
    // Drops the registry entry of the id unless a live copy owns it.
    ~Element() override;

    // The virtual interface in its fixed order; the first seven operations
    // come from TsShared, TsData and TsProperty.

    // Enters the element into the id registry.
    void PostCreate() override;
    // Selects unless a symmetry partner or instance copy (or the element
    // itself) is already selected.
    void Select() override;
    void Deselect() override;
    bool IsSelected() const override;
    std::shared_ptr<TsProperty> GetLinkedObject(int option) override;
    bool GetPropertyState() const override;
    void SetPropertyState(bool state) override;

    virtual bool IsPickExcluded() const;
    virtual bool SpareQuery1() const;
    virtual bool IsVisible() const;
    virtual void SetVisible(bool visible);
    virtual void UpdateHook();
    virtual std::shared_ptr<Element> FindById(std::uint32_t id);
    virtual void Rename(QString name);
    // Asks the pattern editor for a name no other element of the garment
    // bears; without a pattern editor the name stays.
    virtual void SetUniqueName(const QString& name);
    // Stores the name with outer whitespace removed and inner runs reduced to
    // one space.
    virtual void SetName(const QString& name);
    virtual void SetForceSelectable();
    virtual void ClearForceSelectable();
    virtual bool IsForceSelectable() const;
    virtual bool IsSelectable() const;
    virtual bool IsEditable() const;
    virtual void SetSelectable(bool selectable);
    virtual void SetEditable(bool editable);
    virtual bool IsInstanceSelected();
    virtual bool IsSymmetryPartnerSelected();
    virtual void SelectIfSelectable();
    virtual void SelectUnlessLinkedSelected(bool withSymmetry, bool withInstances, bool includeSelf);
    virtual void DeselectAndNotify();
    virtual bool IsSelecting() const;
    virtual void SetSelecting();
    virtual void ClearSelecting();
    virtual void Transform(const Vec3& offset);
    virtual void ScaleInFrame(float factor, const Mat3& frame, int axis);
    virtual void RotateAroundAxis(const Vec3& axis, float angle, const Vec3& centre);
    virtual void TransformGlobal(const Mat4& matrix);
    virtual std::shared_ptr<Element> GlueTo(std::shared_ptr<Pattern> pattern, int triangleIndex, const Vec3& weights,
                                            GlueData& oldRecord);
    virtual bool IsGlueIndexValid();
    virtual bool QueryMeshState();
    virtual bool IsGlueToOtherPatternPossible() const;
    virtual std::shared_ptr<Pattern> GetGluedPattern();
    virtual Vec3 GetPosition();
    virtual Vec3 GetCenter();
    virtual Vec3 GetNormal();
    virtual float GetDisplaySize();
    virtual Vec3 GetAxis(int axis);
    virtual Vec3 TransformDirection(const Vec3& direction);
    virtual Mat4 GetWorldMatrix();
    virtual void PickByRay(const Vec3& rayOrigin, const Vec3& rayDirection, std::shared_ptr<Element> context);
    virtual void CollectSelected(std::vector<std::shared_ptr<Element>>& selected);
    virtual void CollectSelectedElements(std::vector<SelectedElement>& selected);
    virtual void CollectSelectedObjects(std::vector<std::shared_ptr<Element>>& selected);
    virtual void UpdatePending();
    virtual std::shared_ptr<Element> GetRenderObject(int index);
    // Writes "qsName", "qsItemNo", "uiID", "bVisible" and "bEditable".
    virtual void Save(TsMap& map);
    // Reads the keys that Save writes, except "uiID": a loaded element keeps
    // the id drawn at its construction.
    virtual void Load(const TsMap& map);
    virtual void Detach();
    virtual void Attach();
    virtual bool IsAttached() const;
    virtual void SetAttached(bool attached);
    virtual void SetStateFlag1();
    virtual void ClearStateFlag1();
    virtual bool IsStateFlag1() const;
    virtual void StoreStateFlag1(bool flag);
    virtual bool IsReferenced() const;
    virtual void SetReferenced(bool referenced);
    virtual bool IsInUse() const;
    virtual void SetInUse(bool inUse);
    virtual void SetTechPack(bool techPack);
    virtual bool IsTechPack() const;
    virtual void UpdateThumbnail();
    virtual bool LoadPreset(QString filePath);
    virtual void ValidateValues();
    virtual void SpareHook();
    virtual bool SpareQuery2() const;

    // Non-virtual operations.

    // Name, selected flag, type code and property state, then the style and
    // selection flags; the id and the saved fields stay.
    void CopyFrom(const std::shared_ptr<Element>& other);
    void SetTypeAndName(std::int32_t type, const QString& name);
    QString GetQStringName() const;

    // True when an element of the linked set is selected.
    bool IsLinkedSelected(bool withSymmetry, bool withInstances, bool includeSelf);
    bool IsSameKind(const std::shared_ptr<Element>& other) const;
    bool IsPartnerInstanceSelected();

    // The legacy binary name record. Versions up to 50 hold no name, 51 to 53
    // a 128-byte field, 54 on a length-prefixed string. False when the record
    // cannot be read whole; the name then stays.
    bool ReadNameFromFile(std::FILE* file, std::uint32_t version);
    bool WriteNameToFile(std::FILE* file) const;

    // Drops the registry entry of the id when it belongs to this element (or
    // has expired), ahead of destruction.
    void Unregister();

    QString GetDebugText() const;
    void LogMemoryLeak() const;

    // Own shared pointer, or empty (logged) while no shared pointer owns it.
    std::shared_ptr<Element> GetSharedPointer();

    bool IsHideFromSelectionList() const { return bHideFromSelectionList; }
    void SetHideFromSelectionList(bool hide) { bHideFromSelectionList = hide; }
    const GIDInfo& GetTextRecord() const { return textRecord; }
    void SetTextRecord(const GIDInfo& record) { textRecord = record; }
    const QString& GetItemNo() const { return qsItemNo; }
    void SetItemNo(const QString& itemNo) { qsItemNo = itemNo; }
    const QString& GetExtraText1() const { return qsExtraText1; }
    void SetExtraText1(const QString& text) { qsExtraText1 = text; }
    const QString& GetExtraText2() const { return qsExtraText2; }
    void SetExtraText2(const QString& text) { qsExtraText2 = text; }
    const QString& GetDefaultName() const { return qsDefaultName; }
    const QString& GetNamePrefix() const { return qsNamePrefix; }
    const QString& GetExtraText3() const { return qsExtraText3; }
    bool GetSpareFlag() const { return bSpareFlag; }
    void SetSpareFlag(bool flag) { bSpareFlag = flag; }
    std::int32_t GetStateValue() const { return iStateValue; }
    void SetStateValue(std::int32_t value) { iStateValue = value; }
    bool IsTrimItem() const { return bTrimItem; }
    void SetTrimItem(bool trimItem) { bTrimItem = trimItem; }
    const QString& GetSupplierName() const { return qsSupplierName; }
    void SetSupplierName(const QString& name) { qsSupplierName = name; }
    bool IsNewlyCreatedItem() const { return bNewlyCreatedItem; }
    void SetNewlyCreatedItem(bool newlyCreated) { bNewlyCreatedItem = newlyCreated; }

protected:
    // Raises the document's selection-changed flag.
    static void NotifySelectionChanged();

    bool bVisible;
    bool bHideFromSelectionList;
    GIDInfo textRecord;
    QString qsItemNo;
    QString qsExtraText1;
    QString qsExtraText2;
    QString qsDefaultName;
    QString qsNamePrefix;
    QString qsExtraText3;
    bool bForceSelectable;
    bool bSelectable;
    bool bSpareFlag;
    bool bSelecting;
    bool bAttached;
    bool bStateFlag1;
    bool bReferenced;
    bool bEditable;
    bool bInUse;
    std::int32_t iStateValue;
    bool bTechPack;
    bool bTrimItem;
    QString qsSupplierName;
    bool bNewlyCreatedItem;

private:
    void SetDefaults();
};

} // namespace Tessaro
