#include "scenegraph/material/texture.h"

#include "TsSceneGraph/material/materialtestsupport.h"
#include "scenegraph/library.h"
#include "scenegraph/material/image.h"
#include "scenegraph/sceneobject/tsshared.h"
#include "scenegraph/value/tsmap.h"
#include "scenegraph/value/tsvariantlist.h"
#include "support/commadecimallocale.h"
#include "utility/tsfileinfo.h"

#include <QFile>
#include <QPixmap>

#include <gtest/gtest.h>

namespace Tessaro {
namespace {

using MaterialTest::FilePtr;
using MaterialTest::WriteColourImage;

class TextureTest : public MaterialTest::ProgramFolderFixture
{
};

TEST_F(TextureTest, NewTextureSavesItsDefaultsAndNoImageKeys)
{
    auto texture = MakeSharedObject<Texture>();
    TsMap map;
    texture->Save(map);
    std::int32_t value = -1;
    EXPECT_TRUE(map.GetInt("enType", value));
    EXPECT_EQ(value, 0);
    EXPECT_TRUE(map.GetInt("enWrapS", value));
    EXPECT_EQ(value, 10497);
    EXPECT_TRUE(map.GetInt("enMinFilter", value));
    EXPECT_EQ(value, 9987);
    Vec2 size;
    EXPECT_TRUE(map.GetVec2("v2Size", size));
    EXPECT_EQ(size.x, 1.0f);
    bool inverted = false;
    EXPECT_TRUE(map.GetBool("bColorInverted", inverted));
    EXPECT_TRUE(inverted);
    float edge = 0.0f;
    EXPECT_TRUE(map.GetFloat("fDisplacementEdgeLength", edge));
    EXPECT_EQ(edge, 4.0f);
    EXPECT_TRUE(map.Contains("bCanvasTransparency"));
    EXPECT_FALSE(map.Contains("qsFileName"));
    EXPECT_FALSE(map.Contains("enImageType"));
    EXPECT_FALSE(texture->GetPixmap());
    EXPECT_TRUE(texture->GetImageFilePath().isEmpty());
}

TEST_F(TextureTest, MapRoundTripKeepsImageAndPlacement)
{
    ASSERT_TRUE(WriteColourImage(m_Work + "weave.png", Qt::red, 6, 3));
    auto texture = MakeSharedObject<Texture>(m_Work + "weave.png", QString());
    ASSERT_TRUE(texture->GetImage());
    texture->SetType(Texture::TypeNormal);
    texture->SetScale(Vec2(2.0f, 4.0f));
    texture->SetAngle(-90.0f);
    texture->SetTranslation(Vec2(0.25f, 0.5f));
    texture->SetIntensity(0.4f);
    TsMap map;
    texture->Save(map);

    auto loaded = MakeSharedObject<Texture>(map, m_Work);
    ASSERT_TRUE(loaded->GetImage());
    EXPECT_EQ(loaded->GetImageFilePath(), texture->GetImageFilePath());
    EXPECT_EQ(loaded->GetType(), Texture::TypeNormal);
    EXPECT_EQ(loaded->GetScale().y, 4.0f);
    EXPECT_EQ(loaded->GetAngle(), 270.0f);
    EXPECT_EQ(loaded->GetTranslation().x, 0.25f);
    EXPECT_EQ(loaded->GetIntensity(), 0.4f);
    const QPixmap* pixmap = loaded->GetPixmap();
    ASSERT_TRUE(pixmap);
    EXPECT_EQ(pixmap->width(), 6);
}

TEST_F(TextureTest, MissingImagePathIsRelinkedIntoTheFolderBeingRead)
{
    ASSERT_TRUE(WriteColourImage(m_Work + "denim.png", Qt::blue));
    struct Case {
        const char* stored;
        bool found;
    };
    const Case cases[] = {
        {"C:\\Users\\designer\\Textures\\denim.png", true},
        {"/home/someone/gone/denim.png", true},
        {"denim.png", true},
        {"/home/someone/gone/absent.png", false},
    };
    for (const Case& c : cases) {
        TsMap map;
        map.SetQString("qsFileName", QString::fromUtf8(c.stored));
        map.Set("enType", TsVariant(std::int32_t(0)));
        auto texture = MakeSharedObject<Texture>(map, m_Work);
        EXPECT_EQ(texture->GetImage() != nullptr, c.found) << c.stored;
        if (c.found && texture->GetImage()) {
            EXPECT_EQ(QFileInfo(texture->GetImageFilePath()).absoluteFilePath(),
                      QFileInfo(m_Work + "denim.png").absoluteFilePath());
        }
    }
}

TEST_F(TextureTest, ReadingMigratesOldTypesAndSkipsDocumentArtwork)
{
    TsMap specular;
    specular.Set("enType", TsVariant(std::int32_t(3)));
    specular.Set("bColorInverted", TsVariant(true));
    auto roughness = MakeSharedObject<Texture>(specular, QString());
    EXPECT_EQ(roughness->GetType(), Texture::TypeRoughness);
    EXPECT_FALSE(roughness->IsColorInverted());

    TsMap oldMain;
    oldMain.Set("enType", TsVariant(std::int32_t(1)));
    EXPECT_EQ(MakeSharedObject<Texture>(oldMain, QString())->GetType(), Texture::TypeMain);

    TsMap wrongKind;
    wrongKind.Set("enType", TsVariant(4.0f));
    EXPECT_EQ(MakeSharedObject<Texture>(wrongKind, QString())->GetType(), Texture::TypeMain);

    ASSERT_TRUE(WriteColourImage(m_Work + "print.png", Qt::red));
    ASSERT_TRUE(WriteColourImage(m_Work + "print.AI", Qt::red));
    TsMap artwork;
    artwork.SetQString("qsFileName", m_Work + "print.png");
    artwork.SetQString("qsAIFileName", m_Work + "print.AI");
    EXPECT_FALSE(MakeSharedObject<Texture>(artwork, m_Work)->GetImage());
}

TEST_F(TextureTest, AngleIsKeptInOneTurn)
{
    auto texture = MakeSharedObject<Texture>();
    const std::pair<float, float> cases[] = {{-90.0f, 270.0f}, {720.0f, 0.0f}, {359.5f, 359.5f}, {360.0f, 0.0f}};
    for (const auto& [given, kept] : cases) {
        texture->SetAngle(given);
        EXPECT_EQ(texture->GetAngle(), kept) << given;
    }
}

TEST_F(TextureTest, LegacyTextAndBinaryRecords)
{
    ASSERT_TRUE(WriteColourImage(m_Work + "old.png", Qt::green));
    {
        FilePtr text(std::tmpfile());
        std::fputs("C:\\old\\old.png\n", text.get());
        std::fputs("3 10497 33071 9987 9729 0 0 0 1 0.5 0.25 2 3 15\n", text.get());
        std::rewind(text.get());
        auto texture = MakeSharedObject<Texture>();
        ASSERT_TRUE(texture->ReadFromStream(text.get(), m_Work, 49, false));
        EXPECT_EQ(texture->GetType(), Texture::TypeRoughness);
        EXPECT_EQ(texture->GetWrapT(), 33071);
        EXPECT_EQ(texture->GetScale().y, 3.0f);
        EXPECT_EQ(texture->GetAngle(), 15.0f);
        EXPECT_TRUE(texture->GetImage());
    }
    {
        FilePtr text(std::tmpfile());
        std::fputs("old.png\n1 2 3\n", text.get());
        std::rewind(text.get());
        auto texture = MakeSharedObject<Texture>();
        EXPECT_FALSE(texture->ReadFromStream(text.get(), m_Work, 49, false));
        EXPECT_EQ(texture->GetWrapS(), 10497) << "a damaged line leaves the defaults";
    }
}

TEST_F(TextureTest, LegacyTextRecordIgnoresTheProcessLocale)
{
    ASSERT_TRUE(WriteColourImage(m_Work + "old.png", Qt::green));
    FilePtr text(std::tmpfile());
    std::fputs("old.png\n3 10497 33071 9987 9729 0.75 0 0 1 0.5 0.25 2.5 3 15.5  \nnext\n", text.get());
    std::rewind(text.get());
    Tessaro::Test::ScopedCommaDecimalLocale locale;
    ASSERT_TRUE(locale.IsActive()) << locale.Error().toStdString();
    auto texture = MakeSharedObject<Texture>();
    ASSERT_TRUE(texture->ReadFromStream(text.get(), m_Work, 49, false));
    EXPECT_EQ(texture->GetBorderColor().x, 0.75f);
    EXPECT_EQ(texture->GetTranslation().x, 0.5f);
    EXPECT_EQ(texture->GetTranslation().y, 0.25f);
    EXPECT_EQ(texture->GetScale().x, 2.5f);
    EXPECT_EQ(texture->GetAngle(), 15.5f);
    char after[8] = {};
    ASSERT_NE(std::fgets(after, sizeof(after), text.get()), nullptr);
    EXPECT_STREQ(after, "next\n") << "the record ends with its second line";
}

TEST_F(TextureTest, LoadTextureRegistersAndRemembersTheFile)
{
    ASSERT_TRUE(WriteColourImage(m_Work + "library.png", Qt::red));
    Library* library = Library::GetInstance();
    EXPECT_FALSE(library->LoadTexture(m_Work + "absent.png", QString()));
    auto texture = library->LoadTexture(m_Work + "library.png", QString());
    ASSERT_TRUE(texture);
    EXPECT_EQ(library->FindTextureByPath(texture->GetImageFilePath()), texture);
    EXPECT_EQ(library->GetFileInfo(FileRecordKind::Texture).GetFilePath(), m_Work + "library.png");
    const QString path = texture->GetImageFilePath();
    texture.reset();
    EXPECT_FALSE(library->FindTextureByPath(path)) << "the library holds textures weakly";
}

} // namespace
} // namespace Tessaro
