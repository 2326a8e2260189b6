// Writes datapoints through the simulation files from a process of its own:
//   simulation_writer <directory> <node> <count>
// After its first access it prints "ready" and waits for a line on standard
// input, then writes <count> values to node <node>, objects 0x6000 and up,
// sub-index 1, each value being its number as two bytes.
#include "bus/busquerysimulation.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    if (argc != 4)
        return 2;
    const int node = std::atoi(argv[2]);
    const int count = std::atoi(argv[3]);

    BusQuerySimulation simulation{std::string(argv[1])};
    std::printf("ready\n");
    std::fflush(stdout);
    char line[16];
    if (!std::fgets(line, sizeof(line), stdin))
        return 3;

    for (int i = 0; i < count; ++i) {
        QByteArray value;
        value.append(char(i & 0xFF));
        value.append(char((i >> 8) & 0xFF));
        if (!simulation.setCanData(0, uint8_t(node), uint16_t(0x6000 + i), 1, value))
            return 1;
    }
    return 0;
}
