#include "scenegraph/cloth/arrangement/arrangement.h"

#include "scenegraph/cloth/arrangement/pan.h"
#include "scenegraph/cloth/pattern/pattern.h"
#include "scenegraph/cloth/pattern/patternlist.h"
#include "scenegraph/controller/clothcontroller.h"
#include "scenegraph/editor2d.h"
#include "scenegraph/library.h"
#include "scenegraph/library/arrangementservice.h"
#include "scenegraph/property/legacystream.h"
#include "scenegraph/sceneutility/selectedelement.h"
#include "scenegraph/undo/unremultipleoperations.h"
#include "scenegraph/undo/unresetarrangementpoint.h"
#include "scenegraph/value/tsmap.h"
#include "utility/cstreamscanner.h"
#include "utility/stringfileio.h"

#include <QCoreApplication>
#include <QDebug>
#include <QXmlStreamWriter>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Tessaro {

Arrangement::Arrangement()
{
    SetElementType(kElementType);
    ResetToDefault();
}

Arrangement::~Arrangement() = default;

void Arrangement::ResetToDefault()
{
    SetName(QString::fromLatin1(kDefaultName));
    qsPanName.clear();
    enType = Library::GetInstance()->GetArrangementService().GetDefaultArrangementType();
    fNormalizedArcLength = 0.0f;
    fNormalizedHeight = 0.0f;
    fOffset = 0.0f;
    fAngle = 0.0f;
    bUpDownReverse = false;
    bLeftRightReverse = false;
    bMouseOver = false;
    uiSpiralType = 1;
}

std::shared_ptr<Arrangement> Arrangement::GetSharedPtr()
{
    std::shared_ptr<Element> self = GetSharedPointer();
    if (!self) {
        qDebug() << "Arrangement::GetSharedPtr: no shared owner";
        return nullptr;
    }
    return std::dynamic_pointer_cast<Arrangement>(self);
}

QStringList Arrangement::GetPanNameList()
{
    QStringList names;
    for (const std::shared_ptr<Pan>& pan : Library::GetInstance()->GetArrangementService().GetPanList()) {
        names.append(pan ? pan->GetQStringName() : QString());
    }
    names.append(QStringLiteral("not assigned"));
    return names;
}

