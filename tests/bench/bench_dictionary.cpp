// The program's side of the dictionary figures: the dictionary reader that
// start-up runs, over a given file.
//
//   bench_dictionary FILE [LOADS]
// prints the time of each load in microseconds, one line each. Every load
// fills a new dictionary; destroying it is not timed.

#include "dictionary/objectdictionary.h"
#include "dictionary/objectdictionaryparser.h"

#include <QElapsedTimer>

#include <cstdio>
#include <cstdlib>
#include <memory>

// Named for the instruction count, which is taken over this function only.
extern "C" __attribute__((noinline)) bool benchLoad(const char *path, ObjectDictionary *dictionary)
{
    ObjectDictionaryParser(dictionary).parseXML(QString::fromLocal8Bit(path));
    return !dictionary->dataPoints.isEmpty();
}

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s FILE [LOADS]\n", argv[0]);
        return 2;
    }
    const int loads = argc > 2 ? std::atoi(argv[2]) : 1;
    for (int i = 0; i < loads; ++i) {
        auto dictionary = std::make_unique<ObjectDictionary>();
        QElapsedTimer timer;
        timer.start();
        if (!benchLoad(argv[1], dictionary.get()))
            return 1;
        std::printf("%lld\n", timer.nsecsElapsed() / 1000);
        std::fflush(stdout);
    }
    return 0;
}
