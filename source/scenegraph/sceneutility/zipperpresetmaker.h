#pragma once

#include <QString>
#include <QStringList>

#include <array>

namespace Tessaro {

class Library;
struct ObjImportOption;
struct Vec3;

// The scene side of the zipper preset maker: the document service that
// replaces the scene with the trim objects of a preset's OBJ models, and the
// reset at the end of a run. Installed by the document layer; without one
// the maker writes the presets from the files alone.
class ZipperPresetScene
{
public:
    virtual ~ZipperPresetScene() = default;
    // Resets the scene, then loads every ".obj" path as a trim object.
    virtual void LoadTrimObjects(const QStringList& paths, const ObjImportOption& option, const Vec3& offset) = 0;
    virtual void ResetScene() = 0;
};

// Developer tool: turns folders of OBJ models of zipper parts into zipper
// preset containers. The chosen folder holds "Slider/", "Puller/" and
// "Stopper/"; every group of models of one base name becomes a ".zsd",
// ".zpl" or ".zsp" preset beside those folders, packing the OBJ, MTL and JPG
// files with a PNG thumbnail captured from the 3D view through the main
// frame. Problems and the end of a run are reported in message dialogs.
class ZipperPresetMaker
{
public:
    struct PresetKind
    {
        const char* subfolder;
        const char* extension;
        int fileType;
        // Characters dropped from a model's base name: the stopper models of
        // one preset differ in their last two characters.
        int droppedCharacters;
    };
    static const std::array<PresetKind, 3>& GetPresetKinds();

    // The scene may be null (nothing is loaded or reset).
    ZipperPresetMaker(Library& library, ZipperPresetScene* scene);

    // The whole command: asks for the folder (starting at the remembered
    // one), makes the presets with auto-save off, remembers the folder and
    // reports the end. An empty answer (cancelled, or no dialogs) ends the
    // run before anything is touched.
    void Run();
    // Makes the presets of a folder ending in "/". False when a preset could
    // not be made; the run stops at that preset.
    bool MakePresets(const QString& folder);

    // Base names of the model file names, in order, without duplicates
    // (letter case ignored): the text before the last "." less the dropped
    // characters. Names that leave no base are passed over.
    static QStringList CollectBaseNames(const QStringList& modelNames, int droppedCharacters);
    // The model names of a base name: those equal to it once ".obj" and the
    // dropped characters are cut off.
    static QStringList CollectPartNames(const QStringList& modelNames, const QString& baseName, int droppedCharacters);

private:
    bool MakePreset(const QString& folder, const PresetKind& kind, const QString& subfolderPath,
        const QString& baseName, const QStringList& modelNames);

    Library& m_library;
    ZipperPresetScene* m_pScene;
};

// The main window's command; uses the installed scene service.
void MakeZipperPresets();
// Installs the scene service (not owned); null removes it.
void SetZipperPresetScene(ZipperPresetScene* scene);

} // namespace Tessaro
