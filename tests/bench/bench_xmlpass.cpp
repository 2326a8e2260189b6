// The bare Qt baseline of the dictionary figures: one pass of a stream reader
// over the file that reads every element and the name and value of every
// attribute, and builds nothing.
//
//   bench_xmlpass FILE [LOADS]
// prints the time of each pass in microseconds, one line each.

#include <QElapsedTimer>
#include <QFile>
#include <QXmlStreamReader>

#include <cstdio>
#include <cstdlib>

namespace {

volatile qint64 sink = 0;

} // namespace

// Named for the instruction count, which is taken over this function only.
extern "C" __attribute__((noinline)) bool benchLoad(const char *path)
{
    QFile file(QString::fromLocal8Bit(path));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QXmlStreamReader reader(&file);
    qint64 characters = 0;
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        characters += reader.name().size();
        const QXmlStreamAttributes attributes = reader.attributes();
        for (const QXmlStreamAttribute &attribute : attributes)
            characters += attribute.qualifiedName().size() + attribute.value().size();
    }
    sink = sink + characters;
    return !reader.hasError();
}

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s FILE [LOADS]\n", argv[0]);
        return 2;
    }
    const int loads = argc > 2 ? std::atoi(argv[2]) : 1;
    for (int i = 0; i < loads; ++i) {
        QElapsedTimer timer;
        timer.start();
        if (!benchLoad(argv[1]))
            return 1;
        std::printf("%lld\n", timer.nsecsElapsed() / 1000);
    }
    return 0;
}
