/*
 * Carries the user's choices of type, text, size and favourites from a row of controls to the
 * filter model. Type and favourites act at once, text waits for a pause in typing, and a size
 * range counts only while its panel is open; the size controls are disabled while the preview
 * cache works. In the other direction, the model's clearAllFilters signal resets the controls.
 * Usage is recorded alongside: a quick series of text or size changes is held as one pending
 * action until input rests or something else is recorded through the same path.
 */
#include "ui/browser/filterbar.h"

#include "embroidery/embroideryio.h"
#include "framework/gui/gsvgiconengine.h"
#include "framework/gui/theme.h"
#include "library/displayhelpers.h"
#include "library/globalsettings.h"
#include "library/ifiltermodel.h"
#include "library/project.h"
#include "previews/previewcache.h"
#include "ui/browser/sizefilterpanel.h"
#include "ui/browser/usagerecord.h"
#include "ui/stylesheets/appstylesheets.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpacerItem>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const QString trackingContext = QStringLiteral("FilterBar");

QString anyText()
{
    // This text is both the first entry of the type box and what the current entry is compared
    // with, so both must come from here.
    return QCoreApplication::translate("QObject", "any");
}

QSpacerItem *rowSpacer(int width = 10)
{
    return new QSpacerItem(width, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
}

} // namespace

FilterBar::FilterBar(QWidget *parent, const QSharedPointer<Project> &project, IFilterModel *filterModel)
    : QWidget(parent)
    , project(project)
    , filterModel(filterModel)
    , favoriteOnIcon(createSvgIcon(QStringLiteral(":/icons/small_favorite_on.svg")))
    , favoriteOffIcon(createSvgIcon(QStringLiteral(":/icons/small_favorite_off.svg")))
{
    // Has to run first: it creates the controls and the layout that the rest of the constructor
    // works on.
    buildForm();

    setThemedStyleSheet(refreshButton, toolButtonStyleSheet);
    setThemedStyleSheet(favoritesButton, toolButtonStyleSheet);
    setThemedStyleSheet(sizeFilterButton, checkableButtonStyleSheet, true);

    searchTextLineEdit->setClearButtonEnabled(true);

    sizePanel = new SizeFilterPanel(this);
    sizePanel->setObjectName(QStringLiteral("sizeFilterPanel"));
    sizePanel->hide();
    // Sits below the row of controls; a hidden widget takes no room in the layout, so the bar
    // grows only when the panel opens.
    outerLayout->addWidget(sizePanel);

    searchTimer = new QTimer(this);
    searchTimer->setSingleShot(true);
    searchTimer->setInterval(searchPauseMs);
    connect(searchTimer, &QTimer::timeout, this, &FilterBar::applySearchText);

    // range holds what the user entered; whether it takes effect is decided in applySizeFilter.
    connect(sizePanel, &SizeFilterPanel::rangeChanged, this, [this](const SizeFilterRange &changed) {
        range = changed;
        applySizeFilter();
    });
    connect(sizeFilterButton, &QPushButton::clicked, this, &FilterBar::toggleSizePanel);
    updateSizeButton();
    connect(fileTypeCombobox, &QComboBox::currentTextChanged, this, &FilterBar::onFileTypeChanged);
    connect(searchTextLineEdit, &QLineEdit::textChanged, this, &FilterBar::onSearchTextChanged);
    connect(favoritesButton, &QToolButton::toggled, filterModel, &IFilterModel::setFavoritesOnly);
    connect(refreshButton, &QToolButton::clicked, filterModel, &IFilterModel::refresh);

    refreshButton->setIcon(createSvgIcon(QStringLiteral(":/icons/small_refresh.svg")));
    favoritesButton->setIcon(favoriteOffIcon);
    connect(favoritesButton, &QToolButton::toggled, this,
            [this](bool checked) { favoritesButton->setIcon(checked ? favoriteOnIcon : favoriteOffIcon); });
    // The application object announces a changed unit preference; this
    // library sits below it, so the signal is looked up by name.
    QCoreApplication *application = QCoreApplication::instance();
    if (application && application->metaObject()->indexOfSignal("syncGlobalSettings()") >= 0)
        connect(application, SIGNAL(syncGlobalSettings()), this, SLOT(updateSizeButton()), Qt::QueuedConnection);
    // The model can ask for a reset; the controls then return to their defaults and report that
    // back through their usual signals.
    connect(filterModel, &IFilterModel::clearAllFilters, this, &FilterBar::resetFilters);

    // The type signal is connected by now, so adding the first entry already sends an empty file
    // type to the model.
    populateFileTypes();

    PreviewCache &cache = PreviewCache::instance();
    connect(&cache, &PreviewCache::previewWorkStarted, this, &FilterBar::onPreviewWorkStarted);
    connect(&cache, &PreviewCache::previewWorkFinished, this, &FilterBar::onPreviewWorkFinished);
    // Work may have started before this bar existed, and that signal is gone, so the present state
    // is read once. Reading it after connecting leaves no gap between the two.
    setSizeFilterEnabled(!cache.isFillActive());

    // Creates the timer that recordDebounced starts, so no size change may be applied before this
    // point.
    setupTracking();
}

