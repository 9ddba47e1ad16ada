#include "scenegraph/cloth/clothitems/zipper/zipperobjmatshape.h"

#include "scenegraph/rendershape/shape.h"
#include "scenegraph/value/tsmap.h"

#include <QDir>
#include <QFileInfo>

namespace Tessaro {

ZipperObjMatShape::ZipperObjMatShape()
    : iObjSizePresetIndex(0)
    , fObjSizePresetSize(0.0f)
{
}

ZipperObjMatShape::~ZipperObjMatShape() = default;

void ZipperObjMatShape::Save(TsMap& map)
{
    MatShape::Save(map);
    if (!m_pShape) {
        return;
    }
    map.Set("iObjSizePresetIndex", TsVariant(iObjSizePresetIndex));
    map.Set("fObjSizePresetSize", TsVariant(fObjSizePresetSize));
    map.SetQString("strObjImageName", QFileInfo(strObjImagePath).fileName());
}

void ZipperObjMatShape::Load(
    const TsMap& map, ShapeTable& shapes, const QString& folder, const PatternList& patterns, int patternIndexOffset)
{
    MatShape::Load(map, shapes, folder, patterns, patternIndexOffset);
    map.GetInt("iObjSizePresetIndex", iObjSizePresetIndex);
    map.GetFloat("fObjSizePresetSize", fObjSizePresetSize);
    QString imageName;
    map.GetQString("strObjImageName", imageName);
    // Only the file name is taken, so a stored name cannot point outside the
    // folder.
    imageName = QFileInfo(imageName).fileName();
    if (!imageName.isEmpty()) {
        strObjImagePath = QDir(folder).filePath(imageName);
    }
}

} // namespace Tessaro
