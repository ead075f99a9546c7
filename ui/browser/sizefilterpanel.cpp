/*
 * Builds the row of size fields and translates between their text and bounds in millimetres.
 * comboValue reads a field and setComboValue writes one, both in the unit that imperial says, so
 * that flag must match the text on show. User edits reach onControlsChanged, which emits the whole
 * range; setRange and updateUnits raise updating while they write, so their own changes stay
 * silent. A unit change refills the presets and shows the same bounds in the new unit.
 */
#include "ui/browser/sizefilterpanel.h"

#include "framework/gui/flowlayout.h"
#include "library/globalsettings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>

namespace {

constexpr double millimetresPerInch = 25.4;

// Each unit has its own list of round machine-hoop sizes; the inch list is
// not a conversion of the millimetre one.
const QStringList &millimetrePresets()
{
    static const QStringList presets{"90", "100", "130", "140", "145", "150", "160", "180", "200", "255", "300", "360"};
    return presets;
}

const QStringList &inchPresets()
{
    static const QStringList presets{"3.9", "5.1", "5.5", "5.7", "5.9", "6.2", "7", "7.9", "9.4", "10", "10.2", "11.8", "14"};
    return presets;
}

// Serves as the first preset and as the display of a negative bound; since the word is no number,
// comboValue turns it back into -1.
QString anyText()
{
    return QCoreApplication::translate("QObject", "any");
}

QComboBox *makeCombo(QWidget *parent)
{
    auto *combo = new QComboBox(parent);
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    // The default completer finishes typed text from the list, so typing 10 could turn into 100.
    combo->setCompleter(nullptr);
    return combo;
}

// "Width (mm): min [ ] max [ ]" as one piece, which stays on one row.
QWidget *rangeGroup(QLabel *caption, QComboBox *minimum, QComboBox *maximum, QWidget *parent)
{
    auto *group = new QWidget(parent);
    auto *row = new QHBoxLayout(group);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    // Adding the widgets to the row makes them children of group, though the caller created them
    // on the panel.
    row->addWidget(caption);
    row->addWidget(new QLabel(SizeFilterPanel::tr("min"), group));
    row->addWidget(minimum);
    row->addWidget(new QLabel(SizeFilterPanel::tr("max"), group));
    row->addWidget(maximum);
    return group;
}

} // namespace

SizeFilterPanel::SizeFilterPanel(QWidget *parent)
    : QWidget(parent)
{
    // Three groups that wrap onto further rows where the pane is narrow (as in
    // Japanese at the first-start width), rather than widening the window.
    auto *layout = new FlowLayout(this, 0, 12, 4);
    layout->setContentsMargins(0, 0, 0, 6);
    layout->setRowAlignment(Qt::AlignRight);
    widthLabel = new QLabel(this);
    heightLabel = new QLabel(this);
    minWidthCombo = makeCombo(this);
    maxWidthCombo = makeCombo(this);
    minHeightCombo = makeCombo(this);
    maxHeightCombo = makeCombo(this);
    allowRotatedCheckBox = new QCheckBox(tr("include rotated designs"), this);
    minWidthCombo->setObjectName(QStringLiteral("minWidthCombo"));
    maxWidthCombo->setObjectName(QStringLiteral("maxWidthCombo"));
    minHeightCombo->setObjectName(QStringLiteral("minHeightCombo"));
    maxHeightCombo->setObjectName(QStringLiteral("maxHeightCombo"));
    allowRotatedCheckBox->setObjectName(QStringLiteral("allowRotatedCheckBox"));
    widthLabel->setObjectName(QStringLiteral("widthLabel"));
    heightLabel->setObjectName(QStringLiteral("heightLabel"));

    layout->addWidget(rangeGroup(widthLabel, minWidthCombo, maxWidthCombo, this));
    layout->addWidget(rangeGroup(heightLabel, minHeightCombo, maxHeightCombo, this));
    layout->addWidget(allowRotatedCheckBox);

    // Fires for picked presets and for each typed character, so typing 100 into an empty field
    // announces 1, 10 and 100 in turn.
    for (QComboBox *combo : {minWidthCombo, maxWidthCombo, minHeightCombo, maxHeightCombo})
        connect(combo, &QComboBox::currentTextChanged, this, &SizeFilterPanel::onControlsChanged);
    connect(allowRotatedCheckBox, &QCheckBox::toggled, this, &SizeFilterPanel::onControlsChanged);

    // The application object announces a changed unit preference; this
    // library sits below it, so the signal is looked up by name.
    QCoreApplication *application = QCoreApplication::instance();
    // Without the signal, the string-based connect would fail with a runtime warning. The queued
    // call runs updateUnits from the event loop, after the emitting code has returned.
    if (application && application->metaObject()->indexOfSignal("syncGlobalSettings()") >= 0)
        connect(application, SIGNAL(syncGlobalSettings()), this, SLOT(updateUnits()), Qt::QueuedConnection);
    // The first call fills the lists; the fields are still empty, read as -1 and so come up as
    // "any".
    updateUnits();
}

