/*
 * Runs the base of the quick-select chain of steps. showScreen clears the screen list, has the
 * subclass's populateScreens refill it through the append helpers, then pushes one step to
 * NavigationManager and drops the rest; with no steps it commits at once. A subclass's commit
 * calls the shared closing writes, which read and write the unit's datapoints at the call. Two
 * flags join the phases: mRunHasEditor, set while the list is built, and mModeKept, set during
 * commit. commitWithNotice turns both into the user's notice, so it reflects the last rebuild.
 */
#include "home/quickselectsequence.h"

#include "app/booleanquestionconfirmdatamodel.h"
#include "app/callbackconfirmdatamodel.h"
#include "app/consumerperiodindexes.h"
#include "app/editorfactory.h"
#include "app/navigationmanager.h"
#include "app/screen.h"
#include "datapoints/imetadatapointenum.h"
#include "datapoints/imetadatapointtimestamp.h"
#include "foundation/blockingwaithelper.h"
#include "foundation/kvodate.h"
#include "foundation/localtimeprovider.h"
#include "foundation/logger.h"
#include "foundation/makeunique.h"
#include "system/functionunit.h"

#include <QPointer>

QuickSelectSequence::QuickSelectSequence(FunctionUnit *unit)
    : QObject(nullptr)
    , mUnit(unit)
    , mIndexes(consumerPeriodIndexes(unit))
    , mEraseHolidayAndTempChangeText(qtTrId("QUICK_SELECT_EREASE_HOLIDAY_AND_TEMP_CHANGE"))
    , mEraseTempChangeText(qtTrId("QUICK_SELECT_EREASE_TEMP_CHANGE"))
    , mEraseHolidayText(qtTrId("QUICK_SELECT_EREASE_HOLIDAY"))
{}

QuickSelectSequence::~QuickSelectSequence() = default;

void QuickSelectSequence::populateScreens() {}

QuickSelectSequence::CommitNotice QuickSelectSequence::commitWithNotice(const QString &modeChangedText)
{
    // Only writeMode sets this flag again, so a commit that writes no mode always gets the
    // mode-changed text.
    mModeKept = false;
    if (!commit())
        return {1, qtTrId("ZONE_QUICK_OPERATION_MODE_CHANGED_FAILED_NOTIFICATION")};
    if (!mModeKept)
        return {0, modeChangedText};
    // The mode was kept and nothing running was ended: a run that showed an editor asks the
    // subclass what it saved, and any other run gets the unchanged notice.
    return {0, mRunHasEditor ? savedValuesNotice() : qtTrId("QUICK_SELECT_MODE_UNCHANGED_NOTIFICATION")};
}

QString QuickSelectSequence::savedValuesNotice() const
{
    return qtTrId("QUICK_SELECT_MODE_UNCHANGED_NOTIFICATION");
}

QString QuickSelectSequence::setPointSavedNotice()
{
    return qtTrId("QUICK_SELECT_SET_POINT_SAVED_NOTIFICATION");
}

void QuickSelectSequence::showScreen(int index)
{
    // The list is rebuilt on every call so the steps follow the device as it is now, for example
    // whether a holiday runs. Resetting mRunHasEditor means only this rebuild's editors count.
    mScreens.clear();
    mRunHasEditor = false;
    populateScreens();
    const int count = numberOfScreens();
    if (count == 0) {
        const CommitNotice notice = commitWithNotice(qtTrId("OPERATING_MODE_CHANGED"));
        NavigationManager::instance().setNotificationText(notice.type, notice.text, 5000);
        return;
    }
    // An index out of range is clamped, so 7 with three screens shows screen 2, and -1 shows
    // screen 0.
    index = qBound(0, index, count - 1);
    // Moving the screen out leaves an empty entry in its slot, so numberOfScreens still counts it.
    NavigationManager::instance().showScreen(std::move(mScreens[size_t(index)]), NavigationRequest(10, nullptr));
    // The other steps' models are never entered; the count stays.
    for (auto &screen : mScreens)
        screen.reset();
}

