#pragma once

#include <cstddef>
#include <vector>

namespace Tessaro {

// A curve through (key, value) nodes, keys in increasing order, evaluated
// by linear interpolation and held constant beyond the end keys. The cloth
// solver and the fabric emulator evaluate it.
class PiecewiseLinearCurve
{
public:
    PiecewiseLinearCurve() = default;

    void Append(float key, float value);
    // Appends count zeros to both lists.
    void AppendZeros(std::size_t count);
    void ZeroKeys();
    void ZeroValues();
    // Empties both lists and releases their storage.
    void Clear();

    std::size_t Count() const { return m_keys.size() < m_values.size() ? m_keys.size() : m_values.size(); }
    std::vector<float>& Keys() { return m_keys; }
    const std::vector<float>& Keys() const { return m_keys; }
    std::vector<float>& Values() { return m_values; }
    const std::vector<float>& Values() const { return m_values; }

    // The end values below the first and from the last key on; linear in
    // between; 0 for an empty curve.
    float Evaluate(float x) const;
    // The first i with key_i ≤ x < key_(i+1); 0 when there is none.
    std::size_t FindInterval(float x) const;
    // The hat function of node k at x: 1 at key_k, falling linearly to 0 at
    // the neighbouring keys, 0 outside them.
    float BasisWeight(std::size_t k, float x) const;
    // Two lines per node on standard output: "<i>th varibale : ", then
    // "<key> <value>".
    void Print() const;

private:
    std::vector<float> m_keys;
    std::vector<float> m_values;
};

} // namespace Tessaro
