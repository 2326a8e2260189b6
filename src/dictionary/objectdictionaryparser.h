#pragma once

#include <QString>
#include <QXmlStreamReader>

#include <cstdint>

class ObjectDictionary;
class ObdMetaDataPoint;

// Reads the object dictionary file into an ObjectDictionary and completes it
// (name index, bound enumerations and structures, function-group datapoints
// and index).
class ObjectDictionaryParser
{
public:
    explicit ObjectDictionaryParser(ObjectDictionary *dictionary);

    ObjectDictionary *parseXML(const QString &path);

    // Completion steps, in the order they run after reading.
    static void completeDictionary(ObjectDictionary *dictionary);
    static void buildNameIndex(ObjectDictionary *dictionary);
    static void bindStructureFieldEnums(ObjectDictionary *dictionary);
    static void bindStructures(ObjectDictionary *dictionary);
    static void bindEnums(ObjectDictionary *dictionary);
    static void bindDatapointsToFunctionGroups(ObjectDictionary *dictionary);
    static void buildFunctionGroupIndex(ObjectDictionary *dictionary);

    // Attribute readings shared with the event-driven reader.
    static uint32_t readHex(const QString &text, bool *ok = nullptr);
    static uint32_t readDecimal(const QString &text);
    static int32_t readSignedDecimal(const QString &text);
    static double readDouble(const QString &text);
    static bool readFlag(const QString &text) { return text == QLatin1String("True"); }
    // The entry of the kind an element name selects; null for a name that is
    // not a datapoint element.
    static ObdMetaDataPoint *createEntry(const QString &elementName);

private:
    void parseProperties();
    void parseMetaDataPoints();
    void parseGenericMetaDataPoint(ObdMetaDataPoint *entry);
    void parseStructures();
    void parseEnums();
    void parseEnum();
    void parseFunctionGroups();
    void parseErrorCategories();
    void parseErrorCategoryErrorCode(class ErrorCategory &category);

    QString attribute(const char *name) const;
    bool hasAttribute(const char *name) const;

    QString fileName;
    ObjectDictionary *dictionary;
    QXmlStreamReader reader;
};
