/*
 * Holds the process-wide object dictionary and answers every lookup on it. The instance sits in a
 * function-local optional under a mutex. startLoading() may build it early on a background thread,
 * and getInstance() and resetForTesting() wait for that thread before touching the slot. Datapoint
 * lookups go through lookUp(), which sends each sub-index of an array entry to its sub-index-0
 * entry. Enumeration, structure, function-group and error queries search the dictionary's lists
 * and fall back to numbers or key texts on a miss. A translation applied by the early reading is
 * remembered so that the first loadTranslation() of that path returns its result instead of
 * reading the file again.
 */
#include "dictionary/objectdictionaryhelper.h"

#include "dictionary/objectdictionaryparser.h"
#include "dictionary/objectdictionarytranslator.h"
#include "foundation/backgroundthread.h"
#include "foundation/logger.h"

#include <QFile>
#include <QMutex>

#include <optional>

namespace {

// Guards creating and dropping the instance; lookups run on the GUI thread.
QBasicMutex instanceMutex;

// A function-local optional lets the instance be built on first use and emptied and rebuilt by
// resetForTesting(); emplace and reset happen only under instanceMutex or on the loader thread.
std::optional<ObjectDictionaryHelper> &instanceSlot()
{
    static std::optional<ObjectDictionaryHelper> slot;
    return slot;
}

// The file the next created instance reads; empty makes the constructor read
// defaultDictionaryPath().
QString &dictionaryPathForTesting()
{
    static QString path;
    return path;
}

// Where startLoading() reads. Whoever touches the instance next waits for it.
BackgroundThread &loader()
{
    static BackgroundThread reading;
    return reading;
}

// Every sub-index of an array entry resolves to its sub-index-0 entry.
ObdMetaDataPoint *lookUp(const ObdEntryMap &dataPoints, uint32_t index, int subIndex)
{
    // With index 0x2000 and sub-index 5: if the 0x2000 sub-index-0 entry exists and is an array,
    // it answers; otherwise the entry under 0x2000 sub-index 5 answers, or null.
    ObdMetaDataPoint *first = dataPoints.value(ObdMetaDataPoint::makeKey(index, 0), nullptr);
    if (first && (subIndex == 0 || first->IsArray))
        return first;
    // A missing sub-index-0 entry requested at sub-index 0 needs no second lookup.
    if (subIndex == 0)
        return nullptr;
    return dataPoints.value(ObdMetaDataPoint::makeKey(index, uint32_t(subIndex)), nullptr);
}

QString textOf(const EnumValue &value)
{
    // When both texts are empty the result is empty, not the number.
    return value.Translation.isEmpty() ? value.Description : value.Translation;
}

// Returns a reference, so the kind that matches none of 1 to 3 gets a static empty text that lives
// for the whole process; callers then fall back to their untranslated text.
template <typename Text> const Text &byKind(int kind, const Text &shortText, const Text &mediumText, const Text &longText)
{
    static const Text none;
    switch (kind) {
    case 1:
        return shortText;
    case 2:
        return mediumText;
    case 3:
        return longText;
    default:
        return none;
    }
}

} // namespace

ObjectDictionaryHelper *ObjectDictionaryHelper::getInstance()
{
    // The mutex keeps two first callers from both building the instance.
    QMutexLocker lock(&instanceMutex);
    // Waits for any reading started by startLoading(), so the slot is never seen while the loader
    // thread is still filling it.
    loader().finish();
    std::optional<ObjectDictionaryHelper> &slot = instanceSlot();
    // With no early reading, the dictionary is read here, on the calling thread.
    if (!slot)
        slot.emplace(dictionaryPathForTesting());
    return &*slot;
}

void ObjectDictionaryHelper::startLoading(const QString &translationPath)
{
    QMutexLocker lock(&instanceMutex);
    // The slot outlives the loader, which waits for the thread at exit.
    std::optional<ObjectDictionaryHelper> &slot = instanceSlot();
    BackgroundThread &reading = loader();
    // An existing instance or a reading already underway makes this a no-op, so a second call
    // never starts another thread and its translationPath is ignored.
    if (slot || reading.pending())
        return;
    // Copied into the task so the thread works with its own value rather than the shared static
    // string.
    const QString path = dictionaryPathForTesting();
    // Nobody reaches the slot before the reading has been waited for.
    reading.start([&slot, path, translationPath] {
        // The slot is a function-local static, so capturing it by reference stays valid for the
        // thread's lifetime.
        slot.emplace(path);
        if (translationPath.isEmpty())
            return;
        // loadTranslation() runs before m_appliedAhead is set. In the opposite order it would
        // match the path and return the not-yet-set flag instead of reading the file.
        slot->m_appliedAheadOpened = slot->loadTranslation(translationPath);
        slot->m_appliedAhead = translationPath;
    });
}

