#pragma once

#include <QRgb>
#include <QString>

namespace Embroidery {

// The thread of one colour block: its colour and the texts that identify it
// in a maker's chart. Never modified once a pattern or a chart holds it.
class EmbThread
{
public:
    EmbThread(int red, int green, int blue, const QString &description, const QString &catalogNumber,
              const QString &brand, const QString &chart);
    EmbThread(QRgb color, const QString &description, const QString &catalogNumber, const QString &brand,
              const QString &chart);
    virtual ~EmbThread();

    QRgb color() const { return m_color; }
    QString colorName() const;

    QString description() const { return m_description; }
    QString catalogNumber() const { return m_catalogNumber; }
    QString details() const { return m_details; }
    QString brand() const { return m_brand; }
    QString chart() const { return m_chart; }
    QString weight() const { return m_weight; }

    void setDescription(const QString &description) { m_description = description; }
    void setCatalogNumber(const QString &catalogNumber) { m_catalogNumber = catalogNumber; }
    void setDetails(const QString &details) { m_details = details; }
    void setBrand(const QString &brand) { m_brand = brand; }
    void setChart(const QString &chart) { m_chart = chart; }
    void setWeight(const QString &weight) { m_weight = weight; }

private:
    QRgb m_color;
    QString m_description;
    QString m_catalogNumber;
    QString m_details; // unused by the program
    QString m_brand;
    QString m_chart;
    QString m_weight; // unused by the program
};

} // namespace Embroidery
