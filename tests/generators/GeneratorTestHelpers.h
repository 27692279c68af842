#pragma once

// Helpers of the generator tests: many seeded draws of one generator, and the
// value of a generated text with numbers put in for its letters.

#include <cstdint>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "generators/RandomSource.h"
#include "model/Arithmetic.h"
#include "model/AvaldisParser.h"

namespace kolvik::testing_generators {

using TGenerator = std::string (*)(int32_t);

// count texts of the generator at the level, from a fixed seed.
inline std::vector<std::string> Draws(TGenerator generator, int32_t level, int count = 400, uint32_t seed = 2026)
{
    SetRandomState(seed + static_cast<uint32_t>(level) * 7919u);
    std::vector<std::string> texts;
    for (int i = 0; i < count; ++i)
        texts.push_back(generator(level));
    return texts;
}

// The expression before the first ";".
inline std::string Expression(const std::string& text)
{
    return text.substr(0, text.find(';'));
}

// Every integer written in the text (signs ignored), in order.
inline std::vector<int64_t> Integers(const std::string& text)
{
    std::vector<int64_t> numbers;
    const std::regex number("[0-9]+");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), number); it != std::sregex_iterator(); ++it)
        numbers.push_back(std::stoll(it->str()));
    return numbers;
}

// The denominators of the "{n/d}" fractions of the text.
inline std::vector<int64_t> Denominators(const std::string& text)
{
    std::vector<int64_t> result;
    const std::regex fraction("\\{[^{}/]*/([0-9]+)\\}");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), fraction); it != std::sregex_iterator(); ++it)
        result.push_back(std::stoll((*it)[1].str()));
    return result;
}

// The value of an expression with each letter replaced by "(" value ")".
inline TSmartArv ValueAt(const std::string& expression, const std::map<char, int64_t>& values)
{
    std::string text;
    for (char c : expression) {
        const auto found = values.find(c);
        text += found == values.end() ? std::string(1, c) : "(" + std::to_string(found->second) + ")";
    }
    return ParseAvaldis(text)->Evaluate();
}

// The two sides of a relation and its sign ("=", "<", "<=", ">", ">=").
struct TRelation {
    std::string Left;
    std::string Sign;
    std::string Right;
};
inline TRelation SplitRelation(const std::string& text)
{
    const std::size_t at = text.find_first_of("<>=");
    if (at == std::string::npos)
        return {text, "", ""};
    const std::size_t length = (text[at] != '=' && at + 1 < text.size() && text[at + 1] == '=') ? 2 : 1;
    return {text.substr(0, at), text.substr(at, length), text.substr(at + length)};
}

// left - right of an equation with numbers put in for its letters.
inline TSmartArv Difference(const std::string& equation, const std::map<char, int64_t>& values)
{
    const TRelation r = SplitRelation(equation);
    TSmartArv value = ValueAt(r.Left, values);
    value.Sub(ValueAt(r.Right, values));
    return value;
}

inline std::set<char> Letters(const std::string& text)
{
    std::set<char> letters;
    for (char c : text) {
        if (c >= 'a' && c <= 'z')
            letters.insert(c);
    }
    return letters;
}

}  // namespace kolvik::testing_generators
