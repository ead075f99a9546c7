#pragma once

#include <QList>
#include <QStringList>
#include <QWidget>

class QCheckBox;
class QGridLayout;
class QLineEdit;
class QSignalMapper;

// Edits unsigned bit fields side by side: per value a column of check boxes
// (bit i in row i + 1), a hexadecimal text and All/None/Inv. buttons; the
// bit names on the left are shared by every column. A column's value lives
// only in its boxes.
class GBitEditor : public QWidget
{
    Q_OBJECT

public:
    GBitEditor(QWidget *parent, int columnCount, int bitCount);
    ~GBitEditor() override;

    // Emits valueChanged unless the boxes already hold the value.
    void setValue(int column, uint value);
    // Names beyond the list get the "bit_N" form; labelsChanged is not emitted.
    void setLabels(const QStringList &labels);
    void setColumnTitle(int column, const QString &title);
    void addColumn();
    // Counts larger than the rows built are refused: the boxes are not rebuilt.
    void setBitCount(int bitCount);

    int columnCount() const { return m_columnCount; }
    int bitCount() const { return m_bitCount; }
    // All bits of the current bit count set.
    uint valueMask() const;

signals:
    void valueChanged(int column, uint value);
    void labelsChanged(const QStringList &labels);

public slots:
    void allButtonPressed(int column);
    void noneButtonPressed(int column);
    void inverseButtonPressed(int column);
    void bitChanged(int column);
    void labelEdited();
    void lineEditChanged(int column);
    void setValueInBoxes(int column, uint value);
    uint getValueFromBoxes(int column);

private:
    void buildColumn(int column);
    void showHex(int column, uint value);
    int hexDigits() const;
    // Keeps the widget at (row, column) under the one at (row, column - 1).
    void stackWithLeftNeighbour(QWidget *widget, int row, int column);

    int m_columnCount;
    int m_bitCount;
    int m_builtBitCount;
    QGridLayout *m_grid;
    QList<QWidget *> m_labels;
    QList<QLineEdit *> m_nameEdits;
    QList<QList<QCheckBox *>> m_checkBoxes;
    QList<QLineEdit *> m_hexEdits;
    QSignalMapper *m_allMapper;
    QSignalMapper *m_noneMapper;
    QSignalMapper *m_inverseMapper;
    QSignalMapper *m_checkBoxMapper;
    QSignalMapper *m_hexEditMapper;
};
