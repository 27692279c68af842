#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EditorTestSupport.h"

namespace kolvik {
namespace {

struct ScriptCase {
    const char* name;
    int mode;
    std::string text;
    TConstraintCodes codes;
    EditSelection start;
    std::string script;
    std::string result;
    EditSelection sel;
};

EditSelection At(int p)
{
    return EditSelection::At(p);
}

// Each case: the editor in a mode with a text, box codes and a selection; the
// script is played; the text, the selection and the caret are checked.
const std::vector<ScriptCase> Cases = {
    // Free typing (mode 0, code 0).
    {"sum", 0, "", {}, At(0), "2+3", "2+3", At(3)},
    {"dot is comma, slash divides", 0, "", {}, At(0), "1.5/2", "1,5:2", At(5)},
    {"backslash builds a fraction", 0, "", {}, At(0), "1\\3`D`4`R`", "1{3/4}", At(6)},
    {"caret builds a power", 0, "", {}, At(0), "x^2`R`+1", "x^{2}+1", At(7)},
    {"power of a selection", 0, "3", {}, {0, 1, 1}, "^", "(3)^{}", At(5)},
    {"fraction of a selection", 0, "3", {}, {0, 1, 1}, "\\", "{3/}", At(3)},
    {"second fraction of a selection", 0, "3", {}, {0, 1, 1}, "`Frac2`", "{/3}", At(1)},
    {"square bracket wraps a selection", 0, "3", {}, {0, 1, 0}, "`[`", "[3]", At(2)},
    {"closing bracket wraps too", 0, "3", {}, {0, 1, 0}, ")", "(3)", At(2)},
    {"single bracket", 0, "", {}, At(0), "(", "(", At(1)},
    {"square of a selection", 0, "a", {}, {0, 1, 1}, "`Sq`", "(a)^{2}", At(7)},
    {"sign replaces a selection", 0, "a+b", {}, {1, 2, 2}, "`*`", "a*b", At(2)},
    {"relation buttons", 0, "x", {}, At(1), "`<=`1`>=`", "x<=1>=", At(6)},
    {"system sign goes to the very end", 0, "x=1", {}, At(0), "&", "x=1&", At(4)},
    {"typing < before = lands after =", 0, "x=1", {}, At(1), "<", "x<=1", At(3)},
    {"the < button before = lands after =", 0, "x=1", {}, At(1), "`<`", "x<=1", At(3)},
    {"blank outside braces", 0, "a", {}, At(1), " b", "a b", At(3)},
    {"blank inside braces refused", 0, "{1/2}", {}, At(2), " ", "{1/2}", At(2)},
    {"blank over a selection refused", 0, "ab", {}, {0, 1, 1}, " ", "ab", {0, 1, 1}},
    {"blank in a system taken back", 0, "x=1&y=2", {}, At(1), " ", "x=1&y=2", At(1)},
    {"system sign beside a blank taken back", 0, "1 2", {}, At(1), "&", "1 2", At(1)},
    {"fraction around a blank taken back", 0, "1 2", {}, {0, 3, 3}, "\\", "1 2", {0, 3, 3}},
    {"characters outside the notation", 0, "2", {}, At(1), "?#_|@\"'!%", "2", At(1)},
    // 8-bit codes that once stood for commands are letters: õ ö ü þ ÿ ž are text.
    {"letters are never commands", 0, "2", {}, At(1), "õöüþÿžä\u00ed\u00ee\u00ef", "2", At(1)},
    {"Insert never overwrites", 0, "ab", {}, At(0), "`Ins`x`Ins``Ins`y", "xyab", At(2)},
    {"Enter in free typing", 0, "1", {}, At(1), "`Enter`", "1", At(1)},
    {"undo", 0, "", {}, At(0), "12`Undo`", "1", At(1)},
    {"undo twice, redo once", 0, "", {}, At(0), "12`Undo``Undo``Redo`", "1", At(1)},
    {"new typing clears redo", 0, "", {}, At(0), "12`Undo`3`Redo`", "13", At(2)},
    {"undo brings a deleted fraction back", 0, "{1/2}", {}, At(0), "`Del``Del``Undo`", "{1/2}", {0, 5, 0}},

    // The braces and "/" typed as the notation writes powers and fractions.
    {"a power written out", 0, "", {}, At(0), "10b^{2}-14b^{1}", "10b^{2}-14b^{1}", At(15)},
    {"a fraction written out", 0, "", {}, At(0), "{6/13}", "{6/13}", At(6)},
    {"a mixed number written out", 0, "", {}, At(0), "-3{6/13}+1", "-3{6/13}+1", At(10)},
    {"a fraction in an exponent", 0, "", {}, At(0), "2^{{1/2}}", "2^{{1/2}}", At(9)},
    {"fractions and a power in a numerator", 0, "", {}, At(0), "{{1/2}^{3}/5}", "{{1/2}^{3}/5}", At(13)},
    {"backslash, then slash and brace", 0, "", {}, At(0), "\\1/2}+", "{1/2}+", At(6)},
    {"the brace over a selection as backslash", 0, "3", {}, {0, 1, 1}, "{", "{3/}", At(3)},
    {"the brace in an exponent that holds something", 0, "x^{2}", {}, At(4), "{", "x^{2{/}}", At(5)},
    {"the exponent's brace again once the text changed", 0, "", {}, At(0), "x^{2`BS`{3}", "x^{3}", At(5)},
    {"closing brace from inside an exponent", 0, "x^{23}+1", {}, At(4), "}", "x^{23}+1", At(6)},
    {"closing brace outside every group", 0, "12", {}, At(1), "}", "12", At(1)},
    {"slash inside a numerator", 0, "{12/3}", {}, At(2), "/", "{12/3}", At(4)},
    {"slash in a denominator divides", 0, "{1/2}", {}, At(4), "/", "{1/2:}", At(5)},
    {"slash in an exponent divides", 0, "x^{2}", {}, At(4), "/", "x^{2:}", At(5)},
    {"a power written out in a box", 1, "??", {21}, At(1), "10b^{2}-14b^{1}", "?10b^{2}-14b^{1}?", At(16)},
    {"a mixed number written out in a box", 1, "??", {15}, At(1), "-3{6/13}", "?-3{6/13}?", At(9)},
    {"an exponent's box written out", 1, "x^{??}", {24}, At(4), "{-2}", "x^{?-2?}", At(6)},
    {"a template's fraction is typed through as written", 1, "{??/??}", {7, 7}, At(2), "1/2}", "{?1?/?2?}", At(7)},
    {"a template's bar typed inside its box", 1, "{??/??}", {7, 7}, {2, 2, 2}, "2`L`/", "{?2?/??}", At(2)},
    {"no brace where the box takes no fraction", 1, "??", {7}, At(1), "{1}", "?1?", At(2)},

    // Caret keys.
    {"Right into an exponent", 0, "x^{2}", {}, At(1), "`R`", "x^{2}", At(3)},
    {"Left out of an exponent", 0, "x^{2}", {}, At(3), "`L`", "x^{2}", At(1)},
    {"Right over <=", 0, "x<=1", {}, At(1), "`R`", "x<=1", At(3)},
    {"Left over >=", 0, "x>=1", {}, At(3), "`L`", "x>=1", At(1)},
    {"Home and End", 0, "abc", {}, At(1), "`End``L``Home``R`", "abc", At(1)},
    {"Up in a denominator", 0, "{12/34}", {}, At(6), "`U`", "{12/34}", At(3)},
    {"Up at the start of a denominator", 0, "{12/34}", {}, At(4), "`U`", "{12/34}", At(1)},
    {"Down at the end of a numerator", 0, "{12/34}", {}, At(3), "`D`", "{12/34}", At(6)},
    {"Down inside a numerator", 0, "{12/34}", {}, At(2), "`D`", "{12/34}", At(4)},
    {"Up to the previous equation", 0, "x=1&y=2", {}, At(6), "`U`", "x=1&y=2", At(3)},
    {"Down on the last equation", 0, "x=1&y=2", {}, At(6), "`D`", "x=1&y=2", At(6)},
    {"Down to the next equation", 0, "x=1&y=2", {}, At(1), "`D`", "x=1&y=2", At(4)},
    {"Down out of an exponent", 0, "x^{2}+1", {}, At(4), "`D`", "x^{2}+1", At(5)},
    {"Up into an exponent from after it", 0, "x^{2}+1", {}, At(5), "`U`", "x^{2}+1", At(4)},
    {"Down from the start of an exponent", 0, "x^{2}+1", {}, At(3), "`D`", "x^{2}+1", At(1)},
    {"Up from before a power", 0, "x^{2}+1", {}, At(1), "`U`", "x^{2}+1", At(3)},
    {"Up into the upper part", 0, "{a#b}", {}, At(5), "`U`", "{a#b}", At(4)},
    {"Down into a lower part", 0, "{a_b}", {}, At(2), "`D`", "{a_b}", At(3)},
    {"Up from a lower part", 0, "{a_b}", {}, At(4), "`U`", "{a_b}", At(5)},
    {"Shift+Right takes a whole exponent", 0, "x^{2}", {}, At(1), "`S-R`", "x^{2}", {1, 5, 5}},
    {"Shift+Left gives it up again", 0, "x^{2}", {}, At(1), "`S-R``S-L`", "x^{2}", At(1)},
    {"Shift+Left takes a whole fraction", 0, "1+{2/3}", {}, At(7), "`S-L`", "1+{2/3}", {2, 7, 2}},
    {"Shift+Right over <=", 0, "x<=1", {}, At(1), "`S-R`", "x<=1", {1, 3, 3}},
    {"Shift+End", 0, "abc", {}, At(1), "`S-End`", "abc", {1, 3, 3}},
    {"caret keys in a view", 2, "1+2", {}, At(3), "`Home``R`", "1+2", At(1)},
    {"caret keys while marking", 3, "1+2", {}, At(0), "`S-R``S-R`", "1+2", {0, 2, 2}},

    // Deletion.
    {"Delete before a fraction selects it", 0, "{1/2}", {}, At(0), "`Del`", "{1/2}", {0, 5, 0}},
    {"second Delete removes it", 0, "{1/2}+1", {}, At(0), "`Del``Del`", "+1", At(0)},
    {"BackSpace after an exponent selects it", 0, "x^{2}", {}, At(5), "`BS`", "x^{2}", {1, 5, 5}},
    {"second BackSpace removes it", 0, "x^{2}", {}, At(5), "`BS``BS`", "x", At(1)},
    {"BackSpace inside an exponent", 0, "x^{23}", {}, At(5), "`BS`", "x^{2}", At(4)},
    {"Delete on < of <=", 0, "x<=1", {}, At(1), "`Del`", "x<=1", {1, 3, 1}},
    {"BackSpace after <=", 0, "x<=1", {}, At(3), "`BS`", "x<=1", {1, 3, 3}},
    {"brackets are ordinary", 0, "(1)", {}, At(1), "`BS`", "1)", At(0)},
    {"Delete at the end", 0, "ab", {}, At(2), "`Del`", "ab", At(2)},
    {"BackSpace at the start", 0, "ab", {}, At(0), "`BS`", "ab", At(0)},
    {"Delete removes a selection", 0, "abc", {}, {1, 2, 2}, "`Del`", "ac", At(1)},
    {"nothing deleted in a view", 2, "abc", {}, At(1), "`Del``BS`", "abc", At(1)},

    // Typing into boxes (mode 1) by box kind.
    {"code 7: digits only", 1, "??", {7}, At(1), "5,-a", "?5?", At(2)},
    {"code 8: dot is comma", 1, "??", {8}, At(1), "1.5-", "?1,5?", At(4)},
    {"code 1: slash refused, backslash a fraction", 1, "??", {1}, At(1), "1/\\", "?1{/}?", At(3)},
    {"code 1: brackets and signs", 1, "??", {1}, At(1), "(-2)*", "?(-2)?", At(5)},
    {"code 23: a bracket", 1, "??", {23}, At(1), "(1", "?(?", At(2)},
    {"code 7: no bracket", 1, "??", {7}, At(1), "(", "??", At(1)},
    {"code 2: letters", 1, "??", {2}, At(1), "a1B+", "?aB?", At(3)},
    {"code 3: operation signs, no typed slash", 1, "??", {3}, At(1), "/`:`", "?:?", At(2)},
    {"code 5: relation signs", 1, "??", {5}, At(1), "`<=`", "?<=?", At(3)},
    {"code 9: no two-character button", 1, "??", {9}, At(1), "`<=``>`", "?>?", At(2)},
    {"code 10: plus and minus", 1, "??", {10}, At(1), "*+`*`", "?+?", At(2)},
    {"code 11: times and divide", 1, "??", {11}, At(1), "+/*", "?*?", At(2)},
    {"code 12: no blank, no system", 1, "??", {12}, At(1), "a b&`Sys`", "?ab?", At(3)},
    {"code 13: digits and signs", 1, "??", {13}, At(1), "-1,", "?-1?", At(3)},
    {"code 14: and the comma", 1, "??", {14}, At(1), "-1.5\\", "?-1,5?", At(5)},
    {"code 15: a fraction", 1, "??", {15}, At(1), "\\1`D`2", "?{1/2}?", At(5)},
    {"code 16: comma and fraction", 1, "??", {16}, At(1), "1.5`Frac2`", "?1,5{/}?", At(5)},
    {"code 17: no relations", 1, "??", {17}, At(1), "x<1`=`", "?x1?", At(3)},
    {"code 18: no brackets either", 1, "??", {18}, At(1), "(x)`[`", "?x?", At(2)},
    {"code 19: digits and times", 1, "??", {19}, At(1), "2*3:", "?2*3?", At(4)},
    {"code 20: and fractions", 1, "??", {20}, At(1), "2*\\", "?2*{/}?", At(4)},
    {"code 21: minus, powers, fractions", 1, "??", {21}, At(1), "-2^3+", "?-2^{3}?", At(6)},
    {"code 21: the square button", 1, "??", {21}, At(1), "a`Sq`(", "?a^{2}?", At(6)},
    {"code 22: no minus", 1, "??", {22}, At(1), "-x", "?x?", At(2)},
    {"code 24: digits and minus", 1, "??", {24}, At(1), "-5+", "?-5?", At(3)},
    {"code 6: digits, comma and fractions", 1, "??", {6}, At(1), ".\\+", "?,{/}?", At(3)},
    {"a box without a code takes anything", 1, "??", {}, At(1), "a+1", "?a+1?", At(4)},
    {"a code above 24 is not filtered", 1, "??", {200}, At(1), "a+", "?a+?", At(3)},
    {"second box has its own code", 1, "?1?+??", {7, 2}, At(5), "x5", "?1?+?x?", At(6)},
    {"nothing outside every box", 1, "?1?+??", {7, 7}, At(3), "5`+``BS``Del`", "?1?+??", At(3)},
    {"no letter is a command in a box", 1, "??", {0}, At(1), "õ", "??", At(1)},
    {"box typing in mode 4", 4, "??", {7}, At(1), "5a", "?5?", At(2)},
    {"box typing in mode 6", 6, "??", {10}, At(1), "-5", "?-?", At(2)},
    {"Enter in mode 6 does nothing", 6, "?1?", {7}, At(2), "`Enter`", "?1?", At(2)},
    {"view refuses typing", 2, "1+2", {}, At(3), "5`+`", "1+2", At(3)},
    {"marking refuses typing", 3, "1+2", {}, At(3), "5", "1+2", At(3)},
    {"marking without confirmation", 5, "1+2", {}, At(3), "5`Enter``S-L``S-L`", "1+2", {1, 3, 1}},
    {"mode 7 after a view stays read-only", 7, "1+2", {}, At(3), "5`BS``L`", "1+2", At(2)},

    // Boxes and the caret.
    {"Left at the start of the first box", 1, "?12?+?3?", {7, 7}, At(1), "`L`", "?12?+?3?", At(1)},
    {"Right at the end of the last box", 1, "?12?+?3?", {7, 7}, At(7), "`R`", "?12?+?3?", At(7)},
    {"Left from a later box", 1, "?12?+?3?", {7, 7}, At(6), "`L`", "?12?+?3?", At(3)},
    {"Right to the next box", 1, "?12?+?3?", {7, 7}, At(3), "`R`", "?12?+?3?", At(6)},
    {"Right inside a box", 1, "?12?+?3?", {7, 7}, At(1), "`R`", "?12?+?3?", At(2)},
    {"Ctrl+Down and Ctrl+Up", 1, "?12?+?3?", {7, 7}, At(1), "`C-D`", "?12?+?3?", At(6)},
    {"Ctrl+Up to the end of the box before", 1, "?12?+?3?", {7, 7}, At(6), "`C-U`", "?12?+?3?", At(3)},
    {"box buttons", 1, "?12?+?3?+??", {7, 7, 7}, At(1), "`NextBox``NextBox``PrevBox`", "?12?+?3?+??", At(7)},
    {"BackSpace after an opening box mark", 1, "?1?", {7}, At(1), "`BS`", "?1?", At(1)},
    {"Delete before a closing box mark", 1, "?1?", {7}, At(2), "`Del`", "?1?", At(2)},
    {"Delete inside a box", 1, "?12?", {7}, At(1), "`Del`", "?2?", At(1)},
    {"a selection over a box mark is outside", 1, "?1?+?2?", {7, 7}, {1, 5, 5}, "3`Del`", "?1?+?2?", {1, 5, 5}},
    // In the input modes no caret key leaves the caret where nothing can be
    // typed; elsewhere, and in texts without boxes, the keys move as ever.
    {"Down from a numerator's box to the denominator's", 1, "{12/14}={??/??}", {7, 7}, At(10), "4`D`7",
     "{12/14}={?4?/?7?}", At(15)},
    {"Down from a reduced numerator's box to the denominator's", 1, "{{12#??}/{14_??}}", {7, 7}, At(6), "4`D`7",
     "{{12#?4?}/{14_?7?}}", At(16)},
    {"Up from a denominator's box to the numerator's", 1, "{12/14}={?4?/?7?}", {7, 7}, At(15), "`U`5",
     "{12/14}={?45?/?7?}", At(12)},
    {"End and Home stay in the box", 1, "{12/14}={?4?/?7?}", {7, 7}, At(10), "`End``BS`6`Home`",
     "{12/14}={?6?/?7?}", At(10)},
    {"Down into a box in mode 6", 6, "{??/??}", {7, 7}, At(2), "`D`3", "{??/?3?}", At(6)},
    {"End into the last box in mode 4", 4, "?1?+?2?", {7, 7}, At(3), "`End`3", "?1?+?23?", At(7)},
    {"free typing: Down past a box mark", 0, "{??/??}", {}, At(2), "`D`", "{??/??}", At(4)},
    {"marking: Shift+End to the text's end", 3, "?1?+?2?", {}, At(1), "`S-End`", "?1?+?2?", {1, 7, 7}},
    {"no boxes: Down as ever in mode 1", 1, "{12/34}", {}, At(3), "`D`", "{12/34}", At(6)},
    {"no boxes: End as ever in mode 6", 6, "{12/34}", {}, At(1), "`End`", "{12/34}", At(7)},
    // Tab and Shift+Tab go to the end of the contents of the next (previous)
    // box; past the last (first) box nothing changes and the focus moves on.
    {"Tab from before the boxes", 1, "2+?12?+?3?", {7, 7}, At(0), "`Tab`", "2+?12?+?3?", At(5)},
    {"Tab from inside a box", 1, "2+?12?+?3?", {7, 7}, At(3), "`Tab`", "2+?12?+?3?", At(9)},
    {"Tab from the gap between boxes", 1, "2+?12?+?3?", {7, 7}, At(6), "`Tab`", "2+?12?+?3?", At(9)},
    {"Tab in the last box", 1, "2+?12?+?3?", {7, 7}, At(8), "`Tab`", "2+?12?+?3?", At(8)},
    {"Shift+Tab to the box before", 1, "2+?12?+?3?", {7, 7}, At(8), "`S-Tab`", "2+?12?+?3?", At(5)},
    {"Shift+Tab from after the boxes", 1, "?1?+?2?+3", {7, 7}, At(9), "`S-Tab`", "?1?+?2?+3", At(6)},
    {"Shift+Tab in the first box", 1, "2+?12?+?3?", {7, 7}, At(3), "`S-Tab`", "2+?12?+?3?", At(3)},
    {"typing after Tab ends a box's contents", 1, "?12?+??", {7, 7}, At(0), "`Tab`5`Tab`7", "?125?+?7?", At(8)},
    {"Tab in mode 4", 4, "?1?+??", {7, 7}, At(1), "`Tab`", "?1?+??", At(5)},
    {"Shift+Tab in mode 6", 6, "?1?+?2?", {7, 7}, At(5), "`S-Tab`", "?1?+?2?", At(2)},
    {"Tab in free typing", 0, "?1?+??", {}, At(0), "`Tab`", "?1?+??", At(0)},
    {"Tab while marking", 3, "?1?+??", {}, At(0), "`Tab`", "?1?+??", At(0)},
    {"focus puts the caret into the first box", 1, "2+??", {7}, At(0), "`Focus`", "2+??", At(3)},
    {"focus leaves a caret in a box", 1, "?1?+??", {7, 7}, At(5), "`Focus`", "?1?+??", At(5)},
    {"focus without boxes", 6, "12", {}, At(2), "`Focus`", "12", At(0)},
    {"focus in free typing", 0, "2+??", {}, At(0), "`Focus`", "2+??", At(0)},
};

void PrintTo(const ScriptCase& c, std::ostream* out)
{
    *out << c.name << ": \"" << c.text << "\" + " << c.script;
}

class EditorScript : public testing::TestWithParam<ScriptCase> {};

TEST_P(EditorScript, GivesTextSelectionAndCaret)
{
    const ScriptCase& c = GetParam();
    TEditorModel editor;
    FakeHost host;
    editor.SetListener(&host);
    Prepare(editor, c.mode, c.text, c.codes, c.start);
    Play(editor, c.script);
    EXPECT_EQ(editor.Text(), c.result) << c.script;
    EXPECT_EQ(editor.Selection(), c.sel) << c.script;
}

std::string CaseName(const testing::TestParamInfo<ScriptCase>& info)
{
    std::string name;
    for (char ch : std::string(info.param.name)) {
        name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
    }
    return std::to_string(info.index) + "_" + name;
}

INSTANTIATE_TEST_SUITE_P(Keys, EditorScript, testing::ValuesIn(Cases), CaseName);

}  // namespace
}  // namespace kolvik
