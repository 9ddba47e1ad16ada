#include "scenegraph/cloth/fabric/fabric.h"

namespace Tessaro {

Fabric::Fabric()
{
    SetTypeAndName(ToCode(ElementTypeCode::Fabric), QStringLiteral("Fabric%1").arg(uiID));
}

Fabric::~Fabric() = default;

void Fabric::Save(TsMap& map, std::int32_t /*option*/)
{
    Element::Save(map);
}

void Fabric::Load(const TsMap& map, const QString& /*folder*/, std::uint32_t /*version*/)
{
    Element::Load(map);
}

const QString Fabric::kSeamTapingPresetName = QStringLiteral("Fusible (Common)");

void Fabric::CopyFrom(const std::shared_ptr<Fabric>& other)
{
    if (!other || other.get() == this) {
        return;
    }
    Element::CopyFrom(other);
    m_physicalProperty.Assign(other->m_physicalProperty);
}

void Fabric::InitSeamTapingPhysical(const std::vector<PatternPhysicalProperty>* presets)
{
    if (presets) {
        for (const PatternPhysicalProperty& preset : *presets) {
            if (preset.GetName() == kSeamTapingPresetName) {
                m_physicalProperty.Assign(preset);
                m_physicalProperty.SetName(kSeamTapingPresetName);
                return;
            }
        }
    }
    PatternPhysicalProperty& p = m_physicalProperty;
    p.SetName(kSeamTapingPresetName);
    p.fSuK = 1700000.0f;
    p.fSvK = 1700000.0f;
    p.fHK = 1700000.0f;
    p.fBuK = 20000.0f;
    p.fBvK = 20000.0f;
    p.fBhK = 20000.0f;
    p.fBuLR = 0.8f;
    p.fBvLR = 0.8f;
    p.fBhLR = 0.8f;
    p.fBucklingStiffnessU = 0.8f;
    p.fBucklingStiffnessV = 0.8f;
    p.fBucklingStiffnessH = 0.8f;
    p.fDensity = 0.0003f;
    p.fFriction = 0.03f;
}

} // namespace Tessaro