int Arrangement::GetPanIndex() const
{
    const PanList& pans = Library::GetInstance()->GetArrangementService().GetPanList();
    for (std::size_t i = 0; i < pans.size(); ++i) {
        if (pans[i] && pans[i]->GetQStringName() == qsPanName) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void Arrangement::SetPanIndex(int index)
{
    if (index < 0) {
        return;
    }
    const PanList& pans = Library::GetInstance()->GetArrangementService().GetPanList();
    if (static_cast<std::size_t>(index) < pans.size()) {
        qsPanName = pans[index] ? pans[index]->GetQStringName() : QString();
    } else {
        qsPanName.clear();
    }
}

int Arrangement::GetXSlider() const
{
    return 50 + static_cast<int>(std::trunc(100.0f * fNormalizedArcLength));
}

void Arrangement::SetXSlider(int value)
{
    fNormalizedArcLength = static_cast<float>(value - 50) / 100.0f;
}

int Arrangement::GetYSlider() const
{
    return 50 + static_cast<int>(std::trunc(100.0f * fNormalizedHeight));
}

void Arrangement::SetYSlider(int value)
{
    fNormalizedHeight = static_cast<float>(value - 50) / 100.0f;
}

int Arrangement::GetOffsetSlider() const
{
    return (static_cast<int>(std::trunc(fOffset)) + 100) / 2;
}

void Arrangement::SetOffsetSlider(int value)
{
    fOffset = static_cast<float>((value - 50) * 2);
}

QStringList Arrangement::GetWrapDirectionList()
{
    return {QCoreApplication::translate("Arrangement", "Down"), QCoreApplication::translate("Arrangement", "Up")};
}

int Arrangement::GetWrapDirectionIndex() const
{
    return uiSpiralType > 1 ? 1 : 0;
}

void Arrangement::SetWrapDirectionIndex(int index)
{
    uiSpiralType = index != 0 ? 2 : 1;
}

bool Arrangement::HasPan() const
{
    return Library::GetInstance()->GetArrangementService().FindPanByName(qsPanName) != nullptr;
}

Vec3 Arrangement::GetPosition3D() const
{
    const ArrangementService& service = Library::GetInstance()->GetArrangementService();
    const std::shared_ptr<Pan> pan = service.FindPanByName(qsPanName);
    const std::shared_ptr<Arrangement> point = service.FindArrangementByName(GetQStringName());
    if (!pan || !point) {
        const float none = std::numeric_limits<float>::max();
        return Vec3(none, none, none);
    }
    const Vec2 actual = pan->NormalizedToActual(point->fNormalizedArcLength, point->fNormalizedHeight);
    return pan->GetPointAt(actual.x, actual.y, 0.0f);
}

bool Arrangement::IsMirrorPair(const QString& a, const QString& b)
{
    QString other;
    if (a.contains(QStringLiteral("_R"), Qt::CaseInsensitive)) {
        other = QStringLiteral("_L");
    } else if (a.contains(QStringLiteral("_L"), Qt::CaseInsensitive)) {
        other = QStringLiteral("_R");
    } else {
        return false;
    }
    if (!b.contains(other, Qt::CaseInsensitive)) {
        return false;
    }
    return a.left(std::max(0, static_cast<int>(a.size()) - 2)).compare(
               b.left(std::max(0, static_cast<int>(b.size()) - 2)), Qt::CaseInsensitive)
        == 0;
}

void Arrangement::CopyPositionFrom(const Arrangement& other)
{
    SetName(other.GetQStringName());
    qsPanName = other.qsPanName;
    fNormalizedArcLength = other.fNormalizedArcLength;
    fNormalizedHeight = other.fNormalizedHeight;
    fOffset = other.fOffset;
    uiSpiralType = other.uiSpiralType;
}

void Arrangement::CopyPlacementFrom(const Arrangement& other)
{
    CopyPositionFrom(other);
    enType = other.enType;
    fAngle = other.fAngle;
    bUpDownReverse = other.bUpDownReverse;
    bLeftRightReverse = other.bLeftRightReverse;
    bMouseOver = other.bMouseOver;
}

void Arrangement::SetFromPlacementRecord(const ArrangementPlacementRecord& record)
{
    SetName(record.name);
    QString panName;
    float arc = 0.0f;
    float height = 0.0f;
    const ArrangementService& service = Library::GetInstance()->GetArrangementService();
    for (const std::shared_ptr<Arrangement>& point : service.GetArrangementList()) {
        if (point && point->GetQStringName() == GetQStringName()) {
            panName = point->qsPanName;
            arc = point->fNormalizedArcLength;
            height = point->fNormalizedHeight;
            break;
        }
    }
    qsPanName = panName;
    if (const std::shared_ptr<Pan> pan = service.FindPanByName(panName)) {
        const Vec2 actual = pan->NormalizedToActual(arc, height);
        arc = pan->ActualArcToNormalized(actual.x + record.arcShift);
        height = pan->ActualHeightToNormalized(actual.y + record.heightShift);
    }
    enType = record.type;
    fNormalizedArcLength = arc;
    fNormalizedHeight = height;
    fOffset = record.offset;
    fAngle = record.angle;
    bUpDownReverse = record.upDownReverse;
    bLeftRightReverse = record.leftRightReverse;
}

void Arrangement::Save(TsMap& map)
{
    map.SetQString("qsName", GetQStringName());
    map.SetQString("qsPanName", qsPanName);
    map.Set("enType", TsVariant(enType));
    map.Set("fNormalizedArcLength", TsVariant(fNormalizedArcLength));
    map.Set("fNormalizedHeight", TsVariant(fNormalizedHeight));
    map.Set("fOffset", TsVariant(fOffset));
    map.Set("fAngle", TsVariant(fAngle));
    map.Set("bUpDownReverse", TsVariant(bUpDownReverse));
    map.Set("bLeftRightReverse", TsVariant(bLeftRightReverse));
    map.Set("uiSpiralType", TsVariant(uiSpiralType));
}

void Arrangement::Load(const TsMap& map)
{
    if (map.Contains("qsName")) {
        QString name;
        map.GetQString("qsName", name);
        SetName(name);
    }
    if (map.Contains("qsPanName")) {
        map.GetQString("qsPanName", qsPanName);
    }
    map.GetStoredEnum("enType", enType);
    map.GetFloat("fNormalizedArcLength", fNormalizedArcLength);
    map.GetFloat("fNormalizedHeight", fNormalizedHeight);
    map.GetFloat("fOffset", fOffset);
    map.GetFloat("fAngle", fAngle);
    map.GetBool("bUpDownReverse", bUpDownReverse);
    map.GetBool("bLeftRightReverse", bLeftRightReverse);
    map.GetUInt("uiSpiralType", uiSpiralType);
}

bool Arrangement::SaveLegacy(std::FILE* file) const
{
    return WriteQStringToFile(file, GetQStringName()) && WriteQStringToFile(file, qsPanName)
        && LegacyStream::WriteU32(file, static_cast<std::uint32_t>(enType))
        && LegacyStream::WriteF32(file, fNormalizedArcLength) && LegacyStream::WriteF32(file, fNormalizedHeight)
        && LegacyStream::WriteF32(file, fOffset) && LegacyStream::WriteF32(file, fAngle)
        && LegacyStream::WriteBool8(file, bUpDownReverse) && LegacyStream::WriteBool8(file, bLeftRightReverse)
        && LegacyStream::WriteU32(file, uiSpiralType);
}

bool Arrangement::LoadLegacy(std::FILE* file, std::uint32_t version)
{
    QString name;
    bool complete = false;
    if (version > 49) {
        complete = ReadQStringFromFile(file, name) && ReadQStringFromFile(file, qsPanName)
            && LegacyStream::ReadI32(file, enType) && LegacyStream::ReadF32(file, fNormalizedArcLength)
            && LegacyStream::ReadF32(file, fNormalizedHeight) && LegacyStream::ReadF32(file, fOffset)
            && LegacyStream::ReadF32(file, fAngle) && LegacyStream::ReadBool8(file, bUpDownReverse)
            && LegacyStream::ReadBool8(file, bLeftRightReverse)
            && (version < 88 || LegacyStream::ReadU32(file, uiSpiralType));
    } else {
        ReadQuotedStringFromFile(file, name);
        ReadQuotedStringFromFile(file, qsPanName);
        CStreamScanner scanner(file);
        complete = scanner.ReadInt(enType) && scanner.ReadFloat(fNormalizedArcLength)
            && scanner.ReadFloat(fNormalizedHeight) && scanner.ReadFloat(fOffset) && scanner.ReadFloat(fAngle);
        if (complete && version >= 40) {
            std::int32_t upDown = 0;
            std::int32_t leftRight = 0;
            complete = scanner.ReadInt(upDown) && scanner.ReadInt(leftRight);
            if (complete) {
                bUpDownReverse = upDown != 0;
                bLeftRightReverse = leftRight != 0;
            }
        }
        if (complete) {
            scanner.Expect("\n");
        }
    }
    SetName(name);
    return complete;
}

void Arrangement::WriteXml(QXmlStreamWriter& writer) const
{
    const auto number = [](double value) { return QString::number(value, 'g', 6); };
    writer.writeEmptyElement(QStringLiteral("Arrangement"));
    writer.writeAttribute(QStringLiteral("Name"), GetQStringName());
    writer.writeAttribute(QStringLiteral("Type"), QString::number(enType));
    writer.writeAttribute(QStringLiteral("UpDownReverse"), bUpDownReverse ? "true" : "false");
    writer.writeAttribute(QStringLiteral("LeftRightReverse"), bLeftRightReverse ? "true" : "false");
    writer.writeAttribute(QStringLiteral("PositionX"), number(100.0f * fNormalizedArcLength + 50.0f));
    writer.writeAttribute(QStringLiteral("PositionY"), number(100.0f * fNormalizedHeight + 50.0f));
    writer.writeAttribute(QStringLiteral("Orientation"), number(fAngle + 180.0f));
    writer.writeAttribute(QStringLiteral("Offset"), number(0.5f * fOffset + 50.0f));
    writer.writeAttribute(QStringLiteral("ForceToUpdate"), QStringLiteral("true"));
}

void Arrangement::SelectRange(const std::shared_ptr<Editor2D>& editor)
{
    Library* library = Library::GetInstance();
    std::unique_ptr<UnReMultipleOperations> step;
    if (editor) {
        step = std::make_unique<UnReMultipleOperations>(editor, QString());
    }
    std::vector<SelectedElement> before;
    library->GetSelectedElementList(before);

    std::vector<std::shared_ptr<Pattern>> affected;
    std::size_t selectedCount = 0;
    std::shared_ptr<Arrangement> partnerPoint = std::dynamic_pointer_cast<Arrangement>(GetSymmetricPartner());
    if (const std::shared_ptr<ClothController> cloth = library->GetClothController()) {
        for (const std::shared_ptr<Pattern>& pattern : cloth->GetPatternList()) {
            if (pattern && pattern->IsSelected()) {
                affected.push_back(pattern);
            }
        }
        selectedCount = affected.size();
        if (partnerPoint) {
            for (std::size_t i = 0; i < selectedCount; ++i) {
                auto partner = std::dynamic_pointer_cast<Pattern>(affected[i]->GetSymmetricPartner());
                if (partner && !partner->IsSelected()
                    && std::find(affected.begin(), affected.end(), partner) == affected.end()) {
                    affected.push_back(partner);
                }
            }
        }
    }
    std::vector<UnReSetArrangementPoint::Placement> previous;
    for (const std::shared_ptr<Pattern>& pattern : affected) {
        UnReSetArrangementPoint::Placement placement;
        placement.pattern = pattern;
        placement.arrangement = std::make_shared<Arrangement>();
        placement.arrangement->CopyPlacementFrom(*pattern->GetArrangement());
        placement.selected = pattern->IsSelected();
        placement.offsetMatrix = pattern->GetArrangementOffsetMatrix();
        previous.push_back(placement);
    }
    for (std::size_t i = 0; i < affected.size(); ++i) {
        const Arrangement& target = (i < selectedCount || !partnerPoint) ? *this : *partnerPoint;
        affected[i]->GetArrangement()->CopyPositionFrom(target);
    }

    if (affected.empty()) {
        library->DeselectAll();
    } else {
        for (const std::shared_ptr<Arrangement>& point : library->GetArrangementService().GetArrangementList()) {
            if (point) {
                point->Deselect();
            }
        }
    }
    Select();

    if (step) {
        std::vector<SelectedElement> after;
        library->GetSelectedElementList(after);
        step->AddOperation(std::make_unique<UnReSetArrangementPoint>(editor, std::move(previous), before, after));
        editor->PushUndoOperation(std::move(step), false, false);
    }
}

} // namespace Tessaro
