#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "model/CommonTypes.h"

namespace kolvik {

class TRuleObject;

// The stored fields of one solution step, in the order of its twelve lines
// in the solution file.
struct TStepRecord {
    int32_t RuleCode = -1;       // 1..53; -1 for step 0 and the answer step
    int32_t StepState = -1;      // -1 new, 0 marking, 1 first input, 2 finished, 3 second input
    int32_t StepInputMode = -1;  // 0..2, -1 none
    std::string EndSign;         // shown right of the formula
    std::string StartSign;       // shown left of the formula
    std::string InfoText;        // caption line as shown when saved
    int32_t CaptionIndex = 0;    // 0..61, into RULE_TEXT_SOLUTION
    std::string ExpressionText;  // linear text, "?" boxes included
    TSelections StepMarks;
    TConstraintCodes StepBoxCodes;  // one per "?" box of ExpressionText
    int32_t StepNumber = 0;         // the step's index in its task
    std::string ParamText;          // text form of the step's rule parameter

    // The step's parameter object rebuilt from ParamText (CreateStepRuleObject);
    // Text is left empty. A record that LoadStepRecord accepted never raises here.
    std::unique_ptr<TRuleObject> CreateRuleObject() const;

    friend bool operator==(const TStepRecord&, const TStepRecord&) = default;
};

// Appends the twelve lines of the step, each ended by CR LF. A text field's
// line breaks are written as blanks.
void SaveStepRecord(const TStepRecord& step, std::string& text);

// Consumes one step record from the front of the text. A missing CR LF, a
// number that does not convert, a value outside its range (rule -1..53,
// state 0..3, mode -1..2, caption 0..61), a bad marks or codes line, or a
// parameter line the rule's parameter class cannot read raises
// EIncorrectLahFail with code 3; the text is then left as it was and the
// step keeps the fields read before the fault.
void LoadStepRecord(std::string_view& text, TStepRecord& step);

}  // namespace kolvik
