#include "utility/filetypeextension.h"

#include "utility/pathutility.h"

#include <QRegularExpression>

#include <initializer_list>

namespace Tessaro {

namespace {

struct FileTypeRow
{
    std::initializer_list<int> ids;
    std::initializer_list<const char*> accepted;
    const char* appended;
};

const FileTypeRow kFileTypeRows[] = {
    {{0, 33}, {"pac", "png"}, ".pac"},
    {{2}, {"mtn"}, ".mtn"},
    {{3}, {"pos"}, ".pos"},
    {{4}, {"avt"}, ".avt"},
    {{8}, {"anm"}, ".anm"},
    {{9}, {"pan"}, ".pan"},
    {{10}, {"arr"}, ".arr"},
    {{11}, {"mea"}, ".mea"},
    {{12, 21, 56}, {"obj"}, ".obj"},
    {{15}, {"dxf"}, ".dxf"},
    {{16}, {"pdf"}, ".pdf"},
    {{19, 48, 49}, {"png", "jpg"}, ".png"},
    {{22, 23}, {"mc"}, ".mc"},
    {{25}, {"mcx"}, ".mcx"},
    {{26}, {"pc2"}, ".pc2"},
    {{27, 28}, {"mdd"}, ".mdd"},
    {{29, 30}, {"zivi"}, ".zivi"},
    {{32, 34}, {"zezi", "png"}, ".zezi"},
    {{36}, {"pacx"}, ".pacx"},
    {{37}, {"tco"}, ".tco"},
    {{40}, {"avs"}, ".avs"},
    {{41}, {"cmp"}, ".cmp"},
    {{42}, {"cmt"}, ".cmt"},
    {{51}, {"zfab"}, ".zfab"},
    {{55}, {"sew"}, ".sew"},
    {{57}, {"fbx"}, ".fbx"},
    {{58}, {"btn"}, ".btn"},
    {{59}, {"bth"}, ".bth"},
    {{60}, {"lxo"}, ".lxo"},
    {{61}, {"html"}, ".html"},
    {{62}, {"zacs"}, ".zacs"},
    {{63}, {"sst"}, ".sst"},
    {{66, 67}, {"abc"}, ".abc"},
    {{68}, {"zblc"}, ".zblc"},
    {{88}, {"zvrp"}, ".zvrp"},
};

} // namespace

QString EnsureFileTypeExtension(int fileTypeId, const QString& path)
{
    if (path.isEmpty()) {
        return QString();
    }
    const QString extension = GetFileExtension(path);
    for (const FileTypeRow& row : kFileTypeRows) {
        bool matchesId = false;
        for (int id : row.ids) {
            matchesId = matchesId || id == fileTypeId;
        }
        if (!matchesId) {
            continue;
        }
        for (const char* accepted : row.accepted) {
            if (extension.compare(QLatin1String(accepted), Qt::CaseInsensitive) == 0) {
                return path;
            }
        }
        return path + QLatin1String(row.appended);
    }
    return path;
}

QString ApplySaveDialogExtension(
    const QString& path, const QString& filter, const QStringList& extensions, const QString* selectedFilter)
{
    if (path.isEmpty() || extensions.isEmpty()) {
        return path;
    }
    const QString firstFilter
        = filter.isEmpty() ? QString() : filter.split(QRegularExpression(QStringLiteral("(\r\n?|\n)"))).value(0);
    if (firstFilter.isEmpty()) {
        return path;
    }
    if (selectedFilter && selectedFilter->compare(firstFilter, Qt::CaseInsensitive) != 0) {
        return path;
    }
    const QString extension = GetFileExtension(path);
    if (extensions.contains(extension, Qt::CaseInsensitive)) {
        return path;
    }
    return path + QLatin1Char('.') + extensions.first();
}

} // namespace Tessaro