FilterBar::~FilterBar() = default;

void FilterBar::buildForm()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("FilterBarUI"));
    resize(978, 42);
    setWindowTitle(tr("Filter"));

    outerLayout = new QVBoxLayout(this);
    outerLayout->setObjectName(QStringLiteral("outerLayout"));
    outerLayout->setSpacing(0);
    outerLayout->setContentsMargins(10, 2, 10, 0);
    auto *row = new QHBoxLayout();
    row->setObjectName(QStringLiteral("horizontalLayout"));
    row->setSpacing(3);

    filterLabel = new QLabel(tr("Filter:"), this);
    filterLabel->setObjectName(QStringLiteral("filterLabel"));
    auto *typeLabel = new QLabel(tr("Type:"), this);
    typeLabel->setObjectName(QStringLiteral("label"));
    fileTypeCombobox = new QComboBox(this);
    fileTypeCombobox->setObjectName(QStringLiteral("fileTypeCombobox"));
    auto *textLabel = new QLabel(tr("Text:"), this);
    textLabel->setObjectName(QStringLiteral("label_4"));
    searchTextLineEdit = new QLineEdit(this);
    searchTextLineEdit->setObjectName(QStringLiteral("searchTextLineEdit"));
    searchTextLineEdit->setMinimumWidth(150);
    sizeFilterButton = new QPushButton(this);
    sizeFilterButton->setObjectName(QStringLiteral("sizeFilterButton"));
    sizeFilterButton->setCheckable(true);
    sizeFilterButton->setFlat(true);
    favoritesButton = new QToolButton(this);
    favoritesButton->setObjectName(QStringLiteral("favoritesButton"));
    favoritesButton->setCheckable(true);
    favoritesButton->setMinimumSize(30, 30);
    refreshButton = new QToolButton(this);
    refreshButton->setObjectName(QStringLiteral("refreshButton"));
    refreshButton->setMinimumSize(30, 30);

    row->addWidget(filterLabel);
    row->addItem(rowSpacer());
    row->addWidget(typeLabel);
    row->addWidget(fileTypeCombobox);
    row->addItem(rowSpacer());
    row->addWidget(textLabel);
    // As the only item with a stretch factor, the search field takes the spare width.
    row->addWidget(searchTextLineEdit, 1);
    row->addItem(rowSpacer());
    row->addWidget(sizeFilterButton);
    row->addItem(rowSpacer());
    row->addWidget(favoritesButton);
    row->addItem(rowSpacer(30));
    row->addWidget(refreshButton);
    outerLayout->addLayout(row);
}

void FilterBar::populateFileTypes()
{
    QStringList suffixes = Embroidery::EmbroideryIO::supportedFilePatterns();
    // Turns a pattern such as "*.abc" into "abc".
    for (QString &suffix : suffixes)
        suffix.replace(QStringLiteral("*."), QString());
    suffixes.sort(Qt::CaseInsensitive);
    fileTypeCombobox->clear();
    // Added after sorting and ahead of the suffixes, so it is entry 0, which resetFilters selects.
    fileTypeCombobox->addItem(anyText());
    fileTypeCombobox->addItems(suffixes);
    // At least 80 pixels, and never narrower than its longest entry: a
    // translated "any" is often longer than the English one and was cut off
    // when the window is narrow.
    fileTypeCombobox->setMinimumWidth(std::max(80, fileTypeCombobox->minimumSizeHint().width()));
}

void FilterBar::onFileTypeChanged(const QString &text)
{
    // The model gets an empty string in place of the translated word, so it does not depend on the
    // language.
    filterModel->setFileType(text == anyText() ? QString() : text);
}

void FilterBar::onSearchTextChanged(const QString &text)
{
    // Recomputing the filter over a large library takes longer than the gap
    // between two keystrokes: the text waits for a pause in typing. Emptying
    // the field (clear button, reset) shows everything again at once.
    if (text.isEmpty()) {
        // A pause still running from earlier typing would otherwise apply the text a second time.
        searchTimer->stop();
        applySearchText();
        return;
    }
    // Starting a running timer begins the pause anew, so only the last keystroke of a quick series
    // leads to a filter run.
    searchTimer->start();
}

void FilterBar::applySearchText()
{
    // Reads the field when the pause is over, so the newest text counts, not the one that started
    // the timer.
    filterModel->setSearchExpression(searchTextLineEdit->text());
}

void FilterBar::toggleSizePanel()
{
    // Writes a waiting text or size record first, so that records keep the order of the user's
    // actions.
    flushPendingAction();
    // isHidden() tells whether the panel itself was closed; isVisible() would also be false while
    // the window is not shown.
    const bool opening = sizePanel->isHidden();
    if (opening) {
        sizePanel->setRange(range);
        recordUsage(trackingContext, QStringLiteral("opened size filter"));
    }
    sizePanel->setVisible(opening);
    // Needed in both directions: closing lifts the size filter, opening brings the remembered
    // range back into force.
    applySizeFilter();
}

