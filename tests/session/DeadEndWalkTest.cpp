// The dead-end walk: every generated task type, every level and a few seeds.
// At each expression of the automatic solution, every rule of the type's
// buttons and extra rules is applied where its search finds a place, as a
// learner may do it (input mode 0, the rule's own result, its own
// parameter): on all the places the search gives, and on each shorter run of
// them the rule takes as a marking. The expression a learner reaches so must
// lead on: the strategy names a next rule, or the expression passes the
// final check (the order of operations, rule 17, numbers the operations: its
// result is the answer itself and must only come out). A failure names the
// type, level index, seed state (SetRandomState), the expression, the rule,
// the marking and what it gave. A search that raises is a failure too, and
// so is a type whose walk applies no rule at all or a level that gives no
// task.
//
// The walk also guards the rules' census answers (RuleMayHavePlace): at
// every expression, a rule that answers that its search cannot find a
// place in a tree of the expression's census (from its root or from any of
// its parts) must indeed find none there, and its search must spend the
// units its skip charges.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iostream>
#include <memory>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

#include "generators/GenerateTask.h"
#include "generators/RandomSource.h"
#include "model/Avaldis.h"
#include "model/AvaldisParser.h"
#include "problems/Problem.h"
#include "problems/ProblemChecks.h"
#include "problems/ProblemDescriptor.h"
#include "problems/ProblemFactory.h"
#include "rules/RuleAuto.h"
#include "rules/RuleExceptions.h"
#include "model/TreeFactsPass.h"
#include "model/WorkBound.h"
#include "rules/RuleFactory.h"
#include "session/GeneratedWalkTask.h"
#include "session/HelpedStep.h"
#include "texts/GenLevels.h"

namespace kolvik {
namespace {

using test::LearnerRules;

constexpr int DeadEndSeedsPerLevel = 3;
// A solution longer than this is a strategy that does not finish (the
// learner walk reports it).
constexpr int DeadEndMaxSteps = 120;
// Shorter runs of places are marked among the first this many places.
constexpr std::size_t MaxRunPlaces = 6;

uint32_t DeadEndWalkSeed(int32_t type, int32_t levelIndex, int seed)
{
    return static_cast<uint32_t>(type) * 1000037u + static_cast<uint32_t>(levelIndex) * 10007u
           + static_cast<uint32_t>(seed) * 7919u + 11u;
}

struct TDeadEndCounts {
    int States = 0;   // expressions of the automatic solutions
    int Applied = 0;  // rules applied at a place their search found
    int Skipped = 0;  // searches the census answered, checked by searching
};

// The units of work the call charges.
template <class F>
uint64_t UnitsOf(F&& call)
{
    const TWorkBound bound(TWorkBound::BaseUnits);
    call();
    return bound.Spent();
}

// The rules whose skipped search charges exactly what the search spends
// (ChargeRuleSearch and RuleSkippedSearchUnits): the census notes the
// places of their searches with the parent's context. (Where the other
// rules' skips charge ChargeRuleSearch alone, their searches may test a
// node or two more.)
const std::set<int32_t> UnitExactSkips = {21, 41, 43, 44};

// The census answers of a facts pass over the node's subtree (the node may
// stand in a larger tree), from the node and from each node below it (a
// search may begin at a part): every rule skipped by its answer
// (RuleMayHavePlace) finds no place there, and a rule of UnitExactSkips
// spends in its search the units its skip charges. Each failure is
// described.
std::vector<std::string> CensusFaults(TAvaldis& top, const TProblemContext* problem, int& searched)
{
    std::vector<std::string> faults;
    const TTreeFactsPass pass(top);
    std::vector<TAvaldis*> nodes = {&top};
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        if (const TAvaldisContainer* container = nodes[i]->AsContainer()) {
            for (const auto& child : container->Children())
                nodes.push_back(child.get());
        }
    }
    for (TAvaldis* from : nodes) {
        const std::string where = from == &top ? "the top" : "the part \"" + from->GetText() + "\"";
        const TTreeCensus* census = TTreeFactsPass::CensusCovering(*from);
        if (census == nullptr) {
            faults.push_back(where + " gives no census");
            continue;
        }
        for (int32_t code = MinRuleCode; code <= MaxRuleCode; ++code) {
            if (RuleMayHavePlace(code, *census))
                continue;
            ++searched;
            const std::unique_ptr<TRule> rule = CreateRuleByCode(code, problem);
            const uint64_t skipped = UnitsOf([&] {
                ChargeRuleSearch(*from);
                if (const uint64_t units = RuleSkippedSearchUnits(code, *census); units > 0)
                    TWorkBound::Charge(units);
            });
            TSelections places;
            uint64_t spent = 0;
            try {
                spent = UnitsOf([&] { places = FindCheckedRuleSelections(*rule, *from); });
            } catch (const Exception&) {
                continue;  // a search that raises finds no place either
            }
            const std::string about = "rule " + std::to_string(code) + " from " + where;
            if (!places.empty())
                faults.push_back(about + " is skipped by its census answer, but its search finds a place");
            else if (UnitExactSkips.count(code) != 0 && spent != skipped)
                faults.push_back(about + ": its search spends " + std::to_string(spent) + " units, the skip "
                                 + std::to_string(skipped));
        }
    }
    return faults;
}

class TDeadEndWalk {
public:
    TDeadEndWalk(const TProblem& problem, std::string where, TDeadEndCounts& counts)
        : problem_(problem), where_(std::move(where)), counts_(counts), rules_(LearnerRules(problem))
    {
    }

