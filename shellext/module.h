#pragma once

#include "shellext/comtypes.h"

#include <atomic>
#include <new>

namespace ShellExt {

// Live objects of the two classes.
std::atomic<std::int32_t> &objectCount();
// Outstanding LockServer(true) calls; an unbalanced unlock leaves it at 0.
std::atomic<std::int32_t> &serverLockCount();
Com::HRESULT lockServer(bool lock);

Com::HRESULT getClassObject(const Com::GUID &rclsid, const Com::GUID &riid, void **ppv);
// S_OK only while no object lives and no lock is outstanding.
Com::HRESULT canUnloadNow();

// One entry of a class's interface table: the interface and how to reach it
// from the object.
template<typename Object>
struct InterfaceEntry
{
    const Com::GUID *iid;
    void *(*cast)(Object *object);
};

// The shell's table search: IUnknown gives the first entry; a hit adds a
// reference.
template<typename Object, std::size_t Count>
Com::HRESULT searchInterfaces(Object *object, const InterfaceEntry<Object> (&table)[Count], Com::REFIID riid,
                              void **ppv)
{
    if (!ppv)
        return Com::E_POINTER;
    for (const auto &entry : table) {
        if (riid == *entry.iid || (riid == Com::IID_IUnknown && &entry == &table[0])) {
            *ppv = entry.cast(object);
            object->AddRef();
            return Com::S_OK;
        }
    }
    *ppv = nullptr;
    return Com::E_NOINTERFACE;
}

// The class factory of one class. Stateless and never freed: its
// reference count is a constant.
template<typename Object>
class ClassFactory final : public Com::IClassFactory
{
public:
    Com::HRESULT QueryInterface(Com::REFIID riid, void **ppv) override
    {
        if (!ppv)
            return Com::E_POINTER;
        if (riid == Com::IID_IUnknown || riid == Com::IID_IClassFactory) {
            *ppv = static_cast<Com::IClassFactory *>(this);
            return Com::S_OK;
        }
        *ppv = nullptr;
        return Com::E_NOINTERFACE;
    }
    Com::ULONG AddRef() override { return 2; }
    Com::ULONG Release() override { return 1; }

    Com::HRESULT CreateInstance(Com::IUnknown *outer, Com::REFIID riid, void **ppv) override
    {
        if (!ppv)
            return Com::E_POINTER;
        *ppv = nullptr;
        if (outer)
            return Com::CLASS_E_NOAGGREGATION;
        Object *object = new (std::nothrow) Object();
        if (!object)
            return Com::E_OUTOFMEMORY;
        const Com::HRESULT result = object->QueryInterface(riid, ppv);
        object->Release(); // frees the object again when the interface was refused
        return result;
    }

    Com::HRESULT LockServer(bool lock) override { return lockServer(lock); }
};

} // namespace ShellExt
