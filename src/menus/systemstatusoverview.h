#pragma once

#include "app/specializedfunctiongrouprepresentation.h"

class ErrorEntry;
class INode;

// The home screen's first tile: whether the installation has an active
// error. It follows the error the error handler announces on the HMI event
// hub (also one announced before the tile was built), shows it with its code
// and class, the appliance status and, while the appliance deaerates, the
// deaeration's progress. Selecting it opens the error's popup, else a
// running deaeration's wizard, else it only says that nothing is available.
// It runs init() itself. GUI thread only.
class SystemStatusOverview : public SpecializedFunctionGroupRepresentation
{
    Q_OBJECT
public:
    // Not owned; a unit without node gives a tile without value and status.
    explicit SystemStatusOverview(FunctionUnit *unit);
    ~SystemStatusOverview() override;

    bool eventFilter(QObject *watched, QEvent *event) override;
    void onSelected() override;
    void updateState() override;
    void setupDatapoints() override;
    void updateHeaderItems() override;
    void updateBigItem() override;
    void updateDetailItems() override;

private:
    // An entry whose code is not the cleared one.
    bool isErrorShown() const;
    INode *node() const;

    // The error handler's current-error record; not owned, it outlives us.
    ErrorEntry *m_errorEntry = nullptr;
};
