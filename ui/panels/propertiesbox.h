#pragma once

#include "framework/gui/elidedlabel.h"
#include "framework/gui/gsidebarbox.h"
#include "framework/properties/observer.h"

#include <QList>
#include <QSharedPointer>

#include <functional>

class IFile;
class Project;
class PropertyDescriptionString;
class PropertyStringMultilineEdit;
class QGridLayout;
class QLabel;
class QScrollArea;
class QTimer;
class QVBoxLayout;
class TagWidget;

// The "Properties" panel: file, name, size, stitch count and colour count of
// the one selected design (a count and dashes for none or several), why it
// shows the error tile when it does, and the notes and tag editors, which
// work on the whole selection at once.
class PropertiesBox : public GSideBarBox, public Observer
{
    Q_OBJECT

public:
    PropertiesBox(QWidget *parent, const QSharedPointer<Project> &project);
    ~PropertiesBox() override;

    // Why a design shows the error tile, in a sentence; empty when it does not.
    using ProblemSource = std::function<QString(const QSharedPointer<IFile> &)>;
    // The panel shows no problem until it has a source.
    void setProblemSource(ProblemSource source);

    void setSelectedFiles(const QList<QSharedPointer<IFile>> &files);
    // The width the panel needs, whatever is selected.
    int minimumContentWidth() const;

    // The value labels: File, Name, Size, Stitches, Colors.
    QList<ElidedLabel *> valueLabels() const { return m_values; }
    QLabel *nameCaption() const { return m_nameCaption; }
    // Hidden unless the one selected design has a problem.
    QLabel *problemLabel() const { return m_problem; }
    PropertyStringMultilineEdit *notesEditor() const { return m_notesEditor; }
    TagWidget *tagEditor() const { return m_tagEditor; }
    QScrollArea *scrollArea() const { return m_scrollArea; }

    bool eventFilter(QObject *watched, QEvent *event) override;
    void observableChanged(Observable *observable) override;

public slots:
    // Asks the source again, for when a design's read has just failed.
    void refreshProblem();
    void scrollToBottomDelayed();
    void scrollToBottom();
    // Shows the size in the unit system the settings now hold.
    void updateUnits();

private:
    ElidedLabel *addRow(const QString &caption, Qt::TextElideMode elide);
    void observeSingleFile(bool observe);
    QWidget *captioned(const QString &caption, QWidget *editor);

    QSharedPointer<Project> m_project;
    QList<QSharedPointer<IFile>> m_selectedFiles;
    QScrollArea *m_scrollArea = nullptr;
    QWidget *m_scrollWidget = nullptr;
    QVBoxLayout *m_column = nullptr;
    QGridLayout *m_grid = nullptr;
    QList<QLabel *> m_captionLabels;
    QList<ElidedLabel *> m_values;
    QLabel *m_nameCaption = nullptr;
    QLabel *m_problem = nullptr;
    ProblemSource m_problemSource;
    TagWidget *m_tagEditor = nullptr;
    PropertyDescriptionString *m_notesDescription = nullptr;
    PropertyStringMultilineEdit *m_notesEditor = nullptr;
    QTimer *m_notesTimer = nullptr;
};
