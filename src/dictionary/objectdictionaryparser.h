#pragma once

#include "dictionary/objectdictionary.h"

#include <QString>
#include <QStringRef>
#include <QStringView>
#include <QVector>
#include <QXmlStreamReader>

#include <cstdint>
#include <vector>


// Reads the object dictionary file into an ObjectDictionary and completes it
// (name index, bound enumerations and structures, function-group datapoints
// and index).
//
// The file is the largest thing read at start-up: every element's attributes
// are looked at once, each told apart by its name, and only the texts that are
// kept are copied.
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

    // Attribute readings shared with the event-driven reader and the
    // translation reader.
    static uint32_t readHex(QStringView text, bool *ok = nullptr);
    static uint32_t readDecimal(QStringView text);
    static int32_t readSignedDecimal(QStringView text);
    static double readDouble(QStringView text);
    static bool readFlag(QStringView text) { return text == QLatin1String("True"); }

    // The attribute names the format knows.
    enum class Attribute {
        Index,
        SubIndex,
        Name,
        FriendlyName,
        Description,
        Class,
        IsArray,
        MaxArraySize,
        IsReadOnly,
        Gain,
        Unit,
        DisplayGroup,
        OutOfRangeEnumValue,
        EnumName,
        Length,
        StructName,
        BitOffset,
        BitLength,
        Value,
        ObdIntroVersion,
        OutsideMinDescription,
        OutsideMaxDescription,
        Number,
        Code,
        Unknown, // any other name
    };
    static Attribute attributeOf(QStringView name);

    // The attributes of one element that the format knows, whichever XML reader
    // delivered them. The values refer to the texts they were taken from and
    // live no longer than those. Of an attribute given twice the later value
    // counts.
    class Attributes
    {
    public:
        void set(Attribute attribute, const QStringRef &value)
        {
            if (attribute == Attribute::Unknown)
                return;
            m_values[int(attribute)] = value;
            m_present |= 1u << int(attribute);
        }
        bool has(Attribute attribute) const { return m_present & (1u << int(attribute)); }
        // A null reference when the attribute is absent.
        QStringRef value(Attribute attribute) const { return has(attribute) ? m_values[int(attribute)] : QStringRef(); }
        // The same as a view, for the readings of numbers and flags.
        QStringView view(Attribute attribute) const
        {
            const QStringRef &value = m_values[int(attribute)];
            return has(attribute) ? QStringView(value.unicode(), value.size()) : QStringView();
        }

    private:
        QStringRef m_values[int(Attribute::Unknown)];
        uint32_t m_present = 0;
    };
    static Attributes attributesOf(const QXmlStreamAttributes &attributes);

    // The entry of the kind an element name selects (an unknown entry for a
    // name that selects no kind) with its Name, FriendlyName, Description,
    // Class, IsArray, MaxArraySize, isReadOnly and the attributes of its kind,
    // made in the dictionary's arena for its addDataPoint. Index and SubIndex
    // are each reader's own.
    static ObdMetaDataPoint *createEntry(ObjectDictionary *dictionary, QStringView elementName,
                                         const Attributes &attributes);
    // The structure field of the kind an element name selects, with its
    // attributes, made in the dictionary's arena for its addStructure.
    static StructureField *createField(ObjectDictionary *dictionary, QStringView elementName,
                                       const Attributes &attributes);

private:
    void parseProperties();
    void parseMetaDataPoints();
    void parseGenericMetaDataPoint(ObdMetaDataPoint *entry, const Attributes &attributes);
    void parseStructures();
    void parseEnums();
    void parseEnum();
    void parseFunctionGroups();
    void parseErrorCategories();
    void parseErrorCategoryErrorCode(class ErrorCategory &category);

    QString attribute(const char *name) const;
    // The same, as a text of the dictionary's arena.
    ObdText arenaAttribute(const char *name);
    bool hasAttribute(const char *name) const;

    QString fileName;
    ObjectDictionary *dictionary;
    QXmlStreamReader reader;
    // Reused while reading, for lists whose length is known at their end.
    QVector<EnumValue> values;
    QVector<ObdText> refs;
};
