#pragma once

#include "scenegraph/property/patternphysicalproperty.h"
#include "scenegraph/sceneobject/element.h"

#include <QString>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

namespace Tessaro {

// The material a garment piece is cut from.
class Fabric : public Element
{
public:
    // Type code 34, named "Fabric" followed by its id.
    Fabric();
    ~Fabric() override;

    using Element::Load;
    using Element::Save;
    // The fabric's record (for now its element keys). The option is handed
    // to the colourway record once fabrics carry one.
    void Save(TsMap& map, std::int32_t option);
    // Reads the keys Save writes; the folder and the version serve the
    // fabric's files and older keys.
    void Load(const TsMap& map, const QString& folder, std::uint32_t version);

    // The element fields and the physical property of the other fabric;
    // nothing for an empty one.
    void CopyFrom(const std::shared_ptr<Fabric>& other);

    // The simulation values of the fabric. Seam tapes write their stretch,
    // shear and bending values here.
    PatternPhysicalProperty& GetPhysicalProperty() { return m_physicalProperty; }
    const PatternPhysicalProperty& GetPhysicalProperty() const { return m_physicalProperty; }

    // Makes the fabric a seam-taping fabric: the preset named
    // kSeamTapingPresetName when the given list holds one (the first wins),
    // else the built-in taping values: stretch and shear 1700000, the three
    // bending values 20000, the buckling ratios and stiffnesses 0.8, density
    // 0.0003 and friction 0.03. The property takes the preset's name.
    void InitSeamTapingPhysical(const std::vector<PatternPhysicalProperty>* presets = nullptr);
    static const QString kSeamTapingPresetName;

    // --- The fabric record of older binary garment streams
    // (fabriclegacy.cpp). Resets the physical property and reads, by the
    // garment file version: the name and face flags (from 202), the
    // physical property block, the texture scale and angle (206 to 216).
    // The face flags and the texture values have no place in the fabric yet
    // and are read past; colourway materials are not read (the fabric has
    // none). False on a short record; what was read stands.
    bool LoadBinary(std::FILE* file, const QString& folder, std::uint32_t version);

    // --- Fabrics made from another (fabric.cpp).
    // A fabric filled from source (element fields and physical property)
    // with an id of its own. The flag and the creation mode belong to the
    // colourway records, which fabrics do not carry yet.
    Fabric(const std::shared_ptr<Fabric>& source, bool flag, std::int32_t creationMode);

private:
    PatternPhysicalProperty m_physicalProperty;
};

// A new shared fabric made from source (creation mode 1) and entered into
// the id registry.
std::shared_ptr<Fabric> MakeSharedFabric(const std::shared_ptr<Fabric>& source, bool flag);

} // namespace Tessaro
