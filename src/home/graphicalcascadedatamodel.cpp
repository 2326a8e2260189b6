/*
 * Models the cascade overview. Its menu items are one CascadeProducerInstance per present
 * producer, ordered by node id. Refreshing updates those records and then the cascade-wide values:
 * heat demand, the algorithm and master flags, the header temperatures and pumps, and the
 * installer flag. The producer count is read from the flow-temperature datapoint at sub-index 0,
 * and a producer counts as present when the same datapoint reads at its own number.
 * updateModelContent rebuilds the records only when that count disagrees with the list, while
 * onEntry always rebuilds. Choosing a record opens its detail screen, and the settings button
 * opens the unit's settings, behind a code entry outside installer mode.
 */
#include "home/graphicalcascadedatamodel.h"

#include "app/codeentrydatamodel.h"
#include "app/functiongroupmenus.h"
#include "app/menudescription.h"
#include "app/navigationmanager.h"
#include "app/openscreen.h"
#include "app/screenmodelfactory.h"
#include "app/storeandsignal.h"
#include "datapoints/ifunctiongroupprovider.h"
#include "datapoints/ifunctionunit.h"
#include "datapoints/imetadatapointenum.h"
#include "datapoints/imetadatapointnumeric.h"
#include "datapoints/imetadatapointstructure.h"
#include "datapoints/inode.h"
#include "datapoints/kvostruct.h"
#include "dictionary/datapointindexes.h"
#include "dictionary/objectdictionary.h"
#include "foundation/installermode.h"
#include "home/cascadeproducerdetaildatamodel.h"
#include "home/cascadeproducerinstance.h"
#include "system/functionunit.h"

#include <QPointer>
#include <QTimer>

#include <type_traits>

namespace {

// The first three are read from the cascade unit. HeaderGroup is the function group type of the
// header unit looked up on the same node, and the rest are read from that header unit.
constexpr uint16_t HeatDemand = 0x571D;
constexpr uint16_t PowerControlled = 0x370B;
constexpr uint16_t MasterFunction = 0x3044;
constexpr uint16_t HeaderGroup = 0x0314;
constexpr uint16_t HeaderFlow = 0x5738;
constexpr uint16_t HeaderReturn = 0x5739;
constexpr uint16_t CascadePump = 0x3775;
constexpr uint16_t SystemPump = 0x3776;
constexpr uint16_t CascadePumpLevel = 0x5747;
constexpr uint16_t SystemPumpLevel = 0x573B;

// The unit's settings menu in place of the screen on top (the overview, or
// the code entry over it). The settings model is made first; closing and
// showing run from the event loop, as closing may release the model that
// asked (and the call-back running it), which the queued call holds nothing of.
void openCascadeSettings(IFunctionUnit *unit)
{
    // When no menu is known for the unit's function group type, nothing closes and nothing opens.
    MenuDescription *menu = FunctionGroupMenus::find(unit->getFunctionGroupType());
    if (!menu)
        return;
    // The model is created before anything is closed, so a failure leaves the current screen
    // untouched.
    std::shared_ptr<DataModel> settings =
        ScreenModelFactory::instance().createForUnit(QStringLiteral("LayeredFunctionGroupDataModel"), unit);
    if (!settings)
        return;
    const QString page = menu->screenName();
    // The lambda holds its own copy of the shared model and of the page name, which keeps the
    // model alive until it runs. With the navigation manager as context, the call is dropped if
    // the manager is destroyed first.
    QTimer::singleShot(0, &NavigationManager::instance(), [settings, page] {
        NavigationManager::instance().confirmAndExit();
        openScreen(settings, page);
    });
}

} // namespace

GraphicalCascadeDataModel::GraphicalCascadeDataModel(IFunctionUnit *cascadeUnit)
    : DataModel(QString(), QString())
    , m_cascadeUnit(cascadeUnit)
{
    setTitle(qtTrId("CASCADE_OVERVIEW_TITLE"));
    // An access mode above 1 counts as installer mode; the same test is made at each refresh and
    // when the settings button is pushed.
    setInstallerMode(InstallerMode::instance().getAccessMode() > 1);
    // At construction the list is empty, so any present producer causes an immediate rebuild
    // before the values are read.
    GraphicalCascadeDataModel::updateModelContent();
}

