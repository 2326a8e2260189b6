#pragma once

// The readers of whole files take a path: the fuzzer's bytes are handed to
// them as a file in memory, one per process, rewritten for every input.

#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sys/mman.h>
#include <unistd.h>

class FuzzFile
{
public:
    explicit FuzzFile(const char *name) : m_fd(memfd_create(name, 0))
    {
        if (m_fd < 0)
            std::abort();
    }
    ~FuzzFile() { close(m_fd); }
    FuzzFile(const FuzzFile &) = delete;
    FuzzFile &operator=(const FuzzFile &) = delete;

    // The path under which the bytes now read.
    QString write(const uint8_t *data, size_t size)
    {
        if (ftruncate(m_fd, 0) != 0)
            std::abort();
        size_t done = 0;
        while (done < size) {
            const ssize_t n = pwrite(m_fd, data + done, size - done, off_t(done));
            if (n <= 0)
                std::abort();
            done += size_t(n);
        }
        return QStringLiteral("/proc/self/fd/%1").arg(m_fd);
    }

private:
    int m_fd;
};
