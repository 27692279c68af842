#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "model/AvaldisStrings.h"

namespace kolvik {

class TAvaldis;
class TProblemContext;

// How a learner's typed result is written beside the rule's own result.
// The rule's check decides whether a result is right; these decide how a
// right result is written, so that the learner's state is the one the
// helps' own steps reach and the type's rules go on from it.

// A text as the parser reads it where a learner wrote a number otherwise
// than it is written: each run of "+" and "-" as one sign ("-" for an odd
// number of "-": `+-9` is -9, `--9` is 9) and a number without leading
// zeros (`02` is 2, `00,5` is 0,5). Nothing else is changed.
std::string ReadableNumbers(const std::string& text);

// A box's content as a writing of one number, written plain: brackets
// around a value dropped (`(2)`, `-({1/2})`), each run of signs joined into
// one sign, the signs of a fraction's numerator and denominator taken
// before it (`{-23/4}`); zero has no sign. An operation sign "*" or ":"
// the content starts with stays before it. The numbers' own writings are
// kept: a decimal, a fraction (whole or not), a mixed number (its parts
// digits only). nullopt where the content is no writing of one number (a
// letter, an operation between numbers, a mixed number with a sign inside,
// a bracket not closed, nothing).
std::optional<std::string> PlainNumberWriting(const std::string& content);
// A box's content as a writing of one whole number (PlainNumberWriting, its
// value whole: `08`, `(8)`, `+-8`, `8,0`, `{16/2}`), written as its digits,
// a minus before a negative one; nullopt where it is none.
std::optional<std::string> WholeNumberDigits(const std::string& content);

// The operations the tree writes: a sum of n terms or a product of n
// factors n - 1 besides its parts', a power one, a fraction one unless it
// is a number (a fraction of two numbers, signed or not); numbers, letters,
// signs, mixed numbers of numbers and brackets none of their own.
int32_t OperationCount(const TAvaldis& node);

// The tree as the writings a learner uses of one value write it alike:
// brackets that only hold a value apart; a number as an integer, a decimal,
// a fraction whose value is whole or that is in lowest terms, or a mixed
// number (whatever the form of its parts), and a whole number and a proper
// fraction of one sign added (`3+{6/13}`), as its value; the signs of a
// fraction's parts and of a term folded into its value; a product's
// factors in any order, with or without "*", a letter's factors as its
// power (`y*5`, `5*y` and `5y`; `z*z` and `z^{2}`). A fraction not in its
// lowest terms, two numbers to multiply, a letter's power of 0, the order
// of a sum's terms and the sides of a relation keep what they are.
std::string LearnersWritingKey(const TAvaldis& node);
// The tree as its notation alone leaves it apart: each number by its form
// (an integer, a decimal, a fraction, a mixed number, or a whole number and
// a proper fraction added) and value, however its signs, brackets and
// zeros are written; a product's factors in their order, each as written.
// Two trees alike so write the same numbers in the same forms and the
// same factors in the same order (`(7)` and `7`; not `{7/1}` and `7`, nor
// `z*z` and `z^{2}`).
std::string WrittenFormsKey(const TAvaldis& node);

// The typed result's boxes beside the rule's own result (`rightText`, its
// boxes holding their right contents, with the same text outside them). A
// box (a sign box together with the box it is the sign of, signs typed
// just before it outside taken in) is judged as a value standing whole in
// its place, as the rules' checks judge it: alone, or where it reads only
// in its place (a mixed number's whole part, a sign before a bracket), in
// the rule's own result with it as the learner typed it. The texts line up
// when they have the same boxes and the same text outside them but for
// signs typed before a box.
class TResultWritings {
public:
    enum class EKind {
        Same,       // the rule's own content
        RuleValue,  // the rule's value, computed no further than the rule writes it
        Computed,   // the rule's value, with fewer operations left than the rule writes
        Other,      // another value, or none that reads
    };
    struct TUnit {
        std::vector<std::size_t> Boxes;  // one box, or a sign box and the box after it
        EKind Kind = EKind::Same;
        // The rule's own value in a writing a learner uses (LearnersWritingKey).
        bool LearnersWriting = false;
    };

    TResultWritings(const std::string& typedText, const std::string& rightText, const TProblemContext* problem);

    // The texts line up.
    bool Judged() const { return judged_; }
    const std::vector<TUnit>& Units() const { return units_; }
    // The typed text with the units of the kind written as the rule writes
    // them (its empty templates dropped; the signs typed before them
    // outside dropped with them).
    std::string WithRulesWriting(EKind kind) const;
    // The typed text read by value where every unit that differs holds the
    // rule's value: a unit in a writing a learner uses written as the rule
    // writes it, another of the rule's value (or computed further) as its
    // plain number writing where it is a number, else as typed. The typed
    // text where a unit holds another value.
    std::string WithValuesRead() const;
    // The typed text with the unit's content replaced (its signs typed
    // before it outside taken in).
    std::string WithUnitContent(const TUnit& unit, const std::vector<std::string>& contents) const;
    // The unit's typed contents, box by box (the signs typed before its
    // first box outside taken in).
    std::vector<std::string> TypedContents(const TUnit& unit) const;
    // Whether the typed result, where every unit that differs writes the
    // rule's own value in writings a learner uses (TUnit::LearnersWriting),
    // shows what the rule does to the step's source. It does where the
    // rule's result is more than the source in another such writing (a
    // number computed, a term moved, a fraction reduced). Where it is not
    // (the rule's point is a writing: a number's form, a fraction's sign,
    // the factors' order, a power's exponent of one), it does where it is
    // the rule's result but for its notation (runs of signs, a needless
    // "+", leading zeros, a decimal's zeros, brackets around a lone value),
    // or is not the source typed back as the source's notation leaves it
    // (the same numbers in the same forms, the same factors in the same
    // order: WrittenFormsKey; `{8/2}` for rule 41's 4 from `{4/1}`); and
    // never where it holds a kind of notation the rule takes away (rule
    // 16's brackets around a lone value, rule 21's needless "+").
    bool ShowsTheRulesWork(const std::string& sourceText) const;
    // The first box of the units that differ and are of none of the kinds
    // given; none when there is none.
    std::optional<std::size_t> FirstBoxNotOf(std::initializer_list<EKind> kinds) const;

private:
    static void Classify(TUnit& unit, const TAvaldis& typed, const TAvaldis& right, const TProblemContext* problem);
    std::string Text(const std::vector<bool>& ruleWriting) const;
    std::string Context(const TUnit& unit) const;

    TBoxedText typed_;
    TBoxedText right_;
    std::vector<std::string> signsBefore_;  // typed outside just before each box, beyond the rule's text
    std::vector<TUnit> units_;
    bool judged_ = false;
};

}  // namespace kolvik
