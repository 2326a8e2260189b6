// The two tables read from text files beside the program, devicelist.txt
// (display names of device numbers) and blacklist.txt (function groups left
// out), both given the same bytes. A name found never holds a comment, a line
// break or surrounding white space. The first two input bytes also name a
// device and a group to look up.

#include "foundation/devicenames.h"
#include "foundation/functiongrouptypeid.h"
#include "fuzzcheck.h"
#include "fuzzprocess.h"

#include <QDir>
#include <QFile>

namespace {

void writeTable(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    FUZZ_CHECK(file.write(bytes) == bytes.size());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString folder = quietFuzzProcess();
    static const bool made = QDir(folder).mkpath(QStringLiteral("resources"));
    FUZZ_CHECK(made);
    const QByteArray bytes = fuzzBytes(data, size);
    writeTable(folder + QStringLiteral("/resources/devicelist.txt"), bytes);
    writeTable(folder + QStringLiteral("/resources/blacklist.txt"), bytes);
    DeviceNameList::resetForTesting(folder);
    DeviceBlacklist::resetForTesting(folder);

    const uint16_t named = size >= 2 ? uint16_t(data[0] | data[1] << 8) : 0;
    for (const uint16_t device : {named, uint16_t(0), uint16_t(1), uint16_t(0xFFFF)}) {
        const QString name = DeviceNameList::instance()->getDeviceName(device);
        FUZZ_CHECK(name == name.trimmed());
        FUZZ_CHECK(!name.contains(QLatin1Char(';')) && !name.contains(QLatin1Char('\n')));
        for (const uint32_t key : {uint32_t(named), uint32_t(0), 0xFFFFFFFFu})
            DeviceBlacklist::instance()->isBlacklisted(FunctionGroupTypeId::fromKey(key), device);
    }
    DeviceNameList::resetForTesting(folder);
    DeviceBlacklist::resetForTesting(folder);
    return 0;
}
