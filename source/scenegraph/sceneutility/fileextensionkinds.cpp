#include "scenegraph/sceneutility/fileextensionkinds.h"

#include "scenegraph/library.h"
#include "utility/fileutility.h"

#include <QStringList>

#include <initializer_list>

namespace Tessaro {

namespace {

// An entry that counts only while an optional function is on (-1: always).
struct ExtensionEntry
{
    const char* extension;
    int plugIn;
};

bool IsPlugInOn(int plugIn)
{
    return plugIn < 0 || Library::GetInstance()->IsPlugInEnabled(plugIn);
}

bool ContainsExtension(std::initializer_list<ExtensionEntry> entries, const QString& extension)
{
    for (const ExtensionEntry& entry : entries) {
        if (IsPlugInOn(entry.plugIn)
            && extension.compare(QLatin1String(entry.extension), Qt::CaseInsensitive) == 0) {
            return true;
        }
    }
    return false;
}

bool ContainsExtension(std::initializer_list<const char*> entries, const QString& extension)
{
    for (const char* entry : entries) {
        if (extension.compare(QLatin1String(entry), Qt::CaseInsensitive) == 0) {
            return true;
        }
    }
    return false;
}

const char kImageFilterText[] =
    "*.jpg *.jpeg *.png *.bmp *.wbmp *.psd *.ico *.tga *.tif *.tiff *.gif *.mng *.jng *.dds *.hdr *.koa *.lbm "
    "*.iff *.pbm *.pcd *.pcx *.pgm *.ppm *.ras *.cut *.xmb *.xpm *.sgi *.g3 *.exr *.j2k *.jp2 *.pfm *.pict *.pct";

} // namespace

bool IsSupportedFileExtension(const QString& extension)
{
    return ContainsExtension(
        {{"amx", -1},   {"aam", -1},   {"aama", -1},  {"avt", -1},   {"avs", -1},   {"arr", -1},   {"anm", -1},
         {"cmt", -1},   {"cmp", -1},   {"obj", -1},   {"mdd", -1},   {"mc", -1},    {"mcx", -1},   {"mea", -1},
         {"zip", -1},   {"mtn", -1},   {"pc2", -1},   {"pac", -1},   {"pos", -1},   {"pan", -1},   {"pacx", -1},
         {"tco", -1},   {"zezi", -1},  {"zivi", -1},  {"sst", -1},   {"fbx", -1},   {"zacs", -1},  {"fab", -1},
         {"zfab", -1},  {"smp", -1},   {"rdp", -1},   {"ptp", -1},   {"abc", -1},   {"zblc", -1},  {"ztxr", -1},
         {"cpt", -1},   {"trm", -1},   {"dae", 101},  {"dxf", 0},    {"ai", 2},     {"pdf", 2},    {"axf", 151},
         {"zsd", -1},   {"zpl", -1},   {"zsp", -1},   {"samd", 102}, {"sim", 102},  {"cfg", -1},   {"py", 109},
         {"avac", -1},  {"avte", -1},  {"glb", 148},  {"gltf", 148}, {"prt", 156},  {"avacp", -1}, {"jean5", 164},
         {"jean", 164}, {"sbsar", 137}},
        extension);
}

bool IsOpenableFileExtension(const QString& extension)
{
    if (IsImageFileExtension(extension)) {
        return true;
    }
    return ContainsExtension({{"avt", -1},
                              {"pacx", -1},
                              {"pac", -1},
                              {"zezi", -1},
                              {"zivi", -1},
                              {"dxf", -1},
                              {"aama", -1},
                              {"dae", -1},
                              {"obj", -1},
                              {"stl", -1},
                              {"zip", -1},
                              {"zacs", -1},
                              {"pos", -1},
                              {"mtn", -1},
                              {"samd", 102},
                              {"sim", 102},
                              {"avac", -1},
                              {"avte", -1},
                              {"gltf", 148},
                              {"glb", 148}},
                             extension);
}

bool IsContainerFileExtension(const QString& extension)
{
    return ContainsExtension({"zezi", "zivi", "avt", "pos", "anm", "fab", "zfab", "stp", "sew", "sap", "mstp",
                              "zacs", "sst", "btn", "bth", "ptp", "zblc", "trm", "zsd", "zpl", "zsp", "prt"},
                             extension);
}

bool IsPreviewFileExtension(const QString& extension)
{
    return ContainsExtension({"zivi", "zezi", "trm", "zpl", "zsd", "zsp", "avt"}, extension);
}

bool IsTextureFileExtension(const QString& extension)
{
    return ContainsExtension({{"bmp", -1},
                              {"gif", -1},
                              {"jpg", -1},
                              {"jpeg", -1},
                              {"png", -1},
                              {"pbm", -1},
                              {"pgm", -1},
                              {"ppm", -1},
                              {"tiff", -1},
                              {"xbm", -1},
                              {"xpm", -1},
                              {"xtex", -1},
                              {"jean", 164},
                              {"jean5", 164},
                              {"sbsar", -1}},
                             extension);
}

bool IsImageFileExtension(const QString& extension)
{
    QString filter = QString::fromLatin1(kImageFilterText);
    if (IsPlugInOn(137)) {
        filter += QLatin1String(" *.sbsar");
    }
    filter.remove(QLatin1String("*."));
    const QStringList parts = filter.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString& part : parts) {
        if (part.compare(extension, Qt::CaseInsensitive) == 0) {
            return true;
        }
    }
    return false;
}

QString GetFileIconName(const QString& extension)
{
    static const QStringList kIconExtensions = {
        "anm",  "arr", "avs",  "avt",  "cmp",  "cmt",  "fab",  "zfab", "mea",  "mtn",  "pac",
        "pan",  "pos", "tco",  "zezi", "zivi", "dae",  "obj",  "dxf",  "zip",  "mc",   "pc2",
        "mdd",  "stl", "pacx", "amx",  "fbx",  "smp",  "rdp",  "xtex", "cfg",  "pdf",  "ai",
        "gltf", "glb", "zacs", "avac", "avacp", "apf", "avte", "avtp"};
    if (kIconExtensions.contains(extension, Qt::CaseSensitive)) {
        return QLatin1String("library_img_file_") + extension + QLatin1String(".svg");
    }
    return QStringLiteral("library_img_file_other.svg");
}

std::FILE* OpenFileByMode(const QString& path, int mode)
{
    static const char* const kModes[] = {"wb", "w", "rb", "r"};
    if (mode < 0 || mode > 3) {
        return nullptr;
    }
    return OpenFileWithMode(path, kModes[mode]);
}

std::FILE* OpenFileWithMode(const QString& path, const char* mode)
{
    if (path.isEmpty() || !mode) {
        return nullptr;
    }
    return OpenFileUtf8(path, mode);
}

int CloseFileHandle(std::FILE* file)
{
    if (!file) {
        return -1;
    }
    return std::fclose(file);
}

} // namespace Tessaro
