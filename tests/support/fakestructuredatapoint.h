/*
 * Keeps a Structure layout whose fields list holds plain pointers to field objects that m_owned
 * owns. Each add method builds one kind of field, and adopt() gives it its offset, length and
 * name, appends the pointer to layout.fields and moves the object into m_owned. getValue wraps
 * this datapoint in a KVOstruct and reports success. The bus and metadata methods do nothing, or
 * return empty, null, zero or false, except isSupported, which returns true. getStructure hands
 * out a copy of layout, whose field pointers stay valid only until clear() or destruction.
 */
#pragma once

#include "datapoints/imetadatapointstructure.h"
#include "dictionary/objectdictionary.h"

#include <memory>
#include <vector>

// A structure datapoint that only has a layout, built field by field: enough
// for structure values, which ask their datapoint for nothing else. Owns the
// fields it adds. Header-only, so that fuzz targets can use it too.
class FakeStructureDataPoint : public IMetaDataPointStructure
{
public:
    // Adds a plain field of the given type, with an optional name. The returned pointer stays
    // owned here.
    StructureField *addField(uint32_t type, uint32_t bitOffset, uint32_t bitLength, const QString &name = QString())
    {
        return adopt(std::make_unique<StructureField>(type), bitOffset, bitLength, name);
    }
    StructureFieldNumeric *addNumeric(uint32_t type, uint32_t bitOffset, uint32_t bitLength, double gain = 1.0,
                                      const QString &unit = QString())
    {
        // Numeric fields get no name. Gain and unit are set after adopt(), so they land on the
        // object the layout points at.
        auto *field = adopt(std::make_unique<StructureFieldNumeric>(type), bitOffset, bitLength, QString());
        field->Gain = gain;
        field->Unit = unit;
        return field;
    }
    StructureFieldEnum *addEnum(uint32_t bitOffset, uint32_t bitLength, const QString &enumName)
    {
        // Enum fields take no type argument. Only the enum name is set beyond the offset and
        // length.
        auto *field = adopt(std::make_unique<StructureFieldEnum>(), bitOffset, bitLength, QString());
        field->EnumName = enumName;
        return field;
    }
    StructureFieldString *addString(uint32_t type, uint32_t bitOffset, uint32_t bitLength)
    {
        return adopt(std::make_unique<StructureFieldString>(type), bitOffset, bitLength, QString());
    }
    // Empties the layout first, so it never holds pointers to fields that m_owned has already
    // destroyed.
    void clear()
    {
        layout.fields.clear();
        m_owned.clear();
    }

    // The second argument is ignored. ok is dereferenced without a check, so callers must pass a
    // valid pointer, unlike readRaw(bool *, int).
    KVOstruct getValue(bool *ok, int) override
    {
        *ok = true;
        return KVOstruct(this);
    }
    bool setValue(const KVOstruct &) override { return false; }
    void requestValueAsync() override {}
    void setValueAsync(const KVOstruct &) override {}
    Structure getStructure() const override { return layout; }

    QByteArray readRaw(bool *ok, int) override
    {
        if (ok)
            *ok = false;
        return QByteArray();
    }
    QByteArray readRaw() override { return QByteArray(); }
    bool writeRaw(const QByteArray &) override { return false; }
    void readAsync() override {}
    bool writeAsync(const QByteArray &) override { return false; }
    std::shared_ptr<SubscriptionPeriodicToken> subscribePeriodic(uint32_t) override { return nullptr; }
    std::shared_ptr<SubscriptionOnchangeToken> subscribeOnChange() override { return nullptr; }
    QString getOwnerName() override { return QString(); }
    QString getName(int) const override { return QString(); }
    QString getFriendlyName() const override { return QString(); }
    QString getValueAsString(int) override { return QString(); }
    const DatapointProperties *getDatapointProperties() const override { return nullptr; }
    void setDatapointProperties(const DatapointProperties *) override {}
    const ObdMetaDataPoint *getObdMetaDataPoint() const override { return nullptr; }
    uint16_t getIndex() const override { return 0; }
    int getSubIndex() const override { return 0; }
    void setFunctionUnit(IFunctionUnit *) override {}
    IFunctionUnit *getFunctionUnit() const override { return nullptr; }
    bool isSignalOrCounter() const override { return false; }
    void setSignalOrCounter(bool) override {}
    bool isSupported() const override { return true; }
    void setSupported(bool) override {}
    int getReadAccessLevel() const override { return 0; }
    int getWriteAccessLevel() const override { return 0; }
    INode *getNode() const override { return nullptr; }
    BusQueryHandler *getBusQuery() const override { return nullptr; }
    void valueUpdated() override {}

    // Public so a test can adjust the layout directly. Fields appear in the order they were added.
    Structure layout;

private:
    // Templated so the caller gets the derived pointer back while m_owned stores the base. The raw
    // pointer is taken before the move, which empties field.
    template <typename Field>
    Field *adopt(std::unique_ptr<Field> field, uint32_t bitOffset, uint32_t bitLength, const QString &name)
    {
        field->BitOffset = bitOffset;
        field->BitLength = bitLength;
        field->Name = name;
        Field *added = field.get();
        layout.fields.append(added);
        m_owned.push_back(std::move(field));
        return added;
    }

    std::vector<std::unique_ptr<StructureField>> m_owned;
};
