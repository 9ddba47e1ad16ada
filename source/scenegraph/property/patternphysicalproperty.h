#pragma once

#include "api/benefit/physicalproperty.h"

#include <QString>

#include <cstdio>

namespace Tessaro {

class TsMap;

// A fabric's physical property with a name: the map form stored in fabrics
// and patterns, and the reader of physical-property preset files ("PSP"
// containers and their older text form).
class PatternPhysicalProperty : public PhysicalProperty
{
public:
    PatternPhysicalProperty() = default;
    ~PatternPhysicalProperty() override = default;

    void Assign(const PatternPhysicalProperty& other);
    void CopyPhysicalPropertyTo(PhysicalProperty& target) const;
    static bool IsSamePhysicalProperty(const PatternPhysicalProperty& a, const PatternPhysicalProperty& b);

    void Save(TsMap& map) const;
    void Load(const TsMap& map);

    // Reads a "PSP" container or a plain text file; the name becomes the
    // file name. False when nothing could be read.
    bool LoadFile(const QString& path);
    // The file form from the current position; a non-empty path names the
    // record after its file.
    bool ReadFrom(std::FILE* file, const QString& path, bool binary);

    const QString& GetName() const { return qsPhysicalPropertyName; }
    void SetName(const QString& name) { qsPhysicalPropertyName = name; }

    // The value after "fBvK" in the version-4 and eleven-value forms.
    float fExtraValue = 0.0f;

protected:
    QString qsPhysicalPropertyName = QStringLiteral("Default");
};

} // namespace Tessaro
