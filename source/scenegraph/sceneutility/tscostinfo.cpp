#include "scenegraph/sceneutility/tscostinfo.h"

#include "scenegraph/value/tsmap.h"
#include "scenegraph/value/tsvariant.h"

#include <cstdint>
#include <cstring>

namespace Tessaro {

namespace {

// The currency codes in index order: the index is what files store.
constexpr const char* kCurrencyCodes[TsCostInfo::kCurrencyCount] = {
    "AED", "AFN", "ALL", "AMD", "ANG", "AOA", "ARS", "AUD", "AWG", "AZN", "BAM", "BBD", "BDT", "BGN", "BHD", "BIF",
    "BMD", "BND", "BOB", "BOV", "BRL", "BSD", "BTN", "BWP", "BYN", "BZD", "CAD", "CDF", "CHE", "CHF", "CHW", "CLF",
    "CLP", "CNY", "COP", "COU", "CRC", "CUC", "CUP", "CVE", "CZK", "DJF", "DKK", "DOP", "DZD", "EGP", "ERN", "ETB",
    "EUR", "FJD", "FKP", "GBP", "GEL", "GHS", "GIP", "GMD", "GNF", "GTQ", "GYD", "HKD", "HNL", "HRK", "HTG", "HUF",
    "IDR", "ILS", "INR", "IQD", "IRR", "ISK", "JMD", "JOD", "JPY", "KES", "KGS", "KHR", "KMF", "KPW", "KRW", "KWD",
    "KYD", "KZT", "LAK", "LBP", "LKR", "LRD", "LSL", "LYD", "MAD", "MDL", "MGA", "MKD", "MMK", "MNT", "MOP", "MRU",
    "MUR", "MVR", "MWK", "MXN", "MXV", "MYR", "MZN", "NAD", "NGN", "NIO", "NOK", "NPR", "NZD", "OMR", "PAB", "PEN",
    "PGK", "PHP", "PKR", "PLN", "PYG", "QAR", "RON", "RSD", "RUB", "RWF", "SAR", "SBD", "SCR", "SDG", "SEK", "SGD",
    "SHP", "SLL", "SOS", "SRD", "SSP", "STN", "SVC", "SYP", "SZL", "THB", "TJS", "TMT", "TND", "TOP", "TRY", "TTD",
    "TWD", "TZS", "UAH", "UGX", "USD", "USN", "UYI", "UYU", "UYW", "UZS", "VES", "VND", "VUV", "WST", "XAF", "XCD",
    "XOF", "XPF", "YER", "ZAR", "ZMW", "ZWL",
};

// ISO 4217 minor units that are not 2.
constexpr struct
{
    const char* code;
    int decimals;
} kMinorUnits[] = {
    {"BIF", 0}, {"CLP", 0}, {"DJF", 0}, {"GNF", 0}, {"ISK", 0}, {"JPY", 0}, {"KMF", 0}, {"KRW", 0},
    {"PYG", 0}, {"RWF", 0}, {"UGX", 0}, {"UYI", 0}, {"VND", 0}, {"VUV", 0}, {"XAF", 0}, {"XOF", 0},
    {"XPF", 0}, {"BHD", 3}, {"IQD", 3}, {"JOD", 3}, {"KWD", 3}, {"LYD", 3}, {"OMR", 3}, {"TND", 3},
    {"CLF", 4}, {"UYW", 4},
};

constexpr struct
{
    const char* name;
    const char* abbreviation;
    float millimetres;
    int decimals;
} kUnits[TsCostInfo::kUnitCount] = {
    {"Millimeters", "mm", 1.0f, 1}, {"Centimeters", "cm", 10.0f, 2}, {"Inchs", "in", 25.4f, 3},
    {"Yards", "yd", 914.4f, 3},     {"Each", "", 0.0f, 0},
};

constexpr float kOneYardInMillimetres = 914.4f;


} // namespace

bool ConvertQuantityUnit(float value, float& out, int fromUnit, int toUnit)
{
    if (fromUnit == TsCostInfo::kNoUnit || toUnit == TsCostInfo::kNoUnit) {
        return false;
    }
    if (TsCostInfo::IsCountUnit(fromUnit)) {
        out = value;
        return true;
    }
    if (TsCostInfo::IsLengthUnit(fromUnit) && TsCostInfo::IsLengthUnit(toUnit)) {
        out = kUnits[fromUnit].millimetres * value / kUnits[toUnit].millimetres;
        return true;
    }
    return false;
}

void TsCostInfo::SetSingleUnitCost(float value)
{
    m_singleUnitCost = value < 0.0f ? 0.0f : value;
}

QString TsCostInfo::GetCurrencyCode() const
{
    return GetCurrencyCode(m_currency);
}

QString TsCostInfo::GetCurrencyCode(int currency)
{
    if (currency < 0 || currency >= kCurrencyCount) {
        return QString();
    }
    return QString::fromLatin1(kCurrencyCodes[currency]);
}

int TsCostInfo::GetCurrencyDecimals() const
{
    return GetCurrencyDecimals(m_currency);
}

int TsCostInfo::GetCurrencyDecimals(int currency)
{
    if (currency < 0 || currency >= kCurrencyCount) {
        return 2;
    }
    for (const auto& entry : kMinorUnits) {
        if (std::strcmp(entry.code, kCurrencyCodes[currency]) == 0) {
            return entry.decimals;
        }
    }
    return 2;
}

QString TsCostInfo::GetQuantityUnitName() const
{
    return GetQuantityUnitName(m_quantityUnit);
}

QString TsCostInfo::GetQuantityUnitName(int unit)
{
    return unit >= 0 && unit < kUnitCount ? QString::fromLatin1(kUnits[unit].name) : QString();
}

QString TsCostInfo::GetQuantityUnitAbbreviation() const
{
    return GetQuantityUnitAbbreviation(m_quantityUnit);
}

QString TsCostInfo::GetQuantityUnitAbbreviation(int unit)
{
    return unit >= 0 && unit < kUnitCount ? QString::fromLatin1(kUnits[unit].abbreviation) : QString();
}

int TsCostInfo::GetQuantityDecimals() const
{
    return m_quantityUnit >= 0 && m_quantityUnit < kUnitCount ? kUnits[m_quantityUnit].decimals : 0;
}

bool TsCostInfo::IsLengthUnit(int unit)
{
    return unit >= Millimeters && unit <= Yards;
}

bool TsCostInfo::IsCountUnit(int unit)
{
    return unit == Each;
}

void TsCostInfo::SetQuantityUnit(int unit)
{
    if (m_quantityUnit == kNoUnit) {
        m_singleUnitQuantity = IsCountUnit(unit) ? 1.0f : kOneYardInMillimetres;
    }
    m_quantityUnit = unit;
}

bool TsCostInfo::SetUsedQuantity(float value, int unit)
{
    if (m_quantityUnit == kNoUnit) {
        SetQuantityUnit(unit);
    }
    return ConvertQuantityUnit(value, m_usedQuantity, unit, Millimeters);
}

bool TsCostInfo::SetSingleUnitQuantity(float value)
{
    return ConvertQuantityUnit(value, m_singleUnitQuantity, m_quantityUnit, Millimeters);
}

bool TsCostInfo::ConvertToQuantityUnit(float value, float& out) const
{
    const int from = IsLengthUnit(m_quantityUnit) ? Millimeters : Each;
    return ConvertQuantityUnit(value, out, from, m_quantityUnit);
}

bool TsCostInfo::GetUsedQuantity(float& out) const
{
    return ConvertToQuantityUnit(m_usedQuantity, out);
}

bool TsCostInfo::GetSingleUnitQuantity(float& out) const
{
    return ConvertToQuantityUnit(m_singleUnitQuantity, out);
}

float TsCostInfo::GetTotalCost() const
{
    if (m_quantityUnit == kNoUnit) {
        return 0.0f;
    }
    return m_usedQuantity / m_singleUnitQuantity * m_singleUnitCost;
}

void TsCostInfo::Load(const TsMap& map)
{
    std::int32_t unit = kNoUnit;
    map.GetStoredEnum("enTsCostQuantityUnit", unit);
    std::int32_t currency = kDefaultCurrency;
    map.GetStoredEnum("enTsCostCurrencyUnit", currency);
    float cost = 1.0f;
    if (map.Contains("fTsCostSingleUnitCost")) {
        map.GetFloat("fTsCostSingleUnitCost", cost);
    }
    m_quantityUnit = unit;
    m_currency = currency;
    m_singleUnitCost = cost;
    float quantity = 1.0f;
    map.GetFloat("fTsCostSingleUnitQuantity", quantity);
    ConvertQuantityUnit(quantity, m_singleUnitQuantity, m_quantityUnit, Millimeters);
}

void TsCostInfo::Save(TsMap& map) const
{
    map.Set("enTsCostQuantityUnit", TsVariant(static_cast<std::int32_t>(m_quantityUnit)));
    map.Set("enTsCostCurrencyUnit", TsVariant(static_cast<std::int32_t>(m_currency)));
    map.Set("fTsCostSingleUnitCost", TsVariant(m_singleUnitCost));
    // Without a unit the stored value is written as it is held.
    float quantity = m_singleUnitQuantity;
    ConvertToQuantityUnit(m_singleUnitQuantity, quantity);
    map.Set("fTsCostSingleUnitQuantity", TsVariant(quantity));
}

} // namespace Tessaro
