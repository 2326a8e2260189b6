/*
 * Turns menu table rows into datapoint rows. parseRuleText reads a row's rule text into rules of
 * the rules engine's conditions. MenuRow finds the unit's datapoint, makes the row with its maker,
 * and applies order, access and rules; the MenuRows makers pick the row class. A malformed rule
 * text is caught when a row is applied at run time, and it keeps that row out of every menu.
 */
#include "app/menurowtable.h"

#include "app/metadatapointrepresentationenum.h"
#include "app/metadatapointrepresentationicon.h"
#include "app/metadatapointrepresentationnumeric.h"
#include "app/metadatapointrepresentationstring.h"
#include "app/metadatapointrepresentationstructure.h"
#include "app/metadatapointrepresentationtimestamp.h"
#include "appliance/rulesengine.h"
#include "datapoints/ifunctionunit.h"
#include "foundation/logger.h"

#include <QRegularExpression>

namespace {

ConditionValue *conditionNamed(const QString &name)
{
    // The tables' short names of the engine's conditions, in the engine's
    // order of them.
    static const char *const names[] = {"INST", "OT", "DOT", "COOL", "RU", "OS", "HS", "CT", "CC",
                                        "CP",   "CA", "BS",  "DT",   "SM", "ZM", "AF", "MH"};
    // Position i of the names matches position i of the engine's list. A name past the end of the
    // engine's list is not found, and matching is exact and case-sensitive.
    const QVector<ConditionValue *> &conditions = RulesEngine::instance().conditions();
    for (int i = 0; i < int(sizeof(names) / sizeof(names[0])) && i < conditions.size(); ++i) {
        if (name == QLatin1String(names[i]))
            return conditions.at(i);
    }
    return nullptr;
}

bool fail(QString *error, const QString &why)
{
    if (error)
        *error = why;
    return false;
}

} // namespace

bool parseRuleText(const QString &text, QList<Rule> *rules, QString *error)
{
    QList<Rule> parsed;
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty() || trimmed == QLatin1String("always")) {
        if (rules)
            *rules = parsed;
        return true;
    }

    // Every non-blank character lands in some token. A single character that no other branch
    // matches, such as "=", becomes its own token and later fails as an unknown condition or a
    // misplaced word.
    static const QRegularExpression token(QStringLiteral("\\s*(\\(|\\)|==|>|<|-?\\d+|[A-Za-z]+|\\S)"));
    QStringList tokens;
    for (auto it = token.globalMatch(trimmed); it.hasNext();)
        tokens.append(it.next().captured(1));

    int opened = 0;
    int closed = 0;
    RuleCombination combination = RuleCombination::OR;
    bool expectingTest = true;
    for (int i = 0; i < tokens.size(); ++i) {
        const QString &word = tokens.at(i);
        // An opening parenthesis is counted only while no test has been parsed. A closing one is
        // accepted only after a test with an unmatched opening one before it. Neither changes the
        // rules produced.
        if (word == QLatin1String("(")) {
            if (!parsed.isEmpty())
                return fail(error, QStringLiteral("'(' after the first test: only a leading part can be grouped"));
            ++opened;
        } else if (word == QLatin1String(")")) {
            if (expectingTest || closed >= opened)
                return fail(error, QStringLiteral("unexpected ')'"));
            ++closed;
        } else if (word == QLatin1String("AND") || word == QLatin1String("OR") || word == QLatin1String("XOR")) {
            if (expectingTest)
                return fail(error, QStringLiteral("'%1' without a test before it").arg(word));
            // The operator applies to the next test only, because each test must be followed by a
            // new operator before another test can come.
            combination = word == QLatin1String("AND")  ? RuleCombination::AND
                          : word == QLatin1String("OR") ? RuleCombination::OR
                                                        : RuleCombination::XOR;
            expectingTest = true;
        } else {
            if (!expectingTest)
                return fail(error, QStringLiteral("'%1' where AND, OR or XOR belongs").arg(word));
            ConditionValue *condition = conditionNamed(word);
            if (!condition)
                return fail(error, QStringLiteral("unknown condition '%1'").arg(word));
            // A condition needs two more tokens after it, so "OS >" at the end fails here.
            if (i + 2 >= tokens.size())
                return fail(error, QStringLiteral("'%1' without comparison and operand").arg(word));
            const QString &comparisonWord = tokens.at(i + 1);
            RuleComparison comparison;
            if (comparisonWord == QLatin1String("=="))
                comparison = RuleComparison::EQUAL;
            else if (comparisonWord == QLatin1String(">"))
                comparison = RuleComparison::GREATER;
            else if (comparisonWord == QLatin1String("<"))
                comparison = RuleComparison::LESS;
            else
                return fail(error, QStringLiteral("'%1' is no comparison").arg(comparisonWord));
            bool isNumber = false;
            // The operand may be negative, because the tokenizer keeps a leading minus: "OS > -1"
            // gives -1.
            const int operand = tokens.at(i + 2).toInt(&isNumber);
            if (!isNumber)
                return fail(error, QStringLiteral("'%1' is no integer").arg(tokens.at(i + 2)));
            // The fold starts from false: the first test always joins by OR.
            parsed.append(Rule{parsed.isEmpty() ? RuleCombination::OR : combination, condition, comparison, operand,
                               true});
            expectingTest = false;
            // This skips the comparison and operand just used. For "(OS > 0 OR HS > 1) AND INST >
            // 1", the tests OS > 0 and HS > 1 join by OR, and INST > 1 joins by AND.
            i += 2;
        }
    }
    // This catches a trailing operator, as in "OS > 0 AND", and a text made only of "(".
    if (expectingTest)
        return fail(error, QStringLiteral("a test is missing at the end"));
    if (closed != opened)
        return fail(error, QStringLiteral("'(' without ')'"));
    // The rules list is written only on success, so a failed parse leaves the caller's list as it
    // was.
    if (rules)
        *rules = parsed;
    return true;
}

