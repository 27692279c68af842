#pragma once

// The verdict of the right-step sweep on one solving to the end: what the
// solving left (TSolvingOutcome) against the task. It passes only when the
// solving ended solved, with its answer step, without raising and without a
// message (so the type's own check took the answer), and the answer has the
// task's value (the generator sweep's independent check) in the answer form
// (GeneratedAnswerCheck.h, LearnerAnswerFault: none of the writings no
// answer takes, the letter alone where the type answers "letter = number",
// the sides exchanged, ...). The learner's steps may leave an answer the
// type's check takes in another shape than the program's own solution ends
// in (1{1/2} for {12/8}); the program's own solving, the check's answer, is
// judged by that one shape as well (AnswerFault). An answer in the form
// whose text differs from the check's answer passes, counted apart; so does
// the check's answer with the terms of its sums in another order, when the
// check's answer is in the type's form and shape (the form check of a type
// may read another order as another form: the sides of type 3 are compared
// as texts); an answer the type's own check or the answer form refuses
// never passes so. So does, counted apart again, the check's
// answer with numbers of it in another notation of the same value (rule 33
// writes a coefficient of a finite decimal form as a decimal and another as a
// fraction before the letter, and no rule turns either back):
// `0,5+0,5w>=0,5` for `{2/4}+{w/2}>={1/2}`, `-{3/7}+{1/3}w>={3/7}` for
// `-{3/7}+{w/3}>={3/7}`, the sides and the relation as the check's.

#include <algorithm>
#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "generators/GeneratedAnswerCheck.h"
#include "model/Avaldis.h"
#include "model/AvaldisParser.h"
#include "texts/RuleErrorTexts.h"
#include "texts/keeled.h"
#include "tools/PlainReading.h"
#include "tools/SourceTypedBack.h"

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

// A number as written: digits, a fraction of them or a mixed number.
inline bool WrittenNumber(const TAvaldis& node)
{
    if (node.Is<TArv>())
        return true;
    const TAvaldisContainer* container = node.AsContainer();
    if (container == nullptr || container->Children().empty())
        return false;
    if (node.Is<TKorJag>())
        return container->Children().size() == 1 && container->Children().front() != nullptr
               && WrittenNumber(*container->Children().front());
    if (!node.Is<TMurd>() && !node.Is<TSegaarv>())
        return false;
    return std::all_of(container->Children().begin(), container->Children().end(),
                       [](const auto& child) { return child != nullptr && WrittenNumber(*child); });
}

// A term as its sign and number written as one value, with its other
// factors in one order: `-0,5w`, `-{w/2}` and `-{1/2}w` give one text. None
// for a term that is not a product of one number, letters and other factors
// (two numbers to multiply, a quotient, a fraction over a letter or of a
// sum).
inline std::optional<std::string> TermNotationFree(const TAvaldis& term)
{
    TSmartArv coefficient = TSmartArv::CreateFromInt64(1);
    std::vector<std::string> factors;
    bool known = true;
    bool minus = false;  // the signs written: a zero keeps them (`-0` is not `0`)
    int numbers = 0;     // the numbers written as factors: two are a product still to compute
    const auto take = [&](const auto& self, const TAvaldis& node) -> void {
        const TAvaldisContainer* container = node.AsContainer();
        if (node.Is<TArv>()) {
            coefficient.Mul(node.Evaluate());  // a placeholder raises
            ++numbers;
        } else if (node.Is<TKorJag>() && container != nullptr) {
            for (const auto& child : container->Children()) {
                if (child == nullptr)
                    continue;
                if (child->Is<TMark>()) {
                    const std::string sign = child->GetSign();
                    if (sign == "-") {
                        coefficient.Negate();
                        minus = !minus;
                    }
                    else if (sign != "+" && sign != "*")
                        known = false;
                } else {
                    self(self, *child);
                }
            }
        } else if (WrittenNumber(node)) {
            coefficient.Mul(node.Evaluate());
            ++numbers;
        } else if (node.Is<TMurd>() && container != nullptr && container->Children().size() == 2
                   && container->Children()[0] != nullptr && !container->Children()[0]->Is<TSumVah>()
                   && container->Children()[1] != nullptr && WrittenNumber(*container->Children()[1])) {
            coefficient.Divide(container->Children()[1]->Evaluate());
            self(self, *container->Children()[0]);
        } else if (node.Is<TMurd>() || node.Is<TSegaarv>()) {
            known = false;
        } else {
            factors.push_back(TermOrderFree(node));
        }
    };
    try {
        take(take, term);
        coefficient.Normalize();
    } catch (const std::exception&) {
        return std::nullopt;
    }
    if (!known || numbers > 1)
        return std::nullopt;
    std::sort(factors.begin(), factors.end());
    std::string text = (coefficient.Numerator == 0 && minus ? "-" : "") + std::to_string(coefficient.Numerator) + "/" + std::to_string(coefficient.Denominator);
    for (const std::string& factor : factors)
        text += "*" + factor;
    return text;
}