// The records are the model's children.
GraphicalCascadeDataModel::~GraphicalCascadeDataModel() = default;

int GraphicalCascadeDataModel::producerCount(bool *ok) const
{
    *ok = false;
    auto *count = m_cascadeUnit ? dynamic_cast<IMetaDataPointNumeric *>(m_cascadeUnit->getMetaDataPoint(
                                      DatapointIndex::CascadeFlowTemperatureReceived, 0))
                                : nullptr;
    if (!count)
        return -1;
    // The count is truncated to an int; when the read fails, ok says so and the value is not to be
    // relied on.
    return int(count->getValue(ok, 0));
}

// Only whether the read succeeds matters; the temperature itself is discarded.
bool GraphicalCascadeDataModel::isProducerPresent(int instance) const
{
    auto *flow = dynamic_cast<IMetaDataPointNumeric *>(
        m_cascadeUnit->getMetaDataPoint(DatapointIndex::CascadeFlowTemperatureReceived, instance));
    if (!flow)
        return false;
    bool ok = false;
    flow->getValue(&ok, 0);
    return ok;
}

int GraphicalCascadeDataModel::presentProducers() const
{
    bool ok = false;
    // With no count datapoint the count is -1, so the loop does not run and no producer is
    // present.
    const int count = producerCount(&ok);
    int present = 0;
    for (int instance = 1; instance <= count; ++instance)
        present += isProducerPresent(instance) ? 1 : 0;
    return present;
}

void GraphicalCascadeDataModel::onEntry()
{
    rebuildProducers();
    refreshValues();
}

void GraphicalCascadeDataModel::rebuildProducers()
{
    // The old records are dropped before any new one is created, even when the count then fails to
    // read.
    deleteMenuItems();
    bool ok = false;
    const int count = producerCount(&ok);
    // When the read fails or the count is zero, the list stays empty, but the index signal below
    // still fires.
    if (ok && count > 0) {
        QList<QObject *> records;
        for (int instance = 1; instance <= count; ++instance) {
            if (!isProducerPresent(instance))
                continue;
            auto *record = new CascadeProducerInstance(m_cascadeUnit, instance);
            // After the last record of the same or a lower node id.
            int at = 0;
            while (at < records.size()
                   && static_cast<CascadeProducerInstance *>(records.at(at))->nodeID() <= record->nodeID())
                ++at;
            records.insert(at, record);
        }
        setMenuItems(records);
    }
    // Emitted after every rebuild, so the view rereads its selection against the new list.
    emit currentIndexChanged(currentIndex());
}

void GraphicalCascadeDataModel::updateModelContent()
{
    if (!m_cascadeUnit)
        return;
    // One rebuild a refresh at most: a count that reads otherwise again
    // right after it waits for the next refresh.
    if (presentProducers() != menuItems().size())
        rebuildProducers();
    // The values are refreshed whether or not a rebuild happened.
    refreshValues();
}

void GraphicalCascadeDataModel::refreshValues()
{
    if (!m_cascadeUnit)
        return;
    // Producer records first, then the cascade-wide values.
    refreshProducers();
    refreshHeatDemand();
    int value = 0;
    // The same variable serves both reads; each setter runs only when its own read succeeded, so a
    // failed read keeps the old flag.
    if (readEnum(m_cascadeUnit, PowerControlled, &value))
        setCascadeAlgorithmPowerControlled(value > 0);
    if (readEnum(m_cascadeUnit, MasterFunction, &value))
        setCascadeMasterEnabled(value > 0);
    refreshHeader();
    // The installer flag is re-read on every refresh, so a change of access level shows at the
    // next refresh.
    setInstallerMode(InstallerMode::instance().getAccessMode() > 1);
}

