/*
 * Reads an object dictionary XML file into an ObjectDictionary with a pull reader, then links the
 * parts that refer to each other by name. parseXML walks the sections under the root element and
 * hands each to its parse method. Each parse method loops over child elements and must use up
 * every child, so that the reader stops at the section's end tag. Element attributes are sorted
 * once into an Attributes table by attributeOf, and entries and fields are built from that table
 * in the dictionary's arena. After reading, completeDictionary builds the name index and binds
 * enums, structures and function-group members.
 */
#include "dictionary/objectdictionaryparser.h"

#include "dictionary/objectdictionary.h"
#include "foundation/logger.h"

#include <QFile>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// Index and SubIndex given to a data point whose element lacks that attribute, so that such
// entries still get a value and a warning.
constexpr uint32_t kMissingIndex = 999999;

using Attribute = ObjectDictionaryParser::Attribute;

// The enumerations by name, hashed on the code units of their names, so that
// a look-up needs no QString of the name. Of equal names the last, as the file
// lists them, is found.
class EnumsByName
{
public:
    // The slot count is the smallest power of two from 16 up that is at least twice the enum
    // count, so at least half the slots stay free and every probe ends. For example, 20 enums give
    // 16, then 32, then 64 slots. An equal name finds its earlier slot again and overwrites it.
    explicit EnumsByName(ObjectDictionary *dictionary)
    {
        size_t size = 16;
        while (size < size_t(dictionary->enums.size()) * 2)
            size *= 2;
        m_slots.resize(size);
        for (Enum &e : dictionary->enums)
            slotOf(e.Name) = Slot {e.Name.hash(), &e};
    }

    // A name that is not in the table ends its probe on a free slot, whose e is the default
    // nullptr, so an unknown name gives nullptr. The const_cast only lets the shared probe run;
    // nothing is written.
    Enum *value(const ObdText &name) const { return const_cast<EnumsByName *>(this)->slotOf(name).e; }

private:
    // The stored hash skips most name comparisons: the full equals check runs only when the hashes
    // match.
    struct Slot
    {
        uint32_t hash = 0; // 0: free
        Enum *e = nullptr;
    };

    // Linear probing from hash & mask, wrapping at the end because the size is a power of two. It
    // returns either the slot holding this name or the first free slot after the collisions.
    Slot &slotOf(const ObdText &name)
    {
        const uint32_t hash = name.hash();
        const size_t mask = m_slots.size() - 1;
        size_t slot = hash & mask;
        while (m_slots[slot].hash != 0 && !(m_slots[slot].hash == hash && m_slots[slot].e->Name.equals(name)))
            slot = (slot + 1) & mask;
        return m_slots[slot];
    }

    std::vector<Slot> m_slots;
};

// The value 0 to 15 of one hex digit in either case, or -1 for any other character.
int hexDigit(char16_t c)
{
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    return -1;
}

// The value of text made of 1 to maxDigits decimal digits and nothing else;
// false for any other text, which is left to Qt's reading.
bool plainDecimal(QStringView text, int maxDigits, uint64_t &value)
{
    // A limit of 9 digits keeps the value below 10^9, inside uint32_t and int32_t. A limit of 15
    // keeps it inside the integers a double holds exactly.
    if (text.isEmpty() || text.size() > maxDigits)
        return false;
    value = 0;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u < u'0' || u > u'9')
            return false;
        // Example: "042" gives 0, then 4, then 42.
        value = value * 10 + (u - u'0');
    }
    return true;
}

// A view of a reference without the conversion call.
QStringView viewOf(const QStringRef &text)
{
    // Built from the same characters and length, so no string is made.
    return QStringView(text.unicode(), text.size());
}

} // namespace

// The dictionary is filled in place and returned by parseXML.
ObjectDictionaryParser::ObjectDictionaryParser(ObjectDictionary *dict)
    : dictionary(dict)
{
}

// The readings below take the common forms of the dictionary files (plain
// digits, a 0x prefix, a short decimal fraction) directly and hand every other
// text to QString's conversions, so that both give the same result.

