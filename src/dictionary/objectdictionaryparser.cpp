#include "dictionary/objectdictionaryparser.h"

#include "dictionary/objectdictionary.h"
#include "foundation/logger.h"

#include <QFile>
#include <QHash>

namespace {

constexpr uint32_t kMissingIndex = 999999;

// Returns the last enumeration of the given name, as the file lists them.
QHash<QString, Enum *> enumsByName(ObjectDictionary *dictionary)
{
    QHash<QString, Enum *> byName;
    for (Enum &e : dictionary->enums)
        byName.insert(e.Name, &e);
    return byName;
}

} // namespace

ObjectDictionaryParser::ObjectDictionaryParser(ObjectDictionary *dict)
    : dictionary(dict)
{
}

uint32_t ObjectDictionaryParser::readHex(const QString &text, bool *ok)
{
    QString digits = text.trimmed();
    if (digits.startsWith(QLatin1String("0x")) || digits.startsWith(QLatin1String("0X")))
        digits = digits.mid(2);
    bool parsed = false;
    const uint32_t value = digits.toUInt(&parsed, 16);
    if (ok)
        *ok = parsed;
    return parsed ? value : 0;
}

uint32_t ObjectDictionaryParser::readDecimal(const QString &text)
{
    bool ok = false;
    const uint32_t value = text.toUInt(&ok, 10);
    return ok ? value : 0;
}

int32_t ObjectDictionaryParser::readSignedDecimal(const QString &text)
{
    bool ok = false;
    const int32_t value = text.toInt(&ok, 10);
    return ok ? value : 0;
}

double ObjectDictionaryParser::readDouble(const QString &text)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok ? value : 0.0;
}

ObdMetaDataPoint *ObjectDictionaryParser::createEntry(const QString &name)
{
    static const QHash<QString, uint32_t> numericCodes = {
        {QStringLiteral("MetaDataPointI8"), ObdDataType::I8},   {QStringLiteral("MetaDataPointI16"), ObdDataType::I16},
        {QStringLiteral("MetaDataPointI32"), ObdDataType::I32}, {QStringLiteral("MetaDataPointU8"), ObdDataType::U8},
        {QStringLiteral("MetaDataPointU16"), ObdDataType::U16}, {QStringLiteral("MetaDataPointU32"), ObdDataType::U32},
    };
    const auto numeric = numericCodes.constFind(name);
    if (numeric != numericCodes.constEnd())
        return new ObdMetaDataPointNumeric(*numeric, 0, 0);
    if (name == QLatin1String("MetaDataPointEnum"))
        return new ObdMetaDataPointEnum();
    if (name == QLatin1String("MetaDataPointVisibleString"))
        return new ObdMetaDataPointString(ObdDataType::VisibleString);
    if (name == QLatin1String("MetaDataPointOctetString"))
        return new ObdMetaDataPointString(ObdDataType::OctetString);
    if (name == QLatin1String("MetaDataPointStruct"))
        return new ObdMetaDataPointStructure();
    if (name == QLatin1String("MetaDataPointTimeOfDay"))
        return new ObdMetaDataPointTimestamp();
    return new ObdMetaDataPointUnknown();
}

QString ObjectDictionaryParser::attribute(const char *name) const
{
    return reader.attributes().value(QLatin1String(name)).toString();
}

bool ObjectDictionaryParser::hasAttribute(const char *name) const
{
    return reader.attributes().hasAttribute(QLatin1String(name));
}

ObjectDictionary *ObjectDictionaryParser::parseXML(const QString &path)
{
    fileName = path;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        LOGF(LogLevel::Critical, "Cannot open OPD: %s", qPrintable(path));
    } else {
        reader.setDevice(&file);
        if (reader.readNextStartElement() && reader.name() == QLatin1String("Configuration")) {
            while (reader.readNextStartElement()) {
                const QStringRef section = reader.name();
                if (section == QLatin1String("Properties"))
                    parseProperties();
                else if (section == QLatin1String("MetaDataPoints"))
                    parseMetaDataPoints();
                else if (section == QLatin1String("Enums"))
                    parseEnums();
                else if (section == QLatin1String("Structures"))
                    parseStructures();
                else if (section == QLatin1String("FunctionGroups"))
                    parseFunctionGroups();
                else if (section == QLatin1String("ErrorCategories"))
                    parseErrorCategories();
                else
                    reader.skipCurrentElement();
            }
        }
        completeDictionary(dictionary);
        reader.clear();
        file.close();
    }
    if (dictionary->dataPoints.isEmpty())
        LOGF(LogLevel::Critical, "No Datapoints found in OPD");
    return dictionary;
}