void GraphicalCascadeDataModel::refreshProducers()
{
    const QList<QObject *> records = menuItems();
    for (QObject *object : records) {
        // qobject_cast skips any menu item that is not a producer record.
        if (auto *record = qobject_cast<CascadeProducerInstance *>(object))
            record->updateValues();
    }
}

void GraphicalCascadeDataModel::refreshHeatDemand()
{
    // Read at sub-index -1, like every datapoint in this file that does not belong to one
    // producer. A missing datapoint or a failed read keeps all the heat-demand texts.
    auto *demand = dynamic_cast<IMetaDataPointStructure *>(m_cascadeUnit->getMetaDataPoint(HeatDemand, -1));
    if (!demand)
        return;
    bool ok = false;
    const KVOstruct value = demand->getValue(&ok, 0);
    if (!ok)
        return;
    double number = 0;
    QString unit;
    // Field 0 is shown as a whole number and field 1 with one decimal, so 12.46 becomes "12.5". A
    // field that is not numeric keeps its old text and unit.
    if (numericStructureField(value, 0, &number, &unit)) {
        setHeatDemandPowerLevelValue(QString::number(number, 'f', 0));
        setHeatDemandPowerLevelUnit(unit);
    }
    if (numericStructureField(value, 1, &number, &unit)) {
        setHeatDemandTemperatureValue(QString::number(number, 'f', 1));
        setHeatDemandTemperatureUnit(unit);
    }
    // When field 2 is an enum field, the icon path is cleared; otherwise it stays as it was.
    if (dynamic_cast<const StructureFieldEnum *>(value.getStructField(2)))
        setHeatDemandIconPath(QString());
}

void GraphicalCascadeDataModel::refreshHeader()
{
    // When the node is not a function group provider, or has no header unit, every header value
    // keeps what it had.
    INode *node = m_cascadeUnit->getNode();
    auto *provider = dynamic_cast<IFunctionGroupProvider *>(node);
    IFunctionUnit *header = provider ? provider->getFunctionUnitByType(HeaderGroup, -1, -1) : nullptr;
    if (!header)
        return;
    if (auto *flow = dynamic_cast<IMetaDataPointNumeric *>(header->getMetaDataPoint(HeaderFlow, -1))) {
        setFlowTempValue(flow->getValueAsString(false, 0));
        setFlowTempUnit(flow->getUnit(false, true));
    }
    if (auto *back = dynamic_cast<IMetaDataPointNumeric *>(header->getMetaDataPoint(HeaderReturn, -1))) {
        setReturnTempValue(back->getValueAsString(false, 0));
        setReturnTempUnit(back->getUnit(false, true));
    }
    int value = 0;
    // A pump counts as present when its enum is nonzero, and as running when its level is above
    // zero.
    if (readEnum(header, CascadePump, &value))
        setCascadePumpPresent(value != 0);
    if (readEnum(header, SystemPump, &value))
        setSystemPumpPresent(value != 0);
    double level = 0;
    if (readNumber(header, CascadePumpLevel, &level))
        setCascadePumpRunning(level > 0);
    if (readNumber(header, SystemPumpLevel, &level))
        setSystemPumpRunning(level > 0);
}

// value is written only on success, so callers can reuse one variable across reads; the unsigned
// byte is widened to int.
bool GraphicalCascadeDataModel::readEnum(IFunctionUnit *unit, uint16_t index, int *value) const
{
    auto *dataPoint = dynamic_cast<IMetaDataPointEnum *>(unit->getMetaDataPoint(index, -1));
    if (!dataPoint)
        return false;
    bool ok = false;
    const uint8_t read = dataPoint->getValue(&ok, 0);
    if (ok)
        *value = read;
    return ok;
}

bool GraphicalCascadeDataModel::readNumber(IFunctionUnit *unit, uint16_t index, double *value) const
{
    auto *dataPoint = dynamic_cast<IMetaDataPointNumeric *>(unit->getMetaDataPoint(index, -1));
    if (!dataPoint)
        return false;
    bool ok = false;
    const double read = dataPoint->getValue(&ok, 0);
    if (ok)
        *value = read;
    return ok;
}

