#pragma once

#include <QWidget>

class GTextButton;
class QAction;
class QHBoxLayout;

// The title row of a side-bar panel: a flat text button with the title, a
// triangle showing whether the panel is open (when it can collapse), tool
// buttons for actions on the right, and a separator line below (and above
// with topLine 1).
class GExpandingTitle : public QWidget
{
    Q_OBJECT

public:
    GExpandingTitle(const QString &title, QWidget *parent, int topLine);

    void toggle();
    void setCollapsible(bool collapsible);
    bool isCollapsible() const { return m_collapsible; }
    // Repaints; emits nothing.
    void setExpanded(bool expanded);
    bool isExpanded() const { return m_expanded; }
    // A flat tool button for the action, right of the title.
    void addAction(QAction *action);

    GTextButton *button() const { return m_button; }

    static constexpr int arrowSize = 10;

signals:
    void toggleExpanded(bool expanded);

protected:
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    GTextButton *m_button;
    QHBoxLayout *m_layout;
    bool m_collapsible = true;
    bool m_expanded = true;
    bool m_hovered = false;
    int m_topLine;
};
