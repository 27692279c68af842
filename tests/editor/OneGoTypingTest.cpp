// A right result typed in one go through the editor's model, key by key as
// one writes it on paper, from the first box of the step's template with no
// Tab (and once with Tab between the boxes), at generated tasks of every
// type and level, at the task and the states of its automatic solution, for
// every rule whose search finds a place and in every input mode. A sum's
// template with term slots is typed into fitted with the slots the right
// result needs, and once more as first built, before the learner added
// any. The step whose boxes, read together in the template's order, give
// the right result is never charged an error: it is taken, or refused with
// no error where a box dropped a key, or a term box holds more than one
// term, and the note told how to reach the box.
//
// The seeds: KOLVIK_ONE_GO_SEEDS=FIRST,COUNT (default 0,1); the states along
// the automatic solution: KOLVIK_ONE_GO_ALONG=N (default 2). Each failure is
// printed with what repeats it, and the run's counts at the end.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "editor/EditorModel.h"
#include "model/AvaldisStrings.h"
#include "problems/TaskCheck.h"
#include "session/ChosenStep.h"
#include "session/GeneratedWalkTask.h"
#include "session/HelpedStep.h"
#include "session/SessionFakes.h"
#include "texts/GenLevels.h"
#include "texts/keeled.h"

namespace kolvik {
namespace {

using test::TSessionRig;

uint32_t OneGoSeedState(int32_t type, int32_t level, int seed)
{
    return static_cast<uint32_t>(type) * 1000039u + static_cast<uint32_t>(level) * 10009u
           + static_cast<uint32_t>(seed) * 7927u + 23u;
}

int EnvNumber(const char* name, std::size_t index, int fallback)
{
    const char* value = std::getenv(name);
    if (value == nullptr)
        return fallback;
    std::string text = value;
    for (std::size_t i = 0; i < index; ++i) {
        const std::size_t comma = text.find(',');
        if (comma == std::string::npos)
            return fallback;
        text = text.substr(comma + 1);
    }
    return std::atoi(text.c_str());
}

// The editor's window as far as the typing goes: the keys a box dropped.
struct TKeyCatcher : TEditorListener {
    TDroppedKeys Dropped;
    const TEditorModel* Model = nullptr;
    void KeyRefused(uint8_t code, char32_t key) override
    {
        Dropped.push_back({Model->BoxUnderSelection(), code, key});
    }
};

struct TOneGoCounts {
    int Runs = 0;
    int Taken = 0;
    int RefusedToldNoError = 0;  // a key dropped, or terms in one box, and told so
    int Failures = 0;
    std::map<std::string, int> FailuresByKind;
};

// The step's template as the step's editor shows it, typed into: `line` key
// by key from the first box, or with `boxes` each typed and Tab between.
// The editor's text, with the keys its boxes dropped.
std::string TypeIntoTemplate(const TSolutionStep& step, const std::u32string& line, const TStrings* boxes,
                             TDroppedKeys& dropped, std::string& endPassed)
{
    TEditorModel editor(step.ExpressionText);
    TKeyCatcher catcher;
    catcher.Model = &editor;
    editor.SetListener(&catcher);
    editor.SetConstraintCodes(step.StepBoxCodes);
    editor.SetEditMode(EditModes::BoxInput);
    editor.FocusEditor();
    if (boxes == nullptr) {
        for (const char32_t key : line)
            editor.TypeCharacter(key);
    } else {
        for (std::size_t i = 0; i < boxes->size(); ++i) {
            if (i > 0)
                editor.TabToBox(true);
            for (const char c : (*boxes)[i])
                editor.TypeCharacter(static_cast<unsigned char>(c));
        }
    }
    editor.ConfirmConstraintEdit();  // the window's Kinnita; the listener asks no further
    dropped = catcher.Dropped;
    endPassed = editor.EndPassedReading();
    return editor.Text();
}

// The line as one writes it: an empty exponent writes nothing.
std::u32string WrittenKeys(std::string text)
{
    for (std::size_t at = text.find("^{}"); at != std::string::npos; at = text.find("^{}"))
        text.erase(at, 3);
    std::u32string keys;
    for (const char c : text)
        keys.push_back(static_cast<unsigned char>(c));
    return keys;
}

class TOneGoRun {
public:
    TOneGoRun(TOneGoCounts& counts, std::string where) : counts_(counts), where_(std::move(where)) {}

    // How a step's template is typed into: in one go into the template
    // fitted with the slots the right result needs, with Tab between its
    // boxes, or in one go into the template as first built (a step whose
    // template has term slots too few for the right result; others are
    // left to the first way).
    enum class EWay { OneGo, WithTab, FirstBuilt };

