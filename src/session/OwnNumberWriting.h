#pragma once

#include <optional>
#include <string>

namespace kolvik {

// A box's content as a writing of one number, written plain: brackets
// around a value dropped (`(2)`, `-({1/2})`), each run of signs joined into
// one sign ("-" for an odd number of "-": `+-7`, `--7`; a "+" the content
// starts with stays on a number that is not negative, `+(7)` is `+7`), the
// signs of a fraction's numerator and denominator taken before it
// (`{-23/1}`), and a fraction of whole numbers whose value is whole written
// as that number (`{14/2}`, `{7/1}`); zero has no sign. An operation sign
// "*" or ":" the content starts with (the one that joins it to the factor
// before it) stays before it. The numbers' own writings are kept: a
// decimal, a fraction that is not whole, a mixed number (its parts digits
// only). nullopt where the content is no writing of one number (a letter,
// an operation between numbers, a mixed number with a sign inside, a
// bracket not closed, nothing).
std::optional<std::string> PlainNumberWriting(const std::string& content);

// The typed result's boxes that hold a writing of one number not written
// plain (PlainNumberWriting), beside the rule's own result (`rightText`, its
// boxes holding their right contents, with the same text outside them; else
// nothing is changed). Where the rule's own content of the box writes the
// same number, the box takes the rule's own content (`?{14/2}?` where the
// rule writes `?7?`, `?+-2?` where it writes `?(-2)?`; its empty templates
// dropped). Where the rule writes something else there (a computation whose
// value the learner wrote at once in brackets, `?({2/3})?` for
// `?{7+1/12}?`) and the box stands alone (a whole side or a bracket's whole
// inside), the result is refused: the learner is told to write the number
// plain. Other boxes (a computation, letters, a number written plain, one
// beside other contents) keep what the learner wrote.
struct TOwnNumberWritings {
    std::string Text;      // the text with the boxes taken; the text as given where Refused
    bool Refused = false;
};
TOwnNumberWritings OwnNumberWritings(const std::string& text, const std::string& rightText);

// Whether some box of the text holds a writing of one number that is not
// written plain: only then may WithOwnNumberWritings change it.
bool HasOtherNumberWriting(const std::string& text);

}  // namespace kolvik
