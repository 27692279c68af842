// The learner walk: every generated task type, every level and a few seeds.
// At every step its strategy names, a learner replays the step in input
// modes 1, 2 and 0 through the task session, as the task frame drives it:
// choose the rule, mark the places the rule finds, confirm (a parameter
// window is filled with the rule's own parameter), add term slots in mode 1
// until the right result fits, and type the template's right contents into
// the boxes; both stages where the rule has two. First a copy of the right
// contents with one digit changed is typed: it must be refused unless the
// expression it makes keeps its value. Then the right contents must be
// accepted. Modes 1 and 2 are stepped back; the walk goes on from mode 0's
// result until the strategy names no rule, and the last expression must be
// final. A failure names the type, level index, seed state (SetRandomState),
// mode, the expression and what was typed.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "generators/GenerateTask.h"
#include "generators/RandomSource.h"
#include "model/AvaldisParser.h"
#include "model/AvaldisStrings.h"
#include "problems/Problem.h"
#include "problems/ProblemDescriptor.h"
#include "problems/ProblemFactory.h"
#include "rules/ParamWindowPort.h"
#include "rules/RuleFactory.h"
#include "session/GeneratedWalkTask.h"
#include "session/HelpedStep.h"
#include "session/SessionFakes.h"
#include "texts/GenLevels.h"

namespace kolvik {
namespace {

using test::EditorDropsEmptyBoxes;
using test::LearnerRules;
using test::TRightParamWindow;
using test::TRightParamWindowScope;
using test::TSessionRig;

constexpr int SeedsPerLevel = 3;
// A walk longer than this is a strategy that does not finish.
constexpr int MaxWalkSteps = 120;
// The modes a step is replayed in; the last one's result is walked on.
constexpr std::array<int32_t, 3> WalkModes = {InputModeStruktuurne, InputModeOsaline, InputModeVaba};

uint32_t WalkSeed(int32_t type, int32_t levelIndex, int seed)
{
    return static_cast<uint32_t>(type) * 1000033u + static_cast<uint32_t>(levelIndex) * 10009u
           + static_cast<uint32_t>(seed) * 15814u + 5u;
}

// ---- Values: has a typed change kept the expression's value? ----

// Each letter gets its own value (in the order the letters first occur), so
// that a changed coefficient or exponent shows in the value.
class TLetterValues {
public:
    std::unique_ptr<TAvaldis> Substituted(const TAvaldis& node)
    {
        if (node.Is<TMuutuja>()) {
            auto bracket = std::make_unique<TSulgavaldis>();
            bracket->SetBracket("(");
            bracket->AddChild(TArv::CreateFromValue(ValueOf(node.GetVariableName())));
            return bracket;
        }
        // A written expansion keeps the value of its fraction; a written
        // reduction has the value of what remains.
        if (node.Is<TLaiendamine>() && node.ChildCount() == 2 && node.GetChild(0) != nullptr)
            return Substituted(*node.GetChild(0));
        if (node.Is<TTaand>() && node.ChildCount() == 2 && node.GetChild(1) != nullptr)
            return Substituted(*node.GetChild(1));
        std::unique_ptr<TAvaldis> copy = node.Clone();
        if (const TAvaldisContainer* container = node.AsContainer()) {
            for (int i = 0; i < container->ChildCount(); ++i) {
                if (const TAvaldis* child = container->GetChild(i))
                    copy->SetChild(i, Substituted(*child));
            }
        }
        return copy;
    }

private:
    TSmartArv ValueOf(const std::string& name)
    {
        static constexpr std::array<std::array<int64_t, 2>, 6> values = {
            {{7, 4}, {5, 2}, {11, 8}, {13, 5}, {17, 4}, {19, 10}}};
        auto found = letters_.find(name);
        if (found == letters_.end())
            found = letters_.emplace(name, letters_.size() % values.size()).first;
        const auto& v = values[found->second];
        TSmartArv value = TSmartArv::CreateFromInt64(v[0]);
        value.Divide(TSmartArv::CreateFromInt64(v[1]));
        return value;
    }

