/*
 * Feeds texts to ParseAvaldis and checks the tree by printing it back, by its Shape string, by the
 * spans of its nodes and by the code and position of the EParseException raised for bad input.
 * ExpectParseErrors runs the error tables, Repeat builds deep or long texts, and ParseResult
 * flattens a tree or an error into one string so that two parses can be compared. Random tests use
 * fixed seeds, so a failure comes back on the next run. Numbers follow the process-wide decimal
 * separator, and a test that changes it must put the comma back, since the expected texts
 * elsewhere use it.
 */
#include "model/AvaldisParser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "model/AvaldisConsts.h"
#include "model/AvaldisTestSupport.h"

namespace kolvik {
namespace {

using test::ClassName;
using test::Shape;

// rootClass holds the class name when the root is a container; for a leaf such as "x" or "0,5" it
// holds the leaf's own text.
struct PrintBackCase {
    const char* text;
    const char* rootClass;
};

// A parsed text prints back unchanged; together the texts cover every node
// class, every relation, systems, sequences and both-sides actions.
TEST(AvaldisParser, ParsedTextPrintsBackUnchanged)
{
    const std::vector<PrintBackCase> cases = {
        {"2x^{2}-{1/2}(a+b)=[x]:3", "Vorrand"},
        {"2x-3", "SumVah"},
        {"-a", "KorJag"},
        {"+3", "KorJag"},
        {"a-b+c", "SumVah"},
        {"2*x:y", "KorJag"},
        {"3{1/2}:x", "KorJag"},
        {"3{1/2}", "Segaarv"},
        {"(a+b)^{2}", "Aste"},
        {"[a-b]", "Sulgavaldis"},
        {"((x))", "Sulgavaldis"},
        {"(a+b)(a-b)", "KorJag"},
        {"2(a+b)", "KorJag"},
        {"(a+b)2", "KorJag"},
        {"{1/2}x", "KorJag"},
        {"xy", "KorJag"},
        {"2x^{2}", "KorJag"},
        {"x^{-1}", "Aste"},
        {"2^{3^{2}}", "Aste"},
        {"-{3/4}", "KorJag"},
        {"{a@2}", "Laiendamine"},
        {"{2#3}", "Taand"},
        {"{2_3}", "Taand"},
        {"{1/2}", "Murd"},
        {"x", "x"},
        {"0", "0"},
        {"0,5", "0,5"},
        {"12,340", "12,340"},
        {"3,0", "3,0"},
        {"x=2", "Vorrand"},
        {"x<2", "Vorrand"},
        {"x>2", "Vorrand"},
        {"x<=2", "Vorrand"},
        {"x>=2", "Vorrand"},
        {"2x+y=5&x-y=1", "Systeem"},
        {"x=1&y=2&z=3", "Systeem"},
        {"{1/2} {2/3}", "Aritms"},
        {"3 5 7", "Aritms"},
        {"2x=4|:2", "VorrandAction"},
        {"2x=4|*(-2)", "VorrandAction"},
        {"2x=4|+3x-1", "VorrandAction"},
        {"2x=4|-[x+1]", "VorrandAction"},
        {"x=1|+2&y=2", "Systeem"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto tree = ParseAvaldis(c.text);
        EXPECT_EQ(tree->GetText(), c.text);
        EXPECT_EQ(tree->AsContainer() ? ClassName(*tree) : tree->GetText(), c.rootClass);
        // None of these trees has an empty box, so the variant that shows boxes must give the
        // plain text.
        EXPECT_EQ(tree->TextWithEmptyBoxes(), c.text);
        EXPECT_EQ(tree->Parent(), nullptr);
    }
}

TEST(AvaldisParser, ExampleTrees)
{
    // In a shape the sign of a later term is the first child of that term, so "2x-3" is a sum of
    // KorJag[2,x] and KorJag[-,3]. A number directly before a numeric fraction joins it as a
    // Segaarv instead of multiplying it.
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"2x-3", "SumVah[KorJag[2,x],KorJag[-,3]]"},
        {"-a", "KorJag[-,a]"},
        {"3{1/2}:x", "KorJag[Segaarv[3,Murd[1,2]],:,x]"},
        {"(a+b)^{2}", "Aste[Sulgavaldis[SumVah[a,KorJag[+,b]]],2]"},
        {"2x+y=5&x-y=1",
         "Systeem[Vorrand[SumVah[KorJag[2,x],KorJag[+,y]],=,5],Vorrand[SumVah[x,KorJag[-,y]],=,1]]"},
        {"2x=4|:2", "VorrandAction[Vorrand[KorJag[2,x],=,4],2]"},
        {"{1/2} {2/3}", "Aritms[Murd[1,2],Murd[2,3]]"},
        {"x<=2", "Vorrand[x,<=,2]"},
        {"x^{}+1", "SumVah[x,KorJag[+,1]]"},  // the empty exponent template is deleted
        {"2^{?3?}", "Aste[2,3]"},
        {"?2?x", "KorJag[2,x]"},
        {"2x=4|+3x-1", "VorrandAction[Vorrand[KorJag[2,x],=,4],SumVah[KorJag[3,x],KorJag[-,1]]]"},
        {"({1/2})^{2}", "Aste[Sulgavaldis[Murd[1,2]],2]"},
        {"2*(-3)", "KorJag[2,*,Sulgavaldis[KorJag[-,3]]]"},
    };
    for (const auto& [text, shape] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(Shape(ParseAvaldis(text).get()), shape);
    }
    auto action = ParseAvaldis("2x=4|:2");
    // The shape of an action lists the relation and the operand but not the sign, so the sign
    // needs its own check. The same goes for the two flags and the bracket kind below.
    EXPECT_EQ(action->GetActionSign(), ":");
    // "_" and "#" build the same node class, Taand; this flag is what tells them apart afterwards.
    EXPECT_FALSE(ParseAvaldis("{2_3}")->GetInNumerator());
    EXPECT_TRUE(ParseAvaldis("{2#3}")->GetInNumerator());
    EXPECT_EQ(ParseAvaldis("[x]")->GetBracket(), "[");
}

// Positions count characters from 1. A text that ends too early reports its length, and a text
// with nothing to parse reports 0.
struct ErrorCase {
    std::string text;
    int code;
    int position;
};

void ExpectParseErrors(const std::vector<ErrorCase>& cases)
{
    for (const auto& c : cases) {
        // Some texts have many thousands of characters, so the trace shows just the beginning.
        SCOPED_TRACE(c.text.substr(0, 40));
        try {
            ParseAvaldis(c.text);
            // Records the failure and goes on with the next row. An exception of another type is
            // not caught here and ends the whole test.
            ADD_FAILURE() << "no exception";
        } catch (const EParseException& e) {
            EXPECT_EQ(e.Code, c.code);
            EXPECT_EQ(e.Position, c.position);
            // The exception carries no message text; code and position are all that callers get to
            // work with.
            EXPECT_STREQ(e.what(), "");
        }
    }
}

TEST(AvaldisParser, ErrorCodesAndPositions)
{
    // The checks have an order, and the rows pin it down. Brackets are compared first, in the text
    // as given, so "{}}" is code 9 although its template would be deleted. Then marks and empty
    // templates go, and the rest is parsed: "x^{}{}2" becomes "x2" and fails with code 4 at
    // position 2. In "012" the number ends after the leading zero, so the 1 is refused as a second
    // factor.
    const std::vector<ErrorCase> cases = {
        // 8: nothing to parse
        {"", 8, 0},
        {"??", 8, 0},
        {"^{}{}", 8, 0},
        // 9: brackets, counted in the text as given
        {"(a+b]", 9, 5},
        {"((a+b)", 9, 6},
        {"a+b)", 9, 4},
        {"?(?a]", 9, 5},
        {"{1/2", 9, 4},
        // 4: factors side by side, bad mixed numbers
        {"x2", 4, 2},
        {"{1/2}{1/3}", 4, 6},
        {"2^{3}4", 4, 6},
        {"012", 4, 2},
        {"2{x/3}", 4, 2},
        {"2{1@3}", 4, 2},
        {"2,5{1/2}", 4, 4},
        {"?x?2", 4, 2},  // positions count the text without "?" marks
        // 2: no digit after a separator
        {"2,", 2, 2},
        {"2,x", 2, 3},
        {"1.+2", 2, 3},
        // 5: "^" without "{"
        {"x^2", 5, 3},
        {"(x)^y", 5, 5},
        // 0: unexpected character
        {"{1/2}^{2}", 0, 6},
        {"2*-3", 0, 3},
        {"x=<2", 0, 3},
        {"x+1 y=2", 0, 4},
        {"X+1", 0, 1},
        {"1|+2", 0, 2},
        {"x+1&y=2", 0, 4},
        {"{1}", 0, 3},
        {"(a b)", 0, 3},
        {"x^{2)", 9, 5},
        {"2=3=4", 0, 4},
        {"x=1|+1|+2", 0, 7},
        {"\xC3\xA4+1", 0, 1},  // a non-ASCII letter
        // 1: the text ends too early
        {"2+", 1, 2},
        {"x=", 1, 2},
        {"x<", 1, 2},
        {"x<=", 1, 3},
        {"2x=4|", 1, 5},
        {"x=1&", 1, 4},
        {"2*", 1, 2},
        {"3 ", 1, 2},
        // 3 and 7: both-sides actions
        {"2x=4|2", 3, 6},
        {"2x=4|*-2", 7, 6},
        {"2x=4|:2*x", 7, 6},
        {"2x=4|+-3", 7, 6},
        // the deletions of "?" marks and empty templates: brackets are
        // checked before them, the rest in what they leave
        {"{?}", 8, 0},
        {"{{}}", 8, 0},
        {"^{?}", 8, 0},
        {"^{{}}", 0, 1},
        {"x^{{}}", 1, 2},
        {"x^{}{}2", 4, 2},
        {"{}}", 9, 3},
        {"{}(", 9, 3},
        {"x)(", 9, 2},
        {"x=1?|", 1, 4},
        {"2x=4|:{}", 1, 6},
        {"?&?", 0, 1},
        {"x ?=", 0, 2},
        {"x y&", 0, 2},
        {"1 ?", 1, 2},
    };
    ExpectParseErrors(cases);
}

TEST(AvaldisParser, AcceptedProducts)
{
    // The counterpart to the code 4 rows above: a number may follow a closing bracket, as in
    // "(a+b)2", but not a letter, as in "x2".
    for (const char* text : {"2x", "xy", "2(a+b)", "(a+b)2", "(a+b)(a-b)", "{1/2}x", "2x^{2}",
                             "2(a+b)^{2}", "x(a)", "2*3", "2:3", "({1/2})^{2}", "2*(-3)",
                             "(x)^{2}{1/2}", "2x=4|*(-2)"}) {
        SCOPED_TRACE(text);
        EXPECT_NO_THROW(ParseAvaldis(text));
    }
}

TEST(AvaldisParser, SpansOfParsedNodes)
{
    auto tree = ParseAvaldis("2x-3");
    struct Span {
        const TAvaldis* node;
        int start;
        int end;
    };
    const TAvaldis* term1 = tree->GetChild(0);
    const TAvaldis* term2 = tree->GetChild(1);
    // A span is a half-open range of offsets from 0. In "2x-3" the second term covers 2 to 4
    // because its minus sign belongs to it, with the sign at 2 to 3 and the number at 3 to 4.
    for (const Span& s : std::vector<Span>{{tree.get(), 0, 4},
                                           {term1, 0, 2},
                                           {term1->GetChild(0), 0, 1},
                                           {term1->GetChild(1), 1, 2},
                                           {term2, 2, 4},
                                           {term2->GetChild(0), 2, 3},
                                           {term2->GetChild(1), 3, 4}}) {
        SCOPED_TRACE(Shape(s.node));
        EXPECT_EQ(s.node->StartPos(), s.start);
        EXPECT_EQ(s.node->EndPos(), s.end);
    }

    // Relations, actions, systems, powers, groups; spans count the text without "?".
    auto system = ParseAvaldis("?x?^{2}<=3&y=2|:4");
    // Without its marks the text is "x^{2}<=3&y=2|:4", 15 characters long. The power takes 0 to 5,
    // the relation ends at 8 before the "&", and the action starts at 9 and includes "|:" and its
    // operand. The exponent's span leaves out the braces around it.
    const TAvaldis* relation = system->GetChild(0);
    const TAvaldis* action = system->GetChild(1);
    const TAvaldis* power = relation->GetLeftSide();
    EXPECT_EQ(std::make_pair(system->StartPos(), system->EndPos()), std::make_pair(0, 15));
    EXPECT_EQ(std::make_pair(relation->StartPos(), relation->EndPos()), std::make_pair(0, 8));
    EXPECT_EQ(std::make_pair(power->StartPos(), power->EndPos()), std::make_pair(0, 5));
    EXPECT_EQ(std::make_pair(power->GetExponent()->StartPos(), power->GetExponent()->EndPos()),
              std::make_pair(3, 4));
    EXPECT_EQ(std::make_pair(relation->GetRelation()->StartPos(), relation->GetRelation()->EndPos()),
              std::make_pair(0, 0));  // the relation sign keeps no span
    EXPECT_EQ(std::make_pair(action->StartPos(), action->EndPos()), std::make_pair(9, 15));
    EXPECT_EQ(std::make_pair(action->GetActionOperand()->StartPos(), action->GetActionOperand()->EndPos()),
              std::make_pair(14, 15));

    auto mixed = ParseAvaldis("1+12{3/4}");
    // The first GetChild(1) is the term "+12{3/4}" and the second steps over its sign to the mixed
    // number. The whole part ends at 4, exactly where the fraction begins.
    const TAvaldis* segaarv = mixed->GetChild(1)->GetChild(1);
    EXPECT_EQ(std::make_pair(segaarv->StartPos(), segaarv->EndPos()), std::make_pair(2, 9));
    EXPECT_EQ(std::make_pair(segaarv->GetWholePart()->StartPos(), segaarv->GetWholePart()->EndPos()),
              std::make_pair(2, 4));
    EXPECT_EQ(std::make_pair(segaarv->GetFractionPart()->StartPos(), segaarv->GetFractionPart()->EndPos()),
              std::make_pair(4, 9));
    auto sequence = ParseAvaldis("[1] 22");
    // The space between the items belongs to neither: "[1]" ends at 3 and "22" starts at 4.
    EXPECT_EQ(std::make_pair(sequence->GetChild(1)->StartPos(), sequence->GetChild(1)->EndPos()),
              std::make_pair(4, 6));
    EXPECT_EQ(std::make_pair(sequence->StartPos(), sequence->EndPos()), std::make_pair(0, 6));
}

// Both separators are read; numbers are stored with the process-wide one.
TEST(AvaldisParser, DecimalSeparators)
{
    for (char separator : {',', '.'}) {
        SetDecimalSeparator(separator);
        for (const char* text : {"0,5", "0.5"}) {
            SCOPED_TRACE(text);
            SCOPED_TRACE(separator);
            auto number = ParseAvaldis(text);
            // The text is built in steps because adding a char to a string literal would move a
            // pointer instead of joining text.
            std::string expected = "0";
            expected += separator;
            expected += '5';
            EXPECT_EQ(number->GetNumberText(), expected);
            // CreateFromText reads just the current separator, so this fails if the parser kept
            // the separator of the input instead of converting it.
            EXPECT_EQ(number->GetValue().Compare(TSmartArv::CreateFromText(number->GetNumberText())), 0);
            EXPECT_EQ(number->GetValue().Numerator, 1);
            EXPECT_EQ(number->GetValue().Denominator, 2);
        }
    }
    // The checks below and the expected texts of other tests are written with the comma.
    SetDecimalSeparator(',');
    EXPECT_EQ(ParseAvaldis("1.25+x")->GetText(), "1,25+x");
    // 12340/1000 reduces to 617/50, although the number's own text keeps its last zero.
    EXPECT_EQ(ParseAvaldis("12.340")->GetValue().Denominator, 50);
}

// A number the exact arithmetic cannot hold is an arithmetic failure, which
// the callers show as "the number is too large".
TEST(AvaldisParser, NumberTooLargeRaisesArithmeticFailure)
{
    // The first text has too many digits for int64_t. The second has 19 decimal places, so its
    // denominator 10^19 does not fit, even though the digits alone would. The parser lets the
    // EArithmException through and does not turn it into an EParseException.
    for (const char* text : {"99999999999999999999", "1+0,1234567890123456789"}) {
        SCOPED_TRACE(text);
        try {
            ParseAvaldis(text);
            ADD_FAILURE() << "no exception";
        } catch (const EArithmException& e) {
            EXPECT_EQ(e.Code, EArithmException::Overflow);
        }
    }
    // The largest int64_t value is still accepted, which marks the exact limit for whole numbers.
    EXPECT_EQ(ParseAvaldis("9223372036854775807")->GetValue().Numerator, 9223372036854775807);
}

// Returns an empty text when n is zero or negative.
std::string Repeat(const std::string& part, int n)
{
    std::string text;
    for (int i = 0; i < n; ++i) {
        text += part;
    }
    return text;
}

// Deep nesting is refused with code 0 at the first group too deep, without
// exhausting the stack.
TEST(AvaldisParser, DeepNestingIsAParseError)
{
    // Taken from the parser, so most of the expected positions below move along if the bound
    // changes.
    const int limit = TAvaldisParser::MaxNestingDepth;
    const int huge = 16000;  // the longest text below stays within the length bound
    // The position is the opening bracket of group limit + 1, hence the factor 2 for "-(" and 3
    // for "2^{". In the mixed row each "{1/{" opens two groups in four characters after the
    // leading "1", so group 101 opens at 1 + 50 * 4 + 1 = 202; that number is fixed for a limit of
    // 100. The unclosed row gives code 9 because brackets are compared before depth is counted.
    const std::vector<ErrorCase> cases = {
        {Repeat("(", huge) + "1" + Repeat(")", huge), 0, limit + 1},
        {Repeat("[", huge) + "x" + Repeat("]", huge), 0, limit + 1},
        {Repeat("-(", huge) + "1" + Repeat(")", huge), 0, 2 * (limit + 1)},
        {Repeat("2^{", huge) + "2" + Repeat("}", huge), 0, 3 * (limit + 1)},
        {Repeat("x^{", huge) + "2" + Repeat("}", huge), 0, 3 * (limit + 1)},
        {Repeat("{", huge) + "1/2}" + Repeat("/2}", huge - 1), 0, limit + 1},
        {"1" + Repeat("{1/{", huge) + "1/2}" + Repeat("}", 2 * huge - 1), 0, 202},
        {Repeat("(", huge), 9, huge},
        {Repeat("?", huge), 8, 0},
    };
    ExpectParseErrors(cases);
}

// A text longer than the bound is refused at the first character too many,
// whatever it holds; a text of exactly the bound is parsed.
TEST(AvaldisParser, TextLengthIsBounded)
{
    const std::size_t bound = MaxAvaldisTextLength;
    // "11" plus pairs of "+1" reaches the bound exactly when the bound is even; the assertion
    // below stops the test if that no longer holds.
    const std::string longest = "11" + Repeat("+1", static_cast<int>(bound - 2) / 2);
    ASSERT_EQ(longest.size(), bound);
    const auto sum = ParseAvaldis(longest);
    EXPECT_EQ(sum->GetText(), longest);
    EXPECT_EQ(sum->EndPos(), static_cast<int32_t>(bound));

    const int32_t past = static_cast<int32_t>(bound) + 1;
    // The length is checked before anything is deleted or any bracket compared, so every row gives
    // code 0 at the same position, however much longer its text is.
    const std::vector<ErrorCase> cases = {
        {longest + "1", 0, past},
        {longest + "?", 0, past},                   // marks count as given
        {Repeat("?", static_cast<int>(bound) + 1), 0, past},  // not code 8
        {"(" + longest, 0, past},                   // not code 9
        {std::string(10'000'000, '1'), 0, past},
    };
    ExpectParseErrors(cases);
}

// The deepest nesting accepted gives a tree every operation handles.
TEST(AvaldisParser, DeepestAcceptedNestingWorks)
{
    const int limit = TAvaldisParser::MaxNestingDepth;
    // Each text nests exactly to the limit, through signed brackets, exponents, numerators, and
    // brackets that are bases of powers.
    const std::vector<std::string> texts = {
        Repeat("-(", limit) + "1" + Repeat(")", limit),
        Repeat("1^{", limit) + "1" + Repeat("}", limit),
        Repeat("{", limit) + "1/1}" + Repeat("/1}", limit - 1),
        Repeat("(1+", limit) + "1" + Repeat(")^{1}", limit) + "=1",
    };
    for (const auto& text : texts) {
        SCOPED_TRACE(text.substr(0, 12));
        auto tree = ParseAvaldis(text);
        EXPECT_EQ(tree->GetText(), text);
        // The copy is made before anything is selected, so the selections made below belong to the
        // original alone.
        auto copy = tree->Clone();
        EXPECT_EQ(copy->TextWithFilledBoxes(), text);
        if (tree->IsNumeric()) {
            // The texts contain nothing but ones, so a numeric value is 1 or -1, and squaring it
            // removes the dependence on whether the limit is even.
            EXPECT_EQ(tree->Evaluate().Numerator * tree->Evaluate().Numerator, 1);
        }
        EXPECT_FALSE(tree->HasPendingOperation());
        // Only the first text starts with "-", and the offsets inside are worked out for its two
        // characters per level.
        if (text[0] == '-') {
            // The innermost number, then a stretch that ends inside the brackets.
            const int inner = 2 * limit;
            SelectChild(*tree, TSelection{inner, inner + 1});
            EXPECT_EQ(tree->GetSelections(), (TSelections{{inner, inner + 1}}));
            // This stretch takes in the opening bracket without its partner, and the next one the
            // closing bracket, so neither matches a whole node and both must be refused.
            EXPECT_THROW(SelectChild(*tree, TSelection{inner - 1, inner + 1}), ESelectException);
            EXPECT_THROW(SelectChild(*tree, TSelection{inner, inner + 2}), ESelectException);
        }
        SelectChild(*tree, TSelection{tree->StartPos(), tree->EndPos()});
        EXPECT_EQ(tree->GetSelected().size(), 1u);
        EXPECT_TRUE(copy->GetConstraintCodes().empty());
    }
}

TEST(AvaldisParser, RemoveEmptyTemplates)
{
    // Deleting goes on as long as templates appear: "{{/}/}" first becomes "{/}" and then nothing.
    // A filled exponent such as "{3}" stays untouched.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"x^{}+{}1{/}", "x+1"},
        {"{{}}", ""},
        {"x^{{}}", "x^"},  // "^{}" goes first, so the one formed later stays
        {"{{/}/}", ""},
        {"2^{3}", "2^{3}"},
        {"{/}^{}", ""},
    };
    for (const auto& [text, expected] : cases) {
        std::string edited = text;
        TAvaldisParser::RemoveEmptyTemplates(edited);
        EXPECT_EQ(edited, expected) << text;
    }
}

