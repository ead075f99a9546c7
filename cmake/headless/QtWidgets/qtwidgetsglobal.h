// Placed ahead of Qt's own headers for every library below the widget floor:
// any Qt Widgets header includes this one first, so widget code there fails
// to compile instead of creeping into a headless layer.
#error "Qt Widgets used in a library that must stay headless (link it from a widget library instead)"
