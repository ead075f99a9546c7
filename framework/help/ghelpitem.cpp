/*
 * Holds a notice and the actions of its buttons as plain values that can be copied freely. Both
 * kinds of solution end up as one stored function, which trigger() calls.
 */
#include "framework/help/ghelpitem.h"

#include <QPointer>

GHelpItem::Solution::Solution(const QString &title, QObject *target, const QString &propertyName, const QVariant &value)
    : m_title(title)
{
    // The action outlives this constructor, so it keeps its own copy of the name and value and a
    // QPointer that turns null when the target is deleted.
    const QPointer<QObject> guarded(target);
    const QByteArray name = propertyName.toUtf8();
    m_action = [guarded, name, value] {
        if (guarded)
            guarded->setProperty(name.constData(), value);
    };
}

GHelpItem::Solution::Solution(const QString &title, std::function<void()> action)
    : m_title(title)
    , m_action(std::move(action))
{
}

void GHelpItem::Solution::trigger() const
{
    m_action();
}

GHelpItem::GHelpItem(int type, const QString &id, const QString &message, const QList<Solution> &solutions,
                     int ignoreAction)
    : m_type(type)
    , m_id(id)
    , m_message(message)
    , m_solutions(solutions)
    , m_ignoreAction(ignoreAction)
{
}

QString GHelpItem::toPlainText() const
{
    QString text;
    switch (m_type) {
    case Info:
        text = QStringLiteral("Info: ");
        break;
    case Warning:
        text = QStringLiteral("Warning: ");
        break;
    case Error:
        text = QStringLiteral("Error: ");
        break;
    default:
        break;
    }
    text += m_message;
    // Only this exact spelling becomes a line break; other markup stays in the text. A Warning
    // "A<br/>B" with solution "Fix" gives the lines "Warning: A", "B" and " - Solution: Fix".
    text.replace(QStringLiteral("<br/>"), QStringLiteral("\n"));
    for (const Solution &solution : m_solutions)
        text += QStringLiteral("\n - Solution: ") + solution.title();
    return text;
}
