#pragma once

// Helpers shared by the fuzz targets.

#include <QByteArray>

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

// A broken property of a decoder is a crash, which the fuzzer reports and
// keeps the input of.
#define FUZZ_CHECK(condition)                                                                    \
    do {                                                                                         \
        if (!(condition)) {                                                                      \
            std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition);  \
            std::abort();                                                                        \
        }                                                                                        \
    } while (false)

// The fuzzer's bytes without a copy; inputs beyond what a QByteArray holds are
// cut (the fuzzer never makes them).
inline QByteArray fuzzBytes(const uint8_t *data, size_t size)
{
    return QByteArray::fromRawData(reinterpret_cast<const char *>(data), int(std::min<size_t>(size, INT_MAX / 2)));
}
