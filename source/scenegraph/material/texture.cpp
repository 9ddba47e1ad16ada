#include "scenegraph/material/texture.h"

#include "scenegraph/material/image.h"
#include "scenegraph/sceneobject/tsshared.h"
#include "scenegraph/value/tsmap.h"
#include "scenegraph/value/tsvariantlist.h"
#include "scenegraph/property/legacystream.h"
#include "utility/cstreamscanner.h"
#include "utility/fileutility.h"
#include "utility/pathutility.h"
#include "utility/programfolders.h"
#include "utility/stringfileio.h"
#include "utility/textcodec.h"

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QPixmap>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace Tessaro {

namespace {

// The file name of a stored path, whether it was written with "/" or with
// the backslashes of another platform.
QString StoredFileName(const QString& path)
{
    const int cut = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    return cut < 0 ? path : path.mid(cut + 1);
}

bool IsDocumentArtworkPath(const QString& path)
{
    const QString extension = GetFileExtension(path).toLower();
    return extension == QLatin1String("ai") || extension == QLatin1String("pdf");
}

// Paths under the document folder travel with the document, so there only
// the file name says which image it is.
QString ComparablePath(const QString& path)
{
    const QString documentFolder = GetDocumentFolderPath(false);
    if (!documentFolder.isEmpty() && path.startsWith(documentFolder)) {
        return StoredFileName(path);
    }
    return path;
}

} // namespace

Texture::Texture()
{
    InitDefaults();
}

Texture::Texture(const QString& path, const QString& folder)
{
    InitDefaults();
    LoadImage(path, folder, QString(), TsMap());
}

Texture::Texture(const TsMap& map, const QString& folder)
{
    InitDefaults();
    ReadFromMap(map, folder);
}

Texture::Texture(std::FILE* file, const QString& folder, std::uint32_t version, bool binary)
{
    InitDefaults();
    ReadFromStream(file, folder, version, binary);
}

Texture::~Texture() = default;

void Texture::InitDefaults()
{
    // No OpenGL context is asked for here: the image is only decoded when it
    // is drawn, so textures can be built and read without a view.
    SetNameW(L"Texture");
    m_pImage.reset();
    m_Type = TypeMain;
    m_WrapS = 10497;
    m_WrapT = 10497;
    m_MinFilter = 9987;
    m_MagFilter = 9729;
    m_Intensity = 1.0f;
    m_ColorInverted = true;
    m_DisplacementAmount = 0.0f;
    m_DisplacementShift = 0.0f;
    m_DisplacementEdgeLength = 4.0f;
    m_DisplacementWaterLevel = 0.0f;
    m_DisplacementKeepContinuity = false;
    m_AlphaMode = 0;
    m_Translation = Vec2(0.0f, 0.0f);
    m_Scale = Vec2(1.0f, 1.0f);
    m_Angle = 0.0f;
    m_BorderColor = Vec4(0.0f, 0.0f, 0.0f, 0.0f);
    m_CanvasTransparency = true;
}

void Texture::SetAngle(float angle)
{
    float normalized = std::fmod(angle, 360.0f);
    if (normalized < 0.0f) {
        normalized += 360.0f;
    }
    if (normalized >= 360.0f || !std::isfinite(normalized)) {
        normalized = 0.0f;
    }
    m_Angle = normalized;
}

void Texture::Save(TsMap& map)
{
    if (m_pImage) {
        map.SetFilePath("qsFileName", m_pImage->GetFilePath());
        map.SetFilePath("qsAIFileName", m_pImage->GetOriginalFilePath());
        map.Set("qsAIFilePageNo", TsVariant(static_cast<std::int32_t>(m_pImage->GetAIFilePageNo())));
        map.Set("enImageType", TsVariant(static_cast<std::int32_t>(m_pImage->GetImageType())));
        if (m_pImage->NeedsUniqueFileName()) {
            map.SetFilePath("qsUniqueFileName", m_pImage->GetUniqueFileName());
        }
        map.Set("bIsJeanFile", TsVariant(m_pImage->IsJeanFile()));
    }
    map.Set("enType", TsVariant(m_Type));
    map.Set("enWrapS", TsVariant(m_WrapS));
    map.Set("enWrapT", TsVariant(m_WrapT));
    map.Set("enMinFilter", TsVariant(m_MinFilter));
    map.Set("enMagFilter", TsVariant(m_MagFilter));
    map.Set("v4BorderColor", TsVariant(m_BorderColor));
    map.Set("v2Translation", TsVariant(m_Translation));
    map.Set("v2Size", TsVariant(m_Scale));
    map.Set("fSignedAngle", TsVariant(m_Angle));
    map.Set("bColorInverted", TsVariant(m_ColorInverted));
    map.Set("fIntensity", TsVariant(m_Intensity));
    map.Set("fDisplacementAmount", TsVariant(m_DisplacementAmount));
    map.Set("fDisplacementShift", TsVariant(m_DisplacementShift));
    map.Set("fDisplacementEdgeLength", TsVariant(m_DisplacementEdgeLength));
    map.Set("fDisplacementWaterLevel", TsVariant(m_DisplacementWaterLevel));
    map.Set("bDisplacementKeepContinuity", TsVariant(m_DisplacementKeepContinuity));
    map.Set("iAlphaMode", TsVariant(m_AlphaMode));
    TsVariantList layers;
    for (const std::int32_t id : m_LayerIds) {
        layers.Append(TsVariant(id));
    }
    map.Set("listLayer", TsVariant(layers));
    map.Set("bCanvasTransparency", TsVariant(m_CanvasTransparency));
}

void Texture::ReadFromMap(const TsMap& map, const QString& folder)
{
    QString fileName;
    QString documentPath;
    QString uniqueName;
    map.GetFilePath("qsFileName", fileName);
    map.GetFilePath("qsAIFileName", documentPath);
    map.GetFilePath("qsUniqueFileName", uniqueName);
    const QString source = documentPath.isEmpty() ? fileName : documentPath;
    if (!IsDocumentArtworkPath(source)) {
        LoadImage(source, folder, uniqueName, map);
    }
    map.GetStoredEnum("enType", m_Type);
    map.GetStoredEnum("enWrapS", m_WrapS);
    map.GetStoredEnum("enWrapT", m_WrapT);
    map.GetStoredEnum("enMinFilter", m_MinFilter);
    map.GetStoredEnum("enMagFilter", m_MagFilter);
    map.GetVec4("v4BorderColor", m_BorderColor);
    map.GetVec2("v2Translation", m_Translation);
    map.GetVec2("v2Size", m_Scale);
    float angle = m_Angle;
    map.GetFloat("fSignedAngle", angle);
    SetAngle(angle);
    map.GetBool("bColorInverted", m_ColorInverted);
    map.GetFloat("fIntensity", m_Intensity);
    map.GetFloat("fDisplacementAmount", m_DisplacementAmount);
    map.GetFloat("fDisplacementShift", m_DisplacementShift);
    map.GetFloat("fDisplacementEdgeLength", m_DisplacementEdgeLength);
    map.GetFloat("fDisplacementWaterLevel", m_DisplacementWaterLevel);
    map.GetBool("bDisplacementKeepContinuity", m_DisplacementKeepContinuity);
    map.GetInt("iAlphaMode", m_AlphaMode);
    if (m_Type == TypeLegacyMain) {
        m_Type = TypeMain;
    } else if (m_Type == TypeLegacySpecular) {
        m_Type = TypeRoughness;
        m_ColorInverted = false;
    }
    TsVariantList layers;
    if (map.GetList("listLayer", layers)) {
        m_LayerIds.clear();
        for (const TsVariant& value : layers) {
            std::int32_t id = 0;
            if (value.toInt(id)) {
                m_LayerIds.push_back(id);
            }
        }
    }
    map.GetBool("bCanvasTransparency", m_CanvasTransparency);
}

bool Texture::ReadFromStream(std::FILE* file, const QString& folder, std::uint32_t version, bool binary)
{
    if (!file) {
        return false;
    }
    QString path;
    std::int32_t type = m_Type;
    std::int32_t wrapS = m_WrapS;
    std::int32_t wrapT = m_WrapT;
    std::int32_t minFilter = m_MinFilter;
    std::int32_t magFilter = m_MagFilter;
    Vec4 border = m_BorderColor;
    Vec2 translation = m_Translation;
    Vec2 scale = m_Scale;
    float angle = m_Angle;
    bool ok = false;
    if (binary || version > 49) {
        ok = ReadQStringFromFile(file, path) && LegacyStream::ReadI32(file, type) &&
             LegacyStream::ReadI32(file, wrapS) && LegacyStream::ReadI32(file, wrapT) &&
             LegacyStream::ReadI32(file, minFilter) && LegacyStream::ReadI32(file, magFilter) &&
             LegacyStream::ReadF32(file, border.x) && LegacyStream::ReadF32(file, border.y) &&
             LegacyStream::ReadF32(file, border.z) && LegacyStream::ReadF32(file, border.w) &&
             LegacyStream::ReadF32(file, translation.x) && LegacyStream::ReadF32(file, translation.y) &&
             LegacyStream::ReadF32(file, scale.x) && LegacyStream::ReadF32(file, scale.y) &&
             LegacyStream::ReadF32(file, angle);
    } else {
        // Two text lines: the path, then the numbers, read whatever the
        // process locale says a decimal point is.
        CStreamScanner scanner(file);
        std::string pathBytes;
        if (scanner.ReadLine(pathBytes)) {
            path = TextCodec::FromLocal8Bit(pathBytes);
            ok = scanner.ReadInt(type) && scanner.ReadInt(wrapS) && scanner.ReadInt(wrapT) &&
                 scanner.ReadInt(minFilter) && scanner.ReadInt(magFilter) && scanner.ReadFloat(border.x) &&
                 scanner.ReadFloat(border.y) && scanner.ReadFloat(border.z) && scanner.ReadFloat(border.w) &&
                 scanner.ReadFloat(translation.x) && scanner.ReadFloat(translation.y) &&
                 scanner.ReadFloat(scale.x) && scanner.ReadFloat(scale.y) && scanner.ReadFloat(angle);
            std::string rest;
            scanner.ReadLine(rest);
        }
    }
    if (!ok) {
        return false;
    }
    m_Type = type;
    m_WrapS = wrapS;
    m_WrapT = wrapT;
    m_MinFilter = minFilter;
    m_MagFilter = magFilter;
    m_BorderColor = border;
    m_Translation = translation;
    m_Scale = scale;
    SetAngle(angle);
    LoadImage(path, folder, QString(), TsMap());
    if (m_Type == TypeLegacyMain) {
        m_Type = TypeMain;
    } else if (m_Type == TypeLegacySpecular) {
        m_Type = TypeRoughness;
        m_ColorInverted = false;
    }
    return true;
}

bool Texture::LoadImage(const QString& path, const QString& folder, const QString& uniqueName, const TsMap& options)
{
    if (path.isEmpty()) {
        return false;
    }
    QString resolved = path;
    const QString fileName = StoredFileName(path);
    if (!folder.isEmpty() && !fileName.isEmpty()) {
        const QString besideFile = AppendSlash(folder) + fileName;
        if (IsExistingFile(besideFile)) {
            resolved = besideFile;
        }
    }
    if (!IsExistingFile(resolved)) {
        QStringList candidates;
        if (!folder.isEmpty()) {
            if (!uniqueName.isEmpty()) {
                const QString uniqueFile = AppendSlash(folder) + StoredFileName(uniqueName);
                if (IsExistingFile(uniqueFile)) {
                    candidates.append(uniqueFile);
                }
            }
            candidates.append(AppendSlash(folder));
        }
        // The finder matches by the file name, which a path written with
        // backslashes only yields once they are turned into "/".
        resolved = QDir::fromNativeSeparators(QString(resolved).replace(QLatin1Char('\\'), QLatin1Char('/')));
        FindFileInFolders(resolved, candidates);
    }
    if (!IsExistingFile(resolved)) {
        return false;
    }
    auto image = MakeSharedObject<Image>(resolved, options);
    if (!image || image->GetFilePath().isEmpty()) {
        return false;
    }
    SetImage(std::move(image));
    return true;
}

const QPixmap* Texture::GetPixmap() const
{
    return m_pImage ? m_pImage->GetPixmap() : nullptr;
}

QString Texture::GetImageFilePath() const
{
    return m_pImage ? m_pImage->GetFilePath() : QString();
}

bool Texture::IsImageFileExist() const
{
    return m_pImage && IsExistingFile(m_pImage->GetFilePath());
}

bool Texture::HasTransparency() const
{
    if (!m_pImage) {
        return false;
    }
    if (m_Type == TypeMain || m_Type == TypeAlpha || (m_Type == TypeOpacity && m_AlphaMode == 1)) {
        return !m_pImage->IsAlphaAllOpaque();
    }
    if (m_Type == TypeOpacity) {
        return !m_pImage->IsFirstChannelAllMax();
    }
    return false;
}

bool Texture::IsFullyTransparent() const
{
    if (!m_pImage) {
        return false;
    }
    if (m_Type == TypeMain || m_Type == TypeAlpha || (m_Type == TypeOpacity && m_AlphaMode == 1)) {
        return m_pImage->IsAlphaAllClear();
    }
    if (m_Type == TypeOpacity) {
        return m_pImage->IsFirstChannelAllZero();
    }
    return false;
}

void Texture::CopyPlacement(const std::shared_ptr<Texture>& source)
{
    if (!source) {
        return;
    }
    m_Type = source->m_Type;
    m_WrapS = source->m_WrapS;
    m_WrapT = source->m_WrapT;
    m_MinFilter = source->m_MinFilter;
    m_MagFilter = source->m_MagFilter;
    m_Intensity = source->m_Intensity;
    m_ColorInverted = source->m_ColorInverted;
    m_DisplacementAmount = source->m_DisplacementAmount;
    m_DisplacementShift = source->m_DisplacementShift;
    m_DisplacementEdgeLength = source->m_DisplacementEdgeLength;
    m_DisplacementWaterLevel = source->m_DisplacementWaterLevel;
    m_DisplacementKeepContinuity = source->m_DisplacementKeepContinuity;
    m_AlphaMode = source->m_AlphaMode;
    m_Translation = source->m_Translation;
    m_Scale = source->m_Scale;
    SetAngle(source->m_Angle);
    m_BorderColor = source->m_BorderColor;
    m_CanvasTransparency = source->m_CanvasTransparency;
}

void Texture::AssignFrom(const std::shared_ptr<Texture>& source, bool deep)
{
    if (!source) {
        return;
    }
    if (deep) {
        std::shared_ptr<Image> image;
        if (source->m_pImage) {
            image = MakeSharedObject<Image>(source->m_pImage->GetFilePath(), TsMap());
            if (image->GetImageType() == Image::KindNone) {
                // The file is gone: the copy has no image rather than an
                // image of nothing.
                image.reset();
            } else {
                image->SetAIFilePath(source->m_pImage->GetOriginalFilePath());
                image->SetAIFilePageNo(source->m_pImage->GetAIFilePageNo());
            }
        }
        SetImage(std::move(image));
    } else {
        SetImage(source->m_pImage);
    }
    m_LayerIds = source->m_LayerIds;
    CopyPlacement(source);
}

std::shared_ptr<Texture> Texture::GetSharedPointer()
{
    return std::dynamic_pointer_cast<Texture>(Element::GetSharedPointer());
}

bool Texture::IsSameTexture(const Texture& other) const
{
    if (m_Type != other.m_Type) {
        return false;
    }
    if (m_pImage == other.m_pImage) {
        return true;
    }
    if (!m_pImage || !other.m_pImage) {
        return false;
    }
    return ComparablePath(m_pImage->GetFilePath()) == ComparablePath(other.m_pImage->GetFilePath());
}

} // namespace Tessaro
