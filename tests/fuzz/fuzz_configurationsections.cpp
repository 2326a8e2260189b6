// A configuration section as the framework's configuration service sends it,
// a JSON text, read as the plug-in controller reads its CANIP filter and its
// heartbeat period. A text that is no JSON object is the empty section; each
// list of codes holds one number per non-empty part of its member's text,
// and no event name is empty or holds the separator.

#include "bus/ccontroller.h"
#include "bus/configurationmanager.h"
#include "fuzzcheck.h"
#include "fuzzjson.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {

int partsOf(const QJsonObject &section, const char *member)
{
    return section.value(QLatin1String(member)).toString().split(QLatin1Char(','), Qt::SkipEmptyParts).size();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(fuzzBytes(data, size));
    const QJsonObject section = ConfigurationManager::sectionFromText(text);
    if (!QJsonDocument::fromJson(text.toUtf8()).isObject())
        FUZZ_CHECK(section.isEmpty());

    const CController::CanipFilter filter = CController::canipFilterOf(section);
    FUZZ_CHECK(filter.functions.size() == partsOf(section, "Functions"));
    FUZZ_CHECK(filter.nodes.size() == partsOf(section, "NodeIDs"));
    FUZZ_CHECK(filter.objects.size() == partsOf(section, "ObjectIDs"));
    FUZZ_CHECK(filter.events.size() == partsOf(section, "EventNames"));
    for (const QString &event : filter.events)
        FUZZ_CHECK(!event.isEmpty() && !event.contains(QLatin1Char(',')));
    FUZZ_CHECK(filter.qosQueueName == section.value(QStringLiteral("QosQueueName")).toString());

    const quint16 interval = CController::heartbeatIntervalOf(section);
    if (section.isEmpty())
        FUZZ_CHECK(interval == 0 && filter.priority == 0 && filter.functions.isEmpty());
    return 0;
}
