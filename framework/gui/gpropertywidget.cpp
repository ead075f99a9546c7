#include "framework/gui/gpropertywidget.h"

GPropertyWidget::~GPropertyWidget() = default;
