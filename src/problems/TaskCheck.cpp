#include "problems/TaskCheck.h"

#include <algorithm>
#include <exception>
#include <iterator>
#include <map>
#include <string_view>
#include <utility>
#include <vector>

#include "model/Arithmetic.h"
#include "model/AvaldisParser.h"
#include "model/AvaldisStrings.h"
#include "model/TypeChecker.h"
#include "model/WorkBound.h"
#include "problems/ProblemDescriptor.h"
#include "problems/ProblemException.h"
#include "problems/ProblemFactory.h"
#include "problems/ProblemMessages.h"
#include "texts/keeled.h"

namespace kolvik {

namespace {

// The first node of the tree, depth first in child order, for which `found`
// gives a node to report (that node); null when there is none.
template <typename TFound>
const TAvaldis* FindInTree(const TAvaldis& node, const TFound& found, int depth)
{
    if (depth > TAvaldisParser::MaxNestingDepth * 4)
        return nullptr;  // deeper than any parsed tree
    if (const TAvaldis* hit = found(node))
        return hit;
    const TAvaldisContainer* container = node.AsContainer();
    if (container == nullptr)
        return nullptr;
    for (const auto& child : container->Children()) {
        if (child == nullptr)
            continue;
        if (const TAvaldis* hit = FindInTree(*child, found, depth + 1))
            return hit;
    }
    return nullptr;
}

// What the check of a type's generated tasks joined to themselves spent,
// in units per character and per square character: the tasks of each type
// at its highest level joined by brackets, by signs and side by side, from
// a few hundred characters to where the check spends 5 to 20 million units,
// each measure within a factor of 1.8 of what they spent (2.3 for types 27
// and 28). Where a type's joinings grow differently (types 11, 26, 28, 32,
// 35 and 56: in proportion to the length joined by signs, much faster
// joined in brackets), the measure is of the joining in brackets.
struct TCheckRate {
    int32_t Type;
    double PerCharacter;
    double PerSquareCharacter;
};

constexpr TCheckRate CheckRates[] = {
    {3, 112, 3.16}, {4, 70.8, 0.2}, {5, 25.1, 0}, {6, 70.8, 1.78}, {7, 35.5, 0.00224}, {8, 56.2, 0.001},
    {9, 35.5, 0.178}, {10, 56.2, 0.00251}, {11, 56.2, 1.58}, {12, 0, 15.8}, {13, 89.1, 0.708},
    {14, 63.1, 0.224}, {15, 316, 0.501}, {16, 44.7, 0.2}, {17, 17.8, 0}, {20, 14.1, 0.00316},
    {22, 22.4, 0.178}, {23, 5.62, 0.447}, {24, 25.1, 0.562}, {25, 25.1, 0}, {26, 17.8, 0.316},
    {27, 178, 28.2}, {28, 224, 28.2}, {29, 282, 5.01}, {30, 89.1, 0.2}, {31, 63.1, 0.00251},
    {32, 50.1, 1.58}, {33, 1.26, 7.08}, {34, 112, 5.01}, {35, 56.2, 1.78}, {36, 282, 1.78}, {40, 50.1, 2.51},
    {41, 708, 1.26}, {42, 316, 1.58}, {43, 178, 0.0794}, {45, 39.8, 2.51}, {46, 19.9, 0}, {47, 44.7, 0.708},
    {48, 63.1, 0.562}, {49, 28.2, 1.12}, {50, 89.1, 1.12}, {51, 79.4, 0.794}, {52, 70.8, 0.891},
    {53, 19.9, 0.708}, {54, 0, 1.58}, {55, 50.1, 2.82}, {56, 126, 1.12}, {57, 200, 3.16}, {58, 35.5, 2.24},
    {59, 15.8, 0}, {60, 56.2, 0}
};

// An equation of bracketed terms, where no type is measured.
constexpr double UnmeasuredPerSquareCharacter = 2;

using TBracketPair = TNeedlessBrackets::TPair;

// The reading `plain` of the text with the pairs `kept` of its removed
// brackets put back.
TNeedlessBrackets KeepingPairs(const std::string& text, const TNeedlessBrackets& plain,
                               const std::vector<TBracketPair>& kept)
{
    std::vector<int32_t> back;
    for (const TBracketPair& pair : kept) {
        back.push_back(pair.Open);
        back.push_back(pair.Close);
    }
    std::sort(back.begin(), back.end());
    TNeedlessBrackets reading;
    std::set_difference(plain.Removed.begin(), plain.Removed.end(), back.begin(), back.end(),
                        std::back_inserter(reading.Removed));
    reading.Text.reserve(text.size());
    std::size_t next = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (next < reading.Removed.size() && static_cast<std::size_t>(reading.Removed[next]) == i) {
            ++next;
            continue;
        }
        reading.Text += text[i];
    }
    return reading;
}

// The pairs of brackets a type needs, of `pairs` (TNeedlessBrackets::
// MayBeNeeded), the type taking the task with all of them and refusing it
// with none: a pair is needed where the type refuses the task with all of
// them but it. Asked of groups: a group the type takes the task without
// holds no needed pair, a group it refuses it without is halved, down to
// the pair; the pairs of one writing (`(c^{2})` each time) are grouped
// together first, as the type mostly answers them alike. So the type is
// asked about twice the needed pairs times the log of the pairs, at most
// `MaxPairQuestions` in all: past them, the pairs not yet decided are kept
// (the type takes the task with them).
constexpr int MaxPairQuestions = 40;

template <typename TTakesKept>
std::vector<TBracketPair> NeededPairs(const std::string& text, const std::vector<TBracketPair>& pairs,
                                      const TTakesKept& takesKept)
{
    // The pairs in the order of their writings' first places, each writing's
    // pairs together; `ends` the end of each writing's run.
    std::vector<std::size_t> order(pairs.size());
    std::vector<std::size_t> first(pairs.size());
    std::map<std::string_view, std::size_t> firstOfWriting;
    for (std::size_t k = 0; k < pairs.size(); ++k) {
        order[k] = k;
        const std::string_view writing = std::string_view(text).substr(
            static_cast<std::size_t>(pairs[k].Open), static_cast<std::size_t>(pairs[k].Close - pairs[k].Open + 1));
        first[k] = firstOfWriting.try_emplace(writing, k).first->second;
    }
    // Ties in their places' order (the standard's stable sort is deprecated
    // in this library for C++20; the index breaks the ties instead).
    std::sort(order.begin(), order.end(),
        [&](std::size_t a, std::size_t b) { return first[a] != first[b] ? first[a] < first[b] : a < b; });
    std::vector<std::size_t> ends;
    for (std::size_t i = 1; i <= order.size(); ++i) {
        if (i == order.size() || first[order[i]] != first[order[i - 1]])
            ends.push_back(i);
    }
    // The type asked with all pairs but those of order[from, to).
    const auto takesWithout = [&](std::size_t from, std::size_t to) {
        std::vector<TBracketPair> kept;
        for (std::size_t i = 0; i < order.size(); ++i) {
            if (i < from || i >= to)
                kept.push_back(pairs[order[i]]);
        }
        return takesKept(kept);
    };
    // A group's halves: at the writings' end nearest its middle where it
    // holds more than one writing, else at its middle.
    const auto middleOf = [&](std::size_t from, std::size_t to) {
        const std::size_t middle = from + (to - from) / 2;
        std::size_t best = middle;
        std::size_t distance = to - from;
        for (const std::size_t end : ends) {
            if (end > from && end < to) {
                const std::size_t d = end > middle ? end - middle : middle - end;
                if (d < distance) {
                    best = end;
                    distance = d;
                }
            }
        }
        return best;
    };
    std::vector<bool> needed(pairs.size(), false);
    // Groups the type refuses the task without (all of them: it refuses the
    // task with none).
    std::vector<std::pair<std::size_t, std::size_t>> refused = {{0, order.size()}};
    int questions = 0;
    while (!refused.empty()) {
        const auto [from, to] = refused.back();
        refused.pop_back();
        if (to - from == 1) {
            needed[order[from]] = true;
            continue;
        }
        if (questions + 2 > MaxPairQuestions) {
            for (std::size_t i = from; i < to; ++i)
                needed[order[i]] = true;
            continue;
        }
        const std::size_t middle = middleOf(from, to);
        questions += 2;
        // The earlier half on top: halved first.
        const bool earlierNeeded = !takesWithout(from, middle);
        if (!takesWithout(middle, to))
            refused.emplace_back(middle, to);
        if (earlierNeeded)
            refused.emplace_back(from, middle);
    }
    std::vector<TBracketPair> kept;
    for (std::size_t k = 0; k < pairs.size(); ++k) {
        if (needed[k])
            kept.push_back(pairs[k]);
    }
    return kept;
}

}  // namespace

