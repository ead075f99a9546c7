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
#include "framework/properties/propertytextsource.h"
#include "framework/properties/propertyunsignedint.h"
#include "framework/properties/propertyunsignedlonglong.h"
#include "framework/properties/propertyvector3d.h"

#include <QObject>
#include <QVarLengthArray>

#include <cmath>
#include <memory>

PropertyTextReadVisitor::PropertyTextReadVisitor(GProject *project, PropertyFactory *factory)
    : m_project(project)
    , m_factory(factory)
{
}

PropertyTextReadVisitor::~PropertyTextReadVisitor() = default;

void PropertyTextReadVisitor::read(PropertyTextSource *source, Property *root, const QString &baseDirectory)
{
    m_baseDirectory = QDir(baseDirectory);
    m_source = source;
    struct Detach
    {
        PropertyTextSource *&source;
        ~Detach() { source = nullptr; }
    } detach{m_source};
    m_source->next();
    root->accept(this);
    // Refuses anything after the root.
    m_source->next();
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
    Q_UNREACHABLE();
}

void PropertyTextReadVisitor::raiseDuplicateKey(QByteArrayView name)
{
    m_source->raiseError(QObject::tr("duplicate key '%1'").arg(QString::fromUtf8(name)));
    Q_UNREACHABLE();
}

double PropertyTextReadVisitor::toDouble(QByteArrayView text)
{
    bool ok = false;
    const double number = text.toDouble(&ok);
    if (!ok || !std::isfinite(number))
        raiseMalformedNumber(text);
    return number;
}

QString PropertyTextReadVisitor::intern(QByteArrayView utf8)
{
    const QString text = QString::fromUtf8(utf8);
    const auto found = m_strings.constFind(text);
    if (found != m_strings.constEnd())
        return *found;
    m_strings.insert(text);
    return text;
}

void PropertyTextReadVisitor::readStruct(PropertyStruct *propertyStruct)
{
    expectObject();
    m_source->enterLevel();
    QVarLengthArray<Property *, 16> read;
    while (m_source->next()) {
        const QByteArrayView name = m_source->name();
        Property *member = propertyStruct->member(QString::fromUtf8(name));
        if (!member || !member->isPersistent()) {
            m_source->skipValue();
            continue;
        }
        if (read.contains(member))
            raiseDuplicateKey(name);
        read.append(member);
        member->accept(this);
    }
    m_source->leaveLevel();
}