    // The step of rule `code` at the current state, its every input stage
    // typed in `way`, confirmed, and the session taken back to the state.
    void Step(TSessionRig& rig, int32_t code, int32_t mode, EWay way)
    {
        const bool tab = way == EWay::WithTab;
        TTaskSession& s = rig.S();
        const int32_t startTop = s.TopStep();
        const std::size_t errorsBefore = rig.Records.Errors().size();
        const auto back = [&] {
            while (s.TopStep() > startTop)
                s.StepBack(true);
        };
        s.ChooseRule(code, mode);
        if (s.TopStep() == startTop)
            return back();
        if (s.CurrentStep().StepState == StepStateMarking) {
            s.MarkHelp();
            if (s.Step(s.TopStep() - 1).StepMarks.empty())
                return back();
            s.ConfirmMark();
            if (s.CurrentStep().StepState == StepStateMarking)
                return back();
        }
        bool counted = false;
        for (int stage = 0; stage < 3 && test::AtInputStage(s.CurrentStep()); ++stage) {
            const TRuleExtObject* termSlots = s.CurrentStep().StructuredObject();
            const int32_t firstSlots = termSlots != nullptr ? termSlots->A : -1;
            const std::string firstPattern = s.CurrentStep().ExpressionText;
            if (way == EWay::FirstBuilt && stage == 0 && (termSlots == nullptr || termSlots->A >= termSlots->B))
                return back();  // typed so by the first way already
            test::AddResultSlots(s);
            const int32_t top = s.TopStep();
            const std::string pattern = s.CurrentStep().ExpressionText;
            std::size_t writings = 0;
            test::TTypedWriting unused;
            if (!test::TypeResult(s, 0, false, writings, unused))
                return back();
            const std::string right = s.CurrentStep().ExpressionText;
            s.SetStepText(top, pattern);
            if (way == EWay::FirstBuilt) {
                // The slots added for the right result taken away again.
                while (s.CurrentStep().StructuredObject() != nullptr
                       && s.CurrentStep().StructuredObject()->A > firstSlots)
                    s.RemoveResultTerm();
                s.SetStepText(top, firstPattern);
            }
            const std::size_t first = pattern.find('?');
            const TStrings contents = BoxContents(right);
            const auto nothing = [](const std::string& content) { return WrittenKeys(content).empty(); };
            if (first == std::string::npos || std::all_of(contents.begin(), contents.end(), nothing))
                return back();  // no box, or nothing to type into one
            if (!counted) {
                ++counts_.Runs;
                counted = true;
            }
            TDroppedKeys dropped;
            std::string endPassed;
            TStrings written;
            for (const std::string& content : contents) {
                std::u32string keys = WrittenKeys(content);
                written.emplace_back(keys.begin(), keys.end());
            }
            const std::string line = RemoveBoxMarks(SplitBoxes(pattern).With(written).substr(first));
            std::u32string keys(line.begin(), line.end());
            const std::string typed =
                TypeIntoTemplate(s.CurrentStep(), keys, tab ? &contents : nullptr, dropped, endPassed);
            s.SetStepText(top, typed);
            rig.Messages.Shown.clear();
            rig.Messages.WarningAnswer = true;
            const bool taken = s.ConfirmInput(dropped, endPassed);
            const std::string said = rig.Messages.Shown.empty() ? std::string() : rig.Messages.Shown.back();
            const std::string how = tab ? " with Tab" : way == EWay::FirstBuilt ? " as first built" : "";
            const std::string what = "mode " + std::to_string(mode) + how + ", rule " + std::to_string(code)
                                     + ", template " + s.Step(top).ExpressionText + ", right " + right
                                     + ", typed gives " + typed;
            if (rig.Records.Errors().size() > errorsBefore) {
                Fail("an error counted", what + ": " + said);
                return back();
            }
            if (!taken) {
                const TStrings held = BoxContents(typed);
                const bool toldTerms = std::any_of(held.begin(), held.end(), [&](const std::string& content) {
                    return said == "error(3): " + AddedMsg(TAddedMsg::TermsInOneBox, content);
                });
                // A "+" the last term box dropped: the next term had no box.
                const bool plusDropped = std::any_of(dropped.begin(), dropped.end(), [](const TDroppedKey& key) {
                    return key.Code == 21 && key.Key == U'+';
                });
                if (dropped.empty() && !toldTerms)
                    Fail("refused with no key dropped nor terms in one box", what + ": " + said);
                else if (plusDropped && way == EWay::FirstBuilt
                         && said.find(AddedMsg(TAddedMsg::TermSlotAdded)) == std::string::npos)
                    Fail("a term's sign dropped, not told how to add a term box", what + ": " + said);
                else
                    ++counts_.RefusedToldNoError;
                if (std::getenv("KOLVIK_ONE_GO_VERBOSE") != nullptr)
                    std::cout << "refused " << where_ << ", " << what << ": " << said << "\n";
                return back();
            }
            test::EditorDropsEmptyBoxes(s, top);
        }
        if (counted)
            ++counts_.Taken;
        back();
    }

private:
    void Fail(const std::string& kind, const std::string& what)
    {
        ++counts_.Failures;
        ++counts_.FailuresByKind[kind];
        if (counts_.Failures <= 60)
            std::cout << "FAIL " << where_ << ", " << what << "\n";
    }

