#pragma once

#include "framework/gui/gsidebarbox.h"
#include "framework/properties/observer.h"

#include <QList>
#include <QSharedPointer>
#include <QStyledItemDelegate>

class IFile;
class QTreeWidget;

// Paints a thread's colour as a round swatch centred in its cell.
class ColorBoxPainter : public QStyledItemDelegate
{
public:
    explicit ColorBoxPainter(QObject *parent);
    ~ColorBoxPainter() override;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    int m_margin;
};

// The "Colors" panel: the thread colours of the one selected design, with
// swatch, colour name and chart; empty for none or several designs.
class ColorsBox : public GSideBarBox, public Observer
{
    Q_OBJECT

public:
    explicit ColorsBox(QWidget *parent);
    ~ColorsBox() override;

    void setSelectedFiles(const QList<QSharedPointer<IFile>> &files);
    // Room for the headers, for "undefined" in both text columns and for a
    // vertical scroll bar.
    int preferredWidth() const;
    QTreeWidget *colorList() const { return m_list; }

    void observableChanged(Observable *observable) override;

private:
    QSharedPointer<IFile> m_shownFile;
    QTreeWidget *m_list;
};
