#pragma once

#include <QString>

namespace Tessaro {

// The platform ids of one zipper's parts; an empty text is no id.
struct ZipperSeamvaultIds
{
    QString pullerId;
    QString sliderId;
    QString topStopperId;
    QString bottomStopperId;
};

} // namespace Tessaro
