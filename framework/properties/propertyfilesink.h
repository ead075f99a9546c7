#pragma once

#include <QString>

// Receives the elements of an XML property document as the writer walks the
// tree.
class PropertyFileSink
{
public:
    virtual ~PropertyFileSink();

    virtual void startElement(const QString &name) = 0;
    // Adds an attribute to the element opened last.
    virtual void addAttribute(const QString &name, const QString &value) = 0;
    virtual void addAttribute(const QString &name, double value) = 0;
    virtual void addAttribute(const QString &name, float value) = 0;
    // A complete element holding only text.
    virtual void writeTextElement(const QString &name, const QString &text) = 0;
    virtual void writeText(const QString &text) = 0;
    virtual void endElement() = 0;
};