uint32_t ObjectDictionaryParser::readHex(QStringView text, bool *ok)
{
    // Fast path: an optional 0x or 0X, then 1 to 8 hex digits, which always fit in 32 bits.
    // Example: "0x1A2B" gives 0x1A2B, which is 6699.
    QStringView digits = text;
    if (digits.size() >= 2 && digits[0] == u'0' && (digits[1] == u'x' || digits[1] == u'X'))
        digits = digits.mid(2);
    // Nine or more digits, an empty text or a bare prefix go to Qt's reading below.
    if (!digits.isEmpty() && digits.size() <= 8) {
        uint32_t value = 0;
        bool plain = true;
        for (const QChar c : digits) {
            const int digit = hexDigit(c.unicode());
            if (digit < 0) {
                plain = false;
                break;
            }
            // Each digit shifts the value up by four bits.
            value = (value << 4) | uint32_t(digit);
        }
        if (plain) {
            if (ok)
                *ok = true;
            return value;
        }
    }

    // Surrounding spaces are allowed only here: " 12" fails the fast path and is read after
    // trimming.
    QString trimmed = text.trimmed().toString();
    if (trimmed.startsWith(QLatin1String("0x")) || trimmed.startsWith(QLatin1String("0X")))
        trimmed.remove(0, 2);
    bool parsed = false;
    // A text that is still unreadable sets *ok to false and gives 0.
    const uint32_t value = trimmed.toUInt(&parsed, 16);
    if (ok)
        *ok = parsed;
    return parsed ? value : 0;
}

uint32_t ObjectDictionaryParser::readDecimal(QStringView text)
{
    uint64_t plain = 0;
    // Plain digits up to 9 long are taken directly. Longer ones, such as 4000000000, and any other
    // form go to toUInt, and failure gives 0.
    if (plainDecimal(text, 9, plain))
        return uint32_t(plain);
    bool ok = false;
    const uint32_t value = text.toString().toUInt(&ok, 10);
    return ok ? value : 0;
}

int32_t ObjectDictionaryParser::readSignedDecimal(QStringView text)
{
    uint64_t plain = 0;
    if (plainDecimal(text, 9, plain))
        return int32_t(plain);
    // Example: "-12" gives -int32_t(12), which is -12. Nine digits keep the negation in range.
    if (text.startsWith(u'-') && plainDecimal(text.mid(1), 9, plain))
        return -int32_t(plain);
    bool ok = false;
    const int32_t value = text.toString().toInt(&ok, 10);
    return ok ? value : 0;
}

