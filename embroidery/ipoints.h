#pragma once

namespace Embroidery {

// Abstract store of design points.
class IPoints
{
public:
    virtual ~IPoints() = default;
    virtual float x(int i) const = 0;
    virtual float y(int i) const = 0;
    virtual void setPoint(int i, float x, float y) = 0;
    virtual int flag(int i) const = 0;
    virtual int count() const = 0;
};

} // namespace Embroidery
