/*
 * Fills in the title and description of a single-datapoint editor on each entry: a text given at
 * construction wins, and an empty one is looked up in the object dictionary by the datapoint's
 * index and subindex. Without a datapoint the entry returns at once and leaves both texts as they
 * were.
 */
#include "editors/datapointinputdatamodel.h"

#include "app/screentitle.h"
#include "datapoints/imetadatapoint.h"
#include "dictionary/objectdictionaryhelper.h"

namespace {

// The text kind asked of the dictionary for the title's datapoint name.
constexpr int ShortName = 1;

} // namespace

DatapointInputDataModel::DatapointInputDataModel(IMetaDataPoint *dataPoint, const QString &title,
                                                 const QString &description)
    : DataModel(QString(), QString())
    , m_dataPoint(dataPoint)
    , m_givenTitle(title)
    , m_givenDescription(description)
{}

DatapointInputDataModel::~DatapointInputDataModel() = default;

void DatapointInputDataModel::onEntry()
{
    if (!m_dataPoint)
        return;
    const ObjectDictionaryHelper *dictionary = ObjectDictionaryHelper::getInstance();
    // The description first, then the title; the setters signal a change only.
    setDescription(!m_givenDescription.isEmpty()
                       ? m_givenDescription
                       : dictionary->getDataPointName(m_dataPoint->getIndex(), m_dataPoint->getSubIndex(),
                                                      ObjectDictionaryHelper::LongText));
    // A title from the dictionary is joined with the datapoint's owner name by unitScreenTitle.
    setTitle(!m_givenTitle.isEmpty()
                 ? m_givenTitle
                 : unitScreenTitle(m_dataPoint->getOwnerName(),
                                   dictionary->getDataPointName(m_dataPoint->getIndex(), m_dataPoint->getSubIndex(),
                                                                ShortName)));
}