IMetaDataPoint *QuickSelectSequence::dataPoint(int index) const
{
    return mUnit ? mUnit->getMetaDataPoint(uint16_t(index), -1) : nullptr;
}

bool QuickSelectSequence::resetShortTempChange()
{
    // With nothing to reset, the answer is true, so a missing unit or datapoint does not turn a
    // commit into a failure.
    if (!mUnit) {
        LOGF(3, "mUnit == NULL");
        return true;
    }
    auto *end = dynamic_cast<IMetaDataPointTimestamp *>(dataPoint(shortTempChangeEndIndex()));
    if (!end) {
        LOGF(3, "m_datapointTSTime == NULL");
        return true;
    }
    // A default KVODate is written as the value that is not set.
    return end->setValue(KVODate());
}

bool QuickSelectSequence::resetHoliday()
{
    auto *start = dynamic_cast<IMetaDataPointTimestamp *>(dataPoint(holidayStartIndex()));
    if (!start)
        return true;
    // The end is written even when the start failed, and the answer is false if either write
    // failed.
    bool written = start->setValue(KVODate());
    if (auto *end = dynamic_cast<IMetaDataPointTimestamp *>(dataPoint(holidayEndIndex())))
        written = end->setValue(KVODate()) && written;
    return written;
}

bool QuickSelectSequence::isHolidayActive()
{
    const QDateTime now = LocalTimeProvider::instance().currentDateTime();
    auto read = [this](int index) {
        auto *date = dynamic_cast<IMetaDataPointTimestamp *>(dataPoint(index));
        return date ? date->getValue(nullptr, 0) : KVODate();
    };
    const KVODate start = read(holidayStartIndex());
    const KVODate end = read(holidayEndIndex());
    // A value not set orders before every date: an unset end has passed,
    // an unset start has begun.
    if (end.isNull() || !end.toQDateTime().isValid())
        return false;
    // A start that is not set counts as begun, so an unset start with tomorrow's end is active,
    // while a start an hour ahead is not.
    const bool started = start.isNull() || !start.toQDateTime().isValid() || start.toQDateTime() < now;
    // Both comparisons are strict, so the holiday is not active at exactly its start or its end.
    return started && now < end.toQDateTime();
}

bool QuickSelectSequence::isShortTempChangeActive()
{
    auto *end = dynamic_cast<IMetaDataPointTimestamp *>(dataPoint(shortTempChangeEndIndex()));
    if (!end)
        return false;
    const KVODate value = end->getValue(nullptr, 0);
    if (value.isNull() || !value.toQDateTime().isValid())
        return false;
    // An end equal to now already counts as ended.
    return LocalTimeProvider::instance().currentDateTime() < value.toQDateTime();
}

bool QuickSelectSequence::setHolidayStartToNow()
{
    auto *start = dynamic_cast<IMetaDataPointTimestamp *>(dataPoint(holidayStartIndex()));
    if (!start)
        return true;
    return start->setValue(KVODate(LocalTimeProvider::instance().currentDateTime()));
}

bool QuickSelectSequence::writeMode(int index, uint8_t mode)
{
    auto *modeDataPoint = dynamic_cast<IMetaDataPointEnum *>(dataPoint(index));
    if (!modeDataPoint)
        return true;
    // Written all the same: the device keeps the mode it is told.
    bool read = false;
    // The mode counts as kept only when the read succeeded and gave the same value, so a failed
    // read counts as a change.
    mModeKept = modeDataPoint->getValue(&read, 0) == mode && read;
    return modeDataPoint->setValue(mode);
}