double ObjectDictionaryParser::readDouble(QStringView text)
{
    // Up to 15 significant digits and a fraction: the digits as an integer
    // and the power of ten are both exact doubles, so their quotient is the
    // correctly rounded value, as Qt's conversion gives it.
    static constexpr double powersOfTen[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7,
                                             1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    // Only the whole text is checked for the sign. The part after it must be plain digits for the
    // fast path.
    const bool negative = text.startsWith(u'-');
    const QStringView number = negative ? text.mid(1) : text;
    const qsizetype point = number.indexOf(u'.');
    uint64_t whole = 0;
    uint64_t fraction = 0;
    // With no point, up to 15 plain digits are converted directly.
    if (point < 0) {
        if (plainDecimal(number, 15, whole))
            return negative ? -double(whole) : double(whole);
    } else if (point > 0 && number.size() <= 16 && plainDecimal(number.left(point), 15, whole)
               && plainDecimal(number.mid(point + 1), 15, fraction)) {
        // The size limit of 16 includes the point, so whole and fraction together have at most 15
        // digits. Texts such as ".5" (point at 0) or "5." (empty fraction) fail these checks and
        // fall back to Qt.
        const qsizetype decimals = number.size() - point - 1;
        // Example: "12.345" gives whole 12, fraction 345 and 3 decimals, so (12 * 1000 + 345) /
        // 1000 = 12345 / 1000.
        const double value = double(whole * uint64_t(powersOfTen[decimals]) + fraction) / powersOfTen[decimals];
        return negative ? -value : value;
    }
    // Exponents, leading plus signs, spaces and longer numbers are read here, and failure gives
    // 0.0.
    bool ok = false;
    const double value = text.toString().toDouble(&ok);
    return ok ? value : 0.0;
}

ObjectDictionaryParser::Attribute ObjectDictionaryParser::attributeOf(QStringView name)
{
    // The length and one character tell the names apart; the whole name is
    // then compared with that one only, at a length the compiler knows.
    const auto at = [name](qsizetype i) { return name[i].unicode(); };
    // sizeof of a char16_t literal counts its terminator, which is subtracted. The outer switch
    // has already made the lengths equal, so comparing that many bytes compares the whole name.
    const auto is = [name](Attribute attribute, const auto &text) {
        static_assert(sizeof(text[0]) == sizeof(QChar), "UTF-16 names");
        return std::memcmp(name.data(), text, sizeof(text) - sizeof(QChar)) == 0 ? attribute : Attribute::Unknown;
    };
    // Matching is case-sensitive, so "isReadOnly" is recognised and "IsReadOnly" is not. Any name
    // that fails the final comparison is Unknown.
    switch (name.size()) {
    case 4:
        switch (at(0)) {
        case u'N': return is(Attribute::Name, u"Name");
        case u'G': return is(Attribute::Gain, u"Gain");
        case u'U': return is(Attribute::Unit, u"Unit");
        case u'C': return is(Attribute::Code, u"Code");
        }
        break;
    case 5:
        switch (at(0)) {
        case u'I': return is(Attribute::Index, u"Index");
        case u'C': return is(Attribute::Class, u"Class");
        case u'V': return is(Attribute::Value, u"Value");
        }
        break;
    case 6:
        switch (at(0)) {
        case u'L': return is(Attribute::Length, u"Length");
        case u'N': return is(Attribute::Number, u"Number");
        }
        break;
    case 7:
        return is(Attribute::IsArray, u"IsArray");
    case 8:
        switch (at(0)) {
        case u'S': return is(Attribute::SubIndex, u"SubIndex");
        case u'E': return is(Attribute::EnumName, u"EnumName");
        }
        break;
    case 9:
        // Both nine-letter names start with "Bit", so the fourth character (O or L) tells them
        // apart.
        switch (at(3)) {
        case u'O': return is(Attribute::BitOffset, u"BitOffset");
        case u'L': return is(Attribute::BitLength, u"BitLength");
        }
        break;
    case 10:
        switch (at(0)) {
        case u'S': return is(Attribute::StructName, u"StructName");
        case u'i': return is(Attribute::IsReadOnly, u"isReadOnly");
        }
        break;
    case 11:
        return is(Attribute::Description, u"Description");
    case 12:
        switch (at(0)) {
        case u'F': return is(Attribute::FriendlyName, u"FriendlyName");
        case u'M': return is(Attribute::MaxArraySize, u"MaxArraySize");
        case u'D': return is(Attribute::DisplayGroup, u"DisplayGroup");
        }
        break;
    case 15:
        return is(Attribute::ObdIntroVersion, u"ObdIntroVersion");
    case 19:
        return is(Attribute::OutOfRangeEnumValue, u"OutOfRangeEnumValue");
    case 21:
        // The two names first differ at position 8: "Outsid eMin" has i there and "OutsideMax" has
        // a.
        switch (at(8)) {
        case u'i': return is(Attribute::OutsideMinDescription, u"OutsideMinDescription");
        case u'a': return is(Attribute::OutsideMaxDescription, u"OutsideMaxDescription");
        }
        break;
    default:
        break;
    }
    return Attribute::Unknown;
}

ObjectDictionaryParser::Attributes ObjectDictionaryParser::attributesOf(const QXmlStreamAttributes &attributes)
{
    Attributes known;
    // Names that attributeOf does not know are dropped by set. The stored values point into the
    // attribute list, so the caller must keep that list alive while the table is used.
    for (const QXmlStreamAttribute &a : attributes) {
        const QStringRef name = a.qualifiedName();
        known.set(attributeOf(QStringView(name.unicode(), name.size())), a.value());
    }
    return known;
}

namespace {

// The kinds an element name selects, by the name less its prefix
// ("MetaDataPoint" or "Field").
enum class Kind { Unknown, Numeric, Enumeration, VisibleString, OctetString, Structure, TimeOfDay };

// The kind an element name selects once its prefix is off; compared as
// attributeOf compares names.
Kind kindOf(QStringView kind, uint32_t *numericCode)
{
    // The caller has already matched the length to the literal's length, as in attributeOf.
    const auto is = [kind](const auto &text) {
        return std::memcmp(kind.data(), text, sizeof(text) - sizeof(QChar)) == 0;
    };
    switch (kind.size()) {
    case 2:
        *numericCode = is(u"I8") ? ObdDataType::I8 : is(u"U8") ? ObdDataType::U8 : ObdDataType::Unknown;
        break;
    case 3:
        *numericCode = is(u"I16")   ? ObdDataType::I16
                       : is(u"I32") ? ObdDataType::I32
                       : is(u"U16") ? ObdDataType::U16
                       : is(u"U32") ? ObdDataType::U32
                                    : ObdDataType::Unknown;
        break;
    case 4:
        return is(u"Enum") ? Kind::Enumeration : Kind::Unknown;
    case 6:
        return is(u"Struct") ? Kind::Structure : Kind::Unknown;
    case 9:
        return is(u"TimeOfDay") ? Kind::TimeOfDay : Kind::Unknown;
    case 11:
        return is(u"OctetString") ? Kind::OctetString : Kind::Unknown;
    case 13:
        return is(u"VisibleString") ? Kind::VisibleString : Kind::Unknown;
    default:
        return Kind::Unknown;
    }
    // Only the two- and three-letter cases reach here: they are numeric when the code is one of
    // the known integer types, such as "U16", and Unknown otherwise.
    return *numericCode == ObdDataType::Unknown ? Kind::Unknown : Kind::Numeric;
}

// The kind of an element named prefix + kind; unknown without the prefix.
template <size_t N> Kind kindOf(QStringView name, const char16_t (&prefix)[N], uint32_t *numericCode)
{
    // The prefix length without its terminator. For example, "MetaDataPointU32" strips 13
    // characters and leaves "U32".
    constexpr qsizetype length = N - 1;
    // The size check comes first, so memcmp never reads past a shorter name.
    if (name.size() < length || std::memcmp(name.data(), prefix, length * sizeof(QChar)) != 0)
        return Kind::Unknown;
    return kindOf(QStringView(name.data() + length, name.size() - length), numericCode);
}

using Attributes = ObjectDictionaryParser::Attributes;

uint32_t hexOf(const Attributes &attributes, Attribute attribute)
{
    // An absent attribute gives 0, and an unreadable one gives readHex's 0.
    return attributes.has(attribute) ? ObjectDictionaryParser::readHex(attributes.view(attribute)) : 0;
}

uint32_t decimalOf(const Attributes &attributes, Attribute attribute)
{
    return attributes.has(attribute) ? ObjectDictionaryParser::readDecimal(attributes.view(attribute)) : 0;
}

bool flagOf(const Attributes &attributes, Attribute attribute)
{
    // An absent attribute gives an empty view, so only an exact "True" is true.
    return ObjectDictionaryParser::readFlag(attributes.view(attribute));
}

// The texts of an element's attributes, copied into the dictionary's arena;
// null for an absent attribute.
struct ArenaTexts
{
    // References only: an ArenaTexts lives for one createEntry or createField call and must not
    // outlast the attribute table.
    ObdArena &arena;
    const Attributes &attributes;

    // One copy for all equal texts.
    ObdText shared(Attribute attribute) const
    {
        return attributes.has(attribute) ? arena.sharedText(attributes.view(attribute)) : ObdText();
    }
    ObdText own(Attribute attribute) const
    {
        return attributes.has(attribute) ? arena.text(attributes.view(attribute)) : ObdText();
    }
};

} // namespace

ObdMetaDataPoint *ObjectDictionaryParser::createEntry(ObjectDictionary *dictionary, QStringView name,
                                                     const Attributes &attributes)
{
    // Texts that many entries share are kept once; names and descriptions
    // are each entry's own.
    const ArenaTexts texts {dictionary->arena(), attributes};
    // Written by kindOf only for the numeric kinds, and read only in the Numeric case.
    uint32_t numericCode = ObdDataType::Unknown;
    ObdMetaDataPoint *entry = nullptr;
    const Kind kind = kindOf(name, u"MetaDataPoint", &numericCode);
    switch (kind) {
    case Kind::Numeric: {
        // Gain is set only when the attribute is present; otherwise the value the constructor
        // gives stays.
        auto *numeric = dictionary->make<ObdMetaDataPointNumeric>(numericCode, 0u, 0u);
        if (attributes.has(Attribute::Gain))
            numeric->Gain = readDouble(attributes.view(Attribute::Gain));
        numeric->Unit = texts.shared(Attribute::Unit);
        numeric->DisplayGroup = texts.shared(Attribute::DisplayGroup);
        numeric->OutOfRangeEnumValue = texts.shared(Attribute::OutOfRangeEnumValue);
        entry = numeric;
        break;
    }
    case Kind::Enumeration: {
        auto *enumeration = dictionary->make<ObdMetaDataPointEnum>();
        enumeration->EnumName = texts.shared(Attribute::EnumName);
        entry = enumeration;
        break;
    }
    case Kind::VisibleString:
    case Kind::OctetString: {
        auto *text = dictionary->make<ObdMetaDataPointString>(
            kind == Kind::VisibleString ? ObdDataType::VisibleString : ObdDataType::OctetString);
        text->Length = decimalOf(attributes, Attribute::Length);
        entry = text;
        break;
    }
    case Kind::Structure: {
        auto *structure = dictionary->make<ObdMetaDataPointStructure>();
        structure->StructName = texts.shared(Attribute::StructName);
        entry = structure;
        break;
    }
    case Kind::TimeOfDay:
        entry = dictionary->make<ObdMetaDataPointTimestamp>();
        break;
    // An element name with no known kind still becomes an entry, so the data point, its name and
    // its indices are kept.
    case Kind::Unknown:
        entry = dictionary->make<ObdMetaDataPointUnknown>();
        break;
    }
    // The attributes common to all kinds are set after the switch, so every kind gets them, the
    // unknown one included. The enum and structure names set above are bound to their objects
    // later, in bindEnums and bindStructures.
    entry->Name = texts.own(Attribute::Name);
    entry->FriendlyName = texts.own(Attribute::FriendlyName);
    entry->Description = texts.own(Attribute::Description);
    entry->Class = texts.shared(Attribute::Class);
    entry->IsArray = flagOf(attributes, Attribute::IsArray);
    entry->MaxArraySize = hexOf(attributes, Attribute::MaxArraySize);
    entry->isReadOnly = flagOf(attributes, Attribute::IsReadOnly);
    return entry;
}

// Built the same way as createEntry, with the "Field" prefix and the field's own kinds.
StructureField *ObjectDictionaryParser::createField(ObjectDictionary *dictionary, QStringView name,
                                                   const Attributes &attributes)
{
    const ArenaTexts texts {dictionary->arena(), attributes};
    uint32_t numericCode = ObdDataType::Unknown;
    StructureField *field = nullptr;
    const Kind kind = kindOf(name, u"Field", &numericCode);
    switch (kind) {
    case Kind::Numeric: {
        auto *numeric = dictionary->make<StructureFieldNumeric>(numericCode);
        if (attributes.has(Attribute::Gain))
            numeric->Gain = readDouble(attributes.view(Attribute::Gain));
        numeric->Unit = texts.shared(Attribute::Unit);
        numeric->DisplayGroup = texts.shared(Attribute::DisplayGroup);
        field = numeric;
        break;
    }
    case Kind::Enumeration: {
        auto *enumeration = dictionary->make<StructureFieldEnum>();
        enumeration->EnumName = texts.shared(Attribute::EnumName);
        field = enumeration;
        break;
    }
    case Kind::VisibleString:
    case Kind::OctetString: {
        auto *text =
            dictionary->make<StructureFieldString>(kind == Kind::VisibleString ? ObdDataType::VisibleString
                                                                               : ObdDataType::OctetString);
        text->Length = decimalOf(attributes, Attribute::Length);
        field = text;
        break;
    }
    case Kind::TimeOfDay:
        // A time-of-day field needs no attributes of its own, so a plain StructureField with the
        // type code is enough.
        field = dictionary->make<StructureField>(uint32_t(ObdDataType::TimeOfDay));
        break;
    case Kind::Structure: // no field kind
    case Kind::Unknown:
        field = dictionary->make<StructureField>(uint32_t(ObdDataType::Unknown));
        break;
    }
    // A field keeps its own name and description texts. An absent BitOffset or BitLength gives 0.
    field->Name = texts.own(Attribute::Name);
    field->Description = texts.own(Attribute::Description);
    field->BitOffset = decimalOf(attributes, Attribute::BitOffset);
    field->BitLength = decimalOf(attributes, Attribute::BitLength);
    return field;
}

QString ObjectDictionaryParser::attribute(const char *name) const
{
    // An absent attribute gives an empty reference, and so an empty QString.
    return reader.attributes().value(QLatin1String(name)).toString();
}

ObdText ObjectDictionaryParser::arenaAttribute(const char *name)
{
    const QStringRef value = reader.attributes().value(QLatin1String(name));
    // Absent gives a null ObdText. A present but empty value is still copied, so the two cases
    // stay apart.
    return value.isNull() ? ObdText() : dictionary->arena().text(viewOf(value));
}

bool ObjectDictionaryParser::hasAttribute(const char *name) const
{
    return reader.attributes().hasAttribute(QLatin1String(name));
}

ObjectDictionary *ObjectDictionaryParser::parseXML(const QString &path)
{
    // A failed open still runs the empty-dictionary check below and returns the dictionary
    // unchanged.
    fileName = path;
    QFile file(path);
    // Not in text mode: the XML reader turns line ends into one form itself.
    if (!file.open(QIODevice::ReadOnly)) {
        // A file that cannot be opened is logged as critical, and the empty dictionary is
        // returned.
        LOGF(LogLevel::Critical, "Cannot open OPD: %s", qPrintable(path));
    } else {
        // Room for the entries up front, estimated from the file (an entry
        // takes some 256 bytes of it): growing the array step by step
        // would copy it and touch twice the memory. Room never used is never
        // touched.
        dictionary->dataPoints.reserve(int(qMin<qint64>(file.size() / 256, 1 << 20)));
        // The estimate divides the file size by 256: for example, a 2 MiB file gives room for 8192
        // entries. The cap is 1 << 20 entries.
        reader.setDevice(&file);
        // A file whose first element is not Configuration is not read, but completion still runs
        // on the empty dictionary.
        if (reader.readNextStartElement() && reader.name() == QLatin1String("Configuration")) {
            // Each parse method returns at its section's end tag, so this loop goes on to the next
            // section. Unknown sections are skipped whole.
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
        // Completion runs even when the file was malformed, so whatever was read before the error
        // is still indexed and bound.
        completeDictionary(dictionary);
        // Clears the reader's state and its pointer to the local file before the file goes out of
        // scope.
        reader.clear();
        file.close();
    }
    // The check covers both an unreadable file and a file without data points.
    if (dictionary->dataPoints.isEmpty())
        LOGF(LogLevel::Critical, "No Datapoints found in OPD");
    return dictionary;
}

void ObjectDictionaryParser::parseProperties()
{
    while (reader.readNextStartElement()) {
        // A Property is kept only when it has both Name and Value. It is skipped either way,
        // because its content is never read.
        if (reader.name() == QLatin1String("Property") && hasAttribute("Name") && hasAttribute("Value"))
            dictionary->properties.append(OBDProperty {attribute("Name"), attribute("Value")});
        reader.skipCurrentElement();
    }
}

void ObjectDictionaryParser::parseMetaDataPoints()
{
    // Every child of the section becomes an entry, whatever its name. Unknown names become unknown
    // entries through createEntry.
    while (reader.readNextStartElement()) {
        {
            // Let go of the attributes before reading on, or the reader
            // copies them.
            const QXmlStreamAttributes xmlAttributes = reader.attributes();
            const Attributes attributes = attributesOf(xmlAttributes);
            // The kind comes from the element name and the rest from the table, whose values stay
            // valid while xmlAttributes lives.
            ObdMetaDataPoint *entry = createEntry(dictionary, reader.name(), attributes);
            // Index and SubIndex are set before the entry is handed to addDataPoint.
            parseGenericMetaDataPoint(entry, attributes);
            dictionary->addDataPoint(entry);
        }
        // Data point elements are not read further, so any content they have is skipped.
        reader.skipCurrentElement();
    }
}

void ObjectDictionaryParser::parseGenericMetaDataPoint(ObdMetaDataPoint *entry, const Attributes &attributes)
{
    // A present Index that is not readable hex gets readHex's 0, with no warning. Only an absent
    // one gets kMissingIndex.
    if (attributes.has(Attribute::Index)) {
        entry->Index = readHex(attributes.view(Attribute::Index));
    } else {
        LOGF(LogLevel::Warning, "Cannot parse data point index");
        entry->Index = kMissingIndex;
    }
    if (attributes.has(Attribute::SubIndex)) {
        entry->SubIndex = readHex(attributes.view(Attribute::SubIndex));
    } else {
        LOGF(LogLevel::Warning, "Cannot parse data point SubIndex");
        entry->SubIndex = kMissingIndex;
    }
}

// Every child of the Structures section is taken as one structure and each of its children as one
// field, whatever their element names are.
void ObjectDictionaryParser::parseStructures()
{
    while (reader.readNextStartElement()) {
        // The new structure is handed to addStructure once its inner loop ends.
        auto *structure = new Structure();
        structure->Name = attribute("Name");
        // This inner loop uses up the structure's children and stops at its end tag, so the
        // structure needs no skip of its own.
        while (reader.readNextStartElement()) {
            {
                // Let go of the attributes before reading on, or the reader
                // copies them.
                const QXmlStreamAttributes xmlAttributes = reader.attributes();
                structure->fields.append(createField(dictionary, reader.name(), attributesOf(xmlAttributes)));
            }
            reader.skipCurrentElement();
        }
        dictionary->addStructure(structure);
    }
}

void ObjectDictionaryParser::parseEnums()
{
    // parseEnum reads the Enum up to its end tag itself. Other children, and Enums without a Name,
    // are skipped.
    while (reader.readNextStartElement()) {
        if (reader.name() == QLatin1String("Enum") && hasAttribute("Name"))
            parseEnum();
        else
            reader.skipCurrentElement();
    }
}

void ObjectDictionaryParser::parseEnum()
{
    // The reference to the last element is used while the enum is read. Nothing else is appended
    // to enums in that time.
    dictionary->enums.append(Enum());
    Enum &e = dictionary->enums.last();
    e.Name = arenaAttribute("Name");
    if (hasAttribute("OutsideMinDescription"))
        e.OutsideMinDescription = arenaAttribute("OutsideMinDescription");
    else
        LOGF(LogLevel::Warning, "Cannot find outside minimum description for enum name: %s", qPrintable(e.Name));
    if (hasAttribute("OutsideMaxDescription"))
        e.OutsideMaxDescription = arenaAttribute("OutsideMaxDescription");
    else
        LOGF(LogLevel::Warning, "Cannot find outside maximum description for enum name: %s", qPrintable(e.Name));
    // Gathered first and then copied once: the values take one block of the
    // exact size instead of a growing one.
    values.clear();
    // Children other than EnumValue are skipped. An EnumValue without a Value attribute gets 0.
    while (reader.readNextStartElement()) {
        if (reader.name() == QLatin1String("EnumValue")) {
            values.append(EnumValue());
            EnumValue &value = values.last();
            const QXmlStreamAttributes xmlAttributes = reader.attributes();
            const Attributes attributes = attributesOf(xmlAttributes);
            value.Value = attributes.has(Attribute::Value) ? readSignedDecimal(attributes.view(Attribute::Value)) : 0;
            ObdArena &arena = dictionary->arena();
            if (attributes.has(Attribute::Description))
                value.Description = arena.sharedText(attributes.view(Attribute::Description));
            if (attributes.has(Attribute::ObdIntroVersion))
                value.ObdIntroVersion = arena.sharedText(attributes.view(Attribute::ObdIntroVersion));
        }
        reader.skipCurrentElement();
    }
    // The gathered values are copied into one exactly sized vector. The member buffer keeps its
    // space for the next enum.
    e.values = QVector<EnumValue>(values.cbegin(), values.cend());
}

void ObjectDictionaryParser::parseFunctionGroups()
{
    while (reader.readNextStartElement()) {
        // Groups without a Name, and other elements, are skipped whole.
        if (reader.name() != QLatin1String("FunctionGroup") || !hasAttribute("Name")) {
            reader.skipCurrentElement();
            continue;
        }
        FunctionGroup group;
        group.Name = attribute("Name");
        group.Description = attribute("Description");
        // The id is made from the Number text as it stands, and is empty when the attribute is
        // absent.
        group.id = FunctionGroupTypeId(attribute("Number"));
        refs.clear();
        while (reader.readNextStartElement()) {
            if (reader.name() == QLatin1String("MetaDataPointRef")) {
                const QXmlStreamAttributes attributes = reader.attributes();
                // Only the first Name attribute of a reference counts. A reference without a Name
                // adds nothing to refs, so it is not counted at binding.
                for (const QXmlStreamAttribute &a : attributes) {
                    if (a.qualifiedName() == QLatin1String("Name")) {
                        // Each reference name is copied into the arena. The stored names are
                        // matched to data points by name in bindDatapointsToFunctionGroups.
                        refs.append(dictionary->arena().text(viewOf(a.value())));
                        break;
                    }
                }
            }
            reader.skipCurrentElement();
        }
        // Only the names are stored here. bindDatapointsToFunctionGroups turns them into entries
        // after the whole file is read.
        group.dataPointRefs = QVector<ObdText>(refs.cbegin(), refs.cend());
        dictionary->functionGroups.append(group);
    }
}

void ObjectDictionaryParser::parseErrorCategories()
{
    // Categories without a Name, and other elements, are skipped whole.
    while (reader.readNextStartElement()) {
        if (reader.name() != QLatin1String("ErrorCategory") || !hasAttribute("Name")) {
            reader.skipCurrentElement();
            continue;
        }
        ErrorCategory category;
        category.Name = attribute("Name");
        category.Description = attribute("Description");
        // The QString becomes a view for readDecimal. An absent Code is empty and reads as 0.
        category.Code = readDecimal(attribute("Code"));
        // Only ErrorCodes children are read: their ErrorCode elements are added to this category.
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
            // An absent or unreadable Code reads as 0. A missing description leaves the code's own
            // default and logs a warning.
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
    // The steps run in this order. buildFunctionGroupIndex stores positions in functionGroups, so
    // the groups must all be read before it runs.
    buildNameIndex(dictionary);
    bindStructureFieldEnums(dictionary);
    bindStructures(dictionary);
    bindEnums(dictionary);
    bindDatapointsToFunctionGroups(dictionary);
    buildFunctionGroupIndex(dictionary);
}

void ObjectDictionaryParser::buildNameIndex(ObjectDictionary *dictionary)
{
    // The index items are allocated in the dictionary's arena, like the texts they refer to.
    ObdNameIndex::Items named {ObdArena::Allocator<ObdNameIndex::Item>(&dictionary->arena())};
    named.reserve(size_t(dictionary->dataPoints.size()));
    for (auto it = dictionary->dataPoints.constBegin(); it != dictionary->dataPoints.constEnd(); ++it)
        named.push_back(ObdNameIndex::Item {it.value()->Name, it.key()});
    // Equal names in key order, so that the last of them has the highest key.
    // Files often list their entries in name order already: then there is
    // nothing to sort.
    const auto before = [](const ObdNameIndex::Item &a, const ObdNameIndex::Item &b) {
        const int order = a.name.compare(b.name);
        return order < 0 || (order == 0 && a.key < b.key);
    };
    // Example: A with key 5, A with key 2 and B with key 3 sort to A2, A5, B3.
    if (!std::is_sorted(named.begin(), named.end(), before))
        std::sort(named.begin(), named.end(), before);
    // Duplicates are removed in place: only the last of each run of equal names is kept, which is
    // the one with the highest key. In the example, A5 and B3 remain.
    size_t kept = 0;
    for (size_t i = 0; i < named.size(); ++i) {
        // An item is dropped when the next one has the same name, so the last of each run
        // survives.
        if (i + 1 < named.size() && named[i + 1].name.equals(named[i].name))
            continue;
        if (kept != i)
            named[kept] = std::move(named[i]);
        ++kept;
    }
    // The tail left behind by the moves is cut off, and the index takes over the items.
    named.erase(named.begin() + std::ptrdiff_t(kept), named.end());
    dictionary->nameIndex.assign(std::move(named));
}

void ObjectDictionaryParser::bindStructureFieldEnums(ObjectDictionary *dictionary)
{
    // One table serves all structures. A field whose enum name is not found gets a null
    // enumeration.
    const EnumsByName byName(dictionary);
    for (Structure *structure : qAsConst(dictionary->structures)) {
        for (StructureField *field : qAsConst(structure->fields)) {
            // The type code first: it rules out most fields without a cast.
            if (field->dataType != ObdDataType::Enumeration)
                continue;
            // Only fields of the enum field class are bound. A field with the enum type code but
            // another class stays unbound.
            if (auto *f = dynamic_cast<StructureFieldEnum *>(field))
                f->enumeration = byName.value(f->EnumName);
        }
    }
}

void ObjectDictionaryParser::bindStructures(ObjectDictionary *dictionary)
{
    for (ObdMetaDataPoint *entry : qAsConst(dictionary->dataPoints)) {
        if (entry->dataType != ObdDataType::Structure)
            continue;
        // A structure name that is not among the structures gives a null structure.
        if (auto *s = dynamic_cast<ObdMetaDataPointStructure *>(entry))
            s->structure = dictionary->structures.value(s->StructName, nullptr);
    }
}

void ObjectDictionaryParser::bindEnums(ObjectDictionary *dictionary)
{
    const EnumsByName byName(dictionary);
    for (ObdMetaDataPoint *entry : qAsConst(dictionary->dataPoints)) {
        if (entry->dataType != ObdDataType::Enumeration)
            continue;
        // An unknown enum name leaves enumeration null, through EnumsByName::value.
        if (auto *e = dynamic_cast<ObdMetaDataPointEnum *>(entry))
            e->enumeration = byName.value(e->EnumName);
    }
}

void ObjectDictionaryParser::bindDatapointsToFunctionGroups(ObjectDictionary *dictionary)
{
    // The entries by name, hashed: one probe per reference, where a search
    // of the name index reads a name from elsewhere in memory at every step.
    // Taken in key order, the later entry of a name replacing the earlier,
    // they are the entries the name index gives.
    struct Slot
    {
        uint32_t hash = 0; // 0: free
        uint32_t position = 0;
    };
    const ObdEntryMap &entries = dictionary->dataPoints;
    // The slot count is a power of two, at least 16 and at least one and a half times the entry
    // count. For example, 1000 entries need 1500 slots, which gives 2048.
    size_t size = 16;
    while (size < size_t(entries.size()) + size_t(entries.size()) / 2)
        size *= 2;
    std::vector<Slot> byName(size);
    const size_t mask = size - 1;
    // The slot stores a position rather than a pointer, and each name comparison reads the entry
    // at that position.
    const auto slotOf = [&byName, &entries, mask](const ObdText &name, uint32_t hash) -> Slot & {
        size_t slot = hash & mask;
        while (byName[slot].hash != 0
               && !(byName[slot].hash == hash && entries.at(int(byName[slot].position))->Name.equals(name)))
            slot = (slot + 1) & mask;
        return byName[slot];
    };
    for (int i = 0; i < entries.size(); ++i) {
        const ObdText &name = entries.at(i)->Name;
        const uint32_t hash = name.hash();
        // Entries are taken by position. A later entry with an equal name finds the earlier slot
        // and overwrites it.
        slotOf(name, hash) = Slot {hash, uint32_t(i)};
    }

    for (FunctionGroup &group : dictionary->functionGroups) {
        // The list is rebuilt from the references each time, so running this again does not add
        // items twice.
        group.dataPoints.clear();
        group.dataPoints.reserve(group.dataPointRefs.size());
        for (const ObdText &ref : qAsConst(group.dataPointRefs)) {
            const Slot &found = slotOf(ref, ref.hash());
            // A free slot means no entry has this name.
            if (found.hash != 0) {
                group.dataPoints.append(entries.at(int(found.position)));
            } else {
                LOGF(LogLevel::Warning, "OBD-Error: FunctionGroup: %s contains unknown DP-name: %s",
                     qPrintable(group.Name), qPrintable(ref));
                // A null is added for each unknown name, so dataPoints keeps one item per
                // reference, at the same positions as dataPointRefs.
                group.dataPoints.append(nullptr);
            }
        }
    }
}

void ObjectDictionaryParser::buildFunctionGroupIndex(ObjectDictionary *dictionary)
{
    // The index maps each group's id key to the group's position in functionGroups.
    dictionary->functionGroupIndex.clear();
    for (int i = 0; i < dictionary->functionGroups.size(); ++i)
        dictionary->functionGroupIndex.insert(dictionary->functionGroups.at(i).id.toKey(), i);
}
