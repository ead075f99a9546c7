// Headers of the headless floor with images and painting.
#pragma once
#include "pch_core.h"
#ifdef __cplusplus
#include <QtGui/QColor>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#endif
