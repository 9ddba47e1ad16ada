#include "scenegraph/sceneutility/tsfilesaver.h"

#include "scenegraph/material/image.h"
#include "scenegraph/material/imagezipfiles.h"
#include "scenegraph/sceneutility/tsfilepropertymanager.h"
#include "utility/messagedialog.h"
#include "utility/pathutility.h"
#include "utility/programfolders.h"
#include "utility/zippacking.h"

#include <QCoreApplication>
#include <QDir>

#include <utility>

namespace Tessaro {

TsFileSaver::TsFileSaver(const QString& path, int mode)
    : TsFileSaver(path, mode, TsFilePropertyManager::kNoFileType, true)
{
    m_type = TypeFromExtension(GetFileExtension(path));
}

TsFileSaver::TsFileSaver(const QString& path, int mode, int type) : TsFileSaver(path, mode, type, true) {}

TsFileSaver::TsFileSaver(const QString& path, int mode, int type, bool renderFlag)
{
    Reset();
    m_path = path;
    m_via = mode;
    m_type = type;
    m_bRender = renderFlag;
    InitializeWrite();
}

TsFileSaver::~TsFileSaver()
{
    CloseFile();
}

int TsFileSaver::TypeFromExtension(const QString& /*extension*/)
{
    return TsFilePropertyManager::ZEZI;
}

void TsFileSaver::SetThumbnail(QImage image)
{
    if (!image.isNull()) {
        std::swap(m_thumbnail, image);
    }
}

void TsFileSaver::SetTopstitchFrontThumbnail(QImage* image)
{
    if (image) {
        std::swap(*image, m_PreviewTopstitchFrontThumbnailImage);
    }
}

void TsFileSaver::SetTopstitchBackThumbnail(QImage* image)
{
    if (image) {
        std::swap(*image, m_PreviewTopstitchBackThumbnailImage);
    }
}

void TsFileSaver::TakeThumbnail(QImage& image)
{
    if (!m_thumbnail.isNull()) {
        std::swap(m_thumbnail, image);
    }
}

void TsFileSaver::SetApiMetaDataText(const QString& text)
{
    m_apiMetaDataText = text;
}

bool TsFileSaver::CompressContent(const std::set<QString>& files, const std::set<std::shared_ptr<Image>>& images)
{
    const QString folder = GetTemporaryFolder();
    const QString zipPath = folder.isEmpty() ? QString() : QDir(folder).filePath(GetFileNameOnly(m_path));
    if (!files.empty()) {
        if (zipPath.isEmpty() || !ZipFilesWithImages(zipPath, files, images, 1, false, true)) {
            ShowMessageDialog(PlainMessageToHtml(QCoreApplication::translate("TsFileSaver", "Failed to Compression.")
                                                 + QStringLiteral(" : ") + zipPath));
            return false;
        }
    }
    return CreateContent(zipPath);
}

bool TsFileSaver::CompressContentFiles(const std::set<QString>& files)
{
    return CompressContent(files, {});
}

} // namespace Tessaro
