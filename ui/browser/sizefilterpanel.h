#pragma once

#include "ui/browser/sizefilterrange.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;

// The row under the filter bar that edits a size range: minimum and maximum
// width and height from presets or typed, in millimetres or inches as the
// unit setting says, and whether turned designs count too.
class SizeFilterPanel : public QWidget
{
    Q_OBJECT

public:
    explicit SizeFilterPanel(QWidget *parent = nullptr);
    ~SizeFilterPanel() override;

    // Shows the range without announcing it.
    void setRange(const SizeFilterRange &range);
    SizeFilterRange range() const;

signals:
    // Every edit of a field and every click on the check box.
    void rangeChanged(const SizeFilterRange &range);

private slots:
    void updateUnits();

private:
    double comboValue(const QComboBox *combo) const;
    void setComboValue(QComboBox *combo, double millimetres);
    void fillPresets(QComboBox *combo);
    void onControlsChanged();

    QLabel *widthLabel = nullptr;
    QLabel *heightLabel = nullptr;
    QComboBox *minWidthCombo = nullptr;
    QComboBox *maxWidthCombo = nullptr;
    QComboBox *minHeightCombo = nullptr;
    QComboBox *maxHeightCombo = nullptr;
    QCheckBox *allowRotatedCheckBox = nullptr;
    bool updating = false;
    bool imperial = false;
};
