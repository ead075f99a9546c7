#pragma once

#include <QList>
#include <QString>

// The range label of a count, for reporting sizes without exact numbers: the
// bound itself when the range holds one number ("0", "1"), else "lower-upper"
// with the range from one above the previous bound to the first bound not
// below the value ("2-9"), and ">last" above every bound. The bounds must be
// ascending and not empty.
QString bucketLabel(int value, const QList<int> &bounds);