    std::map<std::string, std::size_t> letters_;
};

// The values of an expression's parts: both sides of a relation (a pending
// action on both sides applied to each), every part of a system or list,
// else the whole. Nothing when a part has no value (a division by zero, a
// number out of range, a text that does not parse).
class TPartValues {
public:
    void Add(const TAvaldis& part)
    {
        if (part.Is<TSysteem>() || part.Is<TAritms>()) {
            for (const TAvaldis* child : part.GetChildren()) {
                if (child == nullptr)
                    throw EInternalError("an empty part");
                Add(*child);
            }
        } else if (part.Is<TVorrand>()) {
            Values.push_back(letters_.Substituted(*part.GetLeftSide())->Evaluate());
            Values.push_back(letters_.Substituted(*part.GetRightSide())->Evaluate());
        } else if (part.Is<TVorrandAction>() && part.ChildCount() == 2 && part.GetChild(0)->Is<TVorrand>()) {
            const TSmartArv operand = letters_.Substituted(*part.GetChild(1))->Evaluate();
            const std::string& sign = part.GetActionSign();
            for (const TAvaldis* side : {part.GetChild(0)->GetLeftSide(), part.GetChild(0)->GetRightSide()}) {
                TSmartArv value = letters_.Substituted(*side)->Evaluate();
                if (sign == "+")
                    value.Add(operand);
                else if (sign == "-")
                    value.Sub(operand);
                else if (sign == "*")
                    value.Mul(operand);
                else
                    value.Divide(operand);
                Values.push_back(value);
            }
        } else if (!part.Is<TMark>()) {
            Values.push_back(letters_.Substituted(part)->Evaluate());
        }
    }

    std::vector<TSmartArv> Values;

private:
    TLetterValues letters_;
};

std::optional<std::vector<TSmartArv>> ValuesOf(const std::string& filledText)
{
    std::string text = DeleteBoxMarks(filledText);
    TAvaldisParser::RemoveEmptyTemplates(text);
    try {
        TPartValues values;
        values.Add(*ParseAvaldis(text));
        return values.Values;
    } catch (const Exception&) {
        return std::nullopt;
    }
}

bool SameValues(const std::vector<TSmartArv>& a, const std::vector<TSmartArv>& b)
{
    return a.size() == b.size()
           && std::equal(a.begin(), a.end(), b.begin(), [](const TSmartArv& x, const TSmartArv& y) {
                  return x.Compare(y) == 0;
              });
}

// The right contents with one digit changed (the last digit of one box
// holding digits, chosen by turn); nothing when no box holds a digit.
std::optional<TStrings> OneDigitChanged(const TStrings& right, int turn)
{
    std::vector<std::size_t> withDigits;
    for (std::size_t k = 0; k < right.size(); ++k) {
        if (std::any_of(right[k].begin(), right[k].end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }))
            withDigits.push_back(k);
    }
    if (withDigits.empty())
        return std::nullopt;
    TStrings changed = right;
    std::string& box = changed[withDigits[static_cast<std::size_t>(turn) % withDigits.size()]];
    for (auto c = box.rbegin(); c != box.rend(); ++c) {
        if (std::isdigit(static_cast<unsigned char>(*c))) {
            *c = *c == '9' ? '8' : static_cast<char>(*c + 1);
            break;
        }
    }
    return changed;
}

// The changed contents keep the value of the expression the template makes
// with the right ones. Where the whole has no value, the changed box's own
// value decides.
bool SameValue(const std::string& pattern, const TStrings& right, const TStrings& changed)
{
    const auto rightValues = ValuesOf(TSessionRig::Filled(pattern, right));
    if (rightValues) {
        const auto changedValues = ValuesOf(TSessionRig::Filled(pattern, changed));
        return changedValues && SameValues(*rightValues, *changedValues);
    }
    const auto k = static_cast<std::size_t>(std::mismatch(right.begin(), right.end(), changed.begin()).first
                                            - right.begin());
    const auto a = ValuesOf(right[k]);
    const auto b = ValuesOf(changed[k]);
    return a && b && SameValues(*a, *b);
}

// ---- The walk ----

struct TWalkCounts {
    int Steps = 0;          // rule steps replayed, all modes
    int Typed = 0;          // input stages typed
    int ChangedTyped = 0;   // copies with a changed digit typed
    int ChangedKept = 0;    // ... of which kept the value
    int HelpParameters = 0; // help parameters played
};

class TLearnerWalk {
public:
    TLearnerWalk(int32_t type, std::string where, TWalkCounts& counts)
        : type_(type), where_(std::move(where)), counts_(counts)
    {
    }

