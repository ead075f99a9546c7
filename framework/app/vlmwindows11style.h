#pragma once

#include <QProxyStyle>

class QApplication;

// Wraps the application's style so that polishing and unpolishing keep the
// background filling of scroll-area viewports as it was before styling. The
// Windows 11 style of Qt would otherwise lose it when the style or palette
// changes.
class VlmWindows11Style : public QProxyStyle
{
    Q_OBJECT

public:
    // The viewport's auto-fill setting before styling, kept on the viewport.
    static constexpr const char *originalAutoFillProperty = "_q_original_autofill_background";

    // Wraps the application's current style, which the wrapper then owns.
    explicit VlmWindows11Style(QApplication *application);
    // Wraps the given style and owns it.
    explicit VlmWindows11Style(QStyle *base);
    ~VlmWindows11Style() override;

    // Whether a style of that name needs the wrapper: the Windows 11 style.
    static bool isWantedFor(const QString &styleName);
    // Installs the wrapper as the application style (the application takes
    // it over) when the running style needs it; true when installed.
    static bool installIfWanted(QApplication *application);

    void polish(QWidget *widget) override;
    void unpolish(QWidget *widget) override;
    using QProxyStyle::polish;
    using QProxyStyle::unpolish;
};
