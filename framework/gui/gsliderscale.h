#pragma once

#include <QList>

#include <algorithm>
#include <type_traits>

// Maps the positions of a slider that always runs over the same number of
// steps (10,000) to values: linearly, in two halves of different steepness,
// or along three segments (fine at the low end, coarse at the high end).
// T is int or double; the integer scale truncates every division towards
// zero after forming the product.
template<typename T>
class GSliderScale
{
    static_assert(std::is_same_v<T, int> || std::is_same_v<T, double>);
    // Products are formed in 64 bits, so no step of the rules overflows.
    using Wide = std::conditional_t<std::is_same_v<T, int>, long long, double>;

public:
    static constexpr int defaultCount = 10000;

    GSliderScale()
        : GSliderScale(T(1), T(100))
    {
    }

    GSliderScale(T min, T max)
    {
        setRangeAndCount(min, max, defaultCount);
        for (int i = 0; i < m_count; ++i)
            m_values[i] = T(min + Wide(max - min) * i / (m_count - 1));
    }

    GSliderScale(T min, T mid, T max)
    {
        setRangeAndCount(min, max, defaultCount);
        const int half = m_count / 2;
        for (int i = 0; i < half; ++i)
            m_values[i] = T(min + Wide(mid - min) * i / (half - 1));
        for (int j = 0; j < half; ++j)
            m_values[half + j] = T(mid + Wide(max - mid) * j / (half - 1));
    }

    // Three segments: the first percent1 of the steps rise by slope1 ×
    // factor / 100 per percent, the next percent2 by slope2 × factor / 100,
    // the rest climbs to max.
    GSliderScale(T min, T max, T slope1, T slope2, int percent1, int percent2, int factor)
    {
        setRangeAndCount(min, max, defaultCount);
        // Outside these limits the segments would be empty or overlap.
        percent1 = std::clamp(percent1, 1, 98);
        percent2 = std::clamp(percent2, 0, 99 - percent1);
        const int firstCount = m_count * percent1 / 100;
        const int secondCount = m_count * percent2 / 100;
        const int thirdCount = m_count - firstCount - secondCount;
        const T span1 = T(Wide(slope1) * percent1 * factor / 100);
        const T span2 = T(Wide(slope2) * percent2 * factor / 100);
        for (int i = 0; i < firstCount; ++i)
            m_values[i] = T(min + Wide(i) * span1 / firstCount);
        const T base2 = m_values[firstCount - 1] + slope2;
        for (int j = 0; j < secondCount; ++j)
            m_values[firstCount + j] = T(base2 + Wide(j) * span2 / secondCount);
        const T last = m_values[firstCount + secondCount - 1];
        const T rest = max - last;
        const T step = T(Wide(rest) / thirdCount);
        const T base3 = last + step;
        const T span3 = rest - step;
        for (int j = 0; j < thirdCount; ++j)
            m_values[firstCount + secondCount + j] = T(base3 + Wide(j) * span3 / (thirdCount - 1));
    }

    // min, 2·min, 4·min, … up to max (integer scale only).
    static GSliderScale powersOfTwo(int min, int max)
    {
        static_assert(std::is_same_v<T, int>);
        GSliderScale scale;
        QList<T> values;
        for (long long value = std::max(min, 1); value <= max; value *= 2)
            values.append(T(value));
        scale.m_minimum = min;
        scale.m_maximum = max;
        scale.m_count = int(values.size());
        scale.m_values = values;
        return scale;
    }

    // Resizes the table (new entries 0) without refilling it.
    void setRangeAndCount(T min, T max, int count)
    {
        m_minimum = min;
        m_maximum = max;
        m_count = std::max(count, 0);
        m_values.resize(m_count, T(0));
    }

    T minimum() const { return m_minimum; }
    T maximum() const { return m_maximum; }
    int count() const { return m_count; }
    T clamp(T v) const { return std::max(m_minimum, std::min(v, m_maximum)); }
    // 0 <= index < count.
    T valueAt(int index) const { return m_values[index]; }

    // The first index whose value is not below v; the last index for values
    // at or above the last entry. 0 for an empty table.
    int indexOf(T v) const
    {
        if (m_count == 0)
            return 0;
        if (v >= m_values[m_count - 1])
            return m_count - 1;
        for (int i = 0; i < m_count; ++i) {
            if (m_values[i] >= v)
                return i;
        }
        return m_count - 1;
    }

private:
    T m_minimum = T(1);
    T m_maximum = T(100);
    int m_count = 0;
    QList<T> m_values;
};
