#include "service/resetxelbusdatamodel.h"

ResetXelbusDataModel::ResetXelbusDataModel(INode *node)
    : DataModel(QString(), QString())
    , m_node(node)
{
    setTitle(qtTrId("SYSTEM_BUS_RESET_AUTODETECT_TITLE"));
    setDescription(qtTrId("SYSTEM_BUS_AUTO_DETECT_DESCRIPTION"));
    publishProperties();
}

ResetXelbusDataModel::~ResetXelbusDataModel() = default;
