#include "problems/AnswerForm.h"

#include <charconv>
#include <cstddef>
#include <optional>
#include <system_error>

#include "model/AnswerWriting.h"
#include "model/Avaldis.h"
#include "problems/AnswerShapes.h"
#include "problems/ProblemDescriptor.h"
#include "problems/ProblemMessages.h"
#include "texts/keeled.h"

namespace kolvik {

namespace {

std::optional<int64_t> FirstIntegerParameter(const TTStrings& parameters)
{
    if (parameters.empty())
        return std::nullopt;
    const std::string& text = parameters.front();
    int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [last, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || last != end)
        return std::nullopt;
    return value;
}

bool HasFormShape(const TAnswerForm& row, const TAvaldis& answer, const TTStrings& parameters)
{
    const std::string letter = parameters.empty() ? std::string() : parameters.front();
    switch (row.Shape) {
    case TAnswerShape::None:
        return true;
    case TAnswerShape::OverDenominator: {
        const std::optional<int64_t> denominator = FirstIntegerParameter(parameters);
        return denominator && IsOverDenominator(answer, *denominator);
    }
    case TAnswerShape::Number:
        return IsAnswerNumber(answer, row.Numbers);
    case TAnswerShape::Polynomial:
        return IsCollectedPolynomial(answer);
    case TAnswerShape::PolynomialAsWritten:
        return IsCollectedPolynomial(answer, true);
    case TAnswerShape::Factored:
        return IsFactoredProduct(answer);
    case TAnswerShape::PowerResult:
        return IsPowerLawResult(answer);
    case TAnswerShape::CollectedRelation:
        return IsCollectedRelation(answer);
    case TAnswerShape::TermsMoved:
        return HasTermsMoved(answer);
    case TAnswerShape::NoFractions:
        return !HoldsFraction(answer);
    case TAnswerShape::LetterAgainstNumber:
        return IsLetterAgainstNumber(answer, row.Numbers);
    case TAnswerShape::DividedEquation:
        return IsDividedEquation(answer, row.Numbers);
    case TAnswerShape::Tidy:
        return IsTidy(answer);
    case TAnswerShape::ExpressedLetter:
        return IsExpressedLetter(answer, letter);
    case TAnswerShape::ExpressedTidy:
        return IsExpressedLetter(answer, letter) && IsTidy(*answer.GetRightSide());
    case TAnswerShape::SolvedSystem:
        return IsSolvedSystem(answer, row.Numbers);
    case TAnswerShape::NormalForm:
        return IsTwoLetterNormalForm(answer);
    case TAnswerShape::DecimalPlaces: {
        const std::optional<int64_t> places = FirstIntegerParameter(parameters);
        return places && IsDecimalOfPlaces(answer, *places);
    }
    }
    return true;
}

}  // namespace

TAnswerWritingFaults JudgedWritingFaults(const TAnswerForm& form, const TAvaldis& answer, const TAvaldis* task,
                                         const TTStrings& parameters)
{
    if (!form.Judged)
        return {};
    const bool placesKept = form.Shape == TAnswerShape::DecimalPlaces;
    TAnswerWritingFaults writing = AnswerWritingFaults(answer, task, parameters, placesKept);
    // The types that keep the task's terms judge only the writings beyond
    // the task's own (its decimals are set aside by their texts).
    if (form.TaskTermsKept && task != nullptr) {
        TAnswerWritingFaults own = AnswerWritingFaults(*task, nullptr, {}, placesKept);
        own.DecimalZeros = 0;
        writing = writing.Beyond(own);
    }
    return writing;
}

int32_t AnswerFormCode(const TAnswerForm& form, const TAvaldis& answer, const TAvaldis* task,
                       const TTStrings& parameters)
{
    if (!form.Judged)
        return -1;
    const TAnswerWritingFaults writing = JudgedWritingFaults(form, answer, task, parameters);
    if (writing.ProductSigns > 0)
        return ProductSignCode;
    if (writing.DecimalZeros > 0)
        return DecimalZerosCode;
    if (writing.NeedlessBrackets > 0)
        return NeedlessBracketCode;
    if (writing.FractionSigns > 0)
        return FractionSignCode;
    return HasFormShape(form, answer, parameters) ? -1 : AnswerShapeCode;
}

int32_t AnswerFormCode(int32_t problemType, const TAvaldis& answer, const TAvaldis* task,
                       const TTStrings& parameters)
{
    const TProblemDescriptor* row = FindProblemDescriptor(problemType);
    return row != nullptr ? AnswerFormCode(row->AnswerForm, answer, task, parameters) : -1;
}

std::string AnswerShapeText(int32_t problemType)
{
    const TProblemDescriptor* row = FindProblemDescriptor(problemType);
    if (row == nullptr || row->AnswerForm.Shape == TAnswerShape::None)
        return {};
    return AddedMsg(row->AnswerForm.Text);
}

}  // namespace kolvik
