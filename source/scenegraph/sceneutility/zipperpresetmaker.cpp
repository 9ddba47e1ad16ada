#include "scenegraph/sceneutility/zipperpresetmaker.h"

#include "scenegraph/compatibility/obj/objimportoption.h"
#include "scenegraph/geometry/vec3.h"
#include "scenegraph/library.h"
#include "scenegraph/sceneutility/tsfilepropertymanager.h"
#include "scenegraph/sceneutility/tsfilesaver.h"
#include "utility/dialogpresenter.h"
#include "utility/messagedialog.h"
#include "utility/programfolders.h"
#include "utility/settingsstore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>

#include <set>

namespace Tessaro {

namespace {

const QString kSettingsSection = QStringLiteral("Path");
const QString kLastFolderKey = QStringLiteral("LastZipperPresetSaveFolderPath");

ZipperPresetScene* g_pScene = nullptr;

QString Tr(const char* text)
{
    return QCoreApplication::translate("ZipperPresetMaker", text);
}

// The folder question goes through the utilities' dialog hook; without
// dialogs nobody could answer, so the answer is empty.
QString AskForFolder(const QString& caption, const QString& startFolder)
{
    if (!CanShowMessageDialog()) {
        return QString();
    }
    return GetDialogPresenter()->ChooseFolder(caption, startFolder);
}

QString TextBeforeLastDot(const QString& name)
{
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? name : name.left(dot);
}

ObjImportOption MakeImportOption()
{
    ObjImportOption option;
    option.sourceAxisX = 0;
    option.sourceAxisY = 1;
    option.sourceAxisZ = 2;
    option.bNoScaling = false;
    option.fScale = 10.0f;
    return option;
}

} // namespace

const std::array<ZipperPresetMaker::PresetKind, 3>& ZipperPresetMaker::GetPresetKinds()
{
    static const std::array<PresetKind, 3> kinds = {{
        {"Slider/", ".zsd", TsFilePropertyManager::ZSD, 0},
        {"Puller/", ".zpl", TsFilePropertyManager::ZPL, 0},
        {"Stopper/", ".zsp", TsFilePropertyManager::ZSP, 2},
    }};
    return kinds;
}

ZipperPresetMaker::ZipperPresetMaker(Library& library, ZipperPresetScene* scene)
    : m_library(library)
    , m_pScene(scene)
{
}

void ZipperPresetMaker::Run()
{
    const QString startFolder = GetSettingValue(kSettingsSection, kLastFolderKey, QStringLiteral("c:/")).toString();
    QString folder = AskForFolder(Tr("Zipper Preset Save Folder"), startFolder);
    if (folder.isEmpty()) {
        return;
    }
    if (!folder.endsWith(QLatin1Char('/'))) {
        folder += QLatin1Char('/');
    }

    const bool autoSave = m_library.IsAutoSave();
    m_library.SetAutoSave(false);
    if (MakePresets(folder)) {
        SetSettingValue(kSettingsSection, kLastFolderKey, folder);
        ShowMessageDialog(Tr("Making zsd, zpl, zsp is finished."));
    }
    m_library.SetAutoSave(autoSave);
    if (m_pScene) {
        m_pScene->ResetScene();
    }
}

bool ZipperPresetMaker::MakePresets(const QString& folder)
{
    for (const PresetKind& kind : GetPresetKinds()) {
        const QString subfolderPath = folder + QLatin1String(kind.subfolder);
        const QDir dir(subfolderPath);
        if (!dir.exists()) {
            ShowMessageDialog(subfolderPath + Tr(" does not exist."));
            continue;
        }
        QStringList modelNames;
        for (const QString& name : dir.entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase)) {
            if (name.contains(QLatin1String(".obj"), Qt::CaseInsensitive)) {
                modelNames.append(name);
            }
        }
        for (const QString& baseName : CollectBaseNames(modelNames, kind.droppedCharacters)) {
            if (!MakePreset(folder, kind, subfolderPath, baseName, modelNames)) {
                return false;
            }
        }
    }
    return true;
}

bool ZipperPresetMaker::MakePreset(const QString& folder, const PresetKind& kind, const QString& subfolderPath,
    const QString& baseName, const QStringList& modelNames)
{
    QStringList objPaths;
    std::set<QString> files;
    for (const QString& name : CollectPartNames(modelNames, baseName, kind.droppedCharacters)) {
        const QString objPath = subfolderPath + name;
        objPaths.append(objPath);
        files.insert(objPath);
        const QString stem = TextBeforeLastDot(name);
        for (const QString& companion :
            {subfolderPath + stem + QStringLiteral(".mtl"), subfolderPath + stem + QStringLiteral(".jpg")}) {
            if (QFileInfo(companion).isFile()) {
                files.insert(companion);
            } else {
                ShowMessageDialog(companion + Tr(" does not exist."));
            }
        }
    }

    if (m_pScene) {
        m_pScene->LoadTrimObjects(objPaths, MakeImportOption(), Vec3(0.0f, 0.0f, 0.0f));
    }

    const QString presetName = baseName + QLatin1String(kind.extension);
    TsFileSaver saver(folder + presetName, 0, kind.fileType, true);

    // A writer made for a new file holds no picture: capture the view first.
    saver.RenderThumbnails();
    QImage thumbnail;
    saver.TakeThumbnail(thumbnail);
    QString workFolder;
    const QString pngPath
        = GetTemporaryFolderPath(workFolder) ? workFolder + baseName + QStringLiteral(".png") : QString();
    if (thumbnail.isNull() || pngPath.isEmpty() || !thumbnail.save(pngPath, "PNG")) {
        ShowMessageDialog(Tr("Failed to making thumbnail image."));
        return false;
    }
    saver.SetThumbnail(thumbnail);
    files.insert(pngPath);

    if (!saver.CompressContentFiles(files) || !saver.SaveFile()) {
        ShowMessageDialog(Tr("Failed to making ") + presetName);
        return false;
    }
    return true;
}

QStringList ZipperPresetMaker::CollectBaseNames(const QStringList& modelNames, int droppedCharacters)
{
    QStringList baseNames;
    for (const QString& name : modelNames) {
        QString base = TextBeforeLastDot(name);
        base.chop(droppedCharacters);
        // A name with nothing left would make a preset without a name.
        if (base.isEmpty() || baseNames.contains(base, Qt::CaseInsensitive)) {
            continue;
        }
        baseNames.append(base);
    }
    return baseNames;
}

QStringList ZipperPresetMaker::CollectPartNames(
    const QStringList& modelNames, const QString& baseName, int droppedCharacters)
{
    QStringList parts;
    const int cut = 4 + droppedCharacters;
    for (const QString& name : modelNames) {
        if (name.size() > cut && name.left(name.size() - cut) == baseName) {
            parts.append(name);
        }
    }
    return parts;
}

void MakeZipperPresets()
{
    ZipperPresetMaker(*Library::GetInstance(), g_pScene).Run();
}

void SetZipperPresetScene(ZipperPresetScene* scene)
{
    g_pScene = scene;
}

} // namespace Tessaro
