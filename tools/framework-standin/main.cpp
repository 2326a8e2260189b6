// Stand-in for the plug-in framework: offers the CANIP router
// "nl.kvo.qx.framework.CANIPRouter", the configuration service
// "nl.kvo.qx.framework.ConfigurationManager" and the sibling bus plug-in
// "nl.kvo.qx.plugins.ZuvPlugin" on the session bus, so that "tavrino --router"
// runs where the framework is absent, and so that tests can drive them.
// "nl.kvo.tavrino.FrameworkStandIn" is taken last: once it is on the bus, so
// are the services.

#include "bus/busquerysimulation.h"
#include "bus/caniprouteradaptor.h"
#include "bus/configurationmanageradaptor.h"
#include "configurationmanagerstandin.h"
#include "datapointoption.h"
#include "frameworkstandin.h"
#include "frameworkstandincontrol.h"
#include "memorybusquery.h"
#include "routerstandin.h"
#include "zuvpluginproduceradaptor.h"
#include "zuvpluginstandin.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QFile>

#include <cstdio>

namespace {

// Prints on standard error under the program's name and returns exit code 2; main returns it at
// once, so nothing more is offered after a setup error.
int fail(const QString &message)
{
    std::fprintf(stderr, "framework-standin: %s\n", qPrintable(message));
    return 2;
}

// "METHOD=TEXT" split at the first "=".
QPair<QString, QString> methodAndText(const QString &option)
{
    // Without an equals sign the whole option is the method and the text is empty;
    // "ProcessCANIP=a=b" splits into ProcessCANIP and "a=b".
    const int equals = option.indexOf(QLatin1Char('='));
    if (equals < 0)
        return {option, QString()};
    return {option.left(equals), option.mid(equals + 1)};
}

// False when the path or the service name is already taken; main reports this as another instance
// running.
bool offer(QDBusConnection &bus, const QString &service, const QString &path, QObject *object)
{
    // Objects first, so that whoever sees the name can call at once.
    return bus.registerObject(path, object) && bus.registerService(service);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("framework-standin"));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Serves the plug-in framework's CANIP router and the sibling bus plug-in on the session bus."));
    parser.addHelpOption();
    // The default offers all three services; an empty entry such as the one a doubled comma makes
    // is skipped by the split below.
    const QCommandLineOption servicesOption(
        QStringLiteral("services"), QStringLiteral("The services to offer, of router, config and zuv (default: all)."),
        QStringLiteral("list"), QStringLiteral("router,config,zuv"));
    const QCommandLineOption valueOption(QStringLiteral("value"),
                                         QStringLiteral("A datapoint: LINE:NODE:INDEX:SUB=HEXBYTES (repeatable)."),
                                         QStringLiteral("datapoint"));
    // With --sim, the datapoints come from the simulation backend, and --value entries are still
    // handed to it through storeValue.
    const QCommandLineOption simOption(QStringLiteral("sim"),
                                       QStringLiteral("Serve the datapoint simulation files under DIR "
                                                      "(CANDataPoints/CANDataPoints.csv) instead of --value."),
                                       QStringLiteral("DIR"));
    const QCommandLineOption configOption(
        QStringLiteral("config"),
        QStringLiteral("Configuration sections: a JSON object of plug-in names, each an object of section paths "
                       "(an object or array is served as its JSON text, a string as it stands)."),
        QStringLiteral("FILE"));
    const QCommandLineOption errorOption(QStringLiteral("error"),
                                         QStringLiteral("Answer METHOD with an error reply (repeatable)."),
                                         QStringLiteral("METHOD=MESSAGE"));
    // Used for every --error reply; the control interface's SetError falls back to the same
    // default when given an empty name.
    const QCommandLineOption errorNameOption(QStringLiteral("error-name"),
                                             QStringLiteral("D-Bus error name of the --error replies."),
                                             QStringLiteral("name"),
                                             QString::fromLatin1(FrameworkStandIn::kDefaultErrorName));
    const QCommandLineOption noReplyOption(QStringLiteral("no-reply"),
                                           QStringLiteral("Never answer METHOD (repeatable)."),
                                           QStringLiteral("METHOD"));
    const QCommandLineOption replyOption(QStringLiteral("reply"),
                                         QStringLiteral("Answer METHOD with exactly these bytes (repeatable)."),
                                         QStringLiteral("METHOD=HEXBYTES"));
    const QCommandLineOption version18Option(QStringLiteral("v18"),
                                             QStringLiteral("Answer CANIP requests in version 1.8 headers."));
    parser.addOptions({servicesOption, valueOption, simOption, configOption, errorOption, errorNameOption, noReplyOption,
                       replyOption, version18Option});
    parser.process(app);

