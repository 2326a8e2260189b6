/*
 * A screen model that owns one CascadeProducerInstance, built from the cascade unit and the
 * producer number, and exposes it through the producerInstance property. On entry and on return
 * from another screen it clears its rows and publishes its properties again. Row selection is
 * passed on only to datapoint rows. The destructor clears the property, signals null, and only
 * then deletes the record.
 */
#include "home/cascadeproducerdetaildatamodel.h"

#include "app/metadatapointrepresentation.h"
#include "app/screentitle.h"
#include "datapoints/ifunctionunit.h"
#include "foundation/logger.h"
#include "home/cascadeproducerinstance.h"

CascadeProducerDetailDataModel::CascadeProducerDetailDataModel(IFunctionUnit *cascadeUnit, int instanceNumber)
    : DataModel(QString(), QString())
    , m_cascadeUnit(cascadeUnit)
{
    setTitle(unitScreenTitle(cascadeUnit ? cascadeUnit->getName() : QString(),
                             qtTrId("CASCADE_PRODUCER_DETAILS_TITLE")));
    setDescription(qtTrId("CASCADE_PRODUCER_DETAILS_DESCRIPION"));
    // The record starts as null, so this assignment always emits producerInstanceChanged.
    setProducerInstance(new CascadeProducerInstance(cascadeUnit, instanceNumber));
}

CascadeProducerDetailDataModel::~CascadeProducerDetailDataModel()
{
    deleteMenuItems();
    CascadeProducerInstance *record = m_producerInstance;
    if (record) {
        m_producerInstance = nullptr;
        // Null is announced before the delete so that anything bound to the property lets go of
        // the record before it is freed.
        emit producerInstanceChanged(nullptr);
        delete record;
    }
}

void CascadeProducerDetailDataModel::onEntry()
{
    // A fresh entry starts at the first row; a return from another screen keeps the current index.
    setCurrentIndex(0);
    addSetPoints();
}

void CascadeProducerDetailDataModel::onBackReEntry()
{
    addSetPoints();
}

void CascadeProducerDetailDataModel::publishProperties()
{
    DataModel::publishProperties();
}

void CascadeProducerDetailDataModel::addSetPoints()
{
    deleteMenuItems();
    // A missing unit is only logged, and the properties are still published.
    if (!m_cascadeUnit)
        LOGF(LogLevel::Error, "No valid Function unit!");
    publishProperties();
}

void CascadeProducerDetailDataModel::setSelectedIndex(int index)
{
    // The index is stored even when no row exists at it.
    setCurrentIndex(index);
    const QList<QObject *> rows = menuItems();
    if (index < 0 || index >= rows.size())
        return;
    // Only a datapoint row opens something: its editor.
    if (auto *row = qobject_cast<MetaDataPointRepresentation *>(rows.at(index)))
        row->onSelected();
}

void CascadeProducerDetailDataModel::setProducerInstance(CascadeProducerInstance *producerInstance)
{
    // Setting the same pointer again emits nothing. The record that was replaced is not deleted
    // here.
    if (producerInstance == m_producerInstance)
        return;
    m_producerInstance = producerInstance;
    emit producerInstanceChanged(m_producerInstance);
}
