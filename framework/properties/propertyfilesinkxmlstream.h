#pragma once

#include "framework/properties/propertyfilesink.h"

#include <QList>
#include <QPair>
#include <QXmlStreamAttributes>

class QXmlStreamWriter;

// Turns the sink calls into XML. Each start tag is held back until its
// attributes are known, so they can be written sorted by name; the root
// element takes the root attributes given at construction, which replace
// attributes of the same name. Blank texts are never written.
class PropertyFileSinkXmlStream : public PropertyFileSink
{
public:
    PropertyFileSinkXmlStream(QXmlStreamWriter *writer, const QXmlStreamAttributes &rootAttributes);
    ~PropertyFileSinkXmlStream() override;

    void startElement(const QString &name) override;
    void addAttribute(const QString &name, const QString &value) override;
    void addAttribute(const QString &name, double value) override;
    void addAttribute(const QString &name, float value) override;
    void writeTextElement(const QString &name, const QString &text) override;
    void writeText(const QString &text) override;
    void endElement() override;

    // Empty or only white space.
    static bool isBlank(const QString &text);

private:
    void flushStartElement();

    QXmlStreamWriter *m_writer;
    QXmlStreamAttributes m_rootAttributes;
    bool m_startPending = false;
    bool m_pendingIsRoot = false;
    QString m_pendingName;
    QList<QPair<QString, QString>> m_pendingAttributes;
    int m_depth = 0;
};
