#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <memory>
#include <string>

class DurableFileCalls;

// A private directory holding the datapoint simulation files
// (CANDataPoints/CANDataPoints.csv and CANDataPoints/LiveCANDataPoints.csv),
// for tests of the simulation and of what runs on it.
class SimulationFiles
{
public:
    // Writes the source file unless the content is null.
    explicit SimulationFiles(const QByteArray &source = QByteArray());
    // The source file of the sample installation the build ships; a test
    // run without it ends at once, naming the file.
    static QByteArray sample();
    ~SimulationFiles();
    SimulationFiles(const SimulationFiles &) = delete;
    SimulationFiles &operator=(const SimulationFiles &) = delete;

    QString directory() const { return m_directory.path(); }
    std::string directoryPath() const { return m_directory.path().toStdString(); }
    QString sourcePath() const;
    QString livePath() const;

    void writeSource(const QByteArray &content) const;
    void writeLive(const QByteArray &content) const;
    // The live file's bytes; null when it does not exist.
    QByteArray live() const;
    // Makes every replacement of the live file in this process fail, as a
    // full or read-only disk would, while the live file itself stays
    // readable.
    void blockLiveWrites(bool block = true) const;

private:
    QTemporaryDir m_directory;
    mutable std::unique_ptr<DurableFileCalls> m_blockedWrites;
};
