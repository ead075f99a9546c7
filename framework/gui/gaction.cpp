#include "framework/gui/gaction.h"

namespace {

GAction::TriggerHook &triggerHook()
{
    static GAction::TriggerHook hook;
    return hook;
}

} // namespace

GAction::GAction(const QIcon &icon, const QString &text, QObject *parent, const char *member)
    : QAction(icon, text, parent)
{
    initialize(member);
}

GAction::GAction(const QString &text, QObject *parent, const char *member)
    : QAction(text, parent)
{
    initialize(member);
}

GAction::GAction(QObject *parent)
    : QAction(parent)
{
    initialize(nullptr);
}

GAction::~GAction() = default;

void GAction::initialize(const char *member)
{
    // Made before any connection of the creator, so the hook runs first.
    connect(this, &QAction::triggered, this, [this] {
        // A copy: the hook may replace itself while it runs.
        if (const TriggerHook hook = triggerHook())
            hook(this);
    });
    if (member && parent())
        connect(this, SIGNAL(triggered(bool)), parent(), member);
    setMenuRole(QAction::NoRole);
}

void GAction::setTriggerHook(TriggerHook hook)
{
    triggerHook() = std::move(hook);
}

GAction *GAction::createSeparator()
{
    auto *separator = new GAction(nullptr);
    separator->setSeparator(true);
    return separator;
}