// DeleteAll deletes first occurrences until none is left, also those formed by a deletion.
TEST(AvaldisParser, DeleteAllMatchesRepeatedFirstDeletion)
{
    // The plain definition to compare with: search again from the start after each deletion. It
    // may take quadratic time, which does not matter for such short texts.
    auto naive = [](const std::string& part, std::string text) {
        for (size_t at = text.find(part); at != std::string::npos; at = text.find(part)) {
            text.erase(at, part.size());
        }
        return text;
    };
    // The generator's sequence is fixed by the C++ standard, and the plain "%" avoids
    // distributions, whose results differ between libraries, so the same texts come up everywhere.
    std::mt19937 random(12345);
    // A small alphabet makes the searched parts appear often, also nested and overlapping.
    const std::string alphabet = "{}/^?ab";
    // "aba" and "aa" can overlap themselves, which is hard for a method that goes through the text
    // once: in "aababa" the first deletion leaves "aba", which has to go as well.
    for (const std::string part : {"?", "^{}", "{}", "{/}", "aba", "aa"}) {
        // Lengths run from 0 to 15, so empty texts and texts shorter than the part are covered
        // too.
        for (int round = 0; round < 2000; ++round) {
            std::string text;
            const int length = static_cast<int>(random() % 16);
            for (int i = 0; i < length; ++i) {
                text += alphabet[random() % alphabet.size()];
            }
            std::string edited = text;
            TAvaldisParser::DeleteAll(part, edited);
            ASSERT_EQ(edited, naive(part, text)) << part << " in " << text;
        }
    }
}