void ObjectDictionaryHelper::resetForTesting(const QString &path)
{
    QMutexLocker lock(&instanceMutex);
    // The reading must finish before the slot is reset, or the thread could build into a slot
    // being destroyed; the new path only affects instances created afterwards.
    loader().finish();
    instanceSlot().reset();
    dictionaryPathForTesting() = path;
}

QString ObjectDictionaryHelper::defaultDictionaryPath()
{
    return QStringLiteral(":/common/resources/") + QStringLiteral("KVO_OBD.xml");
}

ObjectDictionaryHelper::ObjectDictionaryHelper(const QString &path)
{
    // An empty path takes the overload that reads defaultDictionaryPath().
    if (path.isEmpty())
        loadObjectDictionary();
    else
        loadObjectDictionary(path);
}

ObjectDictionaryHelper::~ObjectDictionaryHelper() = default;

const ObdMetaDataPoint *ObjectDictionaryHelper::getDataPoint(uint32_t index, int subIndex) const
{
    // A negative sub-index is logged and treated as 0, so a request for 0x1000 at -1 answers as
    // 0x1000 at 0.
    if (subIndex < 0) {
        LOGF(LogLevel::Warning, "OBD Datapoint 0x%x accessed with invalid subIndex %d -> using 0 instead", index,
             subIndex);
        subIndex = 0;
    }
    const ObdMetaDataPoint *entry = lookUp(m_dictionary.dataPoints, index, subIndex);
    if (!entry)
        LOGF(LogLevel::Error, "######## OBD Datapoint not found 0x%x.%d", index, subIndex);
    return entry;
}

ObdMetaDataPoint *ObjectDictionaryHelper::getDataPoint(uint32_t index, int subIndex)
{
    if (subIndex < 0) {
        // Clamped like the const form, but a missing entry is not logged here.
        LOGF(LogLevel::Error, "OBD Datapoint %x accessed with invalid subIndex %d", index, subIndex);
        subIndex = 0;
    }
    return lookUp(m_dictionary.dataPoints, index, subIndex);
}

uint32_t ObjectDictionaryHelper::getDataType(uint32_t index, int subIndex)
{
    // This non-const method reaches the non-const getDataPoint(), so a missing entry gives 0
    // without a log line.
    const ObdMetaDataPoint *entry = getDataPoint(index, subIndex);
    return entry ? entry->dataType : 0;
}

double ObjectDictionaryHelper::getGainByIndex(int n) const
{
    // n is a position in the "Gain" enumeration, whose descriptions are parsed as numbers; with
    // descriptions "1", "0.1", "0.01", n = 2 gives 0.01. A missing enumeration or out-of-range n
    // gives 1.0, an unparsable description 0.0.
    const Enum *gains = findEnum(QStringLiteral("Gain"));
    if (!gains || n < 0 || n >= gains->values.size())
        return 1.0;
    bool ok = false;
    const double gain = gains->values.at(n).Description.toDouble(&ok);
    return ok ? gain : 0.0;
}

bool ObjectDictionaryHelper::getGain(double &gain, uint32_t index, int subIndex)
{
    // Set before the lookup so the out-value is defined even when false is returned.
    gain = 1.0;
    // dynamic_cast of null is null, so a missing entry and a non-numeric one both return false.
    const auto *numeric = dynamic_cast<const ObdMetaDataPointNumeric *>(getDataPoint(index, subIndex));
    if (!numeric)
        return false;
    gain = numeric->Gain;
    return true;
}

uint32_t ObjectDictionaryHelper::getStringLength(uint32_t index, int subIndex) const
{
    const auto *text = dynamic_cast<const ObdMetaDataPointString *>(getDataPoint(index, subIndex));
    return text ? text->Length : 0;
}

const QList<ObdMetaDataPoint *> *ObjectDictionaryHelper::getFunctionGroupDataPoints(uint32_t key) const
{
    const FunctionGroup *group = findFunctionGroup(key);
    // Points into the dictionary's group list; valid until the dictionary is reloaded or cleared.
    return group ? &group->dataPoints : nullptr;
}