    TOneGoCounts& counts_;
    std::string where_;
};

TEST(OneGoTyping, ARightResultTypedInOneGoIsNeverChargedAnError)
{
    const int seedFrom = EnvNumber("KOLVIK_ONE_GO_SEEDS", 0, 0);
    const int seeds = EnvNumber("KOLVIK_ONE_GO_SEEDS", 1, 1);
    const int along = EnvNumber("KOLVIK_ONE_GO_ALONG", 0, 2);
    test::TRightParamWindowScope windows;
    using EWay = TOneGoRun::EWay;
    const EWay ways[] = {EWay::OneGo, EWay::WithTab, EWay::FirstBuilt};
    TOneGoCounts counts[3];  // by way, in that order
    for (const int32_t type : test::GeneratedTypes()) {
        for (int32_t level = 0; level <= GenMaxLevel[static_cast<std::size_t>(type)]; ++level) {
            for (int seed = seedFrom; seed < seedFrom + seeds; ++seed) {
                const uint32_t from = OneGoSeedState(type, level, seed);
                const test::TGeneratedTask task = test::GenerateFromState(type, level, from);
                if (task.Text.empty() || !task.Problem)
                    continue;  // the generator sweep says why
                for (const int32_t mode : {InputModeVaba, InputModeStruktuurne, InputModeOsaline}) {
                    TTaskVerdict check = CheckTask(type, task.Expression(), task.Parameters());
                    if (!check.Accepted)
                        continue;
                    TSessionRig rig(std::move(check.Problem), task.Expression(), type, task.Parameters());
                    for (int state = 0; state <= along; ++state) {
                        const std::string text = rig.S().CurrentStep().ExpressionText;
                        const std::string where = "type " + std::to_string(type) + ", level index "
                                                  + std::to_string(level) + ", seed " + std::to_string(seed)
                                                  + ", state " + text;
                        for (const int32_t code : test::RulesWithPlaces(*rig.S().Problem(), text)) {
                            for (std::size_t way = 0; way < 3; ++way)
                                TOneGoRun(counts[way], where).Step(rig, code, mode, ways[way]);
                        }
                        if (test::TakeAutomaticSteps(rig, mode, 1).empty())
                            break;
                    }
                }
            }
        }
    }
    const char* const wayNames[] = {"", " with Tab", " into the template as first built"};
    for (std::size_t way = 0; way < 3; ++way) {
        const TOneGoCounts& c = counts[way];
        std::cout << "one-go typing" << wayNames[way] << ": seeds " << seedFrom << ".." << seedFrom + seeds - 1
                  << ", " << c.Runs << " runs, " << c.Taken << " taken, " << c.RefusedToldNoError
                  << " refused with no error and told how to reach the box, " << c.Failures << " failures\n";
        for (const auto& [kind, n] : c.FailuresByKind)
            std::cout << "  " << kind << ": " << n << "\n";
        EXPECT_EQ(c.Failures, 0) << "typed" << wayNames[way];
    }
}


// The writings the learners typed in one go, at the rules' own templates
// (the mark help's place): each ends with every box holding its part of the
// right result and is taken with no error.
TEST(OneGoTyping, NamedWritingsLandInTheirBoxes)
{
    const struct {
        int32_t Type;
        const char* Task;
        int32_t Mode;
        int32_t Rule;
        const char* Typed;
        const char* Boxes;  // the editor's text; empty: the rule's own boxes
    } cases[] = {
        {13, "7z(z-6)", InputModeStruktuurne, 24, "7z^{2}-42z", ""},
        {11, "-2(1+8a)=14", InputModeStruktuurne, 37, "-2-16a", ""},
        {14, "(12s^{3}-10s^{2}):(2s)", InputModeStruktuurne, 24, "6s^{2}-5s", ""},
        {55, "(v^{2}z^{7})^{5}", InputModeStruktuurne, 39, "v^{10}z^{35}", ""},
        {23, "10v^{2}t^{2}:(4vt)", InputModeStruktuurne, 2, "2,5tv", ""},
        {51, "x^{4}*x^{2}", InputModeStruktuurne, 38, "x^{6}", ""},
        // The base written as a power of its own: the power typed on it.
        {51, "x^{4}*x^{2}", InputModeStruktuurne, 38, "x^{1}^{6}", "???x^{1}?^{?6?}"},
        {51, "x^{5}*x^{3}", InputModeStruktuurne, 2, "x^{8}", ""},
        {25, "6{13/40}-1{39/40}-2{16/40}", InputModeOsaline, 6, "3{13-39-16/40}", ""},
        {11, "{5/6}(10y-5)=6{2/8}", InputModeOsaline, 37, "8{1/3}y-4{1/6}=6{2/8}", ""},
        {22, "7a^{1}t*8a^{3}t^{2}", InputModeOsaline, 2, "56a^{4}t^{3}", ""},
        {13, "(-7+5b)*2b", InputModeOsaline, 24, "-14b+10b^{2}", ""},
        {29, "25<-9w-2", InputModeStruktuurne, 33, "-25>9w+2", ""},
        // A factor of a negative operand: its box takes the minus (the
        // fraction the operand does not clear has no factor).
        {42, "b=-{8/9}&3b+y=-2", InputModeVaba, 33, "-3}=-{8/9}|*(-3)&3b+y=-2", ""},
        // The box's value ends as the line does after it: typed over the
        // template's own `-8`, the keys are read as the box's too.
        {6, "2a-8(6a+1)-8", InputModeVaba, 37, "-48a-8", "2a?-48a?-8"},
        // Typed up to the template's own `-{1/3}` after the box and no
        // further: the keys over it, a fraction among them, are the box's.
        {32, "-{1/9}(-2v+3)-{1/3}(-8v+10)>=3{1/3}", InputModeVaba, 37, "{2/9}v-{1/3}", ""},
        // The box's value ends as the template's text after it begins: the
        // whole line typed, that text is read from where it begins again.
        {6, "90x-60-10(10x+1)-10-8x", InputModeVaba, 37, "-100x-10-10-8x", ""},
    };
    test::TRightParamWindowScope windows;
    for (const auto& c : cases) {
        TTaskVerdict check = CheckTask(c.Type, c.Task, "");
        ASSERT_TRUE(check.Accepted) << c.Task << ": " << check.Reason;
        TSessionRig rig(std::move(check.Problem), c.Task, c.Type);
        TTaskSession& s = rig.S();
        s.ChooseRule(c.Rule, c.Mode);
        if (s.CurrentStep().StepState == StepStateMarking) {
            s.MarkHelp();
            s.ConfirmMark();
        }
        ASSERT_TRUE(test::AtInputStage(s.CurrentStep())) << c.Task << " rule " << c.Rule;
        test::AddResultSlots(s);
        const int32_t top = s.TopStep();
        const std::string pattern = s.CurrentStep().ExpressionText;
        std::size_t writings = 0;
        test::TTypedWriting unused;
        ASSERT_TRUE(test::TypeResult(s, 0, false, writings, unused));
        const std::string right = s.CurrentStep().ExpressionText;
        s.SetStepText(top, pattern);
        TDroppedKeys dropped;
        std::string endPassed;
        const std::string typed =
            TypeIntoTemplate(s.CurrentStep(), WrittenKeys(c.Typed), nullptr, dropped, endPassed);
        EXPECT_EQ(typed, *c.Boxes != '\0' ? std::string(c.Boxes) : right)
            << c.Task << " rule " << c.Rule << ", template " << pattern << ", typed " << c.Typed;
        EXPECT_TRUE(dropped.empty()) << c.Task;
        s.SetStepText(top, typed);
        EXPECT_TRUE(s.ConfirmInput(dropped, endPassed))
            << c.Task << ": " << (rig.Messages.Shown.empty() ? "" : rig.Messages.Shown.back());
        EXPECT_TRUE(rig.Records.Errors().empty()) << c.Task;
        EXPECT_EQ(s.Step(top).ExpressionText, right) << c.Task;
    }
}

}  // namespace
}  // namespace kolvik
