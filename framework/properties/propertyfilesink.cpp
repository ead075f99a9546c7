/*
 * Anchors the abstract sink's virtual destructor in one translation unit.
 */
#include "framework/properties/propertyfilesink.h"

PropertyFileSink::~PropertyFileSink() = default;
