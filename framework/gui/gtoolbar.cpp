/*
 * Wraps a QToolBar in a class that is not itself a widget. Actions go in through addToolAction,
 * which shortens bracketed labels and turns off the button's tool tips; addToMainWindow docks the
 * bar and records that it did.
 */
#include "framework/gui/gtoolbar.h"

#include "framework/gui/stylesheets.h"
#include "framework/gui/theme.h"
#include "framework/gui/tooltipfilters.h"

#include <QAction>
#include <QMainWindow>
#include <QRegularExpression>
#include <QToolBar>

GToolBar::GToolBar(const QString &title, QWidget *parent)
    : m_toolBar(new QToolBar(title, parent))
{
    m_toolBar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    m_toolBar->setMovable(false);
    m_toolBar->setObjectName(QStringLiteral("GToolBar"));
    // Kept for rebuilding although its colours are rgba values: they differ
    // between the schemes.
    setThemedStyleSheet(m_toolBar, toolBarStyleSheet, true);
    m_toolBar->setIconSize(QSize(24, 24));
}

GToolBar::~GToolBar()
{
    // Does nothing when the guarded pointer has already become null.
    delete m_toolBar;
}

QString GToolBar::iconTextFor(const QString &text)
{
    // Matches one key in brackets: "Open(&O)..." loses "(&O)", then the dots, and becomes "Open".
    static const QRegularExpression accelerator(QStringLiteral("\\(&[^&)]\\)"));
    if (!text.contains(accelerator))
        return QString();
    QString label = text;
    label.remove(accelerator);
    label.remove(QStringLiteral("..."));
    label.remove(QLatin1Char('&'));
    return label.trimmed();
}

void GToolBar::addToolAction(QAction *action)
{
    // A null label leaves Qt's default icon text in place, which already drops the ampersand and
    // dots of "&Open...".
    if (const QString label = iconTextFor(action->text()); !label.isNull())
        action->setIconText(label);
    m_toolBar->addAction(action);
    // The button exists only once the action has been added, so this must come second.
    if (QWidget *button = m_toolBar->widgetForAction(action))
        ignoreToolTips(button);
}

void GToolBar::addFixedSpacer(bool expanding)
{
    auto *spacer = new QWidget(m_toolBar);
    // The spacer takes the spare width and pushes later actions towards the far end.
    if (expanding)
        spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    else
        spacer->setFixedWidth(50);
    m_toolBar->addWidget(spacer);
}

void GToolBar::setIconSize(const QSize &size)
{
    m_toolBar->setIconSize(size);
}

void GToolBar::addToMainWindow(QMainWindow *window)
{
    window->addToolBar(m_toolBar);
    m_addedToWindow = true;
}
