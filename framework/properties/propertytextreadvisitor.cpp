/*
 * Walks a property tree and a text source in step, storing what the source holds into the
 * properties. read() places the source on the root value and calls accept(), which leads back to
 * the visit method for the property's type. Structs and lists enter a level, loop over next() and
 * call accept() on their children, so nesting in the text becomes recursion here. Scalars are
 * checked, converted and handed to assignValue(). The source position is shared by all methods, so
 * a visit must consume exactly its own value. Malformed input ends the reading through
 * raiseError(), leaving values assigned earlier in place.
 */
#include "framework/properties/propertytextreadvisitor.h"

#include "framework/core/error.h"
#include "framework/properties/filenametext.h"
#include "framework/properties/gcircle.h"
#include "framework/properties/gpolygonf.h"
#include "framework/properties/gproject.h"
#include "framework/properties/propertybool.h"
#include "framework/properties/propertybytearray.h"
#include "framework/properties/propertycolor.h"
#include "framework/properties/propertydouble.h"
#include "framework/properties/propertyenum.h"
#include "framework/properties/propertyfactory.h"
#include "framework/properties/propertyfilename.h"
#include "framework/properties/propertyint.h"
#include "framework/properties/propertyintlist.h"
#include "framework/properties/propertylist.h"
#include "framework/properties/propertypointf.h"
#include "framework/properties/propertypreset.h"
#include "framework/properties/propertypresetcollection.h"
#include "framework/properties/propertyreference.h"
#include "framework/properties/propertysizef.h"
#include "framework/properties/propertystring.h"
#include "framework/properties/propertystringlist.h"
#include "framework/properties/propertystruct.h"
#include "framework/properties/propertystructstatic.h"
#include "framework/properties/propertytextsource.h"
#include "framework/properties/propertyunsignedint.h"
#include "framework/properties/propertyunsignedlonglong.h"
#include "framework/properties/propertyvector3d.h"

#include <QAnyStringView>
#include <QObject>
#include <QVarLengthArray>

#include <charconv>
#include <cmath>
#include <memory>

namespace {

// Enough for the vocabulary of a library (tags, brands) to stay while unique
// texts (paths, names) pass through.
constexpr size_t RecentStringSlots = 4096;
// A member's texts go through the table for at least this many texts, and
// afterwards while at least one in RepeatShare was found there.
constexpr quint32 RepeatProbeTexts = 256;
// One in eight: at 256 texts a member needs 32 found to keep using the table. With 31, 31 * 8 =
// 248 is below 256 and the table is given up for that member.
constexpr quint32 RepeatShare = 8;

} // namespace

PropertyTextReadVisitor::PropertyTextReadVisitor(GProject *project, PropertyFactory *factory)
    : m_project(project)
    , m_factory(factory)
{
}

PropertyTextReadVisitor::~PropertyTextReadVisitor() = default;

// Sets up all state that belongs to one reading. The visit methods rely on it: m_source and the
// string table exist only while this runs, so accept() with this visitor works only from inside
// read().
void PropertyTextReadVisitor::read(PropertyTextSource *source, Property *root, const QString &baseDirectory)
{
    m_baseDirectory = QDir(baseDirectory);
    m_source = source;
    m_recentStrings = std::make_unique<RecentString[]>(RecentStringSlots);
    m_textRepeats.clear();
    m_lastRepeatsSchema = nullptr;
    m_lastRepeats = nullptr;
    m_memberRepeats = nullptr;
    // Holds references to the two members, so its destructor clears them on a normal return and
    // also when an error unwinds the stack. Without it the visitor would keep a pointer to a
    // source that the caller may destroy.
    struct Detach
    {
        PropertyTextSource *&source;
        std::unique_ptr<RecentString[]> &strings;
        ~Detach()
        {
            source = nullptr;
            strings.reset();
        }
    } detach{m_source, m_recentStrings};
    // Moves from the header to the root value; the visit methods expect the source to stand on
    // their value already.
    m_source->next();
    root->accept(this);
    // Refuses anything after the root.
    m_source->next();
}

// Called with the source on the member's value. Skipping consumes the whole value, nested content
// included, so the caller's loop can go on with the next member.
void PropertyTextReadVisitor::skipUnknownMember(QByteArrayView name)
{
    if (m_refusesUnknownContent)
        m_source->raiseError(QObject::tr("unknown key '%1'").arg(QString::fromUtf8(name)));
    m_source->skipValue();
}

