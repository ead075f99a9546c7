#pragma once

#include "framework/help/ghelpitem.h"

#include <QButtonGroup>
#include <QFrame>

class IProjectIgnoreList;
class QHBoxLayout;
class QPushButton;

// One help item in a help zone: a coloured strip with the message, one button
// per solution and, unless the item is an error, a close button that ignores
// or postpones the item. Dismissing only hides the box; the zone deletes it
// at its next rebuild.
class GHelpBox : public QFrame
{
    Q_OBJECT

public:
    GHelpBox(const GHelpItem &item, IProjectIgnoreList *projectIgnoreList, QWidget *parent);
    ~GHelpBox() override;

    GHelpItem item() const { return m_item; }
    // True while one of the box's own slots runs: deleting the box then must
    // wait until the slot has returned.
    bool isBusy() const { return m_busy > 0; }
    // Links of a notice may only reach a web page or a mail program.
    static bool isOpenableLink(const QUrl &url);

    // The close button, absent for errors.
    QPushButton *closeButton() const { return m_closeButton; }
    QButtonGroup *solutionButtons() { return &m_solutionButtons; }

Q_SIGNALS:
    // Emitted just before the solution runs.
    void solutionTriggered(const QString &id, int index);
    // how: "global", "project" or "later".
    void dismissed(const QString &id, const QString &how);
    void urlClicked(const QString &id, const QString &url);

private Q_SLOTS:
    void closeClicked();
    void ignoreGlobally();
    void ignoreInProject();
    void remindMeLater();
    void solutionButtonClicked(int index);
    void linkActivated(const QString &url);

private:
    class BusyScope;

    void addMessageLabel();
    void addSolutionButtons();
    void addCloseButton();
    void recordDisplay();
    // Two entries; each hides the box at once and acts on the next pass of
    // the event loop.
    void popUpMenu(const QString &firstText, void (GHelpBox::*firstSlot)(), const QString &secondText,
                   void (GHelpBox::*secondSlot)());

    GHelpItem m_item;
    IProjectIgnoreList *m_projectIgnoreList;
    QButtonGroup m_solutionButtons;
    QHBoxLayout *m_layout;
    QPushButton *m_closeButton = nullptr;
    int m_busy = 0;
};