// The tree as text with the terms of every sum in one order and every term's
// numbers as one value (TermNotationFree); relations and systems keep their
// sides' order and their marks.
inline std::string NotationFree(const TAvaldis& node)
{
    const TAvaldisContainer* container = node.AsContainer();
    if (container != nullptr && (node.Is<TVorrand>() || node.Is<TSysteem>() || node.Is<TSumVah>())) {
        std::vector<std::string> parts;
        for (const auto& child : container->Children()) {
            if (child != nullptr)
                parts.push_back(child->Is<TMark>() ? child->GetSign() : NotationFree(*child));
        }
        if (node.Is<TSumVah>())
            std::sort(parts.begin(), parts.end());
        return KindWithParts(node, parts);
    }
    if (const std::optional<std::string> term = TermNotationFree(node))
        return "term(" + *term + ")";
    return TermOrderFree(node);
}

// The fractions and mixed numbers of numbers written in the tree.
inline void CollectWrittenFractions(const TAvaldis& node, std::vector<const TAvaldis*>& found)
{
    if ((node.Is<TMurd>() || node.Is<TSegaarv>()) && WrittenNumber(node)) {
        found.push_back(&node);
        return;
    }
    if (const TAvaldisContainer* container = node.AsContainer()) {
        for (const auto& child : container->Children()) {
            if (child != nullptr)
                CollectWrittenFractions(*child, found);
        }
    }
}

