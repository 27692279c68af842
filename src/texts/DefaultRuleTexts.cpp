/*
 * Supplies the built-in Estonian wording for the rules: button caption, button hint, help line and
 * the caption of a solution step. Each kind is a constant array in which the position of a string
 * is its key, and SetDefaultRuleTexts hands the four arrays to AssignTexts together with the
 * shared tables they belong to. The first three arrays use the rule code as position, while the
 * step captions have a numbering of their own that parts from the rule codes after 43. The asserts
 * between the tables and the function hold the lengths in place.
 */
#include "texts/DefaultTexts.h"
#include "texts/keeled.h"

#include <iterator>

namespace kolvik {

namespace {

// Button captions, hints and help texts by rule code; step captions by
// caption number.
static const char* const kRuleNameButton[] = {
    "",  // 0
    "Koondan sarnaseid liikmeid",  // 1
    "Korrutan/jagan üksliikmeid",  // 2
    "Võtan täisosast",  // 3
    "Liigmurd segaarvuks",  // 4
    "Korrutan/jagan arve",  // 5
    "Liidan/lahutan arve",  // 6
    "Taandan",  // 7
    "Astendan üksliikme",  // 8
    "Laiendan harilikku murdu",  // 9
    "Harilik murd kümnendmurruks",  // 10
    "Kümnendmurd harilikuks murruks",  // 11
    "Leian pöördarvu",  // 12
    "Harilik murd jagatiseks",  // 13
    "Segaarv summaks",  // 14
    "Võrdlen murde",  // 15
    "Kaotan sulud",  // 16
    "Määran tehete järjekorra",  // 17
    "Jagan piisava täpsuseni",  // 18
    "Ümardan",  // 19
    "Segaarv liigmurruks",  // 20
    "Kaotan liigsed plussmärgid",  // 21
    "Viin miinuse murru ette",  // 22
    "Viin liikmeid teisele poolele",  // 23
    "Korrutan/jagan hulkl. üksliikmega",  // 24
    "Kaotan murrust jagamised",  // 25
    "Korrutan hulkliikmed",  // 26
    "Liidan/lahutan pooltele/st",  // 27
    "(a±b)² -->",  // 28
    "(a±b)³ -->",  // 29
    "Vahetan pooli",  // 30
    "(a+b)(a-b) -->",  // 31
    "(a±b)(a²±ab+b²) -->",  // 32
    "Korrutan/jagan pooli",  // 33
    "Avaldan muutuja",  // 34
    "Esitan astendamise korrutisena",  // 35
    "Asendan muutuja",  // 36
    "Avan sulud",  // 37
    "Korrutan/jagan sama alusega ast.",  // 38
    "Astendan korrutise/jagatise/astme",  // 39
    "Liidan/lahutan nulli",  // 40
    "Kaotan ühe murru nimetajast",  // 41
    "Korrutan/jagan nulli",  // 42
    "Jagan ühega",  // 43
    "Korrutan ühega",  // 44
    "Kaotan murru lugejaga null",  // 45
    "Astendan astmesse üks",  // 46
    "Astendan astmesse null",  // 47
    "Astendan ühe",  // 48
    "Astendan nulli",  // 49
    "Korrutan arvu ja muutujaga murru",  // 50
    "Liidan võrrandeid",  // 51
    "Astendan arvu",  // 52
    "Toon sulgude ette",  // 53
};

// Uses the same codes as kRuleNameButton and mostly the same words, so a renamed rule usually has
// to be changed in both. The hints differ where the button is short of room or the rule needs
// explaining: 24 and 38 spell out what the button abbreviates, 37 adds the formula a(b+c), and 16
// is a longer sentence broken over two lines by \r\n. In 28, 29 and 32 the powers are written as
// ^2 and ^3 instead of raised digits.
static const char* const kRuleHintButton[] = {
    "",  // 0
    "Koondan sarnaseid liikmeid",  // 1
    "Korrutan/jagan üksliikmeid",  // 2
    "Võtan täisosast",  // 3
    "Liigmurd segaarvuks",  // 4
    "Korrutan/jagan arve",  // 5
    "Liidan/lahutan arve",  // 6
    "Taandan",  // 7
    "Astendan üksliikme",  // 8
    "Laiendan harilikku murdu",  // 9
    "Harilik murd kümnendmurruks",  // 10
    "Kümnendmurd harilikuks murruks",  // 11
    "Leian pöördarvu",  // 12
    "Harilik murd jagatiseks",  // 13
    "Segaarv summaks",  // 14
    "Võrdlen murde",  // 15
    "Kaotan liigsed sulud mingi avaldise ümbert, \r\n tulemusena võivad muutuda ainult märgid",  // 16
    "Määran tehete järjekorra",  // 17
    "Jagan piisava täpsuseni",  // 18
    "Ümardan",  // 19
    "Segaarv liigmurruks",  // 20
    "Kaotan liigsed plussmärgid",  // 21
    "Viin miinuse murru ette",  // 22
    "Viin liikmeid teisele poolele",  // 23
    "Korrutan/jagan hulkliikme üksliikmega",  // 24
    "Kaotan murrust jagamised",  // 25
    "Korrutan hulkliikmed",  // 26
    "Liidan/lahutan pooltele/st",  // 27
    "(a±b)^2 -->",  // 28
    "(a±b)^3 -->",  // 29
    "Vahetan pooli",  // 30
    "(a+b)(a-b) -->",  // 31
    "(a±b)(a^2±ab+b^2) -->",  // 32
    "Korrutan/jagan pooli",  // 33
    "Avaldan muutuja",  // 34
    "Esitan astendamise korrutisena",  // 35
    "Asendan muutuja",  // 36
    "Avan sulud jaotuvusseaduse abil: a(b+c)=...",  // 37
    "Korrutan/jagan sama alusega astmeid",  // 38
    "Astendan korrutise/jagatise/astme",  // 39
    "Liidan/lahutan nulli",  // 40
    "Kaotan ühe murru nimetajast",  // 41
    "Korrutan/jagan nulli",  // 42
    "Jagan ühega",  // 43
    "Korrutan ühega",  // 44
    "Kaotan murru lugejaga null",  // 45
    "Astendan astmesse üks",  // 46
    "Astendan astmesse null",  // 47
    "Astendan ühe",  // 48
    "Astendan nulli",  // 49
    "Korrutan arvu ja muutujaga murru",  // 50
    "Liidan võrrandeid",  // 51
    "Astendan arvu",  // 52
    "Toon sulgude ette",  // 53
};

// Each entry from 1 on repeats the name of its rule as plain text inside escaped quotes. Nothing
// builds it from kRuleNameButton, so a new rule name must be typed here as well. Rules 28, 29, 31
// and 32 have a formula on the button but are described in words here.
static const char* const kShowHelpRule[] = {
    "",  // 0
    "Rakenda reeglit: \"Koondan sarnaseid liikmeid\"",  // 1
    "Rakenda reeglit: \"Korrutan/jagan üksliikmeid\"",  // 2
    "Rakenda reeglit: \"Võtan täisosast\"",  // 3
    "Rakenda reeglit: \"Liigmurd segaarvuks\"",  // 4
    "Rakenda reeglit: \"Korrutan/jagan arve\"",  // 5
    "Rakenda reeglit: \"Liidan/lahutan arve\"",  // 6
    "Rakenda reeglit: \"Taandan\"",  // 7
    "Rakenda reeglit: \"Astendan üksliikme\"",  // 8
    "Rakenda reeglit: \"Laiendan harilikku murdu\"",  // 9
    "Rakenda reeglit: \"Harilik murd kümnendmurruks\"",  // 10
    "Rakenda reeglit: \"Kümnendmurd harilikuks murruks\"",  // 11
    "Rakenda reeglit: \"Leian pöördarvu\"",  // 12
    "Rakenda reeglit: \"Harilik murd jagatiseks\"",  // 13
    "Rakenda reeglit: \"Segaarv summaks\"",  // 14
    "Rakenda reeglit: \"Võrdlen murde\"",  // 15
    "Rakenda reeglit: \"Kaotan sulud\"",  // 16
    "Rakenda reeglit: \"Määran tehete järjekorra\"",  // 17
    "Rakenda reeglit: \"Jagan piisava täpsuseni\"",  // 18
    "Rakenda reeglit: \"Ümardan\"",  // 19
    "Rakenda reeglit: \"Segaarv liigmurruks\"",  // 20
    "Rakenda reeglit: \"Kaotan liigsed plussmärgid\"",  // 21
    "Rakenda reeglit: \"Viin miinuse murru ette\"",  // 22
    "Rakenda reeglit: \"Viin liikmeid teisele poolele\"",  // 23
    "Rakenda reeglit: \"Korrutan/jagan hulkliikme üksliikmega\"",  // 24
    "Rakenda reeglit: \"Kaotan murrust jagamised\"",  // 25
    "Rakenda reeglit: \"Korrutan hulkliikmed\"",  // 26
    "Rakenda reeglit: \"Liidan/lahutan pooltele/st\"",  // 27
    "Rakenda reeglit: \"Korrutan lahti kahe üksliikme summa/vahe ruudu\"",  // 28
    "Rakenda reeglit: \"Korrutan lahti kahe üksliikme summa/vahe kuubi\"",  // 29
    "Rakenda reeglit: \"Vahetan pooli\"",  // 30
    "Rakenda reeglit: \"Korrutan kahe üksliikme summa ja vahe\"",  // 31
    "Rakenda reeglit: \"Korrutan kahe üksliikme summa või vahe sama hulkliikme poolruuduga\"",  // 32
    "Rakenda reeglit: \"Korrutan/jagan pooli\"",  // 33
    "Rakenda reeglit: \"Avaldan muutuja\"",  // 34
    "Rakenda reeglit: \"Esitan astendamise korrutisena\"",  // 35
    "Rakenda reeglit: \"Asendan muutuja\"",  // 36
    "Rakenda reeglit: \"Avan sulud\"",  // 37
    "Rakenda reeglit: \"Korrutan/jagan sama alusega astmeid\"",  // 38
    "Rakenda reeglit: \"Astendan korrutise/jagatise/astme\"",  // 39
    "Rakenda reeglit: \"Liidan/lahutan nulli\"",  // 40
    "Rakenda reeglit: \"Kaotan ühe murru nimetajast\"",  // 41
    "Rakenda reeglit: \"Korrutan/jagan nulli\"",  // 42
    "Rakenda reeglit: \"Jagan ühega\"",  // 43
    "Rakenda reeglit: \"Korrutan ühega\"",  // 44
    "Rakenda reeglit: \"Kaotan murru lugejaga null\"",  // 45
    "Rakenda reeglit: \"Astendan astmesse üks\"",  // 46
    "Rakenda reeglit: \"Astendan astmesse null\"",  // 47
    "Rakenda reeglit: \"Astendan ühe\"",  // 48
    "Rakenda reeglit: \"Astendan nulli\"",  // 49
    "Rakenda reeglit: \"Korrutan arvu ja muutujaga murru\"",  // 50
    "Rakenda reeglit: \"Liidan võrrandeid\"",  // 51
    "Rakenda reeglit: \"Astendan arvu\"",  // 52
    "Rakenda reeglit: \"Toon sulgude ette\"",  // 53
};

// Do not index this table with a rule code above 43. Positions 1 to 43 follow the rule codes, but
// 44 to 49 hold extra step captions, such as "Vastus:" at 49, and 56 and 57 hold two more. Rules
// 44 to 49 are therefore found at 50 to 55, and rules 50 to 53 at 58 to 61. For example, "Korrutan
// ühega" is rule 44 but caption 50. Captions 45 and 57 end in "ühine nimetaja on" and read on into
// a value that is not part of the string.
static const char* const kRuleTextSolution[] = {
    "",  // 0
    "Koondan sarnaseid liikmeid",  // 1
    "Korrutan / jagan üksliikmeid",  // 2
    "Võtan täisosast",  // 3
    "Liigmurd segaarvuks",  // 4
    "Korrutan / jagan arve",  // 5
    "Liidan / lahutan arve",  // 6
    "Taandan",  // 7
    "Astendan üksliikme",  // 8
    "Laiendan harilikke murde",  // 9
    "Harilik murd kümnendmurruks",  // 10
    "Kümnendmurd harilikuks murruks",  // 11
    "Leian pöördarvu",  // 12
    "Harilik murd jagatiseks",  // 13
    "Segaarv summaks",  // 14
    "Võrdlen murde",  // 15
    "Kaotan sulud",  // 16
    "Määran tehete järjekorra",  // 17
    "Jagan piisava täpsuseni",  // 18
    "Ümardan",  // 19
    "Segaarv liigmurruks",  // 20
    "Kaotan liigsed plussmärgid",  // 21
    "Viin miinuse murru ette",  // 22
    "Viin liikmeid teisele poolele",  // 23
    "Korrutan/jagan hulkliikme üksliikmega",  // 24
    "Kaotan murrust jagamised",  // 25
    "Korrutan hulkliikmed",  // 26
    "Liidan/lahutan pooltele/st",  // 27
    "Korrutan lahti kahe üksliikme summa/vahe ruutu",  // 28
    "Korrutan lahti kahe üksliikme summa/vahe kuubi",  // 29
    "Vahetan pooli",  // 30
    "Korrutan kahe üksliikme summa ja vahe",  // 31
    "Korrutan kahe üksliikme summa või vahe sama hulkliikme poolruuduga",  // 32
    "Korrutan/jagan pooli",  // 33
    "Avaldan muutuja",  // 34
    "Esitan astendamise korrutisena",  // 35
    "Asendan muutuja",  // 36
    "Avan sulud",  // 37
    "Korrutan/jagan sama alusega astmeid",  // 38
    "Astendan korrutise/jagatise/astme",  // 39
    "Liidan/lahutan nulli",  // 40
    "Kaotan ühe murru nimetajast",  // 41
    "Korrutan/jagan nulli",  // 42
    "Jagan ühega",  // 43
    "Liidan / lahutan arve",  // 44
    "Liidan / lahutan arve, ühine nimetaja on",  // 45
    "Korrutan/jagan pooli",  // 46
    "Laiendan harilikku murdu",  // 47
    "Taandan",  // 48
    "Vastus:",  // 49
    "Korrutan ühega",  // 50
    "Kaotan murru lugejaga null",  // 51
    "Astendan astmesse üks",  // 52
    "Astendan astmesse null",  // 53
    "Astendan ühe",  // 54
    "Astendan nulli",  // 55
    "Laiendan harilikke murde",  // 56
    "Laiendan harilikke murde, ühine nimetaja on",  // 57
    "Korrutan arvu ja muutujaga murru",  // 58
    "Liidan võrrandeid",  // 59
    "Astendan arvu",  // 60
    "Toon sulgude ette",  // 61
};

// The arrays have no written length, so it comes from the number of strings: codes 0 to 53 make
// 54. This catches a forgotten comma, where the compiler joins two neighbouring literals into one
// and all later captions move down by one code. It does not catch two swapped lines, and the
// numbers in the trailing comments are not checked by anything.
static_assert(std::size(kRuleNameButton) == 54);
// Must be equal to the count for the names, because both are looked up by the same rule code. A
// new rule 54 needs a line at the end of both tables and a 55 in both asserts.
static_assert(std::size(kRuleHintButton) == 54);
// Position 0 counts as well. It is blank because rule codes start at 1, and removing it would
// shift every help line by one.
static_assert(std::size(kShowHelpRule) == 54);
// 62 is made up of the blank at 0, the 53 rules and the eight captions that belong to no rule code
// of their own, at 44 to 49, 56 and 57.
static_assert(std::size(kRuleTextSolution) == 62);

}  // namespace

// Loads the four tables in one go, so names, hints, help lines and step captions come from the
// same set of wording. The arrays live for the whole program, so the pointers in them stay valid
// after the call.
void SetDefaultRuleTexts() {
    // The three sources with 54 strings have the same type, so the compiler cannot tell them
    // apart. Check by eye that the target and the source in each of these calls belong together.
    AssignTexts(RULE_NAME_BUTTON, kRuleNameButton);
    AssignTexts(RULE_HINT_BUTTON, kRuleHintButton);
    AssignTexts(SHOW_HELP_RULE, kShowHelpRule);
    // The only one of the four whose positions are caption numbers and not rule codes.
    AssignTexts(RULE_TEXT_SOLUTION, kRuleTextSolution);
}

}  // namespace kolvik
