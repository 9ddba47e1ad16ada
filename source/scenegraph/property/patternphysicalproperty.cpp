#include "scenegraph/property/patternphysicalproperty.h"

#include "scenegraph/property/legacystream.h"
#include "scenegraph/sceneutility/tsfileloader.h"
#include "scenegraph/value/tsmap.h"
#include "scenegraph/value/tsvariantlist.h"
#include "utility/cstreamscanner.h"
#include "utility/stringfileio.h"
#include "utility/tsassert.h"
#include "utility/fileutility.h"

#include <QFileInfo>
#include <QString>

#include <string>

namespace Tessaro {

namespace {

constexpr int kPhysicalPropertyContainerType = 16;

struct CurveKey
{
    const char* key;
    NonlinearStiffnessCurve PhysicalProperty::*curve;
};

const CurveKey kCurves[] = {{"listNonlinearSuK", &PhysicalProperty::listNonlinearSuK},
                            {"listNonlinearSvK", &PhysicalProperty::listNonlinearSvK},
                            {"listNonlinearHK", &PhysicalProperty::listNonlinearHK}};

QString NameFromPath(const QString& path)
{
    const QString fileName = QFileInfo(path).fileName();
    return fileName.left(qMax(0, fileName.size() - 4));
}

} // namespace

void PatternPhysicalProperty::Assign(const PatternPhysicalProperty& other)
{
    qsPhysicalPropertyName = other.qsPhysicalPropertyName;
    CopyValues(other);
}

void PatternPhysicalProperty::CopyPhysicalPropertyTo(PhysicalProperty& target) const
{
    target = static_cast<const PhysicalProperty&>(*this);
}

bool PatternPhysicalProperty::IsSamePhysicalProperty(const PatternPhysicalProperty& a, const PatternPhysicalProperty& b)
{
    const PhysicalProperty first(a);
    const PhysicalProperty second(b);
    return first.IsEqual(second);
}

void PatternPhysicalProperty::Save(TsMap& map) const
{
    map.SetQString("qsPhysicalPropertyName", qsPhysicalPropertyName);
    map.Set("enFabricType", enFabricType);
    map.Set("fDensity", fDensity);
    map.Set("fThickness", fThickness);
    map.Set("fSuK", fSuK);
    map.Set("fSvK", fSvK);
    map.Set("fHK", fHK);
    // The reader has always taken these; without them a saved fabric came
    // back with the defaults.
    map.Set("fexpSuK", fexpSuK);
    map.Set("fexpSvK", fexpSvK);
    map.Set("fexpHK", fexpHK);
    map.Set("bUseExpApproximation", bUseExpApproximation);
    map.Set("fBuK", fBuK);
    map.Set("fBvK", fBvK);
    map.Set("fBhK", fBhK);
    map.Set("fIDS", fIDS);
    map.Set("fBuLR", fBuLR);
    map.Set("fBvLR", fBvLR);
    map.Set("fBhLR", fBhLR);
    map.Set("fFriction", fFriction);
    map.Set("fBucklingStiffnessU", fBucklingStiffnessU);
    map.Set("fBucklingStiffnessV", fBucklingStiffnessV);
    map.Set("fBucklingStiffnessH", fBucklingStiffnessH);
    for (const CurveKey& curve : kCurves) {
        TsVariantList list;
        for (const NonlinearStiffness& point : this->*curve.curve) {
            TsMap entry;
            point.Save(entry);
            list.Append(TsVariant(entry));
        }
        map.Set(curve.key, TsVariant(list));
    }
    TsMap raw;
    rawData.Save(raw);
    map.Set("mapRawData", TsVariant(raw));
}

void PatternPhysicalProperty::Load(const TsMap& map)
{
    map.GetQString("qsPhysicalPropertyName", qsPhysicalPropertyName);
    map.GetStoredEnum("enFabricType", enFabricType);
    map.GetFloat("fDensity", fDensity);
    map.GetFloat("fThickness", fThickness);
    map.GetFloat("fSuK", fSuK);
    map.GetFloat("fSvK", fSvK);
    map.GetFloat("fHK", fHK);
    map.GetFloat("fexpSuK", fexpSuK);
    map.GetFloat("fexpSvK", fexpSvK);
    map.GetFloat("fexpHK", fexpHK);
    map.GetBool("bUseExpApproximation", bUseExpApproximation);
    map.GetFloat("fBuK", fBuK);
    map.GetFloat("fBvK", fBvK);
    if (!map.GetFloat("fBhK", fBhK)) {
        fBhK = (fBuK + fBvK) * 0.5f;
    }
    map.GetFloat("fIDS", fIDS);
    map.GetFloat("fBuLR", fBuLR);
    map.GetFloat("fBvLR", fBvLR);
    if (!map.GetFloat("fBhLR", fBhLR)) {
        fBhLR = (fBuLR + fBvLR) * 0.5f;
    }
    map.GetFloat("fFriction", fFriction);
    map.GetFloat("fBucklingStiffnessU", fBucklingStiffnessU);
    map.GetFloat("fBucklingStiffnessV", fBucklingStiffnessV);
    if (!map.GetFloat("fBucklingStiffnessH", fBucklingStiffnessH)) {
        fBucklingStiffnessH = (fBucklingStiffnessU + fBucklingStiffnessV) * 0.5f;
    }
    for (const CurveKey& curve : kCurves) {
        if (!map.Contains(curve.key)) {
            continue;
        }
        TsVariantList list;
        if (!map.GetList(curve.key, list)) {
            continue;
        }
        NonlinearStiffnessCurve& points = this->*curve.curve;
        points.resize(list.Count());
        for (std::size_t i = 0; i < list.Count(); ++i) {
            TsMap entry;
            if (list.At(i).toMap(entry)) {
                points[i].Load(entry);
            } else {
                // Damaged file: the point keeps its value and loading goes on.
                tsAssertRecovered("load warning: nonlinear curve entry is not a map", __FILE__, __LINE__);
            }
        }
    }
    TsMap raw;
    if (map.Contains("mapRawData") && map.GetMap("mapRawData", raw)) {
        rawData.Load(raw);
    }
    NormalizeNonlinearCurves();
}

bool PatternPhysicalProperty::LoadFile(const QString& path)
{
    TsFileLoader container(path, TSFILE_USING_FILEPOINTER, kPhysicalPropertyContainerType);
    std::FILE* content = nullptr;
    if (container.IsValid() && container.GetContentFile(&content) && content != nullptr) {
        return ReadFrom(content, path, true);
    }
    std::FILE* text = OpenFileUtf8(path, "r");
    if (text == nullptr) {
        return false;
    }
    const bool ok = ReadFrom(text, path, false);
    std::fclose(text);
    return ok;
}

bool PatternPhysicalProperty::ReadFrom(std::FILE* file, const QString& path, bool binary)
{
    if (file == nullptr) {
        return false;
    }
    std::int32_t version = 0;
    if (binary) {
        if (!LegacyStream::ReadI32(file, version)) {
            return false;
        }
    } else {
        // The text form is read the same way whatever the process locale.
        CStreamScanner scanner(file);
        if (!scanner.Expect("Version: ") || !scanner.ReadInt(version)) {
            return false;
        }
        scanner.SkipSpace();
    }

    if (version >= 4) {
        QString name;
        if (!ReadQStringFromFile(file, name)) {
            return false;
        }
        qsPhysicalPropertyName = path.isEmpty() ? name : NameFromPath(path);
        bool ok = LegacyStream::ReadF32(file, fDensity) && LegacyStream::ReadF32(file, fSuK) &&
                  LegacyStream::ReadF32(file, fSvK) && LegacyStream::ReadF32(file, fHK) &&
                  LegacyStream::ReadF32(file, fBuK) && LegacyStream::ReadF32(file, fIDS);
        if (ok && version >= 6) {
            ok = LegacyStream::ReadF32(file, fBuLR) && LegacyStream::ReadF32(file, fBvLR);
        } else if (ok) {
            ok = LegacyStream::ReadF32(file, fBuLR);
            fBvLR = fBuLR;
        }
        ok = ok && LegacyStream::ReadF32(file, fFriction);
        if (ok && version >= 6) {
            ok = LegacyStream::ReadF32(file, fBucklingStiffnessU) && LegacyStream::ReadF32(file, fBucklingStiffnessV);
        } else if (ok) {
            ok = LegacyStream::ReadF32(file, fBucklingStiffnessU);
            fBucklingStiffnessV = fBucklingStiffnessU;
        }
        ok = ok && LegacyStream::ReadF32(file, fBvK);
        if (ok && version == 4) {
            ok = LegacyStream::ReadF32(file, fExtraValue);
        }
        fBhLR = (fBuLR + fBvLR) / 2.0f;
        fBucklingStiffnessH = (fBucklingStiffnessU + fBucklingStiffnessV) / 2.0f;
        fBhK = (fBuK + fBvK) / 2.0f;
        listNonlinearSuK.clear();
        listNonlinearSvK.clear();
        listNonlinearHK.clear();
        return ok;
    }

    CStreamScanner scanner(file);
    std::string nameBytes;
    scanner.ReadLine(nameBytes);
    const QString name = QString::fromLocal8Bit(nameBytes.data(), static_cast<int>(nameBytes.size()));
    qsPhysicalPropertyName = path.isEmpty() ? name : NameFromPath(path);
    float v[11] = {};
    const int wanted = version == 1 ? 7 : (version == 2 ? 10 : 11);
    int read = 0;
    while (read < wanted && scanner.ReadFloat(v[read])) {
        ++read;
    }
    if (version >= 2) {
        scanner.Expect("|^^|");
    }
    if (read != wanted) {
        return false;
    }
    fDensity = v[0];
    fSuK = v[1];
    fSvK = v[2];
    fHK = v[3];
    fBuK = v[4];
    fIDS = v[5];
    fBuLR = fBvLR = fBhLR = v[6];
    if (version >= 2) {
        fFriction = v[7];
        fBucklingStiffnessU = fBucklingStiffnessV = v[8];
        fBucklingStiffnessH = fBucklingStiffnessU;
        fBvK = v[9];
    } else {
        fBvK = fBuK;
    }
    if (wanted == 11) {
        fExtraValue = v[10];
    }
    fBhK = fBvK;
    return true;
}

} // namespace Tessaro
