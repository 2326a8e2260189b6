#pragma once

#include <QString>
#include <QXmlStreamReader>

class ObjectDictionary;
class Enum;
class ErrorCategory;
class ErrorCode;
class Structure;

// Writes the texts of one dictionary translation file (one language) into an
// already loaded ObjectDictionary. Only texts are overwritten and properties
// appended; a text whose entry the dictionary lacks is reported and dropped.
// One object serves one file.
class ObjectDictionaryTranslator
{
public:
    ObjectDictionaryTranslator() = default;
    ObjectDictionaryTranslator(const ObjectDictionaryTranslator &) = delete;
    ObjectDictionaryTranslator &operator=(const ObjectDictionaryTranslator &) = delete;

    // True when the file could be opened, whatever its content.
    bool parseXML(const QString &path, ObjectDictionary *dictionary);

    // Section and entry readers; each continues where the previous one stopped.
    void parseProperties();
    void parseEnums();
    void parseEnumTranslations(Enum &enumeration);
    void parseErrorCodes();
    void parseErrorCategoryTranslations(ErrorCategory &category);
    void parseFunctionGroups();
    void parseMetaDataPoints();
    void parseStructures();
    void parseStructureTranslations(Structure &structure);
    void readDescriptions(ErrorCode &code);

private:
    bool readNextStartTag();
    QString readText(bool simplify = true);
    // Text: QString, or ObdText for the dictionary's entries and fields.
    template <typename Text>
    void readThreeTexts(Text &shortText, Text &mediumText, Text &longText, bool simplify = true);
    void skip();
    QString attribute(const char *name) const;
    bool hasAttribute(const char *name) const;
    bool isAt(const char *name) const;
    int line() const;

    QString fileName;
    ObjectDictionary *dictionary = nullptr;
    QXmlStreamReader reader;
};
