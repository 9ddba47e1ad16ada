#pragma once

#include <cstdint>
#include <map>
#include <memory>

namespace Tessaro {

class Controller;
class Shape;
class Transformer3D;

// Tables that a 3D tree load fills from saved ids to the objects read from
// them; ids are not persistent, so later readers of the same file find the
// new objects through these.
using ControllerTable = std::map<std::uint32_t, std::shared_ptr<Controller>>;
using NodeTable = std::map<std::uint32_t, std::shared_ptr<Transformer3D>>;
using ShapeTable = std::map<std::uint32_t, std::shared_ptr<Shape>>;

} // namespace Tessaro
