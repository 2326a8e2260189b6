#pragma once

#include "datapoints/idaytimeprogram.h"
#include "datapoints/itimeprogramswitchpoint.h"

#include <QObject>

#include <memory>
#include <vector>

class IFunctionUnit;

// A day of a weekly program over its 19-byte datapoint, read and written at
// the function unit's own sub-index. It owns a pool of six switch points and
// lists the used ones in time order: whenever a switch point's time changes,
// one that lands on another's time is moved on in 10-minute steps and the day
// is sorted again.
class DayTimeProgram : public QObject, public IDayTimeProgram
{
    Q_OBJECT
    Q_PROPERTY(QList<ITimeProgramSwitchPoint *> switchPoints READ getSwitchPoints WRITE setSwitchPoints NOTIFY
                   switchPointsChanged)
public:
    static constexpr int kSwitchPoints = 6;
    static constexpr int kDataSize = 1 + 3 * kSwitchPoints;

    using SwitchPointPool = std::vector<std::unique_ptr<ITimeProgramSwitchPoint>>;

    // pool: the function unit whose datapoint pool holds the day datapoint
    // (not owned). switchPoints: the six switch points of the day, taken over.
    DayTimeProgram(IFunctionUnit *pool, int dayObjectIndex, uint8_t day, SwitchPointPool switchPoints);
    ~DayTimeProgram() override;

    void copyFrom(const IDayTimeProgram &other) override;
    QByteArray toByteArray() const override;
    void fromByteArray(const QByteArray &bytes) override;
    bool write() override;
    bool read() override;

    int addSwitchPoint() override;
    bool removeSwitchPoint(ITimeProgramSwitchPoint *switchPoint) override;
    bool removeSwitchPointAt(int index) override;
    ITimeProgramSwitchPoint *getSwitchPoint(int index) const override;
    int getNumberOfSwitchPoints() const override { return m_switchPoints.size(); }
    int getNumberOfFreeSwitchPoints() const override { return kSwitchPoints - m_switchPoints.size(); }
    int indexOf(ITimeProgramSwitchPoint *switchPoint) const override;
    ITimeProgramSwitchPoint *getNextSwitchPoint(const QTime &time) const override;
    ITimeProgramSwitchPoint *getActiveSwitchPoint(const QTime &time) const override;
    uint8_t getDay() const override { return m_day; }
    QList<ITimeProgramSwitchPoint *> getSwitchPoints() const override { return m_switchPoints; }

public slots:
    // Emits switchPointsChanged only when the list differs.
    void setSwitchPoints(const QList<ITimeProgramSwitchPoint *> &switchPoints);
    // The time check, run by every pool switch point's time change.
    void validateSwitchPointTimeSettings();

signals:
    void switchPointsChanged(const QList<ITimeProgramSwitchPoint *> &switchPoints);
    void written();

private:
    // Moves the switch point on in 10-minute steps while another used one
    // holds its time; true when it was moved.
    bool repairCollision(ITimeProgramSwitchPoint *switchPoint);

    IFunctionUnit *m_pool;
    int m_dayObjectIndex;
    uint8_t m_day;
    QList<ITimeProgramSwitchPoint *> m_switchPoints;
    SwitchPointPool m_switchPointPool;
    // Set while a switch point's hour and minute change together, so that
    // the check does not act on the time half set.
    bool m_checksHeld = false;
};
