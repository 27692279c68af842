#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace kolvik {

// Whether a step's text can be read again: it parses; or, as the step of
// rule 17 writes it, each operation sign with its number ("{sign@number}"),
// it reads as such (ReadsAsNumberedOperations).
bool StepTextReads(const std::string& text, int32_t ruleCode);
// Whether a result's text, as the step's editor leaves it once the input is
// accepted (its empty boxes and templates dropped), reads.
bool ResultTextReads(const std::string& text, int32_t ruleCode);

// Rule 17 writes each operation sign of the expression with its number,
// "{sign@number}" (in input modes 1 and 2 the number in its box), which no
// expression is: the text reads as such when every group of that form,
// taken back to its sign, leaves an expression that parses.
bool ReadsAsNumberedOperations(const std::string& text);

// A result the learner typed into a step's boxes whose text does not parse,
// written so that it does. The rule's check judges each box's content as a
// value standing whole in its place; it may be written so that, beside what
// stands around it, it reads as no such value (a fraction as a power's base,
// `-?{4/2}?^{2}`; a sign typed before the sign the box asks for, `2s?+-?(`).
// Each box whose content does not read where it stands (beside the other
// boxes' contents of `rightText`, the rule's own result with the same boxes,
// when it has them; else beside the learner's) is written in the first of
// these writings that reads with its value standing whole (a sub-expression
// of the parse) where the rule's own content stands in the rule's result
// (under parents of the same kinds, at the same indexes: `9{6/1}`'s whole
// part typed `{9/1}` is not bracketed into a factor): where signs are
// typed just before the box, outside it, and the rule's result has none
// there, those signs and the content's joined into one sign in the box
// (`+?-7?` as `?-7?`, not `+(-7)`); its runs of "+" and "-" as one sign
// ("-" for an odd number of "-"), the value (past an operation sign "*" or
// ":" the content starts with) in brackets, its signs so joined in
// brackets. The text
// as given when it parses; nullopt when some box reads in none of these
// writings, or the rewritten boxes together do not. The text is read as
// the editor leaves it (ResultTextReads); its empty boxes stay.
std::optional<std::string> ReadableResultText(const std::string& text, const std::string& rightText);

}  // namespace kolvik
