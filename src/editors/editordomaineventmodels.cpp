/*
 * Puts a maker into the handler's shared table that builds an EnumInputDataModel from the
 * datapoint, title and description an event supplies.
 */
#include "editors/editordomaineventmodels.h"

#include "app/domaineventinteractionhandler.h"
#include "editors/enuminputdatamodel.h"

void registerEditorDomainEventModels()
{
    DomainEventInteractionHandler::modelMakers().enumInput =
        [](IMetaDataPointEnum *dataPoint, const QString &title, const QString &description) {
            return std::make_shared<EnumInputDataModel>(dataPoint, title, description);
        };
}
