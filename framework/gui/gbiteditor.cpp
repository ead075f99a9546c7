/*
 * Builds a grid whose first column names the bits and whose further columns each edit one unsigned
 * value. Signal mappers turn a widget's signal into its column index, so one slot serves the same
 * control in every column. A change made in the boxes, the hex text or the buttons is carried to
 * the other view and then announced with valueChanged. The boxes listen to clicked and the texts
 * to textEdited, which setChecked and setText do not raise, so updating one view from the other
 * starts no loop.
 */
#include "framework/gui/gbiteditor.h"

#include "framework/core/glogstream.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalMapper>
#include <QToolButton>

// The bit count is clamped to 1..32 so that every shift of 1u stays inside 32 bits. The built
// count copies the clamped value, which relies on m_bitCount being declared before it.
GBitEditor::GBitEditor(QWidget *parent, int columnCount, int bitCount)
    : QWidget(parent)
    , m_columnCount(columnCount)
    , m_bitCount(std::clamp(bitCount, 1, 32))
    , m_builtBitCount(m_bitCount)
    , m_grid(new QGridLayout(this))
    , m_allMapper(new QSignalMapper(this))
    , m_noneMapper(new QSignalMapper(this))
    , m_inverseMapper(new QSignalMapper(this))
    , m_checkBoxMapper(new QSignalMapper(this))
    , m_hexEditMapper(new QSignalMapper(this))
{
    m_grid->setSpacing(1);
    m_grid->setColumnStretch(0, 10);
    connect(m_allMapper, &QSignalMapper::mappedInt, this, &GBitEditor::allButtonPressed);
    connect(m_noneMapper, &QSignalMapper::mappedInt, this, &GBitEditor::noneButtonPressed);
    connect(m_inverseMapper, &QSignalMapper::mappedInt, this, &GBitEditor::inverseButtonPressed);
    connect(m_checkBoxMapper, &QSignalMapper::mappedInt, this, &GBitEditor::bitChanged);
    connect(m_hexEditMapper, &QSignalMapper::mappedInt, this, &GBitEditor::lineEditChanged);

    auto *nameHeading = new QLabel(tr("Bit's name"), this);
    m_grid->addWidget(nameHeading, 0, 0);
    // This heading takes index 0 in m_labels, so the heading of value column c is found at c + 1.
    m_labels.append(nameHeading);
    for (int bit = 0; bit < m_bitCount; ++bit) {
        auto *edit = new QLineEdit(this);
        edit->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        m_grid->addWidget(edit, bit + 1, 0);
        connect(edit, &QLineEdit::textEdited, this, &GBitEditor::labelEdited);
        m_nameEdits.append(edit);
    }
    for (int column = 0; column < m_columnCount; ++column)
        buildColumn(column);
    setLabels({});
}

GBitEditor::~GBitEditor() = default;

uint GBitEditor::valueMask() const
{
    // Shifting a 32-bit value by 32 is undefined, hence the separate case. With 8 bits the result
    // is (1 << 8) - 1 = 0xFF.
    return m_bitCount >= 32 ? 0xFFFFFFFFu : (1u << m_bitCount) - 1;
}

int GBitEditor::hexDigits() const
{
    // Four bits make one digit, rounded up: 8 bits need 2 digits, 9 bits need 3.
    return (m_bitCount + 3) / 4;
}

void GBitEditor::stackWithLeftNeighbour(QWidget *widget, int row, int column)
{
    QLayoutItem *item = m_grid->itemAtPosition(row, column - 1);
    // The cell to the left can be empty: the button rows have nothing in grid column 0, so the
    // buttons of the first value column find no neighbour.
    QWidget *neighbour = item ? item->widget() : nullptr;
    if (!neighbour)
        return;
    widget->stackUnder(neighbour);
    neighbour->stackUnder(widget);
}

// Appends one entry each to m_labels, m_checkBoxes and m_hexEdits, which are indexed by column
// later. Columns must therefore be built in ascending order without gaps.
void GBitEditor::buildColumn(int column)
{
    const int gridColumn = column + 1;
    // Rows follow the built count, not the current one, so a column added after setBitCount
    // lowered the count still lines up. With 8 built bits the boxes fill rows 1 to 8, the hex text
    // is in row 10 and the buttons are in rows 12 to 14.
    const int hexRow = m_builtBitCount + 2;

    auto *heading = new QLabel(this);
    heading->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    m_grid->addWidget(heading, 0, gridColumn, Qt::AlignCenter);
    m_labels.append(heading);
    m_grid->setColumnStretch(gridColumn, 5);

    QList<QCheckBox *> boxes;
    for (int bit = 0; bit < m_builtBitCount; ++bit) {
        auto *box = new QCheckBox(this);
        m_grid->addWidget(box, bit + 1, gridColumn, Qt::AlignCenter);
        stackWithLeftNeighbour(box, bit + 1, gridColumn);
        m_checkBoxMapper->setMapping(box, column);
        connect(box, &QCheckBox::clicked, m_checkBoxMapper, qOverload<>(&QSignalMapper::map));
        boxes.append(box);
    }
    m_checkBoxes.append(boxes);

    m_grid->addWidget(new QLabel(tr("value (hex)"), this), hexRow, 0);

    auto *hexEdit = new QLineEdit(this);
    hexEdit->setMaxLength(hexDigits());
    const QFontMetrics metrics(font());
    // The sample text is four digits wide, which is 16 bits, so the width scales with the bits: 32
    // bits give twice the sample width plus 6 pixels. Narrow letters set the minimum, wide ones
    // the maximum.
    hexEdit->setMinimumWidth(m_builtBitCount * metrics.horizontalAdvance(QStringLiteral("ffff")) / 16 + 6);
    hexEdit->setMaximumWidth(m_builtBitCount * metrics.horizontalAdvance(QStringLiteral("DDDD")) / 16 + 6);
    hexEdit->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_grid->addWidget(hexEdit, hexRow, gridColumn);
    stackWithLeftNeighbour(hexEdit, hexRow, gridColumn);
    m_hexEditMapper->setMapping(hexEdit, column);
    connect(hexEdit, &QLineEdit::textEdited, m_hexEditMapper, qOverload<>(&QSignalMapper::map));
    m_hexEdits.append(hexEdit);

    const struct
    {
        QString text;
        QSignalMapper *mapper;
    } buttons[] = {{tr("All"), m_allMapper}, {tr("None"), m_noneMapper}, {tr("Inv."), m_inverseMapper}};
    int row = m_builtBitCount + 4;
    for (const auto &spec : buttons) {
        auto *button = new QToolButton(this);
        button->setText(spec.text);
        button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        m_grid->addWidget(button, row, gridColumn);
        stackWithLeftNeighbour(button, row, gridColumn);
        spec.mapper->setMapping(button, column);
        connect(button, &QToolButton::clicked, spec.mapper, qOverload<>(&QSignalMapper::map));
        ++row;
    }
}

