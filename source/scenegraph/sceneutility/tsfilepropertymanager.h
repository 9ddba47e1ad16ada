#pragma once

#include <array>
#include <cstdint>

class QString;

namespace Tessaro {

// The table of the 41 asset container types: index, code, 16-byte signature
// and the pictures each type keeps, plus the values the save-time rendering
// passes to the main frame. The index is the type number the whole program
// passes around; kNoFileType (999) means no type.
class TsFilePropertyManager
{
public:
    enum FileType {
        ZEZI = 0, ZIVI, AVT, POS, AVS, MEA, ANM, MTN, FAB, ZFAB,
        ARR, PAN, TCO, CMP, CMT, STP, PSP, SEW, SAP, MSTP,
        BTN, BTH, TAP, ZACS, SST, PTP, ZBLC, ZTXR, ZCMR, ZSD,
        ZPL, ZREST, SAMD, TRM, VMP, VLP, VRP, ZSP, ZCRP, ZVRP,
        PRT,
    };
    static constexpr int kTypeCount = 41;
    static constexpr int kNoFileType = 999;
    static constexpr int kSignatureSize = 16;
    // Only these leading bytes of a signature identify a type.
    static constexpr int kIdentifyingSize = 12;

    using Signature = std::array<std::uint8_t, kSignatureSize>;

    static bool IsValidType(int type) { return type >= 0 && type < kTypeCount; }
    // Upper-case code ("ZEZI"); empty for an index outside 0 to 40.
    static QString GetTypeCode(int type);
    // The 16 signature bytes; false (and zeros) outside 0 to 40.
    static bool GetSignature(int type, Signature& signature);
    // The first type whose bytes 0 to 11 equal those given; -1 when none.
    static int IdentifySignature(const std::uint8_t* bytes);

    // Picture rules of a type; false outside 0 to 40.
    static bool HasThumbnailMark(int type);
    static bool HasPreviewImages(int type);
    static bool IsFabricType(int type);
    static bool IsTopstitchType(int type);
    // True for the types whose content is a raw stream written through a C
    // FILE (pose, avatar size, measure, animation, motion, arrangement
    // points and volume, avatar tape).
    static bool IsStreamContentType(int type);

    // Save-time rendering values: the main frame's file-type id, the framing
    // mode and the display-option set of the previews.
    static int GetFileTypeIdOfType(int type);
    static int GetFramingMode(int type);
    static int GetPreviewDisplayOptions(int type);
    // Types whose thumbnail the document writer supplies itself.
    static bool IsThumbnailSuppliedByWriter(int type);
};

} // namespace Tessaro