    // Walks the task; the faults found (at most one: the walk stops there).
    std::vector<std::string> Walk(std::unique_ptr<TProblem> problem, const std::string& expression,
                                  const std::string& parameters)
    {
        TSessionRig rig(std::move(problem), expression, type_, parameters);
        TTaskSession& s = rig.S();
        for (int step = 0; step < MaxWalkSteps; ++step) {
            const std::string text = s.CurrentStep().ExpressionText;
            int32_t code = -1;
            try {
                code = s.Problem()->NextRule(*ParseAvaldis(text));
            } catch (const Exception& e) {
                return Fault(s.CurrentStep().StepInputMode, text,
                             "the next step cannot be read after rule " + std::to_string(s.CurrentStep().RuleCode)
                                 + ": " + typeid(e).name() + " " + e.Message());
            }
            if (code < 0) {
                try {
                    s.Problem()->CheckFinal(*ParseAvaldis(text));
                } catch (const EProblemException& e) {
                    return Fault(-1, text, "the strategy names no rule, but not final: code " + std::to_string(e.Code));
                }
                return faults_;
            }
            if (!PlayHelpParameters(rig))
                return faults_;
            for (const int32_t mode : WalkModes) {
                ++counts_.Steps;
                try {
                    if (!ReplayStep(rig, code, mode, step, true))
                        return faults_;
                } catch (const std::exception& e) {
                    return Fault(mode, text, "rule " + std::to_string(code) + ": " + typeid(e).name() + " escaped: "
                                                 + e.what());
                }
                if (mode != WalkModes.back())
                    s.StepBack(true);
            }
            if (code == 17)
                return faults_;
        }
        return Fault(-1, s.CurrentStep().ExpressionText, "no final form after " + std::to_string(MaxWalkSteps) + " steps");
    }

private:
    std::vector<std::string> Fault(int32_t mode, const std::string& text, const std::string& what)
    {
        faults_.push_back(where_ + (mode >= 0 ? ", mode " + std::to_string(mode) : std::string()) + ": \"" + text
                          + "\": " + what);
        return faults_;
    }

    static std::string Joined(const TStrings& typed)
    {
        std::string all = "[";
        for (std::size_t i = 0; i < typed.size(); ++i)
            all += (i > 0 ? ", \"" : "\"") + typed[i] + "\"";
        return all + "]";
    }

    static std::string LastMessage(const TSessionRig& rig)
    {
        return rig.Messages.Shown.empty() ? std::string("(no message)") : rig.Messages.Shown.back();
    }

    static std::unique_ptr<TAvaldis> MarkedStep(const TSolutionStep& step)
    {
        std::unique_ptr<TAvaldis> tree = ParseAvaldis(step.ExpressionText);
        for (const TSelection& mark : step.StepMarks)
            SelectChild(*tree, SelectionWithoutBoxMarks(step.ExpressionText, mark));
        return tree;
    }

    // The right contents of the current input stage's boxes: the rule's own
    // template of the same stage, mode and parameter.
    TStrings RightContents(TTaskSession& s) const
    {
        const int32_t top = s.TopStep();
        const TSolutionStep& current = s.Step(top);
        std::unique_ptr<TRule> rule = CreateRuleByCode(current.RuleCode, s.Problem());
        std::unique_ptr<TAvaldis> source;
        if (current.StepState == StepStateFirstInput) {
            source = MarkedStep(s.Step(top - 1));
            rule->CheckMarks(*source);
            rule->Apply(source, current.StepInputMode, current.RuleObject.get());
        } else {
            const TSolutionStep& first = s.Step(top - 1);
            source = MarkedStep(s.Step(top - 2));
            rule->ApplyStage2(source, first.Typed(), first.RuleObject.get(), current.StepInputMode);
        }
        return BoxContents(source->TextWithFilledBoxes());
    }

