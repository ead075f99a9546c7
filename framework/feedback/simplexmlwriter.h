#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>
#include <QXmlStreamWriter>

#include <memory>

// Writes one XML document into a byte array, one element per key: a value
// becomes an element named by its key, holding the value as text or, for a
// map, as nested elements. Tab-indented, UTF-8, with the declaration. The
// byte array must outlive the writer and is complete after close (or the
// destructor).
class SimpleXmlWriter
{
public:
    using Attributes = QList<QPair<QString, QString>>;

    SimpleXmlWriter(QByteArray *target, const QString &rootElement, const Attributes &rootAttributes = {});
    ~SimpleXmlWriter();
    SimpleXmlWriter(const SimpleXmlWriter &) = delete;
    SimpleXmlWriter &operator=(const SimpleXmlWriter &) = delete;

    void startElement(const QString &name, const Attributes &attributes = {});
    void textElement(const QString &name, const QString &text, const Attributes &attributes = {});
    // The text read as UTF-8.
    void textElement(const QString &name, const char *text);
    void endElement();

    // Bool, int and string values as text, maps as nested elements (keys in
    // ascending order), no value as an element with the comment "invalid
    // data"; any other type is written as an element with the comments
    // "unknown value type" and its text, and logged.
    void addElement(const QString &key, const QVariant &value);
    void addElements(const QVariantMap &values);
    void addElements(const QHash<QString, QString> &texts);
    // Onto the element started last, before anything is written into it.
    void writeAttributes(const Attributes &attributes);

    // Ends the root element and the document; later calls do nothing.
    void close();

private:
    std::unique_ptr<QXmlStreamWriter> m_writer;
    bool m_closed = false;
};