void GBitEditor::addColumn()
{
    // The old count is the index of the new column: with two columns present it gets index 2 and
    // grid column 3.
    buildColumn(m_columnCount);
    ++m_columnCount;
}

void GBitEditor::setBitCount(int bitCount)
{
    if (bitCount < 1 || bitCount > m_builtBitCount) {
        gWarning("GBitEditor") << "bit count" << bitCount << "outside the" << m_builtBitCount << "rows built";
        return;
    }
    // Only the range that counts changes. Going from 16 to 8 leaves the upper eight boxes in place
    // with their marks, but values no longer include them; going back to 16 makes those marks
    // count again.
    m_bitCount = bitCount;
    for (QLineEdit *edit : std::as_const(m_hexEdits))
        edit->setMaxLength(hexDigits());
}

void GBitEditor::setLabels(const QStringList &labels)
{
    // Covers every built row, also those above the current bit count. The list {"ready"} gives
    // "ready", "bit_1", "bit_2" and so on.
    for (int bit = 0; bit < m_nameEdits.size(); ++bit)
        m_nameEdits[bit]->setText(bit < labels.size() ? labels[bit] : QStringLiteral("bit_%1").arg(bit));
}

void GBitEditor::setColumnTitle(int column, const QString &title)
{
    // A column outside the list yields a null pointer and the title is dropped.
    if (auto *label = qobject_cast<QLabel *>(m_labels.value(column + 1)))
        label->setText(title);
}

// Bits at or above the current bit count are ignored. The column must exist, since the list is
// indexed without a check.
void GBitEditor::setValueInBoxes(int column, uint value)
{
    const QList<QCheckBox *> &boxes = m_checkBoxes[column];
    for (int bit = 0; bit < m_bitCount; ++bit)
        boxes[bit]->setChecked(value & (1u << bit));
}

uint GBitEditor::getValueFromBoxes(int column)
{
    const QList<QCheckBox *> &boxes = m_checkBoxes[column];
    uint value = 0;
    for (int bit = 0; bit < m_bitCount; ++bit) {
        if (boxes[bit]->checkState() == Qt::Checked)
            value |= 1u << bit;
    }
    return value;
}

void GBitEditor::showHex(int column, uint value)
{
    // Padded with zeros to the full digit count: 10 in an 8-bit column shows as "0a".
    m_hexEdits[column]->setText(QStringLiteral("%1").arg(value, hexDigits(), 16, QLatin1Char('0')));
}

void GBitEditor::setValue(int column, uint value)
{
    // The buttons come through here too, so None on a column that is already 0 emits nothing.
    if (value == getValueFromBoxes(column))
        return;
    setValueInBoxes(column, value);
    showHex(column, value);
    emit valueChanged(column, value);
}

void GBitEditor::allButtonPressed(int column)
{
    setValue(column, valueMask());
}

void GBitEditor::noneButtonPressed(int column)
{
    setValue(column, 0);
}

void GBitEditor::inverseButtonPressed(int column)
{
    // The complement also sets the bits above the bit count, so the mask is needed: with 8 bits,
    // 0x0F becomes 0xFFFFFFF0 and then 0xF0.
    setValue(column, ~getValueFromBoxes(column) & valueMask());
}

void GBitEditor::bitChanged(int column)
{
    const uint value = getValueFromBoxes(column);
    showHex(column, value);
    emit valueChanged(column, value);
}

void GBitEditor::lineEditChanged(int column)
{
    bool ok = false;
    uint value = m_hexEdits[column]->text().toUInt(&ok, 16);
    // Empty or unreadable text counts as 0. The text itself is left as typed, so a half-entered
    // number is not reformatted under the cursor.
    if (!ok)
        value = 0;
    setValueInBoxes(column, value);
    emit valueChanged(column, value);
}

void GBitEditor::labelEdited()
{
    // The whole list is sent for one edited name, default names included.
    QStringList labels;
    for (const QLineEdit *edit : std::as_const(m_nameEdits))
        labels.append(edit->text());
    emit labelsChanged(labels);
}
