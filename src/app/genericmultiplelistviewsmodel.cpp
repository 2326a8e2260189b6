/*
 * Lets a selector choose one of several lists and shows the rows of the chosen list. Subclasses
 * fill m_rows through populateModelAtIndex and the append helpers, and publishProperties hands
 * m_rows to listItems. A selector move updates the description and restarts a 500 ms single-shot
 * timer whose timeout builds the chosen list, so a quick run of moves builds only once. A
 * highlight move copies description and index text from the highlighted row. On a select press
 * only datapoint rows react.
 */
#include "app/genericmultiplelistviewsmodel.h"

#include "app/menuitemrepresentation.h"
#include "app/metadatapointrepresentation.h"
#include "app/ownedrows.h"
#include "datapoints/inode.h"

#include <algorithm>
#include <cmath>

namespace {

// Milliseconds between the last selector move and the build; each move restarts the countdown.
const int loadDelay = 500;

} // namespace

GenericMultipleListViewsModel::GenericMultipleListViewsModel()
    : DataModel(QString(), QString())
{
    // Tests find the timer by this name.
    m_loadTimer.setObjectName(QStringLiteral("loadTimer"));
    m_loadTimer.setSingleShot(true);
    m_loadTimer.setInterval(loadDelay);
    connect(&m_loadTimer, &QTimer::timeout, this, &GenericMultipleListViewsModel::asyncLoadModel);
}

GenericMultipleListViewsModel::~GenericMultipleListViewsModel() = default;

void GenericMultipleListViewsModel::onEntry()
{
    // -1 means no row is highlighted until the page calls indexChanged, and indexSelected ignores
    // presses until then.
    setCurrentIndex(-1);
    setCurrentModelIndex(0);
    loadModelNames();
    // Emitted here because loadModelNames fills m_modelNames directly, without going through
    // setModelNames and its signal.
    emit modelNamesChanged(m_modelNames);
    // On entry the list is built at once, without the delay.
    populateModelAtIndex(m_currentModelIndex);
    publishProperties();
}

void GenericMultipleListViewsModel::onBackReEntry()
{
    if (m_reloadOnBackReEntry)
        populateModelAtIndex(m_currentModelIndex);
    else
        updateModelContent();
    publishProperties();
}

void GenericMultipleListViewsModel::onExit()
{
    m_loadTimer.stop();
}

void GenericMultipleListViewsModel::publishProperties()
{
    // The rows are handed over before the base publication runs.
    setListItems(m_rows);
    DataModel::publishProperties();
}

void GenericMultipleListViewsModel::updateModelContent()
{
    updateRowValues(m_rows);
}

void GenericMultipleListViewsModel::modelNameChanged(int modelIndex)
{
    setCurrentModelIndex(modelIndex);
    // Each newly chosen list starts at its first row.
    setCurrentIndex(0);
    // An index without a description shows none; for example modelIndex 3 with two descriptions.
    if (modelIndex >= 0 && modelIndex < m_listDescriptions.size())
        setDescription(m_listDescriptions.at(modelIndex));
    else
        setDescription(QString());
    // Index text belongs to the old list's row, so it is cleared until a row of the new list is
    // highlighted.
    setIndexText(QString());
    // Restarting replaces a pending build for a list chosen earlier.
    m_loadTimer.start();
}

void GenericMultipleListViewsModel::asyncLoadModel()
{
    populateModelAtIndex(m_currentModelIndex);
    // With one list the selector never moves, so the description would
    // otherwise never follow the highlighted row.
    if (m_modelNames.size() == 1)
        indexChanged(currentIndex(), m_visibleRange);
    publishProperties();
}

