#pragma once

#include <QString>

// The reserved tag name that stands for the designs without tags in tag
// filters; it can never be a real tag.
extern const QString untaggedTagName;
