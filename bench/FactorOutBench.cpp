// Where rule 53 can take a common factor out of a long sum: the search for
// factorable terms on sums of 200 terms.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "model/Avaldis.h"
#include "model/AvaldisParser.h"
#include "rules/Rule.h"
#include "rules/algebra/RuleTooSulgudeEtte.h"

namespace {

using namespace kolvik;

// count terms: term(i) for i = 0 .. count - 1, joined by "+".
template <class Term>
std::string SumOf(int count, Term term)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += (i > 0 ? "+" : "") + term(i);
    return text;
}

void RunSearch(benchmark::State& state, const std::string& text)
{
    const std::unique_ptr<TAvaldis> expression = ParseAvaldis(text);
    TRuleTooSulgudeEtte rule(nullptr);
    for (auto _ : state)
        benchmark::DoNotOptimize(FindRuleSelections(rule, *expression));
}

// Ones with a lone letter now and then (a to y, each once): no set of terms
// has a common factor.
std::string Filler(int i)
{
    return i % 8 == 7 ? std::string(1, static_cast<char>('a' + i / 8)) : std::string("1");
}

// Every set of terms is refused.
void BM_FactorOut200TermsNowhere(benchmark::State& state)
{
    RunSearch(state, SumOf(200, Filler));
}
BENCHMARK(BM_FactorOut200TermsNowhere)->Unit(benchmark::kMicrosecond);

// The only factorable pair is the last two terms.
void BM_FactorOut200TermsLastPair(benchmark::State& state)
{
    RunSearch(state, SumOf(198, Filler) + "+2z+4z");
}
BENCHMARK(BM_FactorOut200TermsLastPair)->Unit(benchmark::kMicrosecond);

// Distinct primes: every term could share a factor with another one, and no
// two do, so every pair is tried.
void BM_FactorOut200TermsPrimes(benchmark::State& state)
{
    std::vector<int> primes;
    for (int n = 2; primes.size() < 200; ++n) {
        bool prime = true;
        for (int p : primes)
            prime = prime && n % p != 0;
        if (prime)
            primes.push_back(n);
    }
    RunSearch(state, SumOf(200, [&](int i) { return std::to_string(primes[static_cast<std::size_t>(i)]); }));
}
BENCHMARK(BM_FactorOut200TermsPrimes)->Unit(benchmark::kMicrosecond);

// The whole sum is factorable: found before any set of terms is tried.
void BM_FactorOut200TermsWholeSum(benchmark::State& state)
{
    RunSearch(state, SumOf(200, [](int i) { return std::to_string(2 * (i + 1)) + "x"; }));
}
BENCHMARK(BM_FactorOut200TermsWholeSum)->Unit(benchmark::kMicrosecond);

}  // namespace
