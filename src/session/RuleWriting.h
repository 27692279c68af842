#pragma once

#include <cstddef>
#include <cstdint>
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
// helps' own steps reach and the type's rules go on from it. The numbers'
// readers and the writings' keys are the model's (model/NumberWritings.h,
// model/WritingKeys.h).

// The typed result's boxes beside the rule's own result (`rightText`, its
// boxes holding their right contents, with the same text outside them),
// judged once by their values: the one judgement of a typed result a
// confirmation reads. A unit (a box, a sign box together with the box it
// is the sign of, also past factors the rule writes between them, a
// power's base box with its exponent's box; signs typed just before it
// outside taken in) is judged as a value standing whole in its place, as
// the rules' checks judge it: alone, or where it reads only in its place
// (a mixed number's whole part, a sign before a bracket), in the rule's own
// result with it as the learner typed it; a power's base box always as the
// base whole (`x^{1}` and `6` are `(x^{1})^{6}`, the rule's `x^{6}`). The texts line up when they have the same boxes
// and the same text outside them but for signs typed before a box.
//
// Each unit is then written as typed, as the rule writes it, or with its
// numbers written plain (NumbersWrittenPlain); Text() is the text to take.
class TResultWritings {
public:
    enum class EKind {
        Same,       // the rule's own content
        RuleValue,  // the rule's value, computed no further than the rule writes it
        Computed,   // the rule's value, with fewer operations left than the rule writes
        Other,      // another value, or none that reads
    };
    enum class EWriting {
        Typed,  // as the learner typed it
        Rules,  // as the rule writes it
        Plain,  // its numbers written plain
    };
    struct TUnit {
        // One box; a sign box and the box after it (past the factors the
        // rule writes between them: `?-?5*?9?`); a power's base box and its
        // exponent's box after it (the sign box before them too).
        std::vector<std::size_t> Boxes;
        EKind Kind = EKind::Same;
        // The rule's own value in a writing a learner uses (LearnersWritingKey).
        bool LearnersWriting = false;
        EWriting Writing = EWriting::Typed;
        // The unit's contents with each number written plain (the signs typed
        // before it taken in); empty where that changes nothing.
        std::vector<std::string> Plain;
    };

    TResultWritings(const std::string& typedText, const std::string& rightText, const TProblemContext* problem);

    // The texts line up.
    bool Judged() const { return judged_; }
    const std::vector<TUnit>& Units() const { return units_; }

    // The typed text as the checks read it: each power's base box as the
    // base whole, in brackets (`z^{2}` typed as the base of the exponent 7
    // is `(z^{2})^{7}`); the typed text where the texts do not line up.
    std::string TypedAsRead() const;
    // The text to take: each unit in its writing (the rule's writing with
    // its empty templates dropped and without the signs typed before it).
    std::string Text() const;
    // The typed text read by value, where every unit that differs holds the
    // rule's value: a unit of the rule's value computed no further than the
    // rule writes it (a learner's writing of it, a sum's terms in another
    // order, `{6x/2}` for `3x`) as the rule writes it; one computed further
    // with its numbers written plain (`-08b^{15}` as `-8b^{15}` where the
    // rule writes `(-2)^{3}b^{15}`).
    // False, nothing changed: a unit holds another value, or the text
    // stays the typed one.
    bool ReadByValue();
    // Every unit that differs from the rule's holds the rule's value: in a
    // learner's writing, computed no further than the rule writes it, or
    // computed further.
    bool HoldsTheRulesValue() const;
    // Every unit of the rule's value computed no further than the rule
    // writes it as the rule writes it. False: nothing changed.
    bool WriteRulesWriting();
    // The units that differ from the rule's, hold no value of the rule's
    // computed no further and are not written as the rule writes them (a
    // value computed further, or another the check took), written plain.
    // False: nothing changed.
    bool WriteKeptPlain();
    // The first box of the units WriteKeptPlain writes; none when there is none.
    std::optional<std::size_t> FirstKeptBox() const;

