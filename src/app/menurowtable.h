#pragma once

#include "appliance/rule.h"

#include <QList>
#include <QObject>
#include <QString>

#include <cstdint>

class IFunctionUnit;
class IMetaDataPoint;
class MetaDataPointRepresentation;

// The function-group menus are tables: each datapoint row of a menu is one
// MenuRow, written as the menu tables write it,
//
//     {MenuRows::enumeration, 0x341F, -1, 0.85F, RowAccess::AsDatapoint, "OT == 0"},
//     {MenuRows::named<ZoneTargetTemp>, 0x5419, -1, 0.21F, RowAccess::ReadOnly,
//      "(OS > 0 OR RU > 0 OR HS > 0) AND OT == 0"},
//
// and a builder hands its table to MenuDescription::appendRows, which makes
// each row over the unit's datapoint, gives it its order, access and rules,
// and appends it when it applies. A named row class keeps its own row and
// builds itself from it, so that the class is its table row:
//
//     class ZoneMode : public MetaDataPointRepresentationEnum
//     {
//     public:
//         // {MenuRows::enumeration, 0x341F, -1, 0.85F, RowAccess::AsDatapoint, "OT == 0"}
//         static const MenuRow row;
//         explicit ZoneMode(IFunctionUnit *unit)
//             : MetaDataPointRepresentationEnum(row.dataPoint(unit), row.numbered) { row.applyTo(this); }
//     };
//
// and a builder appends it as any other row: appendMenuItem(new ZoneMode(unit),
// rows). (A row gets applyTo once: rules add up.)

// How a datapoint row may be changed: as the dictionary says (read-only
// exactly for a signal or a counter), or forced either way.
enum class RowAccess { AsDatapoint, ReadOnly, Settable };

struct MenuRow
{
    // Makes the row over a datapoint; `numbered` puts the element number
    // after the name of an array element.
    using Maker = MetaDataPointRepresentation *(*)(IMetaDataPoint *dataPoint, bool numbered);

    Maker make;
    uint16_t objectIndex;
    // -1: the unit's own sub-index.
    int subIndex;
    float order;
    RowAccess access;
    // Visibility in the tables' notation (parseRuleText); "" or "always"
    // for none.
    const char *rules;
    bool numbered = false;

    // The unit's datapoint of the row; null when the unit has none.
    IMetaDataPoint *dataPoint(IFunctionUnit *functionUnit) const;
    // The row made over the unit's datapoint with applyTo done; null when
    // the unit has no such datapoint or the rule text is malformed. Not yet
    // judged for visibility; the caller owns it.
    MetaDataPointRepresentation *create(IFunctionUnit *functionUnit) const;
    // Order, access and rules onto a row made over this row's datapoint;
    // false, with an error logged, for a malformed rule text, which keeps
    // the row out of every menu (MetaDataPointRepresentation::keepOut).
    bool applyTo(MetaDataPointRepresentation *row) const;
};

// The row makers of MenuRow::make: by the datapoint's own kind, by a fixed
// kind, or by a class constructed as (datapoint, numbered) that takes
// nothing of its own row.
namespace MenuRows {
MetaDataPointRepresentation *byKind(IMetaDataPoint *dataPoint, bool numbered);
MetaDataPointRepresentation *numeric(IMetaDataPoint *dataPoint, bool numbered);
MetaDataPointRepresentation *enumeration(IMetaDataPoint *dataPoint, bool numbered);
MetaDataPointRepresentation *text(IMetaDataPoint *dataPoint, bool numbered);
MetaDataPointRepresentation *icon(IMetaDataPoint *dataPoint, bool numbered);
MetaDataPointRepresentation *structure(IMetaDataPoint *dataPoint, bool numbered);
MetaDataPointRepresentation *timestamp(IMetaDataPoint *dataPoint, bool numbered);
template <class Row> MetaDataPointRepresentation *named(IMetaDataPoint *dataPoint, bool numbered)
{
    return new Row(dataPoint, numbered);
}
} // namespace MenuRows

// Reads a rule list in the menu tables' notation into rules of the rules
// engine's conditions: tests "<condition> <==|>|<> <integer>" joined by AND,
// OR or XOR, folded strictly left to right, every test expecting true. The
// conditions: INST, OT, DOT, COOL, RU, OS, HS, CT, CC, CP, CA, BS, DT, SM,
// ZM, AF, MH. Parentheses may only group a leading part, which is what the
// left fold does anyway ("(OS > 0 OR HS > 1) AND INST > 1"). "" and "always"
// are the empty list. False, with `error` telling where, for anything else.
bool parseRuleText(const QString &text, QList<Rule> *rules, QString *error = nullptr);
