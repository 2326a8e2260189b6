/*
 * Edits the daylight-saving switch through a DataModel whose value list holds the master's
 * enumeration texts. On entry it reads the current value, then sets title, description, list and
 * index in one pass before publishing. Selecting hands the index to DSTManager and raises a timed
 * error notification when that reports failure. The wizard level comes from two stored settings.
 */
#include "editors/dstdatamodel.h"

#include "app/dstmanager.h"
#include "datapoints/imetadatapoint.h"
#include "datapoints/imetadatapointenum.h"
#include "datapoints/inode.h"
#include "dictionary/objectdictionaryhelper.h"
#include "foundation/databasemanager.h"
#include "system/functionunitmapper.h"

DSTDataModel::DSTDataModel()
    : DataModel(QString(), QString())
{
    setTitle(qtTrId("DST_TITLE"));
    setDescription(qtTrId("DST_CONFIGURE_DESCRIPTION"));
}

DSTDataModel::~DSTDataModel() = default;

void DSTDataModel::onEntry()
{
    // Stays 0 when there is no master node, when the datapoint is not an enumeration, or when the
    // device read fails, so the first text is then marked.
    int value = 0;
    if (INode *master = FunctionUnitMapper::instance()->getMasterNode(0)) {
        if (auto *setting = dynamic_cast<IMetaDataPointEnum *>(master->getMetaDataPoint(DaylightSavingIndex, 0))) {
            bool ok = false;
            const uint8_t read = setting->getValue(&ok, IMetaDataPoint::ReadFromDevice);
            value = ok ? read : 0;
        }
    }
    const ObjectDictionaryHelper *dictionary = ObjectDictionaryHelper::getInstance();
    // The texts set in the constructor last only until the first entry; from then on the
    // dictionary's long name and the configure title are shown.
    setDescription(dictionary->getDataPointName(DaylightSavingIndex, 0, ObjectDictionaryHelper::LongText));
    setTitle(qtTrId("DST_CONFIGURE_TITLE"));
    setValueList(dictionary->getEnumValueDescriptions(DaylightSavingIndex, 0));
    setCurrentIndex(value);
    publishProperties();
}

void DSTDataModel::setSelectedIndex(int index)
{
    // Told only when the choice will not outlast a restart: where the master
    // took it, the screen and the local time keep following it then.
    if (!DSTManager::instance().setDstEnabled(index))
        setNotificationText(ErrorNotification, qtTrId("DST_WRITE_FAILED_NOTIFICATION"), NotificationMs);
}

int DSTDataModel::getWizardRelevanceLevel()
{
    DatabaseManager &settings = DatabaseManager::instance();
    if (settings.getValue(DbEntry::WizardTimeSet) == QLatin1String("true"))
        return 0;
    const QString stored = settings.getValue(DbEntry::WizardDSTEnabled);
    // The comparison is case-sensitive, so "True" or an empty entry still gives 2.
    return stored == QLatin1String("true") || stored == QLatin1String("false") ? 0 : 2;
}

void DSTDataModel::setValueList(const QStringList &valueList)
{
    // An equal list emits nothing, so reopening the page with the same texts raises no change
    // signal.
    if (valueList == m_valueList)
        return;
    m_valueList = valueList;
    emit valueListChanged(m_valueList);
}
