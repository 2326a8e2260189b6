/*
 * Each invokable root function records its name and arguments through record(). record() appends
 * the call and then runs onCall with it, so a hook already finds its own call in `calls`.
 */
#include "recordingqmlroot.h"

#include "app/datamodel.h"

void RecordingQmlRoot::loadPage(const QVariant &screen, const QVariant &injectedDataModel)
{
    record(QStringLiteral("loadPage"), {screen, injectedDataModel});
}

void RecordingQmlRoot::clearPage()
{
    record(QStringLiteral("clearPage"), {});
}

void RecordingQmlRoot::clearPageHistory()
{
    record(QStringLiteral("clearPageHistory"), {});
}

void RecordingQmlRoot::setNotificationText(const QVariant &priority, const QVariant &text, const QVariant &msecVisible)
{
    record(QStringLiteral("setNotificationText"), {priority, text, msecVisible});
}

void RecordingQmlRoot::record(const QString &function, const QVariantList &arguments)
{
    calls.append({function, arguments});
    if (onCall)
        onCall(calls.last());
}

QStringList RecordingQmlRoot::log() const
{
    QStringList lines;
    for (const Call &call : calls) {
        QString line = call.function;
        // loadPage's second argument, the model, is left out of the log line; loadedModels() gives
        // it instead.
        if (call.function == QLatin1String("loadPage")) {
            line += QLatin1Char(' ') + call.arguments.at(0).toString();
        } else {
            for (const QVariant &argument : call.arguments)
                line += QLatin1Char(' ') + argument.toString();
        }
        lines << line;
    }
    return lines;
}

QList<DataModel *> RecordingQmlRoot::loadedModels() const
{
    QList<DataModel *> models;
    for (const Call &call : calls) {
        if (call.function == QLatin1String("loadPage"))
            models << call.arguments.at(1).value<DataModel *>();
    }
    return models;
}
