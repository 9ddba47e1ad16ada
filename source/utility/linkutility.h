#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>
#include <QUrlQuery>

#include <functional>

class QMimeData;

namespace Tessaro {

// Server addresses. An installation can point the program at other servers
// with the optional file "QOR_URL.txt" beside the executable: lines of
// key:value (values are host names, so they hold no ":").
// The value of the first entry with that key (case-sensitive); empty when the
// file is missing or holds no such entry. Reading stops at the first line
// that is not a key:value pair. The file is read on every call.
QString ReadUrlOverride(const QString& key);
// "seamvaultapi"; empty when absent.
QString GetSeamvaultApiHost();
// "dmixcloud", else the built-in host of the material-cloud server.
QString GetMaterialCloudHost();
// "site", else the built-in address of the product's web site.
QString GetWebSiteAddress();
// A page of the web site: path and query are added with percent-encoding, so
// that texts from outside cannot change the address. Invalid when the site
// address is not an absolute URL with a host.
QUrl MakeWebSiteUrl(const QString& path, const QUrlQuery& query = QUrlQuery());
// "https://" + the service host (servicehost.h) + "/errorlog"; empty while the host
// is empty or not a valid host name.
QString GetErrorLogUrl();

// Opening links.
// about:blank and about:blank#blocked in any letter case; nothing else.
bool IsBlockedUrl(const QUrl& url);
// Who hands a link to the system (browser, mail program, file viewer). The
// widget layer installs one at start-up; without one nothing is opened.
using UrlOpenHandler = std::function<bool(const QUrl&)>;
void SetUrlOpenHandler(UrlOpenHandler handler);
// Backslashes become "/"; a local file path opens as a file URL, any other
// text as a URL read in tolerant mode. Whether the handler accepted it; false
// for an empty, invalid or blocked address.
bool OpenUrlOrLocalFile(const QString& text);

// Reading links: true with the link text (a local file path for a file URL,
// otherwise the URL's text) when a valid, not blocked link was found;
// otherwise false with link unchanged.
bool GetLinkFromText(const QString& text, QString& link);
// The first anchor of the rich text whose target is a usable URL.
bool GetLinkFromHtml(const QString& html, QString& link);
// The "href" of the first top-level "a" element of an XML text.
bool GetLinkFromXmlText(const QByteArray& xml, QString& link);
bool GetLinkFromMimeUrls(const QMimeData* data, QString& link);
bool GetLinkFromMimeHtml(const QMimeData* data, QString& link);
bool GetLinkFromMimeText(const QMimeData* data, QString& link);
// Clears link, then tries the HTML, the URL list and the text, in this order.
bool GetLinkFromMimeData(const QMimeData* data, QString& link);

// Replaces the URL list of dropped data by one file URL per path, in order.
void SetFileUrls(QMimeData* data, const QStringList& paths);

} // namespace Tessaro
