#pragma once

#include "embroidery/pointsdirect.h"

namespace Embroidery {

// The point store of every pattern: points plus one flag each.
class DataPoints : public PointsDirect
{
public:
    int flag(int i) const override { return m_flags[i]; }
    void addPoint(float x, float y, int flag) override;
    void reservePoints(int count)
    {
        PointsDirect::reservePoints(count);
        m_flags.reserve(count);
    }

    void appendFlag(int flag) { m_flags.append(flag); }
    void setFlag(int i, int flag) { m_flags[i] = flag; }

private:
    QList<int> m_flags;
};

} // namespace Embroidery