void PropertyTextReadVisitor::skipNestedValue()
{
    if (m_refusesUnknownContent)
        m_source->raiseError(QObject::tr("expected a value"));
    m_source->skipValue();
}

// A member whose value has the wrong shape is refused where it stands:
// reading on would take the following entries as its content.
void PropertyTextReadVisitor::expectObject()
{
    if (m_source->kind() != PropertyTextSource::Object)
        m_source->raiseError(QObject::tr("expected an object"));
}

void PropertyTextReadVisitor::expectList()
{
    if (m_source->kind() != PropertyTextSource::List)
        m_source->raiseError(QObject::tr("expected a list"));
}

// Refuses only objects and lists. A bare name passes, and its value() is then judged by the
// conversion of the caller.
QByteArrayView PropertyTextReadVisitor::scalarText()
{
    const int kind = m_source->kind();
    if (kind == PropertyTextSource::Object || kind == PropertyTextSource::List)
        m_source->raiseError(QObject::tr("expected a value"));
    return m_source->value();
}

void PropertyTextReadVisitor::raiseMalformedNumber(QByteArrayView text)
{
    m_source->raiseError(QObject::tr("malformed number '%1'").arg(QString::fromUtf8(text)));
    // raiseError() has to leave by an exception: this method is declared noreturn, and callers use
    // their result after it without another check.
    Q_UNREACHABLE();
}

void PropertyTextReadVisitor::raiseDuplicateKey(QByteArrayView name)
{
    m_source->raiseError(QObject::tr("duplicate key '%1'").arg(QString::fromUtf8(name)));
    Q_UNREACHABLE();
}

double PropertyTextReadVisitor::toDouble(QByteArrayView text)
{
    // Numbers as the writers put them (digits first and last) are read by the
    // standard library's exact conversion; anything else (blanks, a plus
    // sign, a number out of range) goes through Qt's, which decides what is
    // accepted. Both round correctly, so they agree where both accept.
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    // Index of the first character that must be a digit. For "-.5" that is the point, so the text
    // goes to Qt's conversion; for a lone "-" the size test below fails and Qt's conversion
    // refuses it.
    const qsizetype first = !text.isEmpty() && text.front() == '-' ? 1 : 0;
    double number = 0;
    if (text.size() > first && isDigit(text.at(first)) && isDigit(text.back())) {
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        // The end must be reached because from_chars stops at the first character it cannot use:
        // "1x2" begins and ends with a digit but would otherwise be read as 1.
        if (error == std::errc() && end == text.data() + text.size() && std::isfinite(number))
            return number;
    }
    bool ok = false;
    number = text.toDouble(&ok);
    // Qt's conversion accepts "inf" and "nan", so the finite test is what keeps them out of the
    // properties.
    if (!ok || !std::isfinite(number))
        raiseMalformedNumber(text);
    return number;
}

int PropertyTextReadVisitor::toInt(QByteArrayView text)
{
    const bool negative = !text.isEmpty() && text.front() == '-';
    quint64 number = 0;
    // Nine digits give at most 999999999, which fits an int with either sign. "-12" is sliced to
    // "12" and negated; "-" leaves an empty text, which fails here and then in Qt's conversion.
    // Ten digits, such as 2147483647, need the range check of toInt() below.
    if (plainDigits(negative ? text.sliced(1) : text, 9, number))
        return negative ? -int(number) : int(number);
    bool ok = false;
    const int parsed = text.toInt(&ok, 10);
    if (!ok)
        raiseMalformedNumber(text);
    return parsed;
}

// True for one to `maximumDigits` decimal digits and nothing else, which no
// integer type of at least that many digits can overflow.
bool PropertyTextReadVisitor::plainDigits(QByteArrayView text, int maximumDigits, quint64 &number)
{
    // The length is checked before the loop, which itself has no overflow test; the limit passed
    // by the caller must suit the type it converts to.
    if (text.isEmpty() || text.size() > maximumDigits)
        return false;
    quint64 value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return false;
        value = value * 10 + quint64(c - '0');
    }
    // Written only on success, so a caller's number keeps its old value when the text is refused.
    number = value;
    return true;
}

// What the UTF-8 text takes at most once it is a QString.
qsizetype PropertyTextReadVisitor::textBytes(QByteArrayView utf8)
{
    // An upper bound, not the exact size: no UTF-8 byte yields more than one QChar. Three ASCII
    // letters give 6, which is exact; a two-byte letter gives 4 although its single QChar takes 2.
    return utf8.size() * qsizetype(sizeof(QChar));
}

