#pragma once

#include "ui/browser/sizefilterrange.h"

#include <QIcon>
#include <QSharedPointer>
#include <QString>
#include <QWidget>

class IFilterModel;
class Project;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class QToolButton;
class QVBoxLayout;
class SizeFilterPanel;

// The row of filter controls above the design grid: file type, search text,
// size range, favourites only and refresh. Each control writes into the
// library's filter model; the bar keeps no filtered list of its own.
class FilterBar : public QWidget
{
    Q_OBJECT

public:
    // The pause after the last keystroke before the search text reaches the
    // filter model, so that typing into a large library filters once.
    static constexpr int searchPauseMs = 800;
    static constexpr int trackingPauseMs = 800;

    FilterBar(QWidget *parent, const QSharedPointer<Project> &project, IFilterModel *filterModel);
    ~FilterBar() override;

public slots:
    void resetFilters();
    void onPreviewWorkStarted();
    void onPreviewWorkFinished();

private slots:
    void updateSizeButton();

private:
    void buildForm();
    void populateFileTypes();
    void onFileTypeChanged(const QString &text);
    void onSearchTextChanged(const QString &text);
    void applySearchText();
    void toggleSizePanel();
    void applySizeFilter();
    void setSizeFilterEnabled(bool enabled);
    void setupTracking();
    void recordDebounced(const QString &action, const QString &details);
    void flushPendingAction();
    void recordFileType();

    // The form's controls, named as in the designer form of this bar.
    QVBoxLayout *outerLayout = nullptr;
    QLabel *filterLabel = nullptr;
    QComboBox *fileTypeCombobox = nullptr;
    QLineEdit *searchTextLineEdit = nullptr;
    QPushButton *sizeFilterButton = nullptr;
    QToolButton *favoritesButton = nullptr;
    QToolButton *refreshButton = nullptr;

    QSharedPointer<Project> project;
    IFilterModel *filterModel = nullptr;
    SizeFilterPanel *sizePanel = nullptr;
    SizeFilterRange range;
    SizeFilterRange reportedRange;
    QIcon favoriteOnIcon;
    QIcon favoriteOffIcon;
    QTimer *searchTimer = nullptr;
    QTimer *trackingTimer = nullptr;
    QString pendingAction;
    QString pendingDetails;
};