    // The unit's sign box (a term's or an operation's sign before its value)
    // holds what the rule's does: the unit's writing shown to the learner
    // goes into the box after it.
    bool SignBoxAsTheRules(const TUnit& unit) const;
    // The rule's writing of the unit as a learner types it into the box it
    // is shown for (the unit's first, or the one after a sign box filled as
    // the rule does, which is left out): the boxes' right contents with the
    // rule's text between them, a power's base box and its exponent as the
    // power (`b^{12}`, `(-2)^{3}`), empty templates dropped.
    std::string RulesWriting(const TUnit& unit) const;
    // The box RulesWriting is shown for.
    std::size_t ShownBox(const TUnit& unit) const;

    // Whether the typed result, where every unit that differs writes the
    // rule's own value in writings a learner uses (TUnit::LearnersWriting),
    // shows what the rule does to the step's source. It does where the
    // rule's result is more than the source in another such writing (a
    // number computed, a term moved, a fraction reduced) and the typed
    // result is not the source in such a writing, or where the rule's
    // result is no expression (rule 17's order numbers). Where it is not (the rule's
    // point is a writing: a number's form, a fraction's sign, the factors'
    // order, a power's exponent of one), it does where it is the rule's
    // result but for its notation (runs of signs, a needless "+", leading
    // zeros, a decimal's zeros, brackets around a lone value), or is not
    // the source typed back as the source's notation leaves it (the same
    // numbers in the same forms, the same factors in the same order:
    // WrittenFormsKey; `{8/2}` for rule 41's 4 from `{4/1}` is another
    // fraction); and never where it holds a kind of notation the rule takes
    // away (rule 16's brackets around a lone value, rule 21's needless "+").
    // In either case a result the keys take for the source is still no
    // source typed back where it holds a writing of the learner's own, which
    // neither the source nor the rule's result writes (as their notation
    // leaves them, it lies on no shortest way of edits from the source to
    // the rule's result): a fraction's signs (`{-13/-45}`), brackets before
    // a power's sign (`(x)^{3}`), `{4/2}` beside a fraction, `{2x/2}`, the
    // factors in another order or the sign elsewhere (`-x^{2}*2` from
    // `x^{2}(-2)`); but where the rule takes ones away, a one it holds
    // beyond the rule's result is (`1*x` at rule 44).
    bool ShowsTheRulesWork(const std::string& sourceText) const;
    // Whether the rule computes: its result writes a number (by its value,
    // without its sign) that the step's source does not, as often as it
    // does (rule 39's `z^{14}` from `(z^{2})^{7}`, rule 47's `1` from
    // `w^{0}`). A rule whose point is a writing writes the source's numbers
    // in another form or drops some (`2` for `{2/1}`, `-x` for `-1*x`, the
    // factors' order). False where either does not read.
    bool RuleComputes(const std::string& sourceText) const;

private:
    static void Classify(TUnit& unit, const TAvaldis& typed, const TAvaldis& right, const TProblemContext* problem);
    std::vector<std::string> TypedContents(const TUnit& unit) const;
    std::string UnitText(const TUnit& unit, const std::vector<std::string>& contents) const;
    std::string Context(const TUnit& unit) const;
    // A power's base box with its exponent's box after it.
    bool PowerUnit(const TUnit& unit) const;
    // The box whose content is the unit's value standing whole in its place,
    // read in brackets where it does not read so as typed: a power's base
    // (`x^{1}` typed as the base of `x^{6}` is `(x^{1})^{6}`), else the
    // unit's last box (the value after its sign).
    std::size_t WholeValueBox(const TUnit& unit) const;
    // Units that differ and are none of the rule's value computed no
    // further nor written as the rule writes them.
    static bool Kept(const TUnit& unit);

    TBoxedText typed_;
    TBoxedText right_;
    std::vector<std::string> signsBefore_;  // typed outside just before each box, beyond the rule's text
    std::vector<TUnit> units_;
    bool judged_ = false;
};

}  // namespace kolvik