// A text met shortly before costs no conversion and no allocation. Strict
// UTF-8 gives each text one byte form, so equal texts meet in one slot.
QString PropertyTextReadVisitor::intern(QByteArrayView utf8, bool *found)
{
    const size_t hash = qHash(utf8);
    // The mask picks a slot only because the number of slots is a power of two: 4096 - 1 keeps the
    // low twelve bits of the hash.
    RecentString &slot = m_recentStrings[hash & (RecentStringSlots - 1)];
    // The hash comparison is a cheap first filter; the texts are still compared because different
    // texts can have the same hash. The null test keeps an unused slot, whose hash is 0, from
    // counting as a match.
    if (slot.hash == hash && !slot.text.isNull() && QAnyStringView::equal(QUtf8StringView(utf8), slot.text)) {
        if (found)
            *found = true;
        return slot.text;
    }
    // Texts that fall into the same slot replace each other. This costs only a later conversion,
    // since strings already handed out keep their own share of the data.
    slot.hash = hash;
    slot.text = QString::fromUtf8(utf8);
    return slot.text;
}

QString PropertyTextReadVisitor::memberText(QByteArrayView utf8)
{
    // Taken and cleared in one step, so the counters belong to one text of one member and a later
    // string cannot be counted for it by mistake.
    TextRepeats *const repeats = std::exchange(m_memberRepeats, nullptr);
    if (!repeats)
        return intern(utf8);
    // Once this holds, the counters are no longer advanced, so the member stays with direct
    // conversion for the rest of the reading.
    if (repeats->looked >= RepeatProbeTexts && repeats->found * RepeatShare < repeats->looked)
        return QString::fromUtf8(utf8);
    bool found = false;
    const QString text = intern(utf8, &found);
    ++repeats->looked;
    repeats->found += found ? 1 : 0;
    return text;
}

QString PropertyTextReadVisitor::itemTag(QByteArrayView utf8)
{
    // The bytes are kept as a copy, since the view belongs to the source. Before the first tag
    // both cached values are null, so an empty tag matches and gives a null string, which
    // readList() replaces by the default tag.
    if (utf8 != QByteArrayView(m_lastItemTagUtf8)) {
        m_lastItemTagUtf8 = utf8.toByteArray();
        m_lastItemTag = QString::fromUtf8(utf8);
    }
    return m_lastItemTag;
}

// Reads the members of an object in whatever order they come. Members missing from the text are
// not touched and keep the value they had before.
void PropertyTextReadVisitor::readStruct(PropertyStruct *propertyStruct)
{
    expectObject();
    m_source->enterLevel();
    // Members of a struct with a fixed schema are found by their UTF-8 name
    // in schema order, without a conversion or a hash per member.
    const PropertyStructSchema *schema = propertyStruct->staticSchema();
    // A non-null schema must come from a PropertyStructStatic, because its accessors take that
    // type and the cast is not checked.
    auto *staticStruct = schema ? static_cast<PropertyStructStatic *>(propertyStruct) : nullptr;
    // Where the next name is expected. With fields a, b, c, d and a text holding a, c, d, the
    // hints are 0, 1 and 3: a and d match at the first comparison, c at the second.
    int nextIndex = 0;
    // Members already read, compared by address to find duplicate keys. Up to 16 of them need no
    // heap allocation.
    QVarLengthArray<Property *, 16> read;
    // Records of one kind follow each other: the table is looked up when
    // the kind changes.
    if (schema && schema != m_lastRepeatsSchema) {
        // The counters of a schema seen earlier in this reading are kept: resize() to the same
        // size changes nothing. Pointers to the mapped vectors stay valid when the map grows,
        // which m_lastRepeats and the local pointer below depend on.
        std::vector<TextRepeats> &repeats = m_textRepeats[schema];
        repeats.resize(size_t(schema->entries().size()));
        m_lastRepeatsSchema = schema;
        m_lastRepeats = &repeats;
    }
    // A local copy, because reading a nested struct of another class moves m_lastRepeats to that
    // class's table while this loop still needs its own.
    std::vector<TextRepeats> *const repeats = schema ? m_lastRepeats : nullptr;
    m_memberRepeats = nullptr;
    while (m_source->next()) {
        const QByteArrayView name = m_source->name();
        Property *member = nullptr;
        if (schema) {
            const int index = schema->indexOfUtf8(name, nextIndex);
            if (index >= 0) {
                member = schema->entries().at(index).accessor(staticStruct);
                nextIndex = index + 1;
            }
        } else {
            member = propertyStruct->member(QString::fromUtf8(name));
        }
        // Members that are not persistent are treated like unknown names, so a text cannot set
        // them.
        if (!member || !member->isPersistent()) {
            skipUnknownMember(name);
            continue;
        }
        // Tested before accept(), so a second value never overwrites the first.
        if (read.contains(member))
            raiseDuplicateKey(name);
        read.append(member);
        // nextIndex was just set to index + 1, so one less is the entry of this member. A struct
        // without a schema has no counters, and its strings go straight to intern().
        m_memberRepeats = repeats ? &(*repeats)[size_t(nextIndex - 1)] : nullptr;
        member->accept(this);
    }
    m_source->leaveLevel();
}

