#pragma once

#include <QWidget>

// A thin engraved line between rows: a dark line fading in and out above a
// light one.
class GSeparatorWidget : public QWidget
{
public:
    explicit GSeparatorWidget(QWidget *parent);

    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
};
