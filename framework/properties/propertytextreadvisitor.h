#pragma once

#include "framework/properties/propertyvisitor.h"

#include <QByteArrayView>
#include <QDir>
#include <QString>

#include <memory>
#include <unordered_map>
#include <vector>

class PropertyStructSchema;

class Property;
class PropertyFactory;
class PropertyTextSource;

// Fills an existing property tree from a document of the property text
// format. Struct members are matched by name; list items, enumeration values,
// anonymous presets and stored bytes come from the caller's factory. Values
// are assigned without undo; the caller brackets the reading in one
// ChangeManager update. Made for one reading.
class PropertyTextReadVisitor : public PropertyVisitor
{
public:
    PropertyTextReadVisitor(GProject *project, PropertyFactory *factory);
    ~PropertyTextReadVisitor() override;

    // The source must have read its header already; reads the root value
    // into the root and looks at nothing behind it. Relative file names are
    // resolved against the base directory.
    void read(PropertyTextSource *source, Property *root, const QString &baseDirectory);
    // Refuses what the writer never writes instead of skipping it: members of
    // unknown names or not stored, and objects or lists inside lists of
    // numbers or strings. For documents whose every member this program
    // knows, where skipping would lose content without a word.
    void setRefusesUnknownContent(bool refuses) { m_refusesUnknownContent = refuses; }

    void visitProject(GProject *project) override;
    void visitPreset(PropertyPreset *preset) override;
    void visitPresetCollection(PropertyPresetCollection *collection) override;
    void visitPropertyStruct(PropertyStruct *propertyStruct) override;
    void visitPropertyList(PropertyList *list) override;
    void visitIntList(PropertyIntList *property) override;
    void visitStringList(PropertyStringList *property) override;
    void visitReference(PropertyReference *property) override;
    void visitByteArray(PropertyByteArray *property) override;
    void visitRectF(PropertyT<QRectF> *property) override;
    void visitPolygonF(PropertyT<GPolygonF> *property) override;
    void visitCircle(PropertyT<GCircle> *property) override;
    void visitFilename(PropertyFilename *property) override;
    void visitEnum(PropertyEnum *property) override;
    void visitColor(PropertyColor *property) override;
    void visitVector3D(PropertyVector3D *property) override;
    void visitSizeF(PropertySizeF *property) override;
    void visitPointF(PropertyPointF *property) override;
    void visitDouble(PropertyDouble *property) override;
    void visitUnsignedLongLong(PropertyUnsignedLongLong *property) override;
    void visitUnsignedInt(PropertyUnsignedInt *property) override;
    void visitInt(PropertyInt *property) override;
    void visitString(PropertyString *property) override;
    void visitBool(PropertyBool *property) override;

private:
    void readStruct(PropertyStruct *propertyStruct);
    void readList(PropertyList *list);
    // Reads an object of number members; absent members stay 0.
    template<typename Number, int Count>
    void readNumbers(const char *const (&names)[Count], Number (&numbers)[Count]);
    QPointF readPoint();

    // Skips the current member of an unknown name, or refuses it.
    void skipUnknownMember(QByteArrayView name);
    // Skips an object or list where a list holds only values, or refuses it.
    void skipNestedValue();
    void expectObject();
    void expectList();
    QByteArrayView scalarText();
    [[noreturn]] void raiseMalformedNumber(QByteArrayView text);
    [[noreturn]] void raiseDuplicateKey(QByteArrayView name);
    double toDouble(QByteArrayView text);
    int toInt(QByteArrayView text);
    static bool plainDigits(QByteArrayView text, int maximumDigits, quint64 &number);
    // Equal texts met close together (tags, thread brands, repeated notes)
    // share one string object; texts seen once cost no more than their
    // conversion.
    QString intern(QByteArrayView utf8, bool *found = nullptr);
    static qsizetype textBytes(QByteArrayView utf8);
    // The text of a string member: through intern() while the member's texts
    // repeat, else converted directly (a path or a digest is new each time,
    // and replacing a table slot touches the string it held, long gone from
    // the cache).
    QString memberText(QByteArrayView utf8);
    // The tag of list items, converted once while it repeats.
    QString itemTag(QByteArrayView utf8);

    PropertyTextSource *m_source = nullptr;
    bool m_refusesUnknownContent = false;
    GProject *m_project;
    PropertyFactory *m_factory;
    QDir m_baseDirectory;
    struct RecentString
    {
        size_t hash = 0;
        QString text; // null while the slot is empty
    };
    // Direct-mapped by the hash of the UTF-8 bytes: bounded, whatever the
    // number of distinct texts, and it keeps no view into the source.
    std::unique_ptr<RecentString[]> m_recentStrings;
    QByteArray m_lastItemTagUtf8;
    QString m_lastItemTag;
    // How often the texts of one member of a fixed-schema struct were found
    // in the table, by schema and member index.
    struct TextRepeats
    {
        quint32 looked = 0;
        quint32 found = 0;
    };
    std::unordered_map<const PropertyStructSchema *, std::vector<TextRepeats>> m_textRepeats;
    const PropertyStructSchema *m_lastRepeatsSchema = nullptr;
    std::vector<TextRepeats> *m_lastRepeats = nullptr;
    // The member being read, until its string has been read.
    TextRepeats *m_memberRepeats = nullptr;
};
