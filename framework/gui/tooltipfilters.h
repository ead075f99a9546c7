#pragma once

#include <QObject>

// Swallows tool-tip events, so the filtered widget shows none. Lives as a
// child of the filtered object.
class ToolTipIgnore : public QObject
{
public:
    explicit ToolTipIgnore(QObject *parent);
    bool eventFilter(QObject *watched, QEvent *event) override;
};

// Shows the filtered widget's tool tip as soon as the mouse enters it,
// without the usual delay. Lives as a child of the filtered widget.
class ToolTipOnEnter : public QObject
{
public:
    explicit ToolTipOnEnter(QObject *parent);
    bool eventFilter(QObject *watched, QEvent *event) override;
};

// Both cover root and the widgets below it that exist now; children added
// later get no filter.
void ignoreToolTips(QObject *root);
void showToolTipsOnEnter(QObject *root);
