#include "service/loadtestdatamodel.h"

LoadTestDataModel::LoadTestDataModel(INode *preselected)
    : DataModel(qtTrId("LOAD_TEST_TITLE"), qtTrId("LOAD_TEST_DESCRIPTION"))
    , m_preselected(preselected)
    , m_showChangeModePopup(preselected == nullptr)
{}

LoadTestDataModel::~LoadTestDataModel() = default;

void LoadTestDataModel::setShowChangeModePopup(bool showChangeModePopup)
{
    if (m_showChangeModePopup == showChangeModePopup)
        return;
    m_showChangeModePopup = showChangeModePopup;
    emit currentShowChangeModePopup(m_showChangeModePopup);
}
