#pragma once

#include <QMetaType>
#include <QSizeF>

// Bounds on a design's stitched width and height, in millimetres. A negative
// bound means no bound; a minimum above its maximum is carried as it is (the
// filter then admits nothing).
struct SizeFilterRange
{
    SizeFilterRange() = default;
    SizeFilterRange(const QSizeF &minimumSize, const QSizeF &maximumSize, bool rotated)
        : minimum(minimumSize)
        , maximum(maximumSize)
        , includeRotated(rotated)
    {
    }

    QSizeF minimum{-1, -1};
    QSizeF maximum{-1, -1};
    // A design also matches when its width and height, swapped, fit.
    bool includeRotated = false;

    // At least one bound set; the rotation flag alone filters nothing.
    bool isActive() const;

    friend bool operator==(const SizeFilterRange &a, const SizeFilterRange &b)
    {
        return a.minimum == b.minimum && a.maximum == b.maximum && a.includeRotated == b.includeRotated;
    }
    friend bool operator!=(const SizeFilterRange &a, const SizeFilterRange &b) { return !(a == b); }
};

Q_DECLARE_METATYPE(SizeFilterRange)

// The hover text of the size button: one line per dimension that has bounds,
// in millimetres or inches; empty for an inactive range.
QString describeSizeRange(const SizeFilterRange &range, bool inches);
// The untranslated, millimetre-only text that usage records carry.
QString sizeRangeTrackingText(const SizeFilterRange &range);