    // Every rule of the type that takes a parameter, chosen in every mode
    // where it opens its window, and marked where its search finds a place:
    // the parameter its window's help offers must be taken. The steps are
    // taken back.
    bool PlayHelpParameters(TSessionRig& rig)
    {
        TTaskSession& s = rig.S();
        const int32_t startTop = s.TopStep();
        const std::string before = s.CurrentStep().ExpressionText;
        for (const int32_t code : LearnerRules(*s.Problem())) {
            TSelections marks;
            std::unique_ptr<TAvaldis> marked;
            try {
                std::unique_ptr<TRule> finder = CreateRuleByCode(code, s.Problem());
                marked = ParseAvaldis(before);
                for (const TSelection& place : FindRuleSelections(*finder, *marked)) {
                    marks.push_back(SelectionWithBoxMarks(before, place));
                    SelectChild(*marked, place);
                }
            } catch (const Exception&) {
                continue;
            }
            if (marks.empty())
                continue;
            for (const int32_t mode : WalkModes) {
                if (!OpensWindow(*s.Problem(), code, *marked, mode))
                    continue;
                const int shownBefore = TRightParamWindow::Shown;
                const std::size_t refusedBefore = rig.Records.ObjectErrors.size();
                s.ChooseRule(code, mode);
                if (s.CurrentStep().StepState == StepStateMarking)
                    rig.Mark(marks);
                const bool played = TRightParamWindow::Shown > shownBefore;
                if (played)
                    ++counts_.HelpParameters;
                if (played && rig.Records.ObjectErrors.size() > refusedBefore) {
                    Fault(mode, before, "rule " + std::to_string(code) + ": the parameter its help offers was refused: "
                                            + LastMessage(rig));
                    return false;
                }
                while (s.TopStep() > startTop)
                    s.StepBack(true);
            }
        }
        return true;
    }

    // The rule takes a parameter in the mode on this marking: it opens its
    // window.
    static bool OpensWindow(const TProblem& problem, int32_t code, const TAvaldis& marked, int32_t mode)
    {
        std::unique_ptr<TRule> rule = CreateRuleByCode(code, &problem);
        std::unique_ptr<TAvaldis> copy = marked.Clone();
        try {
            rule->Prepare(*copy, mode, true);
        } catch (const Exception&) {
            return false;
        }
        return rule->ParamWindow != nullptr;
    }

    // typeChanged: a copy with a changed digit is typed first at every stage.
    bool ReplayStep(TSessionRig& rig, int32_t code, int32_t mode, int turn, bool typeChanged)
    {
        TTaskSession& s = rig.S();
        const int32_t startTop = s.TopStep();
        const std::string before = s.CurrentStep().ExpressionText;
        const std::string rule = "rule " + std::to_string(code);
        s.ChooseRule(code, mode);
        if (s.CurrentStep().StepState == StepStateMarking) {
            std::unique_ptr<TRule> finder = CreateRuleByCode(code, s.Problem());
            std::unique_ptr<TAvaldis> tree = ParseAvaldis(before);
            TSelections marks;
            for (const TSelection& place : FindRuleSelections(*finder, *tree))
                marks.push_back(SelectionWithBoxMarks(before, place));
            rig.Mark(marks);
        }
        if (s.CurrentStep().StepState == StepStateMarking) {
            Fault(mode, before, rule + ": the marking of its own places was refused: " + LastMessage(rig));
            return false;
        }
        for (int stage = 0; stage < 3; ++stage) {
            TSolutionStep& current = s.CurrentStep();
            if (!test::AtInputStage(current))
                return true;
            test::AddResultSlots(s);
            const std::string pattern = current.ExpressionText;
            const int32_t top = s.TopStep();
            const int32_t state = current.StepState;
            TStrings right;
            try {
                right = RightContents(s);
            } catch (const Exception& e) {
                Fault(mode, before, rule + ": no right contents for " + pattern + ": " + e.Message());
                return false;
            }
            ++counts_.Typed;
            const std::optional<TStrings> changed = typeChanged ? OneDigitChanged(right, turn + stage) : std::nullopt;
            if (changed) {
                ++counts_.ChangedTyped;
                const bool kept = SameValue(pattern, right, *changed);
                if (kept)
                    ++counts_.ChangedKept;
                rig.Messages.WarningAnswer = false;
                const bool accepted = rig.Type(*changed);
                if (accepted && !kept) {
                    Fault(mode, before, rule + ": a changed result was accepted: " + pattern + " typed "
                                            + Joined(*changed) + ", right " + Joined(right));
                    return false;
                }
                if (accepted) {
                    // The same value, so the rule may take it; the walk goes
                    // on from the right contents: the step is made again.
                    while (s.TopStep() > startTop)
                        s.StepBack(true);
                    return ReplayStep(rig, code, mode, turn, false);
                }
                if (s.TopStep() != top || s.CurrentStep().StepState != state) {
                    Fault(mode, before, rule + ": a refused input left its stage: " + pattern);
                    return false;
                }
            }
            rig.Messages.WarningAnswer = true;
            if (!rig.Type(right)) {
                Fault(mode, before, rule + ": the right result was refused: " + pattern + " typed " + Joined(right)
                                        + ": " + LastMessage(rig));
                return false;
            }
            EditorDropsEmptyBoxes(s, top);
        }
        Fault(mode, before, rule + ": more than two input stages");
        return false;
    }

