#include "scenegraph/library/textureservice.h"

#include "scenegraph/library.h"

#include "scenegraph/library/documentfileservice.h"

#include "scenegraph/material/texture.h"
#include "scenegraph/sceneobject/tsshared.h"
#include "utility/pathutility.h"
#include "utility/settingsstore.h"

#include <QVariant>

#include <algorithm>

namespace Tessaro {

TextureService::TextureService(DocumentFileService& files)
    : m_files(files)
{
}

std::shared_ptr<Texture> TextureService::LoadTexture(const QString& path, const QString& folder)
{
    auto texture = MakeSharedObject<Texture>(path, folder);
    if (!texture || !texture->IsImageFileExist()) {
        return nullptr;
    }
    RegisterTexture(texture);
    QString textureFolder;
    GetFolderPathOfFile(texture->GetImageFilePath(), textureFolder);
    SetSettingValue(QStringLiteral("Path"), QStringLiteral("LastLoadedTextureImageFilePath"), textureFolder);
    m_files.SetFileInfo(FileRecordKind::Texture, texture->GetImageFilePath());
    return texture;
}

void TextureService::RegisterTexture(const std::shared_ptr<Texture>& texture)
{
    if (texture) {
        m_registeredTextures.push_back(texture);
    }
    m_registeredTextures.erase(std::remove_if(m_registeredTextures.begin(), m_registeredTextures.end(),
                                              [](const std::weak_ptr<Texture>& entry) { return entry.expired(); }),
                               m_registeredTextures.end());
}

std::shared_ptr<Texture> TextureService::FindTextureByPath(const QString& path) const
{
    for (const std::weak_ptr<Texture>& entry : m_registeredTextures) {
        const std::shared_ptr<Texture> texture = entry.lock();
        if (texture && texture->GetImageFilePath() == path) {
            return texture;
        }
    }
    return nullptr;
}

// The Library's operations of this concern forward here; they sit in this
// file so that a program links the service only when it uses it.

std::shared_ptr<Texture> Library::LoadTexture(const QString& path, const QString& folder)
{
    return m_pTextures->LoadTexture(path, folder);
}

void Library::RegisterTexture(const std::shared_ptr<Texture>& texture)
{
    m_pTextures->RegisterTexture(texture);
}

std::shared_ptr<Texture> Library::FindTextureByPath(const QString& path) const
{
    return m_pTextures->FindTextureByPath(path);
}

} // namespace Tessaro