bool IsValueProblem(int32_t problemType) { return problemType == 36 || problemType == 49 || problemType == 50; }

const TAvaldis* FindBadPower(const TAvaldis& tree)
{
    return FindInTree(
        tree,
        [](const TAvaldis& node) -> const TAvaldis* {
            if (!node.Is<TAste>())
                return nullptr;
            const TAvaldis* exponent = node.GetExponent();
            if (exponent == nullptr)
                return &node;
            return TTypeChecker::IsTaisarvWithModes(exponent, 2, 1) ? nullptr : exponent;
        },
        0);
}

bool HasZeroDenominator(const TAvaldis& tree)
{
    const TAvaldis* zero = FindInTree(
        tree,
        [](const TAvaldis& node) -> const TAvaldis* {
            if (!node.Is<TMurd>())
                return nullptr;
            const TAvaldis* denominator = node.GetDenominator();
            try {
                if (denominator != nullptr && denominator->IsNumeric() && denominator->Evaluate().Numerator == 0)
                    return denominator;
            } catch (const std::exception&) {
                // not a number the check can tell; the problem's own check follows
            }
            return nullptr;
        },
        0);
    return zero != nullptr;
}

char SurplusParameterLetter(const std::string& expression, const std::string& parameterText)
{
    for (char letter = 'a'; letter <= 'z'; ++letter) {
        if (parameterText.find(letter) != std::string::npos && expression.find(letter) == std::string::npos)
            return letter;
    }
    return 0;
}