// The answer is the check's answer with some of its numbers written in
// another notation of the same value (and the terms of its sums perhaps in
// another order): decimals for fractions or mixed numbers, a fraction before
// a letter for the letter over a number (`{1/3}w` for `{w/3}`). The relation,
// the sides and the letters are the check's; every fraction or mixed number of
// numbers the answer writes is one of the check's answer or a reduced proper
// fraction.
inline bool SameInOtherNotation(const std::string& answer, const std::string& checkAnswer)
{
    if (answer == checkAnswer)
        return false;
    try {
        const std::unique_ptr<TAvaldis> answerTree = ParseAvaldis(answer);
        const std::unique_ptr<TAvaldis> checkTree = ParseAvaldis(checkAnswer);
        std::vector<const TAvaldis*> answerFractions;
        std::vector<const TAvaldis*> checkFractions;
        CollectWrittenFractions(*answerTree, answerFractions);
        CollectWrittenFractions(*checkTree, checkFractions);
        bool anotherNotation = answer.find(',') != std::string::npos;  // a decimal or a fraction of its own
        for (const TAvaldis* fraction : answerFractions) {
            const bool checksOwn = std::any_of(checkFractions.begin(), checkFractions.end(), [&](const TAvaldis* own) {
                return own->GetText() == fraction->GetText();
            });
            const TAvaldisContainer* parts = fraction->AsContainer();
            const bool reducedProper = fraction->Is<TMurd>() && parts->Children().size() == 2
                                       && parts->Children()[0]->Is<TArv>() && parts->Children()[1]->Is<TArv>()
                                       && TSmartArv::Gcd(parts->Children()[0]->GetValue().Numerator,
                                                         parts->Children()[1]->GetValue().Numerator)
                                              == 1
                                       && fraction->Evaluate().IsProperFraction();
            if (!checksOwn && !reducedProper)
                return false;
            anotherNotation = anotherNotation || !checksOwn;
        }
        return anotherNotation && NotationFree(*answerTree) == NotationFree(*checkTree);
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
    Notation,   // the check's answer with numbers of it in another notation of the same value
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
        // Another order or notation stands only for what is judged against
        // the task: the type's check and the writings judge every answer.
        if (!testing_generators::AnswerFormFault(type, taskText, outcome.Answer).empty())
            return fails("the answer is not in the type's form: " + form);
        if (SameTermsInOtherOrder(outcome.Answer, checkAnswer)
            && testing_generators::AnswerFault(type, taskText, checkAnswer).empty())
            return {ERightStepVerdict::OtherText, "the check's answer \"" + checkAnswer + "\" with its terms in another order"};
        if (SameInOtherNotation(outcome.Answer, checkAnswer)
            && testing_generators::AnswerFault(type, taskText, checkAnswer).empty())
            return {ERightStepVerdict::Notation,
                    "the check's answer \"" + checkAnswer + "\" with numbers in another notation"};
        if (testing_generators::ComputedSidesFault(type, taskText, outcome.Answer).empty())
            return {ERightStepVerdict::OtherText, "the sides exchanged otherwise than the check's answer \"" + checkAnswer
                                                      + "\", a side computed on the way"};
        return fails("the answer is not in the type's form: " + form);
    }
    if (outcome.Answer != checkAnswer)
        return {ERightStepVerdict::OtherText, "written otherwise than the check's answer \"" + checkAnswer + "\""};
    return {ERightStepVerdict::Pass, {}};
}

// A step the sweep tried that the session did not make fails the sweep
// when it was the helps' own (the mark help's places, the input help's
// result) and the session's checks refused its marking or its result: the
// helps and the checks disagree. (A place marked by hand, or a rule whose
// help finds no place, may be refused rightly; a typed result refused
// where the input help's was made is judged apart; a result too long to be
// read again, a step of input modes 1 and 2 on a task of tens of thousands
// of characters, is refused whoever made it, with the way on.)
inline bool HelpsOwnStepRefused(bool helpsPlaces, bool typed, const std::string& refusal)
{
    for (const TAddedMsg tooLong : {TAddedMsg::StepTooLong, TAddedMsg::StepTooLongCancel}) {
        if (refusal.find(AddedMsg(tooLong)) != std::string::npos)
            return false;
    }
    return helpsPlaces && !typed
           && (refusal.rfind("the marking was refused", 0) == 0
               || refusal.rfind("the input help's result was refused", 0) == 0);
}

// What the helps and the answer check say of a state the learner reached:
// its text must read again (a text the program cannot read leaves the
// learner stuck: no help and no answer goes on from it); where the
// rule-choice help's strategy names no rule, the answer check must take the
// text as finished; and where the answer check takes it as finished, the
// answer "Annan vastuse" then gives must be one of the task's value in the
// type's form (as the answer of a solving is judged).
struct TStateOutcome {
    bool Reads = false;           // the text parses
    bool HelpSaysSolved = false;  // the rule-choice help's strategy names no rule
    std::string AnswerRefusal;    // what the answer check says of the text; empty when it takes it as finished
    std::string Answer;           // the answer given of the text where the answer check takes it
};

// Empty when the state's helps and answer check agree; otherwise why not.
inline std::string StateFault(int32_t type, const std::string& taskText, const std::string& checkAnswer,
                              const TStateOutcome& state)
{
    if (!state.Reads)
        return "the step's text does not read back";
    if (state.HelpSaysSolved && !state.AnswerRefusal.empty())
        return "the rule-choice help says that the task is solved, the answer check refuses it ("
               + state.AnswerRefusal + ")";
    if (state.AnswerRefusal.empty()) {
        TSolvingOutcome answered;
        answered.Solved = true;
        answered.AnswerStep = true;
        answered.Answer = state.Answer;
        const TRightStepJudgement judged = JudgeSolving(type, taskText, checkAnswer, answered);
        if (judged.Verdict == ERightStepVerdict::Failure)
            return "the answer check takes the text as finished, the answer \"" + state.Answer + "\": " + judged.Reason;
    }
    return {};
}

