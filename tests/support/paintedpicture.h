#pragma once

#include <QImage>
#include <QProcess>
#include <QString>

#include <functional>

// Pictures of the program's windows on a virtual display
// (tests/support/virtualdisplay.h), as a user sees them. A window is mapped
// before its program has painted it, and until then it shows whatever the
// screen held there; on busy cores, and in the sanitized run, that lasts
// seconds, and a program that is still laying out paints it more than once.
// So a test grabs until the picture shows what its checks measure, instead
// of grabbing once after a fixed wait.

// The window `id` of the display in `environment`, or the whole screen when
// `id` is empty, taken by the screengrab helper `grabber`
// (tests/app/screengrab.cpp) into `file`. Null when the helper fails, as it
// does for a window that is not mapped (any more).
QImage grabScreen(const QString &grabber, const QProcessEnvironment &environment, const QString &file,
                  const QString &id = QString());

// Takes pictures with `take` until one `shows` what the test's checks need
// and the next one is the same, so that the program has finished painting
// it; the program ends; or ProgramWaitMs pass. Empty when it got such a
// picture; otherwise why not, for the test's failure message. `picture`
// holds the last picture taken either way.
QString waitForPaintedPicture(const QProcess &program, const std::function<QImage()> &take,
                              const std::function<bool(const QImage &)> &shows, QImage &picture);
