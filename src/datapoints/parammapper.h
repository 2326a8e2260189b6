#pragma once

#include "bus/busqueryhandler.h"
#include "datapoints/iparammapper.h"
#include "foundation/logger.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <utility>

using ParamMapperCallback = std::function<void(IParamMapper *)>;

// Binds one datapoint of one node (always on line 0) to a variable of type T
// that the owner keeps alive. The raw form Raw is what the bus query handler
// delivers: a byte vector, or std::string for text. Derived classes supply the
// conversion between the two.
template <typename T, typename Raw> class ParamMapperTemplate : public IParamMapper
{
public:
    ParamMapperTemplate(uint8_t nodeId, uint16_t idx, uint8_t subIdx, T *value, ParamMapperCallback callback,
                        BusQueryHandler *busQueryHandler)
        : m_nodeId(nodeId)
        , m_idx(idx)
        , m_subIdx(subIdx)
        , m_value(value)
        , m_callback(std::move(callback))
        , m_busQueryHandler(busQueryHandler)
    {}

    bool matchesNode(uint8_t nodeId) const override { return nodeId == m_nodeId; }
    uint16_t getIdx() const override { return m_idx; }
    uint8_t getSubIdx() const override { return m_subIdx; }

    void getOnce() override
    {
        bool ok = false;
        getOnce(ok);
    }

    // A read that succeeds counts as success even when the converter refuses
    // the bytes (it then leaves the value as it was).
    void getOnce(bool &ok) override
    {
        Raw raw{};
        ok = false;
        LOGQ(LogLevel::Warning, QStringLiteral("Using hardcoded lineId 0 for node %1").arg(m_nodeId));
        if (!m_busQueryHandler || !m_busQueryHandler->getVal(0, m_nodeId, m_idx, m_subIdx, &raw))
            return;
        ok = true;
        if (m_value)
            decode(*m_value, raw);
        if (m_callback)
            m_callback(this);
    }

    bool setValue() override
    {
        Raw raw{};
        if (m_value)
            encode(raw, *m_value);
        LOGQ(LogLevel::Warning, QStringLiteral("Using hardcoded lineId 0 for node %1").arg(m_nodeId));
        // Without a variable there is nothing to write.
        return m_value && m_busQueryHandler && m_busQueryHandler->setVal(0, m_nodeId, m_idx, m_subIdx, raw);
    }

    virtual void decode(T &out, const Raw &raw) = 0;
    virtual void encode(Raw &out, const T &value) = 0;

protected:
    uint8_t m_nodeId;
    uint16_t m_idx;
    uint8_t m_subIdx;
    T *m_value;
    ParamMapperCallback m_callback;
    BusQueryHandler *m_busQueryHandler;
};
