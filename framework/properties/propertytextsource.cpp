/*
 * Gives the interface's one non-pure virtual, its destructor, a single definition.
 */
#include "framework/properties/propertytextsource.h"

PropertyTextSource::~PropertyTextSource() = default;
