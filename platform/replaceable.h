#pragma once

#include <atomic>

namespace Platform {

// The process-wide implementation of one platform layer: the machine's own
// (built on first use) unless a test has installed a replacement.
template<typename Interface, typename MachineImplementation>
class Replaceable
{
public:
    Interface &get()
    {
        if (Interface *replacement = m_replacement.load())
            return *replacement;
        static MachineImplementation machine;
        return machine;
    }

    // Null goes back to the machine's implementation. The caller keeps
    // ownership and keeps the replacement alive while it is installed.
    void replace(Interface *replacement) { m_replacement.store(replacement); }

private:
    std::atomic<Interface *> m_replacement{nullptr};
};

} // namespace Platform
