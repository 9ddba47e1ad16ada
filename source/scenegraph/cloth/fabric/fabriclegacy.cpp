// The fabric record of older binary garment streams.
#include "scenegraph/cloth/fabric/fabric.h"

#include "scenegraph/property/legacystream.h"
#include "utility/stringfileio.h"

namespace Tessaro {

namespace {
// Garment file versions at which the fabric record changed.
constexpr std::uint32_t kFabricLegacyNameVersion = 202;
constexpr std::uint32_t kFabricLegacyLastPressureVersion = 206;
constexpr std::uint32_t kFabricLegacyFirstTextureVersion = 206;
constexpr std::uint32_t kFabricLegacyLastTextureVersion = 216;
constexpr std::uint32_t kFabricLegacyFaceFlagsVersion = 220;
constexpr std::uint32_t kFabricLegacyLastSingleBucklingVersion = 224;
constexpr std::uint32_t kFabricLegacyLastThinVersion = 265;

// Two stored values, or one standing for both.
bool FabricLegacyReadPair(std::FILE* file, bool pair, float& first, float& second)
{
    if (!LegacyStream::ReadF32(file, first)) {
        return false;
    }
    if (!pair) {
        second = first;
        return true;
    }
    return LegacyStream::ReadF32(file, second);
}
} // namespace

bool Fabric::LoadBinary(std::FILE* file, const QString& /*folder*/, std::uint32_t version)
{
    using namespace LegacyStream;
    m_physicalProperty = PatternPhysicalProperty();
    if (!file) {
        return false;
    }
    if (version >= kFabricLegacyNameVersion) {
        QString name;
        if (!ReadQStringFromFile(file, name)) {
            return false;
        }
        SetName(name);
        // Back and side face flags, one flag for both, or the front
        // material's fixed aspect ratio: the fabric carries no face materials
        // yet, so they are read past.
        const int flagBytes = version >= kFabricLegacyFaceFlagsVersion ? 2 : 1;
        for (int i = 0; i < flagBytes; ++i) {
            bool flag = false;
            if (!ReadBool8(file, flag)) {
                return false;
            }
        }
    }
    // The colourway materials of the stream stand here; the fabric carries
    // no colourways yet and reads none.

    PatternPhysicalProperty& p = m_physicalProperty;
    QString physicalName;
    if (!ReadQStringFromFile(file, physicalName)) {
        return false;
    }
    p.SetName(physicalName);
    const bool pairs = version > kFabricLegacyLastSingleBucklingVersion;
    float pressure = 0.0f;
    const bool ok = ReadI32(file, p.enFabricType) && ReadF32(file, p.fDensity) && ReadF32(file, p.fSuK)
        && ReadF32(file, p.fSvK) && ReadF32(file, p.fHK) && ReadF32(file, p.fBuK) && ReadF32(file, p.fBvK)
        && ReadF32(file, p.fIDS) && FabricLegacyReadPair(file, pairs, p.fBuLR, p.fBvLR)
        && ReadF32(file, p.fFriction)
        && FabricLegacyReadPair(file, pairs, p.fBucklingStiffnessU, p.fBucklingStiffnessV)
        && (version > kFabricLegacyLastPressureVersion || ReadF32(file, pressure))
        && (version <= kFabricLegacyLastThinVersion || ReadF32(file, p.fThickness));
    p.fBhK = (p.fBuK + p.fBvK) / 2.0f;
    p.fBhLR = (p.fBuLR + p.fBvLR) / 2.0f;
    p.fBucklingStiffnessH = (p.fBucklingStiffnessU + p.fBucklingStiffnessV) / 2.0f;
    if (!ok) {
        return false;
    }
    if (version >= kFabricLegacyFirstTextureVersion && version <= kFabricLegacyLastTextureVersion) {
        // The front texture's scale and angle; the fabric has no texture to
        // take them.
        float ignored = 0.0f;
        for (int i = 0; i < 3; ++i) {
            if (!ReadF32(file, ignored)) {
                return false;
            }
        }
    }
    return true;
}

} // namespace Tessaro
