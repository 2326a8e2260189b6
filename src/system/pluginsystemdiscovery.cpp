/*
 * Keeps the discovery structure that a plug-in publishes as JSON text in one datapoint, and
 * announces each one it reads. querySystemDiscoveryPlugin is the single read path: the repeating
 * poll timer, the single-shot retry timer and getSystemDiscoveryStructure all run it. A failed
 * read or an unusable document keeps m_structure and arms the retry. A usable one replaces
 * m_structure, stops any pending retry and emits systemConfigurationUpdated. refreshNode and
 * getCurrentStructure only hand out the structure already held.
 */
#include "system/pluginsystemdiscovery.h"

#include "bus/busqueryhandler.h"
#include "foundation/logger.h"
#include "foundation/qttimer.h"
#include "system/systemdiscoverystructurejson.h"

#include <QJsonDocument>
#include <QJsonParseError>

#include <string>

namespace {

// Where the plug-in publishes the document.
constexpr uint8_t DocumentLine = 0;
constexpr uint8_t DocumentNode = 0xFF;
constexpr uint16_t DocumentIndex = 0x5074;
constexpr uint8_t DocumentSubIndex = 2;

} // namespace

PluginSystemDiscovery::PluginSystemDiscovery(BusQueryHandler *access, QObject *parent, TimerFactory timers)
    : AbstractSystemDiscovery(parent)
    , m_access(access)
{
    // An empty factory is replaced by the default one, so both timers are always made.
    const TimerFactory factory = QtTimer::orDefault(std::move(timers));
    m_pollTimer = factory();
    m_retryTimer = factory();
    m_retryTimer->setSingleShot(true);
    m_retryTimer->setInterval(RetryDelayMs);
    m_retryTimer->setCallback([this] { querySystemDiscoveryPlugin(); });
    m_pollTimer->setSingleShot(false);
    m_pollTimer->setInterval(PollIntervalMs);
    m_pollTimer->setCallback([this] { querySystemDiscoveryPlugin(); });
    // Only the poll timer starts here and the retry timer runs only after a failed read, so the
    // first read waits for the first poll or a getSystemDiscoveryStructure call.
    m_pollTimer->start();
}

PluginSystemDiscovery::~PluginSystemDiscovery() = default;

SystemDiscoveryStructure PluginSystemDiscovery::getSystemDiscoveryStructure()
{
    querySystemDiscoveryPlugin();
    return getCurrentStructure();
}

void PluginSystemDiscovery::refreshNode(uint8_t, uint8_t, SystemDiscoveryStructure &structure)
{
    structure = getCurrentStructure();
}

SystemDiscoveryStructure PluginSystemDiscovery::getCurrentStructure()
{
    return m_structure;
}

void PluginSystemDiscovery::querySystemDiscoveryPlugin()
{
    std::string text;
    // A missing access object or a failed read is not logged; it only arms the retry.
    if (!m_access || !m_access->getVal(DocumentLine, DocumentNode, DocumentIndex, DocumentSubIndex, &text)) {
        retryLater();
        return;
    }

    // A value that is no JSON object is no structure: the plug-in may be
    // publishing, or broken. The structure held stays until a usable one.
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(text), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        if (!m_unusableLogged) {
            const QByteArray reason = error.error != QJsonParseError::NoError
                                          ? error.errorString().toUtf8()
                                          : QByteArrayLiteral("its top level is not an object");
            LOGF(LogLevel::Warning, "System discovery plug-in published no usable structure: %s",
                 reason.constData());
            m_unusableLogged = true;
        }
        retryLater();
        return;
    }
    // Cleared so that the next unusable document is logged again.
    m_unusableLogged = false;
    m_retryTimer->stop();

    int dropped = 0;
    // dropped counts the records that readSystemDiscoveryStructure left out for size.
    m_structure = readSystemDiscoveryStructure(document, &dropped);
    if (dropped > 0)
        LOGF(LogLevel::Warning, "System discovery plug-in structure too large, %d records dropped", dropped);
    // Emitted after every usable document, even one equal to the structure already held.
    emit systemConfigurationUpdated(m_structure);
}

void PluginSystemDiscovery::retryLater()
{
    // Only an idle timer is started, so one retry stays pending: several failures within 2000 ms
    // do not push it further out.
    if (!m_retryTimer->isActive())
        m_retryTimer->start();
}
