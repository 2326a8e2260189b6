/*
 * Version information screen. loadModelNames lists every active device plus a final appliance
 * entry, and stores each device's line and node id in m_devices at the same position.
 * populateModelAtIndex looks the device up again by those ids, or uses the master node for the
 * last entry. buildRows reads how many sub-indexes the version object has and turns each readable
 * one into a read-only row, which applyRule reformats or drops. Periodic updates are off, so the
 * values stay as they were read.
 */
#include "service/showversiondatamodel.h"

#include "app/menuitemrepresentation.h"
#include "app/metadatapointrepresentation.h"
#include "datapoints/imetadatapointnumeric.h"
#include "datapoints/inode.h"
#include "dictionary/objectdictionaryhelper.h"
#include "system/functionunitmapper.h"

namespace {

const uint16_t ApplianceVersion = 0x2000;
const uint16_t DeviceVersion = 0x2001;

// "high.low" of a version word.
QString versionText(int value)
{
    // For example, 515 (0x0203) gives "2.3": the high byte, a dot, then the low byte.
    return QStringLiteral("%1.%2").arg(value >> 8).arg(value & 0xFF);
}

int numberOf(const QString &text)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    // Text that is not an integer counts as 0 and so shows as "0.0" in a version field.
    return ok ? value : 0;
}

} // namespace

ShowVersionDataModel::ShowVersionDataModel()
{
    setTitle(qtTrId("VERSION_INFO_TITLE"));
    setDescription(qtTrId("VERSION_INFO_DESCRIPTION"));
    // The rows show what was read when they were built.
    periodicUpdateEnabled = false;
}

ShowVersionDataModel::~ShowVersionDataModel() = default;

void ShowVersionDataModel::onBackReEntry()
{
    publishProperties();
}

void ShowVersionDataModel::loadModelNames()
{
    m_modelNames.clear();
    m_listDescriptions.clear();
    m_devices.clear();
    const QString select = qtTrId("VERSION_INFO_SELECT_TO_VIEW_FOR_DESCRIPTION");
    const QList<INode *> nodes = FunctionUnitMapper::instance()->getActiveNodes();
    for (INode *node : nodes) {
        // A null node adds no entry, which keeps the names, descriptions and m_devices aligned.
        if (!node)
            continue;
        const QString name = node->getDisplayName();
        m_modelNames.append(name);
        m_listDescriptions.append(select + name);
        // Only the ids are kept; the node is looked up again when its page is built.
        m_devices.push_back({node->getLineId(), node->getNodeId()});
    }
    m_modelNames.append(qtTrId("VERSION_INFO_APPLIANCE_NAME"));
    m_listDescriptions.append(qtTrId("VERSION_INFO_SELECT_TO_VIEW_APPLIANCE_DESCRIPTION"));
}

void ShowVersionDataModel::populateModelAtIndex(int index)
{
    FunctionUnitMapper *registry = FunctionUnitMapper::instance();
    // An index past the devices, which is the appended appliance entry, falls through to
    // getMasterNode(0).
    if (index >= 0 && index < int(m_devices.size())) {
        const Entry &device = m_devices.at(size_t(index));
        // getNode takes the node id first, then the line id. A device that is no longer found
        // leaves the current rows untouched.
        if (INode *node = registry->getNode(device.nodeId, device.lineId))
            buildRows(node, DeviceVersion);
        return;
    }
    if (INode *master = registry->getMasterNode(0))
        buildRows(master, ApplianceVersion);
}

