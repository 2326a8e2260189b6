#include "app/mainprocess.h"
#include "editors/editorscreenmodels.h"
#include "service/servicescreenmodels.h"

int main(int argc, char **argv)
{
    // The screen layers hand the layers below the makers of their models.
    registerServiceScreenModels();
    registerEditorScreenModels();
    return qMain(argc, argv);
}
