#pragma once

#include "embroidery/pointsdirect.h"

#include <QtGlobal>

#include <algorithm>
#include <cstring>
#include <memory>

namespace Embroidery {

// The point store of every pattern: points plus one flag each.
class DataPoints final : public PointsDirect
{
public:
    int flag(int i) const override { return int(m_flags[i]); }
    // Every reader adds each point here: kept inline (and the class final)
    // so that adding a point costs no calls.
    void addPoint(float x, float y, int flag) override
    {
        const int index = count();
        PointsDirect::append(x, y);
        m_flags[index] = StoredFlag(flag);
    }

    // How many points carry this flag.
    int flagCount(int flag) const
    {
        return countBytes(reinterpret_cast<const quint8 *>(m_flags.get()), count(), quint8(flag));
    }

    // How many of the n bytes are `value`: summed in byte-sized counts of up
    // to 255, which vectorise into sixteen or more bytes a step, where a
    // count in wider integers takes few.
    static int countBytes(const quint8 *bytes, int n, quint8 value)
    {
        int total = 0;
        for (int start = 0; start < n; start += 255) {
            const int end = std::min(n, start + 255);
            quint8 matches = 0;
            for (int i = start; i < end; ++i)
                matches += quint8(bytes[i] == value);
            total += matches;
        }
        return total;
    }

    void setFlag(int i, int flag) { m_flags[i] = StoredFlag(flag); }

    // One byte a flag. Not a character type: stores through it cannot alias
    // other data, which can then stay in registers while a reader appends.
    enum class StoredFlag : quint8 {};

    // Appending many points in a row without a call or a check per point:
    // room for `room` more points, written through the two pointers.
    struct Tail
    {
        float *coordinates;
        StoredFlag *flags;
    };
    Tail makeRoom(int room)
    {
        if (room > pointCapacity() - count())
            reallocate(qMax(count() + room, 2 * pointCapacity()));
        return {coordinatesEnd(), m_flags.get() + count()};
    }
    // Counts n points written at the tail as added.
    void commit(int n) { countAppended(n); }

protected:
    void reallocate(int points) override
    {
        std::unique_ptr<StoredFlag[]> moved(new StoredFlag[size_t(points)]);
        if (count() > 0)
            std::memcpy(moved.get(), m_flags.get(), size_t(count()) * sizeof(StoredFlag));
        PointsDirect::reallocate(points);
        m_flags = std::move(moved);
    }

private:
    std::unique_ptr<StoredFlag[]> m_flags;
};

} // namespace Embroidery
