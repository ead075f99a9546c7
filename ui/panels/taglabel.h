#pragma once

#include <QFrame>

class ElidedLabel;
class QAction;
class QToolButton;

// One tag chip of the tag editor: the tag name and an "X" button that asks
// to remove the tag from the selected designs. Its colours and tool tip tell
// whether all or only some of the selected designs carry the tag. The chip
// changes no data itself.
class TagLabel : public QFrame
{
    Q_OBJECT

public:
    enum MultiSelection {
        OnAllSelected = 0,
        OnSomeSelected = 1,
    };

    TagLabel(const QString &text, MultiSelection state, QWidget *parent);
    ~TagLabel() override;

    void setText(const QString &text);
    // The whole name, never the shortened form that is painted.
    QString text() const;
    void setMultiSelect(const MultiSelection &state);
    MultiSelection multiSelect() const { return m_state; }

signals:
    void removeTag(TagLabel *label);

private slots:
    void removeTriggered();

private:
    void updateToolTips();

    QToolButton *m_removeButton;
    ElidedLabel *m_label;
    QAction *m_removeAction;
    MultiSelection m_state = OnAllSelected;
};
