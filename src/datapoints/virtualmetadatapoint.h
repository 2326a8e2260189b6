#pragma once

#include "datapoints/imetadatapointenum.h"
#include "foundation/hsm.h"

#include <QMap>
#include <QObject>
#include <QPointer>

#include <vector>

// An enumeration datapoint that no appliance holds: a state machine computes
// its value from enumeration datapoints of one node (its inputs). Every change
// of an input is applied to the machine at once; the value is the one of the
// ValuedState entered last, none (255, not ok) before the machine has started.
// Writing a value turns it into writes of the inputs, where a subclass allows
// it (mapValueToInputs).
//
// A subclass builds the state tree, registers its inputs (addInput) and value
// texts (addEnumValue) and then calls updateInputs once.
class VirtualMetaDataPoint : public QObject, public Hsm, public virtual IMetaDataPointEnum
{
    Q_OBJECT
    Q_INTERFACES(Hsm IMetaDataPoint IMetaDataPointEnum)
public:
    // The event every change of an input dispatches.
    static constexpr int InputsChangedEvent = 0;

    ~VirtualMetaDataPoint() override;

    // One byte, the value; 0xFF for none.
    QByteArray readRaw(bool *ok, int readMode) override;
    QByteArray readRaw() override;
    // The first byte as a signed number; 0xFF asks for -1.
    bool writeRaw(const QByteArray &data) override;
    void readAsync() override;
    bool writeAsync(const QByteArray &data) override;
    // Nothing to subscribe to: empty handles.
    std::shared_ptr<SubscriptionPeriodicToken> subscribePeriodic(uint32_t period) override;
    std::shared_ptr<SubscriptionOnchangeToken> subscribeOnChange() override;

    QString getOwnerName() override;
    QString getFriendlyName() const override;
    QString getValueAsString(int readMode) override;

    const DatapointProperties *getDatapointProperties() const override;
    void setDatapointProperties(const DatapointProperties *properties) override;
    // No address of its own: all bits set.
    uint16_t getIndex() const override;
    int getSubIndex() const override;
    void setFunctionUnit(IFunctionUnit *functionUnit) override;
    IFunctionUnit *getFunctionUnit() const override;
    bool isSignalOrCounter() const override;
    void setSignalOrCounter(bool signalOrCounter) override;
    bool isSupported() const override;
    void setSupported(bool supported) override;
    int getReadAccessLevel() const override;
    int getWriteAccessLevel() const override;
    INode *getNode() const override;

    // Read mode 0 reads every input first; any other mode answers from the
    // machine as the input signals keep it.
    QString getValueDescription(int readMode) override;
    // Empty for a value without text.
    QString getDescriptionOfValue(int value) const override;
    uint8_t getValue(bool *ok, int readMode) override;
    // True when the value could be mapped and every input written reached the
    // bus.
    bool setValue(uint8_t value) override;
    bool setValue(const QString &description) override;
    void requestValueAsync() override;
    void setValueAsync(uint8_t value) override;
    void setValueAsync(const QString &description) override;
    // 0 to the number of texts minus one.
    int32_t getMinValue() const override;
    int32_t getMaxValue() const override;
    // All: every text in value order; else those of the values from the
    // minimum to the maximum, empty for a value without text.
    QStringList getValueDescriptions(bool all) const override;

signals:
    void valueUpdated() override;

public slots:
    // Reads every input; each change found is applied to the machine at once.
    void updateInputs();
    // Starts the machine on first use, dispatches the inputs-changed event and
    // announces a new value.
    void sendInputsChangedEvent();

protected:
    VirtualMetaDataPoint(INode *node, State *top);

    // Registers an input (null when the node lacks it) with the member that
    // mirrors its value; the member starts at the default.
    void addInput(IMetaDataPointEnum *input, int *slot, int defaultValue);
    void addEnumValue(int value, const QString &text);

    // Puts into the slots (with setInput) the input values that give the value;
    // false when the value cannot be written, which is all the base allows.
    virtual bool mapValueToInputs(int value);
    // For mapValueToInputs: the value an input is to be written with.
    void setInput(int *slot, int value);

private:
    struct Input
    {
        int defaultValue;
        int *slot;
        IMetaDataPointEnum *dataPoint;
        // Set for inputs that are QObjects: they may go before this datapoint.
        QPointer<QObject> object;
        bool guarded = false;
        // An enumeration datapoint of the model, followed through its signal.
        bool followed = false;
        // The slot holds a value read from the input (or written to it).
        bool known = false;
        // During a write: mapValueToInputs set the slot.
        bool assigned = false;
        int previous = 0;
    };

    IMetaDataPointEnum *inputOf(const Input &input) const;
    void connectInput(size_t position);
    void onInputUpdated(size_t position);
    // The write of setValue and setValueAsync.
    bool writeValue(int value, bool async);
    int valueOfDescription(const QString &description) const;

    INode *m_node;
    QMap<int, QString> m_valueTexts;
    std::vector<Input> m_inputs;
};