    int32_t type_;
    std::string where_;
    TWalkCounts& counts_;
    std::vector<std::string> faults_;
};

class LearnerWalk : public testing::TestWithParam<int32_t> {};

TEST_P(LearnerWalk, EveryRightStepIsAcceptedAndAChangedOneRefused)
{
    const int32_t type = GetParam();
    TRightParamWindowScope windows;
    TWalkCounts counts;
    std::vector<std::string> faults;
    int tasks = 0;
    int skipped = 0;  // seeds that gave no task: the generator sweep says why
    for (int32_t level = 0; level <= GenMaxLevel[static_cast<std::size_t>(type)]; ++level) {
        const int tasksBefore = tasks;
        for (int seed = 0; seed < SeedsPerLevel; ++seed) {
            const uint32_t state = WalkSeed(type, level, seed);
            test::TGeneratedTask generated = test::GenerateFromState(type, level, state);
            const std::string& text = generated.Text;
            std::unique_ptr<TProblem>& accepted = generated.Problem;
            if (text.empty() || !accepted) {
                ++skipped;
                continue;
            }
            const std::string expression = generated.Expression();
            const std::string parameters = generated.Parameters();
            const std::string where = "type " + std::to_string(type) + ", level index " + std::to_string(level)
                                      + ", seed state " + std::to_string(state) + ", task \"" + text + "\"";
            ++tasks;
            const std::vector<std::string> found =
                TLearnerWalk(type, where, counts).Walk(std::move(accepted), expression, parameters);
            faults.insert(faults.end(), found.begin(), found.end());
        }
        if (tasks == tasksBefore)
            ADD_FAILURE() << "type " << type << ", level index " << level << ": no seed gave a task";
    }
    for (const std::string& fault : faults)
        ADD_FAILURE() << fault;
    std::cout << "type " << type << ": " << tasks << " tasks (" << skipped << " seeds gave none), " << counts.Steps
              << " steps, " << counts.Typed << " inputs typed, " << counts.ChangedTyped << " changed copies ("
              << counts.ChangedKept << " kept their value), " << counts.HelpParameters << " help parameters played\n";
}

// Entered tasks where a learner met a fault.
TEST(LearnerWalkEntered, EveryRightStepIsAcceptedAndAChangedOneRefused)
{
    TRightParamWindowScope windows;
    TWalkCounts counts;
    const struct {
        int32_t Type;
        std::string Task;
        std::string Parameters;
    } tasks[] = {
        {32, "-{-10+6c/2}>-6", ""},  // rule 33's help offers *2 in mode 1
        {47, "7+3-10+4", ""},
    };
    for (const auto& task : tasks) {
        const std::string where = "type " + std::to_string(task.Type) + ", task \"" + task.Task + "\"";
        auto problem = CreateProblemByType(task.Type, ParseAvaldis(task.Task), BoxContentsOrWhole(task.Parameters));
        for (const std::string& fault : TLearnerWalk(task.Type, where, counts).Walk(std::move(problem), task.Task,
                                                                                     task.Parameters))
            ADD_FAILURE() << fault;
    }
}

INSTANTIATE_TEST_SUITE_P(GeneratedTypes, LearnerWalk, testing::ValuesIn(test::GeneratedTypes()),
                         [](const testing::TestParamInfo<int32_t>& info) {
                             return "Type" + std::to_string(info.param);
                         });

}  // namespace
}  // namespace kolvik