void FilterBar::applySizeFilter()
{
    // A closed panel counts as the default range, while range keeps the entered values for the
    // next opening.
    const SizeFilterRange effective = sizePanel->isHidden() ? SizeFilterRange() : range;
    filterModel->setSizeRange(effective.minimum, effective.maximum, effective.includeRotated);
    updateSizeButton();
    // Opening the panel with the default range changes nothing for the model, so it is not
    // recorded as a size filter change.
    if (effective != reportedRange) {
        reportedRange = effective;
        recordDebounced(QStringLiteral("size filter"), sizeRangeTrackingText(effective));
    }
}

void FilterBar::updateSizeButton()
{
    sizeFilterButton->setText(tr("Size"));
    const bool active = !sizePanel->isHidden() && range.isActive();
    // A click on a checkable button flips its state by itself. This sets it back to what it should
    // show: checked only when a range is really in force.
    sizeFilterButton->setChecked(active);
    // A disabled button keeps the tooltip that says why, also when a changed unit preference calls
    // this.
    if (sizeFilterButton->isEnabled())
        sizeFilterButton->setToolTip(active ? describeSizeRange(range, GlobalSettings().imperialUnits()) : QString());
}

void FilterBar::setSizeFilterEnabled(bool enabled)
{
    // The enabled state must be set before updateSizeButton, which reads it to decide about the
    // tooltip. The model is not touched: a range already in force stays so while the controls are
    // disabled.
    sizeFilterButton->setEnabled(enabled);
    sizePanel->setEnabled(enabled);
    updateSizeButton();
    if (!enabled)
        sizeFilterButton->setToolTip(tr("Available once importing finishes"));
}

void FilterBar::onPreviewWorkStarted()
{
    setSizeFilterEnabled(false);
}

void FilterBar::onPreviewWorkFinished()
{
    setSizeFilterEnabled(true);
}

void FilterBar::setupTracking()
{
    trackingTimer = new QTimer(this);
    trackingTimer->setSingleShot(true);
    trackingTimer->setInterval(trackingPauseMs);
    connect(trackingTimer, &QTimer::timeout, this, &FilterBar::flushPendingAction);
    // activated, textEdited and clicked come from the user's own actions, not from
    // setCurrentIndex, clear or setChecked, so resetFilters leaves no records through them.
    connect(fileTypeCombobox, &QComboBox::activated, this, &FilterBar::recordFileType);
    connect(searchTextLineEdit, &QLineEdit::textEdited, this, [this](const QString &text) {
        recordDebounced(QStringLiteral("search text"), QLatin1Char('\'') + maskLettersAndDigits(text) + QLatin1Char('\''));
    });
    connect(favoritesButton, &QToolButton::clicked, this, [](bool checked) {
        recordUsage(trackingContext, checked ? QStringLiteral("show favs only") : QStringLiteral("clear fav filter"));
    });
    connect(refreshButton, &QToolButton::clicked, this,
            [] { recordUsage(trackingContext, QStringLiteral("clicked 'refresh-filter'")); });
}

void FilterBar::recordDebounced(const QString &action, const QString &details)
{
    // A different action writes the waiting one first; the same action only replaces its details
    // and restarts the pause. Typing "a", "ab", "abc" quickly thus gives one record, for the last
    // text.
    if (!pendingAction.isEmpty() && pendingAction != action)
        flushPendingAction();
    pendingAction = action;
    pendingDetails = details;
    trackingTimer->start();
}

void FilterBar::flushPendingAction()
{
    if (pendingAction.isEmpty())
        return;
    // Needed when the call does not come from the timer, which would otherwise still be running
    // for an action already written.
    trackingTimer->stop();
    recordUsage(trackingContext, pendingAction + QStringLiteral(": ") + pendingDetails);
    pendingAction.clear();
    pendingDetails.clear();
}

void FilterBar::recordFileType()
{
    // The translated "any" is recorded as a fixed word, so records read the same in every
    // language.
    const QString current = fileTypeCombobox->currentText();
    recordUsage(trackingContext,
                QStringLiteral("file type: ") + (current == anyText() ? QStringLiteral("all") : current));
}

void FilterBar::resetFilters()
{
    // Setting a control to its default lets its own signal inform the model; a control already
    // there emits nothing, and nothing is needed.
    fileTypeCombobox->setCurrentIndex(0);
    range = SizeFilterRange();
    sizePanel->setRange(range);
    sizePanel->hide();
    // Hiding the panel sends no signal to this bar, so the default range is passed on by hand.
    applySizeFilter();
    // An emptied field applies at once and stops a waiting search, so no old text returns after
    // the reset.
    searchTextLineEdit->clear();
    favoritesButton->setChecked(false);
}
