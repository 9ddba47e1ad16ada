#pragma once

// Writers of older stitch stream records for the stitch and multi-stitch
// tests.

#include "scenegraph/property/legacystream.h"
#include "utility/stringfileio.h"

#include <QString>

#include <cstdint>
#include <cstdio>

namespace Tessaro::StitchTest {

// A thread material record as files of version 217 to 226 hold it: the
// prefix, the colour blocks, blending, no textures and the desaturation
// values.
inline void WriteLegacyMaterial220(std::FILE* file)
{
    using namespace LegacyStream;
    for (int i = 0; i < 3; ++i) {
        WriteF32(file, 0.0f);
    }
    WriteBool8(file, false);
    for (int i = 0; i < 8; ++i) {
        WriteF32(file, 0.5f);
    }
    for (float value : {0.8f, 0.8f, 0.8f, 1.0f}) {
        WriteF32(file, value);
    }
    for (int i = 0; i < 20; ++i) {
        WriteF32(file, 0.0f);
    }
    WriteF32(file, 10.0f);
    for (int i = 0; i < 3; ++i) {
        WriteU32(file, 0);
    }
    for (int i = 0; i < 4; ++i) {
        WriteF32(file, 0.0f);
    }
    WriteU32(file, 0);
    for (int i = 0; i < 3; ++i) {
        WriteF32(file, 1.0f);
    }
    for (int i = 0; i < 3; ++i) {
        WriteU32(file, 0);
    }
    WriteU32(file, 0); // no textures
    WriteF32(file, 0.0f);
    WriteU32(file, 5);
    WriteU32(file, 50);
    WriteU32(file, 50);
    WriteF32(file, 1.0f);
}

// One stitch record of version 220: type name, material, STP name, offset,
// thickness 0.3, length 3.5, thread 0.25, curved, space 0.5, render side 0,
// puckering shown and the stitch data block (word 6 = 4, word 8 = 3, word 9 = 7).
inline void WriteLegacyStitch220(std::FILE* file, const QString& name, float offset, bool /*enabled*/)
{
    using namespace LegacyStream;
    WriteQStringToFile(file, name);
    WriteLegacyMaterial220(file);
    WriteQStringToFile(file, name);
    WriteF32(file, offset);
    WriteF32(file, 0.3f);
    WriteF32(file, 3.5f);
    WriteF32(file, 0.25f);
    WriteBool8(file, false);
    WriteF32(file, 0.5f);
    WriteU32(file, 0);
    WriteBool8(file, true); // puckering shown (version 218 on)
    for (int word = 0; word < 18; ++word) {
        WriteU32(file, word == 6 ? 4u : (word == 8 ? 3u : (word == 9 ? 7u : 0u)));
    }
}

} // namespace Tessaro::StitchTest
