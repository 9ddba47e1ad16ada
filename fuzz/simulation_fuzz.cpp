// Simulation settings and pattern physics: map files, the older text
// forms, the physical-property container and the legacy dynamics record.
#include "fuzzsupport.h"

#include "scenegraph/property/patterndynamicsproperties.h"
#include "scenegraph/property/patternphysicalproperty.h"
#include "scenegraph/property/simulationproperties.h"
#include "scenegraph/sceneobject/tsshared.h"
#include "scenegraph/value/tsmap.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace Tessaro;
    const QString path = Fuzz::WriteInput(data, size, QStringLiteral("settings.sim"));
    MakeSharedObject<SimulationProperties>()->LoadFile(path);

    PatternPhysicalProperty physical;
    physical.LoadFile(path);
    for (bool binary : {false, true}) {
        if (std::FILE* file = Fuzz::InputStream(data, size)) {
            PatternPhysicalProperty fromStream;
            fromStream.ReadFrom(file, QString(), binary);
            std::fclose(file);
        }
    }
    for (std::uint32_t version : {40u, 120u, 250u}) {
        if (std::FILE* file = Fuzz::InputStream(data, size)) {
            PatternDynamicsProperties dynamics;
            dynamics.ReadLegacy(file, version, physical);
            std::fclose(file);
        }
    }

    TsMap map;
    if (map.FromBytes(data, size)) {
        MakeSharedObject<SimulationProperties>()->LoadFromMap(map);
        PatternPhysicalProperty fromMap;
        fromMap.Load(map);
        PatternDynamicsProperties dynamics;
        dynamics.Load(map, 1, true);
    }
    Fuzz::ClearWorkFolder();
    return 0;
}
