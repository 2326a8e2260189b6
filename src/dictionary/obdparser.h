#pragma once

#include <QString>
#include <QtGlobal>

// The SAX classes of Qt Xml are deprecated in Qt 5.15; this reader is built
// on them on purpose, so their warnings are silenced here only.
QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED
#include <QXmlDefaultHandler>

class ObjectDictionary;
class Structure;

// Reads the object dictionary file through the callbacks of Qt's SAX reader:
// every start tag is taken by itself, wherever it stands. Finishes with the
// completion steps of ObjectDictionaryParser.
class OBDParser : public QXmlDefaultHandler
{
public:
    explicit OBDParser(ObjectDictionary *dictionary);
    ~OBDParser() override;

    ObjectDictionary *getDictionary() const { return dictionary; }

    // Runs a QXmlSimpleReader over the file with a handler for the
    // dictionary; false when the file cannot be opened or is not well-formed.
    static bool parseFile(const QString &path, ObjectDictionary *dictionary);

    bool startDocument() override;
    bool endDocument() override;
    bool startElement(const QString &namespaceURI, const QString &localName, const QString &qName,
                      const QXmlAttributes &attributes) override;
    bool endElement(const QString &namespaceURI, const QString &localName, const QString &qName) override;

private:
    ObjectDictionary *dictionary; // not owned
    // Field elements belong to the structure read last.
    Structure *lastStructure = nullptr;
};

QT_WARNING_POP
