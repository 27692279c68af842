#pragma once

// A learner's right step chosen by its rule, its place and how its result
// is written: at the mark help's places or at another place of the rule's
// own search marked by hand (RulePlaces.h), the result from the input help
// or typed by the learner, also in one of the writings made from its
// boxes' values (WideWritings.h). The right-step sweep and the bars' sweep
// take their steps so, and write a path of them as CODE, CODE.PLACE (the
// PLACE-th place beyond the help's, from 1), with "t" after it for a typed
// result, or "w" and the writing's number for one typed in another writing
// (5.2w3).

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "model/Avaldis.h"
#include "model/AvaldisParser.h"
#include "model/AvaldisStrings.h"
#include "model/RecordLines.h"
#include "problems/Problem.h"
#include "rules/RuleFactory.h"
#include "session/HelpedStep.h"
#include "session/RulePlaces.h"
#include "session/SessionFakes.h"
#include "tools/WideWritings.h"

namespace kolvik::test {

// One step of a path: the rule, where it is marked (0: the mark help's
// places; k: the k-th of the other places, PlacesBeyondHelp) and whether
// the learner typed the result (else the input help gave it). A typed
// result may be in the k-th of the writings made from its boxes' values
// (WideWritings.h), counted over the step's input stages in order.
struct TChoice {
    int32_t Code = 0;
    int Place = 0;
    bool Typed = false;
    int Writing = 0;  // 0: the contents the rule's own result gives
    bool Wide = false;  // the writings made from the values are counted (WideWritings.h)
};

inline std::string ChoiceText(const TChoice& choice)
{
    const bool wide = choice.Wide && choice.Writing > 0;
    return std::to_string(choice.Code) + (choice.Place > 0 ? "." + std::to_string(choice.Place) : std::string())
           + (choice.Typed ? (wide ? "w" : "t") : "")
           + (choice.Writing > 0 ? std::to_string(choice.Writing) : std::string());
}

inline std::string PathText(const std::vector<TChoice>& path)
{
    std::string all;
    for (const TChoice& choice : path)
        all += (all.empty() ? "" : ",") + ChoiceText(choice);
    return all;
}

inline std::vector<TChoice> ParsePath(const std::string& text)
{
    std::vector<TChoice> path;
    std::istringstream in(text);
    std::string part;
    while (std::getline(in, part, ',')) {
        TChoice choice;
        const std::size_t t = part.find_first_of("tw");
        choice.Typed = t != std::string::npos;
        if (choice.Typed) {
            choice.Wide = part[t] == 'w';
            choice.Writing = std::atoi(part.substr(t + 1).c_str());
            part.erase(t);
        }
        const std::size_t dot = part.find('.');
        choice.Code = std::atoi(part.substr(0, dot).c_str());
        choice.Place = dot == std::string::npos ? 0 : std::atoi(part.substr(dot + 1).c_str());
        path.push_back(choice);
    }
    return path;
}

// A result typed in one of the learner's other writings: which, and the
// texts its form is compared with.
struct TTypedWriting {
    std::string What;   // which boxes are written how
    std::string Class;  // the class of a writing made from the values; empty for the others
    bool BoxValuesKept = true;  // every box holds its right content's value
    std::vector<std::string> Further;  // the plain writings of values computed further (TWideWriting)
    std::string Text;   // the text typed, with the boxes' marks
    std::string Right;  // the rule's own result, its boxes holding their right contents
    // The texts of the steps the stage's result is made from: the step
    // before, and the marked source of a second stage.
    std::vector<std::string> Sources;
};

// The result of the current input stage as the learner types it: the
// contents of the boxes the rule's own result has at the marked places,
// typed into the step's boxes in order (the editor's text, handed to the
// session as the task frame does); with `writing` k from 1 to their number
// (set in `writings`, where `wide`), the k-th of the writings made from
// their values instead, which `typed` gets.
// False when the result cannot be made.
inline bool TypeResult(TTaskSession& s, std::size_t writing, bool wide, std::size_t& writings, TTypedWriting& typed)
{
    writings = 0;
    const int32_t top = s.TopStep();
    TSolutionStep& current = s.CurrentStep();
    const int32_t mode = current.StepInputMode;
    std::unique_ptr<TRule> rule = CreateRuleByCode(current.RuleCode, s.Problem());
    if (!rule)
        return false;
    const auto marked = [](const TSolutionStep& step) {
        std::unique_ptr<TAvaldis> tree = ParseAvaldis(step.ExpressionText);
        for (const TSelection& mark : step.StepMarks)
            SelectChild(*tree, SelectionWithoutBoxMarks(step.ExpressionText, mark));
        return tree;
    };
    std::string filled;
    try {
        std::unique_ptr<TAvaldis> source;
        if (current.StepState == StepStateFirstInput) {
            source = marked(s.Step(top - 1));
            rule->CheckMarks(*source);
            rule->Apply(source, mode, current.RuleObject.get());
        } else {
            const TSolutionStep& first = s.Step(top - 1);
            source = marked(s.Step(top - 2));
            rule->ApplyStage2(source, first.Typed(), first.RuleObject.get(), mode);
        }
        if (!source)
            return false;
        filled = source->TextWithFilledBoxes();
    } catch (const std::exception&) {
        return false;
    }
    const TStrings contents = BoxContents(filled);
    const std::string& pattern = current.ExpressionText;
    if (SplitBoxes(pattern).Contents.size() != contents.size())
        return false;
    std::string text = SplitBoxes(pattern).With(contents);
    std::vector<TWideWriting> others;
    if (wide)
        others = WideWritings(pattern, contents);
    writings = others.size();
    if (writing >= 1 && writing <= others.size()) {
        const TWideWriting& other = others[writing - 1];
        text = other.Text;
        typed.What = other.What;
        typed.Class = other.Class;
        typed.BoxValuesKept = other.BoxValuesKept;
        typed.Further = other.Further;
        typed.Text = text;
        typed.Right = filled;
        typed.Sources = {s.Step(top - 1).ExpressionText};
        if (current.StepState != StepStateFirstInput)
            typed.Sources.push_back(s.Step(top - 2).ExpressionText);
    }
    s.SetStepText(top, text);
    return true;
}

// The step of the choice in the input mode (a TRightParamWindowScope is
// open); the other places are searched for in the first `nodes` nodes of
// the text (PlacesBeyondHelp). True when it was made; otherwise the session
// is back where it was and `refusal` says where the step stopped. A typed
// result adds to `writings` the number of the learner's other writings its
// stages offered, and sets `typed` to the writing it typed, when one was
// typed; `onRefused` is called at a refused confirmation (ConfirmResults).
inline bool TakeChosenStep(TSessionRig& rig, const TChoice& choice, int32_t mode, std::string& refusal,
                           std::size_t nodes = std::size_t(-1), std::size_t* writings = nullptr,
                           TTypedWriting* typed = nullptr, const std::function<void()>& onRefused = nullptr)
{
    if (choice.Place == 0 && !choice.Typed)
        return TakeHelpedStep(rig, choice.Code, mode, refusal);
    TTaskSession& s = rig.S();
    const int32_t startTop = s.TopStep();
    const auto refused = [&](const std::string& where) { return StepRefused(rig, startTop, where, refusal); };
    const std::string before = s.CurrentStep().ExpressionText;
    s.ChooseRule(choice.Code, mode);
    if (s.TopStep() == startTop)
        return refused("the rule was not taken");
    if (s.CurrentStep().StepState == StepStateMarking) {
        if (choice.Place == 0) {
            s.MarkHelp();
            if (s.Step(s.TopStep() - 1).StepMarks.empty())
                return refused("the mark help found no place");
        } else {
            const std::vector<TSelections> places =
                PlacesBeyondHelp(*s.Problem(), before, choice.Code, choice.Place, nodes);
            if (static_cast<int>(places.size()) < choice.Place)
                return refused("no place " + std::to_string(choice.Place));
            TSelections marks;
            for (const TSelection& part : places[static_cast<std::size_t>(choice.Place - 1)])
                marks.push_back(SelectionWithBoxMarks(before, part));
            s.SetStepMarks(s.TopStep() - 1, marks);
        }
        s.ConfirmMark();
        if (s.CurrentStep().StepState == StepStateMarking)
            return refused("the marking was refused");
    } else if (choice.Place > 0) {
        return refused("the rule is taken without marks");
    }
    if (!choice.Typed)
        return ConfirmResults(rig, startTop, nullptr, refusal);
    // The writing still to type: counted on over the stages passed.
    std::size_t writing = static_cast<std::size_t>(std::max(0, choice.Writing));
    TTypedWriting typedHere;
    const auto type = [&](TTaskSession& session) {
        std::size_t here = 0;
        if (!TypeResult(session, writing, choice.Wide, here, typed != nullptr ? *typed : typedHere))
            return false;
        if (writings != nullptr)
            *writings += here;
        writing = writing <= here ? 0 : writing - here;
        return true;
    };
    if (!ConfirmResults(rig, startTop, type, refusal, onRefused))
        return false;
    if (writing > 0)
        return refused("no writing " + std::to_string(choice.Writing));
    return true;
}

// The rules of the type's buttons and extra rules whose search finds a
// place in the text.
inline std::vector<int32_t> RulesWithPlaces(const TProblem& problem, const std::string& text)
{
    std::vector<int32_t> found;
    std::unique_ptr<TAvaldis> tree;
    try {
        tree = ParseAvaldis(text);
    } catch (const std::exception&) {
        return found;
    }
    for (const int32_t code : LearnerRules(problem)) {
        try {
            std::unique_ptr<TRule> rule = CreateRuleByCode(code, &problem);
            std::unique_ptr<TAvaldis> copy = tree->Clone();
            if (rule && !FindRuleSelections(*rule, *copy).empty())
                found.push_back(code);
        } catch (const std::exception&) {
        }
    }
    return found;
}

// The steps to try at the text, in order: each rule whose search finds a
// place at the help's places and at up to `places` others (in the first
// `nodes` nodes of the text), each with the input help's result and, when
// `typed`, with a typed one after it.
inline std::vector<TChoice> ChoicesAt(const TProblem& problem, const std::string& text, int places, bool typed,
                                      std::size_t nodes = std::size_t(-1))
{
    std::vector<TChoice> choices;
    for (const int32_t code : RulesWithPlaces(problem, text)) {
        const int found = static_cast<int>(PlacesBeyondHelp(problem, text, code, places, nodes).size());
        for (int place = 0; place <= found; ++place) {
            choices.push_back({code, place, false});
            if (typed)
                choices.push_back({code, place, true});
        }
    }
    return choices;
}

// The steps of the automatic solution taken on as the learner takes them
// with the helps (each rule the strategy names), at most `most`, left made:
// the path of them. Stops at rule 17 (whose result is the answer itself),
// at a refused step or at the guard's length.
inline std::vector<TChoice> TakeAutomaticSteps(TSessionRig& rig, int32_t mode, std::size_t most = MaxSolverSteps)
{
    std::vector<TChoice> path;
    TTaskSession& s = rig.S();
    for (std::size_t step = 0; step < std::min<std::size_t>(most, MaxSolverSteps); ++step) {
        int32_t code = -1;
        try {
            code = s.Problem()->NextRule(*ParseAvaldis(s.CurrentStep().ExpressionText));
        } catch (const std::exception&) {
            break;
        }
        std::string refusal;
        if (code < 0 || code == 17 || !TakeHelpedStep(rig, code, mode, refusal))
            break;
        path.push_back({code, 0, false});
    }
    return path;
}

}  // namespace kolvik::test