void ObjectDictionaryParser::parseProperties()
{
    while (reader.readNextStartElement()) {
        if (reader.name() == QLatin1String("Property") && hasAttribute("Name") && hasAttribute("Value"))
            dictionary->properties.append(OBDProperty {attribute("Name"), attribute("Value")});
        reader.skipCurrentElement();
    }
}

void ObjectDictionaryParser::parseMetaDataPoints()
{
    while (reader.readNextStartElement()) {
        ObdMetaDataPoint *entry = createEntry(reader.name().toString());
        const ObdAttributes attributes = attributesOf(reader.attributes());
        parseGenericMetaDataPoint(entry, attributes);
        readKindAttributes(entry, attributes);
        dictionary->addDataPoint(entry);
        reader.skipCurrentElement();
    }
}

void ObjectDictionaryParser::parseGenericMetaDataPoint(ObdMetaDataPoint *entry, const ObdAttributes &attributes)
{
    if (attributes.contains(QStringLiteral("Index"))) {
        entry->Index = readHex(attributes.value(QStringLiteral("Index")));
    } else {
        LOGF(LogLevel::Warning, "Cannot parse data point index");
        entry->Index = kMissingIndex;
    }
    if (attributes.contains(QStringLiteral("SubIndex"))) {
        entry->SubIndex = readHex(attributes.value(QStringLiteral("SubIndex")));
    } else {
        LOGF(LogLevel::Warning, "Cannot parse data point SubIndex");
        entry->SubIndex = kMissingIndex;
    }
    readDescriptiveAttributes(entry, attributes);
}

void ObjectDictionaryParser::readDescriptiveAttributes(ObdMetaDataPoint *entry, const ObdAttributes &attributes)
{
    entry->Name = attributes.value(QStringLiteral("Name"));
    entry->FriendlyName = attributes.value(QStringLiteral("FriendlyName"));
    entry->Description = attributes.value(QStringLiteral("Description"));
    entry->Class = attributes.value(QStringLiteral("Class"));
    entry->IsArray = readFlag(attributes.value(QStringLiteral("IsArray")));
    entry->MaxArraySize = readHex(attributes.value(QStringLiteral("MaxArraySize")));
    entry->isReadOnly = readFlag(attributes.value(QStringLiteral("isReadOnly")));
}

void ObjectDictionaryParser::readKindAttributes(ObdMetaDataPoint *entry, const ObdAttributes &attributes)
{
    if (auto *numeric = dynamic_cast<ObdMetaDataPointNumeric *>(entry)) {
        numeric->Gain = readDouble(attributes.value(QStringLiteral("Gain")));
        numeric->Unit = attributes.value(QStringLiteral("Unit"));
        numeric->DisplayGroup = attributes.value(QStringLiteral("DisplayGroup"));
        numeric->OutOfRangeEnumValue = attributes.value(QStringLiteral("OutOfRangeEnumValue"));
    } else if (auto *enumeration = dynamic_cast<ObdMetaDataPointEnum *>(entry)) {
        enumeration->EnumName = attributes.value(QStringLiteral("EnumName"));
    } else if (auto *text = dynamic_cast<ObdMetaDataPointString *>(entry)) {
        text->Length = readDecimal(attributes.value(QStringLiteral("Length")));
    } else if (auto *structure = dynamic_cast<ObdMetaDataPointStructure *>(entry)) {
        structure->StructName = attributes.value(QStringLiteral("StructName"));
    }
}

void ObjectDictionaryParser::parseStructures()
{
    while (reader.readNextStartElement()) {
        auto *structure = new Structure();
        structure->Name = attribute("Name");
        while (reader.readNextStartElement()) {
            structure->fields.append(createField(reader.name().toString(), attributesOf(reader.attributes())));
            reader.skipCurrentElement();
        }
        dictionary->addStructure(structure);
    }
}

