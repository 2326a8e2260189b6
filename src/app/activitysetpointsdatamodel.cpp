/*
 * Lists a zone's activity set points from its time program as editable rows. The rows are named by
 * the program's activity names, with translated defaults where a name is missing or empty, and the
 * running activity is marked. onEntry builds the rows and marks the activity; back and confirm
 * re-entries only refresh the row values. Subclasses choose the program through isOwnProgram and
 * set the title and description.
 */
#include "app/activitysetpointsdatamodel.h"

#include "app/metadatapointrepresentation.h"
#include "app/screentitle.h"
#include "datapoints/ifunctionunit.h"
#include "datapoints/imetadatapointnumeric.h"
#include "datapoints/itimeprogram.h"
#include "datapoints/itimeprogramswitchpoint.h"
#include "system/iconsumer.h"
#include "system/iconsumeractivity.h"
#include "system/zonefunctionunit.h"

namespace {

// Program numbers passed to the time program for activity names and set points.
constexpr uint8_t HeatingProgram = 0;
constexpr uint8_t CoolingProgram = 3;

} // namespace

// Six defaults in activity order, used by index when the program has no name there.
ActivitySetpointsDataModel::ActivitySetpointsDataModel(IFunctionUnit *functionUnit)
    : DataModel(QString(), QString())
    , m_functionUnit(functionUnit)
    , m_defaultNames({qtTrId("ACTIVITY_SLEEP"), qtTrId("ACTIVITY_HOME"), qtTrId("ACTIVITY_AWAY"),
                      qtTrId("ACTIVITY_MORNING"), qtTrId("ACTIVITY_EVENING"), qtTrId("ACTIVITY_CUSTOM")})
{}

ActivitySetpointsDataModel::~ActivitySetpointsDataModel() = default;

// Uses an empty unit name when there is no unit.
QString ActivitySetpointsDataModel::unitTitle(const char *titleId) const
{
    const QString unitName = m_functionUnit ? m_functionUnit->getName() : QString();
    return unitScreenTitle(unitName, qtTrId(titleId));
}

// Keeps the plain text so that markCurrentActivity can rebuild the description from it each time.
void ActivitySetpointsDataModel::setClassDescription(const QString &description)
{
    m_classDescription = description;
    setDescription(description);
}

void ActivitySetpointsDataModel::onEntry()
{
    DataModel::onEntry();
    buildEntries();
    markCurrentActivity();
}

void ActivitySetpointsDataModel::buildEntries()
{
    deleteMenuItems();
    // A unit that is not a consumer, or has no time program, gets an empty list, which is still
    // published.
    auto *consumer = dynamic_cast<IConsumer *>(m_functionUnit);
    ITimeProgram *timeProgram = consumer ? consumer->getTimeProgram() : nullptr;
    if (timeProgram) {
        // A model that claims program 3 lists cooling; any other lists heating (0).
        const uint8_t program = isOwnProgram(CoolingProgram) ? CoolingProgram : HeatingProgram;
        const QStringList names = timeProgram->getActivityNames(program);
        const std::vector<IMetaDataPointNumeric *> setPoints = timeProgram->getActivitySetPoints(program);
        const QString unitName = m_functionUnit->getName();
        QList<QObject *> entries;
        for (size_t i = 0; i < setPoints.size(); ++i) {
            MetaDataPointRepresentation *entry = MetaDataPointRepresentation::create(setPoints[i], false);
            if (!entry)
                continue;
            const int n = int(i);
            // Example: with 4 names, entry 5 takes the default "custom" name. Past the six
            // defaults, value() gives an empty string.
            const QString name = n < names.size() && !names.at(n).isEmpty() ? names.at(n) : m_defaultNames.value(n);
            // The set point of one activity in one zone; its editor says
            // that it sets that activity's temperature.
            entry->setName(name + QStringLiteral(", ") + unitName);
            entry->setEditorTitle(unitScreenTitle(unitName, qtTrId("ACTIVITY_TEMP_EDITOR_TITLE").arg(name)));
            entry->updateValue();
            entries.append(entry);
        }
        setMenuItems(entries);
    }
    publishProperties();
}

void ActivitySetpointsDataModel::markCurrentActivity()
{
    // Each entry starts from the class's own text: a second entry does not
    // name the activity twice.
    setDescription(m_classDescription);
    // Not a zone, no activity, or a program this model does not claim: the first row is selected
    // and the plain description is shown.
    auto *zone = dynamic_cast<ZoneFunctionUnit *>(m_functionUnit);
    IConsumerActivity *activity = zone ? zone->getConsumerActivity() : nullptr;
    if (!activity || !isOwnProgram(activity->getCurrentProgram())) {
        setCurrentIndex(0);
        return;
    }
    ITimeProgramSwitchPoint *switchPoint = activity->getCurrentSwitchPoint();
    // Without a switch point, the description stays plain and the index is left unchanged.
    if (!switchPoint)
        return;
    // The activity number is used directly as the row index.
    setCurrentIndex(switchPoint->activityNumber());
    // Example: the plain description, then ". ", the "current" text, a space and the activity's
    // name.
    setDescription(m_classDescription + QStringLiteral(". ") + qtTrId("ACITIVITY_CURRENT") + QLatin1Char(' ') +
                   switchPoint->activityName());
}

void ActivitySetpointsDataModel::setSelectedIndex(int index)
{
    // The index is stored even when out of range; only an existing row opens its editor.
    setCurrentIndex(index);
    const QList<QObject *> items = menuItems();
    if (index < 0 || index >= items.size())
        return;
    if (auto *entry = qobject_cast<MetaDataPointRepresentation *>(items.at(index)))
        entry->onSelected();
}

void ActivitySetpointsDataModel::refreshValues()
{
    // Updates the values of the existing rows without rebuilding them.
    updateRowValues(menuItems());
}

void ActivitySetpointsDataModel::onBackReEntry()
{
    DataModel::onBackReEntry();
    refreshValues();
}

void ActivitySetpointsDataModel::onConfirmReEntry()
{
    // A confirmed edit is handled exactly like a step back.
    onBackReEntry();
}

bool ActivitySetpointsDataModel::isRelatedToNode(INode *node)
{
    return isUnitOfNode(m_functionUnit, node);
}

bool ActivitySetpointsDataModel::isRelatedToFunctionUnit(IFunctionUnit *functionUnit)
{
    // A null unit never matches.
    return functionUnit && functionUnit == m_functionUnit;
}
