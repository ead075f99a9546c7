#pragma once

#include <QDialog>
#include <QImage>

// The modal sheet that shows one design's preview at one and a half times
// its size, titled with the design's file name; for a design that shows the
// error tile, the reason is written below it. Any click or key closes it.
class PreviewSheet : public QDialog
{
    Q_OBJECT

public:
    // problem: why the design has no preview; empty for a good design.
    PreviewSheet(QWidget *parent, const QImage &image, const QString &fileName, const QString &problem = QString());

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
};