namespace {

// The task without its needless brackets and the writings a type may take
// as its own (WithoutNeedlessBrackets' `writings`), where the type's
// brackets are no task's matter but for a letter's as a power's base.
TNeedlessBrackets WithoutWritings(const TProblemDescriptor& row, const std::string& expression)
{
    return WithoutNeedlessBrackets(expression, row.TaskBrackets == TTaskBrackets::PowerBases, false, true);
}

// The task without every needless bracket but the type's own.
TNeedlessBrackets PlainReading(const TProblemDescriptor& row, const std::string& expression)
{
    return WithoutNeedlessBrackets(expression, row.TaskBrackets == TTaskBrackets::PowerBases,
                                   row.TaskBrackets == TTaskBrackets::All);
}

// TaskAsRead; without `askWritings` no question is asked: the task is read
// without every needless pair, and the writings a type may take as its own
// stay as written (TaskAsRead where the type takes that reading). The check
// that follows asks the type of that reading as it builds the problem, and
// asks the questions only where the type refuses it.
TNeedlessBrackets ReadTask(const TProblemDescriptor& row, const std::string& expression,
                           const std::string& parameterText, bool askWritings)
{
    const TTStrings parameters = BoxContentsOrWhole(parameterText);
    // The reading and its questions are work of the task's check: inside
    // the check they spend its bound, elsewhere (the learner's first step)
    // one of the same size.
    std::size_t length = expression.size();
    for (const std::string& parameter : parameters)
        length += parameter.size();
    const TWorkBound bound(TWorkBound::LimitForLength(length));
    // Where the brackets are the task's matter, but for an exponent's and
    // the whole's.
    const bool exponentsOnly = row.TaskBrackets == TTaskBrackets::All;
    TNeedlessBrackets plain;
    try {
        plain = PlainReading(row, expression);
    } catch (const EWorkBoundExceeded&) {
        return {expression, {}, {}};
    }
    // A question past the bound ends the reading: the check that follows
    // refuses the task as too long.
    const auto takesText = [&](const std::string& text) {
        if (bound.Exceeded())
            throw EWorkBoundExceeded();
        return TypeTakesTask(row, text, parameters);
    };
    const auto takes = [&](const std::vector<TBracketPair>& kept) {
        return takesText(KeepingPairs(expression, plain, kept).Text);
    };
    // The writings a type may take as its own: the program's of a value that
    // reads the same without its bracket (a signed first factor,
    // `(-a^{2})*(a^{3})`; a power as a divisor, `y^{28}:(y^{16})`), as its
    // rules write them, and a group of a sum's items or a sum as a
    // numerator (`(5x-3)+2=7`, `{(-2b-6)/5}`), its order of work, stay where
    // the type takes the task with them; where it refuses it with them and
    // takes it without, the task is read without them.
    // (`refused`: the type is known to refuse `reading`.)
    const auto widerWhereTaken = [&](const TNeedlessBrackets& reading, bool refused) {
        // Not known to be refused and not to be asked: the reading stands,
        // and the text is not read a second time.
        if (exponentsOnly || (!refused && !askWritings))
            return reading;
        TNeedlessBrackets wider = WithoutWritings(row, expression);
        if (wider.Removed.size() == reading.Removed.size() || (!refused && takesText(reading.Text))
            || !takesText(wider.Text))
            return reading;
        return wider;
    };
    const std::vector<TBracketPair>& pairs = plain.MayBeNeeded;
    // Brackets the type's own check needs (a quotient's dividend raised to
    // a power, `((a^{2}):(b))^{3}`) are the task's matter, each pair decided
    // by what the type says of it, wherever it stands and whatever stands
    // beside it: where the type refuses the task without them and takes it
    // with every pair it may need, a pair is needed when the type refuses
    // the task with all those pairs but it (NeededPairs). The task is read
    // with the pairs needed (with all of them where the type refuses that:
    // no one of them is needed, but some are together).
    try {
        // Not to be asked, the plain reading stands: the check that follows
        // asks the type of it, and asks again here where the type refuses it.
        if (pairs.empty() || !askWritings)
            return widerWhereTaken(plain, false);
        if (takes({}))
            return plain;
        if (!takes(pairs))
            return widerWhereTaken(plain, true);
        const std::vector<TBracketPair> needed = NeededPairs(expression, pairs, takes);
        return KeepingPairs(expression, plain, needed.size() == pairs.size() || takes(needed) ? needed : pairs);
    } catch (const EWorkBoundExceeded&) {
        return plain;
    }
}

TNeedlessBrackets ReadTask(int32_t problemType, const std::string& expression, const std::string& parameterText,
                           bool askWritings)
{
    const TProblemDescriptor* row = FindProblemDescriptor(problemType);
    return row != nullptr ? ReadTask(*row, expression, parameterText, askWritings) : WithoutNeedlessBrackets(expression);
}

}  // namespace

