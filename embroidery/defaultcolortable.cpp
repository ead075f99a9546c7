/*
 * The list is a function-local static: the first call builds it and later calls share the same
 * object.
 */
#include "embroidery/defaultcolortable.h"

namespace Embroidery {

const QList<int> &defaultColorTable()
{
    static const QList<int> table{
        0x000000, 0x000080, 0x0000FF, 0x008080, 0x00FFFF, 0x800080, 0xFF00FF, 0x800000,
        0xFF0000, 0x008000, 0x00FF00, 0x808000, 0xFFFF00, 0x808080, 0xC0C0C0, 0xFFFFFF,
    };
    return table;
}

} // namespace Embroidery
