#pragma once

#include "scenegraph/rendershape/matshape.h"

#include <QString>

#include <cstdint>

namespace Tessaro {

// The render shape of a zipper part (slider, puller or stopper): a render
// shape that remembers the part model's size preset and image.
class ZipperObjMatShape : public MatShape
{
public:
    ZipperObjMatShape();
    ~ZipperObjMatShape() override;

    void Save(TsMap& map) override;
    // The render shape's keys, then "iObjSizePresetIndex",
    // "fObjSizePresetSize" and "strObjImageName" (a file name under folder).
    void Load(const TsMap& map, ShapeTable& shapes, const QString& folder, const PatternList& patterns,
        int patternIndexOffset) override;

    std::int32_t GetObjSizePresetIndex() const { return iObjSizePresetIndex; }
    float GetObjSizePresetSize() const { return fObjSizePresetSize; }
    const QString& GetObjImagePath() const { return strObjImagePath; }

protected:
    std::int32_t iObjSizePresetIndex;
    float fObjSizePresetSize;
    QString strObjImagePath;
};

} // namespace Tessaro
