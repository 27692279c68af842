#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kolvik {

// A text without the brackets nothing needs: those whose text, taken away,
// the parser reads as the same expression, the bracket's content standing
// where the bracket stood (a monomial's factors among the product's own),
// as the answer form counts them and more (AnswerWriting.h):
// - a bracket directly in another bracket (`((x+1))`), around a whole
//   expression, side of a relation or item (`(3x)=5`, `(-10b-15)=9+5b`);
// - around a lone value: a number, a letter, a fraction, a mixed number, a
//   power, or factors written side by side (`3a`, `3(6-9w)`), signed where
//   a sign may stand without it:
//   - as the first term of a sum (`(-0,4)-7w`, `(3(6-9w))-3(5-8w)`), a
//     fraction's numerator or denominator, an expansion's or a reduction's
//     part (there unsigned: `{(x)/8}`), an exponent (`x^{(2)}`);
//   - among a product's factors or after a term's sign, unsigned
//     (`(15)y`, `2s-(8)v`, `*(x^{0})`, `-(3a)`), where the factors beside
//     it read so side by side (`2(x)`, not `2(3)` nor `x(2)`);
// - around a letter as a power's base (`(x)^{2}`).
// A divisor's bracket after ":" stays (a monomial divisor is written in
// brackets: `:(y)` as `:(3a)`), and so does a number's as a power's base
// (`(8)^{3}`, raised by the rule that raises a bracket). A bracket around a
// signed value after an operation's sign or a term's sign is needed
// (`2*(-3)`, `x-(-3)`), and so is one around a sum or around a product with
// an operation's sign as a term or a factor (`(75:3*186)-48`: the order of
// its operations).
struct TNeedlessBrackets {
    // A bracket's opening and closing places in the text as given.
    struct TPair {
        int32_t Open = 0;
        int32_t Close = 0;
    };
    std::string Text;              // the text without them
    std::vector<int32_t> Removed;  // their places in the text as given, ascending
    // Of the pairs taken away, those a type's own check may need, in the
    // order of their opening places: a pair around a part of a sum, a
    // product, a fraction, an expansion or a reduction that is no lone
    // number or letter (signed or not). Never one directly in another
    // bracket (that one stays), around the whole expression, a side or an
    // item, in an exponent, or around a letter as a power's base: taken
    // away or kept, the task's parts stand as they stood.
    std::vector<TPair> MayBeNeeded;
    // The place in the text as given of a place in Text.
    int32_t PlaceInGiven(int32_t place) const;
};

// The text without its needless brackets, with `keepPowerBases` but a
// letter's as a power's base, with `exponentsOnly` only those of exponents
// (`x^{(2)}`) and the one around the whole expression, with `writings` also
// the writings of a value that reads the same without them but may be a
// type's matter: the program's own writings of a signed first factor where
// a sign may lead (`(-a^{2})*a^{3}`) and of a power as a divisor
// (`:(y^{16})`), and a bracket around a group of a sum's items, the first
// or after a "+" (`(5x-3)+2`, `3a+(a-b)`, not `3a-(a-b)`), or around a
// sum as a fraction's whole numerator or denominator (`{(-2b-6)/5}`).
// The text as given where it does not parse (or holds input boxes).
TNeedlessBrackets WithoutNeedlessBrackets(const std::string& text, bool keepPowerBases = false,
                                          bool exponentsOnly = false, bool writings = false);

}  // namespace kolvik
