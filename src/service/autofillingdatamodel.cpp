#include "service/autofillingdatamodel.h"

#include "datapoints/ifunctionunit.h"
#include "datapoints/inode.h"
#include "system/functionunit.h"
#include "system/functionunitmapper.h"

namespace {

constexpr uint16_t AutoFillingFunctionGroup = 0x30D;

} // namespace

AutoFillingDataModel::AutoFillingDataModel(INode *node)
    : DataModel(QString(), QString())
    , m_node(node)
{
    if (!m_node) {
        if (FunctionUnit *unit = FunctionUnitMapper::instance()->getFunctionUnitByType(AutoFillingFunctionGroup, -1, -1))
            m_node = unit->getNode();
    }
    if (m_node)
        m_waterPressureService = m_node->getWaterPressureService();
    setTitle(qtTrId("AUTO_FILLING_TITLE"));
    setDescription(qtTrId("AUTO_FILLING_CONFIGURE_DESCRIPTION"));
}

AutoFillingDataModel::~AutoFillingDataModel() = default;
