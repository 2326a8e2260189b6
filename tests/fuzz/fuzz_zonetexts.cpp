// The zone texts read from the devices through the CANIP path's bus access:
// a zone's default name, read when the zone list gives the zone no name of
// its own. Input: the number of central-heating zones (low 2 bits, plus
// one), each given by node, sub-index and rotary switch byte; the rest
// answers the reads (fuzzdatapoint.h, SequenceBus). A text is the Latin-1
// reading of the bytes up to the first NUL; a zone shows it with the rotary
// switch setting behind it, or shows nothing when it could not be read.

#include "bus/busqueryhandler.h"
#include "datapoints/canipmanager.h"
#include "foundation/idatabasemanager.h"
#include "fuzzcheck.h"
#include "fuzzdatapoint.h"
#include "fuzzprocess.h"
#include "system/canipzonediscoverybus.h"
#include "system/zonedata.h"
#include "system/zonediscovery.h"

#include <memory>

namespace {

// The zone discovery's texts come through the CANIP path; nothing else
// leaves the process.
class TextsOnlyBus : public IZoneDiscoveryBus
{
public:
    void subscribePeriodic(ConversionEnumType, quint8, quint16, quint8, quint8, quint32) override {}
    void subscribeOnChange(ConversionEnumType, quint8, quint16, quint8, quint8) override {}
    void unsubscribe(quint8, quint16, quint8, quint8) override {}
    void writeZoneLinkedRoomUnit(quint8, quint16, quint8, quint8, quint32) override {}
    bool readText(quint8 node, quint16 index, quint8 subIdx, QString &text) override
    {
        return m_path.readText(node, index, subIdx, text);
    }
    void connectStringConversions(QObject *, const char *) override {}
    void processEvent(const QString &, const QByteArray &, QObject *, const char *) override {}

private:
    CANIPZoneDiscoveryBus m_path;
};

class NoSettings : public IDatabaseManager
{
public:
    void resetToDefaults(const QString &) override {}
    bool setValue(DbEntry, const QString &) override { return false; }
    QString getValue(DbEntry) override { return QString(); }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    quietFuzzProcess();
    FuzzReader input(data, size);
    const int zones = (input.byte() & 3) + 1;
    QByteArray list;
    list.append(char(zones)).append(char(0));
    QList<uint8_t> rotary;
    for (int i = 0; i < zones; ++i) {
        QByteArray record(ZoneData::kRecordSize, '\0');
        record[1] = char(input.byte());
        record[2] = 0; // primary: a central-heating zone
        record[3] = char(input.byte());
        record[4] = 1;
        rotary.append(input.byte());
        record[26] = char(rotary.last());
        list.append(record);
    }

    SequenceBus bus(input);
    BusQueryHandler *access = CANIPManager::instance()->getBusQueryHandler();
    access->setBusQuery(&bus);

    // One text straight from the path, against the answer the bus gives next.
    FuzzReader next = input;
    bool answered = !next.atEnd();
    QByteArray answer;
    if (answered) {
        const uint8_t length = next.byte();
        answered = length != 0xFF;
        if (answered)
            answer = next.bytes(length);
    }
    QString text;
    FUZZ_CHECK(CANIPZoneDiscoveryBus().readText(1, ZoneDiscovery::kDefaultNameIndex, 1, text) == answered);
    const int end = answer.indexOf('\0');
    FUZZ_CHECK(text == QString::fromLatin1(answer.left(end < 0 ? answer.size() : end)));

    NoSettings settings;
    ZoneDiscovery discovery(std::make_unique<TextsOnlyBus>(), &settings);
    discovery.fillList(list);
    const QVector<ZoneInfo> found = discovery.getChZoneInfoList();
    FUZZ_CHECK(found.size() == zones);
    for (int i = 0; i < found.size(); ++i) {
        const QString &shown = found.at(i).displayName;
        for (const QChar c : shown)
            FUZZ_CHECK(c.unicode() != 0 && c.unicode() <= 0xFF);
        if (!shown.isEmpty() && rotary.at(i) != 0xFF)
            FUZZ_CHECK(shown.endsWith(QString::number(rotary.at(i), 16)));
    }
    access->setBusQuery(nullptr);
    return 0;
}