TNeedlessBrackets TaskAsRead(const TProblemDescriptor& row, const std::string& expression,
                             const std::string& parameterText)
{
    return ReadTask(row, expression, parameterText, true);
}

TNeedlessBrackets TaskAsRead(int32_t problemType, const std::string& expression, const std::string& parameterText)
{
    return ReadTask(problemType, expression, parameterText, true);
}

TNeedlessBrackets TaskAsReadOf(const TProblem& problem, const std::string& expression,
                               const std::string& parameterText)
{
    // The readings the check takes without asking the type which pairs it
    // needs: without any of them, and without the writings too.
    const TProblemDescriptor& row = problem.Descriptor();
    const std::string built = problem.Avaldis ? problem.Avaldis->GetText() : std::string();
    try {
        const TWorkBound bound(TWorkBound::LimitForLength(expression.size()));
        TNeedlessBrackets plain = PlainReading(row, expression);
        if (built == plain.Text)
            return plain;
        if (row.TaskBrackets != TTaskBrackets::All) {
            TNeedlessBrackets wider = WithoutWritings(row, expression);
            if (built == wider.Text)
                return wider;
        }
    } catch (const EWorkBoundExceeded&) {
        // asked as TaskAsRead asks it
    }
    return TaskAsRead(row, expression, parameterText);
}

