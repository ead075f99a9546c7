#pragma once

#include <QFont>
#include <QIcon>
#include <QStaticText>
#include <QTreeView>

// A tree view that, while its model is empty, paints a centred icon and a
// larger hint text in its viewport.
class GTreeView : public QTreeView
{
public:
    explicit GTreeView(QWidget *parent = nullptr);

    void setEmptyIcon(const QIcon &icon);
    void setEmptyText(const QString &text);
    QString emptyText() const { return m_emptyText.text(); }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QFont m_emptyFont;
    QIcon m_emptyIcon;
    QStaticText m_emptyText;
};
