#pragma once

#include "embroidery/pointsdirect.h"

#include <algorithm>
#include <vector>

namespace Embroidery {

// The point store of every pattern: points plus one flag each.
class DataPoints final : public PointsDirect
{
public:
    int flag(int i) const override { return m_flags[i]; }
    // Every reader adds each point here: kept inline (and the class final)
    // so that adding a point costs no calls.
    void addPoint(float x, float y, int flag) override
    {
        PointsDirect::append(x, y);
        m_flags.push_back(flag);
    }
    void reservePoints(int count)
    {
        PointsDirect::reservePoints(count);
        m_flags.reserve(count);
    }

    // How many points carry this flag.
    int flagCount(int flag) const { return int(std::count(m_flags.cbegin(), m_flags.cend(), flag)); }

    void appendFlag(int flag) { m_flags.push_back(flag); }
    void setFlag(int i, int flag) { m_flags[i] = flag; }

private:
    // A std::vector: its push_back inlines, QList's append does not.
    std::vector<int> m_flags;
};

} // namespace Embroidery
