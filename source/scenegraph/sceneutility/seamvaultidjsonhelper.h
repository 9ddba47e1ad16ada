#pragma once

#include "scenegraph/sceneutility/zipperseamvaultids.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace Tessaro {

// The JSON form of a document's platform ids: the garment's own ids
// ("seamvaultIdList") and one list per kind of item, each entry standing for
// the object at the same position in the document. Used as a short-lived
// local object.
class SeamvaultIDJsonHelper
{
public:
    SeamvaultIDJsonHelper() = default;
    virtual ~SeamvaultIDJsonHelper() = default;

    void clear();
    void addSeamvaultId(const QString& id);
    // Clears, then fills the lists from the open document.
    void collectFromDocument();
    // The UTF-8 JSON text of the lists (members in key order, empty lists
    // left out); empty when the writer fails.
    QByteArray toJson() const;
    QByteArray createJsonFromDocument();
    // Clears, then reads the lists from the text; false (and empty lists)
    // when the text does not parse. An empty text reads as no ids.
    bool fromJson(const QString& text);

    const QList<QString>& getSeamvaultIdList() const { return m_seamvaultIdList; }
    const QList<QString>& getAvatarIdList() const { return m_avatarIdList; }
    const QList<QString>& getButtonHeadIdList() const { return m_buttonHeadIdList; }
    const QList<QString>& getButtonHoleIdList() const { return m_buttonHoleIdList; }
    const QList<QString>& getFabricIdList() const { return m_fabricIdList; }
    const QList<QString>& getTopStitchIdList() const { return m_topStitchIdList; }
    const QList<QString>& getTrimIdList() const { return m_trimIdList; }
    const QList<ZipperSeamvaultIds>& getZipperIdList() const { return m_zipperIdList; }

private:
    QList<QString> m_seamvaultIdList;
    QList<QString> m_avatarIdList;
    QList<QString> m_buttonHeadIdList;
    QList<QString> m_buttonHoleIdList;
    QList<QString> m_fabricIdList;
    QList<QString> m_topStitchIdList;
    QList<QString> m_trimIdList;
    QList<ZipperSeamvaultIds> m_zipperIdList;
};

} // namespace Tessaro
