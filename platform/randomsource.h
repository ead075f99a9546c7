#pragma once

#include <cstddef>

namespace Platform {

// The operating system's cryptographic random generator.
class RandomSource
{
public:
    virtual ~RandomSource() = default;
    // Fills the whole buffer; false when the generator cannot deliver.
    virtual bool fill(unsigned char *buffer, std::size_t size) = 0;
};

// The process-wide generator: this machine's unless a test installed another.
RandomSource &randomSource();
void setRandomSource(RandomSource *replacement);

} // namespace Platform
