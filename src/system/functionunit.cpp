#include "system/functionunit.h"

#include "dictionary/objectdictionaryhelper.h"

FunctionUnit::FunctionUnit(INode *node)
    : DomainObject(nullptr)
    , m_node(node)
{}

FunctionUnit::~FunctionUnit() = default;

INode *FunctionUnit::getNode()
{
    return m_node;
}

int FunctionUnit::getSubIndex()
{
    return 0;
}

QVector<ObdMetaDataPoint *> getFunctionGroupDataPointIds(uint32_t functionGroupType)
{
    const ObjectDictionaryHelper *dictionary = ObjectDictionaryHelper::getInstance();
    const QList<ObdMetaDataPoint *> *common = dictionary->getFunctionGroupDataPoints(functionGroupType & 0xFFFFFF);
    const QList<ObdMetaDataPoint *> *own = dictionary->getFunctionGroupDataPoints(functionGroupType);

    QVector<ObdMetaDataPoint *> result;
    if (common)
        result = QVector<ObdMetaDataPoint *>(common->cbegin(), common->cend());
    if (own && !std::equal(result.cbegin(), result.cend(), own->cbegin(), own->cend()))
        result.append(QVector<ObdMetaDataPoint *>(own->cbegin(), own->cend()));
    return result;
}