QString ObjectDictionaryHelper::getUnitTranslation(uint32_t index, int subIndex)
{
    const auto *numeric = dynamic_cast<const ObdMetaDataPointNumeric *>(getDataPoint(index, subIndex));
    return numeric ? getUnitText(numeric->Unit) : QString();
}

QString ObjectDictionaryHelper::getUnit(uint32_t index, int subIndex)
{
    const auto *numeric = dynamic_cast<const ObdMetaDataPointNumeric *>(getDataPoint(index, subIndex));
    return numeric ? numeric->Unit : QString();
}

QString ObjectDictionaryHelper::getFunctionGroupDescription(uint32_t key, int kind) const
{
    const FunctionGroup *group = findFunctionGroup(key);
    if (!group)
        return QString();
    // Fallback order: the text of the requested kind, then Name, then the key text. With kind 0,
    // byKind gives empty, so Name answers if set.
    const QString &translated = byKind(kind, group->ShortName, group->MediumName, group->LongName);
    if (!translated.isEmpty())
        return translated;
    if (!group->Name.isEmpty())
        return group->Name;
    return functionGroupKeyText(group->id);
}

QString ObjectDictionaryHelper::getDataPointName(uint32_t index, int subIndex, int kind) const
{
    const ObdMetaDataPoint *entry = getDataPoint(index, subIndex);
    if (!entry)
        return QString();
    // Any kind outside 1 to 3 also reaches the warning, since byKind then returns the empty text.
    const ObdText &translated = byKind(kind, entry->ShortDescription, entry->MediumDescription, entry->LongDescription);
    if (!translated.isEmpty())
        return translated;
    LOGF(LogLevel::Warning, "No translation for description of 0x%x.%d", index, subIndex);
    return entry->Description;
}

bool ObjectDictionaryHelper::isEnum(uint32_t index, int subIndex) const
{
    const ObdMetaDataPoint *entry = getDataPoint(index, subIndex);
    return entry && entry->dataType == ObdDataType::Enumeration;
}

QString ObjectDictionaryHelper::getStructureName(uint32_t index, int subIndex) const
{
    const ObdMetaDataPoint *entry = getDataPoint(index, subIndex);
    // The type is checked first; the cast still guards against an entry that is marked Structure
    // but is not the structure class.
    if (!entry || entry->dataType != ObdDataType::Structure)
        return QString();
    const auto *structure = dynamic_cast<const ObdMetaDataPointStructure *>(entry);
    return structure ? structure->StructName : QString();
}

const Enum *ObjectDictionaryHelper::getEnum(uint32_t index, int subIndex) const
{
    const auto *entry = dynamic_cast<const ObdMetaDataPointEnum *>(getDataPoint(index, subIndex));
    return entry ? entry->enumeration : nullptr;
}

QString ObjectDictionaryHelper::getEnumDescription(const Enum *enumeration, int value) const
{
    if (enumeration) {
        // The first listed value that matches wins.
        for (const EnumValue &v : enumeration->values) {
            if (v.Value == value)
                return textOf(v);
        }
    }
    return QString::number(value);
}

QString ObjectDictionaryHelper::getEnumDescription(const QString &enumName, int value) const
{
    // Every enumeration of that name is searched in list order; without any match the number
    // itself is returned.
    for (const Enum &e : m_dictionary.enums) {
        if (e.Name != enumName)
            continue;
        for (const EnumValue &v : e.values) {
            if (v.Value == value)
                return textOf(v);
        }
    }
    return QString::number(value);
}

QString ObjectDictionaryHelper::getEnumValueDescription(uint32_t index, int subIndex, int value) const
{
    return getEnumDescription(getEnum(index, subIndex), value);
}

QStringList ObjectDictionaryHelper::getEnumValueDescriptions(const Enum *enumeration) const
{
    QStringList texts;
    if (enumeration) {
        for (const EnumValue &v : enumeration->values)
            texts << textOf(v);
    }
    return texts;
}

QStringList ObjectDictionaryHelper::getEnumValueDescriptions(uint32_t index, int subIndex) const
{
    return getEnumValueDescriptions(getEnum(index, subIndex));
}

QStringList ObjectDictionaryHelper::getEnumValueDescriptions(const Enum *enumeration, int min, int max) const
{
    QStringList texts;
    if (enumeration) {
        for (const EnumValue &v : enumeration->values) {
            // Both bounds are inclusive; texts keep the enumeration's order.
            if (v.Value >= min && v.Value <= max)
                texts << textOf(v);
        }
    }
    return texts;
}

