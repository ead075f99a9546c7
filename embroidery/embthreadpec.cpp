/*
 * Supplies the Brother thread chart as shared thread objects, built from a constant table when
 * palette() is first called. Index and catalogue number agree throughout this chart, with an
 * Unknown entry at 0 that keeps the numbering from 1 in step. Names and colours are not unique, so
 * the index is what identifies an entry.
 */
#include "embroidery/embthreadpec.h"

#include "embroidery/brandchart.h"

namespace Embroidery {

namespace {

// A row's catalogue number is its index written as text, so a row added or removed in the middle
// breaks that match for those after it. Some names occur twice with different colours: Orange at
// 12 and 62, Cream Yellow at 34 and 63, Flesh Pink at 42 and 57. Unknown at 0 and Black at 20
// share the colour 0, 0, 0.
const BrandChartRow pecChartRows[] = {
    {0, 0, 0, "Unknown", "0"},
    {14, 31, 124, "Prussian Blue", "1"},
    {10, 85, 163, "Blue", "2"},
    {0, 135, 119, "Teal Green", "3"},
    {75, 107, 175, "Cornflower Blue", "4"},
    {237, 23, 31, "Red", "5"},
    {209, 92, 0, "Reddish Brown", "6"},
    {145, 54, 151, "Magenta", "7"},
    {228, 154, 203, "Light Lilac", "8"},
    {145, 95, 172, "Lilac", "9"},
    {158, 214, 125, "Mint Green", "10"},
    {232, 169, 0, "Deep Gold", "11"},
    {254, 186, 53, "Orange", "12"},
    {255, 255, 0, "Yellow", "13"},
    {112, 188, 31, "Lime Green", "14"},
    {186, 152, 0, "Brass", "15"},
    {168, 168, 168, "Silver", "16"},
    {125, 111, 0, "Russet Brown", "17"},
    {255, 255, 179, "Cream Brown", "18"},
    {79, 85, 86, "Pewter", "19"},
    {0, 0, 0, "Black", "20"},
    {11, 61, 145, "Ultramarine", "21"},
    {119, 1, 118, "Royal Purple", "22"},
    {41, 49, 51, "Dark Gray", "23"},
    {42, 19, 1, "Dark Brown", "24"},
    {246, 74, 138, "Deep Rose", "25"},
    {178, 118, 36, "Light Brown", "26"},
    {252, 187, 197, "Salmon Pink", "27"},
    {254, 55, 15, "Vermillion", "28"},
    {240, 240, 240, "White", "29"},
    {106, 28, 138, "Violet", "30"},
    {168, 221, 196, "Seacrest", "31"},
    {37, 132, 187, "Sky Blue", "32"},
    {254, 179, 67, "Pumpkin", "33"},
    {255, 243, 107, "Cream Yellow", "34"},
    {208, 166, 96, "Khaki", "35"},
    {209, 84, 0, "Clay Brown", "36"},
    {102, 186, 73, "Leaf Green", "37"},
    {19, 74, 70, "Peacock Blue", "38"},
    {135, 135, 135, "Gray", "39"},
    {216, 204, 198, "Warm Gray", "40"},
    {67, 86, 7, "Dark Olive", "41"},
    {253, 217, 222, "Flesh Pink", "42"},
    {249, 147, 188, "Pink", "43"},
    {0, 56, 34, "Deep Green", "44"},
    {178, 175, 212, "Lavender", "45"},
    {104, 106, 176, "Wisteria Violet", "46"},
    {239, 227, 185, "Beige", "47"},
    {247, 56, 102, "Carmine", "48"},
    {181, 75, 100, "Amber Red", "49"},
    {19, 43, 26, "Olive Green", "50"},
    {199, 1, 86, "Dark Fuschia", "51"},
    {254, 158, 50, "Tangerine", "52"},
    {168, 222, 235, "Light Blue", "53"},
    {0, 103, 62, "Emerald Green", "54"},
    {78, 41, 144, "Purple", "55"},
    {47, 126, 32, "Moss Green", "56"},
    {255, 204, 204, "Flesh Pink", "57"},
    {255, 217, 17, "Harvest Gold", "58"},
    {9, 91, 166, "Electric Blue", "59"},
    {240, 249, 112, "Lemon Yellow", "60"},
    {227, 243, 91, "Fresh Green", "61"},
    {255, 153, 0, "Orange", "62"},
    {255, 240, 141, "Cream Yellow", "63"},
    {255, 200, 200, "Applique", "64"},
};

} // namespace

EmbThreadPec::EmbThreadPec(int red, int green, int blue, const QString &description, const QString &catalogNumber)
    : EmbThread(red, green, blue, description, catalogNumber, QStringLiteral("Brother"), QStringLiteral("Brother"))
{
}

// Hands out the list by value but the threads by shared pointer, so a setter called on one entry
// would show wherever that entry is held.
QList<QSharedPointer<EmbThread>> EmbThreadPec::palette()
{
    // Initialisation runs once; if it throws, the static stays unset and the next call tries
    // again.
    static const QList<QSharedPointer<EmbThread>> chart = buildBrandChart<EmbThreadPec>(pecChartRows);
    return chart;
}

} // namespace Embroidery