// The tree with every node's span and every number's value, or the error.
std::string ParseResult(const std::string& text)
{
    // A local struct with a static member lets the writer call itself by name within the function.
    struct TWriter {
        static void Write(const TAvaldis& node, std::string& out)
        {
            out += ClassName(node) + "@" + std::to_string(node.StartPos()) + "-" + std::to_string(node.EndPos());
            // Numbers also get their stored fields, so two trees that print alike but hold
            // different values do not compare equal.
            if (node.Is<TArv>()) {
                const TSmartArv& value = node.GetValue();
                out += "=" + std::to_string(value.Numerator) + "/" + std::to_string(value.Denominator);
            }
            // A leaf ends the recursion with its text; containers write their children in order
            // between the brackets.
            if (!node.AsContainer()) {
                out += "[" + node.GetText() + "]";
                return;
            }
            out += "[";
            for (int i = 0; i < node.ChildCount(); ++i) {
                Write(*node.GetChild(i), out);
            }
            out += "]";
        }
    };
    try {
        std::string out;
        TWriter::Write(*ParseAvaldis(text), out);
        return out;
    } catch (const EParseException& e) {
        // Code 9 counts the text as given, with its "?" marks.
        return "error " + std::to_string(e.Code) + (e.Code == 9 ? "" : " at " + std::to_string(e.Position));
    } catch (const EArithmException& e) {
        // This exception gives no position, so the code is all there is to compare.
        return "arithmetic error " + std::to_string(e.Code);
    }
}

