#pragma once

namespace Tessaro {

// The input/output record of a constrained Delaunay triangulation, with the
// fields (names, types and meaning) of the Triangle library's published
// record, so that meshing code can hand it over unchanged. Arrays that a
// triangulation returns come from the C allocator; TriangulateIoFree
// releases every array with std::free.
struct TriangulateIo
{
    double* pointlist;
    double* pointattributelist;
    int* pointmarkerlist;
    int numberofpoints;
    int numberofpointattributes;

    int* trianglelist;
    double* triangleattributelist;
    double* trianglearealist;
    int* neighborlist;
    int numberoftriangles;
    int numberofcorners;
    int numberoftriangleattributes;

    int* segmentlist;
    int* segmentmarkerlist;
    int numberofsegments;

    double* holelist;
    int numberofholes;

    double* regionlist;
    int numberofregions;

    int* edgelist;
    int* edgemarkerlist;
    double* normlist;
    int numberofedges;
};

// Every array pointer null and every count 0 (the corner count included).
void TriangulateIoInit(TriangulateIo* io);
// Every count 0, then each of the fourteen arrays released with std::free
// when not null and set to null. A record whose hole or region list is
// shared with another record must have that pointer cleared in one of them
// first.
void TriangulateIoFree(TriangulateIo* io);

} // namespace Tessaro