    std::vector<std::string> Walk()
    {
        std::unique_ptr<TAvaldis> current = problem_.Avaldis->Clone();
        for (int step = 0; step < DeadEndMaxSteps && current; ++step) {
            ++counts_.States;
            GuardCensus(*current);
            TryEveryRule(*current);
            const int32_t code = problem_.NextRule(*current);
            if (code < 0)
                break;
            problem_.ApplyRuleAutomatically(current, code);
        }
        return faults_;
    }

private:
    void GuardCensus(const TAvaldis& state)
    {
        const std::unique_ptr<TAvaldis> tree = state.Clone();
        for (const std::string& fault : CensusFaults(*tree, &problem_, counts_.Skipped))
            Fault(state.GetText(), 0, fault);
    }

    void TryEveryRule(const TAvaldis& state)
    {
        const std::string text = state.GetText();
        for (const int32_t code : rules_) {
            std::unique_ptr<TRule> rule = CreateRuleByCode(code, &problem_);
            std::unique_ptr<TAvaldis> tree = state.Clone();
            TSelections places;
            bool marks = true;
            try {
                places = FindRuleSelections(*rule, *tree);
                if (places.empty())
                    continue;
                marks = rule->NeedsMarks(InputModeVaba, *tree);
            } catch (const std::exception& e) {
                Fault(text, code, std::string("search raised ") + typeid(e).name() + " " + e.what());
                continue;
            }
            if (!marks) {
                Apply(text, code, "", state.Clone());
                continue;
            }
            for (const TSelections& marking : Markings(places)) {
                std::unique_ptr<TAvaldis> marked = state.Clone();
                for (const TSelection& part : marking)
                    SelectChild(*marked, part);
                try {
                    CreateRuleByCode(code, &problem_)->CheckMarks(*marked);
                } catch (const ERuleException& e) {
                    // A warning lets the learner go on with the marking.
                    if (!IsRuleWarning(e))
                        continue;  // not a marking the rule takes
                } catch (const Exception&) {
                    continue;
                }
                Apply(text, code, Spans(marking), std::move(marked));
            }
        }
    }

    // The places the search found, and each shorter run of them in a row:
    // a learner marks some of the terms a rule could take (7+3-10 of
    // 7+3-10+4).
    static std::vector<TSelections> Markings(const TSelections& places)
    {
        std::vector<TSelections> markings = {places};
        const std::size_t n = std::min<std::size_t>(places.size(), MaxRunPlaces);
        for (std::size_t first = 0; first < n; ++first) {
            for (std::size_t last = first; last < n; ++last) {
                if (last - first + 1 < places.size())
                    markings.emplace_back(places.begin() + static_cast<std::ptrdiff_t>(first),
                                          places.begin() + static_cast<std::ptrdiff_t>(last) + 1);
            }
        }
        return markings;
    }

