#pragma once

#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>
#include <QVariant>

#include <functional>

// One short notice for a help zone: a hint, a notice from the maker's feed or
// a warning with buttons that fix its cause. The message is rich text (line
// breaks as "<br/>", links as "<a " anchors).
class GHelpItem
{
public:
    enum Type { Info = 0, Warning = 1, Error = 2 };
    enum IgnoreAction { IgnoreGlobally = 0, IgnoreGloballyOrInProject = 1, IgnoreGloballyOrRemindMeLater = 2 };

    // One button of an item and what it does.
    class Solution
    {
    public:
        // Sets the named property of target to value; the target is not owned
        // and, once deleted, the action does nothing.
        Solution(const QString &title, QObject *target, const QString &propertyName, const QVariant &value);
        Solution(const QString &title, std::function<void()> action);

        QString title() const { return m_title; }
        // Throws std::bad_function_call for an empty action.
        void trigger() const;

    private:
        QString m_title;
        std::function<void()> m_action;
    };

    GHelpItem() = default;
    GHelpItem(int type, const QString &id, const QString &message, const QList<Solution> &solutions, int ignoreAction);

    int type() const { return m_type; }
    QString id() const { return m_id; }
    QString message() const { return m_message; }
    QList<Solution> solutions() const { return m_solutions; }
    int ignoreAction() const { return m_ignoreAction; }

    // Producers drop items without id or message; zones show whatever comes.
    bool isValid() const { return !m_id.isEmpty() && !m_message.isEmpty(); }
    QString toPlainText() const;

private:
    int m_type = Info;
    QString m_id;
    QString m_message;
    QList<Solution> m_solutions;
    int m_ignoreAction = IgnoreGloballyOrInProject;
};

Q_DECLARE_METATYPE(GHelpItem)
