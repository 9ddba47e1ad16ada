#include "scenegraph/property/patterndynamicsproperties.h"

#include "scenegraph/property/legacystream.h"
#include "scenegraph/property/patternphysicalproperty.h"
#include "scenegraph/value/tsmap.h"
#include "scenegraph/value/tsmapfieldtable.h"
#include "scenegraph/value/tsvariantarray.h"
#include "utility/cstreamscanner.h"
#include "utility/stringfileio.h"
#include "utility/tsassert.h"

#include <QString>

#include <algorithm>
#include <string>

namespace Tessaro {

namespace {
// The plain fields; the collision thickness, which has a two-sided form,
// is read by hand.
const TsMapFieldTable<PatternDynamicsProperties>& DynamicsFields()
{
    using D = PatternDynamicsProperties;
    static const TsMapFieldTable<D> fields = [] {
        const D defaults;
        TsMapFieldTable<D> table;
        table.Add("fLu", &D::fLu, defaults.fLu)
            .Add("fLv", &D::fLv, defaults.fLv)
            .Add("iLayer", &D::iLayer, defaults.iLayer)
            .Add("bActive", &D::bActive, defaults.bActive)
            .Add("bFreeze", &D::bFreeze, defaults.bFreeze)
            .Add("fPressure", &D::fPressure, defaults.fPressure)
            .Add("bSolidified", &D::bSolidified, defaults.bSolidified)
            .Add("fSolidifyIntensity", &D::fSolidifyIntensity, defaults.fSolidifyIntensity);
        return table;
    }();
    return fields;
}
} // namespace

void PatternDynamicsProperties::Save(TsMap& map) const
{
    DynamicsFields().Save(*this, map);
    map.Set("fAdditionalCollisionThickness", fAdditionalCollisionThickness);
}

void PatternDynamicsProperties::Load(const TsMap& map, int side, bool useBothSides)
{
    DynamicsFields().Load(map, *this);
    TsVariantArray sides;
    if (map.Contains("arrAdditionalCollisionThicknessArray")) {
        if (!map.GetArray("arrAdditionalCollisionThicknessArray", sides) || sides.Count() != 2) {
            // A damaged file: report and keep the thickness as it was.
            tsAssertRecovered("load warning: arrAdditionalCollisionThicknessArray needs two entries", __FILE__,
                              __LINE__);
        } else {
            float values[2] = {fAdditionalCollisionThickness, fAdditionalCollisionThickness};
            for (std::size_t i = 0; i < 2; ++i) {
                sides.At(i).toFloat(values[i]);
            }
            if (useBothSides) {
                if (values[1] < 0.0f) {
                    values[1] = values[0];
                }
                fAdditionalCollisionThickness = values[side == 0 ? 0 : 1];
            } else {
                fAdditionalCollisionThickness = values[0];
            }
        }
    } else {
        map.GetFloat("fAdditionalCollisionThickness", fAdditionalCollisionThickness);
    }
}

bool PatternDynamicsProperties::WriteBinary(std::FILE* file) const
{
    return LegacyStream::WriteF32(file, fLu) && LegacyStream::WriteF32(file, fLv) &&
           LegacyStream::WriteU32(file, static_cast<std::uint32_t>(iLayer)) && LegacyStream::WriteBool8(file, bActive) &&
           LegacyStream::WriteF32(file, fAdditionalCollisionThickness) && LegacyStream::WriteBool8(file, bFreeze) &&
           LegacyStream::WriteF32(file, fPressure);
}

bool PatternDynamicsProperties::ReadLegacy(std::FILE* file, std::uint32_t version, PatternPhysicalProperty& physical)
{
    using namespace LegacyStream;
    if (file == nullptr) {
        return false;
    }
    bool ok = true;
    if (version >= 200) {
        ok = ReadF32(file, fLu) && ReadF32(file, fLv) && ReadI32(file, iLayer) && ReadBool8(file, bActive) &&
             ReadF32(file, fAdditionalCollisionThickness);
        if (ok) {
            SetAdditionalCollisionThickness(fAdditionalCollisionThickness);
            ok = ReadBool8(file, bFreeze);
        }
        if (ok && version >= 207) {
            ok = ReadF32(file, fPressure);
        }
    } else if (version >= 50) {
        QString name;
        ok = ReadQStringFromFile(file, name);
        if (ok) {
            physical.SetName(name);
        }
        float bendingRatio = 0.0f;
        ok = ok && ReadI32(file, physical.enFabricType) && ReadF32(file, physical.fDensity) &&
             ReadF32(file, physical.fSuK) && ReadF32(file, physical.fSvK) && ReadF32(file, physical.fHK) &&
             ReadF32(file, physical.fBuK);
        if (ok && version >= 68) {
            ok = ReadF32(file, physical.fBvK);
        }
        ok = ok && ReadF32(file, physical.fIDS) && ReadF32(file, fLu) && ReadF32(file, fLv) &&
             ReadF32(file, bendingRatio);
        if (ok) {
            physical.fBuLR = physical.fBvLR = bendingRatio;
        }
        ok = ok && ReadI32(file, iLayer) && ReadBool8(file, bActive) && ReadF32(file, fAdditionalCollisionThickness);
        if (ok) {
            SetAdditionalCollisionThickness(fAdditionalCollisionThickness);
        }
        if (ok && version >= 66) {
            ok = ReadF32(file, physical.fFriction);
        }
        if (ok && version >= 67) {
            float buckling = 0.0f;
            ok = ReadF32(file, buckling);
            if (ok) {
                physical.fBucklingStiffnessU = physical.fBucklingStiffnessV = buckling;
            }
        }
        if (ok && version >= 71) {
            ok = ReadBool8(file, bFreeze);
        }
        if (ok && version >= 73) {
            ok = ReadF32(file, fPressure);
        }
    } else {
        // The text form is read the same way whatever the process locale.
        CStreamScanner scanner(file);
        std::int32_t type = 0;
        float v[9] = {};
        std::int32_t layerFlag = 0;
        std::int32_t activeFlag = 0;
        float thickness = fAdditionalCollisionThickness;
        const auto readValues = [&scanner, &v, &layerFlag, &activeFlag, &thickness]() {
            for (float& value : v) {
                if (!scanner.ReadFloat(value)) {
                    return false;
                }
            }
            return scanner.ReadInt(layerFlag) && scanner.ReadInt(activeFlag) && scanner.ReadFloat(thickness);
        };
        bool read = false;
        if (version <= 35) {
            read = scanner.Expect("DynamicsProperties: ") && readValues();
        } else if (version >= 44) {
            // The label is followed by the fabric name on its own line.
            scanner.Expect("DynamicsProperties: ");
            std::string nameBytes;
            if (scanner.ReadLine(nameBytes)) {
                physical.SetName(
                    QString::fromLocal8Bit(nameBytes.data(), static_cast<int>(nameBytes.size())).trimmed());
            }
            read = scanner.ReadInt(type) && readValues();
        } else {
            read = scanner.Expect("DynamicsProperties: ") && scanner.ReadInt(type) && readValues();
        }
        scanner.SkipSpace();
        ok = read;
        if (ok) {
            physical.enFabricType = type;
            physical.fDensity = v[0];
            physical.fSuK = v[1];
            physical.fSvK = v[2];
            physical.fHK = v[3];
            physical.fBuK = v[4];
            physical.fIDS = v[5];
            fLu = v[6];
            fLv = v[7];
            physical.fBuLR = physical.fBvLR = v[8];
            fAdditionalCollisionThickness = thickness;
            SetAdditionalCollisionThickness(thickness);
            iLayer = layerFlag != 0 ? 1 : 0;
            bActive = activeFlag != 0;
            if (version <= 43) {
                static const char* const kNames[] = {"Default", "Silk", "Cotton", "Wool", "Denim"};
                if (type >= 0 && type < 5) {
                    physical.SetName(QString::fromLatin1(kNames[type]));
                }
            }
            if (version <= 36) {
                physical.fBuK = std::min(physical.fBuK * 100.0f, 100000.0f);
            }
        }
    }
    if (version < 68) {
        physical.fBvK = physical.fBuK;
    }
    if (version < 246) {
        iLayer = 0;
    }
    if (version <= 265) {
        fAdditionalCollisionThickness -= 0.5f;
        SetAdditionalCollisionThickness(fAdditionalCollisionThickness);
    }
    physical.fBhK = (physical.fBuK + physical.fBvK) / 2.0f;
    physical.fBhLR = (physical.fBuLR + physical.fBvLR) / 2.0f;
    physical.fBucklingStiffnessH = (physical.fBucklingStiffnessU + physical.fBucklingStiffnessV) / 2.0f;
    return ok;
}

} // namespace Tessaro
