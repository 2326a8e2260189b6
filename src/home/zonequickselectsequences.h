#pragma once

#include "home/quickselectsequence.h"

// The mode sequences of the quick-select menu, one per mode and kind of unit:
// central-heating zones, hot-water zones and the primary hot water. Each
// lists its input screens (rebuilt before every step) and makes the closing
// writes after the last one.

class CHZoneSchedulingSequence : public QuickSelectSequence
{
    Q_OBJECT
public:
    explicit CHZoneSchedulingSequence(FunctionUnit *unit);
    bool commit() override;
    void populateScreens() override;

protected:
    QString savedValuesNotice() const override;
};

class CHZoneManualSequence : public QuickSelectSequence
{
    Q_OBJECT
public:
    explicit CHZoneManualSequence(FunctionUnit *unit);
    bool commit() override;
    void populateScreens() override;

protected:
    QString savedValuesNotice() const override;
};

class CHZoneShortTempChangeSequence : public QuickSelectSequence
{
    Q_OBJECT
public:
    explicit CHZoneShortTempChangeSequence(FunctionUnit *unit);
    bool commit() override;
    void populateScreens() override;
};

class CHZoneHolidaySequence : public QuickSelectSequence
{
    Q_OBJECT
public:
    explicit CHZoneHolidaySequence(FunctionUnit *unit);
    bool commit() override;
    void populateScreens() override;

private:
    // The answer to whether a running temporary change (boost) ends;
    // kept until the next answer.
    bool mCancelShortTempChange = false;
};

class CHZoneAntifrostSequence : public QuickSelectSequence
{
    Q_OBJECT
public:
    explicit CHZoneAntifrostSequence(FunctionUnit *unit);
    bool commit() override;
    void populateScreens() override;

protected:
    QString savedValuesNotice() const override;
};

class DHWZoneSchedulingSequence : public QuickSelectSequence
{
    Q_OBJECT
public:
    explicit DHWZoneSchedulingSequence(FunctionUnit *unit);
    bool commit() override;
    void populateScreens() override;

protected:
    QString savedValuesNotice() const override;
};

class DHWZoneManualSequence : public QuickSelectSequence
{
    Q_OBJECT
public:
    explicit DHWZoneManualSequence(FunctionUnit *unit);
    bool commit() override;
    void populateScreens() override;
};

class DHWZoneShortTempChangeSequence : public QuickSelectSequence
{
    Q_OBJECT
public:
    explicit DHWZoneShortTempChangeSequence(FunctionUnit *unit);
    bool commit() override;
    void populateScreens() override;
};

class DHWZoneHolidaySequence : public QuickSelectSequence
{
    Q_OBJECT
public:
    explicit DHWZoneHolidaySequence(FunctionUnit *unit);
    bool commit() override;
    void populateScreens() override;

private:
    // The answer to whether a running temporary change (boost) ends;
    // kept until the next answer.
    bool mCancelShortTempChange = false;
};

class DHWZoneAntifrostSequence : public QuickSelectSequence
{
    Q_OBJECT
public:
    explicit DHWZoneAntifrostSequence(FunctionUnit *unit);
    bool commit() override;
    void populateScreens() override;
};

class DHWPrimarySchedulingSequence : public QuickSelectSequence
{
    Q_OBJECT
public:
    explicit DHWPrimarySchedulingSequence(FunctionUnit *unit);
    bool commit() override;
    void populateScreens() override;

protected:
    QString savedValuesNotice() const override;
};

class DHWPrimaryManualSequence : public QuickSelectSequence
{
    Q_OBJECT
public:
    explicit DHWPrimaryManualSequence(FunctionUnit *unit);
    bool commit() override;
    void populateScreens() override;
};

class DHWPrimaryShortTempChangeSequence : public QuickSelectSequence
{
    Q_OBJECT
public:
    explicit DHWPrimaryShortTempChangeSequence(FunctionUnit *unit);
    bool commit() override;
    void populateScreens() override;
};

class DHWPrimaryHolidaySequence : public QuickSelectSequence
{
    Q_OBJECT
public:
    explicit DHWPrimaryHolidaySequence(FunctionUnit *unit);
    bool commit() override;
    void populateScreens() override;

private:
    // The answer to whether a running temporary change (boost) ends;
    // kept until the next answer.
    bool mCancelShortTempChange = false;
};

class DHWPrimaryAntifrostSequence : public QuickSelectSequence
{
    Q_OBJECT
public:
    explicit DHWPrimaryAntifrostSequence(FunctionUnit *unit);
    bool commit() override;
    void populateScreens() override;
};
