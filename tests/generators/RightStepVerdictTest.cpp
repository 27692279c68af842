// The right-step sweep's verdict on hand-made outcomes of a solving to the
// end: only a solved task with its answer step, no message, the task's value
// and the type's form passes (or the check's answer with numbers in another
// notation of the same values).

#include <gtest/gtest.h>

#include <string>

#include "texts/keeled.h"
#include "tools/RightStepVerdict.h"

namespace kolvik::test {
namespace {

TSolvingOutcome Answered(const std::string& answer)
{
    TSolvingOutcome outcome;
    outcome.Solved = true;
    outcome.AnswerStep = true;
    outcome.Answer = answer;
    return outcome;
}

struct TVerdictCase {
    const char* What;
    int32_t Type;
    const char* Task;
    const char* CheckAnswer;
    TSolvingOutcome Outcome;
    ERightStepVerdict Expected;
    const char* ReasonPart;  // a part of the reason given
};

TEST(RightStepVerdict, OnlyTheAnswerInTheTypesFormPasses)
{
    TSolvingOutcome stopped = Answered("12069/3");
    stopped.Solved = false;
    stopped.AnswerStep = false;
    stopped.Told = "Avaldises leidub korrutis või jagatis, mis tuleb välja arvutada";
    TSolvingOutcome toldButSolved = Answered("4023");
    toldButSolved.Told = "Programm ei suutnud lahenduse järgmist sammu teha, lahendamine lõpuni peatus";
    TSolvingOutcome unsolved = Answered("12069/3");
    unsolved.Solved = false;
    unsolved.AnswerStep = false;
    TSolvingOutcome solvedWithoutAnswerStep = Answered("4023");
    solvedWithoutAnswerStep.AnswerStep = false;
    TSolvingOutcome raised = Answered("4023");
    raised.Raised = "EInternalError the rule left no second stage";

    const TVerdictCase cases[] = {
        {"the check's answer", 47, "(180-63-36):3*149", "4023", Answered("4023"), ERightStepVerdict::Pass, ""},
        {"a stop with a message", 47, "(180-63-36):3*149", "4023", stopped, ERightStepVerdict::Failure, "message"},
        {"a message though solved", 47, "(180-63-36):3*149", "4023", toldButSolved, ERightStepVerdict::Failure,
         "message"},
        {"an unsolved end", 47, "(180-63-36):3*149", "4023", unsolved, ERightStepVerdict::Failure, "without the answer"},
        {"no answer step", 47, "(180-63-36):3*149", "4023", solvedWithoutAnswerStep, ERightStepVerdict::Failure,
         "without the answer"},
        {"a raise", 47, "(180-63-36):3*149", "4023", raised, ERightStepVerdict::Failure, "raised"},
        {"a wrong value", 47, "(180-63-36):3*149", "4023", Answered("4024"), ERightStepVerdict::Failure, "wrong"},
        {"a quotient left", 47, "(180-63-36):3*149", "4023", Answered("12069:3"), ERightStepVerdict::Failure, "form"},
        {"a negative fraction part", 17, "{20/29}+{15/29}-{29/29}", "{6/29}", Answered("-1{-35/29}"),
         ERightStepVerdict::Failure, "form"},
        {"an improper fraction part", 17, "{40/29}+{24/29}", "2{6/29}", Answered("1{35/29}"),
         ERightStepVerdict::Failure, "form"},
        {"a proper mixed number", 17, "{40/29}+{24/29}", "2{6/29}", Answered("2{6/29}"), ERightStepVerdict::Pass, ""},
        {"a minus zero", 3, "0=-4c", "-4c=0", Answered("-4c=-0"), ERightStepVerdict::Failure, "form"},
        {"the sides exchanged", 3, "0=-4c", "-4c=0", Answered("-4c=0"), ERightStepVerdict::Pass, ""},
        {"the sides' terms in another order", 3, "3+11s-11=-5s+8", "-5s+8=3+11s-11", Answered("8-5s=3+11s-11"),
         ERightStepVerdict::OtherText, "another order"},
        {"a fraction first", 29, "{3/7}<=-{3/7}+{w/3}", "-{3/7}+{w/3}>={3/7}", Answered("{w/3}-{3/7}>={3/7}"),
         ERightStepVerdict::OtherText, "another order"},
        {"the sides not exchanged", 3, "3+11s-11=-5s+8", "-5s+8=3+11s-11", Answered("3+11s-11=-5s+8"),
         ERightStepVerdict::Failure, "form"},
        // The type's check compares the sides by value: a side the learner
        // computed on the way (rule 33's box), which no rule of the type
        // writes back, is exchanged; computed out of the form, it is not.
        {"a side computed on the way", 29, "4+9b+b+7b>=9-6+b", "9-6+b<=4+9b+b+7b", Answered("3+b<=4+9b+b+7b"),
         ERightStepVerdict::OtherText, "a side computed"},
        {"a side computed with its terms in another order", 3, "3-7t+14=4+7t", "4+7t=3-7t+14",
         Answered("4+7t=17-7t"), ERightStepVerdict::OtherText, "a side computed"},
        {"a side computed to another value", 3, "3-7t+14=4+7t", "4+7t=3-7t+14", Answered("4+7t=16-7t"),
         ERightStepVerdict::Failure, "wrong"},
        {"a side computed as an unreduced fraction", 3, "7=-4a", "-4a=7", Answered("-4a={14/2}"),
         ERightStepVerdict::Failure, "form"},
        {"a side with some of its numbers computed", 29, "-8+4-7z-3<-7z-9z-3z-3", "-7z-9z-3z-3>-8+4-7z-3",
         Answered("-7z-9z-3z-3>-4-7z-3"), ERightStepVerdict::OtherText, "a side computed"},
        {"a side with its numbers computed in other groups", 29, "-8+4-7z-3<-7z-9z-3z-3",
         "-7z-9z-3z-3>-8+4-7z-3", Answered("-7z-9z-3z-3>-5-7z-2"), ERightStepVerdict::Failure, "form"},
        {"a side computed with a number left beside another", 3, "3-7t+14=4+7t", "4+7t=3-7t+14",
         Answered("4+7t=10+7-7t"), ERightStepVerdict::Failure, "form"},
        {"a side computed to a minus zero", 3, "4-4=2c", "2c=4-4", Answered("2c=-0"), ERightStepVerdict::Failure,
         "form"},
        {"a side computed to zero", 3, "4-4=2c", "2c=4-4", Answered("2c=0"), ERightStepVerdict::OtherText,
         "a side computed"},
        {"over the least denominator of the fractions the learner left", 20, "{9/15} {1/2} {9/35} {2/4}",
         "{252/420} {210/420} {108/420} {210/420}", Answered("{84/140} {70/140} {36/140} {70/140}"),
         ERightStepVerdict::OtherText, "otherwise"},
        {"over a denominator no reduction leads to", 20, "{9/15} {1/2} {9/35} {2/4}",
         "{252/420} {210/420} {108/420} {210/420}", Answered("{504/840} {420/840} {216/840} {420/840}"),
         ERightStepVerdict::Failure, "form"},
        {"the check's own answer out of the form", 56, "2a+0,5z=1", "2a+0,5z=1", Answered("0,5z+2a=1"),
         ERightStepVerdict::Failure, "form"},
        {"another order of the same form", 6, "2x+3y+x", "3x+3y", Answered("3y+3x"), ERightStepVerdict::OtherText,
         "otherwise"},
        {"like terms left", 6, "2x+3y+x", "3x+3y", Answered("2x+x+3y"), ERightStepVerdict::Failure, "form"},
        // The type's own check takes a shape the program's solution does not
        // end in; the answer form asks nothing more.
        {"a mixed number the type's check takes", 2, "{12/8}", "{3/2}", Answered("1{1/2}"),
         ERightStepVerdict::OtherText, "otherwise"},
        {"a decimal the type's check takes", 2, "{12/8}", "{3/2}", Answered("1,5"), ERightStepVerdict::OtherText,
         "otherwise"},
        {"a fraction the type's check refuses", 2, "{12/8}", "{3/2}", Answered("{6/4}"),
         ERightStepVerdict::Failure, "own check"},
        {"a decimal's zero", 2, "{12/8}", "{3/2}", Answered("1,50"), ERightStepVerdict::Failure, "form"},
        // The learner's rule 33 wrote the fractions as decimals; nothing turns them back.
        {"decimals for the check's fractions", 29, "{1/2}<={2/4}+{w/2}", "{2/4}+{w/2}>={1/2}",
         Answered("0,5+0,5w>=0,5"), ERightStepVerdict::Notation, "notation"},
        {"decimals with the terms in another order", 29, "{1/2}<={2/4}+{w/2}", "{2/4}+{w/2}>={1/2}",
         Answered("0,5w+0,5>=0,5"), ERightStepVerdict::Notation, "notation"},
        {"a decimal for a mixed number", 29, "{3/4}<=1{1/2}-{w/4}", "1{1/2}-{w/4}>={3/4}",
         Answered("1,5-0,25w>={3/4}"), ERightStepVerdict::Notation, "notation"},
        {"a decimal of another value", 29, "{1/2}<={2/4}+{w/2}", "{2/4}+{w/2}>={1/2}",
         Answered("0,5+0,5w>=0,25"), ERightStepVerdict::Failure, "wrong"},
        {"decimals with the sides not exchanged", 29, "{1/2}<={2/4}+{w/2}", "{2/4}+{w/2}>={1/2}",
         Answered("0,5<=0,5+0,5w"), ERightStepVerdict::Failure, "form"},
        {"decimals with the relation not turned", 29, "{1/2}<={2/4}+{w/2}", "{2/4}+{w/2}>={1/2}",
         Answered("0,5+0,5w<=0,5"), ERightStepVerdict::Failure, "wrong"},
        {"decimals with the equation's sides not exchanged", 3, "{1/2}={w/2}+{1/4}", "{w/2}+{1/4}={1/2}",
         Answered("0,5=0,5w+0,25"), ERightStepVerdict::Failure, "form"},
        {"decimals with the equation's sides exchanged", 3, "{1/2}={w/2}+{1/4}", "{w/2}+{1/4}={1/2}",
         Answered("0,5w+0,25=0,5"), ERightStepVerdict::Notation, "notation"},
        {"a fraction before the letter", 29, "{3/7}<=-{3/7}+{w/3}", "-{3/7}+{w/3}>={3/7}",
         Answered("-{3/7}+{1/3}w>={3/7}"), ERightStepVerdict::Notation, "notation"},
        {"an unreduced fraction before the letter", 29, "{3/7}<=-{3/7}+{w/3}", "-{3/7}+{w/3}>={3/7}",
         Answered("-{3/7}+{2/6}w>={3/7}"), ERightStepVerdict::Failure, "form"},
        {"an improper fraction for a mixed number", 29, "{1/2}<={2/4}+1{1/2}w", "{2/4}+1{1/2}w>={1/2}",
         Answered("{2/4}+{3/2}w>={1/2}"), ERightStepVerdict::Failure, "form"},
        {"a decimal beside a fraction the check's answer does not write", 29, "{1/2}<={2/4}+1{1/2}w", "{2/4}+1{1/2}w>={1/2}",
         Answered("0,5+{3/2}w>=0,5"), ERightStepVerdict::Failure, "form"},
        {"a decimal beside a minus zero", 3, "0={w/2}", "{w/2}=0", Answered("0,5w=-0"), ERightStepVerdict::Failure,
         "form"},
        {"a decimal beside a zero", 3, "0={w/2}", "{w/2}=0", Answered("0,5w=0"), ERightStepVerdict::Notation,
         "notation"},
        {"a product left beside a decimal", 29, "{1/2}<={2/4}+{w/2}", "{2/4}+{w/2}>={1/2}",
         Answered("0,5+0,25*2w>=0,5"), ERightStepVerdict::Failure, "form"},
        {"decimals with a term moved", 29, "{1/2}<={2/4}+{w/2}", "{2/4}+{w/2}>={1/2}",
         Answered("0,5w>=0,5-0,5"), ERightStepVerdict::Failure, "form"},
        {"decimals with a term split", 29, "{1/2}<={2/4}+{w/2}", "{2/4}+{w/2}>={1/2}",
         Answered("0,25+0,25+0,5w>=0,5"), ERightStepVerdict::Failure, "form"},
    };
    for (const TVerdictCase& c : cases) {
        const TRightStepJudgement judged = JudgeSolving(c.Type, c.Task, c.CheckAnswer, c.Outcome);
        EXPECT_EQ(judged.Verdict, c.Expected) << c.What << ": " << judged.Reason;
        EXPECT_NE(judged.Reason.find(c.ReasonPart), std::string::npos) << c.What << ": " << judged.Reason;
    }
}

// A refused step of the helps' own fails the sweep (its HELP line counts
// among the failures); a place marked by hand, a help that found no place
// and a typed result do not, by this verdict.
TEST(RightStepVerdict, OnlyTheHelpsOwnRefusedStepFails)
{
    const struct {
        bool HelpsPlaces;
        bool Typed;
        std::string Refusal;
        bool Fails;
    } cases[] = {
        {true, false, "the input help's result was refused: error(3): Kümnendmurru täisosa tuleb teisendada segaarvu "
                      "täisosaks", true},
        {true, false, "the marking was refused: error(3): Viga üleviimisel", true},
        {false, false, "the marking was refused: error(3): Valitud reeglit saab siin rakendada, kuid selle ülesande "
                       "tüübi reeglid ei vii sealt lahenduseni. Vali teine reegel", false},
        {false, false, "the input help's result was refused", false},
        {true, false, "the mark help found no place: help: Vali teine reegel", false},
        {true, false, "the rule was not taken", false},
        {true, true, "the typed result was refused", false},
        {true, true, "the marking was refused", false},
        // Too long to be read again: refused by design, with the way on.
        {true, false, "the input help's result was refused: error(3): " + AddedMsg(TAddedMsg::StepTooLong), false},
        {true, false, "the input help's result was refused: error(3): " + AddedMsg(TAddedMsg::StepTooLongCancel),
         false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HelpsOwnStepRefused(c.HelpsPlaces, c.Typed, c.Refusal), c.Fails) << c.Refusal;
}

// A state's text, its rule-choice help and its answer check (what
// "Annan vastuse" answers of it): they must agree, and an answer the check
// takes must be in the type's form.
TEST(RightStepVerdict, AStatesHelpAndAnswerCheckAgree)
{
    const auto state = [](bool reads, bool helpSaysSolved, const std::string& refusal, const std::string& answer) {
        TStateOutcome outcome;
        outcome.Reads = reads;
        outcome.HelpSaysSolved = helpSaysSolved;
        outcome.AnswerRefusal = refusal;
        outcome.Answer = answer;
        return outcome;
    };
    const std::string unfinished = "code 3: Murd tuleb taandada";
    struct TStateCase {
        const char* What;
        int32_t Type;
        const char* Task;
        const char* CheckAnswer;
        TStateOutcome State;
        const char* FaultPart;  // empty: no fault
    } cases[] = {
        {"a step on the way", 17, "{40/29}+{24/29}", "{64/29}", state(true, false, unfinished, ""), ""},
        {"the answer", 17, "{40/29}+{24/29}", "{64/29}", state(true, true, "", "{64/29}"), ""},
        {"an unreadable text", 36, "-c^{2}-x-x^{3}+3;c=?2? x=?2?", "-15", state(false, true, "", ""),
         "does not read back"},
        {"the help says solved, the check refuses", 17, "{40/29}+{24/29}", "{64/29}",
         state(true, true, unfinished, ""), "says that the task is solved"},
        {"the check takes a zero whole part", 17, "{7/10}+{2/10}", "{9/10}", state(true, true, "", "0{9/10}"),
         "form"},
        {"the check takes an improper fraction part", 17, "{40/29}+{24/29}", "{64/29}",
         state(true, false, "", "1{35/29}"), "form"},
        {"the check takes a bracketed value", 3, "-7=10t", "10t=-7", state(true, true, "", "10t=-(7)"), "form"},
        {"the check's answer otherwise written in the form", 3, "3+11s-11=-5s+8", "-5s+8=3+11s-11",
         state(true, true, "", "8-5s=3+11s-11"), ""},
        {"the check takes a wrong value", 17, "{40/29}+{24/29}", "{64/29}", state(true, true, "", "{65/29}"),
         "wrong"},
    };
    for (const TStateCase& c : cases) {
        const std::string fault = StateFault(c.Type, c.Task, c.CheckAnswer, c.State);
        if (std::string(c.FaultPart).empty())
            EXPECT_EQ(fault, "") << c.What;
        else
            EXPECT_NE(fault.find(c.FaultPart), std::string::npos) << c.What << ": " << fault;
    }
}

// A right value typed in another writing is refused with a message, or taken
// with a text that reads back.
TEST(RightStepVerdict, AWritingIsRefusedWithAMessageOrReadsBack)
{
    const auto outcome = [](bool taken, const std::string& told, bool reads) {
        TWritingOutcome o;
        o.Taken = taken;
        o.Told = told;
        o.Reads = reads;
        return o;
    };
    EXPECT_EQ(JudgeWriting(outcome(false, "error(3): Kui täisosa on null, siis seda ei kirjutata", false)).Verdict,
              EWritingVerdict::Refused);
    EXPECT_EQ(JudgeWriting(outcome(true, "", true)).Verdict, EWritingVerdict::Taken);
    // A warning the learner answered and the step taken: judged by its text.
    EXPECT_EQ(JudgeWriting(outcome(true, "warning: Kas jätkata?", true)).Verdict, EWritingVerdict::Taken);
    const TWritingJudgement silent = JudgeWriting(outcome(false, "", false));
    EXPECT_EQ(silent.Verdict, EWritingVerdict::Failure);
    EXPECT_NE(silent.Reason.find("without a message"), std::string::npos) << silent.Reason;
    const TWritingJudgement unreadable = JudgeWriting(outcome(true, "", false));
    EXPECT_EQ(unreadable.Verdict, EWritingVerdict::Failure);
    EXPECT_NE(unreadable.Reason.find("does not read back"), std::string::npos) << unreadable.Reason;
    EXPECT_EQ(JudgeWriting(outcome(true, "warning: Kas jätkata?", false)).Verdict, EWritingVerdict::Failure);
}

// Where refusals are judged (the writings made from the values), a right
// value in every box is refused without an error counted and with a message
// that is none of the rules' errors; the step's source typed back, a value
// computed further than the rule writes it, and a writing that moves a sign
// between boxes, may be refused as an error.
TEST(RightStepVerdict, ARightValueIsRefusedWithoutAnError)
{
    const std::string ruleError = "error(3): " + RuleErrorText(7, 1);
    const std::string mixedForm = "error(3): " + AddedMsg(TAddedMsg::MixedNumberForm);
    const std::string writePlain = "error(3): " + AddedMsg(TAddedMsg::NumberWriting);
    const std::string unread = "error(3): " + AddedMsg(TAddedMsg::ResultUnread);
    const auto refused = [](const std::string& told, int errors, bool kept, bool source, bool computed = false) {
        TWritingOutcome o;
        o.Told = told;
        o.Errors = errors;
        o.BoxValuesKept = kept;
        o.SourceForm = source;
        o.Computed = computed;
        return o;
    };
    const struct {
        const char* What;
        TWritingOutcome Outcome;
        bool Judged;
        EWritingVerdict Expected;
        const char* ReasonPart;
    } cases[] = {
        {"told what to write", refused(writePlain, 0, true, false), true, EWritingVerdict::Refused, ""},
        {"told that it does not read", refused(unread, 0, true, false), true, EWritingVerdict::Refused, ""},
        {"a rule's error counted", refused(ruleError, 1, true, false), true, EWritingVerdict::Failure,
         "error counted"},
        {"the mixed number form counted", refused(mixedForm, 1, true, false), true, EWritingVerdict::Failure,
         "error counted"},
        {"the mixed number form, nothing counted", refused(mixedForm, 0, true, false), true,
         EWritingVerdict::Refused, ""},
        {"computed further, the rule's error", refused(ruleError, 1, true, false, true), true,
         EWritingVerdict::Refused, ""},
        {"a rule's error text, nothing counted", refused(ruleError, 0, true, false), true, EWritingVerdict::Failure,
         "rule's error text"},
        {"an error counted, told what to write", refused(writePlain, 1, true, false), true,
         EWritingVerdict::Failure, "error counted"},
        {"the source typed back", refused(ruleError, 1, true, true), true, EWritingVerdict::Refused, ""},
        {"a sign moved between boxes", refused(ruleError, 1, false, false), true, EWritingVerdict::Refused, ""},
        {"refusals not judged", refused(ruleError, 1, true, false), false, EWritingVerdict::Refused, ""},
        {"no message, though judged", refused("", 0, true, true), true, EWritingVerdict::Failure, "without a message"},
    };
    for (const auto& c : cases) {
        const TWritingJudgement judged = JudgeWriting(c.Outcome, c.Judged);
        EXPECT_EQ(judged.Verdict, c.Expected) << c.What << ": " << judged.Reason;
        EXPECT_NE(judged.Reason.find(c.ReasonPart), std::string::npos) << c.What << ": " << judged.Reason;
    }
    EXPECT_FALSE(NamesRuleError("warning: Kas jätkata?"));
    EXPECT_TRUE(NamesRuleError("warning: " + RuleErrorText(33, 2)));
}

// The step's source typed back, by the sweep's own reading: where the typed
// result differs from the rule's, it holds what the source held there (in
// the learner's notation, but for the notation the rule takes away); a
// right value in a writing of its own is none, however the rule's point is
// a form.
TEST(RightStepVerdict, TheSourceTypedBack)
{
    const struct {
        const char* What;
        const char* Typed;
        const char* Right;
        const char* Source;
        bool TypedBack;
    } cases[] = {
        {"rule 41: the source", "?{4/1}?", "?4?", "{4/1}", true},
        {"rule 41: the source in brackets", "?({4/1})?", "?4?", "{4/1}", true},
        {"rule 41: another fraction", "?{8/2}?", "?4?", "{4/1}", false},
        {"rule 41: the rule's value bracketed", "?(4)?", "?4?", "{4/1}", false},
        {"rule 41 at two places: one typed back", "?{4/1}?+?6?", "?4?+?6?", "{4/1}+{6/1}", true},
        {"rule 41 at two places: one written otherwise", "?{8/2}?+?6?", "?4?+?6?", "{4/1}+{6/1}", false},
        {"rule 45: the source", "?{0/9}?-x", "?0?-x", "{0/9}-x", true},
        {"rule 45: another zero fraction", "?{0/1}?-x", "?0?-x", "{0/9}-x", false},
        {"rule 19: the source's zeros typed back", "?0,500?", "?0,50?", "0,500", true},
        {"rule 19: the zeros the rule writes, and one more", "?0,5000?", "?0,50?", "0,500", true},
        {"rule 19: fewer zeros than the rule", "?0,5?", "?0,50?", "0,500", false},
        {"rule 10: the source", "?{5/4}?", "?1,25?", "{5/4}", true},
        {"rule 10: a mixed number", "?1{1/4}?", "?1,25?", "{5/4}", false},
        {"rule 10: the source with a leading zero", "?{05/4}?", "?1,25?", "{5/4}", true},
        {"rule 21: its needless plus typed back", "?+5?", "?5?", "+5", true},
        {"rule 21: its needless plus in brackets", "?(+5)?", "?5?", "+5", true},
        {"rule 21: a leading zero", "?05?", "?5?", "+5", false},
        {"rule 16: its brackets typed back", "?(0)?", "?0?", "(0)", true},
        {"rule 16: two brackets", "?((0))?", "?0?", "(0)", true},
        {"rule 2: a bracket the rule drops, typed elsewhere", "?(4)??v?", "?4??v?", "4(v)", true},
        {"rule 2: a power's base in brackets the rule drops", "?(3t^{2})?-y", "?3t^{2}?-y", "3(t)^{2}-y", true},
        {"rule 2: a bracket of the learner's own", "?(4)??v?", "?4??v?", "4*v", false},
        {"rule 44: the one left with a sign", "?-1*b?", "?-b?", "-1b", true},
        {"rule 44: the one moved", "?-7*1c^{2}?", "?-7*c^{2}?", "-7c^{2}*1", true},
        {"rule 46: the exponent left", "?x^{1}?+2", "?x?+2", "x^{1}+2", true},
        {"rule 46: the exponent left beside a one the rule leaves", "1*t^{3}:?t^{1}?", "1*t^{3}:?t?", "1*t^{3}:t^{1}",
         true},
        {"rule 44: a decimal one", "?-1a?+1,4", "?-a?+1,4", "-1,0a+1,4", true},
        {"rule 39: the power of a power typed back in the power's boxes", "?c^{2}?^{?5?}^{}", "?c?^{?10?}^{}",
         "(c^{2})^{5}", true},
        {"rule 39: another power of a power", "?c^{5}?^{?2?}^{}", "?c?^{?10?}^{}", "(c^{2})^{5}", false},
        {"rule 1: a one written", "?1x?", "?x?", "3x-2x", false},
        {"rule 1: an exponent one written", "?x^{1}?", "?x?", "3x-2x", false},
        {"rule 33: the sides divided", "?y?=?{-5/4}?", "?y?=?-1,25?", "-4y=5|:(-4)", false},
        {"rule 5: the numbers multiplied", "?-02?", "?-2?", "-4*{1/2}", false},
        {"rule 17: an order number with a leading zero", "64{-@?01?}33{+@?2?}21", "64{-@?1?}33{+@?2?}21",
         "64-33+21", false},
        {"rule 17: an order number as a fraction", "64{-@?{1/1}?}33{+@?2?}21", "64{-@?1?}33{+@?2?}21",
         "64-33+21", false},
        {"rule 6: the value computed further", "?02?", "?{7+3/5}?", "{7/5}+{3/5}", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SourceTypedBack(c.Typed, c.Right, c.Source), c.TypedBack) << c.What;
}

// Where the rule computes on whole numbers, its source typed back is a right
// value as any other (ASessionTooStrictOnTheSourceFails); where either text
// writes another notation, the sweep does not tell.
TEST(RightStepVerdict, TheRuleComputesOnWholeNumbers)
{
    const struct {
        const char* What;
        const char* Right;
        const char* Source;
        bool Computes;
    } cases[] = {
        {"rule 39: the exponents multiplied", "?z?^{?14?}^{}", "(z^{2})^{7}", true},
        {"rule 39: a number the source holds once", "?z?^{?14?}^{}+14", "(z^{2})^{7}+14", true},
        {"rule 2: the numbers multiplied", "?-??8a^{8}b^{4}z^{9}?", "-2a^{4}z*4a^{4}b^{4}z^{8}", true},
        {"rule 47", "x*?1?", "x*w^{0}", true},
        {"rule 2: the factors' order", "?-??2x^{2}?", "x^{2}*(-2)", false},
        {"rule 44: a one dropped", "?-b?", "-1b", false},
        {"rule 46: the exponent dropped", "?x?+2", "x^{1}+2", false},
        {"rule 21: a leading zero read away", "?5?", "+05", false},
        {"a fraction written", "?2?", "{2/1}", false},
        {"a decimal written", "?3?", "1,5*2", false},
        {"rule 33: the parameter after the bar", "?x?=?3?", "2x=6|:2", false},
        {"rule 17: order marks", "64{-@?1?}33{+@?2?}21", "64-33+21", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RuleComputesOnWholeNumbers(c.Right, c.Source), c.Computes) << c.What;
}

// A session that refuses a right value, not the source typed back, with an
// error counted fails the sweep, where the session itself judges the
// writing the source's form: the sweep's reading decides, not the
// session's. Its own source typed back may be refused so.
TEST(RightStepVerdict, ASessionTooStrictOnTheSourceFails)
{
    const auto refusedAsError = [](const std::string& typed, const std::string& right, const std::string& source) {
        TWritingOutcome o;
        o.Told = "error(3): Viga sisestamisel";
        o.Errors = 1;
        o.BoxValuesKept = true;
        o.SourceForm = RulesOwnSourceTypedBack(typed, right, source);
        return JudgeWriting(o, true).Verdict;
    };
    // The source typed back where the rule computes on whole numbers fails;
    // where its point is a writing, it is the rule's to refuse.
    EXPECT_EQ(refusedAsError("?c^{2}?^{?5?}^{}", "?c?^{?10?}^{}", "(c^{2})^{5}"), EWritingVerdict::Failure);
    EXPECT_EQ(refusedAsError("?x^{1}?+2", "?x?+2", "x^{1}+2"), EWritingVerdict::Refused);
    EXPECT_EQ(refusedAsError("64{-@?01?}33{+@?2?}21", "64{-@?1?}33{+@?2?}21", "64-33+21"), EWritingVerdict::Failure);
    EXPECT_EQ(refusedAsError("?{0/1}?+{4/7}", "?0?+{4/7}", "{0/7}+{4/7}"), EWritingVerdict::Failure);
    EXPECT_EQ(refusedAsError("?{0/7}?+{4/7}", "?0?+{4/7}", "{0/7}+{4/7}"), EWritingVerdict::Refused);
}

}  // namespace
}  // namespace kolvik::test