void GenericMultipleListViewsModel::indexChanged(int index, int range)
{
    // Kept so that updateVisibleItems and the single-list case of asyncLoadModel reuse the page's
    // last range; it is 8 until the page reports one.
    m_visibleRange = range;
    setCurrentIndex(index);
    // An out-of-range index still becomes current but leaves description and index text as they
    // were.
    if (index < 0 || index >= m_rows.size())
        return;
    QObject *object = m_rows.at(index);
    // Datapoint rows show their symbolic name as index text; menu rows show none, and any other
    // row clears both texts.
    if (auto *dataPointRow = qobject_cast<MetaDataPointRepresentation *>(object)) {
        setDescription(dataPointRow->description());
        setIndexText(dataPointRow->symbolicName());
    } else if (auto *row = qobject_cast<MenuItemRepresentation *>(object)) {
        setDescription(row->description());
        setIndexText(QString());
    } else {
        setDescription(QString());
        setIndexText(QString());
    }
}

void GenericMultipleListViewsModel::indexSelected(int index)
{
    // Ignored while nothing is highlighted, and for rows that are not datapoint rows.
    if (currentIndex() < 0 || index < 0 || index >= m_rows.size())
        return;
    if (auto *row = qobject_cast<MetaDataPointRepresentation *>(m_rows.at(index)))
        row->onSelected();
}

void GenericMultipleListViewsModel::appendNodeDatapointItem(INode *node, uint16_t objectIndex, int subIndex,
                                                            bool readOnly)
{
    if (node)
        appendDatapointItem(node->getMetaDataPoint(objectIndex, subIndex), readOnly);
}

MetaDataPointRepresentation *GenericMultipleListViewsModel::appendDatapointItem(IMetaDataPoint *dataPoint,
                                                                               bool readOnly)
{
    MetaDataPointRepresentation *row = dataPoint ? MetaDataPointRepresentation::create(dataPoint, true) : nullptr;
    if (!row)
        return nullptr;
    row->setReadOnly(readOnly);
    appendRow(row);
    return row;
}

void GenericMultipleListViewsModel::appendRow(QObject *row)
{
    if (!row)
        return;
    // With the model as parent, the rows are deleted along with it.
    row->setParent(this);
    m_rows.append(row);
}

void GenericMultipleListViewsModel::updateVisibleItems()
{
    const int count = m_rows.size();
    if (count == 0)
        return;
    const int current = currentIndex();
    // Example: range 8, current 10, 20 rows: half 4, rows 6 to 13. Range 5, current 1: half 2.5,
    // first is 0, end 1+3=4, rows 0 to 3.
    const double half = m_visibleRange * 0.5;
    const int first = std::max(0, current - int(std::floor(half)));
    const int end = std::min(count, current + int(std::ceil(half)));
    for (int i = first; i < end; ++i) {
        if (auto *row = qobject_cast<MetaDataPointRepresentation *>(m_rows.at(i)))
            row->updateValue();
    }
}

void GenericMultipleListViewsModel::setModelNames(const QStringList &modelNames)
{
    // The lists are compared by value, so setting equal names emits nothing.
    if (modelNames == m_modelNames)
        return;
    m_modelNames = modelNames;
    emit modelNamesChanged(m_modelNames);
}

void GenericMultipleListViewsModel::setCurrentModelIndex(int currentModelIndex)
{
    if (currentModelIndex == m_currentModelIndex)
        return;
    m_currentModelIndex = currentModelIndex;
    emit currentModelIndexChanged(m_currentModelIndex);
}

void GenericMultipleListViewsModel::setmodelPreselected(bool modelPreselected)
{
    if (modelPreselected == m_modelPreselected)
        return;
    m_modelPreselected = modelPreselected;
    emit modelPreselectedChanged(m_modelPreselected);
}

void GenericMultipleListViewsModel::setHelpText(const QString &helpText)
{
    if (helpText == m_helpText)
        return;
    m_helpText = helpText;
    emit helpTextChanged(m_helpText);
}

void GenericMultipleListViewsModel::setListItems(const QList<QObject *> &listItems)
{
    // Rows the subclass still holds for a later publication stay.
    replaceOwnedRows(this, m_listItems, listItems, [this] { emit listItemsChanged(m_listItems); }, m_rows);
}
