#pragma once

#include "app/datamodel.h"

class CascadeProducerInstance;
class IFunctionUnit;

// The detail screen of one producer of a cascade ("CascadeProducerDetailScreen"),
// opened from the cascade overview: the producer's drawing, fed by its own
// record. The row list stays empty.
class CascadeProducerDetailDataModel : public DataModel
{
    Q_OBJECT
    Q_PROPERTY(CascadeProducerInstance *producerInstance READ producerInstance WRITE setProducerInstance NOTIFY
                   producerInstanceChanged)
public:
    // The cascade unit is not owned; the record is.
    CascadeProducerDetailDataModel(IFunctionUnit *cascadeUnit, int instanceNumber);
    ~CascadeProducerDetailDataModel() override;

    CascadeProducerInstance *producerInstance() const { return m_producerInstance; }

    void onEntry() override;
    void onBackReEntry() override;
    void onExit() override {}
    void publishProperties() override;

    Q_INVOKABLE void setSelectedIndex(int index);

public slots:
    void setProducerInstance(CascadeProducerInstance *producerInstance);

signals:
    void producerInstanceChanged(CascadeProducerInstance *producerInstance);

private:
    void addSetPoints();

    IFunctionUnit *m_cascadeUnit;
    CascadeProducerInstance *m_producerInstance = nullptr;
};
