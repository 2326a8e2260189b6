#pragma once

#include "dictionary/objectdictionary.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>

// The process-wide owner of the object dictionary and the one place the rest
// of the program asks about datapoints, enumerations, structures, function
// groups and error texts. Lookups never fail: a miss gives an empty text, a
// number as text, 0, -1, 1.0, "N/A" or a key text built from the request.
//
// Description kind (the texts of a translation): 1 short, 2 medium, 3 long;
// any other value selects the untranslated text.
// Function-group key: FunctionGroupTypeId::toKey().
class ObjectDictionaryHelper final
{
public:
    // Description kinds.
    static constexpr int ShortText = 1;
    static constexpr int MediumText = 2;
    static constexpr int LongText = 3;

    // Created on first use, reading the dictionary of the common resources.
    static ObjectDictionaryHelper *getInstance();
    // Starts reading the common-resources dictionary, and then the translation
    // at translationPath when one is given, on a thread of its own, so that
    // the start-up goes on meanwhile. The first getInstance() waits for it;
    // the first loadTranslation() of that same path then finds it applied.
    static void startLoading(const QString &translationPath = QString());
    // Drops the instance; the next getInstance() reads the file at path, or the
    // common-resources dictionary when path is empty. Tests only.
    static void resetForTesting(const QString &path = QString());
    static QString defaultDictionaryPath();

    // Reads the dictionary at path, the common-resources one when empty.
    explicit ObjectDictionaryHelper(const QString &path = QString());
    ~ObjectDictionaryHelper();
    ObjectDictionaryHelper(const ObjectDictionaryHelper &) = delete;
    ObjectDictionaryHelper &operator=(const ObjectDictionaryHelper &) = delete;

    // Datapoint entries. The const form logs a miss; the other one, for
    // callers that need a modifiable entry, does not. Every sub-index of an
    // array entry answers with its sub-index-0 entry.
    const ObdMetaDataPoint *getDataPoint(uint32_t index, int subIndex) const;
    ObdMetaDataPoint *getDataPoint(uint32_t index, int subIndex);

    virtual uint32_t getDataType(uint32_t index, int subIndex);
    virtual double getGainByIndex(int n) const;
    // Gain is 1.0 unless the entry is numeric; returns whether it is.
    virtual bool getGain(double &gain, uint32_t index, int subIndex);
    virtual uint32_t getStringLength(uint32_t index, int subIndex) const;
    // The group's entries (null where it names an entry the dictionary lacks),
    // or null when there is no such group.
    virtual const QList<ObdMetaDataPoint *> *getFunctionGroupDataPoints(uint32_t key) const;
    virtual QString getUnitTranslation(uint32_t index, int subIndex);
    virtual QString getUnit(uint32_t index, int subIndex);
    virtual QString getFunctionGroupDescription(uint32_t key, int kind) const;

    QString getDataPointName(uint32_t index, int subIndex, int kind) const;
    bool isEnum(uint32_t index, int subIndex) const;
    QString getStructureName(uint32_t index, int subIndex) const;

    // Enumerations. The text of a value is its translation, else its
    // description; a value that is not listed reads as the number.
    const Enum *getEnum(uint32_t index, int subIndex) const;
    QString getEnumDescription(const Enum *enumeration, int value) const;
    QString getEnumDescription(const QString &enumName, int value) const;
    QString getEnumValueDescription(uint32_t index, int subIndex, int value) const;
    QStringList getEnumValueDescriptions(const Enum *enumeration) const;
    QStringList getEnumValueDescriptions(uint32_t index, int subIndex) const;
    QStringList getEnumValueDescriptions(const Enum *enumeration, int min, int max) const;
    QStringList getEnumValueDescriptions(uint32_t index, int subIndex, int min, int max) const;
    int getEnumValueByDescription(uint32_t index, int subIndex, const QString &text) const;
    int getEnumValue(const Enum *enumeration, int n) const;
    int getEnumValue(uint32_t index, int subIndex, int n) const;
    int getEnumValueIndex(const Enum *enumeration, uint8_t value) const;
    int getEnumValueIndex(uint32_t index, int subIndex, int value) const;
    // The unit as shown in the current language (the "Unit" enumeration).
    QString getUnitText(const QString &unit) const;

    // Structures. A copied layout shares the dictionary's field objects.
    bool getStructureFields(const QString &name, Structure &structure) const;
    bool getStructureFields(uint32_t index, int subIndex, Structure &structure) const;
    const StructureField *getStructureField(const QString &structureName, const QString &fieldName) const;

    // Function groups.
    const FunctionGroup *findFunctionGroup(uint32_t key) const;
    bool isDataPointInFunctionGroup(uint32_t key, uint32_t index, int subIndex) const;
    // "FG" + id (4 hex digits) + "_X_", "_A_" or "_B_" ("_?_" otherwise) +
    // subtype (2 hex digits), lower case.
    static QString functionGroupKeyText(const FunctionGroupTypeId &id);

    // Errors and dictionary-wide values.
    const ErrorCategory *findErrorCategory(uint32_t code) const;
    QString getErrorTranslation(uint32_t category, uint32_t code, int kind) const;
    QString getDescriptionOfErrorCode(uint32_t category, uint32_t code) const;
    QString getGenerationDate() const;

    // Loading. loadObjectDictionary replaces the whole content, so entries
    // handed out before are gone.
    void loadObjectDictionary();
    void loadObjectDictionary(const QString &path);
    // Applies a dictionary translation file (one language); true when it could
    // be opened. Texts it does not carry keep their values.
    bool loadTranslation(const QString &path);
    // True when a file exists at path (resource paths included).
    static bool translationSupported(const QString &path);

private:
    const Enum *findEnum(const QString &name) const;

    ObjectDictionary m_dictionary;
    // The translation startLoading() applied, until it is asked for.
    QString m_appliedAhead;
    bool m_appliedAheadOpened = false;
};
