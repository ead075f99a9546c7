// Headers of the widget floor.
#pragma once
#include "pch_gui.h"
#ifdef __cplusplus
#include <QtWidgets/QWidget>
#endif
