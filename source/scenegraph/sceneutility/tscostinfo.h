#pragma once

#include <QString>

namespace Tessaro {

class TsMap;

// Converts a quantity between the units of TsCostInfo: lengths by their
// millimetre factors; a count passes through to any unit. False (out
// untouched) for no unit, or a length into the count unit.
bool ConvertQuantityUnit(float value, float& out, int fromUnit, int toUnit);

// The cost record of one bill-of-materials item: the cost of one
// single-unit quantity in a currency, the quantity it buys, the quantity the
// garment uses and the unit they are shown in. Length quantities are held in
// millimetres, counts as counts; the unit only decides how they are shown
// and how typed values are read. A record without unit (-1) costs nothing.
class TsCostInfo
{
public:
    enum QuantityUnit { Millimeters = 0, Centimeters = 1, Inches = 2, Yards = 3, Each = 4 };
    static constexpr int kNoUnit = -1;
    static constexpr int kCurrencyCount = 166;
    static constexpr int kDefaultCurrency = 148;  // USD
    static constexpr int kUnitCount = 5;

    TsCostInfo() = default;
    virtual ~TsCostInfo() = default;

    float GetSingleUnitCost() const { return m_singleUnitCost; }
    // A negative cost is stored as 0.
    void SetSingleUnitCost(float value);

    int GetCurrencyUnit() const { return m_currency; }
    void SetCurrencyUnit(int currency) { m_currency = currency; }
    // The ISO 4217 code; empty outside the table.
    QString GetCurrencyCode() const;
    static QString GetCurrencyCode(int currency);
    // The ISO 4217 minor unit of the currency (JPY 0, USD 2, BHD 3, CLF 4);
    // 2 outside the table.
    int GetCurrencyDecimals() const;
    static int GetCurrencyDecimals(int currency);

    int GetQuantityUnit() const { return m_quantityUnit; }
    QString GetQuantityUnitName() const;
    static QString GetQuantityUnitName(int unit);
    QString GetQuantityUnitAbbreviation() const;
    static QString GetQuantityUnitAbbreviation(int unit);
    // 1, 2, 3, 3, 0 for units 0 to 4; 0 without unit.
    int GetQuantityDecimals() const;
    bool IsLengthUnit() const { return IsLengthUnit(m_quantityUnit); }
    static bool IsLengthUnit(int unit);
    bool IsCountUnit() const { return IsCountUnit(m_quantityUnit); }
    static bool IsCountUnit(int unit);

    // The first unit also sets the single-unit quantity: 1 for the count
    // unit, one yard (914.4 mm) otherwise. Stored quantities are kept.
    void SetQuantityUnit(int unit);
    // Stores the used quantity given in unit (the record's unit is set only
    // when it had none).
    bool SetUsedQuantity(float value, int unit);
    // Stores the single-unit quantity given in the record's unit.
    bool SetSingleUnitQuantity(float value);
    // The quantities in the record's unit; out untouched without unit.
    bool GetUsedQuantity(float& out) const;
    bool GetSingleUnitQuantity(float& out) const;
    // A millimetre (or count) quantity in the record's unit.
    bool ConvertToQuantityUnit(float value, float& out) const;
    // Millimetres (or counts), as stored.
    float GetStoredUsedQuantity() const { return m_usedQuantity; }
    float GetStoredSingleUnitQuantity() const { return m_singleUnitQuantity; }

    // used / single-unit quantity x single-unit cost; 0 without unit.
    float GetTotalCost() const;

    // "enTsCostQuantityUnit", "enTsCostCurrencyUnit", "fTsCostSingleUnitCost"
    // and "fTsCostSingleUnitQuantity" (in the record's unit). The used
    // quantity is not saved.
    void Load(const TsMap& map);
    void Save(TsMap& map) const;

private:
    int m_currency = kDefaultCurrency;
    float m_singleUnitCost = 1.0f;
    int m_quantityUnit = kNoUnit;
    float m_usedQuantity = 0.0f;
    float m_singleUnitQuantity = 1.0f;
};

} // namespace Tessaro
