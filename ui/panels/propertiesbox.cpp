/*
 * Shows the values of the selected designs and binds the notes and tag editors to them.
 * setSelectedFiles is the way in: for a single design it starts observing its properties and fills
 * the rows through observableChanged, otherwise it shows a count and dashes. Later changes come
 * back through observableChanged, which refreshes just the rows concerned. observeSingleFile works
 * on m_selectedFiles, so observing has to stop before that list is replaced and start after it.
 */
#include "ui/panels/propertiesbox.h"

#include "framework/gui/elidedlabel.h"
#include "framework/gui/propertystringmultilineedit.h"
#include "framework/gui/theme.h"
#include "framework/gui/widgethelpers.h"
#include "framework/properties/propertydescriptionstring.h"
#include "framework/properties/propertystringlist.h"
#include "library/displayhelpers.h"
#include "library/globalsettings.h"
#include "library/ifile.h"
#include "library/project.h"
#include "tracking/gui/onboardingtracker.h"
#include "ui/stylesheets/appstylesheets.h"
#include "ui/panels/tagwidget.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

#include <utility>

namespace {

// These values index m_values and m_captionLabels as well as the grid rows, so the addRow calls in
// the constructor must keep this order.
enum Row { FileRow, NameRow, SizeRow, StitchesRow, ColorsRow };

} // namespace

PropertiesBox::PropertiesBox(QWidget *parent, const QSharedPointer<Project> &project)
    : GSideBarBox(tr("Properties"), parent, 0)
    , m_project(project)
{
    setCollapsible(false);
    m_scrollArea = new QScrollArea(this);
    m_scrollArea->setObjectName(QStringLiteral("PropertiesBoxScrollArea"));
    m_scrollArea->setFrameShape(QFrame::NoFrame);
    m_scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scrollArea->setWidgetResizable(true);
    m_scrollWidget = new QWidget(m_scrollArea);
    m_scrollWidget->setObjectName(QStringLiteral("PropertiesBoxScrollWidget"));
    m_column = new QVBoxLayout(m_scrollWidget);
    m_grid = new QGridLayout;
    m_grid->setColumnStretch(0, 0);
    m_grid->setColumnStretch(1, 100);
    m_column->addLayout(m_grid);
    m_scrollArea->setWidget(m_scrollWidget);
    setContentWidget(m_scrollArea);

    // A long file name keeps its suffix; the others are cut at their end.
    addRow(tr("File"), Qt::ElideMiddle);
    addRow(tr("Name"), Qt::ElideRight);
    addRow(tr("Size"), Qt::ElideRight);
    addRow(tr("Stitches"), Qt::ElideNone);
    addRow(tr("Colors"), Qt::ElideNone);
    // Kept apart because the name's caption is hidden together with its value.
    m_nameCaption = m_captionLabels.at(NameRow);
    // An ignored width keeps a long text from widening the panel; it is elided instead. The two
    // counts below are not elided and so keep their preferred width.
    for (int row : {FileRow, NameRow, SizeRow})
        m_values.at(row)->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    for (int row : {StitchesRow, ColorsRow})
        m_values.at(row)->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

    // The reader's reason for a design that shows the error tile, wrapped
    // to the panel's width rather than widening it.
    m_problem = new QLabel(m_scrollWidget);
    m_problem->setObjectName(QStringLiteral("PropertiesBoxProblem"));
    m_problem->setTextFormat(Qt::PlainText);
    m_problem->setWordWrap(true);
    m_problem->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_problem->hide();
    m_column->addWidget(m_problem);

    // The editor works with this description, so it is created first and deleted last.
    m_notesDescription = new PropertyDescriptionString(QStringLiteral("notes"), tr("Notes"), tr("Notes"));
    m_notesEditor = new PropertyStringMultilineEdit(m_scrollWidget, m_notesDescription, m_project.data());
    m_notesEditor->widget()->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    // The side bar draws its lists without frames; the notes box keeps one,
    // or it could not be told from the panel, least of all while disabled.
    setThemedStyleSheet(m_notesEditor->widget(), framedTextEditStyleSheet, true);
    m_column->addWidget(captioned(tr("Notes:"), m_notesEditor->widget()));

    m_tagEditor = new TagWidget(m_project, this);
    m_tagEditor->setAllTagsProperty(m_project->allTagsProperty());
    connect(m_tagEditor, &TagWidget::ensureVisible, this, &PropertiesBox::scrollToBottomDelayed);
    m_column->addWidget(captioned(tr("Tags:"), m_tagEditor));
    // The spacer takes up spare height, which keeps the rows and editors together at the top.
    m_column->addSpacerItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));

    // Each editing key restarts the timer, so a burst of typing is recorded once. Keys at 0, 300
    // and 600 ms give one record at 1400 ms.
    m_notesTimer = new QTimer(this);
    m_notesTimer->setSingleShot(true);
    m_notesTimer->setInterval(800);
    connect(m_notesTimer, &QTimer::timeout, this,
            [] { OnboardingTracker::record(QStringLiteral("Properties"), QStringLiteral("notes edited")); });
    m_notesEditor->widget()->installEventFilter(this);

    // The application object announces a changed unit preference; this
    // library sits below it, so the signal is looked up by name.
    QCoreApplication *application = QCoreApplication::instance();
    // The slot is also looked up by name, so renaming updateUnits would fail only at run time. The
    // queued connection runs it after the emitting code has returned to the event loop.
    if (application && application->metaObject()->indexOfSignal("syncGlobalSettings()") >= 0)
        connect(application, SIGNAL(syncGlobalSettings()), this, SLOT(updateUnits()), Qt::QueuedConnection);
}

