#include "service/servicescreenmodels.h"

#include "app/screenmodelfactory.h"
#include "service/errorhistorydatamodel.h"
#include "service/genericsequencemenudatamodel.h"
#include "service/resetcountersdatamodel.h"
#include "service/resetxelbusdatamodel.h"

void registerServiceScreenModels()
{
    ScreenModelFactory &factory = ScreenModelFactory::instance();
    factory.registerNodeModel(QStringLiteral("ResetXelbusDataModel"), [](INode *node) {
        return std::shared_ptr<DataModel>(std::make_shared<ResetXelbusDataModel>(node));
    });
    factory.registerNodeModel(QStringLiteral("ResetCountersDataModel"), [](INode *node) {
        return std::shared_ptr<DataModel>(std::make_shared<ResetCountersDataModel>(node));
    });
    factory.registerModel(QStringLiteral("ErrorHistoryDataModel"),
                          [] { return std::shared_ptr<DataModel>(std::make_shared<ErrorHistoryDataModel>()); });
    factory.registerMenuModel(QStringLiteral("GenericSequenceMenuDataModel"), [](MenuDescription *menu) {
        return std::shared_ptr<DataModel>(std::make_shared<GenericSequenceMenuDataModel>(menu));
    });
}
