/*
 * Supplies the SHV thread chart, built from a constant table on the first palette() call and
 * shared from then on. The index matches the catalogue number, and black rows fill the places that
 * have no colour of their own.
 */
#include "embroidery/embthreadshv.h"

#include "embroidery/brandchart.h"

namespace Embroidery {

namespace {

// The repeated Black rows at 13 to 18, 23, 24, 28 to 32, 39 and 40 hold places in the numbering.
// Dropping the first six as duplicates would move Light Red from index 19 to 13 and shift every
// later colour.
const BrandChartRow shvChartRows[] = {
    {0, 0, 0, "Black", "0"},
    {0, 0, 255, "Blue", "1"},
    {51, 204, 102, "Green", "2"},
    {255, 0, 0, "Red", "3"},
    {255, 0, 255, "Purple", "4"},
    {255, 255, 0, "Yellow", "5"},
    {127, 127, 127, "Gray", "6"},
    {51, 154, 255, "Light Blue", "7"},
    {0, 255, 0, "Light Green", "8"},
    {255, 127, 0, "Orange", "9"},
    {255, 160, 180, "Pink", "10"},
    {153, 75, 0, "Brown", "11"},
    {255, 255, 255, "White", "12"},
    {0, 0, 0, "Black", "13"},
    {0, 0, 0, "Black", "14"},
    {0, 0, 0, "Black", "15"},
    {0, 0, 0, "Black", "16"},
    {0, 0, 0, "Black", "17"},
    {0, 0, 0, "Black", "18"},
    {255, 127, 127, "Light Red", "19"},
    {255, 127, 255, "Light Purple", "20"},
    {255, 255, 153, "Light Yellow", "21"},
    {192, 192, 192, "Light Gray", "22"},
    {0, 0, 0, "Black", "23"},
    {0, 0, 0, "Black", "24"},
    {255, 165, 65, "Light Orange", "25"},
    {255, 204, 204, "Light Pink", "26"},
    {175, 90, 10, "Light Brown", "27"},
    {0, 0, 0, "Black", "28"},
    {0, 0, 0, "Black", "29"},
    {0, 0, 0, "Black", "30"},
    {0, 0, 0, "Black", "31"},
    {0, 0, 0, "Black", "32"},
    {0, 0, 127, "Dark Blue", "33"},
    {0, 127, 0, "Dark Green", "34"},
    {127, 0, 0, "Dark Red", "35"},
    {127, 0, 127, "Dark Purple", "36"},
    {200, 200, 0, "Dark Yellow", "37"},
    {60, 60, 60, "Dark Gray", "38"},
    {0, 0, 0, "Black", "39"},
    {0, 0, 0, "Black", "40"},
    {232, 63, 0, "Dark Orange", "41"},
    {255, 102, 122, "Dark Pink", "42"},
};

} // namespace

EmbThreadShv::EmbThreadShv(int red, int green, int blue, const QString &description, const QString &catalogNumber)
    : EmbThread(red, green, blue, description, catalogNumber, QStringLiteral("Shv"), QStringLiteral("Shv"))
{
}

QList<QSharedPointer<EmbThread>> EmbThreadShv::palette()
{
    // Keeps one set of thread objects for the whole run, so pointers from separate calls to the
    // same index compare equal.
    static const QList<QSharedPointer<EmbThread>> chart = buildBrandChart<EmbThreadShv>(shvChartRows);
    return chart;
}

} // namespace Embroidery