// Appends to whatever the list already holds; it does not empty it first.
void PropertyTextReadVisitor::readList(PropertyList *list)
{
    expectList();
    // The counters are for strings that are direct members of a struct, so the list's own member
    // must not pass them on to its items.
    m_memberRepeats = nullptr;
    m_source->enterLevel();
    while (m_source->next()) {
        QString tag;
        // An object can carry a tag naming its kind, which is peeked at without entering the
        // object. Other items, such as plain values, have none and use the list's default.
        if (m_source->kind() == PropertyTextSource::Object)
            tag = itemTag(m_source->peekName());
        if (tag.isEmpty())
            tag = list->defaultItemTag();
        if (const QSharedPointer<Property> shared = m_factory->createSharedItem(tag, list)) {
            // The item is read before it is appended, here and below, so an error inside it leaves
            // no half-read item in the list.
            shared->accept(this);
            list->appendShared(shared);
            continue;
        }
        std::unique_ptr<Property> item(m_factory->createItem(tag, list));
        item->accept(this);
        // A refused item stays ours (and is freed) until the list has taken it.
        list->append(item.get());
        item.release();
    }
    m_source->leaveLevel();
}

void PropertyTextReadVisitor::visitProject(GProject *project)
{
    readStruct(project);
}

void PropertyTextReadVisitor::visitPreset(PropertyPreset *preset)
{
    readStruct(preset);
}

void PropertyTextReadVisitor::visitPropertyStruct(PropertyStruct *propertyStruct)
{
    readStruct(propertyStruct);
}

void PropertyTextReadVisitor::visitPresetCollection(PropertyPresetCollection *collection)
{
    readList(collection);
}

void PropertyTextReadVisitor::visitPropertyList(PropertyList *list)
{
    readList(list);
}

void PropertyTextReadVisitor::visitBool(PropertyBool *property)
{
    // A name standing without a value means true. Otherwise only the exact lower-case words are
    // accepted, so "True" and "1" are refused.
    if (m_source->kind() == PropertyTextSource::BareName) {
        property->assignValue(true);
        return;
    }
    const QByteArrayView text = scalarText();
    if (text == "true")
        property->assignValue(true);
    else if (text == "false")
        property->assignValue(false);
    else
        m_source->raiseError(QObject::tr("malformed boolean '%1'").arg(QString::fromUtf8(text)));
}

void PropertyTextReadVisitor::visitInt(PropertyInt *property)
{
    property->assignValue(toInt(scalarText()));
}

void PropertyTextReadVisitor::visitUnsignedInt(PropertyUnsignedInt *property)
{
    const QByteArrayView text = scalarText();
    quint64 number = 0;
    // Nine digits fit any 32-bit value; longer texts such as 4294967295 are left to toUInt(),
    // which checks the range.
    if (plainDigits(text, 9, number)) {
        property->assignValue(static_cast<unsigned int>(number));
        return;
    }
    bool ok = false;
    const unsigned int parsed = text.toUInt(&ok, 10);
    if (!ok)
        raiseMalformedNumber(text);
    property->assignValue(parsed);
}

void PropertyTextReadVisitor::visitUnsignedLongLong(PropertyUnsignedLongLong *property)
{
    const QByteArrayView text = scalarText();
    quint64 number = 0;
    // Nineteen digits give at most 9999999999999999999, below the 64-bit limit of
    // 18446744073709551615. A text of twenty digits may exceed it and needs the check of
    // toULongLong().
    if (plainDigits(text, 19, number)) {
        property->assignValue(number);
        return;
    }
    bool ok = false;
    const unsigned long long parsed = text.toULongLong(&ok, 10);
    if (!ok)
        raiseMalformedNumber(text);
    property->assignValue(parsed);
}

void PropertyTextReadVisitor::visitDouble(PropertyDouble *property)
{
    property->assignValue(toDouble(scalarText()));
}