PropertiesBox::~PropertiesBox()
{
    // The designs are shared and may outlive this panel, so they must drop it as an observer
    // first.
    observeSingleFile(false);
    // The editor observes the designs' notes: gone before the selection is released.
    delete m_notesEditor;
    delete m_notesDescription;
}

void PropertiesBox::updateUnits()
{
    // Passing the size property as if it had changed redraws the Size row in the new unit. With
    // none or several designs selected the row holds a dash, so there is nothing to convert.
    if (m_selectedFiles.size() == 1)
        observableChanged(m_selectedFiles.first()->designSizeProperty());
}

void PropertiesBox::setProblemSource(ProblemSource source)
{
    // The label is refreshed at once so that a design already selected shows its problem. An empty
    // source is allowed and hides the label.
    m_problemSource = std::move(source);
    refreshProblem();
}

void PropertiesBox::refreshProblem()
{
    const QString problem = m_selectedFiles.size() == 1 && m_problemSource
                                ? m_problemSource(m_selectedFiles.first())
                                : QString();
    m_problem->setText(problem);
    m_problem->setVisible(!problem.isEmpty());
}

void PropertiesBox::setSelectedFiles(const QList<QSharedPointer<IFile>> &files)
{
    // This still refers to the old selection; after the assignment below, the previous design
    // could no longer be reached to remove the observer.
    observeSingleFile(false);
    m_selectedFiles = files;
    if (m_selectedFiles.size() == 1) {
        observeSingleFile(true);
        // A null observable means that everything may have changed, so all the rows are filled.
        observableChanged(nullptr);
    } else {
        ElidedLabel *file = m_values.at(FileRow);
        file->setText(m_selectedFiles.isEmpty() ? tr("none selected")
                                                : tr("%n selected", "", int(m_selectedFiles.size())));
        // Without this the tool tip would still show the path of the design selected before.
        file->setExplicitToolTip(QString());
        for (int row : {NameRow, SizeRow, StitchesRow, ColorsRow})
            m_values.at(row)->setText(QStringLiteral("-"));
        refreshProblem();
    }
    // Both lists are filled for any number of designs, so an empty selection hands empty lists to
    // the editors and unbinds them from the previous designs.
    QList<Property *> notes;
    QList<PropertyStringList *> tags;
    for (const QSharedPointer<IFile> &selected : std::as_const(m_selectedFiles)) {
        notes.append(selected->notesProperty());
        // The cast is unchecked and relies on tagsProperty returning a PropertyStringList.
        tags.append(static_cast<PropertyStringList *>(selected->tagsProperty()));
    }
    m_notesEditor->setProperties(notes);
    m_tagEditor->setTagProperties(tags);
}

// Adds the widest caption, the widest of a few sample values and the space around them. With a
// caption of 60, a value of 120, a spacing of 6, side margins of 9 each, no frame and a scroll bar
// of 16, the result is 220. File and design names are left out because they are elided.
int PropertiesBox::minimumContentWidth() const
{
    int caption = 0;
    for (const QLabel *label : m_captionLabels)
        caption = qMax(caption, label->fontMetrics().horizontalAdvance(label->text()));
    const QFontMetrics values = m_values.at(SizeRow)->fontMetrics();
    const bool inches = GlobalSettings().imperialUnits();
    int value = 0;
    for (const QString &text : {formatDesignSize(QSizeF(999, 999), inches), tr("none selected"),
                                tr("%n selected", "", 99)})
        value = qMax(value, values.horizontalAdvance(text));
    const int spacing = qMax(m_grid->horizontalSpacing(), style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing));
    const QMargins margins = m_column->contentsMargins();
    // The scroll bar's width is counted even while the bar is hidden, so its appearance does not
    // squeeze the values.
    return caption + value + spacing + margins.left() + margins.right() + 2 * m_scrollArea->frameWidth()
           + style()->pixelMetric(QStyle::PM_ScrollBarExtent);
}

