/*
 * Shows the fields of one structure datapoint as read-only text rows. onEntry reads the value from
 * the device, walks its fields in order and asks fieldText for each field's text. fieldText picks
 * the conversion by the field's kind: numeric, enumeration or string. For the structure named by
 * LinkedRoomUnit it formats the numeric field as an address instead of a number. Without a
 * structure datapoint or a structure name, onEntry only publishes the properties.
 */
#include "editors/structureinputdatamodel.h"

#include "app/menuitemrepresentation.h"
#include "datapoints/imetadatapoint.h"
#include "datapoints/imetadatapointstructure.h"
#include "datapoints/kvostruct.h"
#include "dictionary/datapointvaluetext.h"
#include "dictionary/objectdictionaryhelper.h"
#include "foundation/logger.h"

#include <cmath>

namespace {

constexpr uint32_t MostBitsShown = 32;
// Its numeric field holds the linked unit's address, not a number.
const char LinkedRoomUnit[] = "ZoneLinkedRoomUnit";

// "<b3><b2><b0 b1>": two decimal places each for the two high bytes, then
// the two low bytes swapped as four hexadecimal digits.
QString roomUnitAddress(uint32_t raw)
{
    // For raw 0x0C223412 the bytes give 12, 34 and 0x1234, so the text is "12341234".
    const uint32_t b0 = raw & 0xFF;
    const uint32_t b1 = (raw >> 8) & 0xFF;
    const uint32_t b2 = (raw >> 16) & 0xFF;
    const uint32_t b3 = (raw >> 24) & 0xFF;
    return QStringLiteral("%1%2%3")
        .arg(b3, 2, 10, QLatin1Char('0'))
        .arg(b2, 2, 10, QLatin1Char('0'))
        .arg(b0 * 256 + b1, 4, 16, QLatin1Char('0'));
}

} // namespace

StructureInputDataModel::StructureInputDataModel(IMetaDataPointStructure *dataPoint, const QString &title,
                                                 const QString &description)
    : DatapointInputDataModel(dataPoint, title, description)
    , m_structure(dataPoint)
{}

StructureInputDataModel::~StructureInputDataModel() = default;

QString StructureInputDataModel::fieldText(const KVOstruct &value, int index, const StructureField *field,
                                           const QString &structureName)
{
    if (const auto *numeric = dynamic_cast<const StructureFieldNumeric *>(field)) {
        if (field->BitLength > MostBitsShown)
            return QString();
        const int64_t raw = value.valueInt(index, nullptr);
        const QString unit = numeric->Unit;
        if (structureName == QLatin1String(LinkedRoomUnit))
            return valueWithUnit(roomUnitAddress(uint32_t(raw)), unit);
        // The raw value is scaled by the field's gain and rounded half away from zero: raw 215
        // with gain 0.1 shows 22.
        return valueWithUnit(QString::number(std::llround(double(raw) * numeric->Gain)), unit);
    }
    if (const auto *enumeration = dynamic_cast<const StructureFieldEnum *>(field)) {
        // Only the low byte selects the label: a raw 0x0103 looks up 3.
        const int raw = int(value.valueInt(index, nullptr) & 0xFF);
        const ObjectDictionaryHelper *dictionary = ObjectDictionaryHelper::getInstance();
        // A field that carries its own enumeration is looked up by it, otherwise by its
        // enumeration name.
        const QString text = enumeration->enumeration
                                 ? dictionary->getEnumDescription(enumeration->enumeration, raw)
                                 : dictionary->getEnumDescription(QString(enumeration->EnumName), raw);
        LOGF(LogLevel::Error, "enum field at offset %d has value %d and label %s", int(field->BitOffset), raw,
             qPrintable(text));
        return text;
    }
    if (dynamic_cast<const StructureFieldString *>(field))
        return value.value(index, false, false);
    // Any other kind of field gets an empty text.
    return QString();
}

void StructureInputDataModel::onEntry()
{
    DatapointInputDataModel::onEntry();
    if (!m_structure) {
        LOGF(LogLevel::Error, "Invalid MetaDataPoint, not of structure type");
        publishProperties();
        return;
    }
    // The structure name comes from the dictionary entry; an entry that is not a structure entry
    // gives an empty name and so no rows.
    const auto *entry = dynamic_cast<const ObdMetaDataPointStructure *>(m_structure->getObdMetaDataPoint());
    const QString structureName = entry ? QString(entry->StructName) : QString();
    if (structureName.isEmpty()) {
        publishProperties();
        return;
    }
    LOGF(LogLevel::Error, "datapoint %x.%d of structure type", unsigned(m_structure->getIndex()),
         m_structure->getSubIndex());
    LOGF(LogLevel::Error, "datapoint contains valid structure with name %s", qPrintable(structureName));

    bool ok = false;
    const KVOstruct value = m_structure->getValue(&ok, IMetaDataPoint::ReadFromDevice);
    // Cleared before the loop, so the page starts empty even when the value has no fields.
    setMenuItems({});
    QList<QObject *> rows;
    for (int i = 0; i < value.size(); ++i) {
        const StructureField *field = value.getStructField(i);
        // An index with no field description is skipped, so there may be fewer rows than fields.
        if (!field)
            continue;
        // Each row is parented to this model.
        auto *row = new MenuItemRepresentation(this);
        row->setName(field->ShortDescription);
        row->setDescription(field->LongDescription);
        row->setValue(fieldText(value, i, field, structureName));
        row->setItemType(MenuItemRepresentation::DATAPOINT_READONLY);
        row->setReadOnly(true);
        rows.append(row);
        // Each row is published as it comes.
        setMenuItems(rows);
    }
    publishProperties();
}

void StructureInputDataModel::publishProperties()
{
    DatapointInputDataModel::publishProperties();
}

// Empty, so the rows keep the values read on entry until the next entry.
void StructureInputDataModel::updateModelContent() {}
