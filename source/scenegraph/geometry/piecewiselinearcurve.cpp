#include "scenegraph/geometry/piecewiselinearcurve.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace Tessaro {

void PiecewiseLinearCurve::Append(float key, float value)
{
    m_keys.push_back(key);
    m_values.push_back(value);
}

void PiecewiseLinearCurve::AppendZeros(std::size_t count)
{
    m_keys.insert(m_keys.end(), count, 0.0f);
    m_values.insert(m_values.end(), count, 0.0f);
}

void PiecewiseLinearCurve::ZeroKeys()
{
    std::fill(m_keys.begin(), m_keys.end(), 0.0f);
}

void PiecewiseLinearCurve::ZeroValues()
{
    std::fill(m_values.begin(), m_values.end(), 0.0f);
}

void PiecewiseLinearCurve::Clear()
{
    std::vector<float>().swap(m_keys);
    std::vector<float>().swap(m_values);
}

std::size_t PiecewiseLinearCurve::FindInterval(float x) const
{
    const std::size_t count = Count();
    for (std::size_t i = 0; i + 1 < count; ++i) {
        if (m_keys[i] <= x && x < m_keys[i + 1]) {
            return i;
        }
    }
    return 0;
}

float PiecewiseLinearCurve::Evaluate(float x) const
{
    const std::size_t count = Count();
    if (count == 0) {
        return 0.0f;
    }
    if (x < m_keys[0]) {
        return m_values[0];
    }
    if (x >= m_keys[count - 1]) {
        return m_values[count - 1];
    }
    const std::size_t i = FindInterval(x);
    const float t = std::fabs(x - m_keys[i + 1]) / std::fabs(m_keys[i] - m_keys[i + 1]);
    return (1.0f - t) * m_values[i + 1] + t * m_values[i];
}

float PiecewiseLinearCurve::BasisWeight(std::size_t k, float x) const
{
    const std::size_t count = Count();
    float weight = 0.0f;
    if (k >= 1 && k < count && m_keys[k - 1] <= x && x <= m_keys[k]) {
        weight = std::fabs(x - m_keys[k - 1]) / std::fabs(m_keys[k] - m_keys[k - 1]);
    }
    if (k + 1 < count && m_keys[k] <= x && x <= m_keys[k + 1]) {
        weight = std::fabs(x - m_keys[k + 1]) / std::fabs(m_keys[k] - m_keys[k + 1]);
    }
    return weight;
}

void PiecewiseLinearCurve::Print() const
{
    const std::size_t count = Count();
    for (std::size_t i = 0; i < count; ++i) {
        std::printf("%zuth varibale : \n", i);
        std::printf("%g %g\n", static_cast<double>(m_keys[i]), static_cast<double>(m_values[i]));
    }
}

} // namespace Tessaro
