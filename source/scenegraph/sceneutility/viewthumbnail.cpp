#include "scenegraph/sceneutility/viewthumbnail.h"

#include "scenegraph/sceneutility/mainframebase.h"
#include "scenegraph/library.h"
#include "utility/fileutility.h"
#include "utility/messagedialog.h"
#include "utility/pathutility.h"
#include "utility/safefilewriting.h"
#include "utility/tsassert.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QSize>

#include <memory>

namespace Tessaro {
namespace {

constexpr int kMaxThumbnailSide = 4096;

} // namespace

bool SaveViewThumbnail(const QString& path, int width, int height)
{
    if (width < 1 || height < 1 || width > kMaxThumbnailSide || height > kMaxThumbnailSide) {
        AppendBugReportText(PlainMessageToHtml(QStringLiteral("Boundary Error for parameters while saving thumbnail "
                                                              "image - file path:%1, width: %2, height: %3")
                                                   .arg(path)
                                                   .arg(width)
                                                   .arg(height)),
            QStringLiteral("E12019"), __FILE__, __LINE__);
        return false;
    }
    if (path.isEmpty()) {
        return false;
    }
    if (!CanWriteInFolderOf(path)) {
        return false;
    }
    MainFrameBase* frame = Library::GetInstance()->GetMainFrame();
    if (!frame) {
        return false;
    }
    const std::unique_ptr<QImage> image = frame->RenderThumbnail(QSize(width, height), false);
    if (!image || image->isNull()) {
        return false;
    }
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!image->save(&buffer, "PNG")) {
        return false;
    }
    // Temporary file + rename: a failed write keeps an older picture whole.
    return WriteBytesToFile(path, png);
}

bool SaveCompanionThumbnail(const QString& path, int width, int height)
{
    if (path.isEmpty()) {
        return false;
    }
    const QString extension = GetFileExtension(path).toLower();
    if (extension != QLatin1String("zivi") && extension != QLatin1String("zezi") && extension != QLatin1String("zblc")) {
        return false;
    }
    return SaveViewThumbnail(ReplaceFileExtension(path, QStringLiteral("png")), width, height);
}

} // namespace Tessaro
