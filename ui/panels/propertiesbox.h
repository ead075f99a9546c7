#pragma once

#include "framework/gui/gsidebarbox.h"
#include "framework/properties/observer.h"

#include <QList>
#include <QSharedPointer>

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
// the one selected design (a count and dashes for none or several), and the
// notes and tag editors, which work on the whole selection at once.
class PropertiesBox : public GSideBarBox, public Observer
{
    Q_OBJECT

public:
    PropertiesBox(QWidget *parent, const QSharedPointer<Project> &project);
    ~PropertiesBox() override;

    void setSelectedFiles(const QList<QSharedPointer<IFile>> &files);
    // The width the panel needs, whatever is selected.
    int minimumContentWidth() const;

    // The value labels: File, Name, Size, Stitches, Colors.
    QList<QLabel *> valueLabels() const { return m_values; }
    QLabel *nameCaption() const { return m_nameCaption; }
    PropertyStringMultilineEdit *notesEditor() const { return m_notesEditor; }
    TagWidget *tagEditor() const { return m_tagEditor; }
    QScrollArea *scrollArea() const { return m_scrollArea; }

    bool eventFilter(QObject *watched, QEvent *event) override;
    void observableChanged(Observable *observable) override;

public slots:
    void scrollToBottomDelayed();
    void scrollToBottom();

private:
    QLabel *addRow(const QString &caption);
    void observeSingleFile(bool observe);
    QWidget *captioned(const QString &caption, QWidget *editor);

    QSharedPointer<Project> m_project;
    QList<QSharedPointer<IFile>> m_selectedFiles;
    QScrollArea *m_scrollArea = nullptr;
    QWidget *m_scrollWidget = nullptr;
    QVBoxLayout *m_column = nullptr;
    QGridLayout *m_grid = nullptr;
    QList<QLabel *> m_captionLabels;
    QList<QLabel *> m_values;
    QLabel *m_nameCaption = nullptr;
    TagWidget *m_tagEditor = nullptr;
    PropertyDescriptionString *m_notesDescription = nullptr;
    PropertyStringMultilineEdit *m_notesEditor = nullptr;
    QTimer *m_notesTimer = nullptr;
};