void QuickSelectSequence::appendEditor(const QString &editor, int index, const QString &title,
                                       const QString &description)
{
    IMetaDataPoint *target = dataPoint(index);
    if (!target)
        return;
    // The factory may give no screen. Then nothing is appended and mRunHasEditor keeps its value.
    if (std::unique_ptr<Screen> screen = EditorFactory::instance().create(editor, target, title, description)) {
        mScreens.push_back(std::move(screen));
        mRunHasEditor = true;
    }
}

// The model gets an empty callback, so the screen only confirms.
void QuickSelectSequence::appendConfirm(const QString &title, const QString &description)
{
    // Confirming only lets the menu go on to the next step.
    mScreens.push_back(tavrino::make_unique<Screen>(
        std::make_shared<CallbackConfirmDataModel>(std::function<void()>(), title, description),
        QStringLiteral("ConfirmScreen")));
}

void QuickSelectSequence::appendQuestion(const QString &title, const QString &description,
                                         std::function<void(bool)> answer)
{
    // The question model may answer after this sequence is destroyed. The QPointer then reads null
    // and the answer is dropped.
    QPointer<QuickSelectSequence> self(this);
    auto reply = [self, answer](bool yes) {
        if (self)
            answer(yes);
    };
    mScreens.push_back(tavrino::make_unique<Screen>(
        std::make_shared<BooleanQuestionConfirmDataModel>([reply] { reply(true); }, [reply] { reply(false); },
                                                          title, description),
        QStringLiteral("BooleanQuestionScreen")));
}

void QuickSelectSequence::appendEndingConfirm(const QString &title)
{
    const bool holiday = isHolidayActive();
    const bool shortTempChange = isShortTempChangeActive();
    if (!holiday && !shortTempChange)
        return;
    // Both running gives the combined text, only a holiday gives the holiday text, and only a
    // temporary change gives the temporary-change text.
    const QString &text = holiday && shortTempChange ? mEraseHolidayAndTempChangeText
                          : holiday                  ? mEraseHolidayText
                                                     : mEraseTempChangeText;
    appendConfirm(title, text);
}

bool QuickSelectSequence::commitMode(int modeIndex, uint8_t mode)
{
    // The mode is written first. Each running change found after that clears mModeKept, so the
    // notice reports a change.
    bool written = writeMode(modeIndex, mode);
    // Ending a temporary change or a holiday changes what the unit does.
    if (isShortTempChangeActive()) {
        mModeKept = false;
        // The reset is placed before && written so it runs even after an earlier write failed.
        written = resetShortTempChange() && written;
    }
    if (isHolidayActive()) {
        mModeKept = false;
        written = resetHoliday() && written;
    }
    return written;
}

bool QuickSelectSequence::commitShortTempChange(int modeIndex)
{
    auto *end = dynamic_cast<IMetaDataPointTimestamp *>(dataPoint(shortTempChangeEndIndex()));
    if (!end)
        return true;
    bool endRead = false;
    // The end is read before the mode is written, so the value the duration screen wrote can be
    // written back afterwards.
    const KVODate endValue = end->getValue(&endRead, 0);
    auto *mode = dynamic_cast<IMetaDataPointEnum *>(dataPoint(modeIndex));
    if (!mode)
        return true;
    bool modeRead = false;
    // Nothing is written unless the mode reads as 2 and the read succeeded. In every other case
    // the answer is true.
    if (mode->getValue(&modeRead, 0) != 2 || !modeRead)
        return true;
    // Writing back what a failed read gave would end the change.
    if (!endRead)
        return false;
    // Mode 1 is written first, then after a 50 wait the end read earlier is written back. A failed
    // mode write stops before the end is touched.
    if (!mode->setValue(1))
        return false;
    BlockingWaitHelper::waitMs(50);
    return end->setValue(endValue);
}

bool QuickSelectSequence::commitHoliday(bool cancelShortTempChange)
{
    bool written = true;
    // The temporary change is ended before the holiday starts. The start is written whether or not
    // that reset succeeded.
    if (cancelShortTempChange)
        written = resetShortTempChange();
    return setHolidayStartToNow() && written;
}
