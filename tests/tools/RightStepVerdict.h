#pragma once

// The verdict of the right-step sweep on one solving to the end: what the
// solving left (TSolvingOutcome) against the task. It passes only when the
// solving ended solved, with its answer step, without raising and without a
// message, and the answer has the task's value (the generator sweep's
// independent check) in the form the task's type writes its answer
// (GeneratedAnswerCheck.h: a reduced number, a mixed number with a proper,
// positive fraction part, "letter = number", the sides exchanged, ...). An
// answer in that form whose text differs from the check's answer passes,
// counted apart; so does the check's answer with the terms of its sums in
// another order, when the check's answer is in the type's form (the form
// check of a type may read another order as another form: the sides of
// type 3 are compared as texts).

#include <algorithm>
#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "generators/GeneratedAnswerCheck.h"
#include "model/Avaldis.h"
#include "model/AvaldisParser.h"

namespace kolvik::test {

// The tree as text with the terms of every sum in one order (each with its
// sign), so that two trees that differ only in that order give one text.
inline std::string TermOrderFree(const TAvaldis& node);

// The children's texts of TermOrderFree under the node's kind (and a
// bracket's first character, which tells its kind).
inline std::string KindWithParts(const TAvaldis& node, const std::vector<std::string>& parts)
{
    const std::string text = node.Is<TSulgavaldis>() ? node.GetText() : std::string();
    std::string all = std::string(typeid(node).name()) + "(" + text.substr(0, std::min<std::size_t>(text.size(), 1));
    for (const std::string& part : parts)
        all += "|" + part;
    return all + ")";
}

// A term of a sum with its sign in front ("+" where none is written): the
// sign is the leading mark of a product.
inline std::string SignedTerm(const TAvaldis& term)
{
    const TAvaldisContainer* container = term.AsContainer();
    if (!term.Is<TKorJag>() || container == nullptr || container->Children().empty()
        || container->Children().front() == nullptr || !container->Children().front()->Is<TMark>())
        return "+" + TermOrderFree(term);
    const std::string sign = container->Children().front()->GetSign();
    std::vector<std::string> rest;
    for (std::size_t i = 1; i < container->Children().size(); ++i) {
        if (container->Children()[i] != nullptr)
            rest.push_back(TermOrderFree(*container->Children()[i]));
    }
    return sign + (rest.size() == 1 ? rest.front() : KindWithParts(term, rest));
}

inline std::string TermOrderFree(const TAvaldis& node)
{
    const TAvaldisContainer* container = node.AsContainer();
    if (container == nullptr)
        return node.GetText();
    std::vector<std::string> parts;
    for (const auto& child : container->Children()) {
        if (child != nullptr)
            parts.push_back(node.Is<TSumVah>() ? SignedTerm(*child) : TermOrderFree(*child));
    }
    if (node.Is<TSumVah>())
        std::sort(parts.begin(), parts.end());
    else if (node.Is<TKorJag>() && parts.size() == 1)
        return parts.front();
    return KindWithParts(node, parts);
}

// The two texts are one expression with the terms of its sums in another
// order.
inline bool SameTermsInOtherOrder(const std::string& a, const std::string& b)
{
    try {
        return TermOrderFree(*ParseAvaldis(a)) == TermOrderFree(*ParseAvaldis(b));
    } catch (const std::exception&) {
        return false;
    }
}

struct TSolvingOutcome {
    std::string Raised;  // what the solving raised; empty when nothing
    std::string Told;    // the last message shown while solving; empty when none
    bool Solved = false;       // the task counts as solved
    bool AnswerStep = false;   // the last step is the answer step
    std::string Answer;        // the last step's text without the boxes' marks
};

enum class ERightStepVerdict {
    Pass,       // the check's answer
    OtherText,  // the type's form and the task's value, written otherwise than the check's answer
    Failure,
};

struct TRightStepJudgement {
    ERightStepVerdict Verdict = ERightStepVerdict::Failure;
    std::string Reason;  // why it failed, or how it differs from the check's answer
};

inline TRightStepJudgement JudgeSolving(int32_t type, const std::string& taskText, const std::string& checkAnswer,
                                        const TSolvingOutcome& outcome)
{
    const auto fails = [](const std::string& why) {
        return TRightStepJudgement{ERightStepVerdict::Failure, why};
    };
    if (!outcome.Raised.empty())
        return fails("the solving raised " + outcome.Raised);
    if (!outcome.Told.empty())
        return fails("the solving stopped with the message \"" + outcome.Told + "\"");
    if (!outcome.Solved || !outcome.AnswerStep)
        return fails("the solving ended without the answer");
    if (const std::string wrong = testing_generators::AnswerValueFault(type, taskText, outcome.Answer);
        !wrong.empty())
        return fails("the answer is wrong: " + wrong);
    if (const std::string form = testing_generators::LearnerAnswerFault(type, taskText, outcome.Answer); !form.empty()) {
        if (SameTermsInOtherOrder(outcome.Answer, checkAnswer)
            && testing_generators::LearnerAnswerFault(type, taskText, checkAnswer).empty())
            return {ERightStepVerdict::OtherText, "the check's answer \"" + checkAnswer + "\" with its terms in another order"};
        return fails("the answer is not in the type's form: " + form);
    }
    if (outcome.Answer != checkAnswer)
        return {ERightStepVerdict::OtherText, "written otherwise than the check's answer \"" + checkAnswer + "\""};
    return {ERightStepVerdict::Pass, {}};
}

}  // namespace kolvik::test
