#include "scenegraph/material/imagezipfiles.h"

#include "scenegraph/material/image.h"
#include "utility/archivenametable.h"
#include "utility/pathutility.h"

#include <QFileInfo>

#include <utility>

namespace Tessaro {

namespace {

QString ChosenImageZipPath(const Image& image, bool useWorkingPaths)
{
    return (useWorkingPaths || !image.HasOriginalFilePath()) ? image.GetFilePath() : image.GetOriginalFilePath();
}

} // namespace

std::vector<ZipNamedFile> ChooseImageZipFiles(const std::set<std::shared_ptr<Image>>& images, int imageNaming,
    bool useWorkingPaths, bool withManifest)
{
    const auto storedName = [withManifest](const QString& name) {
        return withManifest ? ArchiveNameTable::GetArchiveName(name) : name;
    };

    // One per chosen path and kind.
    std::vector<std::pair<std::shared_ptr<Image>, QString>> keptImages;
    for (const std::shared_ptr<Image>& image : images) {
        if (!image) {
            continue;
        }
        const QString chosen = ChosenImageZipPath(*image, useWorkingPaths);
        bool duplicate = false;
        for (const auto& [other, otherPath] : keptImages) {
            duplicate = duplicate
                || (otherPath == chosen && other->IsTextureColorImage() == image->IsTextureColorImage()
                    && other->IsGeneratedNormalMap() == image->IsGeneratedNormalMap());
        }
        if (!duplicate) {
            keptImages.emplace_back(image, chosen);
        }
    }

    std::vector<ZipNamedFile> chosenFiles;
    for (const auto& [image, path] : keptImages) {
        if (useWorkingPaths && image->IsTextureColorImage()) {
            continue;
        }
        if (!QFileInfo(path).isFile()) {
            chosenFiles.push_back(ZipNamedFile {path, path, path});
        } else if (image->NeedsUniqueFileName()) {
            QString name = path;
            if (imageNaming == 0) {
                name = image->MakeUniqueFileName(path);
            } else if (imageNaming == 1) {
                for (const auto& [other, otherPath] : keptImages) {
                    if (other != image && GetFileNameFromPath(otherPath) == GetFileNameFromPath(path)) {
                        name = image->MakeUniqueFileName(otherPath);
                        break;
                    }
                }
            }
            chosenFiles.push_back(ZipNamedFile {path, storedName(name), name});
        } else {
            chosenFiles.push_back(ZipNamedFile {path, storedName(path), path});
        }
        if (image->IsJeanFile()) {
            // The denim source travels with its "_thumbnail" preview.
            QString jeanPath = RemoveFileExtension(path);
            const int marker = jeanPath.lastIndexOf(QLatin1String("_thumbnail"));
            if (marker >= 0) {
                jeanPath = jeanPath.left(marker) + QStringLiteral(".pnge");
            }
            if (QFileInfo(jeanPath).isFile()) {
                chosenFiles.push_back(ZipNamedFile {jeanPath, ArchiveNameTable::GetArchiveName(jeanPath), QString()});
            }
        }
    }
    return chosenFiles;
}

bool ZipFilesWithImages(const QString& zipPath, const std::set<QString>& files,
    const std::set<std::shared_ptr<Image>>& images, int imageNaming, bool useWorkingPaths, bool withManifest)
{
    return ZipFiles(zipPath, files, ChooseImageZipFiles(images, imageNaming, useWorkingPaths, withManifest),
        withManifest);
}

} // namespace Tessaro
