#pragma once

#include "scenegraph/sceneutility/tsfilemetadataheader.h"

#include <QImage>
#include <QString>

namespace Tessaro {

// The pictures of a container (the spare slot has none) and the texts of
// its two blocks: the API metadata JSON and the platform-id JSON.
class TsFileSeamvaultHeader : public TsFileMetaDataHeader
{
protected:
    QImage m_thumbnail;
    QImage m_PreviewFrontImage;
    QImage m_PreviewLeftImage;
    QImage m_PreviewBackImage;
    QImage m_FabricThumbnailImage;
    QImage m_PreviewTopstitchFrontThumbnailImage;
    QImage m_PreviewTopstitchBackThumbnailImage;
    QImage m_CustomFabricThumbnailImage;
    QString m_apiMetaDataText;
    QString m_seamvaultIdText;
};

} // namespace Tessaro
