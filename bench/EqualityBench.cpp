// The equality test on the kinds of results learners type: right ones and
// wrong ones, each against the result the rule computed, and long sums of
// distinct terms. Every pair's verdict is checked before it is timed, so a
// "right" pair answered "not equal" (a failure, often a cheap one) is never
// timed as a success.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "model/Avaldis.h"
#include "model/AvaldisParser.h"
#include "rules/Equality.h"

namespace {

using namespace kolvik;

struct TypedResult {
    std::string right;  // what the rule computed
    std::string typed;  // what the learner typed
};

const std::vector<TypedResult>& RightResults()
{
    static const std::vector<TypedResult> results = {
        {"8x", "3x+5x"},
        {"6ab", "2a*3b"},
        {"2x^{2}+x+4", "2x^{2}-3x+5-x^{2}+4x-1+x^{2}"},
        {"-2a^{2}b", "4a^{5}b^{2}:(-2a^{3}b)"},
        {"x^{2}+2xy+y^{2}", "y^{2}+2xy+x^{2}"},
        {"5x-3", "-3+5x"},
        {"x-a+b", "x-(a-b)"},
        {"x", "x^{1}*1+0"},
    };
    return results;
}

const std::vector<TypedResult>& WrongResults()
{
    static const std::vector<TypedResult> results = {
        {"8x", "7x"},
        {"6ab", "5ab"},
        {"2x^{2}+x+4", "2x^{2}+x+5"},
        {"-2a^{2}b", "2a^{2}b"},
        {"x^{2}+2xy+y^{2}", "x^{2}+y^{2}"},
        {"5x-3", "5x+3"},
        {"x-a-b", "x-(a-b)"},
        {"x", "x^{0}"},
    };
    return results;
}

using ParsedPairs = std::vector<std::pair<std::unique_ptr<TAvaldis>, std::unique_ptr<TAvaldis>>>;

// The pairs parsed; the benchmark fails (and times nothing) when a pair's
// verdict is not the expected one.
bool ParseAndCheck(benchmark::State& state, const std::vector<TypedResult>& results, bool equal, ParsedPairs& parsed)
{
    for (const TypedResult& r : results) {
        parsed.emplace_back(ParseAvaldis(r.right), ParseAvaldis(r.typed));
        if (ExpressionsEqual(*parsed.back().second, *parsed.back().first, nullptr) != equal) {
            state.SkipWithError(("wrong verdict: " + r.typed + " vs " + r.right).c_str());
            return false;
        }
    }
    return true;
}

void RunEqual(benchmark::State& state, const std::vector<TypedResult>& results, bool equal)
{
    ParsedPairs parsed;
    if (!ParseAndCheck(state, results, equal, parsed))
        return;
    for (auto _ : state) {
        for (const auto& [right, typed] : parsed)
            benchmark::DoNotOptimize(ExpressionsEqual(*typed, *right, nullptr));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(parsed.size()));
}

void BM_ExpressionsEqualRight(benchmark::State& state)
{
    RunEqual(state, RightResults(), true);
}
BENCHMARK(BM_ExpressionsEqualRight);

void BM_ExpressionsEqualWrong(benchmark::State& state)
{
    RunEqual(state, WrongResults(), false);
}
BENCHMARK(BM_ExpressionsEqualWrong);

// Products of polynomials multiplied out (rules 24 and 26) against their
// results, right and wrong.
const std::vector<TypedResult>& ProductResults()
{
    static const std::vector<TypedResult> results = {
        {"6a+9ab", "3(2a+3ab)"},
        {"x^{2}-1", "(x+1)(x-1)"},
        {"ac-ad+bc-bd", "(a+b)(c-d)"},
        {"3a+2", "(6a^{2}+4a):2a"},
        {"x^{2}+2x+1", "(x+1)(x+1)"},
        {"x^{3}+6x^{2}+11x+6", "(x+1)(x+2)(x+3)"},
    };
    return results;
}

const std::vector<TypedResult>& WrongProductResults()
{
    static const std::vector<TypedResult> results = {
        {"6a+3ab", "3(2a+3ab)"},
        {"x^{2}+1", "(x+1)(x-1)"},
        {"ac+ad+bc-bd", "(a+b)(c-d)"},
        {"3a+1", "(6a^{2}+4a):2a"},
        {"x^{2}+x+1", "(x+1)(x+1)"},
        {"x^{3}+6x^{2}+11x+5", "(x+1)(x+2)(x+3)"},
    };
    return results;
}

// Products whose difference from the right result leaves no bracketed sum
// behind: multiplied out and collected by rules 24, 26 and 1 alone.
const std::vector<TypedResult>& ProductMonomialResults()
{
    static const std::vector<TypedResult> results = {
        {"x^{2}", "(x+1)(x-1)+1"},
        {"6a", "3(2a+3ab)-9ab"},
        {"a^{2}", "(a+b)(a-b)+b^{2}"},
        {"3a", "(6a^{2}+4a):2a-2"},
    };
    return results;
}

void BM_ExpressionsEqualProductsToMonomial(benchmark::State& state)
{
    RunEqual(state, ProductMonomialResults(), true);
}
BENCHMARK(BM_ExpressionsEqualProductsToMonomial);

void BM_ExpressionsEqualProducts(benchmark::State& state)
{
    RunEqual(state, ProductResults(), true);
}
BENCHMARK(BM_ExpressionsEqualProducts);

void BM_ExpressionsEqualProductsWrong(benchmark::State& state)
{
    RunEqual(state, WrongProductResults(), false);
}
BENCHMARK(BM_ExpressionsEqualProductsWrong);
// Term i of a sum of distinct terms: 2a^{2}, 3b^{2}, ..., then the same
// letters to the power 3, and so on.
std::string DistinctTerm(int64_t i)
{
    return std::to_string(i % 9 + 2) + static_cast<char>('a' + i % 26) + "^{" + std::to_string(i / 26 + 2) + "}";
}

// A sum of n distinct terms against the same terms in reverse order (equal),
// or with the last coefficient changed (not equal).
void BM_ExpressionsEqualDistinctTerms(benchmark::State& state, bool equal)
{
    const int64_t n = state.range(0);
    std::string sum;
    std::string reversed;
    for (int64_t i = 0; i < n; ++i) {
        sum += (i > 0 ? "+" : "") + DistinctTerm(i);
        const std::string term = !equal && i == n - 1 ? "1" + DistinctTerm(i) : DistinctTerm(i);
        reversed = term + (i > 0 ? "+" : "") + reversed;
    }
    ParsedPairs parsed;
    if (!ParseAndCheck(state, {{sum, reversed}}, equal, parsed))
        return;
    for (auto _ : state)
        benchmark::DoNotOptimize(ExpressionsEqual(*parsed[0].second, *parsed[0].first, nullptr));
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK_CAPTURE(BM_ExpressionsEqualDistinctTerms, equal, true)
    ->Arg(8)
    ->Arg(64)
    ->Arg(512)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ExpressionsEqualDistinctTerms, unequal, false)
    ->Arg(8)
    ->Arg(64)
    ->Arg(512)
    ->Unit(benchmark::kMicrosecond);

// The worst a learner can type: a long sum and a power that rewrites badly.
void BM_ExpressionsEqualHostile(benchmark::State& state)
{
    std::string longSum = "x";
    for (int i = 0; i < 100; ++i)
        longSum += "+x";
    ParsedPairs parsed;
    if (!ParseAndCheck(state, {{"101x", longSum}}, true, parsed)
        || !ParseAndCheck(state, {{"1", "(x+1)^{-2}"}, {"x", "(x+1)^{8}"}}, false, parsed))
        return;
    for (auto _ : state) {
        for (const auto& [right, typed] : parsed)
            benchmark::DoNotOptimize(ExpressionsEqual(*typed, *right, nullptr));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(parsed.size()));
}
BENCHMARK(BM_ExpressionsEqualHostile);

// Powers of sums expanded by the product formulas (rules 28, 29, 35 and 26):
// provable ones, and large ones that grow as 2^{n} terms until the work
// bounds of the normal form end them.
void BM_ExpressionsEqualPowersOfSums(benchmark::State& state)
{
    RunEqual(state, {{"x^{3}", "(x-2)^{3}+6x^{2}-12x+8"}, {"a^{2}", "(a+b)^{2}-2ab-b^{2}"}, {"x^{2}", "(x+3)(x-3)+9"}}, true);
}
BENCHMARK(BM_ExpressionsEqualPowersOfSums);

void BM_ExpressionsEqualLargePowersOfSums(benchmark::State& state)
{
    RunEqual(state, {{"a", "(a+b)^{12}"},
                     {"a", "(a+b+c)^{9}"},
                     {"a", "(x+1)^{64}"},
                     {"a", "(a+b)^{1000000}"},
                     {"a", "(a+b)^{9223372036854775807}"}},
             false);
}
BENCHMARK(BM_ExpressionsEqualLargePowersOfSums)->Unit(benchmark::kMillisecond);

}  // namespace
