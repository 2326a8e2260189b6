#pragma once

#include <QHash>
#include <QString>
#include <QXmlStreamReader>

#include <cstdint>

class ObjectDictionary;
class ObdMetaDataPoint;
class StructureField;

// The attributes of one element by name, whichever XML reader delivered them.
using ObdAttributes = QHash<QString, QString>;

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
    // The entry of the kind an element name selects; an unknown entry for a
    // name that selects no kind.
    static ObdMetaDataPoint *createEntry(const QString &elementName);
    // Name, FriendlyName, Description, Class, IsArray, MaxArraySize and
    // isReadOnly of an entry (Index and SubIndex are each reader's own).
    static void readDescriptiveAttributes(ObdMetaDataPoint *entry, const ObdAttributes &attributes);
    // The attributes of the entry's kind.
    static void readKindAttributes(ObdMetaDataPoint *entry, const ObdAttributes &attributes);
    // The structure field of the kind an element name selects, with its
    // attributes.
    static StructureField *createField(const QString &elementName, const ObdAttributes &attributes);

private:
    static ObdAttributes attributesOf(const QXmlStreamAttributes &attributes);

    void parseProperties();
    void parseMetaDataPoints();
    void parseGenericMetaDataPoint(ObdMetaDataPoint *entry, const ObdAttributes &attributes);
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
