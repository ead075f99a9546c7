/*
 * Holds the Husqvarna colours as a constant table and turns them into shared thread objects on the
 * first palette() call. Later calls hand out the same list, so a thread's place in the table is
 * its lasting index.
 */
#include "embroidery/embthreadhus.h"

#include "embroidery/brandchart.h"

namespace Embroidery {

namespace {

// Position is the index: row 2 is Light Green here but Green in the SHV chart, so the two tables
// cannot stand in for each other. Catalogue numbers are empty.
const BrandChartRow husChartRows[] = {
    {0, 0, 0, "Black", ""},
    {0, 0, 255, "Blue", ""},
    {0, 255, 0, "Light Green", ""},
    {255, 0, 0, "Red", ""},
    {255, 0, 255, "Purple", ""},
    {255, 255, 0, "Yellow", ""},
    {127, 127, 127, "Gray", ""},
    {51, 154, 255, "Light Blue", ""},
    {51, 204, 102, "Green", ""},
    {255, 127, 0, "Orange", ""},
    {255, 160, 180, "Pink", ""},
    {153, 75, 0, "Brown", ""},
    {255, 255, 255, "White", ""},
    {0, 0, 127, "Dark Blue", ""},
    {0, 127, 0, "Dark Green", ""},
    {127, 0, 0, "Dark Red", ""},
    {255, 127, 127, "Light Red", ""},
    {127, 0, 127, "Dark Purple", ""},
    {255, 127, 255, "Light Purple", ""},
    {200, 200, 0, "Dark Yellow", ""},
    {255, 255, 153, "Light Yellow", ""},
    {60, 60, 60, "Dark Gray", ""},
    {192, 192, 192, "Light Gray", ""},
    {232, 63, 0, "Dark Orange", ""},
    {255, 165, 65, "Light Orange", ""},
    {255, 102, 122, "Dark Pink", ""},
    {255, 204, 204, "Light Pink", ""},
    {115, 40, 0, "Dark Brown", ""},
    {175, 90, 10, "Light Brown", ""},
};

} // namespace

EmbThreadHus::EmbThreadHus(int red, int green, int blue, const QString &description, const QString &catalogNumber)
    : EmbThread(red, green, blue, description, catalogNumber, QStringLiteral("Husqvarna"), QStringLiteral("Husqvarna"))
{
}

QList<QSharedPointer<EmbThread>> EmbThreadHus::palette()
{
    // A function-local static is initialised once even when several threads make the first call
    // together.
    static const QList<QSharedPointer<EmbThread>> chart = buildBrandChart<EmbThreadHus>(husChartRows);
    return chart;
}

} // namespace Embroidery
