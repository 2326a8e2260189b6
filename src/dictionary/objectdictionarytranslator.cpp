/*
 * Writes the texts of a translation XML file into an ObjectDictionary that is already loaded,
 * using one QXmlStreamReader. parseXML opens the file, requires the root element Translations and
 * hands each section below it to a reader chosen by tag name. Every section reader loops over
 * start tags until readNextStartTag meets and consumes its section's end tag, so all readers share
 * one reader position and leave it at the next sibling. Entries are found by name, value or code,
 * through searchAfter or a wrapping cursor that starts after the last match; unknown sections and
 * unmatched entries are logged and skipped.
 */
#include "dictionary/objectdictionarytranslator.h"

#include "dictionary/objectdictionary.h"
#include "dictionary/objectdictionaryhelper.h"
#include "dictionary/objectdictionaryparser.h"
#include "foundation/logger.h"

#include <QFile>

namespace {

// Position of the first entry matching, searched after the entry matched last
// and then from the start up to it; the entry matched last is never compared.
// Files that list their entries in dictionary order thus need about one
// comparison per element.
template <typename List, typename Match> int searchAfter(const List &list, int last, Match matches)
{
    // With last at -1 this loop covers the whole list and the second loop none; with last 2 in a
    // list of five, indices are compared in the order 3, 4, 0, 1.
    for (int i = last + 1; i < list.size(); ++i) {
        if (matches(list.at(i)))
            return i;
    }
    for (int i = 0; i < last; ++i) {
        if (matches(list.at(i)))
            return i;
    }
    return -1;
}

} // namespace

bool ObjectDictionaryTranslator::parseXML(const QString &path, ObjectDictionary *dict)
{
    fileName = path;
    dictionary = dict;
    // A missing or unreadable file is logged and gives false before anything in the dictionary
    // changes.
    if (!QFile::exists(path)) {
        LOGF(LogLevel::Error, "OBD translation %s does not exist", path.toUtf8().constData());
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        LOGF(LogLevel::Error, "OBD translation %s could not be openend for reading", path.toUtf8().constData());
        return false;
    }
    // Detached again below before the local file is destroyed, so the reader keeps no pointer to
    // it.
    reader.setDevice(&file);
    // A root with any other name, or a file with no element, leaves the dictionary untouched and
    // the method still returns true.
    if (readNextStartTag() && isAt("Translations")) {
        // Each section reader returns only after consuming its section's end tag, so this call
        // reaches the next sibling section or the end of Translations.
        while (readNextStartTag()) {
            if (isAt("Properties")) {
                parseProperties();
            } else if (isAt("Enums")) {
                parseEnums();
            } else if (isAt("ErrorCategories")) {
                parseErrorCodes();
            } else if (isAt("FunctionGroups")) {
                parseFunctionGroups();
            } else if (isAt("MetaDataPoints")) {
                parseMetaDataPoints();
            } else if (isAt("Structures")) {
                parseStructures();
            } else {
                // An unknown section is logged with its line and skipped with all its children.
                LOGF(LogLevel::Warning, "Could not Parse: %s --> %s at line %d", qPrintable(reader.name().toString()),
                     qPrintable(reader.tokenString()), line());
                skip();
            }
        }
    }
    reader.setDevice(nullptr);
    file.close();
    return true;
}

// Stops at the next start or end tag: true at a start tag, false at an end tag
// (which is consumed), at the end of the stream or at an error.
bool ObjectDictionaryTranslator::readNextStartTag()
{
    return reader.readNextStartElement();
}

QString ObjectDictionaryTranslator::readText(bool simplify)
{
    // readElementText leaves the reader at this element's end tag; simplified trims the ends and
    // turns each run of blanks and line breaks into one space, so "  a\n  b " becomes "a b".
    const QString text = reader.readElementText();
    return simplify ? text.simplified() : text;
}

// Short, medium and long text, each taken only when the next start tag carries
// its name; a tag of another name is left where it is.
template <typename Text>
void ObjectDictionaryTranslator::readThreeTexts(Text &shortText, Text &mediumText, Text &longText, bool simplify)
{
    if (readNextStartTag() && isAt("ShortDescription"))
        shortText = readText(simplify);
    // After readText the reader stands at the previous element's end tag, so this call finds the
    // following sibling; the three texts must come in this order.
    if (readNextStartTag() && isAt("MediumDescription"))
        mediumText = readText(simplify);
    if (readNextStartTag() && isAt("LongDescription"))
        longText = readText(simplify);
}

// Reads on to the end tag of the element the reader is in.
void ObjectDictionaryTranslator::skip()
{
    reader.skipCurrentElement();
}