void ShowVersionDataModel::buildRows(INode *node, uint16_t objectIndex)
{
    // Sub-index 0 gives the number of sub-indexes to read. Without a numeric point there, the old
    // rows stay.
    auto *count = dynamic_cast<IMetaDataPointNumeric *>(node->getMetaDataPoint(objectIndex, 0));
    if (!count)
        return;
    m_rows.clear();
    bool ok = false;
    const double value = count->getValue(&ok, 0);
    // A failed count read gives 0 sub-indexes, so the page holds only the extra rows added below.
    const int subIndexes = ok ? int(value) : 0;

    QString full;
    for (int subIndex = 1; subIndex <= subIndexes; ++subIndex) {
        MetaDataPointRepresentation *row =
            MetaDataPointRepresentation::create(node->getMetaDataPoint(objectIndex, subIndex), true);
        if (!row)
            continue;
        row->setReadOnly(true);
        row->updateValue();
        if (applyRule(row, objectIndex, subIndex, full))
            appendRow(row);
        else
            delete row;
    }
    // Inserted at the top after the loop, because sub-index 15 prefixes the text gathered from
    // sub-indexes 4 and 14.
    if (!full.isEmpty())
        insertPlainRow(0, qtTrId("VERSION_INFO_FULL_VERSION_NAME"), qtTrId("VERSION_INFO_FULL_VERSION_DESCRIPTION"),
                       full);
    // Only the unit's own node gets the object dictionary's generation date, appended as the last
    // row.
    if (node == FunctionUnitMapper::instance()->getOwnNode())
        insertPlainRow(m_rows.size(), qtTrId("VERSION_INFO_OBD_DATE_NAME"), qtTrId("VERSION_INFO_OBD_DATE_DESCRIPTION"),
                       ObjectDictionaryHelper::getInstance()->getGenerationDate());
}

bool ShowVersionDataModel::applyRule(MetaDataPointRepresentation *row, uint16_t objectIndex, int subIndex,
                                     QString &full)
{
    const QString text = row->value();
    // Appliance rows are all kept; only sub-index 3 is shown as a version word.
    if (objectIndex == ApplianceVersion) {
        if (subIndex == 3)
            row->setValue(versionText(numberOf(text)));
        return true;
    }
    switch (subIndex) {
    // Sub-index 2 is dropped for devices.
    case 2:
        return false;
    case 3:
    case 5:
    case 6:
        row->setValue(versionText(numberOf(text)));
        break;
    // For example, 0x0105 gives "1.5", which starts the full version; sub-index 14 then adds "-"
    // and its own version, as in "1.5-0.7".
    case 4:
        row->setValue(versionText(numberOf(text)));
        full += row->value();
        break;
    case 14:
        row->setValue(versionText(numberOf(text)));
        full += QLatin1Char('-') + row->value();
        break;
    case 10:
        // Shown as upper-case hex; for example, 255 gives "FF".
        row->setValue(QString::number(numberOf(text), 16).toUpper());
        break;
    case 11:
        // Dropped when the device reports "--".
        return text != QLatin1String("--");
    case 15:
        // Puts the release kind's text in front of the full version. Code 1 also appends the RC
        // text and "#"; any other code leaves the full version as it is.
        switch (numberOf(text)) {
        case 0:
            full = qtTrId("VERSIONINFO_DEVELOPER_RELEASE") + QLatin1Char(' ') + full;
            break;
        case 1:
            full = qtTrId("VERSIONINFO_RELEASE_CANDIDATE") + QLatin1Char(' ') + full + qtTrId("VERSIONINFO_RC")
                + QLatin1Char('#');
            break;
        case 2:
            full = qtTrId("VERSIONINFO_RELEASE") + QLatin1Char(' ') + full;
            break;
        default:
            break;
        }
        break;
    default:
        break;
    }
    return true;
}

void ShowVersionDataModel::insertPlainRow(int position, const QString &name, const QString &description,
                                          const QString &value)
{
    auto *row = new MenuItemRepresentation(this);
    row->setName(name);
    row->setDescription(description);
    row->setValue(value);
    row->setItemType(MenuItemRepresentation::DATAPOINT_READONLY);
    row->setReadOnly(true);
    // The row is parented to the model. The position may equal m_rows.size(), which appends the
    // row.
    m_rows.insert(position, row);
}
