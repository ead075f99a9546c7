/*
 * Drops two capabilities from the calling thread's effective set on construction and puts the
 * saved set back on destruction. Creation and destruction belong on the same thread, because the
 * system calls act on the caller.
 */
#include "tests/support/fileaccessrestriction.h"

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

constexpr unsigned OverrideBits = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH);

bool readCapabilities(__user_cap_data_struct (&data)[2])
{
    // Version 3 passes two structs of 32 capabilities; pid 0 means the calling thread.
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    return ::syscall(SYS_capget, &header, data) == 0;
}

bool writeCapabilities(__user_cap_data_struct (&data)[2])
{
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    return ::syscall(SYS_capset, &header, data) == 0;
}

} // namespace

FileAccessRestriction::FileAccessRestriction()
{
    __user_cap_data_struct data[2] = {};
    if (!readCapabilities(data))
        return;
    m_savedEffective[0] = data[0].effective;
    m_savedEffective[1] = data[1].effective;
    if ((data[0].effective & OverrideBits) == 0) {
        m_active = true; // nothing overrides the permissions
        return;
    }
    data[0].effective &= ~OverrideBits;
    m_changed = m_active = writeCapabilities(data);
}

FileAccessRestriction::~FileAccessRestriction()
{
    if (!m_changed)
        return;
    __user_cap_data_struct data[2] = {};
    // Read afresh, so that the permitted and inheritable sets are written back as they stand now.
    if (!readCapabilities(data))
        return;
    data[0].effective = m_savedEffective[0];
    data[1].effective = m_savedEffective[1];
    writeCapabilities(data);
}
