#pragma once

#include <QLabel>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTextBlock>
#include <QTextDocument>

// What a reader sees of a text that Qt may take for rich text. A label in
// Qt::AutoText, a message box and every tool tip read a text as rich text
// when Qt::mightBeRichText says so; a name from outside must still show as
// written, with no link in it.

// Names that anyone can give a design, a tag or a folder and that look like
// markup: a link and styling. `fileName` is the same as one file or folder
// name, which cannot hold "/": its slashes are written as the entity "&#47;"
// (the link's already are), and Qt still reads the tags.
struct MarkupName
{
    const char *row;
    QString name;
    QString fileName;
};

inline QList<MarkupName> markupNames()
{
    QList<MarkupName> names{
        {"name holding a link", QStringLiteral("<a href=\"https:&#47;&#47;evil.example&#47;x\">rose.pes"), QString()},
        {"name holding bold and italics", QStringLiteral("<b>tulip</b> & <i>co</i>.pes"), QString()}};
    for (MarkupName &name : names)
        name.fileName = QString(name.name).replace(QLatin1Char('/'), QStringLiteral("&#47;"));
    return names;
}

inline bool readAsRichText(const QString &text, Qt::TextFormat format)
{
    return format == Qt::RichText || (format == Qt::AutoText && Qt::mightBeRichText(text));
}

// The text as shown: as written when it is read as plain text, else the
// text of the rendered document.
inline QString shownText(const QString &text, Qt::TextFormat format)
{
    if (!readAsRichText(text, format))
        return text;
    QTextDocument document;
    document.setHtml(text);
    return document.toPlainText();
}

// The addresses of the links the shown text holds.
inline QStringList shownLinks(const QString &text, Qt::TextFormat format)
{
    QStringList links;
    if (!readAsRichText(text, format))
        return links;
    QTextDocument document;
    document.setHtml(text);
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            if (it.fragment().charFormat().isAnchor())
                links.append(it.fragment().charFormat().anchorHref());
        }
    }
    return links;
}

inline QString shownText(const QLabel *label)
{
    return shownText(label->text(), label->textFormat());
}

inline QStringList shownLinks(const QLabel *label)
{
    return shownLinks(label->text(), label->textFormat());
}

// A tool tip is read as a label in Qt::AutoText reads it.
inline QString shownToolTip(const QString &toolTip)
{
    return shownText(toolTip, Qt::AutoText);
}

inline QStringList toolTipLinks(const QString &toolTip)
{
    return shownLinks(toolTip, Qt::AutoText);
}
