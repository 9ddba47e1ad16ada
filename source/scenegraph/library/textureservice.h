#pragma once

#include <QString>

#include <memory>
#include <vector>

namespace Tessaro {

class DocumentFileService;
class Texture;

// The textures of the document. Loading a texture also updates the texture
// file record, so the service works with the document's file records.
class TextureService
{
public:
    explicit TextureService(DocumentFileService& files);

    // A texture of the image file path (a relative or missing path is looked
    // for in folder), registered; its folder is remembered for the next file
    // dialog. Empty when the image file cannot be found.
    std::shared_ptr<Texture> LoadTexture(const QString& path, const QString& folder);
    // Keeps a weak reference to the texture; expired entries are dropped.
    void RegisterTexture(const std::shared_ptr<Texture>& texture);
    // The first live registered texture whose image file path equals path.
    std::shared_ptr<Texture> FindTextureByPath(const QString& path) const;

private:
    DocumentFileService& m_files;
    std::vector<std::weak_ptr<Texture>> m_registeredTextures;
};

} // namespace Tessaro
