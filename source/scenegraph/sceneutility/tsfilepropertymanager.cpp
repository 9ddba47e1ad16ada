#include "scenegraph/sceneutility/tsfilepropertymanager.h"

#include <QString>

#include <cstring>

namespace Tessaro {

namespace {

struct TypeRow
{
    const char* code;
    bool thumbnail;
    int fileTypeId;
};

constexpr TypeRow kTypes[TsFilePropertyManager::kTypeCount] = {
    {"ZEZI", true, 34},  {"ZIVI", true, 29},  {"AVT", true, 4},    {"POS", true, 3},    {"AVS", false, 40},
    {"MEA", false, 11},  {"ANM", true, 8},    {"MTN", false, 2},   {"FAB", true, 50},   {"ZFAB", true, 51},
    {"ARR", false, 10},  {"PAN", false, 9},   {"TCO", false, 37},  {"CMP", false, 41},  {"CMT", false, 42},
    {"STP", true, 52},   {"PSP", false, 38},  {"SEW", true, 55},   {"SAP", true, 54},   {"MSTP", true, 93},
    {"BTN", true, 58},   {"BTH", true, 59},   {"TAP", false, 93},  {"ZACS", true, 62},  {"SST", true, 63},
    {"PTP", true, 65},   {"ZBLC", true, 68},  {"ZTXR", false, 93}, {"ZCMR", false, 93}, {"ZSD", true, 73},
    {"ZPL", true, 74},   {"ZREST", true, 93}, {"SAMD", false, 76}, {"TRM", true, 79},   {"VMP", false, 93},
    {"VLP", false, 93},  {"VRP", false, 93},  {"ZSP", true, 83},   {"ZCRP", false, 86}, {"ZVRP", false, 88},
    {"PRT", true, 89},
};

constexpr int kOtherFileTypeId = 93;

void BuildSignature(int type, TsFilePropertyManager::Signature& s)
{
    using M = TsFilePropertyManager;
    s.fill(' ');
    const char* code = kTypes[type].code;
    const std::size_t length = std::strlen(code);
    std::memcpy(s.data() + 1, code, length);
    if (type == M::ZBLC || type == M::ZTXR || type == M::ZCMR) {
        s[5] = '\t';
        s[6] = '\t';
        s[7] = ' ';
        std::memcpy(s.data() + 8, "QOR ", 4);
        std::memset(s.data() + 12, 0, 4);
    } else if (type == M::PRT) {
        std::memcpy(s.data() + 11, "QOR ", 4);
        s[15] = 0;
    } else {
        std::memcpy(s.data() + 12, "QOR ", 4);
    }
}

} // namespace

QString TsFilePropertyManager::GetTypeCode(int type)
{
    return IsValidType(type) ? QString::fromLatin1(kTypes[type].code) : QString();
}

bool TsFilePropertyManager::GetSignature(int type, Signature& signature)
{
    signature.fill(0);
    if (!IsValidType(type)) {
        return false;
    }
    BuildSignature(type, signature);
    return true;
}

int TsFilePropertyManager::IdentifySignature(const std::uint8_t* bytes)
{
    for (int type = 0; type < kTypeCount; ++type) {
        Signature signature;
        BuildSignature(type, signature);
        if (std::memcmp(signature.data(), bytes, kIdentifyingSize) == 0) {
            return type;
        }
    }
    return -1;
}

bool TsFilePropertyManager::HasThumbnailMark(int type)
{
    return IsValidType(type) && kTypes[type].thumbnail;
}

bool TsFilePropertyManager::HasPreviewImages(int type)
{
    switch (type) {
    case ZEZI:
    case ZIVI:
    case AVT:
    case ZSD:
    case ZPL:
    case TRM:
    case ZSP:
        return true;
    default:
        return false;
    }
}

bool TsFilePropertyManager::IsFabricType(int type)
{
    return type == FAB || type == ZFAB;
}

bool TsFilePropertyManager::IsTopstitchType(int type)
{
    return type == SEW || type == SST;
}

bool TsFilePropertyManager::IsStreamContentType(int type)
{
    switch (type) {
    case POS:
    case AVS:
    case MEA:
    case ANM:
    case MTN:
    case ARR:
    case PAN:
    case TAP:
        return true;
    default:
        return false;
    }
}

int TsFilePropertyManager::GetFileTypeIdOfType(int type)
{
    return IsValidType(type) ? kTypes[type].fileTypeId : kOtherFileTypeId;
}

int TsFilePropertyManager::GetFramingMode(int type)
{
    switch (type) {
    case ZEZI:
    case ZBLC:
        return 2;
    case ZIVI:
        return 1;
    case TRM:
        return 3;
    case ZSD:
    case ZPL:
    case ZSP:
        return 4;
    case AVT:
        return 5;
    default:
        return 0;
    }
}

int TsFilePropertyManager::GetPreviewDisplayOptions(int type)
{
    switch (type) {
    case ZEZI:
        return 3581;
    case ZIVI:
        return 3580;
    case AVT:
        return 3582;
    case ZSD:
    case ZPL:
    case TRM:
    case ZSP:
        return 4093;
    default:
        return 3552;
    }
}

bool TsFilePropertyManager::IsThumbnailSuppliedByWriter(int type)
{
    switch (type) {
    case FAB:
    case STP:
    case BTN:
    case BTH:
    case ZACS:
    case PTP:
        return true;
    default:
        return false;
    }
}

} // namespace Tessaro
