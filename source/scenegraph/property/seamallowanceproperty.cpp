#include "scenegraph/property/seamallowanceproperty.h"

#include "scenegraph/property/legacystream.h"
#include "scenegraph/property/presetcontent.h"
#include "scenegraph/property/puckeringproperty.h"
#include "scenegraph/sceneobject/tsshared.h"
#include "scenegraph/sceneutility/fileextensionkinds.h"
#include "scenegraph/sceneutility/tsfileloader.h"
#include "scenegraph/sceneutility/tsfilepropertymanager.h"
#include "utility/fileutility.h"
#include "utility/messagedialog.h"
#include "utility/pathutility.h"
#include "utility/stringfileio.h"
#include "utility/tsassert.h"

#include <QStringList>

namespace Tessaro {

SeamAllowanceProperty::SeamAllowanceProperty()
{
    Reset();
    pPuckering = MakeSharedObject<PuckeringProperty>();
    pPuckering->SetElementType(PuckeringProperty::kKindSeamAllowance);
    pPuckering->SetPresetType(1);
}

SeamAllowanceProperty::~SeamAllowanceProperty() = default;

void SeamAllowanceProperty::Reset()
{
    SetName(QStringLiteral("SeamAllowanceProperty"));
    SetElementType(kElementType);
    qsPresetName = QStringLiteral("None");
    iPresetIndex = 0;
    iRenderType = 1;
    iValue1 = 0;
    qsText.clear();
    iValue2 = 0;
    iValue3 = 3;
    iValue4 = 0;
    iValue5 = 0;
    iValue6 = 0;
    pPuckering.reset();
    fValue1 = 5.0f;
    fValue2 = 0.3f;
    bFlag = false;
}

bool SeamAllowanceProperty::LoadBinary(std::FILE* file, const QString& folder, unsigned version)
{
    if (file == nullptr) {
        return false;
    }
    bool ok = ReadQStringFromFile(file, qsPresetName) && LegacyStream::ReadI32(file, iRenderType) &&
              ReadQStringFromFile(file, qsText) && LegacyStream::ReadI32(file, iValue2) &&
              LegacyStream::ReadI32(file, iValue3) && LegacyStream::ReadI32(file, iValue4) &&
              LegacyStream::ReadI32(file, iValue5) && LegacyStream::ReadI32(file, iValue6);
    if (ok && version > 232) {
        float flag = 0.0f;
        ok = LegacyStream::ReadF32(file, fValue1) && LegacyStream::ReadF32(file, fValue2) &&
             LegacyStream::ReadF32(file, flag);
        if (ok) {
            bFlag = flag == 1.0f;
        }
    }
    if (!ok) {
        return false;
    }
    if (pPuckering) {
        pPuckering->SetElementType(PuckeringProperty::kKindSeamAllowance);
        ok = pPuckering->LoadBinary(file, folder, version);
        pPuckering->SetRenderType(iRenderType);
        pPuckering->CheckKind();
    }
    return ok;
}

bool SeamAllowanceProperty::ReadRecordFile(const QString& recordPath, const QString& contentFolder,
                                           const QString& presetPath)
{
    std::FILE* record = OpenFileByMode(recordPath, 2);
    if (record == nullptr) {
        return false;
    }
    std::uint32_t version = 0;
    if (!LegacyStream::ReadU32(record, version)) {
        std::fclose(record);
        return false;
    }
    if (version >= kFirstRefusedVersion) {
        ShowMessageDialog(QStringLiteral("The SAP file was made on the higher version of the software"));
        std::fclose(record);
        return false;
    }
    const bool ok = LoadBinary(record, contentFolder, version);
    std::fclose(record);
    if (ok) {
        qsPresetName = GetFileNameFromPath(RemoveFileExtension(presetPath));
    }
    return ok;
}

bool SeamAllowanceProperty::LoadPreset(QString filePath)
{
    TsFileLoader loader(filePath, TSFILE_USING_QFILE, TsFilePropertyManager::SAP);
    QStringList files;
    if (!PresetContent::Extract(loader, files, QStringLiteral("Failed to read the Seam Allowance preset. Unzip error."),
                                __FILE__)) {
        return false;
    }
    QString contentFolder;
    if (!PresetContent::FindFolder(files, contentFolder)) {
        return true;
    }
    bool result = true;
    for (const QString& file : files) {
        if (PresetContent::HasSuffix(file, ".sap.tmp") && !ReadRecordFile(file, contentFolder, filePath)) {
            result = false;
        }
    }
    return result;
}

} // namespace Tessaro
