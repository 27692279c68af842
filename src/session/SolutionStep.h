#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "model/CommonTypes.h"
#include "rules/RuleObject.h"

namespace kolvik {

// Step state of a step object that was just made.
inline constexpr int32_t StepStateNew = -1;

// Caption index of the answer step ("Vastus:").
inline constexpr int32_t AnswerCaptionIndex = 49;

// A step's parameter object, owned as a unique_ptr owns it; a copy holds a
// clone of it (TRuleObject::Clone), so that a step copies as a whole.
class TStepRuleObject : public std::unique_ptr<TRuleObject> {
public:
    TStepRuleObject() = default;
    TStepRuleObject(std::nullptr_t) {}
    TStepRuleObject(std::unique_ptr<TRuleObject>&& object) noexcept : std::unique_ptr<TRuleObject>(std::move(object))
    {
    }
    TStepRuleObject(const TStepRuleObject& other) : std::unique_ptr<TRuleObject>(other ? other->Clone() : nullptr) {}
    TStepRuleObject(TStepRuleObject&&) noexcept = default;
    TStepRuleObject& operator=(const TStepRuleObject& other)
    {
        if (this != &other)
            std::unique_ptr<TRuleObject>::operator=(other ? other->Clone() : nullptr);
        return *this;
    }
    TStepRuleObject& operator=(TStepRuleObject&&) noexcept = default;
    ~TStepRuleObject() = default;
};

// One row of a task's solution: the expression or result template of one step
// with the rule that made it, its signs, caption, marks, boxes and the rule's
// parameter object. The session changes the fields; the views show them. A
// copy is a step of its own, its parameter object cloned.
struct TSolutionStep {
    explicit TSolutionStep(int32_t number) : StepNumber(number) {}

    int32_t RuleCode = -1;          // 1..53; -1 for step 0 and the answer step
    int32_t StepState = StepStateNew;
    int32_t StepInputMode = -1;     // 0..2, -1 none
    std::string EndSign;
    std::string StartSign;
    int32_t CaptionIndex = 0;       // into RULE_TEXT_SOLUTION
    std::string ExpressionText;     // linear text with "?" boxes
    TSelections StepMarks;          // positions of ExpressionText with its box marks
    TConstraintCodes StepBoxCodes;  // one per box of ExpressionText
    int32_t StepNumber;
    TStepRuleObject RuleObject;
    std::string ParamText;          // text form of RuleObject
    bool HelpSelectEnabled = true;
    bool HelpInputEnabled = true;
    int32_t EditMode = 2;           // of the step's editor while shown
    bool Shown = false;             // the step has its controls (an editor)

    // The caption line: RULE_TEXT_SOLUTION[CaptionIndex], for captions 45 and
    // 57 followed by a blank and the parameter object's caption text. The one
    // source of a step's caption, right also after its session has become
    // inactive: the steps of an inactive session are hidden and have let
    // their objects go, and the caption text is then that of the object the
    // step's text form of it (ParamText) makes.
    std::string InfoText() const;
    // The texts typed into the step's boxes, in text order.
    TStrings Typed() const;
    // The parameter object as a structured result uses it: a TRuleExtObject
    // with A >= 0, else nullptr.
    TRuleExtObject* StructuredObject() const;
};

// Caption index of a first-stage or single-stage step of the rule.
int32_t RuleCaptionIndex(int32_t ruleCode);
// Caption index of a second-stage step: rule 6 gives 44 (45 with a common
// denominator object), 7 gives 48, 9 gives 56 (57 with its object), 33 gives
// 46; any other rule keeps current.
int32_t SecondStageCaptionIndex(int32_t ruleCode, const TRuleObject* object, int32_t current);
// Caption 45 for a rule-6 step with a common denominator object, 57 for a
// rule-9 step with its object, else current.
int32_t ParamCaptionIndex(int32_t ruleCode, const TRuleObject* object, int32_t current);

}  // namespace kolvik
