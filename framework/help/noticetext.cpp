/*
 * Rebuilds rich text from a list of permitted tags. One regular expression walks the input: text
 * between matches is escaped, and a matched tag is written anew from its name, so nothing of its
 * original spelling reaches the output. The address of a link is the one attribute value carried
 * over, after it has been extracted, checked and encoded.
 */
#include "framework/help/noticetext.h"

#include <QRegularExpression>
#include <QSet>
#include <QUrl>

namespace {

const QSet<QString> &keptTags()
{
    static const QSet<QString> tags{QStringLiteral("a"),  QStringLiteral("b"),      QStringLiteral("i"),
                                    QStringLiteral("u"),  QStringLiteral("em"),     QStringLiteral("strong"),
                                    QStringLiteral("br"), QStringLiteral("p"),      QStringLiteral("ul"),
                                    QStringLiteral("ol"), QStringLiteral("li"),     QStringLiteral("code")};
    return tags;
}

// Text between tags: a lone "<" or ">" must not open markup of its own.
QString escapedText(QStringView text)
{
    // Ampersands stay as they are, so entities already in the notice keep their meaning instead of
    // showing up literally.
    QString escaped = text.toString();
    escaped.replace(QLatin1Char('<'), QStringLiteral("&lt;"));
    escaped.replace(QLatin1Char('>'), QStringLiteral("&gt;"));
    return escaped;
}

QString linkTarget(const QString &attributes)
{
    static const QRegularExpression href(
        QString::fromLatin1(R"re(\bhref\s*=\s*(?:"([^"]*)"|'([^']*)'|([^\s"'>]+)))re"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = href.match(attributes);
    if (!match.hasMatch())
        return {};
    // The three groups stand for double-quoted, single-quoted and bare values; at most one of them
    // holds text.
    QString address;
    for (int group = 1; group <= 3 && address.isEmpty(); ++group)
        address = match.captured(group);
    // Attribute values are HTML-encoded: a=1&amp;b=2 has to become a=1&b=2 before it is parsed as
    // an address.
    address.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    const QUrl url(address.trimmed(), QUrl::StrictMode);
    // A relative address has an empty scheme and is refused here as well.
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QLatin1String("https") && scheme != QLatin1String("mailto")))
        return {};
    // Fully encoded: no quote or angle bracket can leave the attribute.
    return QString::fromUtf8(url.toEncoded(QUrl::FullyEncoded));
}

QString sanitizedTag(const QRegularExpressionMatch &tag)
{
    const bool closing = !tag.captured(1).isEmpty();
    const QString name = tag.captured(2).toLower();
    if (!keptTags().contains(name))
        return {};
    if (closing)
        return QStringLiteral("</%1>").arg(name);
    if (name == QLatin1String("br"))
        return QStringLiteral("<br/>");
    if (name == QLatin1String("a")) {
        const QString target = linkTarget(tag.captured(3));
        // A link without an accepted address still opens, so that its closing tag keeps a partner.
        return target.isEmpty() ? QStringLiteral("<a>") : QStringLiteral("<a href=\"%1\">").arg(target);
    }
    return QStringLiteral("<%1>").arg(name);
}

} // namespace

// The comment pattern has to come first among the alternatives: the second one would end a comment
// at the first ">" inside it and leave the rest as text.
QString sanitizedNoticeText(const QString &richText)
{
    // Comments and processing instructions go whole; then every tag.
    static const QRegularExpression markup(
        QString::fromLatin1(R"re(<!--.*?-->|<[!?][^>]*>|<\s*(/?)\s*([A-Za-z][A-Za-z0-9]*)([^>]*)>)re"),
        QRegularExpression::DotMatchesEverythingOption);
    QString result;
    qsizetype position = 0;
    QRegularExpressionMatchIterator it = markup.globalMatch(richText);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        result += escapedText(QStringView(richText).mid(position, match.capturedStart() - position));
        // Group 2 is the tag name, empty for comments and processing instructions, which therefore
        // add nothing.
        if (match.capturedLength(2) > 0)
            result += sanitizedTag(match);
        position = match.capturedEnd();
    }
    result += escapedText(QStringView(richText).mid(position));
    return result;
}
