#include "scenegraph/geometry/triangulateio.h"

#include <cstdlib>

namespace Tessaro {

namespace {

template <typename T> void Release(T*& pointer)
{
    if (pointer) {
        std::free(pointer);
        pointer = nullptr;
    }
}

} // namespace

void TriangulateIoInit(TriangulateIo* io)
{
    if (!io) {
        return;
    }
    io->pointlist = nullptr;
    io->pointattributelist = nullptr;
    io->pointmarkerlist = nullptr;
    io->numberofpoints = 0;
    io->numberofpointattributes = 0;
    io->trianglelist = nullptr;
    io->triangleattributelist = nullptr;
    io->trianglearealist = nullptr;
    io->neighborlist = nullptr;
    io->numberoftriangles = 0;
    io->numberofcorners = 0;
    io->numberoftriangleattributes = 0;
    io->segmentlist = nullptr;
    io->segmentmarkerlist = nullptr;
    io->numberofsegments = 0;
    io->holelist = nullptr;
    io->numberofholes = 0;
    io->regionlist = nullptr;
    io->numberofregions = 0;
    io->edgelist = nullptr;
    io->edgemarkerlist = nullptr;
    io->normlist = nullptr;
    io->numberofedges = 0;
}

void TriangulateIoFree(TriangulateIo* io)
{
    if (!io) {
        return;
    }
    io->numberofpoints = 0;
    io->numberofpointattributes = 0;
    io->numberoftriangles = 0;
    io->numberofcorners = 0;
    io->numberoftriangleattributes = 0;
    io->numberofsegments = 0;
    io->numberofholes = 0;
    io->numberofregions = 0;
    io->numberofedges = 0;
    Release(io->pointlist);
    Release(io->pointattributelist);
    Release(io->pointmarkerlist);
    Release(io->edgelist);
    Release(io->edgemarkerlist);
    Release(io->normlist);
    Release(io->segmentlist);
    Release(io->segmentmarkerlist);
    Release(io->trianglelist);
    Release(io->triangleattributelist);
    Release(io->trianglearealist);
    Release(io->neighborlist);
    Release(io->holelist);
    Release(io->regionlist);
}

} // namespace Tessaro
