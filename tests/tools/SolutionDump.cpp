// Writes every automatic solution of every generated type, level and seed
// (20 seeds by default) to a file: the generated task, the solver's steps one
// by one (rule code, the step's text and its parsed tree with spans, marks and
// box codes), the solver's step count and answer, and the task session's
// solving to the end in input modes 0, 1 and 2 (each step's rule, marks,
// parameter, box codes and text), with the work units (TWorkBound) that the
// solver's solution and each solving to the end spent. Two dumps of the same build are identical;
// comparing the dumps of two builds shows whether a change to the core moved
// any automatic solution.
//
//   kolvik_solution_dump OUTPUT [SEEDS]

#include <cstdint>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <typeinfo>

#include "generators/GenerateTask.h"
#include "generators/RandomSource.h"
#include "model/AvaldisParser.h"
#include "model/WorkBound.h"
#include "problems/Problem.h"
#include "problems/ProblemDescriptor.h"
#include "problems/ProblemFactory.h"
#include "session/GeneratedWalkTask.h"
#include "session/SessionFakes.h"
#include "texts/GenLevels.h"
#include "texts/keeled.h"

namespace kolvik {
namespace {

// A bound that never runs out: it only counts the units spent.
constexpr uint64_t UnboundedUnits = uint64_t{1} << 60;

// typeid on the reference gives the thrown object's own type, not std::exception. The name's
// spelling is the compiler's, so failure lines compare cleanly only between dumps built with one
// compiler.
std::string Failure(const std::exception& e)
{
    std::string text = std::string(typeid(e).name()) + " " + e.what();
    // The pointer form of dynamic_cast gives null for other exceptions, so the code is added only
    // where the exception carries one.
    if (const auto* problem = dynamic_cast<const EProblemException*>(&e))
        text += " code " + std::to_string(problem->Code);
    return text;
}

// Writes the tree parent first, one node a line, by calling itself a level deeper for each child.
// Indent is 2 * depth + 4 spaces: the root gets 4 and its grandchildren 8, which sets the tree
// under its "  rule" line.
void WriteTree(std::ostream& out, const TAvaldis* node, int depth)
{
    out << std::string(static_cast<std::size_t>(depth) * 2 + 4, ' ');
    // An empty child slot gets a line of its own, so the later siblings keep their places in the
    // dump; the test must come before the first use of node.
    if (node == nullptr) {
        out << "(empty)\n";
        return;
    }
    // The kind is written as its enum number, so renumbering TNodeKind changes tree lines even
    // where no solution moved.
    out << static_cast<int>(node->Kind()) << " [" << node->StartPos() << "," << node->EndPos() << ")";
    if (node->Selected())
        out << " sel";
    if (node->ConstraintCode != NoConstraintCode)
        out << " box" << node->ConstraintCode;
    switch (node->Kind()) {
    case TNodeKind::Arv:
        out << " " << node->GetNumberText();
        break;
    case TNodeKind::Muutuja:
        out << " " << node->GetVariableName();
        break;
    case TNodeKind::Mark:
        out << " " << node->GetSign();
        break;
    case TNodeKind::Sulgavaldis:
        out << " " << node->GetBracket();
        break;
    default:
        break;
    }
    out << "\n";
    if (IsContainerKind(node->Kind())) {
        for (int i = 0; i < node->ChildCount(); ++i)
            WriteTree(out, node->GetChild(i), depth + 1);
    }
}

// Replays the solution rule by rule on a clone, so problem.Avaldis stays as it was. Each step is
// written as soon as it is made, so a later exception leaves the steps before it in the dump.
void WriteSolverSteps(std::ostream& out, const TProblem& problem)
{
    std::unique_ptr<TAvaldis> current = problem.Avaldis->Clone();
    try {
        // The `<=` gives one pass more than MaxSolverSteps: with a limit of 3, three rules can be
        // applied and the fourth pass can still find the end. If that pass names another rule, it
        // is applied and written too, and then the limit is reported.
        for (int step = 0; step <= MaxSolverSteps; ++step) {
            const int32_t code = problem.NextRule(*current);
            // -1 means that no rule is left. CheckFinal runs before the answer is written, so an
            // end state it raises on is dumped as a failure and not as final.
            if (code == -1) {
                problem.CheckFinal(*current);
                out << "  final: " << problem.AnswerText(*current) << "\n";
                return;
            }
            problem.ApplyRuleAutomatically(current, code);
            // The rule may leave the pointer empty; stopping here keeps GetText and the next
            // NextRule from dereferencing null.
            if (!current) {
                out << "  rule " << code << ": no parse\n";
                return;
            }
            out << "  rule " << code << ": " << current->GetText() << "\n";
            WriteTree(out, current.get(), 0);
        }
        out << "  too many steps\n";
    } catch (const std::exception& e) {
        out << "  fails: " << Failure(e) << "\n";
    }
}

// Parses the expression afresh for each call, so one mode's solving can't carry its tree into the
// next; only the parameters come from the accepted problem.
void WriteSessionSolution(std::ostream& out, const TProblem& accepted, int32_t type, const std::string& expression,
                          const std::string& parameters, int32_t mode)
{
    std::unique_ptr<TProblem> problem;
    try {
        problem = CreateProblemByType(type, ParseAvaldis(expression), accepted.Parameters);
    } catch (const std::exception& e) {
        out << "  session mode " << mode << " no problem: " << Failure(e) << "\n";
        return;
    }
    test::TSessionRig rig(std::move(problem), expression, type, parameters);
    TTaskSession& s = rig.S();
    // Created after the rig, so building the session isn't in the count.
    const TWorkBound bound(UnboundedUnits);
    try {
        s.SolveToEnd(mode);
    } catch (const std::exception& e) {
        // No return here: the units and the steps reached before the failure are still written
        // below.
        out << "  session mode " << mode << " fails: " << Failure(e) << "\n";
    }
    out << "  session mode " << mode << ", solved " << s.Solved() << ", units " << bound.Spent() << "\n";
    // TopStep is the index of the last step, not a count, hence `<=`.
    for (int32_t i = 0; i <= s.TopStep(); ++i) {
        const TSolutionStep& step = s.Step(i);
        out << "   " << i << " rule " << step.RuleCode << " state " << step.StepState << " caption "
            << step.CaptionIndex << " [" << step.StartSign << "|" << step.EndSign << "] param \"" << step.ParamText
            << "\" marks";
        for (const TSelection& mark : step.StepMarks)
            out << " " << mark.Start << "-" << mark.End;
        out << " codes";
        for (const int32_t code : step.StepBoxCodes)
            out << " " << code;
        out << " : " << step.ExpressionText << "\n";
    }
    for (const std::string& shown : rig.Messages.Shown)
        out << "   shown " << shown << "\n";
}

}  // namespace
}  // namespace kolvik

