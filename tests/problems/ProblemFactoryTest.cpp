/*
 * Checks how problems are made from a type number and how their texts are found. Types 0 to 60
 * have a descriptor row, and a number outside that range falls back to type 0, the test type, for
 * both the created problem and its rule list. Message lookup is stricter: an unknown type gives a
 * general text, while a bad code for a known type throws. The last test builds on this, since it
 * passes the codes from UnsolvableMessageCode back into GetProblemMessage.
 */
#include "problems/ProblemFactory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "model/AvaldisParser.h"
#include "problems/ProblemMessages.h"
#include "texts/ProblemTexts.h"
#include "texts/keeled.h"

namespace kolvik {
namespace {

TEST(CreateProblemByType, TypesOutsideTheTableGiveTheTestType)
{
    // 0 asks for the test type directly; 61 and -1 lie just past the two ends of the range.
    for (const int32_t type : {0, 61, -1, 1000}) {
        SCOPED_TRACE(type);
        auto problem = CreateProblemByType(type, ParseAvaldis("2x+3x"), {});
        ASSERT_NE(problem, nullptr);
        EXPECT_EQ(problem->ProblemType(), 0);
        EXPECT_TRUE(problem->IsA(TProblemClass::Test));
        EXPECT_STREQ(problem->Descriptor().ClassName, "TProblemTest");
    }
}

TEST(CreateProblemByType, TestTypeIsSolvedAtOnceAndRefusesEveryAnswer)
{
    auto problem = CreateProblemByType(0, ParseAvaldis("2x+3x"), {});
    EXPECT_EQ(problem->SolveAutomatically(*problem->Avaldis), 0);
    EXPECT_EQ(problem->NextRule(*problem->Avaldis), -1);
    EXPECT_EQ(problem->ComputeAnswerText(), "2x+3x");
    EXPECT_EQ(problem->StepSign(7), "=");
    EXPECT_TRUE(problem->ShowAnswerWindow(true));  // no window
    // The exception is caught by hand because its Code is needed for the text lookup; FAIL ends
    // the test if nothing was thrown.
    try {
        problem->CheckAnswer(*problem->Avaldis);
        FAIL() << "the answer was accepted";
    } catch (const EProblemException& e) {
        EXPECT_EQ(e.Code, 0);
        EXPECT_EQ(GetProblemMessage(0, e.Code), "Ülesande tüüp on realiseerimata. Lõpuni lahendada ei saa.");
    }
}

TEST(CreateProblemByType, TestTypeOffersAllRules)
{
    const TIntegers rules = TProblem::AllowedRules(0);
    // Fatal on a mismatch, because the loop below indexes up to element 52.
    ASSERT_EQ(rules.size(), 53u);
    EXPECT_EQ(rules.front(), 17);
    EXPECT_EQ(rules.back(), 53);
    // A copy is sorted, since the order of the original list matters here. With 53 entries,
    // matching 1 to 53 in turn rules out both gaps and duplicates.
    TIntegers sorted = rules;
    std::sort(sorted.begin(), sorted.end());
    for (int32_t code = 1; code <= 53; ++code)
        EXPECT_EQ(sorted[static_cast<std::size_t>(code - 1)], code);
    EXPECT_TRUE(TProblem::UsesSubstitution(0));  // rule 36 is among them
    EXPECT_EQ(TProblem::AllowedRules(61), rules);
    EXPECT_TRUE(TProblem::ExtraRules(0).empty());
    const TParamTemplate none = TProblem::ParamTemplate(0, nullptr);
    EXPECT_EQ(none.Text, "");
    EXPECT_EQ(none.CaptionIndex, -1);
    EXPECT_TRUE(none.Codes.empty());
}

// Every problem type has its row, and each row describes its own type.
TEST(CreateProblemByType, EveryTypeHasItsRow)
{
    for (int32_t type = 0; type <= 60; ++type) {
        const TProblemDescriptor* row = FindProblemDescriptor(type);
        ASSERT_NE(row, nullptr) << type;
        EXPECT_EQ(row->Type, type);
        EXPECT_FALSE(TProblem::AllowedRules(type).empty()) << type;
    }
}

// Even the test type, the fallback for unknown numbers, needs an expression.
TEST(CreateProblemByType, NullExpressionIsRefused)
{
    EXPECT_THROW((void)CreateProblemByType(0, nullptr, {}), EInternalError);
}

TEST(GetProblemMessage, LooksUpTheTypesTable)
{
    EXPECT_EQ(GetProblemMessage(61, 0), "Tundmatu viga!");
    EXPECT_EQ(GetProblemMessage(-1, 5), "Tundmatu viga!");
    EXPECT_EQ(GetProblemMessage(39, 2), "Vastus pole vajaliku komakohani ümardatud");
    EXPECT_EQ(GetProblemMessage(39, 4), "Viga parameetri sisestamisel");
    EXPECT_THROW((void)GetProblemMessage(21, 2), ERangeError);   // two entries
    EXPECT_THROW((void)GetProblemMessage(21, -1), ERangeError);  // negative codes are outside too
    EXPECT_THROW((void)GetProblemMessage(39, 5), ERangeError);
    EXPECT_NO_THROW((void)GetProblemMessage(21, 1));
    // The equal-sides refusal has a text of its own, the inequality's for
    // type 29.
    EXPECT_EQ(GetProblemMessage(3, EqualSidesCode), "Võrrandi pooled on võrdsed, neid ei saa vahetada");
    EXPECT_EQ(GetProblemMessage(29, EqualSidesCode), "Võrratuse pooled on võrdsed, neid ei saa vahetada");
}

TEST(GetProblemMessage, FollowsTheLanguageButNotForTypeThirtyNine)
{
    const std::string saved = PROBLEM_VORDLE[1];
    // The table is shared, changeable state read at each lookup, so the old text must be put back
    // for later tests. EXPECT_EQ lets the restoring line run even after a mismatch.
    PROBLEM_VORDLE[1] = "translated";
    EXPECT_EQ(GetProblemMessage(21, 1), "translated");
    PROBLEM_VORDLE[1] = saved;
    EXPECT_EQ(ProblemMessageTable(39)->key, std::string());  // no language file can set it
}

TEST(UnsolvableTaskText, TypesOwnTextOrTheGeneralOne)
{
    EXPECT_EQ(UnsolvableMessageCode(11), 25);
    EXPECT_EQ(UnsolvableTaskText(11), "Ülesanne ei ole lõpuni lahenduv valitud ülesande tüübi reeglite abil");
    // -1 means the type has no text of its own, and the general one is used.
    EXPECT_EQ(UnsolvableMessageCode(1), -1);
    EXPECT_EQ(UnsolvableTaskText(1), AddedMsg(TAddedMsg::UnsolvableTask));
    EXPECT_EQ(UnsolvableMessageCode(61), -1);
    // Every listed code is inside its table and names that text.
    for (int32_t type = 1; type <= 60; ++type) {
        // Types with -1 are skipped. For type 11 the code is 25, and a code beyond its table would
        // throw ERangeError and fail the test.
        const int32_t code = UnsolvableMessageCode(type);
        if (code >= 0) {
            EXPECT_NE(GetProblemMessage(type, code).find("lõpuni"), std::string::npos) << type;
        }
    }
}

}  // namespace
}  // namespace kolvik
