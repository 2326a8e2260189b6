#pragma once

class ConditionValue;

// How a rule's outcome joins the result of the rules before it.
enum class RuleCombination : int {
    OR = 0,
    AND = 1,
    XOR = 2,
};

// How a rule tests its condition's value against its operand.
enum class RuleComparison : int {
    EQUAL = 0,   // value == operand
    GREATER = 1, // value > operand
    LESS = 2,    // value < operand
};

// One visibility rule of a menu row: it holds when comparing the
// condition's current value with the operand gives `expected`. A row keeps
// its rules by value, in order; the condition belongs to the rules engine.
struct Rule
{
    RuleCombination combination = RuleCombination::OR;
    ConditionValue *condition = nullptr;
    RuleComparison comparison = RuleComparison::EQUAL;
    int operand = 0;
    bool expected = true;
};