int main(int argc, char** argv)
{
    using namespace kolvik;
    if (argc < 2) {
        std::cerr << "usage: kolvik_solution_dump OUTPUT [SEEDS]\n";
        return 2;
    }
    SetDefaultTexts();
    // atoi gives 0 for text that is not a number; the seed loop then never runs and no task is
    // written.
    const int seeds = argc > 2 ? std::atoi(argv[2]) : 20;
    // Binary mode keeps "\n" as one byte on every platform, so dumps can be compared byte by byte.
    std::ofstream out(argv[1], std::ios::binary);
    for (int32_t type = 1; type <= 60; ++type) {
        if (FindProblemDescriptor(type) == nullptr)
            continue;
        for (int32_t level = 0; level <= GenMaxLevel[static_cast<std::size_t>(type)]; ++level) {
            for (int seed = 0; seed < seeds; ++seed) {
                // The state depends on type, level and seed alone, so a run with more seeds
                // repeats the tasks of a shorter one. Type 2, level 1, seed 3 gives 2000006 +
                // 10007 + 23757 + 1 = 2033771.
                const uint32_t state = static_cast<uint32_t>(type) * 1000003u
                                       + static_cast<uint32_t>(level) * 10007u + static_cast<uint32_t>(seed) * 7919u
                                       + 1u;
                test::TGeneratedTask generated = test::GenerateFromState(type, level, state);
                const std::string& text = generated.Text;
                std::unique_ptr<TProblem>& accepted = generated.Problem;
                out << "type " << type << " level " << level << " seed " << seed << ": " << text << "\n";
                // The heading is already written, so a combination without a task still shows as a
                // line with nothing under it.
                if (text.empty() || !accepted)
                    continue;
                try {
                    const TWorkBound bound(UnboundedUnits);
                    // The `<<` chain is evaluated left to right (C++17), so Spent() is read last
                    // and counts both the solving and the answer.
                    out << "  steps " << accepted->SolveAutomatically(*accepted->Avaldis) << " answer "
                        << accepted->ComputeAnswerText() << " units " << bound.Spent() << "\n";
                } catch (const std::exception& e) {
                    out << "  solver fails: " << Failure(e) << "\n";
                }
                WriteSolverSteps(out, *accepted);
                // Text after the first semicolon is the parameters: `A;B` splits into `A` and `B`.
                // Without one, substr up to npos takes the whole text and the parameters stay
                // empty.
                const std::size_t semicolon = text.find(';');
                const std::string expression = text.substr(0, semicolon);
                const std::string parameters =
                    semicolon == std::string::npos ? std::string() : text.substr(semicolon + 1);
                for (const int32_t mode : {InputModeVaba, InputModeStruktuurne, InputModeOsaline})
                    WriteSessionSolution(out, *accepted, type, expression, parameters, mode);
            }
        }
        std::cerr << "type " << type << " done\n";
    }
    // A failed open or earlier failed write leaves the stream's error state set, so it shows here
    // as exit code 1; 2 is kept for wrong usage.
    return out ? 0 : 1;
}
