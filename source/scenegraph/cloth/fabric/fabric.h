#pragma once

#include "scenegraph/sceneobject/element.h"

#include <QString>

#include <cstdint>

namespace Tessaro {

// The material a garment piece is cut from.
class Fabric : public Element
{
public:
    // Type code 34, named "Fabric" followed by its id.
    Fabric();
    ~Fabric() override;

    using Element::Load;
    using Element::Save;
    // The fabric's record (for now its element keys). The option is handed
    // to the colourway record once fabrics carry one.
    void Save(TsMap& map, std::int32_t option);
    // Reads the keys Save writes; the folder and the version serve the
    // fabric's files and older keys.
    void Load(const TsMap& map, const QString& folder, std::uint32_t version);
};

} // namespace Tessaro