    static std::string Spans(const TSelections& marking)
    {
        std::string all;
        for (const TSelection& part : marking)
            all += (all.empty() ? "" : ",") + std::to_string(part.Start) + "-" + std::to_string(part.End);
        return "[" + all + "]";
    }

    // The rule's own result on the marked expression (mode 0, its own
    // parameter), as the solver takes it.
    void Apply(const std::string& from, int32_t code, const std::string& marking, std::unique_ptr<TAvaldis> marked)
    {
        ++counts_.Applied;
        const std::string rule = marking.empty() ? std::string() : "marked " + marking + " ";
        std::string result;
        try {
            result = AppliedRuleText(*CreateRuleByCode(code, &problem_), std::move(marked));
        } catch (const std::exception& e) {
            Fault(from, code, rule + "raised " + typeid(e).name() + " " + e.what());
            return;
        }
        if (code == OrderOfOperationsRule) {
            // Its numbered result is the answer itself: no expression to go on from.
            if (result.empty())
                Fault(from, code, rule + "gives no result");
            return;
        }
        std::unique_ptr<TAvaldis> reached;
        try {
            reached = ParseAvaldis(result);
        } catch (const Exception&) {
            Fault(from, code, rule + "gives \"" + result + "\", which does not parse");
            return;
        }
        LeadsOn(from, code, rule, *reached);
    }

    // The expression reached has a next rule or is final.
    void LeadsOn(const std::string& from, int32_t code, const std::string& rule, TAvaldis& reached)
    {
        const std::string text = reached.GetText();
        try {
            if (problem_.NextRule(reached) >= 0)
                return;
            problem_.CheckFinal(reached);
        } catch (const EProblemException& e) {
            Fault(from, code, rule + "gives \"" + text + "\": no rule is named and it is not final (code "
                                  + std::to_string(e.Code) + ")");
        } catch (const std::exception& e) {
            Fault(from, code, rule + "gives \"" + text + "\": the next rule cannot be read: " + typeid(e).name()
                                  + " " + e.what());
        }
    }

    void Fault(const std::string& from, int32_t code, const std::string& what)
    {
        faults_.push_back(where_ + ": \"" + from + "\": rule " + std::to_string(code) + " " + what);
    }

