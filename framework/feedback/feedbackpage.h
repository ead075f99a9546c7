#pragma once

#include <QWidget>

class QVBoxLayout;

// One page of the feedback dialog: an illustration on the left, the page's
// fields in the content layout on the right.
class FeedbackPage : public QWidget
{
public:
    FeedbackPage(const QString &iconFileName, QWidget *parent = nullptr);

    QVBoxLayout *contentLayout() const { return m_contentLayout; }

private:
    QVBoxLayout *m_contentLayout;
};
