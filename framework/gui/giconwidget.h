#pragma once

#include <QIcon>
#include <QWidget>

// Paints an icon stretched over the whole widget.
class GIconWidget : public QWidget
{
public:
    explicit GIconWidget(QWidget *parent);

    void setIcon(const QIcon &icon);
    QIcon icon() const { return m_icon; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QIcon m_icon;
};
