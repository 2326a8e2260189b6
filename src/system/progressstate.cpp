#include "system/progressstate.h"

#include "datapoints/imetadatapointstructure.h"
#include "datapoints/inode.h"

namespace {

constexpr uint16_t ProgressStructure = 0x507B;
constexpr int FieldCount = 3; // unit, total, remaining

} // namespace

ProgressState::ProgressState(INode *node)
    : QObject(nullptr)
    , m_node(node)
{}

ProgressState::~ProgressState() = default;

KVOstruct *ProgressState::getProgressStruct(bool *ok)
{
    // The device need not list the structure in a menu.
    auto *structure = m_node ? dynamic_cast<IMetaDataPointStructure *>(
                                   m_node->findMandatoryMetaDataPoint(ProgressStructure, 0))
                             : nullptr;
    if (!structure) {
        *ok = false;
        return nullptr;
    }
    m_value = structure->getValue(ok, 0);
    return &m_value;
}

bool ProgressState::isValid()
{
    bool ok = true;
    const KVOstruct *value = getProgressStruct(&ok);
    if (!ok || !value)
        return false;
    for (int index = 0; index < FieldCount; ++index)
        fieldValue(*value, index, &ok);
    return ok;
}

int ProgressState::fieldValue(const KVOstruct &value, int index, bool *ok)
{
    const StructureField *field = value.getStructField(index);
    const auto *numeric = dynamic_cast<const StructureFieldNumeric *>(field);
    const bool enumeration = dynamic_cast<const StructureFieldEnum *>(field) != nullptr;
    if (!numeric && !enumeration) {
        *ok = false;
        return -1;
    }
    bool read = false;
    const int64_t raw = value.valueInt(index, &read);
    if (!read) {
        *ok = false;
        return -1;
    }
    return numeric ? int(double(raw) * numeric->Gain) : int(raw);
}
