#pragma once

class PropertyDescriptionVisitor;

// Something a PropertyDescriptionVisitor can visit. Not deleted through this
// interface.
class PropertyDescriptionVisitorAcceptor
{
public:
    virtual void accept(PropertyDescriptionVisitor *visitor) = 0;

protected:
    ~PropertyDescriptionVisitorAcceptor() = default;
};
