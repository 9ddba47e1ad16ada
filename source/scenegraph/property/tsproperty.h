#pragma once

#include "scenegraph/property/elementtypecode.h"
#include "scenegraph/sceneobject/tsdata.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Tessaro {

class Binding;
class Fabric;
class Shape2D;
class TrimMatMesh;
class TsGraphic;
class Zipper;

// A data object with an element type code and a property state. The code tells
// every part of the system what kind of item an object is.
class TsProperty : public TsData
{
public:
    TsProperty();
    ~TsProperty() override;

    // The object that stands for this one in the property panel; the argument
    // is for derived classes.
    virtual std::shared_ptr<TsProperty> GetLinkedObject(int option);
    virtual bool GetPropertyState() const;
    virtual void SetPropertyState(bool state);

    const std::int32_t& GetElementType() const { return enElementType; }
    void SetElementType(const std::int32_t& type) { enElementType = type; }
    std::string GetElementTypeName() const;

    // Name and selected flag (TsData), type code and property state; nothing
    // when other is this object.
    void CopyFrom(const std::shared_ptr<TsProperty>& other);
    void ResetTypeAndState();

    // Own shared pointer, or empty (logged) while no shared pointer owns it.
    std::shared_ptr<TsProperty> GetSharedPointer();

    // The printable name of a type code; "DUMMY" for codes without a name.
    static std::string GetElementTypeName(std::int32_t type);

protected:
    std::int32_t enElementType;
    bool bPropertyState;
};

using TsPropertyList = std::vector<std::shared_ptr<TsProperty>>;

// Selection converters of the property pages. The selection is a list of
// objects in selection order.

// The page that describes one object: its type code, except that 2D shapes and
// patterns are told apart by what of them is selected.
int GetPropertyPageType(const std::shared_ptr<TsProperty>& object);
// For each code in order, the first object whose page type equals it.
std::shared_ptr<TsProperty> FindFirstOfTypes(const TsPropertyList& selection, const std::vector<int>& pageTypes);
// GetLinkedObject of each object; empty results dropped, order and duplicates kept.
TsPropertyList CollectLinkedObjects(const TsPropertyList& selection, int option);
// The bindings of the pattern editor that contain the objects, each once.
std::vector<std::shared_ptr<Binding>> CollectOwningBindings(const TsPropertyList& selection);
// The zippers of the pattern editor that contain the objects, each once.
std::vector<std::shared_ptr<Zipper>> CollectOwningZippers(const TsPropertyList& selection);
// The trim render meshes of the pattern editor's trims that match the objects, each once.
std::vector<std::shared_ptr<TrimMatMesh>> CollectTrimMeshes(const TsPropertyList& selection);
// The objects for which no trim render mesh is found, each once.
TsPropertyList CollectNonTrimObjects(const TsPropertyList& selection);
// The graphics in the selection and the graphics of its overlay shapes, each once.
std::vector<std::shared_ptr<TsGraphic>> CollectGraphics(const TsPropertyList& selection);
// The objects that are 2D shapes with type code 17, in selection order.
std::vector<std::shared_ptr<Shape2D>> CollectShapes2D(const TsPropertyList& selection);
// The objects that are fabrics, in selection order.
std::vector<std::shared_ptr<Fabric>> CollectFabrics(const TsPropertyList& selection);

} // namespace Tessaro
