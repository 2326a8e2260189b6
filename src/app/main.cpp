#include "app/mainprocess.h"
#include "editors/editordomaineventmodels.h"
#include "service/servicedomaineventmodels.h"

int main(int argc, char **argv)
{
    // The screens that appliance events open live in the screen layers.
    registerServiceDomainEventModels();
    registerEditorDomainEventModels();
    return qMain(argc, argv);
}