// What a typed step in another writing of the learner's (WideWritings.h)
// left: a right value, so the session either refuses it at
// once with a message that says what to write, or takes it and its text
// reads again. Where the refusals are judged (the writings made from the
// values), a refusal of a right value in every box must count no error and
// must not tell one of the rules' errors: the learner made none. Two
// writings are no such value. The step's source typed back, by the sweep's
// own definition (SourceTypedBack.h, which asks the program nothing): a
// rule whose point is a form (reduce a fraction, a fraction to a decimal)
// rightly refuses its own input as an error. And a value computed further
// than the rule writes it, where the rule's check refuses the step done so
// (its plain writing, `2` for `{7+3/5}`, refused as an error: rule 30's
// sides exchanged with a side computed, "Poolte vahetamisel liikmete arvu
// ei tohi muuta"); where the plain writing is taken, or refused without an
// error, every other writing of the value computed further is judged as
// any right value (`02`, `2,0`, `(2)`, `--2`).
struct TWritingOutcome {
    bool Taken = false;  // the session made the step
    std::string Told;    // the message shown while the step was refused; empty when none
    bool Reads = false;  // the taken step's text parses
    bool BoxValuesKept = false;  // every box holds its right content's value
    int Errors = 0;              // the error records the step added
    bool SourceForm = false;     // the typed text is the step's source typed back (SourceTypedBack.h)
    // A value computed further than the rule writes it, whose plain writing
    // the rule's check refuses as an error (or this is that plain writing).
    bool Computed = false;
};

// The message (as the fake message forms journal it, "error(3): ..." or
// "warning: ...") is one of the rules' error texts: an element of a rule's
// error table or the text of a rule that does not apply. (The mixed number
// form's text says what to write: a refusal with it counts no error.)
inline bool NamesRuleError(const std::string& told)
{
    const std::size_t colon = told.find(": ");
    const std::string text = colon == std::string::npos ? told : told.substr(colon + 2);
    if (text.empty())
        return false;
    if (text == RuleErrorText(1, -1))
        return true;
    for (int code = 1; code <= 53; ++code) {
        if (const TextTableRef* table = RuleErrorTable(code);
            table != nullptr && std::find(table->table->begin(), table->table->end(), text) != table->table->end())
            return true;
    }
    return false;
}

enum class EWritingVerdict {
    Refused,  // refused with a message: nothing more to check
    Taken,    // taken and read back: its state is checked and solved on from as any other
    Failure,
};

struct TWritingJudgement {
    EWritingVerdict Verdict = EWritingVerdict::Failure;
    std::string Reason;  // why it failed
};

// `judgeRefusals`: a refusal of a right value in every box is judged by
// what it counts and tells.
inline TWritingJudgement JudgeWriting(const TWritingOutcome& outcome, bool judgeRefusals = false)
{
    if (!outcome.Taken) {
        if (outcome.Told.empty())
            return {EWritingVerdict::Failure, "a right value in another writing was refused without a message"};
        if (judgeRefusals && outcome.BoxValuesKept && !outcome.SourceForm && !outcome.Computed) {
            if (outcome.Errors > 0)
                return {EWritingVerdict::Failure, "a right value in another writing was refused with an error counted ("
                                                      + std::to_string(outcome.Errors) + "): " + outcome.Told};
            if (NamesRuleError(outcome.Told))
                return {EWritingVerdict::Failure,
                        "a right value in another writing was refused with a rule's error text: " + outcome.Told};
        }
        return {EWritingVerdict::Refused, {}};
    }
    if (!outcome.Reads)
        return {EWritingVerdict::Failure, "a right value in another writing was taken, and the step's text does not read back"};
    return {EWritingVerdict::Taken, {}};
}

}  // namespace kolvik::test
