#pragma once

// A learner's step made with the session's own helps, as the task frame
// drives it: the rule chosen, the mark help's places confirmed, the
// parameter window filled by its help, result slots added until the right
// result fits (input mode 1) and the input help's contents confirmed at
// every stage. The learner walks and the right-step sweep share it.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "problems/Problem.h"
#include "rules/ParamWindowPort.h"
#include "rules/ParamWindowSupport.h"
#include "session/SessionFakes.h"

namespace kolvik::test {

// A parameter window whose learner types the rule's own parameter (its help
// fills it) and confirms; shown again, it is cancelled, so a parameter the
// rule refuses cannot loop.
class TRightParamWindow : public TTypedWindow {
public:
    bool ShowModal() override
    {
        ++Shown;
        if (shown_++ > 0)
            return false;
        ParamWindowHelp(*this);
        return true;
    }

    // Modal showings of every such window.
    static inline int Shown = 0;

private:
    int shown_ = 0;
};

class TRightParamWindowScope {
public:
    TRightParamWindowScope()
    {
        previous_ = SetParamWindowCreator([] { return std::make_unique<TRightParamWindow>(); });
    }
    ~TRightParamWindowScope() { SetParamWindowCreator(std::move(previous_)); }
    TRightParamWindowScope(const TRightParamWindowScope&) = delete;
    TRightParamWindowScope& operator=(const TRightParamWindowScope&) = delete;

private:
    TParamWindowCreator previous_;
};

// The rules a learner of the type may choose: its buttons and extra rules,
// in that order, each once.
inline std::vector<int32_t> LearnerRules(const TProblem& problem)
{
    std::vector<int32_t> rules;
    for (const TIntegers& list : {problem.AllowedRules(), problem.ExtraRules()}) {
        for (const int32_t code : list) {
            if (code > 0 && std::find(rules.begin(), rules.end(), code) == rules.end())
                rules.push_back(code);
        }
    }
    return rules;
}

// After an accepted input the step's editor drops its empty boxes, and the
// task frame hands the editor's text to the session.
inline void EditorDropsEmptyBoxes(TTaskSession& s, int32_t index)
{
    if (index > s.TopStep())
        return;
    const std::string text = TProblem::RemoveEmptyBoxes(s.Step(index).ExpressionText, nullptr, nullptr);
    if (text != s.Step(index).ExpressionText)
        s.SetStepText(index, text);
}

// The step waits for the result typed into its boxes (a first or a second
// input stage).
inline bool AtInputStage(const TSolutionStep& step)
{
    return step.StepState == StepStateFirstInput || step.StepState == StepStateSecondInput;
}

// Input mode 1: the learner adds result slots until the right result fits.
inline void AddResultSlots(TTaskSession& s)
{
    for (int more = 0; more < 64; ++more) {
        const TRuleExtObject* resultSlots = s.CurrentStep().StructuredObject();
        if (resultSlots == nullptr || resultSlots->A >= resultSlots->B)
            return;
        s.AddResultTerm();
    }
}

// The step with rule `code` in the input mode, made with the helps (a
// TRightParamWindowScope must be open); `marks` (in the current step's text)
// in place of the mark help's places when given. True when it was made;
// otherwise the session is back where it was and `refusal` says where the
// step stopped.
inline bool TakeStepMarkedByHand(TSessionRig& rig, int32_t code, int32_t mode, const TSelections& marks,
                                 std::string& refusal);

inline bool TakeHelpedStep(TSessionRig& rig, int32_t code, int32_t mode, std::string& refusal)
{
    return TakeStepMarkedByHand(rig, code, mode, {}, refusal);
}

// A step that stopped at `where`: says so in `refusal`, with the last
// message the learner was shown, and takes the session back to step
// `startTop`. False, for the step was not made.
inline bool StepRefused(TSessionRig& rig, int32_t startTop, const std::string& where, std::string& refusal)
{
    refusal = where + (rig.Messages.Shown.empty() ? std::string() : ": " + rig.Messages.Shown.back());
    while (rig.S().TopStep() > startTop)
        rig.S().StepBack(true);
    return false;
}

// The step's input stages after its marking, each result from the input
// help or, with `type`, typed by it (false when it has none to type), and
// confirmed. True when the step was made; otherwise the session is back at
// step `startTop` and `refusal` says where the step stopped. `onRefused`,
// when given, is called at a refused confirmation before the session goes
// back.
inline bool ConfirmResults(TSessionRig& rig, int32_t startTop, const std::function<bool(TTaskSession&)>& type,
                           std::string& refusal, const std::function<void()>& onRefused = nullptr)
{
    TTaskSession& s = rig.S();
    const auto refused = [&](const std::string& where) { return StepRefused(rig, startTop, where, refusal); };
    for (int stage = 0; stage < 3; ++stage) {
        if (!AtInputStage(s.CurrentStep()))
            return true;
        AddResultSlots(s);
        const int32_t top = s.TopStep();
        if (type == nullptr)
            s.InputHelp();
        else if (!type(s))
            return refused("no result to type");
        rig.Messages.WarningAnswer = true;
        if (!s.ConfirmInput()) {
            if (onRefused != nullptr)
                onRefused();
            return refused(type == nullptr ? "the input help's result was refused" : "the typed result was refused");
        }
        EditorDropsEmptyBoxes(s, top);
    }
    return refused("more than two input stages");
}

inline bool TakeStepMarkedByHand(TSessionRig& rig, int32_t code, int32_t mode, const TSelections& marks,
                                 std::string& refusal)
{
    TTaskSession& s = rig.S();
    const int32_t startTop = s.TopStep();
    const auto refused = [&](const std::string& where) { return StepRefused(rig, startTop, where, refusal); };
    s.ChooseRule(code, mode);
    if (s.TopStep() == startTop)
        return refused("the rule was not taken");
    if (s.CurrentStep().StepState == StepStateMarking) {
        if (marks.empty())
            s.MarkHelp();
        else
            s.SetStepMarks(s.TopStep() - 1, marks);
        if (s.Step(s.TopStep() - 1).StepMarks.empty())
            return refused("the mark help found no place");
        s.ConfirmMark();
    }
    if (s.CurrentStep().StepState == StepStateMarking)
        return refused("the marking was refused");
    return ConfirmResults(rig, startTop, nullptr, refusal);
}

}  // namespace kolvik::test