void PropertyTextReadVisitor::visitString(PropertyString *property)
{
    const QByteArrayView text = scalarText();
    // The factory is told the upper bound of the size before the string is built, so it hears of a
    // large text ahead of the allocation. The other valueRead() calls keep the same order.
    m_factory->valueRead(textBytes(text));
    property->assignValue(memberText(text));
}

void PropertyTextReadVisitor::visitFilename(PropertyFilename *property)
{
    const QByteArrayView text = scalarText();
    m_factory->valueRead(textBytes(text));
    // Converted directly, not through the string table: the text is turned into a file name using
    // the base directory given to read().
    property->assignValue(fileNameFromText(QString::fromUtf8(text), m_baseDirectory));
}

void PropertyTextReadVisitor::visitColor(PropertyColor *property)
{
    property->assignValue(QColor::fromString(QString::fromUtf8(scalarText())));
}

void PropertyTextReadVisitor::visitEnum(PropertyEnum *property)
{
    const QString text = QString::fromUtf8(scalarText());
    // The description tells the factory which enumeration the text belongs to.
    property->assignValue(m_factory->enumElement(property->description(), text));
}

void PropertyTextReadVisitor::visitIntList(PropertyIntList *property)
{
    expectList();
    m_source->enterLevel();
    // Numbers are gathered here and assigned once at the end, so the property announces at most
    // one change, and none if the list is equal. Up to 32 numbers stay on the stack.
    QVarLengthArray<int, 32> numbers;
    while (m_source->next()) {
        const int kind = m_source->kind();
        if (kind == PropertyTextSource::Object || kind == PropertyTextSource::List) {
            skipNestedValue();
            continue;
        }
        const QByteArrayView text = m_source->value();
        const int number = toInt(text);
        // toInt() accepts a minus sign, but the entries of these lists are ids and must be 0 or
        // more.
        if (number < 0)
            m_source->raiseError(QObject::tr("negative id '%1' in int list").arg(QString::fromUtf8(text)));
        m_factory->valueRead(qsizetype(sizeof(int)));
        numbers.append(number);
    }
    m_source->leaveLevel();
    property->assignValue(QList<int>(numbers.cbegin(), numbers.cend()));
}

void PropertyTextReadVisitor::visitStringList(PropertyStringList *property)
{
    expectList();
    m_source->enterLevel();
    QList<QString> strings;
    while (m_source->next()) {
        const int kind = m_source->kind();
        if (kind == PropertyTextSource::Object || kind == PropertyTextSource::List) {
            skipNestedValue();
            continue;
        }
        const QByteArrayView text = m_source->value();
        m_factory->valueRead(qsizetype(sizeof(QString)) + textBytes(text));
        // Uses intern() directly: the repeat counters are kept per string member, not per list.
        strings.append(intern(text));
    }
    m_source->leaveLevel();
    property->assignValue(strings);
}

// Both arrays take their length from Count, so a caller with differing numbers of names and
// targets does not compile. Position i in names fills position i in numbers, whatever the order in
// the text.
template<typename Number, int Count>
void PropertyTextReadVisitor::readNumbers(const char *const (&names)[Count], Number (&numbers)[Count])
{
    expectObject();
    m_source->enterLevel();
    bool read[Count] = {};
    // Callers pass uninitialised arrays; this is what makes an absent member 0.
    for (int i = 0; i < Count; ++i)
        numbers[i] = 0;
    while (m_source->next()) {
        const QByteArrayView name = m_source->name();
        int index = 0;
        while (index < Count && name != names[index])
            ++index;
        if (index == Count) {
            skipUnknownMember(name);
            continue;
        }
        if (read[index])
            raiseDuplicateKey(name);
        read[index] = true;
        const QByteArrayView text = scalarText();
        if constexpr (std::is_same_v<Number, float>) {
            bool ok = false;
            const float number = text.toFloat(&ok);
            if (!ok || !std::isfinite(number))
                raiseMalformedNumber(text);
            numbers[index] = number;
        } else {
            numbers[index] = toDouble(text);
        }
    }
    m_source->leaveLevel();
}

QPointF PropertyTextReadVisitor::readPoint()
{
    static const char *const names[] = {"x", "y"};
    double numbers[2];
    // A text with only y = 3 gives the point (0, 3).
    readNumbers(names, numbers);
    return QPointF(numbers[0], numbers[1]);
}

void PropertyTextReadVisitor::visitPointF(PropertyPointF *property)
{
    property->assignValue(readPoint());
}

