#include "utility/valuehelpers.h"

namespace Tessaro {

int GetMeasureKindOfMode(const int& mode)
{
    switch (mode) {
    case 3:
    case 4:
        return 1;
    case 5:
    case 6:
        return 0;
    case 7:
        return 3;
    case 8:
        return 2;
    default:
        return 4;
    }
}

float PickAxisComponent(int axis, const float vector[3], bool negate)
{
    if (vector == nullptr || axis < 0 || axis > 2) {
        return 0.0f;
    }
    const float value = vector[axis];
    // Unary minus toggles the sign bit, so 0.0 becomes -0.0.
    return negate ? -value : value;
}

QString RemoveAllSpaces(const char* text)
{
    if (text == nullptr) {
        return QString();
    }
    QString result = QString::fromUtf8(text).trimmed();
    result.remove(QLatin1Char(' '));
    return result;
}

} // namespace Tessaro