QStringList ObjectDictionaryHelper::getEnumValueDescriptions(uint32_t index, int subIndex, int min, int max) const
{
    return getEnumValueDescriptions(getEnum(index, subIndex), min, max);
}

int ObjectDictionaryHelper::getEnumValueByDescription(uint32_t index, int subIndex, const QString &text) const
{
    const Enum *enumeration = getEnum(index, subIndex);
    // -1 when there is no enumeration or neither the description nor the translation of any value
    // matches.
    if (!enumeration)
        return -1;
    for (const EnumValue &v : enumeration->values) {
        if (v.Description == text || v.Translation == text)
            return v.Value;
    }
    return -1;
}

int ObjectDictionaryHelper::getEnumValue(const Enum *enumeration, int n) const
{
    // n is a position in the value list, not a value.
    if (!enumeration || n < 0 || n >= enumeration->values.size())
        return -1;
    return enumeration->values.at(n).Value;
}

int ObjectDictionaryHelper::getEnumValue(uint32_t index, int subIndex, int n) const
{
    return getEnumValue(getEnum(index, subIndex), n);
}

int ObjectDictionaryHelper::getEnumValueIndex(const Enum *enumeration, uint8_t value) const
{
    if (!enumeration)
        return -1;
    // A listed Value outside 0 to 255 can never equal the byte, so such values are never found.
    for (int i = 0; i < enumeration->values.size(); ++i) {
        if (enumeration->values.at(i).Value == value)
            return i;
    }
    return -1;
}

// The mask keeps the low byte: 257 is looked up as 1.
int ObjectDictionaryHelper::getEnumValueIndex(uint32_t index, int subIndex, int value) const
{
    // Enumeration values travel as one byte.
    return getEnumValueIndex(getEnum(index, subIndex), uint8_t(value & 0xFF));
}

QString ObjectDictionaryHelper::getUnitText(const QString &unit) const
{
    if (const Enum *units = findEnum(QStringLiteral("Unit"))) {
        for (const EnumValue &v : units->values) {
            // Units are matched by untranslated description; a match without translation returns
            // the unit unchanged.
            if (v.Description == unit)
                return v.Translation.isEmpty() ? unit : v.Translation;
        }
    }
    return unit;
}

bool ObjectDictionaryHelper::getStructureFields(const QString &name, Structure &structure) const
{
    const Structure *found = m_dictionary.structures.value(name, nullptr);
    if (!found)
        return false;
    // The copy shares the field pointers, which the dictionary still owns and destroys.
    structure = *found;
    return true;
}

bool ObjectDictionaryHelper::getStructureFields(uint32_t index, int subIndex, Structure &structure) const
{
    // A missing or non-structure entry yields an empty name, which is then looked up like any
    // other.
    return getStructureFields(getStructureName(index, subIndex), structure);
}

const StructureField *ObjectDictionaryHelper::getStructureField(const QString &structureName,
                                                                const QString &fieldName) const
{
    const Structure *structure = m_dictionary.structures.value(structureName, nullptr);
    if (!structure)
        return nullptr;
    for (const StructureField *field : structure->fields) {
        // The first field with that name wins.
        if (field->Name == fieldName)
            return field;
    }
    return nullptr;
}

const FunctionGroup *ObjectDictionaryHelper::findFunctionGroup(uint32_t key) const
{
    const auto it = m_dictionary.functionGroupIndex.constFind(key);
    // The stored position is checked against the list size, so a bad position yields null instead
    // of indexing out of range.
    if (it == m_dictionary.functionGroupIndex.constEnd() || *it < 0 || *it >= m_dictionary.functionGroups.size())
        return nullptr;
    return &m_dictionary.functionGroups.at(*it);
}

bool ObjectDictionaryHelper::isDataPointInFunctionGroup(uint32_t key, uint32_t index, int subIndex) const
{
    // An array datapoint is listed by its sub-index-0 entry.
    int effectiveSubIndex = subIndex;
    // For sub-index 3 of an array at 0x2100, getDataPoint() returns the 0x2100 sub-index-0 entry,
    // whose IsArray flag switches the comparison to sub-index 0.
    if (subIndex > 0) {
        const ObdMetaDataPoint *entry = getDataPoint(index, subIndex);
        if (entry && entry->IsArray)
            effectiveSubIndex = 0;
    }
    const QList<ObdMetaDataPoint *> *dataPoints = getFunctionGroupDataPoints(key);
    if (!dataPoints)
        return false;
    for (const ObdMetaDataPoint *entry : *dataPoints) {
        // Null entries, left for names the dictionary lacks, are skipped.
        if (entry && entry->Index == index && int(entry->SubIndex) == effectiveSubIndex)
            return true;
    }
    return false;
}

