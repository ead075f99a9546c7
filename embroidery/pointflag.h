#pragma once

namespace Embroidery {

// What the machine does at a design point. Only ColorChange opens a colour block.
enum PointFlag {
    Stitch = 0,
    Jump = 1,
    Trim = 2,
    Stop = 3,
    End = 4,
    ColorChange = 5,
    SequinMode = 6,
    SequinEject = 7,
};

} // namespace Embroidery
