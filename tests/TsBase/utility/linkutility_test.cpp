#include "utility/linkutility.h"

#include "utility/servicehost.h"
#include "utility/programfolders.h"

#include <QDir>
#include <QFile>
#include <QMimeData>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

namespace Tessaro {
namespace {

class LinkUtilityTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        SetApplicationDirPathOverride(m_dir.path());
        SetUrlOpenHandler([this](const QUrl& url) {
            m_opened.push_back(url);
            return true;
        });
    }
    void TearDown() override
    {
        SetApplicationDirPathOverride(QString());
        SetUrlOpenHandler(nullptr);
        SetServiceHost(QString());
    }
    void WriteOverride(const QByteArray& text) const
    {
        QFile file(QDir(m_dir.path()).filePath(QStringLiteral("QOR_URL.txt")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    QTemporaryDir m_dir;
    std::vector<QUrl> m_opened;
};

TEST_F(LinkUtilityTest, OverrideFileEntries)
{
    WriteOverride("api:alpha\nsite: beta \ndmixcloud:cloud.local\nweird:https://x\nseamvaultapi:vault\n");
    EXPECT_EQ(ReadUrlOverride(QStringLiteral("site")), QStringLiteral("beta"));
    EXPECT_EQ(ReadUrlOverride(QStringLiteral("api")), QStringLiteral("alpha"));
    EXPECT_EQ(ReadUrlOverride(QStringLiteral("Site")), QString());
    EXPECT_EQ(GetMaterialCloudHost(), QStringLiteral("cloud.local"));
    // The line with a scheme splits into three parts and ends the reading.
    EXPECT_EQ(GetSeamvaultApiHost(), QString());

    WriteOverride("api:alpha\n\nsite:late\n");
    EXPECT_EQ(ReadUrlOverride(QStringLiteral("site")), QString());
}

TEST_F(LinkUtilityTest, BuiltInAddressesWithoutOverrideFile)
{
    EXPECT_EQ(GetSeamvaultApiHost(), QString());
    EXPECT_FALSE(GetMaterialCloudHost().isEmpty());
    const QUrl site(GetWebSiteAddress());
    EXPECT_TRUE(site.isValid());
    EXPECT_EQ(site.scheme(), QStringLiteral("https"));
}

TEST_F(LinkUtilityTest, WebSitePagesAreEncoded)
{
    WriteOverride("site:www.example.org\n");
    // A value without a scheme is not a usable site address.
    EXPECT_FALSE(MakeWebSiteUrl(QStringLiteral("/move/1103")).isValid());

    QFile::remove(QDir(m_dir.path()).filePath(QStringLiteral("QOR_URL.txt")));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("name"), QStringLiteral("a&b=c #d"));
    const QUrl url = MakeWebSiteUrl(QStringLiteral("/move/1103"), query);
    ASSERT_TRUE(url.isValid());
    // The value cannot add query items or a fragment.
    EXPECT_FALSE(url.hasFragment());
    EXPECT_EQ(QUrlQuery(url).queryItems().size(), 1);
    EXPECT_TRUE(url.toString(QUrl::FullyEncoded).endsWith(QStringLiteral("/move/1103?name=a%26b%3Dc%20%23d")))
        << url.toString(QUrl::FullyEncoded).toStdString();
    EXPECT_EQ(QUrlQuery(url).queryItemValue(QStringLiteral("name"), QUrl::FullyDecoded), QStringLiteral("a&b=c #d"));
    EXPECT_EQ(url.path(), QStringLiteral("/move/1103"));
}

TEST_F(LinkUtilityTest, ErrorLogUrl)
{
    SetServiceHost(QString());
    EXPECT_EQ(GetErrorLogUrl(), QString());
    SetServiceHost(QStringLiteral("api.example.org"));
    EXPECT_EQ(GetErrorLogUrl(), QStringLiteral("https://api.example.org/errorlog"));
    // A host text that would change the address is refused.
    SetServiceHost(QStringLiteral("evil.example/x?y"));
    EXPECT_EQ(GetErrorLogUrl(), QString());
    SetServiceHost(QStringLiteral("user@evil.example"));
    EXPECT_EQ(GetErrorLogUrl(), QString());
}

TEST_F(LinkUtilityTest, BlockedUrls)
{
    EXPECT_TRUE(IsBlockedUrl(QUrl(QStringLiteral("ABOUT:BLANK"))));
    EXPECT_TRUE(IsBlockedUrl(QUrl(QStringLiteral("about:blank#blocked"))));
    EXPECT_FALSE(IsBlockedUrl(QUrl(QStringLiteral("about:config"))));
    EXPECT_FALSE(IsBlockedUrl(QUrl(QStringLiteral("blank"))));
    EXPECT_FALSE(IsBlockedUrl(QUrl()));
    EXPECT_FALSE(IsBlockedUrl(QUrl(QStringLiteral("https://example.org/blank"))));
}

TEST_F(LinkUtilityTest, OpenUrlOrLocalFileGoesThroughTheHandler)
{
    EXPECT_TRUE(OpenUrlOrLocalFile(QStringLiteral("\\tmp\\docs\\a.pdf")));
    EXPECT_TRUE(OpenUrlOrLocalFile(QStringLiteral("https://example.org/page")));
    EXPECT_FALSE(OpenUrlOrLocalFile(QStringLiteral("about:blank")));
    EXPECT_FALSE(OpenUrlOrLocalFile(QStringLiteral("  ")));
    ASSERT_EQ(m_opened.size(), 2u);
    EXPECT_TRUE(m_opened[0].isLocalFile());
    EXPECT_EQ(m_opened[0].toLocalFile(), QStringLiteral("/tmp/docs/a.pdf"));
    EXPECT_EQ(m_opened[1].host(), QStringLiteral("example.org"));

    SetUrlOpenHandler(nullptr);
    EXPECT_FALSE(OpenUrlOrLocalFile(QStringLiteral("https://example.org/page")));
}

TEST_F(LinkUtilityTest, LinksFromTextHtmlAndXml)
{
    QString link = QStringLiteral("unchanged");
    EXPECT_FALSE(GetLinkFromText(QStringLiteral("about:blank"), link));
    EXPECT_EQ(link, QStringLiteral("unchanged"));
    EXPECT_TRUE(GetLinkFromText(QStringLiteral("https://example.org/a b"), link));
    EXPECT_EQ(link, QStringLiteral("https://example.org/a b"));
    EXPECT_TRUE(GetLinkFromText(QStringLiteral("file:///tmp/x.zfab"), link));
    EXPECT_EQ(link, QStringLiteral("/tmp/x.zfab"));

    const QString html = QStringLiteral(
        "<p>see <a href=\"about:blank\">nothing</a> and <a href=\"https://example.org/fabric.zfab\">this</a></p>");
    EXPECT_TRUE(GetLinkFromHtml(html, link));
    EXPECT_EQ(link, QStringLiteral("https://example.org/fabric.zfab"));
    link = QStringLiteral("unchanged");
    EXPECT_FALSE(GetLinkFromHtml(QStringLiteral("<p>no anchors</p>"), link));
    EXPECT_EQ(link, QStringLiteral("unchanged"));

    EXPECT_TRUE(GetLinkFromXmlText("<a href=\"https://example.org/?a=1&amp;b=2\">x</a>", link));
    EXPECT_EQ(link, QStringLiteral("https://example.org/?a=1&b=2"));
    EXPECT_FALSE(GetLinkFromXmlText("<b href=\"https://example.org\"/>", link));
    EXPECT_FALSE(GetLinkFromXmlText("<a href=\"about:blank\"/>", link));
    EXPECT_FALSE(GetLinkFromXmlText("<a href=", link));
    EXPECT_FALSE(GetLinkFromXmlText(QByteArray(), link));
}

TEST_F(LinkUtilityTest, LinksFromDroppedData)
{
    QString link = QStringLiteral("old");
    QMimeData textOnly;
    textOnly.setText(QStringLiteral("https://example.org/x"));
    EXPECT_TRUE(GetLinkFromMimeData(&textOnly, link));
    EXPECT_EQ(link, QStringLiteral("https://example.org/x"));

    QMimeData files;
    files.setUrls({QUrl(QStringLiteral("about:blank")), QUrl::fromLocalFile(QStringLiteral("/data/shirt.zfab"))});
    EXPECT_TRUE(GetLinkFromMimeData(&files, link));
    EXPECT_EQ(link, QStringLiteral("/data/shirt.zfab"));

    QMimeData html;
    html.setHtml(QStringLiteral("<a href=\"https://example.org/h\">h</a>"));
    html.setText(QStringLiteral("https://example.org/t"));
    EXPECT_TRUE(GetLinkFromMimeData(&html, link));
    EXPECT_EQ(link, QStringLiteral("https://example.org/h"));

    QMimeData empty;
    EXPECT_FALSE(GetLinkFromMimeData(&empty, link));
    EXPECT_TRUE(link.isEmpty());
    EXPECT_FALSE(GetLinkFromMimeUrls(nullptr, link));
}

TEST_F(LinkUtilityTest, SetFileUrls)
{
    QMimeData data;
    data.setUrls({QUrl(QStringLiteral("https://example.org"))});
    SetFileUrls(&data, {QStringLiteral("/a/b c.zfab"), QStringLiteral("/d/e#f.png")});
    const QList<QUrl> urls = data.urls();
    ASSERT_EQ(urls.size(), 2);
    EXPECT_EQ(urls[0].scheme(), QStringLiteral("file"));
    EXPECT_EQ(urls[0].path(), QStringLiteral("/a/b c.zfab"));
    EXPECT_EQ(urls[1].toLocalFile(), QStringLiteral("/d/e#f.png"));

    SetFileUrls(&data, {});
    EXPECT_TRUE(data.urls().isEmpty());
}

} // namespace
} // namespace Tessaro
