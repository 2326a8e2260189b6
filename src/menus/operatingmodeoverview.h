#pragma once

#include "app/specializedfunctiongrouprepresentation.h"

#include <QMap>
#include <QString>

#include <memory>

class IMetaDataPointEnum;
class INode;

// The home-screen tile of the appliance's operating mode, over the master
// node rather than a unit: the mode's text and icon, read through the
// node's derived operating-mode datapoint; selecting it opens the mode
// selection over the writable one. The tile and the selection it opened
// share both datapoints, so they live as long as either uses them. The
// constructor runs init().
class OperatingModeOverview : public SpecializedFunctionGroupRepresentation
{
    Q_OBJECT
public:
    explicit OperatingModeOverview(INode *node);
    ~OperatingModeOverview() override;

    // The icon name of the current mode; empty without a current mode or for
    // a mode outside heating, off, automatic and cooling.
    QString currentModeIconName() const;

    void onSelected() override;
    void updateState() override;
    void setupDatapoints() override;
    void updateHeaderItems() override;
    void updateBigItem() override;
    void updateDetailItems() override;

private:
    QMap<int, QString> m_modeIconNames;
    INode *m_node;
    std::shared_ptr<IMetaDataPointEnum> m_modeDatapoint;
    std::shared_ptr<IMetaDataPointEnum> m_modeSettingDatapoint;
};
