#pragma once

#include <QDialog>
#include <QImage>

// The modal sheet that shows one design's preview at one and a half times
// its size; any click or key closes it.
class PreviewSheet : public QDialog
{
    Q_OBJECT

public:
    PreviewSheet(QWidget *parent, const QImage &image);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
};
