#pragma once

#include "app/genericmultiplelistviewsmodel.h"

#include <QDateTime>
#include <QVariantList>

#include <array>

class IMetaDataPointNumeric;
class INode;

// The modulation grid of the installation's burners ("ModulatingBurnerGridView"),
// on the master device (node 1 of line 0): one list per burner (the maximum of
// 0x2815), and per burner six set points, pressure and fan speed at minimum,
// start and maximum power (0x280B..0x2810, sub-index = burner number). Cells
// are numbered column by column: 0/1 minimum P/V, 2/3 start, 4/5 maximum.
// Each edit is written to the device at once; confirm makes the values the
// new backup (stamped in 0x2816), revert writes the backup back. Focusing a
// cell runs the burner in the load-test mode of its column.
class SubIndexSelectionDataModel : public GenericMultipleListViewsModel
{
    Q_OBJECT
    Q_PROPERTY(QVariantList backupValues READ backupValues WRITE setBackupValues NOTIFY backupValuesChanged)
    Q_PROPERTY(QVariantList currentValues READ currentValues WRITE setCurrentValues NOTIFY currentValuesChanged)
    Q_PROPERTY(int stride READ stride WRITE setStride NOTIFY strideChanged)
    Q_PROPERTY(QDateTime backupTimestamp READ backupTimestamp WRITE setBackupTimestamp NOTIFY backupTimestampChanged)
    Q_PROPERTY(double datapointMax READ datapointMax WRITE setDatapointMax NOTIFY datapointMaxChanged)
    Q_PROPERTY(double datapointMin READ datapointMin WRITE setDatapointMin NOTIFY datapointMinChanged)
    Q_PROPERTY(double datapointIncrement READ datapointIncrement WRITE setDatapointIncrement NOTIFY
                   datapointIncrementChanged)
    Q_PROPERTY(double datapointCurrentValue READ datapointCurrentValue WRITE setDatapointCurrentValue NOTIFY
                   datapointCurrentValueChanged)
    // The cells whose value the device did not confirm: their read-back
    // after a write failed, so they show the value written.
    Q_PROPERTY(QVariantList unconfirmedCells READ unconfirmedCells WRITE setUnconfirmedCells NOTIFY
                   unconfirmedCellsChanged)

public:
    static constexpr int CellCount = 6;

    SubIndexSelectionDataModel();
    ~SubIndexSelectionDataModel() override;

    QVariantList backupValues() const { return m_backupValues; }
    QVariantList currentValues() const { return m_currentValues; }
    int stride() const { return m_stride; }
    QDateTime backupTimestamp() const { return m_backupTimestamp; }
    double datapointMax() const { return m_datapointMax; }
    double datapointMin() const { return m_datapointMin; }
    double datapointIncrement() const { return m_datapointIncrement; }
    double datapointCurrentValue() const { return m_datapointCurrentValue; }
    QVariantList unconfirmedCells() const { return m_unconfirmedCells; }

    // Warning popups (3) and the load test (9) wait; everything else may
    // cover the screen.
    bool confirmNavigationRequest(const NavigationRequest &request) override;
    // Ends the load-test mode and deselects the burner.
    void onExit() override;

    Q_INVOKABLE void confirmCurrentSettings();
    Q_INVOKABLE void revertCurrentSettings();
    // The focus moved to grid cell index: its bounds, and the load-test mode
    // of its column. range is not used.
    Q_INVOKABLE void indexChanged(int index, int range) override;
    // Writes the value to the cell's datapoint and shows what the device
    // then holds; when that cannot be read back, the value written, with
    // the cell marked unconfirmed.
    Q_INVOKABLE void gridValueChanged(int index, double value);
    // The page leaves no changes behind: the warning that they are reverted
    // or confirmed first.
    Q_INVOKABLE void notifyPendingChanges();

signals:
    void backupValuesChanged(const QVariantList &backupValues);
    void currentValuesChanged(const QVariantList &currentValues);
    void strideChanged(int stride);
    void backupTimestampChanged(const QDateTime &backupTimestamp);
    void datapointMaxChanged(double datapointMax);
    void datapointMinChanged(double datapointMin);
    void datapointIncrementChanged(double datapointIncrement);
    void datapointCurrentValueChanged(double datapointCurrentValue);
    void unconfirmedCellsChanged(const QVariantList &unconfirmedCells);

public slots:
    void setStride(int stride);
    void setBackupTimestamp(const QDateTime &backupTimestamp);
    void setDatapointMax(double datapointMax);
    void setDatapointMin(double datapointMin);
    void setDatapointIncrement(double datapointIncrement);
    void setDatapointCurrentValue(double datapointCurrentValue);
    void setBackupValues(const QVariantList &backupValues);
    void setCurrentValues(const QVariantList &currentValues);
    void setUnconfirmedCells(const QVariantList &unconfirmedCells);

protected:
    void loadModelNames() override;
    void populateModelAtIndex(int index) override;

private:
    INode *masterNode() const;
    void setLoadTestMode(uint8_t mode);
    void writeBurnerSelection(uint8_t burner);

    QVariantList m_backupWork;
    QVariantList m_currentWork;
    QVariantList m_backupValues;
    QVariantList m_currentValues;
    QVariantList m_unconfirmedCells;
    std::array<IMetaDataPointNumeric *, CellCount> m_cells {};
    int m_stride = 3;
    QDateTime m_backupTimestamp;
    double m_datapointMax = 0.0;
    double m_datapointMin = 0.0;
    double m_datapointIncrement = 1.0;
    double m_datapointCurrentValue = 0.0;
};
