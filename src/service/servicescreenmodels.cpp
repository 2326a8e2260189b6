#include "service/servicescreenmodels.h"

#include "app/screenmodelfactory.h"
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
}
