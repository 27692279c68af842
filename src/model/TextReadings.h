#pragma once

#include <string>

namespace kolvik {

// Readings of a learner's typed text beside a rule's, on the text alone:
// what a rule's working leaves between factors, brackets a learner means
// where the notation has none, the text as its notation alone leaves it,
// and whether a text lies between a step's source and the rule's result.
// The session judges a typed result with these (session/RuleWriting.h).

// The text without its empty factor slots, as a rule's working writes them
// between factors (`?4?*??*?4?`): each with the "*" that joins it.
std::string WithoutEmptySlots(const std::string& text);

// The text without the spaces typed in its boxes: a space a learner types
// writes nothing (` 2`), while one the text holds outside its boxes, the
// rule's or the task's own, separates a row's elements (`{?9?/24} {?8?/24}`).
std::string WithoutSpacesInBoxes(const std::string& text);

// A fraction written as a power's base without brackets (`{3/1}^{2}`), in
// them, as a learner means it.
std::string FractionBasesBracketed(const std::string& text);
// A mixed number of digits written before a power's sign without brackets
// (`1{3/10}^{2}`, which reads as no value: a mixed number's fraction is no
// base), in them (`(1{3/10})^{2}`): the writing of a mixed number's power.
std::string MixedNumberBasesBracketed(const std::string& text);

// A signed factor after "*" or ":" without brackets (`2*-3`, `a:-{1/2}`),
// in them, as a learner means it: its signs and a number, a fraction, a
// mixed number or a letter, with its power.
std::string SignedFactorsBracketed(const std::string& text);

// The text as its notation alone leaves it: runs of signs joined, a "+"
// nothing needs, leading zeros, a decimal's zeros at its end and brackets
// around a lone value taken away, twice over (a bracket dropped may leave
// a run of signs).
std::string NotationFree(const std::string& text);

// The text without a factor one or an exponent one: `1x`, `1*x` and
// `x^{1}` as `x`. A one that is a number of its own (`2+1`, `21x`, `1,5x`,
// `{1/x}`) stays.
std::string WithoutOnes(const std::string& text);

// Whether a typed text holds a kind of notation (a run of signs, a needless
// "+", leading zeros, a decimal's zeros, brackets around a lone value) that
// the rule takes away, more of it than the rule's result: the source holds
// more of it than the result (brackets the result needs where the source
// had none, `-9(0)` from `-9({0/2})`, are no such kind).
bool HoldsNotationTakenAway(const std::string& typed, const std::string& source, const std::string& result);

// Whether a text holds nothing but what the source or the rule's result
// write, as their notation leaves them (but for the kinds of notation the
// rule takes away, its work: `1+{1/9}` is no writing of `1-(-{1/9})` for
// rule 1), and is not the result: it lies on a shortest way of edits from
// the source to the result, the rule's changes undone where it differs from
// the result, so that it writes there what the source writes (each run of
// it a common subsequence with the result leaves out stands in the source,
// as their notation leaves them; `2*4` in `-2*4a^{8}` does not, for `-8a^{8}`
// from `(-2a^{4}z)*4a^{4}`). A writing of the learner's own there (a fraction's
// signs, `{8/2}` for `{4/1}`'s 4, brackets before a power's sign, `{2x/2}`,
// another factor order or place of a sign) lies on none. Where the rule
// takes ones away (rules 44 and 46), a text that holds more of them than
// the result is the rule's work not done (`1*x`). Differences too spread to
// count leave the judgement to the keys: between.
bool BetweenSourceAndResult(const std::string& typed, const std::string& source, const std::string& result);

// A box content that is a sign alone (or nothing, which reads as "+").
bool SignAlone(const std::string& content);

}  // namespace kolvik