TTaskVerdict CheckTask(int32_t problemType, const std::string& expression, const std::string& parameterText,
                       const TProblemBuilder& build)
{
    TTaskVerdict verdict;
    // A text longer than the parser reads is refused for its length, not
    // as an expression that is not right.
    if (expression.size() > MaxAvaldisTextLength) {
        verdict.Reason = AddedMsg(TAddedMsg::TaskTextTooLong);
        return verdict;
    }
    try {
        // One bound for the whole check: the reading, the questions the
        // building asks again where the type refuses it, and the problem's
        // own check and solution (whose bound defers to the check's). The
        // reading, before the text as read is known, spends at most the
        // bound of the text as given. It is a pass over the text in
        // proportion to its length and none of the task's work: once the
        // text as read is known, the bound is raised to what that text's
        // bound and the reading come to, where that is more (past 9,000
        // characters a longer text's bound is smaller). A pair nothing needs
        // makes the bound no smaller, and the reading takes nothing from
        // the task's work.
        std::size_t parametersLength = 0;
        for (const std::string& parameter : BoxContentsOrWhole(parameterText))
            parametersLength += parameter.size();
        TWorkBound bound(TWorkBound::LimitForLength(expression.size() + parametersLength));
        // The task read without its needless pairs, with the writings a type
        // may take as its own: the building asks the type of it, and where
        // the type refuses it the reading TaskAsRead gives is built instead
        // (the pairs the type needs kept, the writings read away).
        const TNeedlessBrackets read = ReadTask(problemType, expression, parameterText, false);
        // The reading past the bound gave the text as written.
        if (bound.Exceeded())
            RaiseTaskTooLong(problemType);
        bound.RaiseLimit(TWorkBound::LimitForLength(read.Text.size() + parametersLength) + bound.Spent());
        std::unique_ptr<TAvaldis> tree = ParseAvaldis(read.Text);
        if (!tree) {
            verdict.Reason = Msg(247);
            return verdict;
        }
        if (const TAvaldis* bad = FindBadPower(*tree)) {
            verdict.Reason = Msg(373);
            verdict.BadPowerStart = read.PlaceInGiven(bad->StartPos());
            verdict.BadPowerEnd = read.PlaceInGiven(bad->EndPos() - 1) + 1;
            return verdict;
        }
        if (HasZeroDenominator(*tree)) {
            verdict.Reason = ArithmMessageText(70);  // "Nulliga jagamine", as for x:0
            return verdict;
        }
        const auto built = [&](std::unique_ptr<TAvaldis> task) {
            TTStrings parameters = BoxContentsOrWhole(parameterText);
            return build ? build(problemType, std::move(task), std::move(parameters))
                         : CreateProblemByType(problemType, std::move(task), std::move(parameters));
        };
        std::unique_ptr<TProblem> problem;
        try {
            problem = built(std::move(tree));
        } catch (const ETaskTooLongException&) {
            throw;
        } catch (const EWorkBoundExceeded&) {
            throw;
        } catch (...) {
            const TNeedlessBrackets wider = ReadTask(problemType, expression, parameterText, true);
            if (wider.Text == read.Text)
                throw;
            problem = built(ParseAvaldis(wider.Text));
        }
        if (!problem) {
            verdict.Reason = Msg(249);
            return verdict;
        }
        if (IsValueProblem(problemType) && SurplusParameterLetter(expression, parameterText) != 0) {
            verdict.Reason = Msg(401);
            return verdict;
        }
        verdict.Problem = std::move(problem);
        verdict.Accepted = true;
    } catch (...) {
        verdict.Accepted = false;
        verdict.Problem.reset();
        verdict.Reason = CurrentBuildRefusal(problemType);
    }
    return verdict;
}

uint64_t ExpectedCheckUnits(int32_t problemType, std::size_t length)
{
    const auto characters = static_cast<double>(std::max<std::size_t>(length, 1));
    const TCheckRate* rate = std::find_if(std::begin(CheckRates), std::end(CheckRates),
                                          [problemType](const TCheckRate& r) { return r.Type == problemType; });
    const double units = rate != std::end(CheckRates)
                             ? rate->PerCharacter * characters + rate->PerSquareCharacter * characters * characters
                             : UnmeasuredPerSquareCharacter * characters * characters;
    const auto bound = static_cast<double>(TWorkBound::LimitForLength(length));
    return static_cast<uint64_t>(std::min(units, bound));
}

std::string CurrentBuildRefusal(int32_t problemType)
{
    try {
        throw;
    } catch (const EParseException&) {
        return Msg(247);
    } catch (const EProblemException& e) {
        std::string text;
        try {
            text = GetProblemMessage(problemType, e.Code);
        } catch (const Exception&) {
            text = Msg(52);  // a code outside the type's table
        }
        return Msg(248) + " " + text;
    } catch (const EArithmException& e) {
        return e.Message().empty() ? Msg(249) : e.Message();
    } catch (const ETaskTooLongException& e) {
        // The work bound ran out: the task's length is at fault, not its
        // expression.
        return e.Message();
    } catch (const EWorkBoundExceeded&) {
        // An outer bound ran out before the problem's own took over (while
        // the expression was read): too long all the same.
        return TaskTooLongText();
    } catch (const EUnsolvableTaskException& e) {
        // The type's own "cannot be solved" message, as a refusal by the type.
        return Msg(248) + " " + e.Message();
    } catch (const EIndeterminacyException& e) {
        return e.Code >= 0 ? Msg(static_cast<std::size_t>(e.Code)) : Msg(249);
    } catch (const EProblemTypeUnavailable& e) {
        // This build cannot solve tasks of the type: say so rather than
        // blame the expression.
        return e.Message().empty() ? Msg(249) : e.Message();
    } catch (...) {
        return Msg(249);
    }
}

}  // namespace kolvik
