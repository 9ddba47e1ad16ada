#include "scenegraph/sceneobject/element.h"

#include "scenegraph/cloth/pattern/patternlist.h"
#include "scenegraph/cloth/sewing/seamlinepairgrouplist.h"
#include "scenegraph/ipatterneditor.h"
#include "scenegraph/library.h"
#include "scenegraph/sceneutility/selectedelement.h"
#include "scenegraph/uidelement.h"

#include <QDebug>

namespace Tessaro {

Element::Element()
{
    SetDefaults();
}

Element::Element(const Element& other)
    : MultipleInheritableEnableSharedFromThis(),
      TsProperty(),
      bVisible(other.bVisible),
      bHideFromSelectionList(other.bHideFromSelectionList),
      textRecord(other.textRecord),
      qsItemNo(other.qsItemNo),
      qsExtraText1(other.qsExtraText1),
      qsExtraText2(other.qsExtraText2),
      qsDefaultName(other.qsDefaultName),
      qsNamePrefix(other.qsNamePrefix),
      qsExtraText3(other.qsExtraText3),
      bForceSelectable(other.bForceSelectable),
      bSelectable(other.bSelectable),
      bSpareFlag(other.bSpareFlag),
      bSelecting(other.bSelecting),
      bAttached(other.bAttached),
      bStateFlag1(other.bStateFlag1),
      bReferenced(other.bReferenced),
      bEditable(other.bEditable),
      bInUse(other.bInUse),
      iStateValue(other.iStateValue),
      bTechPack(other.bTechPack),
      bTrimItem(other.bTrimItem),
      qsSupplierName(other.qsSupplierName),
      bNewlyCreatedItem(other.bNewlyCreatedItem)
{
    // The fresh base drew a new id; the copy carries its source's.
    uiID = other.uiID;
    wsName = other.wsName;
    bSelected = other.bSelected;
    enElementType = other.enElementType;
    bPropertyState = other.bPropertyState;
}

Element::~Element()
{
    if (UIDElement* registry = UIDElement::GetExistingInstance()) {
        registry->RemoveIfOwnedBy(uiID, this);
    }
}

void Element::SetDefaults()
{
    bVisible = true;
    bHideFromSelectionList = false;
    textRecord = GIDInfo();
    qsItemNo = QStringLiteral("None");
    qsExtraText1 = QString();
    qsExtraText2 = QString();
    qsDefaultName = QString();
    qsNamePrefix = QString();
    qsExtraText3 = QString();
    bForceSelectable = false;
    bSelectable = true;
    bSpareFlag = false;
    bSelecting = false;
    bAttached = true;
    bStateFlag1 = false;
    bReferenced = false;
    bEditable = true;
    bInUse = false;
    iStateValue = 0;
    bTechPack = false;
    bTrimItem = false;
    qsSupplierName = QString();
    bNewlyCreatedItem = false;
}

void Element::CopyFrom(const std::shared_ptr<Element>& other)
{
    if (!other || other.get() == this) {
        return;
    }
    TsProperty::CopyFrom(other);
    bSelecting = other->bSelecting;
    qsDefaultName = other->qsDefaultName;
    qsNamePrefix = other->qsNamePrefix;
    qsExtraText3 = other->qsExtraText3;
    bAttached = other->bAttached;
    bStateFlag1 = other->bStateFlag1;
    bReferenced = other->bReferenced;
    bInUse = other->bInUse;
    bSelectable = other->bSelectable;
    bForceSelectable = other->bForceSelectable;
    bEditable = other->bEditable;
    iStateValue = 0;
}

void Element::SetTypeAndName(std::int32_t type, const QString& name)
{
    enElementType = type;
    SetName(name);
}

QString Element::GetQStringName() const
{
    return QString::fromStdWString(wsName);
}

void Element::PostCreate()
{
    const std::shared_ptr<Element> self = GetSharedPointer();
    if (self) {
        UIDElement::GetInstance()->Register(uiID, self);
    }
}

void Element::Unregister()
{
    if (UIDElement* registry = UIDElement::GetExistingInstance()) {
        registry->RemoveIfOwnedBy(uiID, this);
    }
}

std::shared_ptr<Element> Element::GetSharedPointer()
{
    return LockSharedFromThis<Element>(this);
}

QString Element::GetDebugText() const
{
    return QStringLiteral("Element Type: ") + QString::number(enElementType) + QStringLiteral(", ") +
           QStringLiteral("Element Name: ") + GetQStringName();
}

void Element::LogMemoryLeak() const
{
    qDebug().noquote() << QStringLiteral("Memory Leak Log : ") + GetDebugText();
}

void Element::NotifySelectionChanged()
{
    Library::GetInstance()->InvalidateSelectionOrder();
}

// Naming

void Element::Rename(QString name)
{
    SetName(name);
}

void Element::SetName(const QString& name)
{
    wsName = name.simplified().toStdWString();
}

void Element::SetUniqueName(const QString& name)
{
    if (name == GetQStringName()) {
        return;
    }
    const std::shared_ptr<IPatternEditor> patternEditor = Library::GetInstance()->GetPatternEditor();
    if (!patternEditor) {
        return;
    }
    SetName(patternEditor->MakeUniqueName(name, QStringList(), GetSharedPointer()));
}

} // namespace Tessaro