QString ObjectDictionaryTranslator::attribute(const char *name) const
{
    // An absent attribute yields an empty string, so callers that must tell absence apart use
    // hasAttribute.
    return reader.attributes().value(QLatin1String(name)).toString();
}

bool ObjectDictionaryTranslator::hasAttribute(const char *name) const
{
    return reader.attributes().hasAttribute(QLatin1String(name));
}

bool ObjectDictionaryTranslator::isAt(const char *name) const
{
    return reader.name() == QLatin1String(name);
}

int ObjectDictionaryTranslator::line() const
{
    return static_cast<int>(reader.lineNumber());
}

void ObjectDictionaryTranslator::parseProperties()
{
    while (readNextStartTag()) {
        // Properties are appended, never merged: a Name that appears twice, or already existed,
        // yields two entries.
        if (isAt("Property") && hasAttribute("Name") && hasAttribute("Value")) {
            dictionary->properties.append(OBDProperty{attribute("Name"), attribute("Value")});
            skip();
        }
    }
}

void ObjectDictionaryTranslator::parseEnums()
{
    int last = -1;
    while (readNextStartTag()) {
        if (!isAt("Enum"))
            continue;
        const QString name = attribute("Name");
        const int found = searchAfter(dictionary->enums, last, [&](const Enum &e) { return e.Name == name; });
        if (found < 0) {
            LOGF(LogLevel::Warning, "Enum not found: %s at line %d", qPrintable(name), line());
            // The unmatched enum is skipped with its values, so its EnumValue tags are never
            // applied to another enum.
            skip();
            continue;
        }
        // Updated only on a match, so an unknown entry leaves the expected order where it was.
        last = found;
        // Reads the EnumValue children and returns after consuming the Enum end tag.
        parseEnumTranslations(dictionary->enums[found]);
    }
}

void ObjectDictionaryTranslator::parseEnumTranslations(Enum &enumeration)
{
    enumeration.OutsideMinTranslation = attribute("OutsideMinDescription");
    enumeration.OutsideMaxTranslation = attribute("OutsideMaxDescription");
    int last = -1;
    while (readNextStartTag()) {
        if (!isAt("EnumValue"))
            continue;
        const int32_t value = ObjectDictionaryParser::readSignedDecimal(attribute("Value"));
        const int found =
            searchAfter(enumeration.values, last, [value](const EnumValue &v) { return v.Value == value; });
        if (found < 0) {
            LOGF(LogLevel::Warning, "Enum translation not found: %s at line: %d", qPrintable(attribute("Description")),
                 line());
        } else {
            last = found;
            enumeration.values[found].Translation = attribute("Description");
        }
        // Every EnumValue is skipped, matched or not, which also passes over any children it has.
        skip();
    }
}

void ObjectDictionaryTranslator::parseErrorCodes()
{
    int last = -1;
    while (readNextStartTag()) {
        if (!isAt("ErrorCategory"))
            continue;
        const uint32_t code = ObjectDictionaryParser::readDecimal(attribute("Code"));
        const int found =
            searchAfter(dictionary->errorCategories, last, [code](const ErrorCategory &c) { return c.Code == code; });
        if (found < 0) {
            LOGF(LogLevel::Warning, "ErrorCategory not found: %d at line %d", static_cast<int>(code), line());
            skip();
            continue;
        }
        last = found;
        parseErrorCategoryTranslations(dictionary->errorCategories[found]);
    }
}

void ObjectDictionaryTranslator::parseErrorCategoryTranslations(ErrorCategory &category)
{
    // The category's own texts are read first; they must precede its ErrorCodes block.
    readThreeTexts(category.ShortDescription, category.MediumDescription, category.LongDescription);
    while (readNextStartTag()) {
        if (!isAt("ErrorCodes"))
            continue;
        int last = -1;
        while (readNextStartTag()) {
            if (!isAt("ErrorCode"))
                continue;
            const uint32_t code = ObjectDictionaryParser::readDecimal(attribute("Code"));
            const int found =
                searchAfter(category.errorCodes, last, [code](const ErrorCode &c) { return c.Code == code; });
            if (found < 0) {
                LOGF(LogLevel::Warning, "ErrorCode not found: %d at line: %d", static_cast<int>(code), line());
            } else {
                last = found;
                readDescriptions(category.errorCodes[found]);
            }
            skip();
        }
    }
}

void ObjectDictionaryTranslator::readDescriptions(ErrorCode &code)
{
    readThreeTexts(code.ShortDescription, code.MediumDescription, code.LongDescription);
}

