#pragma once

#include <QList>

namespace Embroidery {

// The 16 basic colours (RGB without alpha) that design programs write when a
// design has no colours of its own; built once and never changed.
const QList<int> &defaultColorTable();

} // namespace Embroidery
