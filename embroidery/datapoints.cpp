/*
 * Adds one point and its flag together, one flag per point.
 */
#include "embroidery/datapoints.h"

namespace Embroidery {

void DataPoints::addPoint(float x, float y, int flag)
{
    append(x, y);
    m_flags.append(flag);
}

} // namespace Embroidery
