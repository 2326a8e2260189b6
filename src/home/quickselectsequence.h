#pragma once

#include "app/consumerperiodindexes.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class FunctionUnit;
class IMetaDataPoint;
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

    // The notice after the closing writes: its type (0 information, 1
    // warning) and text.
    struct CommitNotice
    {
        int type = 0;
        QString text;
    };

    // The closing writes after the last step; true when every write went
    // through.
    virtual bool commit() = 0;
    // Fills the screen list; nothing by default.
    virtual void populateScreens();

    // Runs commit and answers the notice that tells what it did: a warning
    // when a write failed; modeChangedText when the mode changed; and when
    // the mode was already the one chosen and nothing running was ended,
    // what the run's screens saved (a set point saved is no mode change), or
    // that nothing changed.
    CommitNotice commitWithNotice(const QString &modeChangedText);

    // Rebuilds the list and pushes the screen at the index, the last one for
    // an index past the end; with no screen at all, commits at once and
    // tells the user what that did.
    void showScreen(int index);
    // The steps the last rebuild found.
    int numberOfScreens() const { return int(mScreens.size()); }

protected:
    FunctionUnit *unit() const { return mUnit; }
    int holidayStartIndex() const { return mIndexes.holidayStart; }
    int holidayEndIndex() const { return mIndexes.holidayEnd; }
    int shortTempChangeEndIndex() const { return mIndexes.shortTempChangeEnd; }
    const QString &eraseHolidayAndTempChangeText() const { return mEraseHolidayAndTempChangeText; }
    const QString &eraseTempChangeText() const { return mEraseTempChangeText; }
    const QString &eraseHolidayText() const { return mEraseHolidayText; }

    // The closing writes' helpers; each reads or writes the device at the
    // call. The writers answer false when a write failed, true when it went
    // through or there was nothing to write.
    // The temporary-change (boost) end becomes not set.
    bool resetShortTempChange();
    // Holiday start, then end, become not set; nothing without a start.
    bool resetHoliday();
    // Whether now lies between the holiday's start and end. An end not set
    // means no holiday; a start not set counts as long past.
    bool isHolidayActive();
    // Whether a temporary-change end is set and still ahead.
    bool isShortTempChangeActive();
    // The holiday starts now (local time, seconds included).
    bool setHolidayStartToNow();

    // The notice of a run that kept the mode and showed an editor: what the
    // editors saved. By default that nothing changed.
    virtual QString savedValuesNotice() const;
    static QString setPointSavedNotice();

    // The unit's datapoint at its own sub-index; null without unit.
    IMetaDataPoint *dataPoint(int index) const;
    // Writes the mode value to the enumeration at the index; true when the
    // unit has no such datapoint (nothing to write). Notes whether the
    // device already was in that mode.
    bool writeMode(int index, uint8_t mode);
    // The building blocks of populateScreens; each appends nothing when the
    // datapoint is absent or of another kind.
    void appendEditor(const QString &editor, int index, const QString &title = QString(),
                      const QString &description = QString());
    void appendConfirm(const QString &title, const QString &description);
    void appendQuestion(const QString &title, const QString &description, std::function<void(bool)> answer);
    // Only while a holiday or a temporary change runs: the confirmation
    // that names what the new mode ends.
    void appendEndingConfirm(const QString &title);

    // The closing writes the modes share. Scheduling and manual: the mode,
    // then the end of a running temporary change and of a running holiday.
    bool commitMode(int modeIndex, uint8_t mode);
    // A temporary change given to a unit in antifrost: manual, and the end
    // the duration screen wrote once more.
    bool commitShortTempChange(int modeIndex);
    // A holiday from now, after ending the temporary change when asked to.
    bool commitHoliday(bool cancelShortTempChange);

    // populateScreens appends here, in step order.
    std::vector<std::unique_ptr<Screen>> mScreens;

private:
    FunctionUnit *mUnit;
    ConsumerPeriodIndexes mIndexes;
    // The last rebuild held an editor screen.
    bool mRunHasEditor = false;
    // The commit running found the mode as chosen and ended nothing.
    bool mModeKept = false;
    QString mEraseHolidayAndTempChangeText;
    QString mEraseTempChangeText;
    QString mEraseHolidayText;
};
