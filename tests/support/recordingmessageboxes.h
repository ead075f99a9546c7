#pragma once

#include "framework/gui/messagebox.h"

#include <QList>
#include <QMessageBox>
#include <QString>
#include <QStringList>

// Answers every message box at once while it lives, and records what it showed.
class RecordingMessageBoxes
{
public:
    struct Shown
    {
        QString title;
        QString text;
        QString informativeText;
        QMessageBox::StandardButtons buttons;
        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
        // Both texts shown as written, not read as markup.
        bool plainText = false;
        // The texts as a reader sees them (rendered where they are read as
        // rich text), and the addresses of the links they show.
        QString shownText;
        QString shownInformativeText;
        QStringList links;
        QString detailedText;
    };

    // Every box is answered with `answer`.
    explicit RecordingMessageBoxes(int answer = QMessageBox::Ok);
    ~RecordingMessageBoxes();

    QList<Shown> shown() const { return m_shown; }

    // From now on, before answering, clicks the first link a box's texts
    // show, as the user would (the box is shown for that). A box that the
    // click brings up is recorded after the one clicked.
    void clickLinks() { m_clickLinks = true; }

private:
    QList<Shown> m_shown;
    MessageBoxPresenter m_previous;
    bool m_clickLinks = false;
};
