// The helps, the answer and solving to the end.

#include <cxxabi.h>

#include <cstdlib>
#include <limits>
#include <memory>
#include <optional>
#include <string_view>
#include <typeinfo>
#include <unordered_map>

#include "files/ActionLog.h"
#include "model/AvaldisParser.h"
#include "model/AvaldisStrings.h"
#include "model/BoxMarkPositions.h"
#include "model/RecordLines.h"
#include "model/TextFingerprint.h"
#include "model/TreeFactsPass.h"
#include "model/WorkBound.h"
#include "problems/Problem.h"
#include "problems/ProblemChecks.h"
#include "problems/ProblemException.h"
#include "problems/ProblemMessages.h"
#include "problems/RuleSearchMemo.h"
#include "rules/Equality.h"
#include "rules/RuleAuto.h"
#include "rules/HeldStepLength.h"
#include "rules/RuleFactory.h"
#include "rules/RuleMessages.h"
#include "rules/SharedRules.h"
#include "session/ReadableStepText.h"
#include "session/SolveToEndProgress.h"
#include "session/SolveToEndStop.h"
#include "session/TaskSession.h"
#include "texts/keeled.h"

namespace kolvik {

namespace {

std::string ClassNameOf(const std::exception& e)
{
    const char* mangled = typeid(e).name();
    int status = 0;
    char* plain = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && plain != nullptr ? plain : mangled;
    std::free(plain);
    const size_t colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

// An exception as the log names what ended a solving: its class, its code
// where it has one, and its message.
std::string FaultText(const Exception& e)
{
    std::string text = ClassNameOf(e);
    if (const auto* rule = dynamic_cast<const ERuleException*>(&e))
        text += " code " + std::to_string(rule->Code);
    else if (const auto* parse = dynamic_cast<const EParseException*>(&e))
        text += " code " + std::to_string(parse->Code) + " at " + std::to_string(parse->Position);
    else if (const auto* problem = dynamic_cast<const EProblemException*>(&e))
        text += " code " + std::to_string(problem->Code);
    if (!e.Message().empty())
        text += " " + e.Message();
    return text;
}

}  // namespace

void TTaskSession::RuleSelectHelpBody(const TOpenAction&)
{
    hold_.Check();
    if (topStep_ < 0 || !problem_)
        return;
    Unsaved();
    const bool finished = CurrentStep().StepState == StepStateFinished;
    const int32_t index = finished ? topStep_ : topStep_ - 1;
    const TSolutionStep& step = Step(index);
    int32_t code = -1;
    // Where no rule goes on but the final check refuses the text, the help
    // says what the check says is left, never that the task is solved; nor
    // of a text it cannot read (a damaged solution file's step), whose way
    // on is to take the step back. The text of rule 17, which reads as its
    // numbered operations and parses as no expression, is the answer.
    std::string unfinished;
    const bool reads = StepTextReads(step.ExpressionText, step.RuleCode);
    if (!reads)
        unfinished = AddedMsg(TAddedMsg::CurrentUnread);
    try {
        if (reads) {
            auto tree = ParseText(step.ExpressionText);
            // The strategy's search and the final check are the work of a
            // step's search: past the bound the task is too long for the
            // help, which says so.
            Searching(*tree, [&] {
                code = problem_->NextRule(*tree);
                if (code != -1)
                    return;
                try {
                    problem_->CheckFinal(*tree);
                } catch (const EProblemException& e) {
                    try {
                        unfinished = GetProblemMessage(record_.ProblemType, e.Code);
                    } catch (const Exception&) {
                    }
                }
            });
        }
    } catch (const ETaskTooLongException& e) {
        RefuseAsTooLong(e);
        return;
    } catch (const EProblemException& e) {
        ShowProblemMessage(e.Code);
        UpdateEditModes();
        return;
    } catch (const Exception&) {
        code = -1;
    }
    const std::string text = code >= 0 && static_cast<size_t>(code) < SHOW_HELP_RULE.size()
                                 ? SHOW_HELP_RULE[static_cast<size_t>(code)]
                             : !unfinished.empty() ? unfinished
                                                   : Msg(49);
    try {
        auto record = NewHelp<TRuleSelectHelpRecord>(code, -1);
        record.HelpText = text;
        record.Expression = step.ExpressionText;
        record.Selections = step.StepMarks;
        record.StepIndex = index;
        record.SuggestedRuleId = code;
        ports_.Records->AddRuleSelectHelp(record);
    } catch (...) {
    }
    ports_.Messages->ShowHelpMessage(text);
    UpdateEditModes();
}

void TTaskSession::MarkHelpBody(const TOpenAction&)
{
    hold_.Check();
    if (topStep_ < 1 || CurrentStep().StepState != StepStateMarking)
        return;
    Unsaved();
    TSolutionStep& current = CurrentStep();
    TSolutionStep& previous = Step(topStep_ - 1);
    auto rule = CreateRuleByCode(current.RuleCode, problem_.get());
    if (!rule)
        return;
    try {
        auto tree = ParseText(previous.ExpressionText);
        const TSelections learnerMarks = previous.StepMarks;
        TSelections merged;
        std::string text;
        // The help's searches, bounded as a step's: past the bound the
        // learner's marks stay and the task is too long for the help.
        try {
            Searching(*tree, [&] {
                MergeSelections(problem_->HelpPlaces(current.RuleCode, *tree), merged);
                // No place offered: the rule has none here; or the help
                // passed over every place the rule has, because the marking
                // check refuses the first (its own message says what to do
                // first) or because nothing goes on from them (the type's
                // rules, or the arithmetic, which cannot hold the numbers of
                // the rule's result there).
                if (!merged.empty())
                    return;
                const TSelections found = FindRuleSelections(*rule, *tree);
                const std::optional<int32_t> refusal =
                    found.empty() ? std::nullopt : MarkingRefusal(*rule, *tree, found);
                if (found.empty())
                    text = Msg(331);
                else if (refusal.has_value() && *refusal >= 0)
                    text = RuleErrorMessage(current.RuleCode, *refusal);
                else
                    text = AddedMsg(TAddedMsg::HelpSkipsPlaces);
            });
        } catch (const ETaskTooLongException& e) {
            RefuseAsTooLong(e);
            return;
        }
        previous.StepMarks.clear();
        try {
            auto record = NewHelp<TObjectSelectHelpRecord>(current.RuleCode, current.StepInputMode);
            record.HelpText = text;
            record.Expression = previous.ExpressionText;
            record.Selections = learnerMarks;
            record.StepIndex = topStep_;
            record.ProgramSelections = merged;
            ports_.Records->AddObjectSelectHelp(record);
        } catch (...) {
        }
        const TBoxMarkPositions boxMarks(previous.ExpressionText);
        for (const TSelection& part : merged)
            previous.StepMarks.push_back(boxMarks.With(part));
        Update(topStep_ - 1);
        if (merged.empty())
            ports_.Messages->ShowHelpMessage(text);
    } catch (const ERuleException& e) {
        ports_.Messages->ShowErrorMessage(RuleErrorMessage(current.RuleCode, e.Code), 3);
        UpdateEditModes();
    }
}

void TTaskSession::InputHelpBody(const TOpenAction&)
{
    hold_.Check();
    if (topStep_ < 1)
        return;
    TSolutionStep& current = CurrentStep();
    const int32_t state = current.StepState;
    if (state != StepStateFirstInput && (state != StepStateSecondInput || topStep_ < 2))
        return;
    Unsaved();
    auto rule = CreateRuleByCode(current.RuleCode, problem_.get());
    if (!rule)
        return;
    const std::string inputText = current.ExpressionText;
    try {
        std::unique_ptr<TAvaldis> source;
        TSelections marks;
        std::string objectText;
        std::string finalFlag;
        const TSolutionStep& previous = Step(topStep_ - 1);
        // The rule's work on the marked expression, bounded as a step's.
        if (state == StepStateFirstInput) {
            source = MarkedExpression(previous);
            Searching(*source, [&] {
                rule->CheckMarks(*source);
                rule->Apply(source, current.StepInputMode, current.RuleObject.get());
            });
            marks = previous.StepMarks;
            objectText = current.RuleObject ? current.RuleObject->ToText() : std::string();
            finalFlag = rule->StageCount(current.StepInputMode, current.RuleObject.get()) < 2 ? "1" : "0";
        } else {
            const TSolutionStep& source2 = Step(topStep_ - 2);
            source = MarkedExpression(source2);
            Searching(*source, [&] {
                rule->ApplyStage2(source, previous.Typed(), previous.RuleObject.get(), current.StepInputMode);
            });
            marks = source2.StepMarks;
            objectText = previous.RuleObject ? previous.RuleObject->ToText() : std::string();
        }
        if (!source)
            return;
        std::string filled = source->TextWithFilledBoxes();
        if (current.StepInputMode == InputModeVaba)
            TAvaldisParser::RemoveEmptyTemplates(filled);
        current.ExpressionText = filled;
        Update(topStep_);
        try {
            if (state == StepStateFirstInput) {
                auto record = NewHelp<TFirstInputHelpRecord>(current.RuleCode, current.StepInputMode);
                record.Expression = previous.ExpressionText;
                record.Selections = marks;
                record.StepIndex = topStep_;
                record.InputText = inputText;
                record.FilledText = filled;
                record.ConstraintCodes = current.StepBoxCodes;
                record.RuleObjectText = objectText;
                record.FinalFlag = finalFlag;
                ports_.Records->AddFirstInputHelp(record);
            } else {
                auto record = NewHelp<TSecondInputHelpRecord>(current.RuleCode, current.StepInputMode);
                record.Expression = Step(topStep_ - 2).ExpressionText;
                record.Selections = marks;
                record.StepIndex = topStep_;
                record.InputText = inputText;
                record.FilledText = filled;
                record.ConstraintCodes = current.StepBoxCodes;
                record.RuleObjectText = objectText;
                record.FirstStageText = previous.ExpressionText;
                record.FirstStageCodes = previous.StepBoxCodes;
                ports_.Records->AddSecondInputHelp(record);
            }
        } catch (...) {
        }
    } catch (const ETaskTooLongException& e) {
        RefuseAsTooLong(e);
    } catch (const ERuleException& e) {
        ShowRuleError(RuleErrorMessage(current.RuleCode, e.Code), IsRuleWarning(e), nullptr);
        UpdateEditModes();
    }
}

void TTaskSession::RecordParamWindowHelpBody(const TOpenAction&, const TParamWindowHelp& help)
{
    hold_.Check();
    if (!help.Done || topStep_ < 1)
        return;
    try {
        const TSolutionStep& current = CurrentStep();
        const TSolutionStep& previous = Step(topStep_ - 1);
        auto record = NewHelp<TWindowInputHelpRecord>(current.RuleCode, current.StepInputMode);
        record.Expression = previous.ExpressionText;
        record.Selections = previous.StepMarks;
        record.StepIndex = topStep_;
        record.WindowText = help.TextBefore;
        record.FilledWindowText = help.TextAfter;
        record.ConstraintCodes = help.CodesBefore;
        ports_.Records->AddWindowInputHelp(record);
    } catch (...) {
    }
}

void TTaskSession::AppendAnswerStep(const std::string& text, int32_t mode)
{
    if (topStep_ >= 0)
        ClearEndSign(CurrentStep());
    if (topStep_ >= 0)
        Update(topStep_);
    TSolutionStep& step = PushStep();
    step.RuleCode = -1;
    step.StepState = StepStateFinished;
    step.StepInputMode = mode;
    step.CaptionIndex = AnswerCaptionIndex;
    step.StartSign.clear();
    step.EndSign.clear();
    step.StepMarks.clear();
    step.StepBoxCodes.clear();
    step.RuleObject.reset();
    step.ParamText.clear();
    step.ExpressionText = text;
}

void TTaskSession::GiveAnswerBody(const TOpenAction&)
{
    hold_.Check();
    if (topStep_ < 0 || !problem_)
        return;
    Unsaved();
    const std::string text = CurrentStep().ExpressionText;
    // A text that cannot be read again (a damaged solution file's step) is
    // no answer: the learner is told to take the step back.
    if (!StepTextReads(text, CurrentStep().RuleCode)) {
        ports_.Messages->ShowErrorMessage(AddedMsg(TAddedMsg::CurrentUnread), 3);
        UpdateEditModes();
        return;
    }
    try {
        // The text of a step of rule 17 (type 46's answer) is the answer as
        // it stands; any other text gets the type's final check.
        std::unique_ptr<TAvaldis> tree;
        if (CurrentStep().RuleCode != OrderOfOperationsRule || !ReadsAsNumberedOperations(text))
            tree = ParseText(text);
        if (tree) {
            try {
                Searching(*tree, [&] { problem_->CheckFinal(*tree); });
            } catch (const ETaskTooLongException& e) {
                RefuseAsTooLong(e);
                return;
            } catch (const EProblemException& e) {
                LogUnfinishedAnswer(e.Code);
                ShowProblemMessage(e.Code);
                UpdateEditModes();
                return;
            }
            problem_->CreateAnswerWindow(*tree);
            for (;;) {
                if (!problem_->ShowAnswerWindow(true)) {
                    problem_->FreeAnswerWindow();
                    return;
                }
                try {
                    if (problem_->CheckAnswer(*tree))
                        break;
                } catch (const EProblemException& e) {
                    LogWrongAnswer(e.Code);
                    problem_->ShowAnswerWindow(false);
                    ShowProblemMessage(e.Code);
                    problem_->CloseAnswerWindow();
                    if (problem_->IsA(TProblemClass::Test))
                        break;
                }
            }
        }
        AppendAnswerStep(tree ? problem_->AnswerText(*tree) : text, InputModeVaba);
        ShowStepIfNeeded(topStep_);
        problem_->FreeAnswerWindow();
        std::vector<TLoggedStep> logged;
        for (int32_t i = 0; i <= topStep_; ++i)
            logged.push_back({Step(i).ExpressionText, Step(i).RuleCode});
        Log(RightAnswerLogText(record_.InitialExpression, logged));
        SetSolved(true);
        if (ports_.Host != nullptr)
            ports_.Host->ShowSolutionPanel();
        UpdateEditModes();
        ports_.Messages->ShowHelpMessage(Msg(311));
        Changed();
    } catch (const Exception& e) {
        problem_->FreeAnswerWindow();
        UpdateEditModes();
        Log(ExceptionLogText(e.Message(), ClassNameOf(e)));
    }
}

// The passes of solving to the end, from tree (the parsed working text) on.
// Returns normally when the strategy named no further rule or rule 17 was
// applied. Stops short of the answer with ESolveToEndStop where the solving
// itself cannot go on (a loop, past the guard of passes or the work an
// action may spend, a step too long or one that cannot be made), having
// taken back the steps that are no part of a solution; where the strategy
// or the final check refuse, with their own exceptions.

void TTaskSession::SolveToEndPasses(std::unique_ptr<TAvaldis> tree, int32_t mode, std::string& working,
                                    TSolveToEndProgress* progress)
{
    // As in the automatic solver, the passes share one equality memo and
    // one object of each rule the searches ask; in each pass the strategy,
    // the final check and the chosen rule's marking share one facts pass
    // and one step memo, so the places the strategy found are marked
    // without searching again. Both end before the rule changes the tree.
    const TEqualityMemo equalities(problem_.get());
    const TSharedRules rules(problem_.get());
    std::unique_ptr<TTreeFactsPass> facts;
    std::unique_ptr<TRuleSearchMemo> memo;
    // The working text without the boxes' marks: the expression itself.
    std::string plain = RemoveBoxMarks(working);
    // An expression the task's check solved through (its text without the
    // boxes' marks): the rule and places its solution took there, without
    // searching again.
    const TProblem::TSolvedStep* solved = nullptr;
    const auto nextRule = [&] {
        memo.reset();
        facts.reset();
        facts = std::make_unique<TTreeFactsPass>(*tree);  // the marking asks it too
        solved = problem_->SolvedStepAfter(plain);
        if (solved == nullptr)
            memo = std::make_unique<TRuleSearchMemo>(problem_.get(), *tree);
        const int32_t next = solved != nullptr ? solved->Code : problem_->NextRule(*tree);
        if (progress != nullptr)
            progress->Passing(plain, next == -1);
        return next;
    };
    const int32_t start = topStep_;
    // Each expression the solving has stood at, with its step. The strategy
    // names its rule by the expression alone, so a pass that comes back to
    // one has come round to where it was and would go round for ever.
    std::unordered_map<TTextFingerprint, int32_t, TTextFingerprintHash> written;
    written.emplace(TTextFingerprint::Of(plain), start);
    // The guard's count of the work: the host's own count when it keeps
    // one (this bound then defers to it), else this one's. Neither opening
    // it nor the guard's length charges any work.
    const TWorkBound counted(std::numeric_limits<uint64_t>::max() / 2);
    const uint64_t workGuard = SolveToEndWorkGuard(working.size(), mode);
    // The problem's refusals pass as they are; any other fault of the
    // strategy's search stops the solving.
    const auto nextRuleOrStop = [&] {
        try {
            return nextRule();
        } catch (const EProblemException&) {
            throw;
        } catch (const EUnsolvableTaskException&) {
            throw;
        } catch (const Exception& e) {
            throw ESolveToEndStop(TSolveToEndStopCause::StepFailed,
                                  "the strategy at step " + std::to_string(topStep_) + ": " + FaultText(e));
        }
    };
    // Takes back the steps above `index` where the solving stops short.
    const auto takeBack = [&](int32_t index) {
        if (topStep_ > index)
            DropSolvedStepsAbove(index);
        working = CurrentStep().ExpressionText;
    };
    int32_t code = nextRuleOrStop();
    int32_t passes = 0;
    while (code != -1) {
        const auto detail = [&] {
            return std::to_string(passes) + " passes, " + std::to_string(counted.Spent()) + " units; limits "
                   + std::to_string(MaxSolveToEndPasses) + " passes, " + std::to_string(workGuard) + " units";
        };
        // Past the work an action may spend, the steps made stay (the first
        // pass is always made, so that pressing again goes on).
        if (passes > 0 && counted.Spent() > workGuard)
            throw ESolveToEndStop(TSolveToEndStopCause::TooLong, detail());
        if (passes == MaxSolveToEndPasses) {
            const std::string said = detail();
            takeBack(start);
            throw ESolveToEndStop(TSolveToEndStopCause::OverGuard, said);
        }
        ++passes;
        // Where the pass fails, the steps it made are taken back.
        const int32_t before = topStep_;
        const auto where = [code, before] {
            return "step " + std::to_string(before + 1) + " (rule " + std::to_string(code) + ")";
        };
        try {
            const bool numbered = SolveToEndPass(code, tree, mode, working, solved, memo, facts);
            for (int32_t i = before + 1; i <= topStep_; ++i) {
                if (const std::size_t length = HeldStepLength(Step(i).ExpressionText); !HeldStepFits(length)) {
                    throw ESolveToEndStop(TSolveToEndStopCause::StepTooLong,
                                          where() + ": " + std::to_string(length) + " characters, at most "
                                              + std::to_string(MaxAvaldisTextLength));
                }
            }
            if (numbered)
                return;  // rule 17: its text is the answer
            plain = RemoveBoxMarks(working);
            const auto [at, added] = written.emplace(TTextFingerprint::Of(plain), topStep_);
            if (!added) {
                const int32_t first = at->second;
                const std::string detail =
                    where() + " came back to the expression of step " + std::to_string(first) + ": " + plain;
                takeBack(first);
                throw ESolveToEndStop(TSolveToEndStopCause::Loop, detail);
            }
            try {
                tree = ParseText(working);
            } catch (const EParseException& e) {
                throw ESolveToEndStop(TSolveToEndStopCause::StepFailed,
                                      where() + ": its text does not parse, " + FaultText(e));
            }
        } catch (const ESolveToEndStop&) {
            takeBack(before);
            throw;
        } catch (const Exception& e) {
            takeBack(before);
            throw ESolveToEndStop(TSolveToEndStopCause::StepFailed, where() + ": " + FaultText(e));
        }
        code = nextRuleOrStop();
    }
    // No further rule: the answer is due only when the expression is final.
    problem_->CheckFinal(*tree);
}

// One pass of solving to the end: rule `code` applied to tree (the parsed
// working text) at the places the check's solution took there (`solved`)
// or the strategy's search found, its step (and the second stage's) made
// and the working text set to the last one's. True after rule 17, which
// ends the solving. Raises ESolveToEndStop when the rule is none or gives
// no result; the steps it made then stay for the caller to take back.
bool TTaskSession::SolveToEndPass(int32_t code, std::unique_ptr<TAvaldis>& tree, int32_t mode, std::string& working,
                                  const TProblem::TSolvedStep* solved, std::unique_ptr<TRuleSearchMemo>& memo,
                                  std::unique_ptr<TTreeFactsPass>& facts)
{
    auto rule = CreateRuleByCode(code, problem_.get());
    if (!rule) {
        throw ESolveToEndStop(TSolveToEndStopCause::StepFailed,
                              "the strategy named rule " + std::to_string(code) + ", which is none");
    }
    const int32_t previousIndex = topStep_;
    TSolutionStep& step = PushStep();
    TSolutionStep& previous = Step(previousIndex);
    previous.StepMarks.clear();
    step.RuleCode = code;
    step.StepInputMode = mode;
    step.StepState = StepStateFinished;
    step.CaptionIndex = RuleCaptionIndex(code);
    step.StepMarks.clear();
    step.EndSign.clear();
    step.ExpressionText.clear();
    SetStartSign(step, code);
    const TBoxMarkPositions boxMarks(working);
    for (const TSelection& mark :
         MarkRulePlaces(*rule, *tree, mode,
                        solved != nullptr ? (solved->Places ? &*solved->Places : nullptr)
                                          : TRuleSearchMemo::FindPlaces(problem_.get(), *tree, code)))
        previous.StepMarks.push_back(boxMarks.With(mark));
    memo.reset();
    facts.reset();
    TAutomaticStages stages = ApplyRuleStages(*rule, std::move(tree), mode);
    if (!stages.Object)
        stages.Object = std::make_unique<TRuleObject>();
    step.ParamText = stages.Object->ToText();
    step.RuleObject = std::move(stages.Object);
    step.CaptionIndex = ParamCaptionIndex(code, step.RuleObject.get(), step.CaptionIndex);
    const auto noResult = [code] {
        return ESolveToEndStop(TSolveToEndStopCause::StepFailed, "rule " + std::to_string(code) + " gave no result");
    };
    if (!stages.First)
        throw noResult();
    previous.EditMode = EditModeView;
    SetEndSign(previous, code);
    Update(previousIndex);
    // The text of the result and its box codes, written in one walk.
    TConstraintCodes codes;
    const std::string resultText = stages.First->TextWithFilledBoxes(codes);
    step.ExpressionText = TProblem::RemoveEmptyBoxes(resultText, &codes, &step.StepBoxCodes);
    if (stages.TwoStages) {
        if (!stages.Second)
            throw noResult();
        SetEndSign(step, code);
        const std::string paramText = step.ParamText;
        std::unique_ptr<TRuleObject> object = step.RuleObject ? step.RuleObject->Clone() : nullptr;
        TSolutionStep& second = PushStep();
        second.RuleCode = code;
        second.StepInputMode = mode;
        second.ParamText = paramText;
        second.RuleObject = std::move(object);
        second.StepState = StepStateFinished;
        second.StepMarks.clear();
        second.EndSign.clear();
        TConstraintCodes codes2;
        const std::string secondText = stages.Second->TextWithFilledBoxes(codes2);
        second.ExpressionText = TProblem::RemoveEmptyBoxes(secondText, &codes2, &second.StepBoxCodes);
        SetStartSign(second, code);
        second.CaptionIndex = SecondStageCaptionIndex(code, second.RuleObject.get(), RuleCaptionIndex(code));
    }
    // The last step's text is the next working text (the codes do not
    // change what the removal of the empty boxes leaves of the text).
    working = CurrentStep().ExpressionText;
    return code == OrderOfOperationsRule;
}

void TTaskSession::DropSolvedStepsAbove(int32_t index)
{
    while (topStep_ > index) {
        Step(topStep_).RuleObject.reset();
        --topStep_;
    }
    TSolutionStep& last = CurrentStep();
    last.StepMarks.clear();
    ClearEndSign(last);
    // The slots past it were made by the solving and never shown.
    while (steps_.size() > static_cast<std::size_t>(topStep_) + 1 && steps_.back() && !steps_.back()->Shown)
        steps_.pop_back();
}

// What solving to the end made, handed from its work to the session.
struct TTaskSession::TSolveToEndRun {
    int32_t Start = 0;        // the step it started from
    std::string StartText;    // that step's text
    bool Finished = true;     // it ended with the answer step
    int32_t ProblemCode = -1;  // the problem's message to show, when any
    // It stopped short of the answer for another reason than the problem's
    // (the guard, a rule without a result, a step's text that does not
    // parse): the text to show and the log's block.
    std::string StopText;
    std::string StopLog;
    // It stopped past the work an action may spend: the teacher's preview
    // is told what that means for the learner (the log's detail kept).
    bool TooLong = false;
    std::string StopDetail;
};

void TTaskSession::SolveToEndWork(int32_t mode, TSolveToEndRun& run, const TWorkReport& report)
{
    // The steps are made without telling the ports: the views of an active
    // task are made anew when the work has ended, and the work was marked
    // unsaved before it began.
    struct TQuiet {
        bool& Flag;
        explicit TQuiet(bool& flag) : Flag(flag) { Flag = true; }
        ~TQuiet() { Flag = false; }
        TQuiet(const TQuiet&) = delete;
        TQuiet& operator=(const TQuiet&) = delete;
    } quiet(quiet_);
    // The bar's account of the work, when the host shows one.
    std::unique_ptr<TSolveToEndProgress> progress;
    if (report) {
        const std::string startText = RemoveBoxMarks(run.StartText);
        progress = std::make_unique<TSolveToEndProgress>(*problem_, RemoveBoxMarks(TaskText()),
                                                         startText, problem_->SolvedStepAfter(startText) == nullptr,
                                                         report);
    }
    std::string working = run.StartText;
    std::unique_ptr<TAvaldis> tree;
    const std::string startStep = "the text of step " + std::to_string(run.Start);
    const auto cannotStart = [&run](TSolveToEndStopCause cause, const std::string& detail) {
        run.Finished = false;
        run.StopText = SolveToEndStopText(cause);
        run.StopLog = SolveToEndStopLogText(run.StopText, detail);
    };
    // The learner's own step of rule 17 numbered the operations: its text
    // is the answer, as after the solving's own step of the rule.
    const bool numbered = CurrentStep().RuleCode == OrderOfOperationsRule
                          && run.StartText.size() <= MaxAvaldisTextLength
                          && ReadsAsNumberedOperations(run.StartText);
    if (!numbered) {
        try {
            tree = ParseText(run.StartText);
        } catch (const Exception& e) {
            // Nothing to solve from (a step too long for its input mode, a
            // text of a damaged solution file): the task is not taken for
            // solved with that text as its answer; the learner is told why.
            if (run.StartText.size() > MaxAvaldisTextLength) {
                cannotStart(TSolveToEndStopCause::CurrentTooLong,
                            startStep + " has " + std::to_string(run.StartText.size()) + " characters, at most "
                                + std::to_string(MaxAvaldisTextLength));
            } else {
                cannotStart(TSolveToEndStopCause::CurrentUnreadable, startStep + " does not parse, " + FaultText(e));
            }
        }
    }
    std::string answer = run.StartText;
    if (tree) {
        try {
            SolveToEndPasses(std::move(tree), mode, working, progress.get());
            // The answer of the final expression (after rule 17 the step's text itself).
            answer = working;
            if (CurrentStep().RuleCode != OrderOfOperationsRule) {
                auto last = ParseText(working);
                answer = problem_->AnswerText(*last);
            }
        } catch (const EProblemException& e) {
            run.Finished = false;
            run.ProblemCode = e.Code;
        } catch (const ESolveToEndStop& e) {
            run.Finished = false;
            run.TooLong = e.Cause == TSolveToEndStopCause::TooLong;
            run.StopDetail = e.Detail;
            run.StopText = e.Message();
            run.StopLog = SolveToEndStopLogText(e.Message(), e.Detail);
        } catch (const EUnsolvableTaskException& e) {
            run.Finished = false;
            run.StopText = e.Message();
            run.StopLog = ExceptionLogText(e.Message(), ClassNameOf(e));
        } catch (const Exception& e) {
            // The answer of the last step could not be written: the learner
            // is told that the solving could not go on (the log keeps what
            // ended it).
            run.Finished = false;
            run.StopText = SolveToEndStopText(TSolveToEndStopCause::StepFailed);
            run.StopLog = SolveToEndStopLogText(run.StopText, "the answer: " + FaultText(e));
        }
    }
    // The steps the solving kept are shown, whatever ended the passes.
    if (run.Finished)
        AppendAnswerStep(answer, mode);
    for (int32_t i = run.Start; i < topStep_; ++i)
        Step(i).EditMode = EditModeView;
    if (progress)
        progress->Ended(run.Finished);
}

void TTaskSession::SolveToEndBody(int32_t mode)
{
    hold_.Check();
    if (topStep_ < 0 || !problem_)
        return;
    Unsaved();
    TSolveToEndRun run;
    run.Start = topStep_;
    run.StartText = CurrentStep().ExpressionText;
    const bool goesOn = solvingStopped_ && solvingStopped_->Step == topStep_ && solvingStopped_->Text == run.StartText;
    solvingStopped_.reset();
    // The task's times are those of the press, however long the work.
    const int64_t pressed = now_;
    const auto work = [this, mode, &run](const TWorkReport& report) {
        const TWorkHold::TWorking working(hold_);
        SolveToEndWork(mode, run, report);
    };
    {
        // The session is the work's from here until it has ended, on
        // whatever thread the host runs it.
        const TWorkHold::THeld held(hold_);
        if (ports_.Host != nullptr)
            ports_.Host->RunSessionWork(work);
        else
            work({});
    }
    now_ = pressed;
    if (run.Finished)
        SetSolved(true);
    if (topStep_ > run.Start || run.Finished) {
        try {
            auto record = NewHelp<TAutoSolveHelpRecord>(-1, mode);
            record.Expression = run.StartText;
            record.StepIndex = run.Start;
            record.FinalExpression = CurrentStep().ExpressionText;
            if (goesOn)
                ports_.Records->ContinueAutoSolveHelp(record);
            else
                ports_.Records->AddAutoSolveHelp(record);
        } catch (...) {
        }
    }
    if (run.TooLong)
        solvingStopped_ = TSolvingStop{topStep_, CurrentStep().ExpressionText};
    if (active_) {
        DeactivateTask();
        ActivateTask();
    } else {
        UpdateEditModes();
    }
    if (run.ProblemCode >= 0)
        ShowProblemMessage(run.ProblemCode);
    if (run.TooLong && ports_.Host != nullptr && ports_.Host->TeachersView()) {
        run.StopText = AddedMsg(TAddedMsg::SolvingTooLongTeacher);
        run.StopLog = SolveToEndStopLogText(run.StopText, run.StopDetail);
    }
    if (!run.StopText.empty()) {
        Log(run.StopLog);
        ports_.Messages->ShowErrorMessage(run.StopText, 3);
    }
    Changed();
}

}  // namespace kolvik
