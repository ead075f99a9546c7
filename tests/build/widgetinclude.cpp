// Compiled only by the floor tests: widget code in a headless library must
// not build. HLM_WIDGET_HEADER picks the spelling of the include.
#include HLM_WIDGET_HEADER

int floorProbe()
{
    return sizeof(QWidget);
}
