#pragma once

#include <QString>

// The reserved tag name that stands for the designs without tags in tag
// filters; it can never be a real tag.
extern const QString untaggedTagName;

// The sheet of one tag chip; onAll: the tag is set on every selected design.
QString tagLabelStyleSheet(bool onAll);
// Small grey hint texts under a list.
QString hintLabelStyleSheet();
// Flat tool buttons inside the panels.
QString toolButtonStyleSheet();