// An index out of range, or an item that is not a record, does nothing.
void GraphicalCascadeDataModel::setSelectedIndex(int index)
{
    const QList<QObject *> records = menuItems();
    if (index < 0 || index >= records.size())
        return;
    auto *record = qobject_cast<CascadeProducerInstance *>(records.at(index));
    if (!record)
        return;
    // The detail screen is given the producer's instance number, not its position, because
    // positions follow node id order.
    openScreen(std::make_shared<CascadeProducerDetailDataModel>(m_cascadeUnit, record->instanceNumber()),
               QStringLiteral("CascadeProducerDetailScreen"));
}

void GraphicalCascadeDataModel::settingsButtonPushed()
{
    IFunctionUnit *unit = m_cascadeUnit;
    if (!unit)
        return;
    // The access level as it is now: the cached flag follows it only at the
    // next refresh.
    if (InstallerMode::instance().getAccessMode() > 1) {
        openCascadeSettings(unit);
        return;
    }
    // After the right code: the settings in place of the code entry, unless
    // the overview went meanwhile.
    QPointer<GraphicalCascadeDataModel> overview(this);
    auto entry = std::make_shared<CodeEntryDataModel>(
        [unit, overview] {
            if (overview)
                openCascadeSettings(unit);
        },
        qtTrId("CASCADE_INSTALLER_ACCESS_REQUIRED_HINTTEXT"));
    openScreen(entry, QStringLiteral("CodeEntry"));
}

// The parameter type is stripped of const and reference, so storeAndSignal receives a plain value:
// const QString & becomes QString, and bool stays bool.
#define CASCADE_SETTER(setter, member, type, signal)                                                                   \
    void GraphicalCascadeDataModel::setter(type value)                                                                 \
    {                                                                                                                  \
        storeAndSignal(this, member, std::remove_cv_t<std::remove_reference_t<type>>(value),                           \
                       &GraphicalCascadeDataModel::signal);                                                            \
    }

CASCADE_SETTER(setFlowTempValue, m_flowTempValue, const QString &, flowTempValueChanged)
CASCADE_SETTER(setFlowTempUnit, m_flowTempUnit, const QString &, flowTempUnitChanged)
CASCADE_SETTER(setReturnTempValue, m_returnTempValue, const QString &, returnTempValueChanged)
CASCADE_SETTER(setReturnTempUnit, m_returnTempUnit, const QString &, returnTempUnitChanged)
CASCADE_SETTER(setInstallerMode, m_installerMode, bool, installerModeChanged)
CASCADE_SETTER(setCascadePumpPresent, m_cascadePumpPresent, bool, cascadePumpPresentChanged)
CASCADE_SETTER(setSystemPumpPresent, m_systemPumpPresent, bool, systemPumpPresentChanged)
CASCADE_SETTER(setCascadePumpRunning, m_cascadePumpRunning, bool, cascadePumpRunningChanged)
CASCADE_SETTER(setSystemPumpRunning, m_systemPumpRunning, bool, systemPumpRunningChanged)
CASCADE_SETTER(setHeatDemandPowerLevelValue, m_heatDemandPowerLevelValue, const QString &, heatDemandPowerLevelValueChanged)
CASCADE_SETTER(setHeatDemandPowerLevelUnit, m_heatDemandPowerLevelUnit, const QString &, heatDemandPowerLevelUnitChanged)
CASCADE_SETTER(setHeatDemandTemperatureValue, m_heatDemandTemperatureValue, const QString &, heatDemandTemperatureValueChanged)
CASCADE_SETTER(setHeatDemandTemperatureUnit, m_heatDemandTemperatureUnit, const QString &, heatDemandTemperatureUnitChanged)
CASCADE_SETTER(setHeatDemandIconPath, m_heatDemandIconPath, const QString &, heatDemandIconPathChanged)
CASCADE_SETTER(setCascadeAlgorithmPowerControlled, m_cascadeAlgorithmPowerControlled, bool, cascadeAlgorithmPowerControlledChanged)
CASCADE_SETTER(setCascadeMasterEnabled, m_cascadeMasterEnabled, bool, cascadeMasterEnabledChanged)