// A text with nothing to delete is read as it is given; "?" marks added to
// it take the way through the deletions, which must end in the same result.
TEST(AvaldisParser, TextWithMarksReadsAsTextWithout)
{
    // The seeds together use sums, fractions, powers, systems, sequences, actions, mixed numbers
    // and both bracket kinds, so small edits reach many parser branches, valid and invalid alike.
    const std::vector<std::string> seeds = {
        "3(x+2)-5(2x-1)+{x/4}=7", "2x^{2}-{1/2}(a+b)=[x]:3", "2x+y=5&x-y=1", "{1/2} {2/3} 3",
        "2x=4|*(-2)", "3{1/4}-1,25:{2@3}", "{6#3}+{6_2}", "x<=2,5", "(((x)))^{2}",
    };
    // There is no "?" here, so marks enter through the marking step further down and nowhere else.
    const std::string alphabet = "0123456789,.x(){}[]/^+-*:=<>&| @#_";
    std::mt19937 random(2024);
    for (int round = 0; round < 8000; ++round) {
        std::string text = seeds[random() % seeds.size()];
        for (int edits = 1 + static_cast<int>(random() % 3); edits > 0; --edits) {
            // The index may equal the length, which is right for inserting at the end; the erase
            // and replace branches bring it back to the last character.
            const size_t at = random() % (text.size() + 1);
            const char c = alphabet[random() % alphabet.size()];
            switch (random() % 3) {
            case 0:
                text.insert(at, 1, c);
                break;
            case 1:
                text.erase(std::min(at, text.size() - 1), 1);
                break;
            default:
                text[std::min(at, text.size() - 1)] = c;
                break;
            }
            // Another edit would compute size() - 1 on an empty text, which wraps around, so the
            // text is refilled first.
            if (text.empty()) {
                text = "x";
            }
        }
        // A text with something to delete would not take the direct way itself, and the comparison
        // would say nothing about it.
        if (text.find('?') != std::string::npos || text.find("{}") != std::string::npos) {
            continue;
        }
        std::string marked = text;
        for (int marks = 1 + static_cast<int>(random() % 3); marks > 0; --marks) {
            // A mark may land anywhere, also inside a number or between "<" and "=", and the
            // result must still be the same.
            marked.insert(random() % (marked.size() + 1), 1, '?');
        }
        // Spans and positions count the text without marks, so the two strings can be compared
        // whole; code 9, the exception, is written without its position.
        ASSERT_EQ(ParseResult(marked), ParseResult(text)) << text << " / " << marked;
    }
}

TEST(AvaldisParser, ParserObjectCanBeReusedAfterAFailure)
{
    TAvaldisParser parser;
    // 150 levels are beyond the limit, so the parse stops in the middle with its depth raised. The
    // next call must start from zero and accept three levels.
    EXPECT_THROW(parser.Parse(Repeat("(", 150) + "1" + Repeat(")", 150)), EParseException);
    EXPECT_EQ(parser.Parse("(((1)))")->GetText(), "(((1)))");
    // This one fails at the end of the text, so the next call also has to start reading at the
    // beginning again.
    EXPECT_THROW(parser.Parse("2+"), EParseException);
    EXPECT_EQ(parser.Parse("x=2")->GetText(), "x=2");
}

}  // namespace
}  // namespace kolvik
