#include "framework/core/logtext.h"

#include <algorithm>

namespace {

bool isEscaped(QChar character, LogLineFeeds lineFeeds)
{
    const char16_t unit = character.unicode();
    if (unit == u'\n')
        return lineFeeds == LogLineFeeds::Escape;
    return unit < 0x20 || (unit >= 0x7f && unit <= 0x9f) || unit == 0x2028 || unit == 0x2029;
}

} // namespace

QString escapeLogControls(const QString &text, LogLineFeeds lineFeeds)
{
    // Nearly every record is plain: it goes out as it is, without a copy.
    if (std::none_of(text.cbegin(), text.cend(), [lineFeeds](QChar c) { return isEscaped(c, lineFeeds); }))
        return text;
    QString escaped;
    escaped.reserve(text.size() + 8);
    for (const QChar character : text) {
        if (!isEscaped(character, lineFeeds)) {
            escaped.append(character);
            continue;
        }
        // Four digits where two would not do, so that no escape reads as a
        // shorter one followed by digits of the text.
        const bool wide = character.unicode() > 0xff;
        escaped.append(wide ? QLatin1String("\\u") : QLatin1String("\\x"));
        escaped.append(QString::number(character.unicode(), 16).rightJustified(wide ? 4 : 2, QLatin1Char('0')));
    }
    return escaped;
}
