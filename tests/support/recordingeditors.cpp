/*
 * Registers one editor maker per given name with the EditorFactory singleton. Each maker records
 * its arguments in `calls` and returns a Screen over a fresh EditorModel. The destructor resets
 * the factory.
 */
#include "recordingeditors.h"

#include "app/datamodel.h"
#include "app/editorfactory.h"
#include "app/screen.h"
#include "datapoints/imetadatapoint.h"
#include "foundation/makeunique.h"

namespace {

class EditorModel : public DataModel
{
public:
    EditorModel()
        : DataModel(QStringLiteral("Editor"), QString())
    {}
};

} // namespace

RecordingEditors::RecordingEditors(const QStringList &editors)
{
    for (const QString &name : editors) {
        // The maker captures this, so it must not run once this object is gone; resetForTesting in
        // the destructor drops every registered maker.
        EditorFactory::instance().registerEditor(
            name, [this, name](IMetaDataPoint *dataPoint, const QString &title, const QString &description) {
                calls.append({name, dataPoint ? int(dataPoint->getIndex()) : -1, title, description});
                return tavrino::make_unique<Screen>(std::make_shared<EditorModel>(), QStringLiteral("EditorPage"));
            });
    }
}

RecordingEditors::~RecordingEditors()
{
    EditorFactory::instance().resetForTesting();
}