SizeFilterPanel::~SizeFilterPanel() = default;

void SizeFilterPanel::setRange(const SizeFilterRange &range)
{
    // Writes that change a field's text fire currentTextChanged; unguarded, listeners would
    // receive ranges mixed from old and new bounds.
    updating = true;
    setComboValue(minWidthCombo, range.minimum.width());
    setComboValue(minHeightCombo, range.minimum.height());
    setComboValue(maxWidthCombo, range.maximum.width());
    setComboValue(maxHeightCombo, range.maximum.height());
    allowRotatedCheckBox->setChecked(range.includeRotated);
    updating = false;
}

SizeFilterRange SizeFilterPanel::range() const
{
    return SizeFilterRange(QSizeF(comboValue(minWidthCombo), comboValue(minHeightCombo)),
                           QSizeF(comboValue(maxWidthCombo), comboValue(maxHeightCombo)),
                           allowRotatedCheckBox->isChecked());
}

// Returns millimetres, or -1 for text that is no number, such as an empty field. A typed negative
// number passes through and also means no bound. With inches, 10 gives 254.
double SizeFilterPanel::comboValue(const QComboBox *combo) const
{
    // Always the point notation, whatever the user's locale: a decimal comma
    // reads as no bound rather than as a different number.
    bool ok = false;
    const double value = QLocale::c().toDouble(combo->currentText().trimmed(), &ok);
    if (!ok)
        return -1;
    return imperial ? value * millimetresPerInch : value;
}

void SizeFilterPanel::setComboValue(QComboBox *combo, double millimetres)
{
    if (millimetres < 0) {
        combo->setEditText(anyText());
        return;
    }
    // Two decimals are kept, so a pass through inches can shift a bound slightly: 145 mm shows as
    // 5.71, which reads back as 145.034 mm.
    QString text = QString::number(imperial ? millimetres / millimetresPerInch : millimetres, 'f', 2);
    while (text.contains(QLatin1Char('.')) && text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    combo->setEditText(text);
}

void SizeFilterPanel::fillPresets(QComboBox *combo)
{
    // Clearing also empties the edit field, so the caller must write the bound back afterwards.
    combo->clear();
    combo->addItem(anyText());
    combo->addItems(imperial ? inchPresets() : millimetrePresets());
}

void SizeFilterPanel::updateUnits()
{
    // Read before imperial changes: a field showing 100 mm would be taken for 100 inches, 2540 mm,
    // once the flag is set.
    const SizeFilterRange shown = range();
    imperial = GlobalSettings().imperialUnits();
    updating = true;
    for (QComboBox *combo : {minWidthCombo, maxWidthCombo, minHeightCombo, maxHeightCombo})
        fillPresets(combo);
    setComboValue(minWidthCombo, shown.minimum.width());
    setComboValue(minHeightCombo, shown.minimum.height());
    setComboValue(maxWidthCombo, shown.maximum.width());
    setComboValue(maxHeightCombo, shown.maximum.height());
    allowRotatedCheckBox->setChecked(shown.includeRotated);
    updating = false;
    const QString unit = imperial ? tr("in") : tr("mm");
    widthLabel->setText(tr("Width (%1):").arg(unit));
    heightLabel->setText(tr("Height (%1):").arg(unit));
}

void SizeFilterPanel::onControlsChanged()
{
    if (!updating)
        emit rangeChanged(range());
}