IMetaDataPoint *MenuRow::dataPoint(IFunctionUnit *functionUnit) const
{
    return functionUnit ? functionUnit->getMetaDataPoint(objectIndex, subIndex) : nullptr;
}

MetaDataPointRepresentation *MenuRow::create(IFunctionUnit *functionUnit) const
{
    IMetaDataPoint *point = dataPoint(functionUnit);
    if (!point)
        return nullptr;
    // A row without a maker falls back to byKind. A maker that returns null yields null here too,
    // with nothing to delete.
    MetaDataPointRepresentation *row = (make ? make : &MenuRows::byKind)(point, numbered);
    if (row && !applyTo(row)) {
        delete row;
        return nullptr;
    }
    return row;
}

bool MenuRow::applyTo(MetaDataPointRepresentation *row) const
{
    if (!row)
        return false;
    QList<Rule> parsed;
    QString error;
    if (!parseRuleText(QString::fromLatin1(rules), &parsed, &error)) {
        // A table fault: the row stays out rather than show to everyone,
        // also when a named row's constructor keeps it.
        LOGF(LogLevel::Error, "Rules \"%s\" of row %04X: %s", rules, objectIndex, qUtf8Printable(error));
        row->keepOut();
        return false;
    }
    row->setOrder(order);
    // AsDatapoint keeps the read-only state that the row's constructor took from the dictionary.
    // The other two force it, which also switches the item type between settable and read-only.
    if (access != RowAccess::AsDatapoint)
        row->setReadOnly(access == RowAccess::ReadOnly);
    for (const Rule &rule : qAsConst(parsed))
        row->appendRule(rule);
    return true;
}

namespace MenuRows {

MetaDataPointRepresentation *byKind(IMetaDataPoint *dataPoint, bool numbered)
{
    // The class is chosen from the datapoint's interface, so a zone-icon enumeration becomes an
    // icon row here, while enumeration below always makes an enum row. A datapoint of no known
    // kind gives null.
    return MetaDataPointRepresentation::create(dataPoint, numbered);
}

MetaDataPointRepresentation *numeric(IMetaDataPoint *dataPoint, bool numbered)
{
    return new MetaDataPointRepresentationNumeric(dataPoint, -1, numbered);
}

MetaDataPointRepresentation *enumeration(IMetaDataPoint *dataPoint, bool numbered)
{
    return new MetaDataPointRepresentationEnum(dataPoint, numbered);
}

MetaDataPointRepresentation *text(IMetaDataPoint *dataPoint, bool numbered)
{
    return new MetaDataPointRepresentationString(dataPoint, numbered);
}

MetaDataPointRepresentation *icon(IMetaDataPoint *dataPoint, bool numbered)
{
    return new MetaDataPointRepresentationIcon(dataPoint, numbered);
}

MetaDataPointRepresentation *structure(IMetaDataPoint *dataPoint, bool numbered)
{
    return new MetaDataPointRepresentationStructure(dataPoint, numbered);
}

MetaDataPointRepresentation *timestamp(IMetaDataPoint *dataPoint, bool numbered)
{
    return new MetaDataPointRepresentationTimestamp(dataPoint, numbered);
}

} // namespace MenuRows
