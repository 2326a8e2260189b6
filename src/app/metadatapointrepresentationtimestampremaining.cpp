/*
 * Shows the time left until a timestamp, measured from the local clock now, followed by the
 * remaining text, or a not-set text otherwise. timeLeft is static, so it works from any timestamp.
 * Selection opens the time-of-day editor that sets the timestamp.
 */
#include "app/metadatapointrepresentationtimestampremaining.h"

#include "app/editorfactory.h"
#include "app/screen.h"
#include "datapoints/imetadatapointtimestamp.h"
#include "foundation/kvodate.h"
#include "foundation/localtimeprovider.h"

MetaDataPointRepresentationTimestampRemaining::MetaDataPointRepresentationTimestampRemaining(IMetaDataPoint *dataPoint,
                                                                                             bool withInstanceNumber,
                                                                                             QObject *parent)
    : MetaDataPointRepresentationTimestamp(dataPoint, withInstanceNumber, parent)
{
    // The parent constructor set the plain date text, since its call reached its own getValueText.
    // This call replaces it with the time left.
    updateValue();
}

QString MetaDataPointRepresentationTimestampRemaining::timeLeft(IMetaDataPointTimestamp *timestamp)
{
    if (!timestamp)
        return QString();
    bool ok = false;
    const KVODate end = timestamp->getValue(&ok, 0);
    // A null date counts as not set, the same as a failed read.
    if (!ok || end.isNull())
        return QString();
    const KVODate now(LocalTimeProvider::instance().currentDateTime());
    // An end equal to now is over: nothing is left.
    if (!(end > now))
        return QString();
    // Now 10:15 and the end at 12:45 the next day gives "26:30", as hours are not wrapped into
    // days.
    return now.durationTo(end);
}

QString MetaDataPointRepresentationTimestampRemaining::getValueText()
{
    if (!timestamp())
        return QString();
    const QString left = timeLeft(timestamp());
    // Every empty result of timeLeft, whatever its cause, reads as the same not-set text.
    if (left.isEmpty())
        return qtTrId("TIMESTAMP_REMAINING_NOT_SET");
    return left + QLatin1Char(' ') + qtTrId("REMAINING");
}

void MetaDataPointRepresentationTimestampRemaining::onSelected()
{
    // The null check comes first, so a row without a timestamp shows no read-only notification.
    if (!timestamp() || refusedAsReadOnly())
        return;
    showEditor(EditorFactory::instance().create(QStringLiteral("TimeOfDayTimeStampDataModel"), timestamp(),
                                                editorTitle(), editorDescription()));
}
