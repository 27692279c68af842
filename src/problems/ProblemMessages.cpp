/*
 * Maps a problem type and a message code to a text, and throws the refusals that carry such texts.
 * GetProblemMessage is the central lookup, and both the unsolvable-task text and the out-of-form
 * text are composed through it. The unsolvable path goes from the type to its code in a constant
 * table, then to the text, with a general text as the fallback.
 */
#include "problems/ProblemMessages.h"

#include <array>
#include <cstddef>
#include <string>

#include "model/Exception.h"
#include "problems/AnswerForm.h"
#include "problems/ProblemException.h"
#include "texts/ProblemTexts.h"
#include "texts/keeled.h"

namespace kolvik {

namespace {

// Per problem type 0..60: the code of its "cannot be solved to the end" text.
constexpr std::array<int32_t, 61> UnsolvableCodes = {
    0,  -1, -1, -1, -1, 16, -1, -1, -1, 17, -1,  // 0..10
    25, 27, 20, 20, 20, 20, -1, -1, -1, -1,      // 11..20
    -1, 19, 19, 18, -1, -1, -1, -1, -1, -1,      // 21..30
    -1, 25, -1, 27, 23, 6,  -1, -1, -1, 26,      // 31..40
    30, 28, -1, -1, -1, -1, -1, -1, 6,  6,       // 41..50
    19, 18, 21, 21, 21, -1, 26, -1, 3,  16,      // 51..60
};


}  // namespace

std::string GetProblemMessage(int32_t problemType, int32_t code)
{
    const TextTableRef* ref = ProblemMessageTable(problemType);
    if (ref == nullptr)
        return Msg(52);
    if (code == EqualSidesCode)
        return EqualSidesText(problemType);
    switch (code) {
    case MixedNumberFormCode:
        return AddedMsg(TAddedMsg::MixedNumberForm);
    case ProductSignCode:
        return AddedMsg(TAddedMsg::ProductSign);
    case DecimalZerosCode:
        return AddedMsg(TAddedMsg::DecimalZeros);
    case NeedlessBracketCode:
        return AddedMsg(TAddedMsg::NeedlessBracket);
    case FractionSignCode:
        return AddedMsg(TAddedMsg::FractionSign);
    case LetterAloneCode:
        return LetterAloneText(problemType);
    case NeedlessPlusCode:
        return AddedMsg(TAddedMsg::NeedlessPlus);
    case ProductLeftCode:
        return AddedMsg(TAddedMsg::ProductLeft);
    case SumLeftCode:
        return AddedMsg(TAddedMsg::SumLeft);
    case PowerLeftCode:
        return AddedMsg(TAddedMsg::PowerLeft);
    default:
        break;
    }
    // A negative code wraps to a huge index, -1 to 4294967295, so the upper-bound test below
    // rejects it too.
    const auto index = static_cast<std::size_t>(static_cast<uint32_t>(code));
    // Both limits must hold, so a stated size larger than the real table cannot cause a read past
    // its end.
    if (index >= ref->size || index >= ref->table->size())
        throw ERangeError("no message " + std::to_string(code) + " for problem type " + std::to_string(problemType));
    return (*ref->table)[index];
}

bool IsAnswerFormCode(int32_t code)
{
    // The range runs from 1002 to 1010; a new form code outside it would not be recognised.
    // EqualSidesCode, 1000, stays out.
    return code == MixedNumberFormCode || (code >= ProductSignCode && code <= PowerLeftCode);
}

std::string AnswerOutOfFormTaskText(int32_t problemType, int32_t formCode, const std::string& answer)
{
    std::string text = AddedMsg(TAddedMsg::TaskAnswerOutOfForm);
    // Fills the first "%1" only; a text without one is kept as it is and does not show the answer.
    if (const std::size_t at = text.find("%1"); at != std::string::npos)
        text.replace(at, 2, answer);
    // An ordinary code outside the type's table raises ERangeError here, so callers should pass a
    // form code.
    const std::string form = GetProblemMessage(problemType, formCode);
    return form.empty() ? text : text + " " + form;
}

std::string EqualSidesText(int32_t problemType)
{
    return AddedMsg(problemType == 29 ? TAddedMsg::EqualSidesInequality : TAddedMsg::EqualSidesEquation);
}

int32_t UnsolvableMessageCode(int32_t problemType)
{
    // The table has 61 entries: type 60 gives 16, type 61 gives -1.
    if (problemType < 0 || problemType >= static_cast<int32_t>(UnsolvableCodes.size()))
        return -1;
    return UnsolvableCodes[static_cast<std::size_t>(problemType)];
}

std::string UnsolvableTaskText(int32_t problemType)
{
    const int32_t code = UnsolvableMessageCode(problemType);
    // Zero is a real code, held by type 0, so only negatives are skipped. An empty table text
    // falls through to the general one.
    if (code >= 0) {
        std::string text = GetProblemMessage(problemType, code);
        if (!text.empty())
            return text;
    }
    return AddedMsg(TAddedMsg::UnsolvableTask);
}

void RaiseUnsolvableTask(int32_t problemType)
{
    // The code may be -1 here; the text is then the general one.
    throw EUnsolvableTaskException(problemType, UnsolvableMessageCode(problemType), UnsolvableTaskText(problemType));
}

void RaiseTaskTooLong(int32_t problemType)
{
    throw ETaskTooLongException(problemType, TaskTooLongText());
}

std::string TaskTooLongText() { return AddedMsg(TAddedMsg::TaskTooLong); }

}  // namespace kolvik
