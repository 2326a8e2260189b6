/*
 * Turns one node error into a QObject whose properties notify QML on each change. The raw
 * constructor unpacks the history words, derives the class-letter code text and looks up the
 * dictionary text, while ErrorState fills entries through the same setters instead. Copies go
 * field by field through the setters, since QObject itself cannot be copied. getErrorTrendLog
 * reads the log stored under the entry's sub-index and hands the bytes, with the node's menu-16
 * layout, to decodeErrorTrendLog, which turns each layout record into one name and value line.
 */
#include "system/errorentry.h"

#include "datapoints/imetadatapoint.h"
#include "datapoints/inode.h"
#include "dictionary/obdmetadatapoint.h"
#include "dictionary/objectdictionaryhelper.h"
#include "foundation/logger.h"
#include "system/errortrendlogentry.h"

#include <algorithm>
#include <cstring>

namespace {

// Object index of the stored trend logs; the entry's sub-index picks which history entry's log is
// read.
constexpr uint16_t TrendLog = 0x2003;
constexpr uint8_t ResetCommand = 0x31;
constexpr uint8_t ResetSubCommand = 1;

// Pads to at least two digits with leading zeros: 6 gives "06", while 123 stays "123".
QString twoDigits(int value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

// Reads width bytes from position, lowest byte first: for bytes 34 12 and width 2 the loop takes
// 0x12, then shifts it up under 0x34, giving 0x1234. The caller keeps position + width within the
// array.
uint32_t littleEndian(const QByteArray &bytes, int position, int width)
{
    uint32_t value = 0;
    for (int i = width - 1; i >= 0; --i)
        value = (value << 8) | uint8_t(bytes.at(position + i));
    return value;
}

} // namespace

// Default entry with no node and the member defaults (code and group 255, priority 7);
// getErrorHistory fills such entries through readErrorEntry.
ErrorEntry::ErrorEntry()
    : QObject(nullptr)
{}

ErrorEntry::ErrorEntry(INode *node, quint8 subIndex, quint16 codeAndGroup, quint16 priorityAndCount,
                       const KVODate &timestamp)
    : QObject(nullptr)
    , m_node(node)
{
    // Without a node the device name stays empty.
    if (node)
        setDeviceName(node->getDisplayName());
    setSubIndex(subIndex);
    // Example: codeAndGroup 0x0206 gives code 6 and group 2; priorityAndCount 0x0300 gives
    // priority 0 and count 3, so the code text becomes "E.02.06".
    setErrorCode(codeAndGroup & 0xFF);
    setErrorGroup(codeAndGroup >> 8);
    setErrorPriority(priorityAndCount & 0xFF);
    setOccurenceCount(priorityAndCount >> 8);
    // The code text needs priority, group and code, so it is built only after all three are set.
    setKvoErrorCode(codeText(m_errorPriority, m_errorGroup, m_errorCode));
    setDescription(ObjectDictionaryHelper::getInstance()->getErrorTranslation(uint32_t(m_errorGroup),
                                                                              uint32_t(m_errorCode), 1));
    setTimestamp(timestamp.toQDateTime());
}

// Only the short name and the description change; the code text and the other fields keep their
// values.
void ErrorEntry::retranslate()
{
    const ObjectDictionaryHelper *dictionary = ObjectDictionaryHelper::getInstance();
    const auto group = uint32_t(m_errorGroup);
    const auto code = uint32_t(m_errorCode);
    setShortName(dictionary->getErrorTranslation(group, code, ObjectDictionaryHelper::ShortText));
    setDescription(dictionary->getErrorTranslation(group, code, ObjectDictionaryHelper::LongText));
}

// QObject has no copy constructor, so the base is built fresh without a parent and the fields are
// copied through assign.
ErrorEntry::ErrorEntry(const ErrorEntry &other)
    : QObject(nullptr)
{
    assign(other);
}

ErrorEntry &ErrorEntry::operator=(const ErrorEntry &other)
{
    // Self-assignment is skipped; otherwise each differing field emits its change signal on this
    // entry.
    if (this != &other)
        assign(other);
    return *this;
}

ErrorEntry::~ErrorEntry() = default;

// Runs each setter in turn, so listeners hear only the fields whose values differ; the node is set
// without a signal, as it has none.
void ErrorEntry::assign(const ErrorEntry &other)
{
    setShortName(other.m_shortName);
    setDescription(other.m_description);
    setIcon(other.m_icon);
    setDeviceName(other.m_deviceName);
    setTimestamp(other.m_timestamp);
    setKvoErrorCode(other.m_kvoErrorCode);
    setErrorCode(other.m_errorCode);
    setErrorGroup(other.m_errorGroup);
    setErrorPriority(other.m_errorPriority);
    setSubIndex(other.m_subIndex);
    setPowerDownResetRequired(other.m_powerDownResetRequired);
    setNode(other.m_node);
    setOccurenceCount(other.m_occurenceCount);
}

// A priority other than 0, 3, 4, 6 or 7 gives no letter: priority 5, group 2, code 6 gives
// "02.06".
QString ErrorEntry::codeText(int priority, int group, int code)
{
    QString prefix;
    switch (priority) {
    case 0:
        prefix = QStringLiteral("E.");
        break;
    case 3:
    case 4:
        prefix = QStringLiteral("H.");
        break;
    case 6:
    case 7:
        prefix = QStringLiteral("A.");
        break;
    default:
        break;
    }
    return prefix + twoDigits(group) + QLatin1Char('.') + twoDigits(code);
}

bool ErrorEntry::resetError()
{
    // Only lockouts can be reset, and only through a node; otherwise no command goes out.
    if (m_errorPriority != 0 || !m_node)
        return false;
    // Sent with a default-constructed reply callback; the return value is whatever sendCommand
    // returns.
    return m_node->sendCommand(ResetCommand, ResetSubCommand, IServiceToolCommandHandler::ReplyCallback());
}

void ErrorEntry::clear()
{
    // Members are written directly rather than through the setters, so bound views keep showing
    // the old values until the next set.
    m_shortName.clear();
    m_description.clear();
    m_icon.clear();
    m_deviceName.clear();
    m_kvoErrorCode.clear();
    m_timestamp = QDateTime();
    m_errorCode = NoError;
    m_errorGroup = NoError;
    m_errorPriority = DefaultPriority;
    m_subIndex = 0;
    m_powerDownResetRequired = false;
    m_occurenceCount = 0;
}

void ErrorEntry::getErrorTrendLog(QList<ErrorTrendLogEntry *> &entries)
{
    // Old entries are deleted before any check, so the list is empty even when nothing can be
    // read.
    qDeleteAll(entries);
    entries.clear();
    if (!m_node)
        return;
    // The entry's sub-index selects the log, so sub-index 1 reads the newest history entry's log.
    IMetaDataPoint *log = m_node->findMandatoryMetaDataPoint(TrendLog, m_subIndex);
    if (!log)
        return;
    bool ok = false;
    const QByteArray bytes = log->readRaw(&ok, 0);
    if (!ok)
        return;
    // The node's dynamic menu 16 gives the record layout by which the bytes are cut.
    decodeErrorTrendLog(m_node->getDynamicMenu16(), bytes, entries);
}

void decodeErrorTrendLog(const std::vector<DatapointProperties> &layout, const QByteArray &bytes,
                         QList<ErrorTrendLogEntry *> &entries)
{
    ObjectDictionaryHelper *dictionary = ObjectDictionaryHelper::getInstance();
    const int size = bytes.size();
    // 64 bits: a long layout must not wrap the position round into the bytes.
    qint64 position = 0;
    for (const DatapointProperties &field : layout) {
        const uint32_t index = field.objectIndex;
        const int subIndex = field.subIndex;
        // The dictionary gives each field's type; its byte width decides how many bytes are read,
        // while maxLength decides how far the position moves.
        const uint32_t type = dictionary->getDataType(index, subIndex);
        const int width = ObdDataType::byteWidth(type);

        // A field counts as read only when the bytes hold both its length and
        // the width its type reads, so a short length never reads past them.
        const bool read = position + std::max<qint64>(field.maxLength, width) <= size;
        double value = 0.0;
        double minimum = 0.0;
        double maximum = 0.0;
        // Example: with 10 bytes, position 8, maxLength 2 and a 4-byte type, 8 + 4 exceeds 10, so
        // the field stays 0. A width of 0 also leaves the value and both limits at 0.
        if (read && width > 0) {
            value = ObdDataType::narrowed(littleEndian(bytes, int(position), width), type);
            minimum = ObdDataType::narrowed(uint32_t(field.minimum), type);
            maximum = ObdDataType::narrowed(uint32_t(field.maximum), type);
        }
        // The position moves by maxLength even for an unread field, so later fields keep their
        // offsets.
        position += field.maxLength;

        QString name = dictionary->getDataPointName(index, subIndex, 1);
        const ObdMetaDataPoint *entry = dictionary->getDataPoint(index, subIndex);
        // Array elements get their sub-index after the name, for example "name 3".
        if (entry && entry->IsArray)
            name += QLatin1Char(' ') + QString::number(subIndex);

        double gain = 1.0;
        // When the dictionary has no gain, the value is shown unscaled.
        if (!dictionary->getGain(gain, index, subIndex))
            gain = 1.0;
        // Six significant digits: a value of 215 with gain 0.1 shows "21.5".
        QString text = QString::number(value * gain, 'g', 6);
        QString unit;
        bool outOfRange = false;
        // The range and enum handling apply only to a read field; an unread one shows "0" with its
        // unit.
        if (read) {
            if (value > maximum || value < minimum) {
                LOGF(LogLevel::Error, "Datapoint %x %d has value %f, min %f and max %f", index, subIndex, value,
                     minimum, maximum);
                outOfRange = true;
            }
            if (dictionary->isEnum(index, 0))
                text = dictionary->getEnumValueDescription(index, subIndex, int(value));
            else
                unit = dictionary->getUnitTranslation(index, subIndex);
        } else {
            unit = dictionary->getUnitTranslation(index, subIndex);
        }

        // Out of range hides the number, so a field with unit "bar" shows "--- bar".
        const QString shown = outOfRange ? QStringLiteral("--- ") + unit : text + QLatin1Char(' ') + unit;
        // The list takes the new entry and the caller deletes it, as getErrorTrendLog does on its
        // next call.
        entries.append(new ErrorTrendLogEntry(name + QLatin1Char(':'), shown));
    }
}

// --- Setters ----------------------------------------------------------------

#define ERROR_ENTRY_SETTER(Setter, member, Signal)                                                                   \
    void ErrorEntry::Setter                                                                                          \
    {                                                                                                                \
        if (member == value)                                                                                         \
            return;                                                                                                  \
        member = value;                                                                                              \
        emit Signal(member);                                                                                         \
    }

// Each setter returns early when the value is unchanged, so a signal always means a real change.
ERROR_ENTRY_SETTER(setShortName(const QString &value), m_shortName, shortNameChanged)
ERROR_ENTRY_SETTER(setDescription(const QString &value), m_description, descriptionChanged)
ERROR_ENTRY_SETTER(setIcon(const QString &value), m_icon, iconChanged)
ERROR_ENTRY_SETTER(setDeviceName(const QString &value), m_deviceName, deviceNameChanged)
ERROR_ENTRY_SETTER(setTimestamp(const QDateTime &value), m_timestamp, timestampChanged)
ERROR_ENTRY_SETTER(setKvoErrorCode(const QString &value), m_kvoErrorCode, kvoErrorCodeChanged)
ERROR_ENTRY_SETTER(setErrorCode(int value), m_errorCode, errorCodeChanged)
ERROR_ENTRY_SETTER(setErrorGroup(int value), m_errorGroup, errorGroupChanged)
ERROR_ENTRY_SETTER(setErrorPriority(int value), m_errorPriority, errorPriorityChanged)
ERROR_ENTRY_SETTER(setSubIndex(int value), m_subIndex, subIndexChanged)
ERROR_ENTRY_SETTER(setPowerDownResetRequired(bool value), m_powerDownResetRequired, powerDownResetRequiredChanged)
ERROR_ENTRY_SETTER(setOccurenceCount(int value), m_occurenceCount, occurenceCountChanged)

#undef ERROR_ENTRY_SETTER

void ErrorEntry::setNode(INode *node)
{
    // A plain store with no signal; the node is not owned.
    m_node = node;
}
