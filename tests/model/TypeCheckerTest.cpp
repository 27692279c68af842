/*
 * Parses short expressions and checks which written forms the TTypeChecker predicates accept. The
 * main test is a table: FormTest turns a row's form name into a predicate, which is run on the
 * parsed tree with the row's two modes. The remaining tests cover the one-argument forms, null
 * nodes, the mode fields of a checker object after use, and nodes built by hand without content.
 * Trees stay owned by the tests; the predicates only get raw pointers.
 */
#include "model/TypeChecker.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/Avaldis.h"
#include "model/AvaldisParser.h"

namespace kolvik {
namespace {

using Predicate = std::function<bool(const TAvaldis*, int32_t, int32_t)>;

struct Case {
    const char* form;
    const char* text;
    // As the rows show, 0 demands a sign or bracket, 1 forbids it and 2 allows it: "5" fails with
    // sign mode 0, "-5" fails with 1, and "-5" passes with 2. Bracket mode 2 allows a single pair,
    // so "((5))" still fails.
    int32_t signMode, bracketMode;
    bool expected;
};

Predicate FormTest(const std::string& form)
{
    if (form == "muutuja") return TTypeChecker::IsMuutujaWithModes;
    if (form == "taisarv") return TTypeChecker::IsTaisarvWithModes;
    if (form == "kymnend") return TTypeChecker::IsKymnendWithModes;
    if (form == "murd") return TTypeChecker::IsMurdWithModes;
    if (form == "liigmurd") return TTypeChecker::IsLiigmurdWithModes;
    if (form == "sega") return TTypeChecker::IsSegaWithModes;
    if (form == "liigsega") return TTypeChecker::IsLiigsegaWithModes;
    if (form == "erikujulsega") return TTypeChecker::IsErikujulSegaWithModes;
    // IsAste takes no modes, so the lambda drops them to fit the common signature; the mode
    // columns of the "aste" rows have no effect.
    if (form == "aste") return [](const TAvaldis* node, int32_t, int32_t) { return TTypeChecker::IsAste(node); };
    // A non-fatal failure, so a misspelt form fails the test even in a row that expects false, and
    // the remaining rows still run.
    ADD_FAILURE() << "unknown form " << form;
    return [](const TAvaldis*, int32_t, int32_t) { return false; };
}

TEST(TypeChecker, FormsAndModes)
{
    // Near misses sit next to accepted texts. "{4/4}" marks the edge of "liigmurd", where the
    // numerator equals the denominator, while "{3/4}" falls below it. "sega" takes both "1{1/4}"
    // and "1{5/4}", but "liigsega" only the second. In "{-3/4}" the sign belongs to the numerator,
    // so it is refused.
    const std::vector<Case> cases = {
        {"taisarv", "5", 1, 1, true},
        {"taisarv", "2,5", 1, 1, false},
        {"taisarv", "x", 1, 1, false},
        {"kymnend", "2,5", 1, 1, true},
        {"kymnend", "5", 1, 1, false},
        {"kymnend", "0,00", 1, 1, true},  // zero written with decimals is not an integer value
        {"taisarv", "-5", 2, 1, true},
        {"taisarv", "-5", 1, 1, false},
        {"taisarv", "5", 0, 1, false},
        {"taisarv", "-5", 0, 1, true},
        {"taisarv", "+5", 0, 1, true},  // the sign's text is not examined
        {"taisarv", "(5)", 1, 0, true},
        {"taisarv", "(5)", 1, 1, false},
        {"taisarv", "5", 1, 0, false},
        {"taisarv", "5", 1, 2, true},
        {"taisarv", "(-5)", 2, 2, true},
        {"taisarv", "-(3)", 2, 2, false},  // brackets come off before signs
        {"taisarv", "((5))", 1, 2, false},
        {"taisarv", "-5", 7, 7, false},    // an unknown mode accepts nothing
        {"muutuja", "x", 1, 1, true},
        {"muutuja", "-x", 2, 1, true},
        {"muutuja", "2x", 2, 1, false},
        {"muutuja", "(x)", 2, 2, true},
        {"murd", "{3/4}", 1, 1, true},
        {"murd", "{3/x}", 1, 1, false},
        {"murd", "{-3/4}", 1, 1, false},
        {"murd", "-{3/4}", 2, 1, true},
        {"murd", "({3/4})", 1, 0, true},
        {"liigmurd", "{4/4}", 1, 1, true},
        {"liigmurd", "{5/4}", 1, 1, true},
        {"liigmurd", "{3/4}", 1, 1, false},
        {"liigmurd", "-{5/4}", 0, 1, true},
        {"sega", "1{1/4}", 1, 1, true},
        {"sega", "1{5/4}", 1, 1, true},
        {"sega", "{1/4}", 1, 1, false},
        {"sega", "-1{1/4}", 2, 1, true},
        {"liigsega", "1{5/4}", 1, 1, true},
        {"liigsega", "1{1/4}", 1, 1, false},
        {"erikujulsega", "2{3+1/5}", 1, 1, true},
        {"erikujulsega", "2{3-1+2/5}", 1, 1, true},
        {"erikujulsega", "2{3/5}", 1, 1, true},
        {"erikujulsega", "2{3*1/5}", 1, 1, false},
        {"erikujulsega", "2{3+1/5}", 2, 1, true},
        {"erikujulsega", "2{3+1/5}", 0, 1, false},  // a sign is required
        {"erikujulsega", "-2{3/5}", 2, 1, true},
        {"erikujulsega", "-2{3+1/5}", 2, 1, true},
        {"aste", "x^{-2}", 1, 1, true},
        {"aste", "x^{2}", 1, 1, true},
        {"aste", "x^{1,5}", 1, 1, false},
        {"aste", "2^{3}", 1, 1, false},
        {"aste", "x^{(2)}", 1, 1, false},
        {"aste", "-x^{2}", 1, 1, false},
    };
    for (const Case& c : cases) {
        // The trace is attached to failures raised inside this iteration, those from FormTest
        // included, and names the row at fault.
        SCOPED_TRACE(testing::Message() << c.form << " of " << c.text << " with (" << c.signMode << ", "
                                        << c.bracketMode << ")");
        const std::unique_ptr<TAvaldis> tree = ParseAvaldis(c.text);
        EXPECT_EQ(FormTest(c.form)(tree.get(), c.signMode, c.bracketMode), c.expected);
    }
}

TEST(TypeChecker, PlainFormsUseModesOneOne)
{
    const auto five = ParseAvaldis("5");
    const auto minusFive = ParseAvaldis("-5");
    EXPECT_TRUE(TTypeChecker::IsTaisarv(five.get()));
    EXPECT_FALSE(TTypeChecker::IsTaisarv(minusFive.get()));
    // The temporary tree lives until the end of the full expression, so the raw pointer stays
    // valid during the call.
    EXPECT_TRUE(TTypeChecker::IsMurd(ParseAvaldis("{1/2}").get()));
    EXPECT_TRUE(TTypeChecker::IsLiigsega(ParseAvaldis("1{5/4}").get()));
    EXPECT_FALSE(TTypeChecker::IsSega(nullptr));
    EXPECT_FALSE(TTypeChecker::IsAste(nullptr));
    // Without a checker the answer is false. The node is still owned by the unique_ptr here, so
    // CheckAndFree must not delete it.
    EXPECT_FALSE(TTypeChecker::CheckAndFree(nullptr, five.get()));
}

TEST(TypeChecker, ModesAreRestoredAfterTheTest)
{
    const auto bracketed = ParseAvaldis("(-5)");
    TTaisarvChecker checker(2, 2);
    EXPECT_TRUE(checker.Check(bracketed.get()));
    EXPECT_EQ(checker.SignMode, 2);
    EXPECT_EQ(checker.BracketMode, 2);
    // The bracket is allowed but its content is no number, so this covers the failing way out: the
    // modes must be intact there too, or the next Check on the same object would judge by other
    // rules.
    EXPECT_FALSE(checker.Check(ParseAvaldis("(x)").get()));
    EXPECT_EQ(checker.SignMode, 2);
    EXPECT_EQ(checker.BracketMode, 2);

    // The power checker takes ownership of one checker for the base and one for the exponent.
    // Bracket mode 2 on the exponent lets "x^{(3)}" pass, whereas IsAste refuses "x^{(2)}" in the
    // table above.
    auto power = std::make_unique<TAsteChecker>(std::make_unique<TMuutujaChecker>(),
                                                std::make_unique<TTaisarvChecker>(1, 2));
    EXPECT_TRUE(TTypeChecker::CheckAndFree(std::move(power), ParseAvaldis("x^{(3)}").get()));
}

// Nodes are default-constructed rather than parsed, so their parts are absent. The predicates must
// answer false; an exception would fail the test.
TEST(TypeChecker, IncompleteNodesFailWithoutRaising)
{
    TMurd fraction;  // no children
    EXPECT_FALSE(TTypeChecker::IsMurd(&fraction));
    TSegaarv mixed;
    EXPECT_FALSE(TTypeChecker::IsErikujulSega(&mixed));
    TArv placeholder;  // a number without value
    EXPECT_FALSE(TTypeChecker::IsTaisarv(&placeholder));
    EXPECT_FALSE(TTypeChecker::IsKymnend(&placeholder));
    TKorJag product;
    // Sign mode 0 makes the checker look for a sign, here in a product that has no factors.
    EXPECT_FALSE(TTypeChecker::IsTaisarvWithModes(&product, 0, 1));
    TSulgavaldis bracket;
    // Bracket mode 0 demands a bracket, and this one is present but holds nothing to go on with.
    EXPECT_FALSE(TTypeChecker::IsTaisarvWithModes(&bracket, 1, 0));
}

}  // namespace
}  // namespace kolvik
