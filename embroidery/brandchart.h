#pragma once

#include "embroidery/embthread.h"

#include <QList>
#include <QSharedPointer>
#include <QString>

#include <cstddef>

namespace Embroidery {

// One row of a maker's thread chart as it is written in the code.
struct BrandChartRow
{
    int red;
    int green;
    int blue;
    const char *description;
    const char *catalogNumber;
};

// The chart's entries in index order, each a thread of the chart's own class.
// Called once per chart, from the initialiser of a function-local static.
template<typename Thread, std::size_t N>
QList<QSharedPointer<EmbThread>> buildBrandChart(const BrandChartRow (&rows)[N])
{
    QList<QSharedPointer<EmbThread>> chart;
    chart.reserve(qsizetype(N));
    for (const BrandChartRow &row : rows) {
        chart.append(QSharedPointer<Thread>::create(row.red, row.green, row.blue,
                                                    QString::fromLatin1(row.description),
                                                    QString::fromLatin1(row.catalogNumber)));
    }
    return chart;
}

} // namespace Embroidery
