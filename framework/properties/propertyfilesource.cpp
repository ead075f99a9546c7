/*
 * Anchors the abstract source's virtual destructor in one translation unit.
 */
#include "framework/properties/propertyfilesource.h"

PropertyFileSource::~PropertyFileSource() = default;
