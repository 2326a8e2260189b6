#pragma once

#include <QObject>
#include <QString>

#include <memory>
#include <vector>

class FunctionUnit;
class Screen;

// The chain of input screens the zone quick-select runs when the user picks
// a mode: each mode of each kind of unit is a subclass that lists its
// screens and makes the closing writes. The base shows one step at a time,
// rebuilding the list for every step so that it follows the device.
class QuickSelectSequence : public QObject
{
    Q_OBJECT
public:
    // Not owned; may be null.
    explicit QuickSelectSequence(FunctionUnit *unit);
    ~QuickSelectSequence() override;

    // The closing writes after the last step; true when the mode changed.
    virtual bool commit() = 0;
    // Fills the screen list; nothing by default.
    virtual void populateScreens();

    // Rebuilds the list and pushes the screen at the index, the last one for
    // an index past the end; with no screen at all, commits at once and
    // tells the user the mode changed.
    void showScreen(int index);
    // The steps the last rebuild found.
    int numberOfScreens() const { return int(mScreens.size()); }

protected:
    FunctionUnit *unit() const { return mUnit; }
    int holidayStartIndex() const { return mHolidayStartIndex; }
    int holidayEndIndex() const { return mHolidayEndIndex; }
    int shortTempChangeEndIndex() const { return mShortTempChangeEndIndex; }
    const QString &eraseHolidayAndTempChangeText() const { return mEraseHolidayAndTempChangeText; }
    const QString &eraseTempChangeText() const { return mEraseTempChangeText; }
    const QString &eraseHolidayText() const { return mEraseHolidayText; }

    // populateScreens appends here, in step order.
    std::vector<std::unique_ptr<Screen>> mScreens;

private:
    FunctionUnit *mUnit;
    int mHolidayStartIndex;
    int mHolidayEndIndex;
    int mShortTempChangeEndIndex;
    QString mEraseHolidayAndTempChangeText;
    QString mEraseTempChangeText;
    QString mEraseHolidayText;
};
