#pragma once

#include "scenegraph/sceneobject/element.h"

#include <QString>

#include <cstdint>
#include <cstdio>
#include <memory>

namespace Tessaro {

class PuckeringProperty;

// The older record of a seam-allowance style: a named set of settings with
// its own puckering band (kind 48). It exists only as a stream record: read
// from "SAP" preset files and from old topstitch-style streams, never written.
// Held by std::shared_ptr (create it with MakeSharedObject).
class SeamAllowanceProperty : public Element
{
public:
    static constexpr std::int32_t kElementType = ToCode(ElementTypeCode::SeamAllowance);
    // Record files of this version and above come from a newer program.
    static constexpr std::uint32_t kFirstRefusedVersion = 1001;

    // Reset, then a new puckering of kind 48 with the seam-allowance image.
    SeamAllowanceProperty();
    SeamAllowanceProperty(const SeamAllowanceProperty&) = delete;
    SeamAllowanceProperty& operator=(const SeamAllowanceProperty&) = delete;
    ~SeamAllowanceProperty() override;

    // Name, type code and every field to the defaults; no puckering.
    void Reset();

    // The record from the current stream position (without the version,
    // which the caller gives). False when the stream ends early; the fields
    // read so far stay.
    bool LoadBinary(std::FILE* file, const QString& folder, unsigned version);
    // Reads a SAP preset file.
    bool LoadPreset(QString filePath) override;

    const QString& GetPresetName() const { return qsPresetName; }
    int GetPresetIndex() const { return iPresetIndex; }
    int GetRenderType() const { return iRenderType; }
    const QString& GetText() const { return qsText; }
    int GetValue1() const { return iValue1; }
    int GetValue2() const { return iValue2; }
    int GetValue3() const { return iValue3; }
    int GetValue4() const { return iValue4; }
    int GetValue5() const { return iValue5; }
    int GetValue6() const { return iValue6; }
    float GetFloatValue1() const { return fValue1; }
    float GetFloatValue2() const { return fValue2; }
    bool GetFlag() const { return bFlag; }
    std::shared_ptr<PuckeringProperty> GetPuckering() const { return pPuckering; }

private:
    bool ReadRecordFile(const QString& recordPath, const QString& contentFolder, const QString& presetPath);

    QString qsPresetName;
    std::int32_t iPresetIndex = 0;
    std::int32_t iRenderType = 1;
    std::int32_t iValue1 = 0;
    QString qsText;
    std::int32_t iValue2 = 0;
    std::int32_t iValue3 = 3;
    std::int32_t iValue4 = 0;
    std::int32_t iValue5 = 0;
    std::int32_t iValue6 = 0;
    std::shared_ptr<PuckeringProperty> pPuckering;
    float fValue1 = 5.0f;
    float fValue2 = 0.3f;
    bool bFlag = false;
};

} // namespace Tessaro