    // Every name is checked before anything is offered, so a misspelt service stops the program
    // with exit code 2.
    const QStringList services = parser.value(servicesOption).split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const QString &service : services) {
        if (service != QLatin1String("router") && service != QLatin1String("config")
            && service != QLatin1String("zuv"))
            return fail(QStringLiteral("unknown service %1").arg(service));
    }

    // The backend is parented to the application, so it lives until exit; MemoryBusQuery answers
    // own node id 0.
    IBusQuery *backend = nullptr;
    if (parser.isSet(simOption))
        backend = new BusQuerySimulation(parser.value(simOption).toStdString(), &app);
    else
        backend = new MemoryBusQuery(0, &app);
    // Every service and the control object get a pointer to state, so state must stay alive while
    // app.exec() runs.
    FrameworkStandIn state(backend);

    for (const QString &text : parser.values(valueOption)) {
        // DatapointOption::parse fills this with line, node, index and subindex; storeValue then
        // refuses any value out of range.
        int address[4] = {};
        QByteArray value;
        if (!DatapointOption::parse(text, address, &value)
            || !state.storeValue(address[0], address[1], address[2], address[3], value))
            return fail(QStringLiteral("bad --value %1").arg(text));
    }
    // A missing file, invalid JSON and a non-object value all give the same error.
    if (parser.isSet(configOption)) {
        QFile file(parser.value(configOption));
        if (!file.open(QIODevice::ReadOnly) || !state.loadSections(file.readAll()))
            return fail(QStringLiteral("bad --config %1").arg(parser.value(configOption)));
    }
    // Faults are stored in the order error, no-reply, reply, each replacing the one before for its
    // method, so a method named in both --error and --reply answers with the bytes, whatever the
    // order on the command line.
    for (const QString &text : parser.values(errorOption)) {
        const auto option = methodAndText(text);
        FrameworkStandIn::Fault fault;
        fault.name = parser.value(errorNameOption);
        fault.message = option.second;
        state.setFault(option.first, fault);
    }
    for (const QString &method : parser.values(noReplyOption)) {
        FrameworkStandIn::Fault fault;
        fault.kind = FrameworkStandIn::Fault::NoReply;
        state.setFault(method, fault);
    }
    for (const QString &text : parser.values(replyOption)) {
        const auto option = methodAndText(text);
        const QByteArray hex = option.second.toLatin1();
        FrameworkStandIn::Fault fault;
        fault.kind = FrameworkStandIn::Fault::Bytes;
        fault.bytes = QByteArray::fromHex(hex);
        // fromHex skips characters that are not hexadecimal digits, so converting back and
        // comparing with the lower-cased input catches them; "0A1b" gives "0a1b" and passes, while
        // "0G" comes back different and is refused.
        if (fault.bytes.toHex() != hex.toLower())
            return fail(QStringLiteral("bad --reply %1").arg(text));
        state.setFault(option.first, fault);
    }
    // Always set, so a run without --v18 answers with version 2.0 headers.
    state.setVersion18(parser.isSet(version18Option));

    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return fail(QStringLiteral("no D-Bus session bus"));

    // Each adaptor is parented to its service object, which is how registerObject's default flags
    // export its interface.
    if (services.contains(QLatin1String("router"))) {
        auto *router = new RouterStandIn(&state, &app);
        new CANIPRouterAdaptor(router);
        if (!offer(bus, QStringLiteral("nl.kvo.qx.framework.CANIPRouter"),
                   QStringLiteral("/nl/kvo/qx/framework/CANIPRouter"), router))
            return fail(QStringLiteral("cannot offer nl.kvo.qx.framework.CANIPRouter: another router runs"));
    }
    if (services.contains(QLatin1String("config"))) {
        auto *configuration = new ConfigurationManagerStandIn(&state, &app);
        new ConfigurationManagerAdaptor(configuration);
        if (!offer(bus, QStringLiteral("nl.kvo.qx.framework.ConfigurationManager"),
                   QStringLiteral("/nl/kvo/qx/framework/ConfigurationManager"), configuration))
            return fail(QStringLiteral("cannot offer nl.kvo.qx.framework.ConfigurationManager: another one runs"));
    }
    if (services.contains(QLatin1String("zuv"))) {
        auto *plugin = new ZuvPluginStandIn(&state, &app);
        new ZuvPluginProducerAdaptor(plugin);
        if (!offer(bus, QStringLiteral("nl.kvo.qx.plugins.ZuvPlugin"), QStringLiteral("/nl/kvo/qx/plugins/ZuvPlugin"),
                   plugin))
            return fail(QStringLiteral("cannot offer nl.kvo.qx.plugins.ZuvPlugin: another one runs"));
    }
    // The control object has no adaptor, so its slots are exported directly with ExportAllSlots.
    auto *control = new FrameworkStandInControl(&state, &app);
    if (!bus.registerObject(QString::fromLatin1(FrameworkStandInControl::kObjectPath), control,
                            QDBusConnection::ExportAllSlots)
        || !bus.registerService(QString::fromLatin1(FrameworkStandInControl::kService)))
        return fail(QStringLiteral("cannot offer %1: another stand-in runs").arg(FrameworkStandInControl::kService));

    return app.exec();
}