    const TProblem& problem_;
    std::string where_;
    TDeadEndCounts& counts_;
    std::vector<int32_t> rules_;
    std::vector<std::string> faults_;
};

class DeadEndWalk : public testing::TestWithParam<int32_t> {};

TEST_P(DeadEndWalk, EveryRuleAppliedWhereItsSearchFindsAPlaceLeadsOn)
{
    const int32_t type = GetParam();
    TDeadEndCounts counts;
    std::vector<std::string> faults;
    int tasks = 0;
    for (int32_t level = 0; level <= GenMaxLevel[static_cast<std::size_t>(type)]; ++level) {
        int levelTasks = 0;
        for (int seed = 0; seed < DeadEndSeedsPerLevel; ++seed) {
            const uint32_t state = DeadEndWalkSeed(type, level, seed);
            test::TGeneratedTask generated = test::GenerateFromState(type, level, state);
            const std::string& text = generated.Text;
            std::unique_ptr<TProblem>& accepted = generated.Problem;
            if (text.empty() || !accepted)
                continue;  // a seed that gives no task: the generator sweep says why
            ++tasks;
            ++levelTasks;
            const std::string where = "type " + std::to_string(type) + ", level index " + std::to_string(level)
                                      + ", seed state " + std::to_string(state) + ", task \"" + text + "\"";
            const std::vector<std::string> found = TDeadEndWalk(*accepted, where, counts).Walk();
            faults.insert(faults.end(), found.begin(), found.end());
        }
        if (levelTasks == 0)
            ADD_FAILURE() << "type " << type << ", level index " << level << ": no seed gave a task";
    }
    for (const std::string& fault : faults)
        ADD_FAILURE() << fault;
    // A walk that applies nothing checks nothing.
    EXPECT_GT(counts.Applied, 0) << "type " << type << ": no rule was applied in " << counts.States << " states";
    std::cout << "type " << type << ": " << tasks << " tasks, " << counts.States << " states, " << counts.Applied
              << " rules applied, " << counts.Skipped << " census answers searched\n";
}

// Entered tasks a learner met in a dead end.
TEST(DeadEndWalkEntered, EveryRuleAppliedWhereItsSearchFindsAPlaceLeadsOn)
{
    const struct {
        int32_t Type;
        std::string Task;
        TTStrings Parameters;
    } tasks[] = {
        {47, "7+3-10+4", {}},  // 7+3-10 marked for rule 6
        {48, "105+6+86-197+0,153", {}},
    };
    TDeadEndCounts counts;
    for (const auto& task : tasks) {
        const auto problem = CreateProblemByType(task.Type, ParseAvaldis(task.Task), task.Parameters);
        const std::string where = "type " + std::to_string(task.Type) + ", task \"" + task.Task + "\"";
        for (const std::string& fault : TDeadEndWalk(*problem, where, counts).Walk())
            ADD_FAILURE() << fault;
    }
}

// The census answers on hand-made trees: the places the census notes with
// their parent's context (a 1 among factors, after ":", as a denominator,
// a "+" a later term needs or not) in brackets, powers, fractions, mixed
// numbers, relations, systems and boxes, from the root and from parts, in
// a pass over the whole tree and in passes over its parts.
TEST(DeadEndWalkEntered, CensusAnswersHideNoPlace)
{
    const char* const texts[] = {
        "2x-1=7",          "3(x+2)-5(2x-1)+{x/4}=7", "x*1+2",        "1x-y",          "2*1ab",
        "-1*x",            "1:x",                    "x:1",          "x:1*y",         "a:(1)",
        "-(1)",            "+1",                     "-1",           "x+(-1)",        "x-(+1)",
        "+x+2",            "(+x)+1",                 "x+(+2)-(+3)",  "2(+x)",         "+3(x+2)-(+5)",
        "{x/1}",           "{1/1}+1",                "2{3/1}",       "{x/(1)}",       "{{x/1}/4}",
        "x^{1}",           "1^{x}+x^{0}",            "(x+1)^{2}:1",  "0*x+0",         "{0/x}-1",
        "x+0=1",           "x+1>+2",                 "x+1=2&y-1=+3", "1,0x+x:1,0",    "x*??1??",
        "??+??x+1",        "3(x:1)-2(1*y)",          "[(x+1)*1]-1",  "1*1",           "1:1",
        "x-1,0",           "x:(-1,0)+1,00:x",
    };
    int searched = 0;
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        std::unique_ptr<TAvaldis> tree;
        try {
            tree = ParseAvaldis(text);
        } catch (const Exception& e) {
            ADD_FAILURE() << "does not parse: " << e.what();
            continue;
        }
        // A pass over the whole tree, and one over each part in its place.
        std::vector<TAvaldis*> tops = {tree.get()};
        for (std::size_t i = 0; i < tops.size(); ++i) {
            if (const TAvaldisContainer* container = tops[i]->AsContainer()) {
                for (const auto& child : container->Children())
                    tops.push_back(child.get());
            }
        }
        for (TAvaldis* top : tops) {
            for (const std::string& fault : CensusFaults(*top, nullptr, searched))
                ADD_FAILURE() << "pass over \"" << top->GetText() << "\": " << fault;
        }
    }
    EXPECT_GT(searched, 0);
}

INSTANTIATE_TEST_SUITE_P(GeneratedTypes, DeadEndWalk, testing::ValuesIn(test::GeneratedTypes()),
                         [](const testing::TestParamInfo<int32_t>& info) {
                             return "Type" + std::to_string(info.param);
                         });

}  // namespace
}  // namespace kolvik
