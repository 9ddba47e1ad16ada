// The asset container: header, text blocks, previews and the content block.
// (The previews are decoded by the image readers, which images_fuzz covers
// on their own as well.)
#include "fuzzsupport.h"

#include "scenegraph/sceneutility/tsfileloader.h"

#include <QImage>
#include <QStringList>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace Tessaro;
    const QString path = Fuzz::WriteInput(data, size, QStringLiteral("asset.zprj"));
    for (int mode : {TSFILE_USING_QFILE, TSFILE_USING_FILEPOINTER}) {
        TsFileLoader loader(path, mode);
        if (!loader.IsValid()) {
            continue;
        }
        loader.GetMetaDataMap();
        loader.GetSeamvaultIdList();
        QImage image;
        loader.GetThumbnail(image);
        loader.GetPreviewFrontImage(image);
        loader.GetFabricThumbnail(image);
        loader.GetTopstitchFrontThumbnail(image);
        QByteArray bytes;
        loader.GetImageBytes(bytes);
        if (mode == TSFILE_USING_QFILE) {
            loader.GetContentBytes(bytes);
            QStringList files;
            QString folder;
            QString errors;
            bool createFolder = true;
            loader.ExtractContent(files, folder, createFolder, errors);
        } else {
            std::FILE* content = nullptr;
            loader.GetContentFile(&content);
        }
        loader.CloseFile();
    }
    Fuzz::ClearWorkFolder();
    return 0;
}