void PropertyTextReadVisitor::readList(PropertyList *list)
{
    expectList();
    m_source->enterLevel();
    while (m_source->next()) {
        QString tag;
        if (m_source->kind() == PropertyTextSource::Object)
            tag = intern(m_source->peekName());
        if (tag.isEmpty())
            tag = list->defaultItemTag();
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
    const QByteArrayView text = scalarText();
    bool ok = false;
    const int number = text.toInt(&ok, 10);
    if (!ok)
        raiseMalformedNumber(text);
    property->assignValue(number);
}

void PropertyTextReadVisitor::visitUnsignedInt(PropertyUnsignedInt *property)
{
    const QByteArrayView text = scalarText();
    bool ok = false;
    const unsigned int number = text.toUInt(&ok, 10);
    if (!ok)
        raiseMalformedNumber(text);
    property->assignValue(number);
}

void PropertyTextReadVisitor::visitUnsignedLongLong(PropertyUnsignedLongLong *property)
{
    const QByteArrayView text = scalarText();
    bool ok = false;
    const unsigned long long number = text.toULongLong(&ok, 10);
    if (!ok)
        raiseMalformedNumber(text);
    property->assignValue(number);
}

void PropertyTextReadVisitor::visitDouble(PropertyDouble *property)
{
    property->assignValue(toDouble(scalarText()));
}

void PropertyTextReadVisitor::visitString(PropertyString *property)
{
    property->assignValue(intern(scalarText()));
}

void PropertyTextReadVisitor::visitFilename(PropertyFilename *property)
{
    property->assignValue(fileNameFromText(QString::fromUtf8(scalarText()), m_baseDirectory));
}

void PropertyTextReadVisitor::visitColor(PropertyColor *property)
{
    property->assignValue(QColor::fromString(QString::fromUtf8(scalarText())));
}

void PropertyTextReadVisitor::visitEnum(PropertyEnum *property)
{
    const QString text = QString::fromUtf8(scalarText());
    property->assignValue(m_factory->enumElement(property->description(), text));
}

void PropertyTextReadVisitor::visitIntList(PropertyIntList *property)
{
    expectList();
    m_source->enterLevel();
    QList<int> numbers;
    while (m_source->next()) {
        const int kind = m_source->kind();
        if (kind == PropertyTextSource::Object || kind == PropertyTextSource::List) {
            m_source->skipValue();
            continue;
        }
        const QByteArrayView text = m_source->value();
        bool ok = false;
        const int number = text.toInt(&ok, 10);
        if (!ok)
            raiseMalformedNumber(text);
        if (number < 0)
            m_source->raiseError(QObject::tr("negative id '%1' in int list").arg(QString::fromUtf8(text)));
        numbers.append(number);
    }
    m_source->leaveLevel();
    property->assignValue(numbers);
}

void PropertyTextReadVisitor::visitStringList(PropertyStringList *property)
{
    expectList();
    m_source->enterLevel();
    QList<QString> strings;
    while (m_source->next()) {
        const int kind = m_source->kind();
        if (kind == PropertyTextSource::Object || kind == PropertyTextSource::List) {
            m_source->skipValue();
            continue;
        }
        strings.append(intern(m_source->value()));
    }
    m_source->leaveLevel();
    property->assignValue(strings);
}

template<typename Number, int Count>
void PropertyTextReadVisitor::readNumbers(const char *const (&names)[Count], Number (&numbers)[Count])
{
    expectObject();
    m_source->enterLevel();
    bool read[Count] = {};
    for (int i = 0; i < Count; ++i)
        numbers[i] = 0;
    while (m_source->next()) {
        const QByteArrayView name = m_source->name();
        int index = 0;
        while (index < Count && name != names[index])
            ++index;
        if (index == Count) {
            m_source->skipValue();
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
    while (m_source->next())
        polygon.append(readPoint());
    m_source->leaveLevel();
    property->assignValue(polygon);
}

void PropertyTextReadVisitor::visitByteArray(PropertyByteArray *property)
{
    const int kind = m_source->kind();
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
            m_source->skipValue();
            continue;
        }
        if (read)
            raiseDuplicateKey(name);
        read = true;
        dataFileName = QString::fromUtf8(scalarText());
    }
    m_source->leaveLevel();
    m_factory->loadByteArray(property, dataFileName);
}

void PropertyTextReadVisitor::visitReference(PropertyReference *property)
{
    expectObject();
    const QByteArrayView tag = m_source->peekName();
    if (!tag.isEmpty()) {
        const QString presetType = QString::fromUtf8(tag);
        QSharedPointer<PropertyPreset> preset(m_factory->createPreset(presetType));
        if (!preset)
            m_source->raiseError(QObject::tr("unknown preset type '%1'").arg(presetType));
        readStruct(preset->dataStruct());
        property->assignValue(preset);
        return;
    }

    m_source->enterLevel();
    QString fields[2];
    bool read[2] = {};
    while (m_source->next()) {
        const QByteArrayView name = m_source->name();
        const int index = name == "type" ? 0 : name == "name" ? 1 : -1;
        if (index < 0) {
            m_source->skipValue();
            continue;
        }
        if (read[index])
            raiseDuplicateKey(name);
        read[index] = true;
        fields[index] = QString::fromUtf8(scalarText());
    }
    m_source->leaveLevel();
    if (!m_project)
        throw Error(QObject::tr("preset collection of type '%1' does not exist").arg(fields[0]));
    property->assignValue(m_project->presetCollection(fields[0])->presetByName(fields[1]));
}
