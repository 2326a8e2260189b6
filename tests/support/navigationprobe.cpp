/*
 * Installs a recording QML root and a base screen whose model notes every request to cover it, and
 * hooks loadPage calls to note each page with its model's class name at that moment. BaseModel
 * approves each request and logs its priority and whether it names a node. The destructor unhooks
 * the callback before clearing the screens, then flushes deferred deletes so the screens' objects
 * are gone before the root is unset.
 */
#include "navigationprobe.h"

#include "app/datamodel.h"
#include "app/navigationmanager.h"
#include "app/navigationrequest.h"
#include "app/qmlroot.h"
#include "app/screen.h"
#include "foundation/makeunique.h"

#include <QCoreApplication>
#include <QEvent>

namespace {

class BaseModel : public DataModel
{
public:
    explicit BaseModel(QStringList *requests)
        : DataModel(QStringLiteral("Probe"), QString())
        , m_requests(requests)
    {}

    bool confirmNavigationRequest(const NavigationRequest &request) override
    {
        m_requests->append(QString::number(request.priority) + QLatin1Char(' ')
                           + (request.node ? QStringLiteral("node") : QStringLiteral("null")));
        return true;
    }

private:
    QStringList *m_requests;
};

} // namespace

NavigationProbe::NavigationProbe()
    : m_base(std::make_shared<BaseModel>(&requests))
{
    QmlRoot::setObject(&m_root);
    NavigationManager::instance().clearScreens();
    NavigationManager::instance().showScreen(tavrino::make_unique<Screen>(m_base, QStringLiteral("ProbeScreen")),
                                             NavigationRequest(10, nullptr));
    // The page URL is taken as the first argument and the model as the second;
    // qrc:/qml/ListViewMenu.qml is noted as ListViewMenu.
    m_root.onCall = [this](const RecordingQmlRoot::Call &call) {
        if (call.function != QLatin1String("loadPage"))
            return;
        const auto *model = call.arguments.at(1).value<DataModel *>();
        QString page = call.arguments.at(0).toString();
        page.remove(QStringLiteral("qrc:/qml/")).remove(QStringLiteral(".qml"));
        opened.append({page, model ? QString::fromLatin1(model->metaObject()->className()) : QString(), model});
    };
}

NavigationProbe::~NavigationProbe()
{
    // Unhooked first, so that calls made while the screens are cleared are not noted in opened.
    m_root.onCall = nullptr;
    NavigationManager::instance().clearScreens();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QmlRoot::setObject(nullptr);
}

std::shared_ptr<DataModel> NavigationProbe::topModel() const
{
    Screen *top = NavigationManager::instance().currentScreen();
    // Both an empty stack and the probe's own screen on top give null.
    if (!top || top->dataModel() == m_base)
        return nullptr;
    return top->dataModel();
}

QStringList NavigationProbe::notifications() const
{
    QStringList shown;
    for (const RecordingQmlRoot::Call &call : m_root.calls) {
        if (call.function != QLatin1String("setNotificationText"))
            continue;
        QStringList parts;
        for (const QVariant &argument : call.arguments)
            parts << argument.toString();
        shown << parts.join(QLatin1Char(' '));
    }
    return shown;
}
