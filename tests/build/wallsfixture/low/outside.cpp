// Reported for none of these: its own library's header in brackets, and
// headers from outside the tree (Qt, the system, libpng).
#include <low/low.h>
#include <QtGui/private/qzipwriter_p.h>
#include <QWidget>
#include <memory>
#include <png.h>
