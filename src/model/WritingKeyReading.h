#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "model/Arithmetic.h"

namespace kolvik {

class TAvaldis;

}  // namespace kolvik

namespace kolvik::writing_keys {

// The reading of a tree both writing keys share (model/WritingKeys.h): the
// numbers written with numbers alone, the forms they are written in, a
// fraction's parts as written, and the walk over what is no number.

// A number written with numbers alone: a number, a fraction or a mixed
// number of them, signed or in brackets, or a whole number and a proper
// fraction of its sign added (the mixed number they make); its value.
std::optional<TSmartArv> NumberWritten(const TAvaldis& node);

// The form a number is written in: 'i' an integer, 'd' a decimal, 'f' a
// fraction, 'm' a mixed number; brackets and signs around it take its own.
char WrittenForm(const TAvaldis& node);

// A whole number written as one (its digits, a decimal of zeros, signed or
// in brackets), its value; not a fraction whose value is whole: `{8/4}+{3/4}`
// adds two fractions, `2+{3/4}` writes a mixed number.
std::optional<TSmartArv> WholeWritten(const TAvaldis& node);

// A product of signs and one factor: the factor, and whether the signs make
// it negative. None where it holds another factor, a sign after its factor
// or an empty place.
struct TSignedFactor {
    bool Negative = false;
    const TAvaldis* Factor = nullptr;
};
std::optional<TSignedFactor> SignsAndOneFactor(const TAvaldis& product);

// A fraction of numbers as written, its numerator and denominator (signed),
// whose value is neither whole nor written in lowest terms: in brackets or
// behind signs, a mixed number whose fraction part is so (`0{2/4}` is
// `{2/4}`, `1{2/4}` is `{6/4}`), or a whole number and such a fraction of
// its sign added (`7+{2/6}` is `7{2/6}`).
std::optional<std::pair<int64_t, int64_t>> UnreducedParts(const TAvaldis& node);
// The parts of every such fraction, its value whole or in lowest terms too.
std::optional<std::pair<int64_t, int64_t>> FractionParts(const TAvaldis& node);

// A fraction's key by its parts: the tag, its sign and its parts' values,
// then `after`.
std::string PartsKey(std::pair<int64_t, int64_t> parts, const std::string& tag, const std::string& after = "");
// An unreduced fraction's key ("u" and its parts); none for another node.
std::optional<std::string> UnreducedFractionKey(const TAvaldis& node);

// A number's key: the tag, then its value as a fraction in lowest terms.
std::string ValueKey(TSmartArv value, char tag);

// The node without the signs before it (a product of a sign and one
// factor, in brackets or not); `negative` turns for each "-".
const TAvaldis& Unsigned(const TAvaldis& node, bool& negative);

// The walk both keys take over a tree: a letter by its name, a power by its
// base and exponent, a bracket holding a value apart by the value (around a
// sum, the sum kept whole), a sum by its terms in their order, a fraction
// with its parts' signs before it, a relation or a system by its parts.
// Each key reads the numbers and products its own way first (OwnKey), and
// may read a sum's terms together (TermKeys).
class TWritingKeyWalk {
public:
    std::string Of(const TAvaldis& node) const;

protected:
    TWritingKeyWalk() = default;
    ~TWritingKeyWalk() = default;
    TWritingKeyWalk(const TWritingKeyWalk&) = default;
    TWritingKeyWalk& operator=(const TWritingKeyWalk&) = default;

    // The node's key where the key reads it its own way; nullopt for the
    // walk's.
    virtual std::optional<std::string> OwnKey(const TAvaldis& node) const = 0;
    // A sum's terms' keys, in their order: each term's.
    virtual std::vector<std::string> TermKeys(const TAvaldis& sum) const;

private:
    std::string SumKey(const TAvaldis& sum) const;
};

}  // namespace kolvik::writing_keys
