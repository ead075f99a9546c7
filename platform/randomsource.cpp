/*
 * Fills buffers from the kernel through getrandom(), unless setRandomSource() has put another
 * source behind randomSource().
 */
#include "platform/randomsource.h"

#include "platform/replaceable.h"

#include <sys/random.h>

#include <cerrno>

namespace Platform {

namespace {

class KernelRandomSource : public RandomSource
{
public:
    bool fill(unsigned char *buffer, std::size_t size) override
    {
        std::size_t done = 0;
        // One call may deliver fewer bytes than asked: if 300 are wanted and 256 come, the next
        // call asks for 44 at offset 256.
        while (done < size) {
            const ssize_t n = getrandom(buffer + done, size - done, 0);
            if (n < 0) {
                if (errno == EINTR)
                    continue;
                return false;
            }
            done += std::size_t(n);
        }
        return true;
    }
};

Replaceable<RandomSource, KernelRandomSource> installedRandomSource;

} // namespace

RandomSource &randomSource()
{
    return installedRandomSource.get();
}

void setRandomSource(RandomSource *replacement)
{
    installedRandomSource.replace(replacement);
}

} // namespace Platform
