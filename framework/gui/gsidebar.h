#pragma once

#include <QList>
#include <QScrollArea>

class GSettingsBase;
class GSideBarBox;
class QSplitter;
class QVBoxLayout;

// A scrolling stack of panels, in a splitter (the user drags the borders
// between panels) or in a plain column. Keeps the splitter position and each
// collapsible panel's expanded state in the settings, under keys formed from
// the object names of the side bar and its boxes.
class GSideBar : public QScrollArea
{
    Q_OBJECT

public:
    GSideBar(QWidget *parent, bool useSplitter);

    void addBox(GSideBarBox *box);
    // Column mode only; nothing in splitter mode.
    void addStretch();
    // A widget that is not a panel, at the bottom.
    void addBottomWidget(QWidget *widget);

    // Keys relative to the group the caller has opened.
    void saveState(GSettingsBase &settings) const;
    void restoreState(GSettingsBase &settings);

    const QList<GSideBarBox *> &boxes() const { return m_boxes; }
    QSplitter *splitter() const { return m_splitter; }

    QSize minimumSizeHint() const override;

public slots:
    void onScroll(int value);

private:
    QVBoxLayout *m_layout = nullptr;
    QSplitter *m_splitter = nullptr;
    QList<GSideBarBox *> m_boxes;
};