bool PropertiesBox::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_notesEditor->widget() && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Keys that produce no text, such as the arrows, do not count as editing. The event is
        // only watched here and goes on to the editor.
        if (!key->text().isEmpty() || key->key() == Qt::Key_Backspace || key->key() == Qt::Key_Delete)
            m_notesTimer->start();
    }
    return GSideBarBox::eventFilter(watched, event);
}

void PropertiesBox::observableChanged(Observable *observable)
{
    // Everything below reads the first design, so an empty selection must stop here.
    if (m_selectedFiles.isEmpty())
        return;
    IFile *file = m_selectedFiles.first().data();
    // A null observable matches every property, while a change of the stitch count, say, matches
    // only its own row.
    const auto changed = [observable](Property *property) { return !observable || observable == property; };
    if (changed(file->pathProperty())) {
        m_values.at(FileRow)->setText(QFileInfo(file->path()).fileName());
        m_values.at(FileRow)->setExplicitToolTip(plainTextToolTip(QDir::toNativeSeparators(file->path())));
    }
    if (changed(file->nameProperty()))
        m_values.at(NameRow)->setText(file->name());
    if (changed(file->designSizeProperty()))
        m_values.at(SizeRow)->setText(formatDesignSize(file->designSize(), GlobalSettings().imperialUnits()));
    if (changed(file->stitchCountProperty()))
        m_values.at(StitchesRow)->setText(QString::number(file->stitchCount()));
    if (changed(file->threadsProperty()))
        m_values.at(ColorsRow)->setText(QString::number(file->threads().size()));
    // Worked out on each call because a change of either text can alter the answer. A name equal
    // to the file name "rose.pes" is hidden as a repetition, while "Rose" is shown; an empty name
    // is hidden too.
    const QString name = m_values.at(NameRow)->text();
    const bool showName = !name.isEmpty() && name != m_values.at(FileRow)->text();
    m_nameCaption->setVisible(showName);
    m_values.at(NameRow)->setVisible(showName);
    // A new digest (the file was read, or changed) may bring or end a problem.
    if (changed(file->pathProperty()) || changed(file->contentHashProperty()))
        refreshProblem();
}

void PropertiesBox::scrollToBottomDelayed()
{
    // The delay gives the layout time to take in the tag editor's new height, since the scroll
    // range read in scrollToBottom is the one valid at that moment.
    QTimer::singleShot(100, this, &PropertiesBox::scrollToBottom);
}

void PropertiesBox::scrollToBottom()
{
    QScrollBar *bar = m_scrollArea->verticalScrollBar();
    bar->setValue(bar->maximum());
}

ElidedLabel *PropertiesBox::addRow(const QString &caption, Qt::TextElideMode elide)
{
    // An empty QGridLayout already reports one row, so the row count alone would leave row 0
    // unused. The first call finds no item at 0,0 and takes row 0; the second finds one and takes
    // row 1.
    const int row = m_grid->rowCount() == 1 && !m_grid->itemAtPosition(0, 0) ? 0 : m_grid->rowCount();
    auto *captionLabel = new QLabel(caption + QStringLiteral(":"), m_scrollWidget);
    auto *value = new ElidedLabel(QString(), m_scrollWidget, elide);
    // Names and paths are the user's text: never taken for markup.
    value->setTextFormat(Qt::PlainText);
    m_grid->addWidget(captionLabel, row, 0, Qt::AlignRight);
    m_grid->addWidget(value, row, 1);
    m_captionLabels.append(captionLabel);
    m_values.append(value);
    return value;
}

// Adds or removes this panel as observer of the single selected design and does nothing for any
// other number. One property list serves both directions, so what was added is also removed; a
// property shown in a new row has to be listed here to stay up to date.
void PropertiesBox::observeSingleFile(bool observe)
{
    if (m_selectedFiles.size() != 1)
        return;
    IFile *file = m_selectedFiles.first().data();
    for (Property *property : {file->pathProperty(), file->nameProperty(), file->designSizeProperty(),
                               file->stitchCountProperty(), file->threadsProperty(), file->contentHashProperty()}) {
        if (observe)
            property->addObserver(this);
        else
            property->removeObserver(this);
    }
}

QWidget *PropertiesBox::captioned(const QString &caption, QWidget *editor)
{
    QWidget *block = wrapInVBox(m_scrollWidget, new QLabel(caption), editor, nullptr, 3, 0);
    // The top margin sets each captioned editor apart from what stands above it.
    block->setContentsMargins(0, 15, 0, 0);
    return block;
}
