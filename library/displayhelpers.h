#pragma once

#include <QSizeF>
#include <QString>

// Design size for display: "100mm x 80mm", or in inches with one decimal
// ("3.9\" x 3.1\""); empty for an invalid size. The decimal point is always
// a full stop.
QString formatDesignSize(const QSizeF &sizeMm, bool inches);
// Every letter and digit replaced by x, so typed text can go into a usage
// record with its shape but not its content.
QString maskLettersAndDigits(const QString &text);
