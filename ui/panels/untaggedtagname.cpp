/*
 * Defines the reserved name that TagWidget::addTag refuses as input.
 */
#include "ui/panels/untaggedtagname.h"

const QString untaggedTagName = QStringLiteral("<untagged>");
