#include "utility/linkutility.h"

#include "utility/programfolders.h"
#include "utility/servicehost.h"

#include <QDir>
#include <QFile>
#include <QList>
#include <QMimeData>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextStream>

#include <tinyxml2.h>

#include <utility>

namespace Tessaro {

namespace {

// Stand-ins until the installation names its servers in the override file.
const char* const kDefaultMaterialCloudHost = "materialcloud.tessaro.example";
const char* const kDefaultWebSiteAddress = "https://www.tessaro.example";

UrlOpenHandler& OpenHandler()
{
    static UrlOpenHandler handler;
    return handler;
}

QString LinkTextOf(const QUrl& url)
{
    return url.isLocalFile() ? url.toLocalFile() : url.toString();
}

bool IsUsable(const QUrl& url)
{
    return url.isValid() && !IsBlockedUrl(url);
}

bool TakeLink(const QUrl& url, QString& link)
{
    if (!IsUsable(url)) {
        return false;
    }
    link = LinkTextOf(url);
    return true;
}

} // namespace

QString ReadUrlOverride(const QString& key)
{
    QFile file(QDir(GetApplicationDirPath()).filePath(QStringLiteral("QOR_URL.txt")));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return QString();
    }
    QTextStream stream(&file);
    stream.setCodec("UTF-8");
    QString result;
    while (!stream.atEnd()) {
        const QStringList parts = stream.readLine().split(QLatin1Char(':'));
        if (parts.size() != 2) {
            break;
        }
        if (parts[0].trimmed() == key) {
            result = parts[1].trimmed();
            break;
        }
    }
    return result;
}

QString GetSeamvaultApiHost()
{
    return ReadUrlOverride(QStringLiteral("seamvaultapi"));
}

QString GetMaterialCloudHost()
{
    const QString host = ReadUrlOverride(QStringLiteral("dmixcloud"));
    return host.isEmpty() ? QString::fromLatin1(kDefaultMaterialCloudHost) : host;
}

QString GetWebSiteAddress()
{
    const QString site = ReadUrlOverride(QStringLiteral("site"));
    return site.isEmpty() ? QString::fromLatin1(kDefaultWebSiteAddress) : site;
}

QUrl MakeWebSiteUrl(const QString& path, const QUrlQuery& query)
{
    QUrl url(GetWebSiteAddress(), QUrl::StrictMode);
    if (!url.isValid() || url.isRelative() || url.host().isEmpty()) {
        return QUrl();
    }
    if (!path.isEmpty()) {
        QString joined = url.path();
        if (joined.endsWith(QLatin1Char('/')) && path.startsWith(QLatin1Char('/'))) {
            joined.chop(1);
        } else if (!joined.endsWith(QLatin1Char('/')) && !path.startsWith(QLatin1Char('/'))) {
            joined += QLatin1Char('/');
        }
        // Decoded mode: "?" and "#" in the path stay part of the path.
        url.setPath(joined + path, QUrl::DecodedMode);
    }
    if (!query.isEmpty()) {
        url.setQuery(query);
    }
    return url;
}

QString GetErrorLogUrl()
{
    const QString host = GetServiceHost();
    if (host.isEmpty()) {
        return QString();
    }
    QUrl url;
    url.setScheme(QStringLiteral("https"));
    url.setHost(host, QUrl::StrictMode);
    url.setPath(QStringLiteral("/errorlog"));
    // A host with a path, port or user part in it is refused, not sent.
    if (!url.isValid() || url.host().isEmpty()) {
        return QString();
    }
    return url.toString();
}

bool IsBlockedUrl(const QUrl& url)
{
    if (!url.isValid() || url.isRelative()) {
        return false;
    }
    if (url.scheme().toUpper() != QLatin1String("ABOUT")) {
        return false;
    }
    // "about:blank#blocked" keeps "#blocked" as its fragment.
    QString path = url.path().toUpper();
    if (url.hasFragment()) {
        path += QLatin1Char('#') + url.fragment().toUpper();
    }
    return path == QLatin1String("BLANK") || path == QLatin1String("BLANK#BLOCKED");
}

void SetUrlOpenHandler(UrlOpenHandler handler)
{
    OpenHandler() = std::move(handler);
}

bool OpenUrlOrLocalFile(const QString& text)
{
    QString normalised = text;
    normalised.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (normalised.trimmed().isEmpty()) {
        return false;
    }
    const QUrl userInput = QUrl::fromUserInput(normalised);
    const QUrl url = userInput.isLocalFile() ? QUrl::fromLocalFile(userInput.toLocalFile())
                                             : QUrl(normalised, QUrl::TolerantMode);
    if (!IsUsable(url)) {
        return false;
    }
    const UrlOpenHandler& handler = OpenHandler();
    return handler ? handler(url) : false;
}

bool GetLinkFromText(const QString& text, QString& link)
{
    return TakeLink(QUrl(text, QUrl::TolerantMode), link);
}

bool GetLinkFromHtml(const QString& html, QString& link)
{
    QTextDocument document;
    document.setHtml(html);
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid()) {
                continue;
            }
            const QTextCharFormat format = fragment.charFormat();
            if (!format.isAnchor()) {
                continue;
            }
            if (TakeLink(QUrl(format.anchorHref(), QUrl::TolerantMode), link)) {
                return true;
            }
        }
    }
    return false;
}

bool GetLinkFromXmlText(const QByteArray& xml, QString& link)
{
    tinyxml2::XMLDocument document(true, tinyxml2::PRESERVE_WHITESPACE);
    if (document.Parse(xml.constData(), static_cast<std::size_t>(xml.size())) != tinyxml2::XML_SUCCESS) {
        return false;
    }
    const tinyxml2::XMLElement* anchor = document.FirstChildElement("a");
    if (anchor == nullptr) {
        return false;
    }
    const char* href = anchor->Attribute("href");
    if (href == nullptr) {
        return false;
    }
    return TakeLink(QUrl(QString::fromUtf8(href), QUrl::TolerantMode), link);
}

bool GetLinkFromMimeUrls(const QMimeData* data, QString& link)
{
    if (data == nullptr || !data->hasUrls()) {
        return false;
    }
    const QList<QUrl> urls = data->urls();
    for (const QUrl& url : urls) {
        if (TakeLink(url, link)) {
            return true;
        }
    }
    return false;
}

bool GetLinkFromMimeHtml(const QMimeData* data, QString& link)
{
    if (data == nullptr || !data->hasHtml()) {
        return false;
    }
    const QString html = data->html();
    return GetLinkFromHtml(html, link) || GetLinkFromXmlText(html.toUtf8(), link) ||
           TakeLink(QUrl(html, QUrl::TolerantMode), link);
}

bool GetLinkFromMimeText(const QMimeData* data, QString& link)
{
    if (data == nullptr || !data->hasText()) {
        return false;
    }
    return TakeLink(QUrl(data->text(), QUrl::TolerantMode), link);
}

bool GetLinkFromMimeData(const QMimeData* data, QString& link)
{
    link.clear();
    return GetLinkFromMimeHtml(data, link) || GetLinkFromMimeUrls(data, link) || GetLinkFromMimeText(data, link);
}

void SetFileUrls(QMimeData* data, const QStringList& paths)
{
    if (data == nullptr) {
        return;
    }
    QList<QUrl> urls;
    for (const QString& path : paths) {
        QUrl url;
        url.setScheme(QStringLiteral("file"));
        url.setPath(path, QUrl::DecodedMode);
        urls.append(url);
    }
    data->setUrls(urls);
}

} // namespace Tessaro
