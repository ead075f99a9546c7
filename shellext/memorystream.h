// A stream over bytes in memory with a file name, as the file manager hands
// a design to the extension. Header-only: the host program and the tests use
// it on their side of the interface.
#pragma once

#include "shellext/comtypes.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <string>
#include <vector>

namespace ShellExt {

class MemoryStream : public Com::IStream
{
public:
    MemoryStream(std::u16string name, std::vector<std::uint8_t> bytes)
        : m_name(std::move(name)), m_bytes(std::move(bytes)), m_statedSize(m_bytes.size())
    {
    }

    // What Stat reports as the size, when it should differ from the bytes.
    void setStatedSize(std::uint64_t size) { m_statedSize = size; }

    Com::HRESULT QueryInterface(Com::REFIID riid, void **ppv) override
    {
        if (!ppv)
            return Com::E_POINTER;
        if (riid == Com::IID_IUnknown || riid == Com::IID_IStream) {
            *ppv = static_cast<Com::IStream *>(this);
            AddRef();
            return Com::S_OK;
        }
        *ppv = nullptr;
        return Com::E_NOINTERFACE;
    }
    Com::ULONG AddRef() override { return ++m_references; }
    Com::ULONG Release() override
    {
        const Com::ULONG left = --m_references;
        if (left == 0)
            delete this;
        return left;
    }

    Com::HRESULT Read(void *buffer, Com::ULONG size, Com::ULONG *read) override
    {
        const std::size_t count = std::min<std::size_t>(size, m_bytes.size() - m_position);
        std::memcpy(buffer, m_bytes.data() + m_position, count);
        m_position += count;
        if (read)
            *read = Com::ULONG(count);
        return count == size ? Com::S_OK : Com::S_FALSE;
    }

    Com::HRESULT Stat(Com::STATSTG *statistics, Com::DWORD flags) override
    {
        if (!statistics)
            return Com::E_POINTER;
        statistics->pwcsName = nullptr;
        if (flags != Com::STATFLAG_NONAME) {
            const std::size_t bytes = (m_name.size() + 1) * sizeof(char16_t);
            statistics->pwcsName = static_cast<char16_t *>(Com::taskMemAlloc(bytes));
            if (!statistics->pwcsName)
                return Com::E_OUTOFMEMORY;
            std::memcpy(statistics->pwcsName, m_name.c_str(), bytes);
        }
        statistics->cbSize = m_statedSize;
        return Com::S_OK;
    }

protected:
    virtual ~MemoryStream() = default;

private:
    std::atomic<Com::ULONG> m_references{1};
    std::u16string m_name;
    std::vector<std::uint8_t> m_bytes;
    std::uint64_t m_statedSize;
    std::size_t m_position = 0;
};

} // namespace ShellExt
