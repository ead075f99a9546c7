#pragma once

#include <QByteArrayView>
#include <QString>

// A cursor over a document of the property text format. Readers pull one
// entry at a time from the current level (an object, a list or the document
// itself), enter and leave nested levels, and skip what they do not want.
// Names and values are views into the source's own bytes and stay valid
// until the source moves on (next(), peekName(), enterLevel(), leaveLevel(),
// skipValue()): a source may hold only part of the document at a time.
class PropertyTextSource
{
public:
    enum Kind {
        Scalar = 0, // a bare value or a quoted string
        Object = 1,
        List = 2,
        BareName = 3, // a member name with no "=" and no value
    };

    virtual ~PropertyTextSource();

    // Advances to the next entry of the current level; false once the level's
    // closing bracket has been consumed.
    virtual bool next() = 0;
    // Empty for list items and for the root value.
    virtual QByteArrayView name() const = 0;
    virtual int kind() const = 0;
    // The scalar's text, quoted strings decoded; empty for other kinds.
    virtual QByteArrayView value() const = 0;
    // The tag of the current object (a bare name that comes first), empty when
    // it has none. Looks once; later calls return the same tag.
    virtual QByteArrayView peekName() = 0;
    // Makes the current object or list the level that next() reads.
    virtual void enterLevel() = 0;
    // Closes the current level, skipping whatever of it was not read.
    virtual void leaveLevel() = 0;
    // Skips the current object or list without entering it.
    virtual void skipValue() = 0;
    // Throws the Error "project file error: <message> (at <position>)".
    [[noreturn]] virtual void raiseError(const QString &message) = 0;
};