StructureField *ObjectDictionaryParser::createField(const QString &name, const ObdAttributes &attributes)
{
    static const QHash<QString, uint32_t> numericCodes = {
        {QStringLiteral("FieldI8"), ObdDataType::I8},   {QStringLiteral("FieldI16"), ObdDataType::I16},
        {QStringLiteral("FieldI32"), ObdDataType::I32}, {QStringLiteral("FieldU8"), ObdDataType::U8},
        {QStringLiteral("FieldU16"), ObdDataType::U16}, {QStringLiteral("FieldU32"), ObdDataType::U32},
    };
    StructureField *field = nullptr;
    const auto numeric = numericCodes.constFind(name);
    if (numeric != numericCodes.constEnd()) {
        auto *f = new StructureFieldNumeric(*numeric);
        if (attributes.contains(QStringLiteral("Gain")))
            f->Gain = readDouble(attributes.value(QStringLiteral("Gain")));
        f->Unit = attributes.value(QStringLiteral("Unit"));
        f->DisplayGroup = attributes.value(QStringLiteral("DisplayGroup"));
        field = f;
    } else if (name == QLatin1String("FieldEnum")) {
        auto *f = new StructureFieldEnum();
        f->EnumName = attributes.value(QStringLiteral("EnumName"));
        field = f;
    } else if (name == QLatin1String("FieldVisibleString") || name == QLatin1String("FieldOctetString")) {
        auto *f = new StructureFieldString(name == QLatin1String("FieldVisibleString") ? ObdDataType::VisibleString
                                                                                        : ObdDataType::OctetString);
        f->Length = readDecimal(attributes.value(QStringLiteral("Length")));
        field = f;
    } else if (name == QLatin1String("FieldTimeOfDay")) {
        field = new StructureField(ObdDataType::TimeOfDay);
    } else {
        field = new StructureField(ObdDataType::Unknown);
    }
    field->Name = attributes.value(QStringLiteral("Name"));
    field->Description = attributes.value(QStringLiteral("Description"));
    field->BitOffset = readDecimal(attributes.value(QStringLiteral("BitOffset")));
    field->BitLength = readDecimal(attributes.value(QStringLiteral("BitLength")));
    return field;
}

ObdAttributes ObjectDictionaryParser::attributesOf(const QXmlStreamAttributes &attributes)
{
    ObdAttributes byName;
    for (const QXmlStreamAttribute &attribute : attributes)
        byName.insert(attribute.qualifiedName().toString(), attribute.value().toString());
    return byName;
}

void ObjectDictionaryParser::parseEnums()
{
    while (reader.readNextStartElement()) {
        if (reader.name() == QLatin1String("Enum") && hasAttribute("Name"))
            parseEnum();
        else
            reader.skipCurrentElement();
    }
}

void ObjectDictionaryParser::parseEnum()
{
    Enum e;
    e.Name = attribute("Name");
    if (hasAttribute("OutsideMinDescription"))
        e.OutsideMinDescription = attribute("OutsideMinDescription");
    else
        LOGF(LogLevel::Warning, "Cannot find outside minimum description for enum name: %s", qPrintable(e.Name));
    if (hasAttribute("OutsideMaxDescription"))
        e.OutsideMaxDescription = attribute("OutsideMaxDescription");
    else
        LOGF(LogLevel::Warning, "Cannot find outside maximum description for enum name: %s", qPrintable(e.Name));
    while (reader.readNextStartElement()) {
        if (reader.name() == QLatin1String("EnumValue")) {
            EnumValue value;
            value.Value = readSignedDecimal(attribute("Value"));
            value.Description = attribute("Description");
            value.ObdIntroVersion = attribute("ObdIntroVersion");
            e.values.append(value);
        }
        reader.skipCurrentElement();
    }
    dictionary->enums.append(e);
}

void ObjectDictionaryParser::parseFunctionGroups()
{
    while (reader.readNextStartElement()) {
        if (reader.name() != QLatin1String("FunctionGroup") || !hasAttribute("Name")) {
            reader.skipCurrentElement();
            continue;
        }
        FunctionGroup group;
        group.Name = attribute("Name");
        group.Description = attribute("Description");
        group.id = FunctionGroupTypeId(attribute("Number"));
        while (reader.readNextStartElement()) {
            if (reader.name() == QLatin1String("MetaDataPointRef") && hasAttribute("Name"))
                group.dataPointRefs.append(attribute("Name"));
            reader.skipCurrentElement();
        }
        dictionary->functionGroups.append(group);
    }
}

