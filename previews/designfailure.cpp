/*
 * Turns a DesignFailure into a translated sentence for display, and into a one-line record and
 * back. Both record directions go through the kindWords table, while the sentence is chosen by a
 * separate switch over the kind.
 */
#include "previews/designfailure.h"

#include <QCoreApplication>

#include <iterator>

namespace {

struct KindWord
{
    DesignFailure::Kind kind;
    const char *word;
};

// None has no entry, so toLine gives an empty line for it. A word must not contain a blank,
// because fromLine ends the word at the first one.
constexpr KindWord kindWords[] = {
    {DesignFailure::NotOpened, "not-opened"},
    {DesignFailure::TooLarge, "too-large"},
    {DesignFailure::Unreadable, "unreadable"},
    {DesignFailure::NothingToDraw, "nothing-to-draw"},
    {DesignFailure::Quarantined, "quarantined"},
};

// A reader's message can be long (an offset, a table's name); a record and a
// tooltip need only its start.
constexpr int maxDetail = 300;

} // namespace

QString DesignFailure::text() const
{
    switch (kind) {
    case None:
        return QString();
    case NotOpened:
    case TooLarge:
        if (detail.isEmpty())
            return QCoreApplication::translate("DesignFailure", "The file could not be opened.");
        return QCoreApplication::translate("DesignFailure", "The file could not be opened: %1").arg(detail);
    case Unreadable:
        if (detail.isEmpty())
            return QCoreApplication::translate("DesignFailure", "The design could not be read.");
        return QCoreApplication::translate("DesignFailure", "The design could not be read: %1").arg(detail);
    case NothingToDraw:
        // The file itself reads well: no broken file to look for.
        return QCoreApplication::translate("DesignFailure", "The design has nothing to draw.");
    case Quarantined:
        return QCoreApplication::translate("DesignFailure",
                                           "The design stopped the preview maker before and is not read again.");
    }
    return QString();
}

QByteArray DesignFailure::toLine() const
{
    for (const KindWord &entry : kindWords) {
        if (entry.kind != kind)
            continue;
        QByteArray line(entry.word);
        QString words = detail.left(maxDetail);
        // Each line break becomes one blank, so the record stays on one line and the cut to
        // maxDetail still holds.
        words.replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QLatin1Char('\r'), QLatin1Char(' '));
        if (!words.isEmpty())
            line += ' ' + words.toUtf8();
        return line;
    }
    return QByteArray();
}

DesignFailure DesignFailure::fromLine(const QByteArray &line)
{
    // "too-large 5 MB" splits at index 9 into the word and the detail "5 MB"; a bare "quarantined"
    // gives -1 and an empty detail.
    const qsizetype blank = line.indexOf(' ');
    const QByteArray word = blank < 0 ? line : line.left(blank);
    for (const KindWord &entry : kindWords) {
        if (word == entry.word)
            return {entry.kind, blank < 0 ? QString() : QString::fromUtf8(line.mid(blank + 1)).left(maxDetail)};
    }
    // An empty line ends here too, so None written by toLine reads back as Unreadable.
    return {Unreadable, QString()};
}
