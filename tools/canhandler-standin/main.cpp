// Stand-in for the CAN handler plug-in: offers "nl.kvo.qx.plugins.CanHandler"
// on the session bus so that the program runs with its default bus access
// where the platform is absent, and so that tests can drive it.

#include "bus/busquerysimulation.h"
#include "canhandleradaptor.h"
#include "canhandlerstandin.h"
#include "datapointoption.h"
#include "memorybusquery.h"
#include "standincontrol.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDBusConnection>

#include <cstdio>

namespace {

// Prints the message to stderr and returns exit code 2, which main returns before the event loop
// starts.
int fail(const QString &message)
{
    std::fprintf(stderr, "canhandler-standin: %s\n", qPrintable(message));
    return 2;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("canhandler-standin"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Serves nl.kvo.qx.plugins.CanHandler on the session bus."));
    parser.addHelpOption();
    const QCommandLineOption valueOption(QStringLiteral("value"),
                                         QStringLiteral("A datapoint: LINE:NODE:INDEX:SUB=HEXBYTES (repeatable)."),
                                         QStringLiteral("datapoint"));
    // The default "100" means the value always parses, but isSet stays false unless the option is
    // given.
    const QCommandLineOption ownNodeOption(QStringLiteral("own-node-id"),
                                           QStringLiteral("Answer of GetOwnNodeId, also invalid ones (default 100)."),
                                           QStringLiteral("id"), QStringLiteral("100"));
    const QCommandLineOption errorOption(QStringLiteral("error"),
                                         QStringLiteral("Answer METHOD with an error reply (repeatable)."),
                                         QStringLiteral("METHOD=MESSAGE"));
    const QCommandLineOption errorNameOption(QStringLiteral("error-name"),
                                             QStringLiteral("D-Bus error name of the --error replies."),
                                             QStringLiteral("name"),
                                             QString::fromLatin1(CanHandlerStandIn::kDefaultErrorName));
    const QCommandLineOption noReplyOption(QStringLiteral("no-reply"),
                                           QStringLiteral("Never answer METHOD (repeatable)."),
                                           QStringLiteral("METHOD"));
    const QCommandLineOption writtenOption(QStringLiteral("written-bytes"),
                                           QStringLiteral("Byte count SetCanData answers in place of the real one."),
                                           QStringLiteral("count"));
    const QCommandLineOption simOption(QStringLiteral("sim"),
                                       QStringLiteral("Serve the datapoint simulation files under DIR "
                                                      "(CANDataPoints/CANDataPoints.csv) instead of --value."),
                                       QStringLiteral("DIR"));
    parser.addOptions({valueOption, ownNodeOption, errorOption, errorNameOption, noReplyOption, writtenOption,
                       simOption});
    parser.process(app);

    bool ok = false;
    // Base 0 accepts 0x64 as well as 100; values outside a byte are kept for the override below.
    const int ownNodeId = parser.value(ownNodeOption).toInt(&ok, 0);
    if (!ok)
        return fail(QStringLiteral("--own-node-id needs a number"));

    // The datapoints' source: the simulation files, or a table in memory.
    const bool simulation = parser.isSet(simOption);
    const bool ownNodeFitsByte = ownNodeId >= 0 && ownNodeId <= 0xFF;
    IBusQuery *backend = nullptr;
    if (simulation)
        backend = new BusQuerySimulation(parser.value(simOption).toStdString(), &app);
    else
        backend = new MemoryBusQuery(uint8_t(ownNodeFitsByte ? ownNodeId : 0), &app);
    auto *standIn = new CanHandlerStandIn(backend, &app);
    // The backend answers the own node id (the simulation files their own one)
    // unless it cannot hold the id or one was asked for over the files'.
    if (!ownNodeFitsByte || (simulation && parser.isSet(ownNodeOption)))
        standIn->setOwnNodeIdAnswer(ownNodeId);

    for (const QString &text : parser.values(valueOption)) {
        int address[4] = {};
        QByteArray value;
        // Each value is stored before the bus is served, and the first bad one ends the program.
        // storeValue also refuses addresses that parse but overflow, such as node 256.
        if (!DatapointOption::parse(text, address, &value) || !standIn->storeValue(address[0], address[1], address[2], address[3], value))
            return fail(QStringLiteral("bad --value %1").arg(text));
    }
    for (const QString &text : parser.values(errorOption)) {
        // Without "=", the whole text is the method and the message is empty. Every --error shares
        // the one --error-name.
        const int equals = text.indexOf(QLatin1Char('='));
        const QString method = equals < 0 ? text : text.left(equals);
        const QString message = equals < 0 ? QString() : text.mid(equals + 1);
        standIn->setError(method, parser.value(errorNameOption), message);
    }
    // Runs after the errors, so a method named in both gets no reply, because the later setting
    // replaces the earlier one.
    for (const QString &method : parser.values(noReplyOption))
        standIn->setNoReply(method);
    if (parser.isSet(writtenOption)) {
        // Applied only when given; 0 and negative counts are accepted as they stand.
        const int count = parser.value(writtenOption).toInt(&ok, 0);
        if (!ok)
            return fail(QStringLiteral("--written-bytes needs a number"));
        standIn->setWrittenBytesAnswer(count);
    }

    registerCanHandlerTypes();
    // The adaptor is a child of standIn and exports its methods on the object registered below.
    new CanHandlerAdaptor(standIn);
    auto *control = new StandInControl(standIn, &app);

    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return fail(QStringLiteral("no D-Bus session bus"));
    // standIn is exported through its adaptor, and the control object with all its slots directly.
    if (!bus.registerObject(QStringLiteral("/nl/kvo/qx/plugins/CanHandler"), standIn)
        || !bus.registerObject(QString::fromLatin1(StandInControl::kObjectPath), control,
                               QDBusConnection::ExportAllSlots))
        return fail(QStringLiteral("cannot register the objects"));
    // Objects first, so that whoever sees the name can call at once.
    if (!bus.registerService(QStringLiteral("nl.kvo.qx.plugins.CanHandler")))
        return fail(QStringLiteral("cannot own nl.kvo.qx.plugins.CanHandler: another CAN handler runs"));

    // Runs until the application quits, serving calls from the event loop.
    return app.exec();
}