void ObjectDictionaryParser::parseErrorCategories()
{
    while (reader.readNextStartElement()) {
        if (reader.name() != QLatin1String("ErrorCategory") || !hasAttribute("Name")) {
            reader.skipCurrentElement();
            continue;
        }
        ErrorCategory category;
        category.Name = attribute("Name");
        category.Description = attribute("Description");
        category.Code = readDecimal(attribute("Code"));
        while (reader.readNextStartElement()) {
            if (reader.name() == QLatin1String("ErrorCodes"))
                parseErrorCategoryErrorCode(category);
            else
                reader.skipCurrentElement();
        }
        dictionary->errorCategories.append(category);
    }
}

void ObjectDictionaryParser::parseErrorCategoryErrorCode(ErrorCategory &category)
{
    while (reader.readNextStartElement()) {
        if (reader.name() == QLatin1String("ErrorCode")) {
            ErrorCode code;
            code.Code = readDecimal(attribute("Code"));
            if (hasAttribute("Description"))
                code.Description = attribute("Description");
            else
                LOGF(LogLevel::Warning, "Unrecognized error code (%d) description in object dictionary.",
                     static_cast<int>(code.Code));
            category.errorCodes.append(code);
        }
        reader.skipCurrentElement();
    }
}

void ObjectDictionaryParser::completeDictionary(ObjectDictionary *dictionary)
{
    buildNameIndex(dictionary);
    bindStructureFieldEnums(dictionary);
    bindStructures(dictionary);
    bindEnums(dictionary);
    bindDatapointsToFunctionGroups(dictionary);
    buildFunctionGroupIndex(dictionary);
}

void ObjectDictionaryParser::buildNameIndex(ObjectDictionary *dictionary)
{
    dictionary->nameIndex.clear();
    for (auto it = dictionary->dataPoints.constBegin(); it != dictionary->dataPoints.constEnd(); ++it)
        dictionary->nameIndex.insert(it.value()->Name, it.key());
}

void ObjectDictionaryParser::bindStructureFieldEnums(ObjectDictionary *dictionary)
{
    const QHash<QString, Enum *> byName = enumsByName(dictionary);
    for (Structure *structure : qAsConst(dictionary->structures)) {
        for (StructureField *field : qAsConst(structure->fields)) {
            if (auto *f = dynamic_cast<StructureFieldEnum *>(field))
                f->enumeration = byName.value(f->EnumName, nullptr);
        }
    }
}

void ObjectDictionaryParser::bindStructures(ObjectDictionary *dictionary)
{
    for (ObdMetaDataPoint *entry : qAsConst(dictionary->dataPoints)) {
        if (auto *s = dynamic_cast<ObdMetaDataPointStructure *>(entry))
            s->structure = dictionary->structures.value(s->StructName, nullptr);
    }
}

void ObjectDictionaryParser::bindEnums(ObjectDictionary *dictionary)
{
    const QHash<QString, Enum *> byName = enumsByName(dictionary);
    for (ObdMetaDataPoint *entry : qAsConst(dictionary->dataPoints)) {
        if (auto *e = dynamic_cast<ObdMetaDataPointEnum *>(entry))
            e->enumeration = byName.value(e->EnumName, nullptr);
    }
}

void ObjectDictionaryParser::bindDatapointsToFunctionGroups(ObjectDictionary *dictionary)
{
    for (FunctionGroup &group : dictionary->functionGroups) {
        group.dataPoints.clear();
        for (const QString &ref : qAsConst(group.dataPointRefs)) {
            const auto it = dictionary->nameIndex.constFind(ref);
            if (it != dictionary->nameIndex.constEnd()) {
                group.dataPoints.append(dictionary->dataPoints.value(*it, nullptr));
            } else {
                LOGF(LogLevel::Warning, "OBD-Error: FunctionGroup: %s contains unknown DP-name: %s",
                     qPrintable(group.Name), qPrintable(ref));
                group.dataPoints.append(nullptr);
            }
        }
    }
}

void ObjectDictionaryParser::buildFunctionGroupIndex(ObjectDictionary *dictionary)
{
    dictionary->functionGroupIndex.clear();
    for (int i = 0; i < dictionary->functionGroups.size(); ++i)
        dictionary->functionGroupIndex.insert(dictionary->functionGroups.at(i).id.toKey(), i);
}