void PropertyTextReadVisitor::visitSizeF(PropertySizeF *property)
{
    static const char *const names[] = {"w", "h"};
    double numbers[2];
    readNumbers(names, numbers);
    property->assignValue(QSizeF(numbers[0], numbers[1]));
}

void PropertyTextReadVisitor::visitRectF(PropertyT<QRectF> *property)
{
    // The order must follow the QRectF constructor call below, since the numbers are passed on by
    // position.
    static const char *const names[] = {"x", "y", "width", "height"};
    double numbers[4];
    readNumbers(names, numbers);
    property->assignValue(QRectF(numbers[0], numbers[1], numbers[2], numbers[3]));
}

void PropertyTextReadVisitor::visitCircle(PropertyT<GCircle> *property)
{
    static const char *const names[] = {"x", "y", "radius"};
    double numbers[3];
    readNumbers(names, numbers);
    property->assignValue(GCircle(QPointF(numbers[0], numbers[1]), numbers[2]));
}

void PropertyTextReadVisitor::visitVector3D(PropertyVector3D *property)
{
    static const char *const names[] = {"x", "y", "z"};
    float numbers[3];
    readNumbers(names, numbers);
    property->assignValue(QVector3D(numbers[0], numbers[1], numbers[2]));
}

void PropertyTextReadVisitor::visitPolygonF(PropertyT<GPolygonF> *property)
{
    expectList();
    m_source->enterLevel();
    GPolygonF polygon;
    while (m_source->next()) {
        m_factory->valueRead(qsizetype(sizeof(QPointF)));
        // Each item has to be an object, because readNumbers() starts with expectObject(). Other
        // shapes are refused here even when unknown content is otherwise skipped.
        polygon.append(readPoint());
    }
    m_source->leaveLevel();
    property->assignValue(polygon);
}

void PropertyTextReadVisitor::visitByteArray(PropertyByteArray *property)
{
    const int kind = m_source->kind();
    // Bytes come in two forms: a scalar holds them in the text as base64 of the packed data, while
    // an object names a data file that the factory loads.
    if (kind == PropertyTextSource::Scalar) {
        property->assignValue(PropertyFactory::unpack(QByteArray::fromBase64(m_source->value().toByteArray())));
        return;
    }
    expectObject();
    m_source->enterLevel();
    QString dataFileName;
    bool read = false;
    while (m_source->next()) {
        const QByteArrayView name = m_source->name();
        if (name != "datafile") {
            skipUnknownMember(name);
            continue;
        }
        if (read)
            raiseDuplicateKey(name);
        read = true;
        dataFileName = QString::fromUtf8(scalarText());
    }
    m_source->leaveLevel();
    // Without a datafile member the name passed to the factory is still null.
    m_factory->loadByteArray(property, dataFileName);
}

// Reads one of two forms. An object with a tag holds an anonymous preset written out in place; one
// without a tag names a preset of the project by type and name.
void PropertyTextReadVisitor::visitReference(PropertyReference *property)
{
    expectObject();
    const QByteArrayView tag = m_source->peekName();
    if (!tag.isEmpty()) {
        const QString presetType = QString::fromUtf8(tag);
        QSharedPointer<PropertyPreset> preset(m_factory->createPreset(presetType));
        if (!preset)
            m_source->raiseError(QObject::tr("unknown preset type '%1'").arg(presetType));
        // The data struct is filled before the preset is assigned, so the property never refers to
        // a preset that is only partly read.
        readStruct(preset->dataStruct());
        property->assignValue(preset);
        return;
    }

    m_source->enterLevel();
    // Slot 0 is the type and slot 1 the name; one missing from the text stays a null string and is
    // looked up as such.
    QString fields[2];
    bool read[2] = {};
    while (m_source->next()) {
        const QByteArrayView name = m_source->name();
        const int index = name == "type" ? 0 : name == "name" ? 1 : -1;
        if (index < 0) {
            skipUnknownMember(name);
            continue;
        }
        if (read[index])
            raiseDuplicateKey(name);
        read[index] = true;
        fields[index] = QString::fromUtf8(scalarText());
    }
    m_source->leaveLevel();
    // A named preset can only be found through a project, while the tagged form above works
    // without one. The lookup is made at once, not put off until the whole document has been read.
    if (!m_project)
        throw Error(QObject::tr("preset collection of type '%1' does not exist").arg(fields[0]));
    property->assignValue(m_project->presetCollection(fields[0])->presetByName(fields[1]));
}
