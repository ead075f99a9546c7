#pragma once

#include <QRegularExpression>
#include <QValidator>

// Accepts whole numbers within a range; optionally with a trailing percent
// sign, or standing for the nearest power of two.
class GIntValidator : public QValidator
{
public:
    GIntValidator(bool percent, bool powerOfTwo);

    void setRange(int bottom, int top);
    int bottom() const { return m_bottom; }
    int top() const { return m_top; }
    // The value a text stands for: 0 when it is no number.
    int valueOf(const QString &text) const;

    State validate(QString &input, int &pos) const override;

private:
    void updatePatterns();

    int m_bottom = 0;
    int m_top = 1000;
    bool m_percent;
    bool m_powerOfTwo;
    QRegularExpression m_intermediatePattern;
    QRegularExpression m_acceptablePattern;
};