QString ObjectDictionaryHelper::functionGroupKeyText(const FunctionGroupTypeId &id)
{
    // Example: id 0x12, variant 1, subtype 3 gives "FG0012_A_03"; variant 5 gives "FG0012_?_03".
    static const char *const letters[] = {"X", "A", "B"};
    const QString variant = id.variant < 3 ? QLatin1String(letters[id.variant]) : QStringLiteral("?");
    return QStringLiteral("FG%1_%2_%3")
        .arg(QStringLiteral("%1").arg(uint(id.id), 4, 16, QLatin1Char('0')), variant,
             QStringLiteral("%1").arg(uint(id.subtype), 2, 16, QLatin1Char('0')));
}

const ErrorCategory *ObjectDictionaryHelper::findErrorCategory(uint32_t code) const
{
    // The first category with that code wins.
    for (const ErrorCategory &category : m_dictionary.errorCategories) {
        if (category.Code == code)
            return &category;
    }
    return nullptr;
}

QString ObjectDictionaryHelper::getErrorTranslation(uint32_t category, uint32_t code, int kind) const
{
    // "category/code", such as "4/17", when the category or the code is unknown.
    const QString fallback = QStringLiteral("%1/%2").arg(category).arg(code);
    const ErrorCategory *found = findErrorCategory(category);
    if (!found) {
        LOGF(LogLevel::Error, "No error translations found!");
        return fallback;
    }
    for (const ErrorCode &error : found->errorCodes) {
        if (error.Code != code)
            continue;
        const QString &translated =
            byKind(kind, error.ShortDescription, error.MediumDescription, error.LongDescription);
        // The first listing of the code answers; an empty translated text falls back to
        // Description, which may itself be empty.
        return translated.isEmpty() ? error.Description : translated;
    }
    return fallback;
}

QString ObjectDictionaryHelper::getDescriptionOfErrorCode(uint32_t category, uint32_t code) const
{
    QString description;
    const ErrorCategory *found = findErrorCategory(category);
    if (!found) {
        LOGF(LogLevel::Error, "No error translations found!");
    } else {
        // The last listing of the code wins.
        for (const ErrorCode &error : found->errorCodes) {
            if (error.Code == code)
                description = error.Description;
        }
    }
    // An unknown category or code, or an empty description, gives "category:code", such as "4:17".
    return description.isEmpty() ? QStringLiteral("%1:%2").arg(category).arg(code) : description;
}

QString ObjectDictionaryHelper::getGenerationDate() const
{
    for (const OBDProperty &property : m_dictionary.properties) {
        // The first property of that name wins.
        if (property.Name == QLatin1String("GenerationDate"))
            return property.Value;
    }
    return QStringLiteral("N/A");
}

void ObjectDictionaryHelper::loadObjectDictionary()
{
    loadObjectDictionary(defaultDictionaryPath());
}

void ObjectDictionaryHelper::loadObjectDictionary(const QString &path)
{
    // Cleared so a translation applied to the old content is not reported for the new one; clear()
    // destroys every entry handed out before.
    m_appliedAhead.clear();
    m_dictionary.clear();
    // A file that cannot be read leaves the dictionary empty; the reader says why.
    ObjectDictionaryParser(&m_dictionary).parseXML(path);
}

bool ObjectDictionaryHelper::loadTranslation(const QString &path)
{
    // A one-shot match: the saved outcome is returned once, and any later call or other path reads
    // the file.
    if (!m_appliedAhead.isEmpty() && path == m_appliedAhead) {
        m_appliedAhead.clear();
        return m_appliedAheadOpened;
    }
    m_appliedAhead.clear();
    return ObjectDictionaryTranslator().parseXML(path, &m_dictionary);
}

bool ObjectDictionaryHelper::translationSupported(const QString &path)
{
    // QFile::exists also resolves resource paths starting with ":/".
    if (QFile::exists(path))
        return true;
    LOGF(LogLevel::Error, "OBD translation %s does not exist", path.toUtf8().constData());
    return false;
}

const Enum *ObjectDictionaryHelper::findEnum(const QString &name) const
{
    // A linear search in list order; the first enumeration of that name wins.
    for (const Enum &e : m_dictionary.enums) {
        if (e.Name == name)
            return &e;
    }
    return nullptr;
}
