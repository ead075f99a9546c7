#pragma once

#include <array>

// The grid's zoom steps in percent; 100 % (index 3) is the default.
inline constexpr std::array<int, 6> scaleSteps{33, 50, 75, 100, 150, 200};
inline constexpr int defaultScaleIndex = 3;