void ObjectDictionaryTranslator::parseFunctionGroups()
{
    QList<FunctionGroup> &groups = dictionary->functionGroups;
    // cursor is the next group to compare and mark the group matched last, where a search gives
    // up; both start at 0, so the first search covers every group.
    int cursor = 0;
    int mark = 0;
    while (readNextStartTag()) {
        if (!isAt("FunctionGroup"))
            continue;
        const FunctionGroupTypeId id(attribute("Number"));
        // Guards the modulo and the index below against an empty list.
        if (groups.isEmpty()) {
            LOGF(LogLevel::Warning, "Functongroup (%s) is not found!",
                 qPrintable(ObjectDictionaryHelper::functionGroupKeyText(id)));
            skip();
            continue;
        }
        // Searches on from the group matched last, each group at most once.
        for (;;) {
            bool applied = false;
            FunctionGroup &group = groups[cursor];
            if (group.id == id) {
                if (readNextStartTag() && isAt("Name"))
                    readThreeTexts(group.ShortName, group.MediumName, group.LongName);
                // After a complete Name block this meets the end tag of Name.
                if (readNextStartTag() && isAt("Description"))
                    readThreeTexts(group.ShortDescription, group.MediumDescription, group.LongDescription);
                skip();
                mark = cursor;
                applied = true;
            }
            // With four groups and the last match at 1, cursor is 2 and mark 1: a search for an
            // unknown id compares groups 2, 3 and 0 and stops when the cursor wraps to 1.
            cursor = (cursor + 1) % groups.size();
            if (applied)
                break;
            if (cursor == mark) {
                LOGF(LogLevel::Warning, "Functongroup (%s) is not found!",
                     qPrintable(ObjectDictionaryHelper::functionGroupKeyText(id)));
                skip();
                break;
            }
        }
    }
}

void ObjectDictionaryTranslator::parseMetaDataPoints()
{
    // Entries in key order, searched like the function groups.
    const QList<ObdMetaDataPoint *> entries = dictionary->dataPoints.values();
    // The same cursor and mark scheme as in parseFunctionGroups, over the copied pointer list; the
    // texts are written through the pointers into the dictionary's entries.
    int cursor = 0;
    int mark = 0;
    while (readNextStartTag()) {
        if (!isAt("MetaDataPoint"))
            continue;
        const QString name = attribute("Name");
        if (entries.isEmpty()) {
            LOGF(LogLevel::Warning, "metaDataPointName not found: %s", qPrintable(name));
            skip();
            continue;
        }
        for (;;) {
            bool applied = false;
            ObdMetaDataPoint *entry = entries.at(cursor);
            if (entry->Name == name) {
                // Unlike a function group, a data point has its three texts directly below it,
                // without a Name or Description wrapper.
                readThreeTexts(entry->ShortDescription, entry->MediumDescription, entry->LongDescription);
                skip();
                mark = cursor;
                applied = true;
            }
            cursor = (cursor + 1) % entries.size();
            if (applied)
                break;
            if (cursor == mark) {
                LOGF(LogLevel::Warning, "metaDataPointName not found: %s", qPrintable(name));
                skip();
                break;
            }
        }
    }
}

void ObjectDictionaryTranslator::parseStructures()
{
    while (readNextStartTag()) {
        if (!isAt("Structure"))
            continue;
        const QString name = attribute("Name");
        // Structures are looked up by name directly, so no search order is kept; null means no
        // such structure.
        Structure *structure = dictionary->structures.value(name, nullptr);
        if (!structure) {
            LOGF(LogLevel::Warning, "Structure not found: %s at line %d", qPrintable(name), line());
            skip();
            continue;
        }
        parseStructureTranslations(*structure);
    }
}

void ObjectDictionaryTranslator::parseStructureTranslations(Structure &structure)
{
    int last = -1;
    while (readNextStartTag()) {
        if (!isAt("Field"))
            continue;
        const QString name = attribute("Name");
        // Fields are held as pointers and matched by their Name, continuing after the field
        // matched last.
        const int found =
            searchAfter(structure.fields, last, [&name](const StructureField *f) { return f->Name == name; });
        if (found < 0) {
            LOGF(LogLevel::Warning, "Structure translation not found: %s at line: %d",
                 qPrintable(attribute("Description")), line());
        } else {
            last = found;
            StructureField *field = structure.fields.at(found);
            // Field texts keep their line breaks and blanks.
            readThreeTexts(field->ShortDescription, field->MediumDescription, field->LongDescription, false);
        }
        skip();
    }
}
