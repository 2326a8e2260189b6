#pragma once

#include "app/datamodel.h"

#include <QStringList>

// The model of "FirmwareUpdateScreen": the firmware files the update manager
// offers (with three demo entries), the start of an update with one of them
// and the progress the manager reports. The description names the unit's
// software version, hardware revision, brand and the dictionary's date. A
// long select copies the log files to the USB stick, saveSimulationDatapoints
// the simulation settings.
//
// The file names are published as the property "menuItems", which on this
// model is a list of texts and takes the place of the base's rows.
class FirmwareUpdateDataModel : public DataModel
{
    Q_OBJECT
    Q_PROPERTY(QStringList menuItems READ fileNames WRITE setFileNames NOTIFY fileNamesChanged)
    Q_PROPERTY(QString status READ status WRITE setStatus NOTIFY statusChanged)
    Q_PROPERTY(int percentage READ percentage WRITE setPercentage NOTIFY percentageChanged)
    Q_PROPERTY(QString header READ header WRITE setHeader NOTIFY headerChanged)

public:
    FirmwareUpdateDataModel();
    ~FirmwareUpdateDataModel() override;

    // The update manager's file list.
    static QStringList firmwareFiles();

    QStringList fileNames() const { return m_fileNames; }
    QStringList fullPaths() const { return m_fullPaths; }
    QString status() const { return m_status; }
    int percentage() const { return m_percentage; }
    QString header() const { return m_header; }

    void onEntry() override;
    void onBackReEntry() override;
    void onExit() override {}
    void handleLongSelectPress() override;

    // Starts the update with the file at that index of the list.
    Q_INVOKABLE void setSelectedIndex(int index);
    Q_INVOKABLE void saveSimulationDatapoints();

signals:
    void fileNamesChanged(const QStringList &menuItems);
    void statusChanged(const QString &status);
    void percentageChanged(int percentage);
    void headerChanged(const QString &header);

public slots:
    void setFileNames(const QStringList &menuItems);
    void setStatus(const QString &status);
    void setPercentage(int percentage);
    void setHeader(const QString &header);
    void firmwareUpdateProgress(const QString &status, int percentage);

private:
    void readFactoryData();
    void updateDescription();
    void loadFiles();

    QStringList m_fileNames;
    QStringList m_fullPaths;
    QString m_status;
    int m_percentage = -2;
    QString m_header;
    QString m_brand;
    QString m_hardwareRevision;
};
