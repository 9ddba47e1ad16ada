#include "scenegraph/sceneutility/seamvaultidjsonhelper.h"

#include "scenegraph/library.h"
#include "utility/variantjson.h"

#include <QVariant>

namespace Tessaro {

namespace {

const char* const kSeamvaultIdList = "seamvaultIdList";
const char* const kSeamvaultId = "seamvaultId";

QVariantList ToObjectList(const QList<QString>& ids)
{
    QVariantList list;
    for (const QString& id : ids) {
        list.append(QVariantMap{{QString::fromLatin1(kSeamvaultId), id}});
    }
    return list;
}

// Every element yields one entry: the object's "seamvaultId" text, or an
// empty text for an element that is no object or an empty object.
void ReadObjectList(const QVariantMap& root, const char* member, QList<QString>& ids)
{
    const QVariantList list = root.value(QString::fromLatin1(member)).toList();
    for (const QVariant& element : list) {
        const QVariantMap object = element.toMap();
        ids.append(object.isEmpty() ? QString() : object.value(QString::fromLatin1(kSeamvaultId)).toString());
    }
}

} // namespace

void SeamvaultIDJsonHelper::clear()
{
    m_seamvaultIdList.clear();
    m_avatarIdList.clear();
    m_buttonHeadIdList.clear();
    m_buttonHoleIdList.clear();
    m_fabricIdList.clear();
    m_topStitchIdList.clear();
    m_trimIdList.clear();
    m_zipperIdList.clear();
}

void SeamvaultIDJsonHelper::addSeamvaultId(const QString& id)
{
    m_seamvaultIdList.append(id);
}

void SeamvaultIDJsonHelper::collectFromDocument()
{
    clear();
    // The document's items carry no platform ids yet; without a garment
    // there is nothing to collect either way.
    if (!Library::GetInstance()->GetPatternEditor()) {
        return;
    }
}

QByteArray SeamvaultIDJsonHelper::toJson() const
{
    QVariantMap root;
    if (!m_seamvaultIdList.isEmpty()) {
        root.insert(QString::fromLatin1(kSeamvaultIdList), QVariant(QStringList(m_seamvaultIdList)));
    }
    const struct
    {
        const char* member;
        const QList<QString>* ids;
    } kinds[] = {
        {"avatarList", &m_avatarIdList},   {"buttonHeadList", &m_buttonHeadIdList},
        {"buttonHoleList", &m_buttonHoleIdList}, {"fabricList", &m_fabricIdList},
        {"topStitchList", &m_topStitchIdList}, {"trimList", &m_trimIdList},
    };
    for (const auto& kind : kinds) {
        if (!kind.ids->isEmpty()) {
            root.insert(QString::fromLatin1(kind.member), ToObjectList(*kind.ids));
        }
    }
    if (!m_zipperIdList.isEmpty()) {
        QVariantList zippers;
        for (const ZipperSeamvaultIds& zipper : m_zipperIdList) {
            zippers.append(QVariantMap{{QStringLiteral("seamvaultIdPuller"), zipper.pullerId},
                                       {QStringLiteral("seamvaultIdSlider"), zipper.sliderId},
                                       {QStringLiteral("seamvaultIdTopStopper"), zipper.topStopperId},
                                       {QStringLiteral("seamvaultIdBottomStopper"), zipper.bottomStopperId}});
        }
        root.insert(QStringLiteral("zipperList"), zippers);
    }
    bool success = true;
    const QByteArray text = SerializeJsonValue(root, success);
    return success ? text : QByteArray();
}

QByteArray SeamvaultIDJsonHelper::createJsonFromDocument()
{
    collectFromDocument();
    return toJson();
}

bool SeamvaultIDJsonHelper::fromJson(const QString& text)
{
    clear();
    bool success = true;
    const QVariantMap root = ParseJson(text, success).toMap();
    if (!success) {
        return false;
    }
    for (const QVariant& id : root.value(QString::fromLatin1(kSeamvaultIdList)).toList()) {
        m_seamvaultIdList.append(id.toString());
    }
    ReadObjectList(root, "avatarList", m_avatarIdList);
    ReadObjectList(root, "buttonHeadList", m_buttonHeadIdList);
    ReadObjectList(root, "buttonHoleList", m_buttonHoleIdList);
    ReadObjectList(root, "fabricList", m_fabricIdList);
    ReadObjectList(root, "topStitchList", m_topStitchIdList);
    ReadObjectList(root, "trimList", m_trimIdList);
    for (const QVariant& element : root.value(QStringLiteral("zipperList")).toList()) {
        const QVariantMap object = element.toMap();
        ZipperSeamvaultIds zipper;
        if (!object.isEmpty()) {
            zipper.pullerId = object.value(QStringLiteral("seamvaultIdPuller")).toString();
            zipper.sliderId = object.value(QStringLiteral("seamvaultIdSlider")).toString();
            zipper.topStopperId = object.value(QStringLiteral("seamvaultIdTopStopper")).toString();
            zipper.bottomStopperId = object.value(QStringLiteral("seamvaultIdBottomStopper")).toString();
        }
        m_zipperIdList.append(zipper);
    }
    return true;
}

} // namespace Tessaro
