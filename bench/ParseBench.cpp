// Parsing, printing and evaluating typical task texts.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "model/Avaldis.h"
#include "model/AvaldisParser.h"

namespace {

using namespace kolvik;

// Texts of the kinds the tasks and the learners' steps hold.
const std::vector<std::string>& TaskTexts()
{
    static const std::vector<std::string> texts = {
        "{12/18}",                          // reduce a fraction
        "3{1/4}+2{5/6}-1{1/3}",             // mixed numbers
        "1,25+0,75*4-2,5:0,5",              // decimals
        "(1,5-{1/2})*[3-(2+4)]:2",          // order of operations
        "{(-2)^{3}/4}+{3/8}",               // powers in fractions
        "2x^{2}-3x+5-x^{2}+4x-1",           // collect like terms
        "(a+b)^{2}",                        // product formula
        "(2x-3)(x+4)-2(x^{2}-1)",           // multiply polynomials
        "4a^{5}b^{2}:(-2a^{3}b)",           // divide monomials
        "2^{3}*2^{-1}:2^{2}",               // powers with the same base
        "3(x-2)=2x+5",                      // linear equation
        "{2x-1/3}-{x+2/4}=1",               // equation with fractions
        "x-{1/2}<=2,5",                     // inequality
        "2x+y=5&x-y=1",                     // system
        "2x=4|:2",                          // pending both-sides action
        "{1/2} {2/3} {3/4}",                // numbers to compare
    };
    return texts;
}

void BM_Parse(benchmark::State& state)
{
    const auto& texts = TaskTexts();
    for (auto _ : state) {
        for (const auto& text : texts) {
            auto tree = ParseAvaldis(text);
            benchmark::DoNotOptimize(tree.get());
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(texts.size()));
}
BENCHMARK(BM_Parse);

void BM_Print(benchmark::State& state)
{
    std::vector<std::unique_ptr<TAvaldis>> trees;
    for (const auto& text : TaskTexts()) {
        trees.push_back(ParseAvaldis(text));
    }
    for (auto _ : state) {
        for (const auto& tree : trees) {
            std::string text = tree->GetText();
            benchmark::DoNotOptimize(text.data());
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(trees.size()));
}
BENCHMARK(BM_Print);

// The numeric trees, and the sides of relations, evaluated exactly.
void BM_Evaluate(benchmark::State& state)
{
    std::vector<std::unique_ptr<TAvaldis>> trees;
    std::vector<const TAvaldis*> numeric;
    for (const auto& text : TaskTexts()) {
        trees.push_back(ParseAvaldis(text));
        const TAvaldis* tree = trees.back().get();
        if (tree->IsNumeric()) {
            numeric.push_back(tree);
        } else if (tree->Is<TVorrand>()) {
            numeric.push_back(tree->GetLeftSide());
            numeric.push_back(tree->GetRightSide());
        }
    }
    for (auto _ : state) {
        for (const TAvaldis* node : numeric) {
            TSmartArv value = node->Evaluate();
            benchmark::DoNotOptimize(value);
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(numeric.size()));
}
BENCHMARK(BM_Evaluate);

// The whole round: parse, print back, evaluate what has a value.
void BM_ParsePrintEvaluate(benchmark::State& state)
{
    const auto& texts = TaskTexts();
    for (auto _ : state) {
        for (const auto& text : texts) {
            auto tree = ParseAvaldis(text);
            std::string printed = tree->GetText();
            benchmark::DoNotOptimize(printed.data());
            if (tree->IsNumeric()) {
                TSmartArv value = tree->Evaluate();
                benchmark::DoNotOptimize(value);
            }
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(texts.size()));
}
BENCHMARK(BM_ParsePrintEvaluate);

}  // namespace
