#pragma once

#include <QObject>
#include <QPalette>

#include <optional>

enum class ColorScheme { Light, Dark };

// The one answer to "is the desktop light or dark?", with a signal when it
// switches. The platform tells the scheme through the palette it supplies:
// dark when its window colour is darker than its text. Our own palette
// changes (the theme sets a dark palette) do not count, so the answer never
// feeds on itself. Tests force either scheme with an override.
// GUI thread only; needs a QGuiApplication.
class ColorSchemeSource : public QObject
{
    Q_OBJECT

public:
    static ColorSchemeSource &instance();

    // Computed at every call, never cached.
    ColorScheme colorScheme() const;
    bool isDark() const { return colorScheme() == ColorScheme::Dark; }

    // Forces a scheme (nullopt goes back to the platform's); emits
    // colorSchemeChanged when the answer changes.
    void setOverride(std::optional<ColorScheme> scheme);

    // The palette the platform supplies, whatever the application has set.
    static QPalette platformPalette();

signals:
    void colorSchemeChanged(ColorScheme scheme);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit ColorSchemeSource(QObject *parent);
    void emitIfChanged();

    std::optional<ColorScheme> m_override;
    ColorScheme m_lastAnnounced;
};
