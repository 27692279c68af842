/*
 * Supplies the Estonian default messages for problem types 0 to 60 and finds a type's message
 * table by its number. Each type has a global vector, a constant array of texts, a row in kTables
 * and a row in kDefaults. The vectors start empty; SetDefaultProblemTexts copies the arrays into
 * them through kDefaults, while ProblemMessageTable only hands out a kTables row and fills
 * nothing. A text's position in its array becomes its index in the vector, so inserting, removing
 * or reordering a text changes what the later indexes mean.
 */
#include "texts/ProblemTexts.h"

#include <iterator>

namespace kolvik {

// Type 0. Holds a single notice that the problem type is not implemented and cannot be solved to
// the end. It occupies row 0 of kTables, so type numbers and row numbers agree without an offset.
std::vector<std::string> PROBLEM_TEST;
// Type 1, expanding a fraction to a given denominator. The target denominator is a parameter of
// the problem, which is why the table speaks of entering a number as well as of the fraction
// itself.
std::vector<std::string> PROBLEM_LAIENDA;
// Type 2, reducing a fraction whose numerator and denominator are integers or products of
// integers. They must share a factor above one: 6/8 qualifies through 2, while 5/8 does not.
std::vector<std::string> PROBLEM_TAANDA;
// Type 3, swapping the two sides of an equation. PROBLEM_VORRATUS_VAHETA, type 29, does the same
// for inequalities and uses the same index layout.
std::vector<std::string> PROBLEM_VAHETA;
// Type 4, moving unknowns and numbers to their proper sides of an equation and then combining like
// terms. Type 7 has the move without the combining.
std::vector<std::string> PROBLEM_VII_KOONDA;
// Type 5, combining like terms in a sum. Type 60 starts with identical texts but is a separate
// vector, so a change made to one table does not reach the other.
std::vector<std::string> PROBLEM_KOONDA;
// Type 6, opening or dropping brackets and then combining like terms. The starting expression must
// have brackets that can be multiplied by a number or removed.
std::vector<std::string> PROBLEM_AVA_SULUD_KOONDA;
// Type 7, moving terms across the equals sign and nothing more, so it has no messages about
// combining like terms, adding numbers or reducing fractions.
std::vector<std::string> PROBLEM_VII;
// Type 8, clearing the fractions from an equation by multiplying its sides. Type 33 is the
// counterpart for inequalities.
std::vector<std::string> PROBLEM_KORRUTA;
// Type 9, adding and subtracting polynomials. The start must be a sum in which at least one term
// is a polynomial in brackets.
std::vector<std::string> PROBLEM_HULKLIIGE_LL;
// Type 10, dividing the sides of an equation. Either 3x = 12, a coefficient times the unknown, or
// 4x + 8 = 12, where the terms share the factor 4, meets the starting condition.
std::vector<std::string> PROBLEM_JAGA;
// Type 11, solving a linear equation from start to answer. It gathers messages about brackets,
// fractions, moving terms and dividing that types 6, 8, 4 and 10 hold for their separate steps.
std::vector<std::string> PROBLEM_LAHENDA_VORRAND;
// Type 12, checking whether a number solves an equation in one variable: the number is entered,
// substituted for the variable, both sides are worked out and an answer is chosen.
std::vector<std::string> PROBLEM_KONTROLLI_LAHEND;
// Type 13, multiplying a polynomial by a monomial. The starting expression may not contain
// divisions; those belong to type 14.
std::vector<std::string> PROBLEM_HULKYKSLKORRUT;
// Type 14, dividing a polynomial by a monomial. Its texts keep the index layout of type 13, so the
// two tables can be compared slot by slot.
std::vector<std::string> PROBLEM_HULKYKSLJAG;
// Type 15, multiplying polynomials by each other. The start needs at least one such product.
std::vector<std::string> PROBLEM_HULKHULKKORRUT;
// Type 16, multiplying out by formula: squares and cubes of two-term sums or differences, a sum
// times a difference, and a binomial times its matching incomplete square.
std::vector<std::string> PROBLEM_HULKHULKREEGLID;
// Type 17, adding and subtracting common fractions that already have the same denominator, such as
// 1/8 + 3/8, which then reduces to 1/2.
std::vector<std::string> PROBLEM_YHENIMELISED_MURRUD;
// Type 18, turning a mixed number into an improper fraction, for example 2 1/3 into 7/3. Type 19
// goes the other way.
std::vector<std::string> PROBLEM_LIIGMURRUKS;
// Type 19, turning an improper fraction into a mixed number, for example 7/3 into 2 1/3.
std::vector<std::string> PROBLEM_SEGAARVUKS;
// Type 20, bringing several fractions to a common denominator. The fractions are separated by
// spaces, with no operator between them: 1/2 1/3 becomes 3/6 2/6.
std::vector<std::string> PROBLEM_YHENIMELISTEKS;
// Type 21, comparing fractions. Like type 20 it takes fractions separated by spaces, but exactly
// two of them, with integer parts.
std::vector<std::string> PROBLEM_VORDLE;
// Type 22, multiplying monomials by each other, with divisions ruled out in the starting
// expression.
std::vector<std::string> PROBLEM_YKSLYKSLKORRUT;
// Type 23, dividing monomials. Its layout follows type 22, with the wording changed where division
// matters.
std::vector<std::string> PROBLEM_YKSLYKSLJAG;
// Type 24, raising monomials to a power. The start needs at least one such power.
std::vector<std::string> PROBLEM_YKSLASTEND;
// Type 25, adding and subtracting mixed numbers, common fractions and integers whose fraction
// parts share a denominator. It extends type 17 with mixed numbers.
std::vector<std::string> PROBLEM_YHENIMELISED_SEGA;
// Type 26, adding and subtracting fractions, mixed numbers and integers. Unlike type 25, its
// starting condition does not ask for equal denominators.
std::vector<std::string> PROBLEM_ERINIMELISED;
// Type 27, adding a number to both sides of an inequality. The number is a parameter, so the table
// has texts for a wrong, an empty and a zero entry.
std::vector<std::string> PROBLEM_VORRATUS_LIIDA;
// Type 28, subtracting a number from both sides of an inequality. It mirrors type 27 slot for
// slot.
std::vector<std::string> PROBLEM_VORRATUS_LAHUTA;
// Type 29, swapping the sides of an inequality, the counterpart of type 3.
std::vector<std::string> PROBLEM_VORRATUS_VAHETA;
// Type 30, multiplying both sides of an inequality by an entered number. Several texts limit that
// number, above all when the inequality contains fractions.
std::vector<std::string> PROBLEM_VORRATUS_KORRUTA;
// Type 31, dividing both sides of an inequality by an entered number. In contrast to type 30,
// fractions are not allowed in the starting inequality at all.
std::vector<std::string> PROBLEM_VORRATUS_JAGA;
// Type 32, solving a linear inequality in full. The layout is that of type 11, so an index has the
// same role in both tables.
std::vector<std::string> PROBLEM_VORRATUS_LAHENDA;
// Type 33, clearing the fractions from an inequality. Unlike type 30 it has no texts about
// entering the multiplier.
std::vector<std::string> PROBLEM_VORRATUS_KORRUTA_N;
// Type 34, checking whether a number solves an inequality in one variable, laid out like type 12.
std::vector<std::string> PROBLEM_VORRATUS_KONTROLLI_L;
// Type 35, checking an inequality made of numbers. With no variable to replace, it does without
// the entry and substitution texts of type 34.
std::vector<std::string> PROBLEM_VORRATUS_KONTROLLI_K;
// Type 36, the value of an expression for given values of its variables, including products and
// powers of polynomials. This is the longest table here, with 39 texts.
std::vector<std::string> PROBLEM_HULKLIIKME_VAARTUS;
// Type 37, turning a positive decimal into a common fraction in lowest terms: 0.75 is 75/100 and,
// reduced, 3/4.
std::vector<std::string> PROBLEM_KYMTOHAR;
// Type 38, turning a common fraction or mixed number into a decimal that ends. 3/4 gives 0.75,
// while 1/3 has no finite decimal form.
std::vector<std::string> PROBLEM_HARTOKYM;
// Type 39, turning a fraction or mixed number into a decimal rounded to a required place, so 1/3
// to two places is 0.33. The required precision is a parameter. Its name lacks the PROBLEM_
// prefix, so a search for that prefix misses this table.
std::vector<std::string> KymnendlahendMessages;
// Type 40, expressing one variable of an equation through the rest. The variable is entered as a
// parameter and has to occur in the equation.
std::vector<std::string> PROBLEM_AVALDA;
// Type 41, solving a system of two linear equations by substitution: express a variable from one
// equation, then put it into the other.
std::vector<std::string> PROBLEM_SUSTEEM_ASENDUS;
// Type 42, solving a system of two linear equations by adding them. Much of the wording is shared
// with type 41, but the indexes drift apart from 18 on.
std::vector<std::string> PROBLEM_SUSTEEM_LIITMIS;
// Type 43, multiplying common fractions, mixed numbers and integers. Mixed numbers become improper
// fractions before the factors go on one fraction line.
std::vector<std::string> PROBLEM_KORRUTA_HARILIK;
// Type 44, finding a reciprocal. Decimals and mixed numbers are converted first: 1 1/2 becomes
// 3/2, whose reciprocal is 2/3.
std::vector<std::string> PROBLEM_LEIA_POORDARV;
// Type 45, dividing common fractions, mixed numbers and integers, with the same index layout as
// type 43.
std::vector<std::string> PROBLEM_JAGA_HARILIK;
// Type 46, giving the order of operations in an expression. The result is an ordering, so there
// are no messages about calculating.
std::vector<std::string> PROBLEM_MAARA_TJ;
// Type 47, working out an expression of integers. The answer has to be a finite decimal, so a
// quotient such as 1/3 does not qualify.
std::vector<std::string> PROBLEM_TAIS_AVALDIS;
// Type 48, working out an expression of decimals. Apart from its starting condition, its texts
// equal those of type 47.
std::vector<std::string> PROBLEM_KYM_AVALDIS;
// Type 49, the value of an expression with powers for given variable values. It resembles type 36
// without the texts about polynomials.
std::vector<std::string> PROBLEM_ASTE_VAARTUS;
// Type 50, the value of an expression for given variable values, in the simplest of the three
// forms: no texts about powers, monomials or like terms as types 36 and 49 have.
std::vector<std::string> PROBLEM_MUUTUJA_VAARTUS;
// Type 51, multiplying powers with the same base, where exponents add: a^2 * a^3 is a^5. Dividing
// such powers is ruled out at the start and left to type 52.
std::vector<std::string> PROBLEM_ASTE_KORRUT;
// Type 52, dividing powers with the same base, where exponents subtract: a^5 / a^2 is a^3.
std::vector<std::string> PROBLEM_ASTE_JAG;
// Type 53, raising a product to a power, as (ab)^2 = a^2 b^2. Powers of quotients and of powers
// are excluded from the start; types 54 and 55 take those.
std::vector<std::string> PROBLEM_KORRUT_ASTE;
// Type 54, raising a quotient to a power, as (a/b)^2 = a^2/b^2. Powers of powers are excluded from
// the start.
std::vector<std::string> PROBLEM_JAG_ASTE;
// Type 55, raising a power to a power, where exponents multiply: (a^2)^3 is a^6. It is the least
// restrictive of types 53 to 55 about its start.
std::vector<std::string> PROBLEM_ASTE_ASTE;
// Type 56, bringing a linear equation in two unknowns to a simplified form: brackets and fractions
// gone, terms on their proper sides, common factors divided out.
std::vector<std::string> PROBLEM_VORRAND_NORM_KUJULE;
// Type 57, solving a linear equation that contains a parameter. It repeats type 40 at indexes 1 to
// 30, so a rewording there may be wanted in both tables.
std::vector<std::string> PROBLEM_VORRAND_PARAMEETER;
// Type 58, working out expressions that may mix decimals with common fractions, in sums,
// differences, products and quotients.
std::vector<std::string> PROBLEM_ARVUTA;
// Type 59, taking a common factor out of a sum of monomials: 2a + 4b becomes 2(a + 2b), a single
// product of a monomial and a bracket.
std::vector<std::string> PROBLEM_TOO_SULGUDE_ETTE;
// Type 60, combining like terms, the last type number. Its default texts equal those of type 5
// word for word.
std::vector<std::string> PROBLEM_VORRAND_KOONDA;

namespace {

// problem type 0
const char* const kProblemTest[] = {
    "Ülesande tüüp on realiseerimata. Lõpuni lahendada ei saa.",
};
// These checks fix the number of default texts at compile time. Adjacent string literals merge, so
// a lost comma would silently join two messages and shift every later index; the smaller count
// stops the build instead. The same number stands in the type's kTables row and has to change
// together with it.
static_assert(std::size(kProblemTest) == 1);

// problem type 1
const char* const kProblemLaienda[] = {
    "Laienda nimetajani:",
    "Viga arvu sisestamisel",
    "Laiendamisülesande algne avaldis peab olema positiivne harilik murd",
    "Nulliga jagamine",
    "Laiendaja peab olema positiivne",
    "Esialgne nimetaja on suurem lõplikust",
    "Murd pole etteantud laiendajani laiendatav",
    "Murdu pole etteantud nimetajani laiendatud",
    "Ülesande parameeter (nimetaja milleni laiendada) sisestamata",
};
// Index 0 is a caption that ends in a colon, for the entry of the target denominator; 1 and 8
// report a faulty and a missing entry. Indexes 2 to 6 reject unusable numbers: 3/4 cannot go to 2,
// as 4 is already larger (5), nor to 10, as 10 is no multiple of 4 (6). Index 7 says that the work
// is not done yet.
static_assert(std::size(kProblemLaienda) == 9);

// problem type 2
const char* const kProblemTaanda[] = {
    "Ülesande algne avaldis peab olema murd, mille lugejas ja nimetajas on täisarv või täisarvude korrutis ning lugejal ja nimetajal peab leiduma ühest suurem ühine tegur",
    "Kõik taandamised ei ole tehtud",
    "Kõik korrutamised ei ole tehtud",
    "Kõik liigsed plussmärgid ei ole kaotatud",
    "Murd nimetajaga 1 tuleb kaotada",
};
// Index 0 is the starting condition. Indexes 1 to 4 name work still open: reductions,
// multiplications, extra plus signs and a denominator of 1. Taking 6/3 to 2/1 therefore leaves one
// step, to plain 2.
static_assert(std::size(kProblemTaanda) == 5);

// problem type 3
const char* const kProblemVaheta[] = {
    "Ülesande algne avaldis peab olema võrrand",
    "Võrrandi pooled pole lõpuni vahetatud",
    "Poolte vahetamisel liikmete märgid ei muutu",
    "Kõik nullid ei ole veel liidetud/lahutatud",
    "Kõik nullid ei ole veel korrutatud/jagatud",
    "Kõik ühed ei ole veel korrutatud",
    "Kõik ühed ei ole veel jagatud",
    "Kõik murrud, kus lugeja on võrdne nulliga, ei ole veel lihtsustatud",
    "Kõik murrud, kus nimetaja on võrdne ühega, ei ole veel lihtsustatud",
    "Kõik liigsed plussmärgid ei ole veel kaotatud",
    "Kõik ühega võrdsed astmenäitajad ei ole veel lihtsustatud",
    "Kõik nulliga võrdsed astmenäitajad ei ole veel lihtsustatud",
    "Kõik ühed astmes ei ole veel lihtsustatud",
    "Kõik nullid astmes ei ole veel kaotatud",
    "Algne võrrand peab olema tõene",
};
// Indexes 3 to 13 form a run of tidy-up messages: zeros in sums, zeros in products, multiplied
// ones, divided ones, zero numerators, denominators of one, extra plus signs, exponents of one,
// exponents of zero, powers of one and powers of zero. Many later tables hold the same eleven
// texts in the same order but start elsewhere, so a slot is the start plus an offset: extra plus
// signs, offset 6, sit at 9 here.
static_assert(std::size(kProblemVaheta) == 15);

// problem type 4
const char* const kProblemViiKoonda[] = {
    "Ülesande algne avaldis peab olema võrrand, kus tundmatut sisaldavat liikmed asuvad paremal või arvud vasakul",
    "Kõik tundmatut sisaldavad liikmed ja arvud ei asu veel õigel poolel",
    "Kõik sarnased liikmed ei ole veel koondatud",
    "Kõik arvud ei ole veel liidetud/lahutatud",
    "Kõik murrud pole veel lõpuni taandatud",
    "Kõik liigmurrud ei ole veel teisendatud segaarvuks",
    "Kõik nullid ei ole veel liidetud/lahutatud",
    "Kõik nullid ei ole veel korrutatud/jagatud",
    "Kõik ühed ei ole veel korrutatud",
    "Kõik ühed ei ole veel jagatud",
    "Kõik murrud, kus lugeja on võrdne nulliga, ei ole veel lihtsustatud",
    "Kõik murrud, kus nimetaja on võrdne ühega, ei ole veel lihtsustatud",
    "Kõik liigsed plussmärgid ei ole veel kaotatud",
    "Kõik ühega võrdsed astmenäitajad ei ole veel lihtsustatud",
    "Kõik nulliga võrdsed astmenäitajad ei ole veel lihtsustatud",
    "Kõik ühed astmes ei ole veel lihtsustatud",
    "Kõik nullid astmes ei ole veel kaotatud",
    "Algne võrrand peab olema tõene",
    "Algne võrrand peab olema selline, et nii vasakul kui ka paremal on ainult liikmete summa (s.h. sulge ei ole)",
    "Segaarvu täisosast tuleb osa viia lugejasse",
};
// The tidy-up run starts at 6, so extra plus signs are at 12. Indexes 0, 17 and 18 are conditions
// on the starting equation: terms on the wrong side, a true equation, and plain sums without
// brackets on both sides. Index 19, last in the table, is a working hint about moving part of a
// mixed number into its numerator.
static_assert(std::size(kProblemViiKoonda) == 20);

// problem type 5
const char* const kProblemKoonda[] = {
    "Ülesande algne avaldis peab olema liikmete summa, kus leidub ka sarnased liikmed",
    "Kõik sarnased liikmed ei ole veel koondatud",
    "Kõik murrud pole veel lõpuni taandatud",
    "Kõik liigmurrud ei ole veel teisendatud segaarvuks",
    "Kõik arvud ei ole veel liidetud/lahutatud",
    "Kõik nullid ei ole veel liidetud/lahutatud",
    "Kõik nullid ei ole veel korrutatud/jagatud",
    "Kõik ühed ei ole veel korrutatud",
    "Kõik ühed ei ole veel jagatud",
    "Kõik murrud, kus lugeja on võrdne nulliga, ei ole veel lihtsustatud",
    "Kõik murrud, kus nimetaja on võrdne ühega, ei ole veel lihtsustatud",
    "Kõik liigsed plussmärgid ei ole veel kaotatud",
    "Kõik ühega võrdsed astmenäitajad ei ole veel lihtsustatud",
    "Kõik nulliga võrdsed astmenäitajad ei ole veel lihtsustatud",
    "Kõik ühed astmes ei ole veel lihtsustatud",
    "Kõik nullid astmes ei ole veel kaotatud",
    "Ülesanne ei ole lõpuni lahenduv valitud ülesande tüübi reeglite abil",
    "Segaarvu täisosast tuleb osa viia lugejasse",
    "Kõik sulud ei ole veel kaotatud",
};
// The tidy-up run starts at 5. Indexes 1 to 4 cover the work proper: like terms, reducing,
// improper fractions and adding numbers. Index 16 says the problem cannot be finished with the
// rules of its type, and 18 names brackets that are still there.
static_assert(std::size(kProblemKoonda) == 19);

// problem type 6
const char* const kProblemAvaSuludKoonda[] = {
    "Ülesande algses avaldises peavad olema sulud, mida on võimalik korrutada arvuga või kaotada",
    "Kõik sulud ei ole veel avatud/kaotatud",
    "Kõik sarnased liikmed ei ole veel koondatud",
    "Kõik arvud ei ole veel liidetud/lahutatud",
    "Kõik murrud pole veel lõpuni taandatud",
    "Kõik liigmurrud ei ole veel teisendatud segaarvuks",
    "Kõik arvud ei ole veel korrutatud/jagatud",
    "Kõik nullid ei ole veel liidetud/lahutatud",
    "Kõik nullid ei ole veel korrutatud/jagatud",
    "Kõik ühed ei ole veel korrutatud",
    "Kõik ühed ei ole veel jagatud",
    "Kõik murrud, kus lugeja on võrdne nulliga, ei ole veel lihtsustatud",
    "Kõik murrud, kus nimetaja on võrdne ühega, ei ole veel lihtsustatud",
    "Kõik liigsed plussmärgid ei ole veel kaotatud",
    "Kõik ühega võrdsed astmenäitajad ei ole veel lihtsustatud",
    "Kõik nulliga võrdsed astmenäitajad ei ole veel lihtsustatud",
    "Kõik ühed astmes ei ole veel lihtsustatud",
    "Kõik nullid astmes ei ole veel kaotatud",
    "Segaarvu täisosast tuleb osa viia lugejasse",
};
// The tidy-up run starts at 7. Indexes 1 to 6 name unfinished work, from brackets to multiplying
// and dividing numbers. Here brackets are at 1, whereas type 5 has them at 18, so an index from
// one table must not be reused for the other.
static_assert(std::size(kProblemAvaSuludKoonda) == 19);

// problem type 7
const char* const kProblemVii[] = {
    "Ülesande algne avaldis peab olema võrrand, kus tundmatut sisaldavat liikmed asuvad paremal või arvud vasakul",
    "Kõik tundmatut sisaldavad liikmed ja arvud ei asu veel õigel poolel",
    "Kõik nullid ei ole veel liidetud/lahutatud",
    "Kõik nullid ei ole veel korrutatud/jagatud",
    "Kõik ühed ei ole veel korrutatud",
    "Kõik ühed ei ole veel jagatud",
    "Kõik murrud, kus lugeja on võrdne nulliga, ei ole veel lihtsustatud",
    "Kõik murrud, kus nimetaja on võrdne ühega, ei ole veel lihtsustatud",
    "Kõik liigsed plussmärgid ei ole veel kaotatud",
    "Kõik ühega võrdsed astmenäitajad ei ole veel lihtsustatud",
    "Kõik nulliga võrdsed astmenäitajad ei ole veel lihtsustatud",
    "Kõik ühed astmes ei ole veel lihtsustatud",
    "Kõik nullid astmes ei ole veel kaotatud",
    "Algne võrrand peab olema tõene",
    "Algne võrrand peab olema selline, et nii vasakul kui ka paremal on ainult liikmete summa (s.h. sulge ei ole)",
};
// The tidy-up run starts at 2, right after the starting condition and the one message about terms
// on the wrong side. Indexes 13 and 14 hold the same conditions as 17 and 18 in type 4: a true
// equation, and sums without brackets.
static_assert(std::size(kProblemVii) == 15);

// problem type 8
const char* const kProblemKorruta[] = {
    "Ülesande algne avaldis peab olema võrrand, kus on murrud, aga sulge ei ole ja kõik liikmed on üksliikmed (või murrud, kus murru lugejas on üksliikmed)",
    "Võrrandis esinevad veel murrud",
    "Kõik nullid ei ole veel liidetud/lahutatud",
    "Kõik nullid ei ole veel korrutatud/jagatud",
    "Kõik ühed ei ole veel korrutatud",
    "Kõik ühed ei ole veel jagatud",
    "Kõik murrud, kus lugeja on võrdne nulliga, ei ole veel lihtsustatud",
    "Kõik murrud, kus nimetaja on võrdne ühega, ei ole veel lihtsustatud",
    "Kõik liigsed plussmärgid ei ole veel kaotatud",
    "Kõik ühega võrdsed astmenäitajad ei ole veel lihtsustatud",
    "Kõik nulliga võrdsed astmenäitajad ei ole veel lihtsustatud",
    "Kõik ühed astmes ei ole veel lihtsustatud",
    "Kõik nullid astmes ei ole veel kaotatud",
    "Algne võrrand peab olema tõene",
    "Kõik arvud ei ole veel korrutatud",
    "Võrrandis leiduvad veel segaarvud, mis ei sobi võrrandi poolte korrutamiseks/jagamiseks",
    "Kui murrud esinevad võrrandis, siis murru nimetajad peavad olema positiivsed täisarvud",
};
// The tidy-up run starts at 2. Index 1 says that fractions remain, and 14 that numbers are still
// to be multiplied. Indexes 15 and 16 are obstacles to multiplying the sides: leftover mixed
// numbers, and denominators that are not positive integers. In x/2 + 1/3 = 1 both denominators
// pass, and multiplying by 6 gives 3x + 2 = 6.
static_assert(std::size(kProblemKorruta) == 17);

// problem type 9
const char* const kProblemHulkliigeLl[] = {
    "Ülesande algne avaldis peab olema liikmete summa. Vähemalt üks liige peab olema hulkliige sulgudes",
    "Kõik sulud ei ole veel kaotatud",
    "Avaldises leiduvad arvud, mida saab veel liita või lahutada",
    "Kõik sarnased liikmed ei ole veel koondatud",
    "Avaldises leidub murd, mis ei ole taandatud",
    "Avaldises leidub liigmurd - vastuse andmisel peab seda teisendama segaarvuks",
    "Kõik nullid ei ole veel liidetud/lahutatud",
    "Kõik nullid ei ole veel korrutatud/jagatud",
    "Kõik ühed ei ole veel korrutatud",
    "Kõik ühed ei ole veel jagatud",
    "Kõik murrud, kus lugeja on võrdne nulliga, ei ole veel lihtsustatud",
    "Kõik murrud, kus nimetaja on võrdne ühega, ei ole veel lihtsustatud",
    "Kõik liigsed plussmärgid ei ole veel kaotatud",
    "Kõik ühega võrdsed astmenäitajad ei ole veel lihtsustatud",
    "Kõik nulliga võrdsed astmenäitajad ei ole veel lihtsustatud",
    "Kõik ühed astmes ei ole veel lihtsustatud",
    "Kõik nullid astmes ei ole veel kaotatud",
    "Ülesanne ei ole lõpuni lahenduv valitud ülesande tüübi reeglite abil",
    "Segaarvu täisosast tuleb osa viia lugejasse",
};
// The tidy-up run starts at 6. Indexes 1 to 5 name open work in the order brackets, numbers, like
// terms, unreduced fraction, improper fraction. Index 17 is the message that the rules of the type
// do not suffice, and 18 the mixed number hint.
static_assert(std::size(kProblemHulkliigeLl) == 19);

// problem type 10
const char* const kProblemJaga[] = {
    "Ülesande algne avaldis peab olema võrrand, kujul tundmatu kordajaga = arv või kõikidel liikmetel peab olema ühine tegur (>1)",
    "Ei ole veel lõpuni jagatud",
    "Kõik murrud pole veel lõpuni taandatud",
    "Kõik liigmurrud ei ole veel teisendatud segaarvuks",
    "Kõik nullid ei ole veel liidetud/lahutatud",
    "Kõik nullid ei ole veel korrutatud/jagatud",
    "Kõik ühed ei ole veel korrutatud",
    "Kõik ühed ei ole veel jagatud",
    "Kõik murrud, kus lugeja on võrdne nulliga, ei ole veel lihtsustatud",
    "Kõik murrud, kus nimetaja on võrdne ühega, ei ole veel lihtsustatud",
    "Kõik liigsed plussmärgid ei ole veel kaotatud",
    "Kõik ühega võrdsed astmenäitajad ei ole veel lihtsustatud",
    "Kõik nulliga võrdsed astmenäitajad ei ole veel lihtsustatud",
    "Kõik ühed astmes ei ole veel lihtsustatud",
    "Kõik nullid astmes ei ole veel kaotatud",
    "Algne võrrand peab olema tõene",
    "Võrrandis leiduvad veel segaarvud, mis ei sobi võrrandi poolte korrutamiseks/jagamiseks",
    "Ülesande algne avaldis ei tohi sisaldada nulliga korrutamist",
};
// The tidy-up run starts at 4. Index 1 says the division is not finished; 2 and 3 concern the
// quotients it leaves, as 4x = 6 gives 6/4, which reduces to 3/2 and then becomes 1 1/2. Indexes
// 15 and 17 are further conditions on the start: a true equation, and no multiplication by zero.
static_assert(std::size(kProblemJaga) == 18);

// problem type 11
const char* const kProblemLahendaVorrand[] = {
    "Ülesande algne avaldis peab olema lineaarvõrrand",
    "Kõik sulud ei ole veel avatud/kaotatud",
    "Kõik sarnased liikmed ei ole veel koondatud",
    "Kõik arvud ei ole veel liidetud/lahutatud",
    "Kõik murrud pole veel lõpuni taandatud",
    "Kõik liigmurrud ei ole veel teisendatud segaarvuks",
    "Kõik arvud ei ole veel korrutatud/jagatud",
    "Ei ole veel lõpuni jagatud",
    "Võrrandis esinevad veel murrud",
    "Kõik tundmatut sisaldavad liikmed ja arvud ei asu veel õigel poolel",
    "Vastus on vale",
    "Vali vastus",
    "Vastuses peab tundmatu olema vasakul ja väärtus paremal",
    "Kõik nullid ei ole veel liidetud/lahutatud",
    "Kõik nullid ei ole veel korrutatud/jagatud",
    "Kõik ühed ei ole veel korrutatud",
    "Kõik ühed ei ole veel jagatud",
    "Kõik murrud, kus lugeja on võrdne nulliga, ei ole veel lihtsustatud",
    "Kõik murrud, kus nimetaja on võrdne ühega, ei ole veel lihtsustatud",
    "Kõik liigsed plussmärgid ei ole veel kaotatud",
    "Kõik ühega võrdsed astmenäitajad ei ole veel lihtsustatud",
    "Kõik nulliga võrdsed astmenäitajad ei ole veel lihtsustatud",
    "Kõik ühed astmes ei ole veel lihtsustatud",
    "Kõik nullid astmes ei ole veel kaotatud",
    "Kõik miinused murdudest ei ole ette toodud",
    "Ülesanne ei ole lõpuni lahenduv valitud ülesande tüübi reeglite abil",
    "Segaarvu täisosast tuleb osa viia lugejasse",
    "Võrrandis leiduvad veel segaarvud, mis ei sobi võrrandi poolte korrutamiseks/jagamiseks",
    "Murrud/segaarvud tuleb muuta ühenimelisteks (laiendada)",
    "Kui murrud esinevad võrrandis, siis murru nimetajad peavad olema positiivsed täisarvud",
};
// Indexes 1 to 9 name unfinished solving steps. Indexes 10 to 12 concern the answer: it is wrong,
// it has to be chosen, and the unknown belongs on the left with the value on the right. The
// tidy-up run starts at 13, and 24 to 29 follow with texts on signs, mixed numbers and
// denominators.
static_assert(std::size(kProblemLahendaVorrand) == 30);

// problem type 12
const char* const kProblemKontrolliLahend[] = {
    "Ülesande algne avaldis peab olema ühe muutujaga võrrand",
    "Kõik sulud ei ole veel avatud/kaotatud",
    "Kõik sarnased liikmed ei ole veel koondatud",
    "Kõik arvud ei ole veel liidetud/lahutatud",
    "Kõik murrud pole veel lõpuni taandatud",
    "Kõik liigmurrud ei ole veel teisendatud segaarvuks",
    "Kõik arvud ei ole veel korrutatud/jagatud",
    "Kõigepealt tuleb muutuja asendada vajaliku arvuga",
    "Arv kontrollimiseks, kas see on võrrandi lahend:",
    "Viga arvu kontrollimiseks sisestamisel",
    "Kõik arvud astmetes ei ole arvutatud",
    "Vastus on vale",
    "Vali vastus",
    "Kõik miinused murdudest ei ole ette toodud",
    "Segaarvu täisosast tuleb osa viia lugejasse",
    "Kõik nullid ei ole veel liidetud/lahutatud",
    "Kõik nullid ei ole veel korrutatud/jagatud",
    "Kõik ühed ei ole veel korrutatud",
    "Kõik ühed ei ole veel jagatud",
    "Kõik murrud, kus lugeja on võrdne nulliga, ei ole veel lihtsustatud",
    "Kõik murrud, kus nimetaja on võrdne ühega, ei ole veel lihtsustatud",
    "Kõik liigsed plussmärgid ei ole veel kaotatud",
    "Kõik ühega võrdsed astmenäitajad ei ole veel lihtsustatud",
    "Kõik nulliga võrdsed astmenäitajad ei ole veel lihtsustatud",
    "Kõik ühed astmes ei ole veel lihtsustatud",
    "Kõik nullid astmes ei ole veel kaotatud",
    "Parameeter ei saa olla tühi",
    "Ülesanne ei ole lõpuni lahenduv valitud ülesande tüübi reeglite abil",
    "Murrud/segaarvud tuleb muuta ühenimelisteks (laiendada)",
};
// Index 8 is a caption that ends in a colon, asking for the number to check; 9 and 26 report a
// faulty and an empty entry. Index 7 demands substitution before anything else. Indexes 11 and 12
// concern the chosen answer, and the tidy-up run starts at 15.
static_assert(std::size(kProblemKontrolliLahend) == 29);

// problem type 13
const char* const kProblemHulkykslkorrut[] = {
    "Esialgne avaldis ei tohi sisaldada jagamisi",
    "Esialgne avaldis peab sisaldama vähemalt ühe üksliikme ja hulkliikme korrutise",
    "Hulkliikmed ei ole veel korrutatud üksliikmetega",
    "Kõik sulud ei ole veel kaotatud",
    "Avaldises leiduvad arvud, mida saab veel liita või lahutada",
    "Kõik sarnased liikmed ei ole veel koondatud",
    "Avaldises leidub murd, mis ei ole taandatud",
    "Avaldises leidub liigmurd - vastuse andmisel peab seda teisendama segaarvuks",
    "Kõik üksliikmed ei ole omavahel korrutatud",
    "Kõik nullid ei ole veel liidetud/lahutatud",
    "Kõik nullid ei ole veel korrutatud/jagatud",
    "Kõik ühed ei ole veel korrutatud",
    "Kõik ühed ei ole veel jagatud",
    "Kõik murrud, kus lugeja on võrdne nulliga, ei ole veel lihtsustatud",
    "Kõik murrud, kus nimetaja on võrdne ühega, ei ole veel lihtsustatud",
    "Kõik liigsed plussmärgid ei ole veel kaotatud",
    "Kõik ühega võrdsed astmenäitajad ei ole veel lihtsustatud",
    "Kõik nulliga võrdsed astmenäitajad ei ole veel lihtsustatud",
    "Kõik ühed astmes ei ole veel lihtsustatud",
    "Kõik nullid astmes ei ole veel kaotatud",
    "Ülesanne ei ole lõpuni lahenduv valitud ülesande tüübi reeglite abil",
    "Segaarvu täisosast tuleb osa viia lugejasse",
    "Kõik üksliikmed ei ole astendatud",
    "Kõik arvud ei ole astendatud",
    "Kõik arvud/murrud ei ole korrutatud/jagatud",
};
// Indexes 0 and 1 are both conditions on the start: no divisions, and at least one product of a
// monomial and a polynomial. Open work follows from 2 to 8, the tidy-up run starts at 9, and
// powers and number products are at 22 to 24, behind the general texts at 20 and 21.
static_assert(std::size(kProblemHulkykslkorrut) == 25);

// problem type 14
const char* const kProblemHulkyksljag[] = {
    "Esialgne avaldis ei sisalda jagamisi",
    "Esialgne avaldis peab sisaldama vähemalt ühe üksliikme ja hulkliikme jagamise",
    "Hulkliikmed ei ole veel korrutatud või jagatud üksliikmetega",
    "Kõik sulud ei ole veel kaotatud",
    "Avaldises leiduvad arvud, mida saab veel liita või lahutada",
    "Kõik sarnased liikmed ei ole veel koondatud",
    "Avaldises leidub murd, mis ei ole taandatud",
    "Avaldises leidub liigmurd - vastuse andmisel peab seda teisendama segaarvuks",
    "Kõik üksliikmed ei ole omavahel korrutatud",
    "Kõik nullid ei ole veel liidetud/lahutatud",
    "Kõik nullid ei ole veel korrutatud/jagatud",
    "Kõik ühed ei ole veel korrutatud",
    "Kõik ühed ei ole veel jagatud",
    "Kõik murrud, kus lugeja on võrdne nulliga, ei ole veel lihtsustatud",
    "Kõik murrud, kus nimetaja on võrdne ühega, ei ole veel lihtsustatud",
    "Kõik liigsed plussmärgid ei ole veel kaotatud",
    "Kõik ühega võrdsed astmenäitajad ei ole veel lihtsustatud",
    "Kõik nulliga võrdsed astmenäitajad ei ole veel lihtsustatud",
    "Kõik ühed astmes ei ole veel lihtsustatud",
    "Kõik nullid astmes ei ole veel kaotatud",
    "Ülesanne ei ole lõpuni lahenduv valitud ülesande tüübi reeglite abil",
    "Segaarvu täisosast tuleb osa viia lugejasse",
    "Kõik üksliikmed ei ole astendatud",
    "Kõik arvud ei ole astendatud",
    "Kõik arvud/murrud ei ole korrutatud/jagatud",
};
// The texts differ from type 13 at indexes 0 to 2 alone. Index 0 now reports that the start
// contains no divisions, where type 13 forbids them, and 1 asks for a polynomial divided by a
// monomial. From 3 to 24 the two tables agree, with the tidy-up run again starting at 9.
static_assert(std::size(kProblemHulkyksljag) == 25);

// problem type 15
const char* const kProblemHulkhulkkorrut[] = {
    "Esialgne avaldis peab sisaldama vähemalt ühe hulkliikmete korrutise",
    "Kõik hulkliikmed ei ole veel korrutatud",
    "Hulkliikmed ei ole veel korrutatud või jagatud üksliikmetega",
    "Kõik sulud ei ole veel kaotatud",
    "Avaldises leiduvad arvud, mida saab veel liita või lahutada",
    "Kõik sarnased liikmed ei ole veel koondatud",
    "Avaldises leidub murd, mis ei ole taandatud",
    "Avaldises leidub liigmurd - vastuse andmisel peab seda teisendama segaarvuks",
    "Kõik üksliikmed ei ole omavahel korrutatud või jagatud",
    "Kõik nullid ei ole veel liidetud/lahutatud",
    "Kõik nullid ei ole veel korrutatud/jagatud",
    "Kõik ühed ei ole veel korrutatud",
    "Kõik ühed ei ole veel jagatud",
    "Kõik murrud, kus lugeja on võrdne nulliga, ei ole veel lihtsustatud",
    "Kõik murrud, kus nimetaja on võrdne ühega, ei ole veel lihtsustatud",
    "Kõik liigsed plussmärgid ei ole veel kaotatud",
    "Kõik ühega võrdsed astmenäitajad ei ole veel lihtsustatud",
    "Kõik nulliga võrdsed astmenäitajad ei ole veel lihtsustatud",
    "Kõik ühed astmes ei ole veel lihtsustatud",
    "Kõik nullid astmes ei ole veel kaotatud",
    "Ülesanne ei ole lõpuni lahenduv valitud ülesande tüübi reeglite abil",
    "Segaarvu täisosast tuleb osa viia lugejasse",
    "Kõik üksliikmed ei ole astendatud",
    "Kõik arvud ei ole astendatud",
    "Kõik arvud/murrud ei ole korrutatud/jagatud",
};
// One starting condition is enough here, so index 1 is already open work: polynomials not yet
// multiplied by each other. Indexes 2 to 24 are laid out as in types 13 and 14, with division
// added to the wording at 8. The tidy-up run starts at 9.
static_assert(std::size(kProblemHulkhulkkorrut) == 25);

// problem type 16
const char* const kProblemHulkhulkreeglid[] = {
    "Esialgses avaldises peab olema võimalik rakendada vähemalt ühte abivalemit",
    "Kõik hulkliikmed ei ole veel korrutatud",
    "Hulkliikmed ei ole veel korrutatud või jagatud üksliikmetega",
    "Kõik sulud ei ole veel kaotatud",
    "Avaldises leiduvad arvud, mida saab veel liita või lahutada",
    "Kõik sarnased liikmed ei ole veel koondatud",
    "Avaldises leidub murd, mis ei ole taandatud",
    "Avaldises leidub liigmurd - vastuse andmisel peab seda teisendama segaarvuks",
    "Kõik üksliikmed ei ole omavahel korrutatud või jagatud",
    "Kõik nullid ei ole veel liidetud/lahutatud",
    "Kõik nullid ei ole veel korrutatud/jagatud",
    "Kõik ühed ei ole veel korrutatud",
    "Kõik ühed ei ole veel jagatud",
    "Kõik murrud, kus lugeja on võrdne nulliga, ei ole veel lihtsustatud",
    "Kõik murrud, kus nimetaja on võrdne ühega, ei ole veel lihtsustatud",
    "Kõik liigsed plussmärgid ei ole veel kaotatud",
    "Kõik ühega võrdsed astmenäitajad ei ole veel lihtsustatud",
    "Kõik nulliga võrdsed astmenäitajad ei ole veel lihtsustatud",
    "Kõik ühed astmes ei ole veel lihtsustatud",
    "Kõik nullid astmes ei ole veel kaotatud",
    "Ülesanne ei ole lõpuni lahenduv valitud ülesande tüübi reeglite abil",
    "Kõik kaksliikme summad või vahed ei ole ruutu astendatud",
    "Kõik kaksliikme summad või vahed ei ole kuupi astendatud",
    "Kõik kaksliikme summad ja vahed ei ole omavahel korrutatud",
    "Kõik kaksliikmed ja vastavad poolruudud ei ole veel korrutatud",
    "Segaarvu täisosast tuleb osa viia lugejasse",
    "Kõik üksliikmed ei ole astendatud",
    "Kõik arvud ei ole astendatud",
    "Kõik arvud/murrud ei ole korrutatud/jagatud",
};
// Indexes 1 to 20 equal those of type 15. The four formula texts at 21 to 24 come next: square,
// cube, sum times difference, and binomial times incomplete square. They push the texts that type
// 15 holds at 21 to 24 on to 25 to 28, so the powers of numbers move from 23 to 27.
static_assert(std::size(kProblemHulkhulkreeglid) == 29);

// problem type 17
const char* const kProblemYhenimelisedMurrud[] = {
    "Avaldis peab olema summa või vahe ühenimelistest harilikest murdudest",
    "Kõik pole veel kokku liidetud/lahutatud",
    "Pärast murdude liitmist (lahutamist) tuleb vastus taandada",
    "Murru lugejast ja/või nimetajast tuleb - märk murru ette tuua",
    "Murdu, mille lugeja  on 0, saab lihtsustada",
    "Murdu, mille nimetaja on 1, saab lihtsustada",
    "Kõik liigsed plussmärgid ei ole veel kaotatud",
};
// This short table does not hold the eleven-text tidy-up run. It has its own wording for a
// numerator of 0, a denominator of 1 and extra plus signs at 4 to 6. Index 3 asks for a minus sign
// to be taken out of the numerator or denominator to the front of the fraction.
static_assert(std::size(kProblemYhenimelisedMurrud) == 7);

// problem type 18
const char* const kProblemLiigmurruks[] = {
    "Avaldis peab olema segaarv",
    "Avaldist pole liigmurruks teisendatud",
    "Vastust saab taandada",
};
// The order is condition, work not done, result not reduced. For 2 2/4 the conversion gives 10/4,
// which is no longer mixed but still reduces to 5/2, the case of index 2.
static_assert(std::size(kProblemLiigmurruks) == 3);

// problem type 19
const char* const kProblemSegaarvuks[] = {
    "Avaldis peab olema liigmurd",
    "Avaldis sisaldab endiselt liigmurdu",
    "Vastust saab taandada",
};
// The slots have the same roles as in type 18, in the opposite direction. 10/4 becomes 2 2/4,
// which gets past index 1 but not past index 2, as its fraction part reduces to 1/2.
static_assert(std::size(kProblemSegaarvuks) == 3);

// problem type 20
const char* const kProblemYhenimelisteks[] = {
    "Avaldis peab sisaldama tühikuga eraldatud murde",
    "Kõik murrud pole ühenimelised",
};
// Index 0 is the form the start must have and index 1 the goal not yet reached. The table has no
// text about reducing; fractions such as 3/6 and 2/6 are a finished answer here.
static_assert(std::size(kProblemYhenimelisteks) == 2);

// problem type 21
const char* const kProblemVordle[] = {
    "Avaldis peab sisaldama tühikuga eraldatud kahte täisarvulist murdu",
    "Murde ei ole võrreldud",
};
// The starting condition is stricter than in type 20: two fractions, with integers above and below
// the line. Index 1 covers a comparison that has not been made.
static_assert(std::size(kProblemVordle) == 2);

// problem type 22
const char* const kProblemYkslykslkorrut[] = {
    "Esialgne avaldis ei tohi sisaldada jagamisi",
    "Esialgne avaldis peab sisaldama vähemalt ühe üksliikmete korrutise",
    "Kõik sulud ei ole veel kaotatud",
    "Avaldises leiduvad arvud, mida saab veel liita või lahutada",
    "Kõik sarnased liikmed ei ole veel koondatud",
    "Avaldises leidub murd, mis ei ole taandatud",
    "Avaldises leidub liigmurd - vastuse andmisel peab seda teisendama segaarvuks",
    "Kõik üksliikmed ei ole omavahel korrutatud",
    "Kõik nullid ei ole veel liidetud/lahutatud",
    "Kõik nullid ei ole veel korrutatud/jagatud",
    "Kõik ühed ei ole veel korrutatud",
    "Kõik ühed ei ole veel jagatud",
    "Kõik murrud, kus lugeja on võrdne nulliga, ei ole veel lihtsustatud",
    "Kõik murrud, kus nimetaja on võrdne ühega, ei ole veel lihtsustatud",
    "Kõik liigsed plussmärgid ei ole veel kaotatud",
    "Kõik ühega võrdsed astmenäitajad ei ole veel lihtsustatud",
    "Kõik nulliga võrdsed astmenäitajad ei ole veel lihtsustatud",
    "Kõik ühed astmes ei ole veel lihtsustatud",
    "Kõik nullid astmes ei ole veel kaotatud",
    "Ülesanne ei ole lõpuni lahenduv valitud ülesande tüübi reeglite abil",
    "Segaarvu täisosast tuleb osa viia lugejasse",
};
// Two starting conditions at 0 and 1 are followed by open work at 2 to 7, the tidy-up run from 8,
// the message about insufficient rules at 19 and the mixed number hint at 20. Against type 13 the
// run starts one place earlier, because there is no text about polynomials times monomials.
static_assert(std::size(kProblemYkslykslkorrut) == 21);

// problem type 23
const char* const kProblemYkslyksljag[] = {
    "Esialgne avaldis ei sisalda jagamisi",
    "Esialgne avaldis peab sisaldama vähemalt ühe üksliikmete jagamise",
    "Kõik sulud ei ole veel kaotatud",
    "Avaldises leiduvad arvud, mida saab veel liita või lahutada",
    "Kõik sarnased liikmed ei ole veel koondatud",
    "Avaldises leidub murd, mis ei ole taandatud",
    "Avaldises leidub liigmurd - vastuse andmisel peab seda teisendama segaarvuks",
    "Kõik üksliikmed ei ole omavahel korrutatud või jagatud",
    "Kõik nullid ei ole veel liidetud/lahutatud",
    "Kõik nullid ei ole veel korrutatud/jagatud",
    "Kõik ühed ei ole veel korrutatud",
    "Kõik ühed ei ole veel jagatud",
    "Kõik murrud, kus lugeja on võrdne nulliga, ei ole veel lihtsustatud",
    "Kõik murrud, kus nimetaja on võrdne ühega, ei ole veel lihtsustatud",
    "Kõik liigsed plussmärgid ei ole veel kaotatud",
    "Kõik ühega võrdsed astmenäitajad ei ole veel lihtsustatud",
    "Kõik nulliga võrdsed astmenäitajad ei ole veel lihtsustatud",
    "Kõik ühed astmes ei ole veel lihtsustatud",
    "Kõik nullid astmes ei ole veel kaotatud",
    "Ülesanne ei ole lõpuni lahenduv valitud ülesande tüübi reeglite abil",
    "Segaarvu täisosast tuleb osa viia lugejasse",
};
// The texts differ from type 22 in three places: 0 reports a start without divisions, 1 asks for a
// quotient of monomials, and 7 mentions dividing besides multiplying. Other slots agree, so the
// tidy-up run starts at 8 here too.
static_assert(std::size(kProblemYkslyksljag) == 21);

// problem type 24
const char* const kProblemYkslastend[] = {
    "Esialgne avaldis peab sisaldama vähemalt ühe üksliikme astendamise",
    "Kõik sulud ei ole veel kaotatud",
    "Avaldises leiduvad arvud, mida saab veel liita või lahutada",
    "Kõik sarnased liikmed ei ole veel koondatud",
    "Avaldises leidub murd, mis ei ole taandatud",
    "Avaldises leidub liigmurd - vastuse andmisel peab seda teisendama segaarvuks",
    "Kõik üksliikmed ei ole omavahel korrutatud või jagatud",
    "Kõik nullid ei ole veel liidetud/lahutatud",
    "Kõik nullid ei ole veel korrutatud/jagatud",
    "Kõik ühed ei ole veel korrutatud",
    "Kõik ühed ei ole veel jagatud",
    "Kõik murrud, kus lugeja on võrdne nulliga, ei ole veel lihtsustatud",
    "Kõik murrud, kus nimetaja on võrdne ühega, ei ole veel lihtsustatud",
    "Kõik liigsed plussmärgid ei ole veel kaotatud",
    "Kõik ühega võrdsed astmenäitajad ei ole veel lihtsustatud",
    "Kõik nulliga võrdsed astmenäitajad ei ole veel lihtsustatud",
    "Kõik ühed astmes ei ole veel lihtsustatud",
    "Kõik nullid astmes ei ole veel kaotatud",
    "Ülesanne ei ole lõpuni lahenduv valitud ülesande tüübi reeglite abil",
    "Kõik üksliikmed ei ole veel astendatud",
    "Segaarvu täisosast tuleb osa viia lugejasse",
    "Kõik arvud ei ole veel astendatud",
};
// With a single starting condition the open work begins at 1 and the tidy-up run at 7. The texts
// about powers come late and apart from each other: monomials not yet raised at 19, numbers not
// yet raised at 21, with the mixed number hint between them at 20.
static_assert(std::size(kProblemYkslastend) == 22);

// problem type 25
const char* const kProblemYhenimelisedSega[] = {
    "Avaldis peab olema summa või vahe ühenimelise murdosaga segaarvudest, harilikest murduest ja täisarvudest",
    "Kõik pole veel kokku liidetud/lahutatud",
    "Pärast murdude liitmist (lahutamist) tuleb vastus taandada",
    "Murru lugejast ja/või nimetajast tuleb - märk murru ette tuua",
    "Vastus ei tohi sisaldada liigmurde",
    "Murdu, mille lugeja on 0, saab lihtsustada",
    "Murdu, mille nimetaja on 1, saab lihtsustada",
    "Kõik liigsed plussmärgid ei ole veel kaotatud",
    "Segaavaldise täisosast tuleb osa viia lugejasse",
    "Segaarvu, mille murdosa lugeja on 0, saab lihtsustada",
};
// Indexes 1 to 3 repeat type 17, but 4 is new and forbids improper fractions in the answer. Index
// 8 is for borrowing: in 3 1/5 - 1 3/5 the first number is rewritten as 2 6/5, so that the
// fraction parts can be subtracted to give 1 3/5. Index 9 covers a fraction part whose numerator
// is 0.
static_assert(std::size(kProblemYhenimelisedSega) == 10);

// problem type 26
const char* const kProblemErinimelised[] = {
    "Avaldis peab olema summa või vahe murdudest, segaarvudest ja täisarvudest",
    "Kõik pole veel kokku liidetud/lahutatud",
    "Pärast murdude liitmist (lahutamist) tuleb vastus taandada",
    "Murru lugejast ja/või nimetajast tuleb - märk murru ette tuua",
    "Segaarvu murdosa on liigmurd, eralda sellest täisosa",
    "Murdu, mille lugeja on 0, saab lihtsustada",
    "Murdu, mille nimetaja on 1, saab lihtsustada",
    "Kõik liigsed plussmärgid ei ole veel kaotatud",
    "Segaavaldise täisosast tuleb osa viia lugejasse",
    "Avaldises pole kõik sulud kaotatud",
};
// The table equals type 25 at 1 to 3 and 5 to 8. Index 4 asks for the whole part to be split off
// an improper fraction part, as 2 7/5 is 3 2/5, and index 9 is about brackets, where type 25 has
// the zero fraction part.
static_assert(std::size(kProblemErinimelised) == 10);

// problem type 27
const char* const kProblemVorratusLiida[] = {
    "Ülesande algne avaldis peab olema võrratus",
    "Viga arvu liitmiseks sisestamisel",
    "Kõik nullid ei ole veel liidetud/lahutatud",
    "Kõik nullid ei ole veel korrutatud/jagatud",
    "Kõik ühed ei ole veel korrutatud",
    "Kõik ühed ei ole veel jagatud",
    "Kõik murrud, kus lugeja on võrdne nulliga, ei ole veel lihtsustatud",
    "Kõik murrud, kus nimetaja on võrdne ühega, ei ole veel lihtsustatud",
    "Kõik liigsed plussmärgid ei ole veel kaotatud",
    "Kõik ühega võrdsed astmenäitajad ei ole veel lihtsustatud",
    "Kõik nulliga võrdsed astmenäitajad ei ole veel lihtsustatud",
    "Kõik ühed astmes ei ole veel lihtsustatud",
    "Kõik nullid astmes ei ole veel kaotatud",
    "Kõik murrud pole veel lõpuni taandatud",
    "Kõik liigmurrud ei ole veel teisendatud segaarvuks",
    "Kõik sarnased liikmed ei ole veel koondatud",
    "Kõik arvud ei ole veel liidetud/lahutatud",
    "Ei ole veel midagi liidetud võrratuse mõlemale poolele",
    "Algne arvvõrratus peab olema tõene",
    "Parameeter ei saa olla tühi",
    "Kõik sulud ei ole veel avatud/kaotatud",
    "Segaarvu täisosast tuleb osa viia lugejasse",
    "Arv liitmiseks ei saa olla null",
    "Kõik miinused murdudest ei ole ette toodud",
};
// The tidy-up run starts at 2. Four texts concern the entered number: faulty at 1, nothing added
// yet at 17, empty at 19 and zero at 22, since adding zero would change nothing. Index 18 requires
// a true statement when the starting inequality consists of numbers.
static_assert(std::size(kProblemVorratusLiida) == 24);

// problem type 28
const char* const kProblemVorratusLahuta[] = {
    "Ülesande algne avaldis peab olema võrratus",
    "Viga arvu lahutamiseks sisestamisel",
    "Kõik nullid ei ole veel liidetud/lahutatud",
    "Kõik nullid ei ole veel korrutatud/jagatud",
    "Kõik ühed ei ole veel korrutatud",
    "Kõik ühed ei ole veel jagatud",
    "Kõik murrud, kus lugeja on võrdne nulliga, ei ole veel lihtsustatud",
    "Kõik murrud, kus nimetaja on võrdne ühega, ei ole veel lihtsustatud",
    "Kõik liigsed plussmärgid ei ole veel kaotatud",
    "Kõik ühega võrdsed astmenäitajad ei ole veel lihtsustatud",
    "Kõik nulliga võrdsed astmenäitajad ei ole veel lihtsustatud",
    "Kõik ühed astmes ei ole veel lihtsustatud",
    "Kõik nullid astmes ei ole veel kaotatud",
    "Kõik murrud pole veel lõpuni taandatud",
    "Kõik liigmurrud ei ole veel teisendatud segaarvuks",
    "Kõik sarnased liikmed ei ole veel koondatud",
    "Kõik arvud ei ole veel liidetud/lahutatud",
    "Ei ole veel midagi lahutatud võrratuse mõlemalt poolelt",
    "Algne arvvõrratus peab olema tõene",
    "Parameeter ei saa olla tühi",
    "Kõik sulud ei ole veel avatud/kaotatud",
    "Segaarvu täisosast tuleb osa viia lugejasse",
    "Arv lahutamiseks ei saa olla null",
    "Kõik miinused murdudest ei ole ette toodud",
};
// Indexes 1, 17 and 22 are the ones reworded from adding to subtracting: a faulty entry, nothing
// subtracted yet and a zero entry. The other texts equal type 27, so a shared message that is
// reworded in one table has to be changed in the other to keep them alike.
static_assert(std::size(kProblemVorratusLahuta) == 24);

// problem type 29
const char* const kProblemVorratusVaheta[] = {
    "Ülesande algne avaldis peab olema võrratus",
    "Võrratuse pooled pole lõpuni vahetatud",
    "Poolte vahetamisel liikmete märgid ei muutu",
    "Kõik nullid ei ole veel liidetud/lahutatud",
    "Kõik nullid ei ole veel korrutatud/jagatud",
    "Kõik ühed ei ole veel korrutatud",
    "Kõik ühed ei ole veel jagatud",
    "Kõik murrud, kus lugeja on võrdne nulliga, ei ole veel lihtsustatud",
    "Kõik murrud, kus nimetaja on võrdne ühega, ei ole veel lihtsustatud",
    "Kõik liigsed plussmärgid ei ole veel kaotatud",
    "Kõik ühega võrdsed astmenäitajad ei ole veel lihtsustatud",
    "Kõik nulliga võrdsed astmenäitajad ei ole veel lihtsustatud",
    "Kõik ühed astmes ei ole veel lihtsustatud",
    "Kõik nullid astmes ei ole veel kaotatud",
    "Algne arvvõrratus peab olema tõene",
};
// The layout is that of type 3: condition, sides not swapped, signs stay as they are, the tidy-up
// run from 3 to 13, and truth of the start at 14. Swapping sides reverses the relation sign but
// not the signs of the terms: x - 2 < 5 becomes 5 > x - 2.
static_assert(std::size(kProblemVorratusVaheta) == 15);

// problem type 30
const char* const kProblemVorratusKorruta[] = {
    "Ülesande algne avaldis peab olema võrratus, kus sulge ei ole ja kõik liikmed on üksliikmed (või murrud, kus murru lugejas on üksliikmed)",
    "Võrratuse mõlemad pooled ei ole veel korrutatud",
    "Kõik nullid ei ole veel liidetud/lahutatud",
    "Kõik nullid ei ole veel korrutatud/jagatud",
    "Kõik ühed ei ole veel korrutatud",
    "Kõik ühed ei ole veel jagatud",
    "Kõik murrud, kus lugeja on võrdne nulliga, ei ole veel lihtsustatud",
    "Kõik murrud, kus nimetaja on võrdne ühega, ei ole veel lihtsustatud",
    "Kõik liigsed plussmärgid ei ole veel kaotatud",
    "Kõik ühega võrdsed astmenäitajad ei ole veel lihtsustatud",
    "Kõik nulliga võrdsed astmenäitajad ei ole veel lihtsustatud",
    "Kõik ühed astmes ei ole veel lihtsustatud",
    "Kõik nullid astmes ei ole veel kaotatud",
    "Viga arvu, millega korrutada, sisestamisel",
    "Algne arvvõrratus peab olema tõene",
    "Kui võrratuses on murrud sees, siis arv, millega korrutada, peab olema ühine nimetaja",
    "Kui võrratuses on murrud sees, siis arv, millega korrutada, peab olema mittenegatiivne ühine nimetaja",
    "Parameeter ei saa olla tühi",
    "Kõik arvud ei ole veel korrutatud",
    "Kui võrratuses on murrud sees, siis arv, millega korrutada, peab olema täisarvuline ühine nimetaja",
    "Võrratuses leiduvad veel segaarvud, mis ei sobi võrratuste poolte korrutamiseks/jagamiseks",
    "Arv, millega korrutada, ei saa olla null",
    "Kui murrud esinevad võrratuses, siis murru nimetajad peavad olema positiivsed täisarvud",
    "Arv, millega korrutada, ei saa olla üks",
};
// Indexes 13, 15 to 17, 19, 21 and 23 all concern the multiplier: faulty entry, common
// denominator, not negative, empty, integer, zero and one. For x/2 < 1/3 the number 6 satisfies
// them, whereas 4 is no multiple of 3 and -6 is negative. The tidy-up run starts at 2.
static_assert(std::size(kProblemVorratusKorruta) == 24);

// problem type 31
const char* const kProblemVorratusJaga[] = {
    "Ülesande algne avaldis peab olema võrratus, kus sulge ei ole",
    "Võrratuse mõlemad pooled ei ole veel jagatud",
    "Kõik nullid ei ole veel liidetud/lahutatud",
    "Kõik nullid ei ole veel korrutatud/jagatud",
    "Kõik ühed ei ole veel korrutatud",
    "Kõik ühed ei ole veel jagatud",
    "Kõik murrud, kus lugeja on võrdne nulliga, ei ole veel lihtsustatud",
    "Kõik murrud, kus nimetaja on võrdne ühega, ei ole veel lihtsustatud",
    "Kõik liigsed plussmärgid ei ole veel kaotatud",
    "Kõik ühega võrdsed astmenäitajad ei ole veel lihtsustatud",
    "Kõik nulliga võrdsed astmenäitajad ei ole veel lihtsustatud",
    "Kõik ühed astmes ei ole veel lihtsustatud",
    "Kõik nullid astmes ei ole veel kaotatud",
    "Viga arvu, millega jagada, sisestamisel",
    "Kõik murrud pole veel lõpuni taandatud",
    "Kõik liigmurrud ei ole veel teisendatud segaarvuks",
    "Algne arvvõrratus peab olema tõene",
    "Parameeter ei saa olla tühi",
    "Murrud ei tohi esineda esialgses võrratuses",
    "Kõik arvud ei ole veel jagatud",
    "Võrratuses leiduvad veel segaarvud, mis ei sobi võrratuste poolte korrutamiseks/jagamiseks",
    "Arv, millega jagada, ei saa olla null",
    "Arv, millega jagada, ei saa olla üks",
};
// The tidy-up run starts at 2. The divisor has texts for a faulty entry at 13, an empty one at 17,
// zero at 21 and one at 22. Index 18 excludes fractions from the start, and 14 and 15 treat those
// that the division produces: 4x < 6 divided by 4 gives 6/4, then 3/2 and 1 1/2.
static_assert(std::size(kProblemVorratusJaga) == 23);

// problem type 32
const char* const kProblemVorratusLahenda[] = {
    "Ülesande algne avaldis peab olema lineaarvõrratus",
    "Kõik sulud ei ole veel avatud/kaotatud",
    "Kõik sarnased liikmed ei ole veel koondatud",
    "Kõik arvud ei ole veel liidetud/lahutatud",
    "Kõik murrud pole veel lõpuni taandatud",
    "Kõik liigmurrud ei ole veel teisendatud segaarvuks",
    "Kõik arvud ei ole veel korrutatud/jagatud",
    "Ei ole veel lõpuni jagatud",
    "Võrratuses esinevad veel murrud",
    "Kõik tundmatut sisaldavad liikmed ja arvud ei asu veel õigel poolel",
    "Vastus on vale",
    "Vali vastus",
    "VVastuses peab tundmatu olema vasakul ja väärtus paremal",
    "Kõik nullid ei ole veel liidetud/lahutatud",
    "Kõik nullid ei ole veel korrutatud/jagatud",
    "Kõik ühed ei ole veel korrutatud",
    "Kõik ühed ei ole veel jagatud",
    "Kõik murrud, kus lugeja on võrdne nulliga, ei ole veel lihtsustatud",
    "Kõik murrud, kus nimetaja on võrdne ühega, ei ole veel lihtsustatud",
    "Kõik liigsed plussmärgid ei ole veel kaotatud",
    "Kõik ühega võrdsed astmenäitajad ei ole veel lihtsustatud",
    "Kõik nulliga võrdsed astmenäitajad ei ole veel lihtsustatud",
    "Kõik ühed astmes ei ole veel lihtsustatud",
    "Kõik nullid astmes ei ole veel kaotatud",
    "Kõik miinused murdudest ei ole ette toodud",
    "Ülesanne ei ole lõpuni lahenduv valitud ülesande tüübi reeglite abil",
    "Segaarvu täisosast tuleb osa viia lugejasse",
    "Võrratuses leiduvad veel segaarvud, mis ei sobi võrratuste poolte korrutamiseks/jagamiseks",
    "Murrud/segaarvud tuleb muuta ühenimelisteks (laiendada)",
    "Kui murrud esinevad võrratuses, siis murru nimetajad peavad olema positiivsed täisarvud",
};
// Slots have the same roles as in type 11: solving steps at 1 to 9, the answer at 10 to 12, the
// tidy-up run from 13, and the remaining hints at 24 to 29. Texts that name the equation there
// name the inequality here, at 0, 8, 27 and 29.
static_assert(std::size(kProblemVorratusLahenda) == 30);

// problem type 33
const char* const kProblemVorratusKorrutaN[] = {
    "Ülesande algne avaldis peab olema võrratus, kus on murrud, aga sulge ei ole ja kõik liikmed on üksliikmed (või murrud, kus murru lugejas on üksliikmed)",
    "Võrratuses esinevad veel murrud",
    "Kõik nullid ei ole veel liidetud/lahutatud",
    "Kõik nullid ei ole veel korrutatud/jagatud",
    "Kõik ühed ei ole veel korrutatud",
    "Kõik ühed ei ole veel jagatud",
    "Kõik murrud, kus lugeja on võrdne nulliga, ei ole veel lihtsustatud",
    "Kõik murrud, kus nimetaja on võrdne ühega, ei ole veel lihtsustatud",
    "Kõik liigsed plussmärgid ei ole veel kaotatud",
    "Kõik ühega võrdsed astmenäitajad ei ole veel lihtsustatud",
    "Kõik nulliga võrdsed astmenäitajad ei ole veel lihtsustatud",
    "Kõik ühed astmes ei ole veel lihtsustatud",
    "Kõik nullid astmes ei ole veel kaotatud",
    "Algne võrratus peab olema tõene",
    "Kõik arvud ei ole veel korrutatud",
    "Võrratuses leiduvad veel segaarvud, mis ei sobi võrratuste poolte korrutamiseks/jagamiseks",
    "Kui murrud esinevad võrratuses, siis murru nimetajad peavad olema positiivsed täisarvud",
};
// The slots match type 8, with the inequality named instead of the equation. The tidy-up run
// starts at 2, and 15 and 16 again name mixed numbers and denominators that stand in the way of
// multiplying the sides.
static_assert(std::size(kProblemVorratusKorrutaN) == 17);

// problem type 34
const char* const kProblemVorratusKontrolliL[] = {
    "Ülesande algne avaldis peab olema ühe muutujaga võrratus",
    "Kõik sulud ei ole veel avatud/kaotatud",
    "Kõik sarnased liikmed ei ole veel koondatud",
    "Kõik arvud ei ole veel liidetud/lahutatud",
    "Kõik murrud pole veel lõpuni taandatud",
    "Kõik liigmurrud ei ole veel teisendatud segaarvuks",
    "Kõik arvud ei ole veel korrutatud/jagatud",
    "Kõigepealt tuleb muutuja asendada vajaliku arvuga",
    "Arv kontrollimiseks, kas see on võrratuse lahend:",
    "Viga arvu kontrollimiseks sisestamisel",
    "Kõik arvud astmetes ei ole arvutatud",
    "Vastus on vale",
    "Vali vastus",
    "Kõik miinused murdudest ei ole ette toodud",
    "Segaarvu täisosast tuleb osa viia lugejasse",
    "Kõik nullid ei ole veel liidetud/lahutatud",
    "Kõik nullid ei ole veel korrutatud/jagatud",
    "Kõik ühed ei ole veel korrutatud",
    "Kõik ühed ei ole veel jagatud",
    "Kõik murrud, kus lugeja on võrdne nulliga, ei ole veel lihtsustatud",
    "Kõik murrud, kus nimetaja on võrdne ühega, ei ole veel lihtsustatud",
    "Kõik liigsed plussmärgid ei ole veel kaotatud",
    "Kõik ühega võrdsed astmenäitajad ei ole veel lihtsustatud",
    "Kõik nulliga võrdsed astmenäitajad ei ole veel lihtsustatud",
    "Kõik ühed astmes ei ole veel lihtsustatud",
    "Kõik nullid astmes ei ole veel kaotatud",
    "Parameeter ei saa olla tühi",
    "Ülesanne ei ole lõpuni lahenduv valitud ülesande tüübi reeglite abil",
    "Murrud/segaarvud tuleb muuta ühenimelisteks (laiendada)",
};
// The slots match type 12. Index 0 asks for an inequality in one variable, and the caption at 8
// names the inequality as well. Substitution at 7, the answer at 11 and 12, and the tidy-up run
// from 15 keep their places.
static_assert(std::size(kProblemVorratusKontrolliL) == 29);

// problem type 35
const char* const kProblemVorratusKontrolliK[] = {
    "Ülesande algne avaldis peab olema arvvõrratus",
    "Kõik sulud ei ole veel avatud/kaotatud",
    "Kõik sarnased liikmed ei ole veel koondatud",
    "Kõik arvud ei ole veel liidetud/lahutatud",
    "Kõik murrud pole veel lõpuni taandatud",
    "Kõik liigmurrud ei ole veel teisendatud segaarvuks",
    "Kõik arvud ei ole veel korrutatud/jagatud",
    "Kõik arvud astmetes ei ole arvutatud",
    "Vastus on vale",
    "Vali vastus",
    "Kõik miinused murdudest ei ole ette toodud",
    "Segaarvu täisosast tuleb osa viia lugejasse",
    "Kõik nullid ei ole veel liidetud/lahutatud",
    "Kõik nullid ei ole veel korrutatud/jagatud",
    "Kõik ühed ei ole veel korrutatud",
    "Kõik ühed ei ole veel jagatud",
    "Kõik murrud, kus lugeja on võrdne nulliga, ei ole veel lihtsustatud",
    "Kõik murrud, kus nimetaja on võrdne ühega, ei ole veel lihtsustatud",
    "Kõik liigsed plussmärgid ei ole veel kaotatud",
    "Kõik ühega võrdsed astmenäitajad ei ole veel lihtsustatud",
    "Kõik nulliga võrdsed astmenäitajad ei ole veel lihtsustatud",
    "Kõik ühed astmes ei ole veel lihtsustatud",
    "Kõik nullid astmes ei ole veel kaotatud",
    "Ülesanne ei ole lõpuni lahenduv valitud ülesande tüübi reeglite abil",
    "Murrud/segaarvud tuleb muuta ühenimelisteks (laiendada)",
};
// Compared with type 34, the substitution and entry texts at 7 to 9 are gone, and so is the empty
// parameter at 26. Its indexes 10 to 25 therefore appear here at 7 to 22, and 27 and 28 at 23 and
// 24. The answer texts are at 8 and 9, and the tidy-up run starts at 12.
static_assert(std::size(kProblemVorratusKontrolliK) == 25);

// problem type 36
const char* const kProblemHulkliikmeVaartus[] = {
    "Esialgses avaldises peab olema vähemalt üks muutuja",
    "Puuduvad muutujate väärtused",
    "Muutujate väärtusi on vähem kui muutujaid avaldises",
    "Muutuja väärtus ei saa olla tühi",
    "Süntaktiline viga muutuja väärtuses",
    "Muutuja väärtus peab olema arvuline",
    "Ülesanne ei ole lõpuni lahenduv valitud ülesande tüübi reeglite abil",
    "Kõik nullid ei ole veel liidetud/lahutatud",
    "Kõik nullid ei ole veel korrutatud/jagatud",
    "Kõik ühed ei ole veel korrutatud",
    "Kõik ühed ei ole veel jagatud",
    "Kõik murrud, kus lugeja on võrdne nulliga, ei ole veel lihtsustatud",
    "Kõik murrud, kus nimetaja on võrdne ühega, ei ole veel lihtsustatud",
    "Kõik liigsed plussmärgid ei ole veel kaotatud",
    "Kõik ühega võrdsed astmenäitajad ei ole veel lihtsustatud",
    "Kõik nulliga võrdsed astmenäitajad ei ole veel lihtsustatud",
    "Kõik ühed astmes ei ole veel lihtsustatud",
    "Kõik nullid astmes ei ole veel kaotatud",
    "Avaldises leidub miinuseid murru nimetajates või lugejates, mida tuleb murdude ette tuua",
    "Kõik kaksliikme summad või vahed ei ole ruutu astendatud",
    "Kõik kaksliikme summad või vahed ei ole kuupi astendatud",
    "Kõik kaksliikme summad ja vahed ei ole omavahel korrutatud",
    "Kõik kaksliikmed ja vastavad poolruudud ei ole veel korrutatud",
    "Kõik hulkliikmed ei ole veel korrutatud",
    "Hulkliikmed ei ole veel korrutatud või jagatud üksliikmetega",
    "Kõik arvulised murrud või arvud ei ole omavahel korrutatud või jagatud",
    "Kõik üksliikmed ei ole omavahel korrutatud või jagatud",
    "Kõik üksliikmed ei ole veel astendatud",
    "Kõik korrutised/jagatised/murrud ei ole veel astendatud",
    "Kõik sulud ei ole veel kaotatud",
    "Avaldises leiduvad arvud, mida saab veel liita või lahutada",
    "Kõik sarnased liikmed ei ole veel koondatud",
    "Avaldises leidub murd, mis ei ole taandatud",
    "Avaldises leidub liigmurd - vastuse andmisel peab selle teisendama segaarvuks",
    "Avaldises leiduvad muutujad, mida tuleb väärtustega asendada enne vastuse arvutamist",
    "Segaarvu täisosast tuleb osa viia lugejasse",
    "Esialgne avaldis ei saa olla ei võrrand, võrratus ega süsteem. Esialgne avaldis peab sisaldama vähemalt ühte muutujat",
    "Kõik arvud ei ole veel astendatud",
    "Parameetrid sisaldavad liigse muutuja, mine parameetrite sisestamise vormile ja sisesta õiged parameetrite väärtused",
};
// Indexes 0 to 5 check the variables and their entered values: none in the expression, no values,
// too few values, empty, bad syntax, not a number. The tidy-up run starts at 7, and 19 to 24 are
// about polynomials. Index 34 wants variables replaced before calculating, and 38 reports a value
// for a variable that is superfluous.
static_assert(std::size(kProblemHulkliikmeVaartus) == 39);

// problem type 37
const char* const kProblemKymtohar[] = {
    "Avaldis peab olema positiivne kümnendmurd",
    "Kümnendmurdu pole harilikuks murruks teisendatud",
    "Avaldises leidub murd, mida ei ole taandatud",
};
// A missing conversion and an unreduced result have separate slots: for 0.5, the decimal itself is
// the case of index 1 and 5/10 that of index 2. Zero and negative decimals do not meet the
// condition at 0.
static_assert(std::size(kProblemKymtohar) == 3);

// problem type 38
const char* const kProblemHartokym[] = {
    "Avaldis peab olema harilik murd või segaarv",
    "Avaldis ei teisendu lõplikuks kümnendmurruks",
    "Harilikku murdu (või segaarvu) ei ole kümnendmurruks teisendatud",
};
// Index 1 is about the problem rather than the work: a reduced fraction has a finite decimal form
// if its denominator has no prime factors other than 2 and 5. So 7/20 is 0.35, while 1/6 falls
// under this text. Index 2 says that the conversion is still to be done.
static_assert(std::size(kProblemHartokym) == 3);

// problem type 39
const char* const kKymnendlahendMessages[] = {
    "Avaldis peab olema harilik murd või segaarv",
    "Harilik murd (või segaarv) pole teisendatud kümnendmurruks",
    "Vastus pole vajaliku komakohani ümardatud",
    "Ülesande parameeter (nõutav ümardamise täpsus) sisestamata",
    "Viga parameetri sisestamisel",
};
// The starting condition is the one of type 38, but there is no text against endless decimals,
// since rounding deals with them. Conversion at 1 and rounding at 2 are separate stages, and 3 and
// 4 report a missing and a faulty precision.
static_assert(std::size(kKymnendlahendMessages) == 5);

// problem type 40
const char* const kProblemAvalda[] = {
    "Ülesande algne avaldis peab olema võrrand",
    "Parameeter ei saa olla tühi",
    "Parameeter peab olema üksik muutuja",
    "Parameeter peab olema üksik muutuja",
    "Parameeterina antud muutuja ei esine antud võrrandis",
    "Kõik sulud ei ole veel avatud/kaotatud",
    "Kõik sarnased liikmed ei ole veel koondatud",
    "Kõik arvud ei ole veel liidetud/lahutatud",
    "Kõik murrud pole veel lõpuni taandatud",
    "Kõik liigmurrud ei ole veel teisendatud segaarvuks",
    "Kõik arvud ei ole veel korrutatud/jagatud",
    "Ei ole veel lõpuni jagatud",
    "Võrrandis esinevad veel murrud",
    "Kõik tundmatut sisaldavad liikmed ja arvud ei asu veel õigel poolel",
    "Kõik nullid ei ole veel liidetud/lahutatud",
    "Kõik nullid ei ole veel korrutatud/jagatud",
    "Kõik ühed ei ole veel korrutatud",
    "Kõik ühed ei ole veel jagatud",
    "Kõik murrud, kus lugeja on võrdne nulliga, ei ole veel lihtsustatud",
    "Kõik murrud, kus nimetaja on võrdne ühega, ei ole veel lihtsustatud",
    "Kõik liigsed plussmärgid ei ole veel kaotatud",
    "Kõik ühega võrdsed astmenäitajad ei ole veel lihtsustatud",
    "Kõik nulliga võrdsed astmenäitajad ei ole veel lihtsustatud",
    "Kõik ühed astmes ei ole veel lihtsustatud",
    "Kõik nullid astmes ei ole veel kaotatud",
    "Kõik miinused murdudest ei ole ette toodud",
    "Ülesanne ei ole lõpuni lahenduv valitud ülesande tüübi reeglite abil",
    "Vajalik muutuja ei ole veel avaldatud võrrandist",
    "Segaarvu täisosast tuleb osa viia lugejasse",
    "Ülesande avaldis/parameeter ei sobi, kuna muutuja-parameeter kaob selles avaldises ära",
    "Võrrandis leiduvad veel segaarvud, mis ei sobi võrrandi poolte korrutamiseks/jagamiseks",
};
// Indexes 1 to 4 check the entered variable: empty, not a single variable, absent from the
// equation. Indexes 2 and 3 carry the same text but are distinct slots, so merging them would
// shift the rest. The tidy-up run starts at 14. Index 29 covers a variable that cancels out, as x
// does in x + y = x + 2.
static_assert(std::size(kProblemAvalda) == 31);

// problem type 41
const char* const kProblemSusteemAsendus[] = {
    "Ülesande algne avaldis peab olema lineaarvõrrandite süsteem",
    "Ülesande algne avaldis peab olema lineaarvõrrandite süsteem",
    "Ülesande algne avaldis peab olema lineaarvõrrandite süsteem",
    "Ülesande algne avaldis peab olema lineaarvõrrandite süsteem (kaks võrrandit)",
    "Kõik nullid ei ole veel liidetud/lahutatud",
    "Kõik nullid ei ole veel korrutatud/jagatud",
    "Kõik ühed ei ole veel korrutatud",
    "Kõik ühed ei ole veel jagatud",
    "Kõik murrud, kus lugeja on võrdne nulliga, ei ole veel lihtsustatud",
    "Kõik murrud, kus nimetaja on võrdne ühega, ei ole veel lihtsustatud",
    "Kõik liigsed plussmärgid ei ole veel kaotatud",
    "Kõik ühega võrdsed astmenäitajad ei ole veel lihtsustatud",
    "Kõik nulliga võrdsed astmenäitajad ei ole veel lihtsustatud",
    "Kõik ühed astmes ei ole veel lihtsustatud",
    "Kõik nullid astmes ei ole veel kaotatud",
    "Kõik sulud ei ole veel avatud/kaotatud",
    "Kõik miinused murdudest ei ole ette toodud",
    "Kõik arvud ei ole veel korrutatud/jagatud",
    "Kõik arvud ja muutujaga murrud ei ole veel korrutatud",
    "Mingis võrrandis esinevad veel murrud",
    "Kõik sarnased liikmed ei ole veel koondatud",
    "Kõik arvud ei ole veel liidetud/lahutatud",
    "Segaarvu täisosast tuleb osa viia lugejasse",
    "Kõik tundmatut sisaldavad liikmed ja arvud ei asu veel õigel poolel",
    "Avaldatud muutuja ei ole veel asendatud teises võrrandis",
    "Muutuja ei ole veel avaldatud võrrandist",
    "Mingi võrrandi pooled ei ole vahetatud",
    "Mingis võrrandis saab eraldada muutuja, jagades võrrandi mõlemaid pooli",
    "Kõik murrud pole veel lõpuni taandatud",
    "Kõik liigmurrud ei ole veel teisendatud segaarvuks",
    "Ülesanne ei ole lõpuni lahenduv valitud ülesande tüübi reeglite abil",
    "Süsteem ei sõltu ühest muutujast (praeguses versioonis sellised süsteemid on keelatud)",
    "Süsteemil ei ole täpselt üks lahend, on kas lõpmatu plaju lahendeid või ei ole lahendeid (praeguses versioonis sellised süsteemid on keelatud)",
    "Ülesande algne avaldis peab olema kahe muutujaga lineaarvõrrandite süsteem",
    "Süsteemis esinevad veel murrud, mis ei ole lõpuni lihtsustatud",
    "Mingis võrrandis leiduvad veel segaarvud, mis ei sobi võrrandi poolte korrutamiseks/jagamiseks",
    "Ülesande algne avaldis peab olema kahe muutujaga lineaarvõrrandite süsteem",
};
// Indexes 0 to 2 share one text and 33 and 36 another; the repeated slots keep the later positions
// in place. The tidy-up run starts at 4. Indexes 24 and 25 are the two stages of substitution.
// Indexes 31 and 32 exclude systems that do not depend on one of the variables or do not have
// exactly one solution, such as x + y = 1 with 2x + 2y = 2.
static_assert(std::size(kProblemSusteemAsendus) == 37);

// problem type 42
const char* const kProblemSusteemLiitmis[] = {
    "Ülesande algne avaldis peab olema lineaarvõrrandite süsteem",
    "Ülesande algne avaldis peab olema lineaarvõrrandite süsteem",
    "Ülesande algne avaldis peab olema lineaarvõrrandite süsteem",
    "Ülesande algne avaldis peab olema lineaarvõrrandite süsteem (kaks võrrandit)",
    "Kõik nullid ei ole veel liidetud/lahutatud",
    "Kõik nullid ei ole veel korrutatud/jagatud",
    "Kõik ühed ei ole veel korrutatud",
    "Kõik ühed ei ole veel jagatud",
    "Kõik murrud, kus lugeja on võrdne nulliga, ei ole veel lihtsustatud",
    "Kõik murrud, kus nimetaja on võrdne ühega, ei ole veel lihtsustatud",
    "Kõik liigsed plussmärgid ei ole veel kaotatud",
    "Kõik ühega võrdsed astmenäitajad ei ole veel lihtsustatud",
    "Kõik nulliga võrdsed astmenäitajad ei ole veel lihtsustatud",
    "Kõik ühed astmes ei ole veel lihtsustatud",
    "Kõik nullid astmes ei ole veel kaotatud",
    "Kõik sulud ei ole veel avatud/kaotatud",
    "Kõik miinused murdudest ei ole ette toodud",
    "Kõik arvud ei ole veel korrutatud/jagatud",
    "Mingis võrrandis esinevad veel murrud",
    "Kõik sarnased liikmed ei ole veel koondatud",
    "Kõik arvud ei ole veel liidetud/lahutatud",
    "Segaarvu täisosast tuleb osa viia lugejasse",
    "Kõik tundmatut sisaldavad liikmed ja arvud ei asu veel õigel poolel",
    "Avaldatud muutuja ei ole veel asendatud teises võrrandis",
    "Mingi võrrandi pooled ei ole vahetatud",
    "Mingis võrrandis saab eraldada muutuja, jagades võrrandi mõlemaid pooli",
    "Kõik murrud pole veel lõpuni taandatud",
    "Kõik liigmurrud ei ole veel teisendatud segaarvuks",
    "Ülesanne ei ole lõpuni lahenduv valitud ülesande tüübi reeglite abil",
    "Süsteem ei sõltu ühest muutujast (praeguses versioonis sellised süsteemid on keelatud)",
    "Süsteemil ei ole täpselt üks lahend, on kas lõpmatu plaju lahendeid või ei ole lahendeid (praeguses versioonis sellised süsteemid on keelatud)",
    "Ülesande algne avaldis peab olema kahe muutujaga lineaarvõrrandite süsteem",
    "Võrrandid ei ole veel liidetud",
    "Süsteemis esinevad veel murrud, mis ei ole lõpuni lihtsustatud",
    "Mingis võrrandis leiduvad veel segaarvud, mis ei sobi võrrandi poolte korrutamiseks/jagamiseks",
};
// Indexes 0 to 17 equal type 41. Then that table's text at 18 is missing, so the remaining
// fractions move from 19 to 18, and its text at 25 about expressing a variable is missing too.
// Index 32 is new and says that the equations have not been added. Systems without exactly one
// solution are at 30 here, not 32.
static_assert(std::size(kProblemSusteemLiitmis) == 35);

// problem type 43
const char* const kProblemKorrutaHarilik[] = {
    "Avaldis peab olema korrutis harilikest murdudest, segaarvudest või täisarvudest",
    "Avaldises leidub murd, mis ei ole taandatud",
    "Teisenda enne tegurite ühisele murrujoonele viimist segaarvud liigmurdudeks",
    "Avaldises leidub korrutis, mis tuleb välja arvutada",
    "Liigmurd tuleb vastuse andmiseks teisendada segaarvuks",
    "Kõik ühed ei ole veel jagatud",
    "Kõik liigsed plussmärgid ei ole kaotatud",
    "Murdu, mille lugejaks on 0, saab edasi teisendada",
};
// Index 2 sets an order: mixed numbers become improper fractions before a common fraction line is
// used, since 1 1/2 * 2/3 has to be read as 3/2 * 2/3. Index 4 turns that round for the answer,
// where an improper fraction becomes a mixed number again.
static_assert(std::size(kProblemKorrutaHarilik) == 8);

// problem type 44
const char* const kProblemLeiaPoordarv[] = {
    "Avaldis peab olema kümnendmurd, harilik murd või segaarv",
    "Teisenda enne pöördarvu leidmist kümnendmurd harilikuks murruks",
    "Teisenda enne pöördarvu leidmist segaarv liigmurruks",
    "Pöördarv leidmata",
    "Liigmurd tuleb vastuse andmiseks teisendada segaarvuks",
    "Murd (või segaarvu murdosa) tuleb vastuse andmiseks taandada",
};
// Indexes 1 and 2 demand a conversion before the reciprocal is taken, 3 says it has not been
// found, and 4 and 5 tidy the answer. For 0.4 the path is 4/10, then 10/4, reduced to 5/2 and
// written as 2 1/2.
static_assert(std::size(kProblemLeiaPoordarv) == 6);

// problem type 45
const char* const kProblemJagaHarilik[] = {
    "Avaldis peab olema jagatis harilikest murdudest, segaarvudest või täisarvudest",
    "Avaldises leidub murd, mis ei ole taandatud",
    "Teisenda jagatise segaarvulised liikmed enne ühiesele murrujoonele viimist liigmurdudeks",
    "Avaldises leidub korrutis või jagatis, mis tuleb välja arvutada",
    "Liigmurd tuleb vastuse andmiseks teisenda segaarvuks",
    "Kõik ühed ei ole veel jagatud",
    "Kõik liigsed plussmärgid ei ole kaotatud",
    "Murdu, mille lugejaks on 0, saab edasi teisendada",
};
// The slots have the roles they have in type 43. Index 0 asks for a quotient, 2 speaks of the
// mixed numbers in that quotient, and 3 covers a product as well as a quotient, because dividing
// by 2/3 turns into multiplying by 3/2.
static_assert(std::size(kProblemJagaHarilik) == 8);

// problem type 46
const char* const kProblemMaaraTj[] = {
    "Avaldis võib sisalda korrutisi, jagatisi, summasid ja vahesid kümnendmurdudest, harilikest murdudest ja segaarvudest",
    "Tehete järjekord määramata",
};
// Index 0 lists what the expression may contain, including decimals, common fractions and mixed
// numbers; index 1 says that the order has not been given. In 2 + 3 * 4 the multiplication comes
// first and the addition second.
static_assert(std::size(kProblemMaaraTj) == 2);

// problem type 47
const char* const kProblemTaisAvaldis[] = {
    "Avaldis peab sisaldama sisaldada summat, vahet, korrutist või jagatist täisarvudest",
    "Avaldises leidub korrutis või jagatis, mis tuleb välja arvutada",
    "Avaldises leidub summa või vahe, mis tuleb välja arvutada",
    "Avaldises leiduvad sulud, mis tuleb kaotada",
    "Vastus peab esituma lõpliku kümnendmurruna",
};
// Products and quotients are at 1, sums and differences at 2, and brackets at 3, each naming
// something still in the expression. Index 4 limits the answer: 3 / 4 is fine as 0.75, but 1 / 3
// has no finite decimal form.
static_assert(std::size(kProblemTaisAvaldis) == 5);

// problem type 48
const char* const kProblemKymAvaldis[] = {
    "Avaldis peab sisaldama summat, vahet, korrutist või jagatist kümnendmurdudest",
    "Avaldises leidub korrutis või jagatis, mis tuleb välja arvutada",
    "Avaldises leidub summa või vahe, mis tuleb välja arvutada",
    "Avaldises leiduvad sulud, mis tuleb kaotada",
    "Vastus peab esituma lõpliku kümnendmurruna",
};
// Only the starting condition at 0 differs from type 47, naming decimals where that one names
// integers. Even finite decimals can break the rule at 4: 0.1 / 0.3 is 1/3.
static_assert(std::size(kProblemKymAvaldis) == 5);

// problem type 49
const char* const kProblemAsteVaartus[] = {
    "Esialgses avaldises peab olema vähemalt üks muutuja",
    "Puuduvad muutujate väärtused",
    "Muutujate väärtusi on vähem kui muutujaid avaldises",
    "Muutuja väärtus ei saa olla tühi",
    "Süntaktiline viga muutuja väärtuses",
    "Muutuja väärtus peab olema arvuline",
    "Ülesanne ei ole lõpuni lahenduv valitud ülesande tüübi reeglite abil",
    "Kõik nullid ei ole veel liidetud/lahutatud",
    "Kõik nullid ei ole veel korrutatud/jagatud",
    "Kõik ühed ei ole veel korrutatud",
    "Kõik ühed ei ole veel jagatud",
    "Kõik murrud, kus lugeja on võrdne nulliga, ei ole veel lihtsustatud",
    "Kõik murrud, kus nimetaja on võrdne ühega, ei ole veel lihtsustatud",
    "Kõik liigsed plussmärgid ei ole veel kaotatud",
    "Kõik ühega võrdsed astmenäitajad ei ole veel lihtsustatud",
    "Kõik nulliga võrdsed astmenäitajad ei ole veel lihtsustatud",
    "Kõik ühed astmes ei ole veel lihtsustatud",
    "Kõik nullid astmes ei ole veel kaotatud",
    "Avaldises leidub miinuseid murru nimetajates või lugejates, mida tuleb murdude ette tuua",
    "Kõik arvulised murrud või arvud ei ole omavahel korrutatud või jagatud",
    "Kõik üksliikmed ei ole omavahel korrutatud või jagatud",
    "Kõik üksliikmed ei ole veel astendatud",
    "Kõik korrutised/jagatised/murrud ei ole veel astendatud",
    "Kõik sulud ei ole veel kaotatud",
    "Avaldises leiduvad arvud, mida saab veel liita või lahutada",
    "Kõik sarnased liikmed ei ole veel koondatud",
    "Avaldises leidub murd, mis ei ole taandatud",
    "Avaldises leidub liigmurd - vastuse andmisel peab seda teisendama segaarvuks",
    "Avaldises leiduvad muutujad mida tuleb väärtustega asendada enne vastuse arvutamist",
    "Segaarvu täisosast tuleb osa viia lugejasse",
    "Esialgne avaldis ei saa olla ei võrrand, võrratus ega süsteem. Esialgne avaldis peab sisaldama vähemalt ühte muutujat",
    "Kõik arvud ei ole veel astendatud",
    "Parameetrid sisaldavad liigse muutuja, mine parameetrite sisestamise vormile ja sisesta õiged parameetrite väärtused",
};
// Indexes 0 to 18 equal type 36. The six polynomial texts that follow there, at 19 to 24, are left
// out, so its indexes 25 to 38 appear here at 19 to 32. Unreplaced variables, for example, are at
// 28 instead of 34.
static_assert(std::size(kProblemAsteVaartus) == 33);

// problem type 50
const char* const kProblemMuutujaVaartus[] = {
    "Esialgses avaldises peab olema vähemalt üks muutuja",
    "Puuduvad muutujate väärtused",
    "Muutujate väärtusi on vähem kui muutujaid avaldises",
    "Muutuja väärtus ei saa olla tühi",
    "Süntaktiline viga muutuja väärtuses",
    "Muutuja väärtus peab olema arvuline",
    "Ülesanne ei ole lõpuni lahenduv valitud ülesande tüübi reeglite abil",
    "Kõik nullid ei ole veel liidetud/lahutatud",
    "Kõik nullid ei ole veel korrutatud/jagatud",
    "Kõik ühed ei ole veel korrutatud",
    "Kõik ühed ei ole veel jagatud",
    "Kõik murrud, kus lugeja on võrdne nulliga, ei ole veel lihtsustatud",
    "Kõik murrud, kus nimetaja on võrdne ühega, ei ole veel lihtsustatud",
    "Kõik liigsed plussmärgid ei ole veel kaotatud",
    "Avaldises leidub miinuseid murru nimetajates või lugejates mida tuleb murdude ette tuua",
    "Kõik arvulised murrud või arvud ei ole omavahel korrutatud või jagatud",
    "Kõik sulud ei ole veel kaotatud",
    "Avaldises leiduvad arvud, mida saab veel liita või lahutada",
    "Avaldises leidub murd, mis ei ole taandatud",
    "Avaldises leidub liigmurd - vastuse andmisel peab seda teisendama segaarvuks",
    "Avaldises leiduvad muutujad, mida tuleb väärtustega asendada enne vastuse arvutamist",
    "Segaarvu täisosast tuleb osa viia lugejasse",
    "Esialgne avaldis ei saa olla ei võrrand, võrratus ega süsteem. Esialgne avaldis peab sisaldama vähemalt ühte muutujat",
    "Parameetrid sisaldavad liigse muutuja, mine parameetrite sisestamise vormile ja sisesta õiged parameetrite väärtused",
};
// From index 7 the table has the first seven texts of the tidy-up run and stops after extra plus
// signs at 13; the four about exponents and powers are left out. Minus signs in fractions follow
// at 14. An offset of 7 or more into the run is therefore not valid for this type.
static_assert(std::size(kProblemMuutujaVaartus) == 24);

// problem type 51
const char* const kProblemAsteKorrut[] = {
    "Esialgne avaldis peab sisaldama vähemalt ühe sama alusega astmete korrutise",
    "Esialgne avaldis ei tohi sisaldada sama alusega astmete jagamisi",
    "Kõik sulud ei ole veel kaotatud",
    "Avaldises leiduvad arvud, mida saab veel liita või lahutada",
    "Kõik sarnased liikmed ei ole veel koondatud",
    "Avaldises leidub murd, mis ei ole taandatud",
    "Avaldises leidub liigmurd - vastuse andmisel peab seda teisendama segaarvuks",
    "Kõik üksliikmed ei ole omavahel korrutatud või jagatud",
    "Kõik nullid ei ole veel liidetud/lahutatud",
    "Kõik nullid ei ole veel korrutatud/jagatud",
    "Kõik ühed ei ole veel korrutatud",
    "Kõik ühed ei ole veel jagatud",
    "Kõik murrud, kus lugeja on võrdne nulliga, ei ole veel lihtsustatud",
    "Kõik murrud, kus nimetaja on võrdne ühega, ei ole veel lihtsustatud",
    "Kõik liigsed plussmärgid ei ole veel kaotatud",
    "Kõik ühega võrdsed astmenäitajad ei ole veel lihtsustatud",
    "Kõik nulliga võrdsed astmenäitajad ei ole veel lihtsustatud",
    "Kõik ühed astmes ei ole veel lihtsustatud",
    "Kõik nullid astmes ei ole veel kaotatud",
    "Ülesanne ei ole lõpuni lahenduv valitud ülesande tüübi reeglite abil",
    "Kõik arvud ei ole veel astendatud",
    "Segaarvu täisosast tuleb osa viia lugejasse",
    "Kõik sama alusega astmed ei ole veel korrutatud",
};
// Indexes 0 and 1 are conditions: a product of powers with one base has to be there, and no
// quotient of such powers. The tidy-up run starts at 8. The goal of the type, multiplying the
// powers, is in the last slot, 22, and powers of numbers are at 20.
static_assert(std::size(kProblemAsteKorrut) == 23);

// problem type 52
const char* const kProblemAsteJag[] = {
    "Esialgne avaldis peab sisaldama vähemalt ühe sama alusega astmete jagamise",
    "Kõik sulud ei ole veel kaotatud",
    "Avaldises leiduvad arvud, mida saab veel liita või lahutada",
    "Kõik sarnased liikmed ei ole veel koondatud",
    "Avaldises leidub murd, mis ei ole taandatud",
    "Avaldises leidub liigmurd - vastuse andmisel peab seda teisendama segaarvuks",
    "Kõik üksliikmed ei ole omavahel korrutatud või jagatud",
    "Kõik nullid ei ole veel liidetud/lahutatud",
    "Kõik nullid ei ole veel korrutatud/jagatud",
    "Kõik ühed ei ole veel korrutatud",
    "Kõik ühed ei ole veel jagatud",
    "Kõik murrud, kus lugeja on võrdne nulliga, ei ole veel lihtsustatud",
    "Kõik murrud, kus nimetaja on võrdne ühega, ei ole veel lihtsustatud",
    "Kõik liigsed plussmärgid ei ole veel kaotatud",
    "Kõik ühega võrdsed astmenäitajad ei ole veel lihtsustatud",
    "Kõik nulliga võrdsed astmenäitajad ei ole veel lihtsustatud",
    "Kõik ühed astmes ei ole veel lihtsustatud",
    "Kõik nullid astmes ei ole veel kaotatud",
    "Ülesanne ei ole lõpuni lahenduv valitud ülesande tüübi reeglite abil",
    "Kõik arvud ei ole veel astendatud",
    "Segaarvu täisosast tuleb osa viia lugejasse",
    "Kõik sama alusega astmed ei ole veel korrutatud või jagatud",
};
// There is one starting condition instead of the two in type 51, so the later slots are one lower:
// the tidy-up run starts at 7, powers of numbers are at 19 and powers with the same base at 21,
// which here names dividing too.
static_assert(std::size(kProblemAsteJag) == 22);

// problem type 53
const char* const kProblemKorrutAste[] = {
    "Kõik sulud ei ole veel kaotatud",
    "Avaldises leiduvad arvud, mida saab veel liita või lahutada",
    "Kõik sarnased liikmed ei ole veel koondatud",
    "Avaldises leidub murd, mis ei ole taandatud",
    "Avaldises leidub liigmurd - vastuse andmisel peab seda teisendama segaarvuks",
    "Kõik üksliikmed ei ole omavahel korrutatud või jagatud",
    "Kõik nullid ei ole veel liidetud/lahutatud",
    "Kõik nullid ei ole veel korrutatud/jagatud",
    "Kõik ühed ei ole veel korrutatud",
    "Kõik ühed ei ole veel jagatud",
    "Kõik murrud, kus lugeja on võrdne nulliga, ei ole veel lihtsustatud",
    "Kõik murrud, kus nimetaja on võrdne ühega, ei ole veel lihtsustatud",
    "Kõik liigsed plussmärgid ei ole veel kaotatud",
    "Kõik ühega võrdsed astmenäitajad ei ole veel lihtsustatud",
    "Kõik nulliga võrdsed astmenäitajad ei ole veel lihtsustatud",
    "Kõik ühed astmes ei ole veel lihtsustatud",
    "Kõik nullid astmes ei ole veel kaotatud",
    "Kõik arvud ei ole veel astendatud",
    "Segaarvu täisosast tuleb osa viia lugejasse",
    "Kõik sama alusega astmed ei ole veel korrutatud või jagatud",
    "Kõik korrutised/jagatised/astmed ei ole veel astendatud",
    "Ülesanne ei ole lõpuni lahenduv valitud ülesande tüübi reeglite abil",
    "Esialgne avaldis peab sisaldama vähemalt ühe korrutise astendamise",
    "Esialgne avaldis ei tohi sisaldada jagatiste astendamisi",
    "Esialgne avaldis ei tohi sisaldada astmete astendamisi",
    "Miinused peavad olema nimetajast või lugejast murrujoone ette toodud",
    "Murrud ei tohi sisaldada samu muutujaid nimetajas ja lugejas",
};
// Here the conditions on the start come at the end, not at index 0, which is about brackets. Index
// 22 requires the power of a product, and 23 and 24 exclude powers of quotients and of powers.
// Indexes 25 and 26 concern fractions: minus signs in front of the line, and no variable both
// above and below it. The tidy-up run starts at 6.
static_assert(std::size(kProblemKorrutAste) == 27);

// problem type 54
const char* const kProblemJagAste[] = {
    "Kõik sulud ei ole veel kaotatud",
    "Avaldises leiduvad arvud, mida saab veel liita või lahutada",
    "Kõik sarnased liikmed ei ole veel koondatud",
    "Avaldises leidub murd, mis ei ole taandatud",
    "Avaldises leidub liigmurd - vastuse andmisel peab seda teisendama segaarvuks",
    "Kõik üksliikmed ei ole omavahel korrutatud või jagatud",
    "Kõik nullid ei ole veel liidetud/lahutatud",
    "Kõik nullid ei ole veel korrutatud/jagatud",
    "Kõik ühed ei ole veel korrutatud",
    "Kõik ühed ei ole veel jagatud",
    "Kõik murrud, kus lugeja on võrdne nulliga, ei ole veel lihtsustatud",
    "Kõik murrud, kus nimetaja on võrdne ühega, ei ole veel lihtsustatud",
    "Kõik liigsed plussmärgid ei ole veel kaotatud",
    "Kõik ühega võrdsed astmenäitajad ei ole veel lihtsustatud",
    "Kõik nulliga võrdsed astmenäitajad ei ole veel lihtsustatud",
    "Kõik ühed astmes ei ole veel lihtsustatud",
    "Kõik nullid astmes ei ole veel kaotatud",
    "Kõik arvud ei ole veel astendatud",
    "Segaarvu täisosast tuleb osa viia lugejasse",
    "Kõik sama alusega astmed ei ole veel korrutatud või jagatud",
    "Kõik korrutised/jagatised/astmed ei ole veel astendatud",
    "Ülesanne ei ole lõpuni lahenduv valitud ülesande tüübi reeglite abil",
    "Esialgne avaldis peab sisaldama vähemalt ühe jagatise astendamise",
    "Esialgne avaldis ei tohi sisaldada astmete astendamisi",
    "Miinused peavad olema nimetajast või lugejast murrujoone ette toodud",
    "Murrud ei tohi sisaldada samu muutujaid nimetajas ja lugejas",
};
// Indexes 0 to 21 equal type 53. Index 22 now requires the power of a quotient, and the ban on
// such powers at 23 is naturally gone, so the ban on powers of powers moves up to 23 and the two
// texts about fractions to 24 and 25.
static_assert(std::size(kProblemJagAste) == 26);

// problem type 55
const char* const kProblemAsteAste[] = {
    "Kõik sulud ei ole veel kaotatud",
    "Avaldises leiduvad arvud, mida saab veel liita või lahutada",
    "Kõik sarnased liikmed ei ole veel koondatud",
    "Avaldises leidub murd, mis ei ole taandatud",
    "Avaldises leidub liigmurd - vastuse andmisel peab seda teisendama segaarvuks",
    "Kõik üksliikmed ei ole omavahel korrutatud või jagatud",
    "Kõik nullid ei ole veel liidetud/lahutatud",
    "Kõik nullid ei ole veel korrutatud/jagatud",
    "Kõik ühed ei ole veel korrutatud",
    "Kõik ühed ei ole veel jagatud",
    "Kõik murrud, kus lugeja on võrdne nulliga, ei ole veel lihtsustatud",
    "Kõik murrud, kus nimetaja on võrdne ühega, ei ole veel lihtsustatud",
    "Kõik liigsed plussmärgid ei ole veel kaotatud",
    "Kõik ühega võrdsed astmenäitajad ei ole veel lihtsustatud",
    "Kõik nulliga võrdsed astmenäitajad ei ole veel lihtsustatud",
    "Kõik ühed astmes ei ole veel lihtsustatud",
    "Kõik nullid astmes ei ole veel kaotatud",
    "Kõik arvud ei ole veel astendatud",
    "Segaarvu täisosast tuleb osa viia lugejasse",
    "Kõik sama alusega astmed ei ole veel korrutatud või jagatud",
    "Kõik korrutised/jagatised/astmed ei ole veel astendatud",
    "Ülesanne ei ole lõpuni lahenduv valitud ülesande tüübi reeglite abil",
    "Esialgne avaldis peab sisaldama vähemalt ühe astme astendamise",
    "Miinused peavad olema nimetajast või lugejast murrujoone ette toodud",
    "Murrud ei tohi sisaldada samu muutujaid nimetajas ja lugejas",
};
// Indexes 0 to 21 again equal types 53 and 54. Index 22 requires the power of a power, and no ban
// follows it, so the texts about minus signs and repeated variables are at 23 and 24. From 23 on,
// an index means something different in each of the three tables.
static_assert(std::size(kProblemAsteAste) == 25);

// problem type 56
const char* const kProblemVorrandNormKujule[] = {
    "Ülesande algne avaldis peab olema lineaarvõrrand kahe tundmatuga",
    "Ülesande algne avaldis peab olema lineaarvõrrand kahe tundmatuga",
    "Ülesande algne avaldis peab olema lineaarvõrrand kahe tundmatuga",
    "Kõik nullid ei ole veel liidetud/lahutatud",
    "Kõik nullid ei ole veel korrutatud/jagatud",
    "Kõik ühed ei ole veel korrutatud",
    "Kõik ühed ei ole veel jagatud",
    "Kõik murrud, kus lugeja on võrdne nulliga, ei ole veel lihtsustatud",
    "Kõik murrud, kus nimetaja on võrdne ühega, ei ole veel lihtsustatud",
    "Kõik liigsed plussmärgid ei ole veel kaotatud",
    "Kõik ühega võrdsed astmenäitajad ei ole veel lihtsustatud",
    "Kõik nulliga võrdsed astmenäitajad ei ole veel lihtsustatud",
    "Kõik ühed astmes ei ole veel lihtsustatud",
    "Kõik nullid astmes ei ole veel kaotatud",
    "Kõik sulud ei ole veel avatud/kaotatud",
    "Kõik miinused murdudest ei ole ette toodud",
    "Kõik arvud ei ole veel korrutatud/jagatud",
    "Võrrandis esinevad veel murrud",
    "Kõik sarnased liikmed ei ole veel koondatud",
    "Kõik arvud ei ole veel liidetud/lahutatud",
    "Segaarvu täisosast tuleb osa viia lugejasse",
    "Kõik tundmatut sisaldavad liikmed ja arvud ei asu veel õigel poolel",
    "Võrrandi pooled ei ole vahetatud",
    "Võrrandit saab lihtsustada, jagades võrrandi mõlemaid pooli",
    "Kõik murrud pole veel lõpuni taandatud",
    "Kõik liigmurrud ei ole veel teisendatud segaarvuks",
    "Võrrandis esinevad veel murrud, mis ei ole lõpuni lihtsustatud",
    "Võrrandis leiduvad veel segaarvud, mis ei sobi võrrandi poolte korrutamiseks/jagamiseks",
};
// The starting condition fills indexes 0 to 2 with the same text, and the tidy-up run follows from
// 3. Indexes 14 to 25 name unfinished steps; 23 is about dividing the sides, as 2x + 4y = 6
// becomes x + 2y = 3. Index 17 speaks of fractions that remain, and 26 of fractions not fully
// simplified.
static_assert(std::size(kProblemVorrandNormKujule) == 28);

// problem type 57
const char* const kProblemVorrandParameeter[] = {
    "Ülesande algne avaldis peab olema parameetriga lineaarvõrrand",
    "Parameeter ei saa olla tühi",
    "Parameeter peab olema üksik muutuja",
    "Parameeter peab olema üksik muutuja",
    "Parameeterina antud muutuja ei esine antud võrrandis",
    "Kõik sulud ei ole veel avatud/kaotatud",
    "Kõik sarnased liikmed ei ole veel koondatud",
    "Kõik arvud ei ole veel liidetud/lahutatud",
    "Kõik murrud pole veel lõpuni taandatud",
    "Kõik liigmurrud ei ole veel teisendatud segaarvuks",
    "Kõik arvud ei ole veel korrutatud/jagatud",
    "Ei ole veel lõpuni jagatud",
    "Võrrandis esinevad veel murrud",
    "Kõik tundmatut sisaldavad liikmed ja arvud ei asu veel õigel poolel",
    "Kõik nullid ei ole veel liidetud/lahutatud",
    "Kõik nullid ei ole veel korrutatud/jagatud",
    "Kõik ühed ei ole veel korrutatud",
    "Kõik ühed ei ole veel jagatud",
    "Kõik murrud, kus lugeja on võrdne nulliga, ei ole veel lihtsustatud",
    "Kõik murrud, kus nimetaja on võrdne ühega, ei ole veel lihtsustatud",
    "Kõik liigsed plussmärgid ei ole veel kaotatud",
    "Kõik ühega võrdsed astmenäitajad ei ole veel lihtsustatud",
    "Kõik nulliga võrdsed astmenäitajad ei ole veel lihtsustatud",
    "Kõik ühed astmes ei ole veel lihtsustatud",
    "Kõik nullid astmes ei ole veel kaotatud",
    "Kõik miinused murdudest ei ole ette toodud",
    "Ülesanne ei ole lõpuni lahenduv valitud ülesande tüübi reeglite abil",
    "Vajalik muutuja ei ole veel avaldatud võrrandist",
    "Segaarvu täisosast tuleb osa viia lugejasse",
    "Ülesande avaldis/parameeter ei sobi, kuna muutuja-parameeter kaob selles avaldises ära",
    "Võrrandis leiduvad veel segaarvud, mis ei sobi võrrandi poolte korrutamiseks/jagamiseks",
    "Ülesande algne avaldis peab olema parameetriga lineaarvõrrand",
    "Ülesande algne avaldis peab olema parameetriga lineaarvõrrand",
};
// The starting condition is at 0 and again at 31 and 32, behind the part shared with type 40.
// Because the two copies were put at the end, indexes 1 to 30 have the same meaning in both types:
// the parameter checks at 1 to 4 and the tidy-up run from 14.
static_assert(std::size(kProblemVorrandParameeter) == 33);

// problem type 58
const char* const kProblemArvuta[] = {
    "Avaldis võib sisaldada kümnend- ja harilike murdude summat, vahet, korrutist ja jagatist",
    "Avaldises pole kõik sulud kaotatud",
    "Kõik liigsed plussmärgid ei ole veel kaotatud",
    "Segaavaldise täisosast tuleb osa viia lugejasse",
    "Kõik pole veel kokku liidetud/lahutatud",
    "Avaldises leidub taandamata murd",
    "Murru lugejast ja/või nimetajast tuleb -  märk murru ette tuua",
    "Segaarvu murdosa on liigmurd, eralda sellest täisosa",
    "Murdu, mille lugeja on 0, saab lihtsustada",
    "Murdu mille nimetaja on 1, saab lihtsustada",
    "Kõik korrutamised/jagamised pole veel teostatud",
    "Teisenda harilku murru (segaarvu) kümnendmurruga korrutamiseks/jagamiseks kümnendmurd harilikus murruks",
};
// The table has its own short wording and order in place of the tidy-up run. Index 11 gives the
// rule for mixed operands: a decimal that is multiplied or divided with a common fraction is
// turned into a fraction first, so 0.5 * 1/3 is worked out as 1/2 * 1/3, which is 1/6.
static_assert(std::size(kProblemArvuta) == 12);

// problem type 59
const char* const kProblemTooSulgudeEtte[] = {
    "Esialgne avaldis peab sisaldama üksliikmete summa, millest on võimalik ühise teguri tuua sulgude ette",
    "Kõik võimalikud ühised tegurid ei ole veel sulgude ette toodud",
    "Kõik üksliikmed ja arvud ei ole omavahel korrutatud",
    "Ülesanne ei ole lõpuni lahenduv valitud ülesande tüübi reeglite abil - tulemuseks peab olema üks korrutis (üksliige * sulg)",
    "Kõik sulud ei ole veel kaotatud",
    "Kõik arvud/murrud ei ole omavahel korrutatud/jagatud",
};
// Index 3 joins the message about insufficient rules to the required form, one product of a
// monomial and a bracket. Index 1 asks for every possible common factor: 4a + 8b written as 2(2a +
// 4b) still leaves a 2, and 4(a + 2b) is complete.
static_assert(std::size(kProblemTooSulgudeEtte) == 6);

// problem type 60
const char* const kProblemVorrandKoonda[] = {
    "Ülesande algne avaldis peab olema liikmete summa, kus leidub ka sarnased liikmed",
    "Kõik sarnased liikmed ei ole veel koondatud",
    "Kõik murrud pole veel lõpuni taandatud",
    "Kõik liigmurrud ei ole veel teisendatud segaarvuks",
    "Kõik arvud ei ole veel liidetud/lahutatud",
    "Kõik nullid ei ole veel liidetud/lahutatud",
    "Kõik nullid ei ole veel korrutatud/jagatud",
    "Kõik ühed ei ole veel korrutatud",
    "Kõik ühed ei ole veel jagatud",
    "Kõik murrud, kus lugeja on võrdne nulliga, ei ole veel lihtsustatud",
    "Kõik murrud, kus nimetaja on võrdne ühega, ei ole veel lihtsustatud",
    "Kõik liigsed plussmärgid ei ole veel kaotatud",
    "Kõik ühega võrdsed astmenäitajad ei ole veel lihtsustatud",
    "Kõik nulliga võrdsed astmenäitajad ei ole veel lihtsustatud",
    "Kõik ühed astmes ei ole veel lihtsustatud",
    "Kõik nullid astmes ei ole veel kaotatud",
    "Ülesanne ei ole lõpuni lahenduv valitud ülesande tüübi reeglite abil",
    "Segaarvu täisosast tuleb osa viia lugejasse",
    "Kõik sulud ei ole veel kaotatud",
};
// Indexes match type 5 throughout, so the tidy-up run starts at 5 and brackets are at 18. The
// array is separate, and a correction to a text in kProblemKoonda has to be repeated here if the
// two types are to stay alike.
static_assert(std::size(kProblemVorrandKoonda) == 19);

// Indexed by problemType.
constexpr TextTableRef kTables[] = {
    {"PROBLEM_TEST", &PROBLEM_TEST, 1},
    {"PROBLEM_LAIENDA", &PROBLEM_LAIENDA, 9},
    {"PROBLEM_TAANDA", &PROBLEM_TAANDA, 5},
    {"PROBLEM_VAHETA", &PROBLEM_VAHETA, 15},
    {"PROBLEM_VII_KOONDA", &PROBLEM_VII_KOONDA, 20},
    {"PROBLEM_KOONDA", &PROBLEM_KOONDA, 19},
    {"PROBLEM_AVA_SULUD_KOONDA", &PROBLEM_AVA_SULUD_KOONDA, 19},
    {"PROBLEM_VII", &PROBLEM_VII, 15},
    {"PROBLEM_KORRUTA", &PROBLEM_KORRUTA, 17},
    {"PROBLEM_HULKLIIGE_LL", &PROBLEM_HULKLIIGE_LL, 19},
    {"PROBLEM_JAGA", &PROBLEM_JAGA, 18},
    {"PROBLEM_LAHENDA_VORRAND", &PROBLEM_LAHENDA_VORRAND, 30},
    {"PROBLEM_KONTROLLI_LAHEND", &PROBLEM_KONTROLLI_LAHEND, 29},
    {"PROBLEM_HULKYKSLKORRUT", &PROBLEM_HULKYKSLKORRUT, 25},
    {"PROBLEM_HULKYKSLJAG", &PROBLEM_HULKYKSLJAG, 25},
    {"PROBLEM_HULKHULKKORRUT", &PROBLEM_HULKHULKKORRUT, 25},
    {"PROBLEM_HULKHULKREEGLID", &PROBLEM_HULKHULKREEGLID, 29},
    {"PROBLEM_YHENIMELISED_MURRUD", &PROBLEM_YHENIMELISED_MURRUD, 7},
    {"PROBLEM_LIIGMURRUKS", &PROBLEM_LIIGMURRUKS, 3},
    {"PROBLEM_SEGAARVUKS", &PROBLEM_SEGAARVUKS, 3},
    {"PROBLEM_YHENIMELISTEKS", &PROBLEM_YHENIMELISTEKS, 2},
    {"PROBLEM_VORDLE", &PROBLEM_VORDLE, 2},
    {"PROBLEM_YKSLYKSLKORRUT", &PROBLEM_YKSLYKSLKORRUT, 21},
    {"PROBLEM_YKSLYKSLJAG", &PROBLEM_YKSLYKSLJAG, 21},
    {"PROBLEM_YKSLASTEND", &PROBLEM_YKSLASTEND, 22},
    {"PROBLEM_YHENIMELISED_SEGA", &PROBLEM_YHENIMELISED_SEGA, 10},
    {"PROBLEM_ERINIMELISED", &PROBLEM_ERINIMELISED, 10},
    {"PROBLEM_VORRATUS_LIIDA", &PROBLEM_VORRATUS_LIIDA, 24},
    {"PROBLEM_VORRATUS_LAHUTA", &PROBLEM_VORRATUS_LAHUTA, 24},
    {"PROBLEM_VORRATUS_VAHETA", &PROBLEM_VORRATUS_VAHETA, 15},
    {"PROBLEM_VORRATUS_KORRUTA", &PROBLEM_VORRATUS_KORRUTA, 24},
    {"PROBLEM_VORRATUS_JAGA", &PROBLEM_VORRATUS_JAGA, 23},
    {"PROBLEM_VORRATUS_LAHENDA", &PROBLEM_VORRATUS_LAHENDA, 30},
    {"PROBLEM_VORRATUS_KORRUTA_N", &PROBLEM_VORRATUS_KORRUTA_N, 17},
    {"PROBLEM_VORRATUS_KONTROLLI_L", &PROBLEM_VORRATUS_KONTROLLI_L, 29},
    {"PROBLEM_VORRATUS_KONTROLLI_K", &PROBLEM_VORRATUS_KONTROLLI_K, 25},
    {"PROBLEM_HULKLIIKME_VAARTUS", &PROBLEM_HULKLIIKME_VAARTUS, 39},
    {"PROBLEM_KYMTOHAR", &PROBLEM_KYMTOHAR, 3},
    {"PROBLEM_HARTOKYM", &PROBLEM_HARTOKYM, 3},
    {"", &KymnendlahendMessages, 5},  // no section key
    {"PROBLEM_AVALDA", &PROBLEM_AVALDA, 31},
    {"PROBLEM_SUSTEEM_ASENDUS", &PROBLEM_SUSTEEM_ASENDUS, 37},
    {"PROBLEM_SUSTEEM_LIITMIS", &PROBLEM_SUSTEEM_LIITMIS, 35},
    {"PROBLEM_KORRUTA_HARILIK", &PROBLEM_KORRUTA_HARILIK, 8},
    {"PROBLEM_LEIA_POORDARV", &PROBLEM_LEIA_POORDARV, 6},
    {"PROBLEM_JAGA_HARILIK", &PROBLEM_JAGA_HARILIK, 8},
    {"PROBLEM_MAARA_TJ", &PROBLEM_MAARA_TJ, 2},
    {"PROBLEM_TAIS_AVALDIS", &PROBLEM_TAIS_AVALDIS, 5},
    {"PROBLEM_KYM_AVALDIS", &PROBLEM_KYM_AVALDIS, 5},
    {"PROBLEM_ASTE_VAARTUS", &PROBLEM_ASTE_VAARTUS, 33},
    {"PROBLEM_MUUTUJA_VAARTUS", &PROBLEM_MUUTUJA_VAARTUS, 24},
    {"PROBLEM_ASTE_KORRUT", &PROBLEM_ASTE_KORRUT, 23},
    {"PROBLEM_ASTE_JAG", &PROBLEM_ASTE_JAG, 22},
    {"PROBLEM_KORRUT_ASTE", &PROBLEM_KORRUT_ASTE, 27},
    {"PROBLEM_JAG_ASTE", &PROBLEM_JAG_ASTE, 26},
    {"PROBLEM_ASTE_ASTE", &PROBLEM_ASTE_ASTE, 25},
    {"PROBLEM_VORRAND_NORM_KUJULE", &PROBLEM_VORRAND_NORM_KUJULE, 28},
    {"PROBLEM_VORRAND_PARAMEETER", &PROBLEM_VORRAND_PARAMEETER, 33},
    {"PROBLEM_ARVUTA", &PROBLEM_ARVUTA, 12},
    {"PROBLEM_TOO_SULGUDE_ETTE", &PROBLEM_TOO_SULGUDE_ETTE, 6},
    {"PROBLEM_VORRAND_KOONDA", &PROBLEM_VORRAND_KOONDA, 19},
};
// Ties the number of rows to the upper bound in ProblemMessageTable: types 0 to 60 make 61 rows.
// It counts rows but does not see their order, and a row in the wrong place would give a type the
// messages of another.
static_assert(std::size(kTables) == 61);

// One copy job for SetDefaultProblemTexts: the vector to fill and the half-open range of default
// texts that goes into it. It owns nothing; the vectors and arrays it points to live as long as
// the program.
struct DefaultTexts {
    // Points to the global vector itself, so the copy changes the same object that the matching
    // kTables row points to.
    std::vector<std::string>* table;
    // A plain pointer pair drops the array length from the type, so arrays of 1 and of 39 texts
    // fit the same kind of row.
    const char* const* first;
    // One past the last text and never read. The number of texts is last - first, which for type
    // 17 is 7.
    const char* const* last;
};

// Lists the tables to fill, one row per problem type and in type order. Each row names its own
// vector, so the order does not affect the result here, unlike in kTables. The begin and end of a
// row have to come from the same array. A new type needs a row in both lists: with kTables alone
// it could be looked up, but SetDefaultProblemTexts would not fill it.
const DefaultTexts kDefaults[] = {
    {&PROBLEM_TEST, std::begin(kProblemTest), std::end(kProblemTest)},
    {&PROBLEM_LAIENDA, std::begin(kProblemLaienda), std::end(kProblemLaienda)},
    {&PROBLEM_TAANDA, std::begin(kProblemTaanda), std::end(kProblemTaanda)},
    {&PROBLEM_VAHETA, std::begin(kProblemVaheta), std::end(kProblemVaheta)},
    {&PROBLEM_VII_KOONDA, std::begin(kProblemViiKoonda), std::end(kProblemViiKoonda)},
    {&PROBLEM_KOONDA, std::begin(kProblemKoonda), std::end(kProblemKoonda)},
    {&PROBLEM_AVA_SULUD_KOONDA, std::begin(kProblemAvaSuludKoonda), std::end(kProblemAvaSuludKoonda)},
    {&PROBLEM_VII, std::begin(kProblemVii), std::end(kProblemVii)},
    {&PROBLEM_KORRUTA, std::begin(kProblemKorruta), std::end(kProblemKorruta)},
    {&PROBLEM_HULKLIIGE_LL, std::begin(kProblemHulkliigeLl), std::end(kProblemHulkliigeLl)},
    {&PROBLEM_JAGA, std::begin(kProblemJaga), std::end(kProblemJaga)},
    {&PROBLEM_LAHENDA_VORRAND, std::begin(kProblemLahendaVorrand), std::end(kProblemLahendaVorrand)},
    {&PROBLEM_KONTROLLI_LAHEND, std::begin(kProblemKontrolliLahend), std::end(kProblemKontrolliLahend)},
    {&PROBLEM_HULKYKSLKORRUT, std::begin(kProblemHulkykslkorrut), std::end(kProblemHulkykslkorrut)},
    {&PROBLEM_HULKYKSLJAG, std::begin(kProblemHulkyksljag), std::end(kProblemHulkyksljag)},
    {&PROBLEM_HULKHULKKORRUT, std::begin(kProblemHulkhulkkorrut), std::end(kProblemHulkhulkkorrut)},
    {&PROBLEM_HULKHULKREEGLID, std::begin(kProblemHulkhulkreeglid), std::end(kProblemHulkhulkreeglid)},
    {&PROBLEM_YHENIMELISED_MURRUD, std::begin(kProblemYhenimelisedMurrud), std::end(kProblemYhenimelisedMurrud)},
    {&PROBLEM_LIIGMURRUKS, std::begin(kProblemLiigmurruks), std::end(kProblemLiigmurruks)},
    {&PROBLEM_SEGAARVUKS, std::begin(kProblemSegaarvuks), std::end(kProblemSegaarvuks)},
    {&PROBLEM_YHENIMELISTEKS, std::begin(kProblemYhenimelisteks), std::end(kProblemYhenimelisteks)},
    {&PROBLEM_VORDLE, std::begin(kProblemVordle), std::end(kProblemVordle)},
    {&PROBLEM_YKSLYKSLKORRUT, std::begin(kProblemYkslykslkorrut), std::end(kProblemYkslykslkorrut)},
    {&PROBLEM_YKSLYKSLJAG, std::begin(kProblemYkslyksljag), std::end(kProblemYkslyksljag)},
    {&PROBLEM_YKSLASTEND, std::begin(kProblemYkslastend), std::end(kProblemYkslastend)},
    {&PROBLEM_YHENIMELISED_SEGA, std::begin(kProblemYhenimelisedSega), std::end(kProblemYhenimelisedSega)},
    {&PROBLEM_ERINIMELISED, std::begin(kProblemErinimelised), std::end(kProblemErinimelised)},
    {&PROBLEM_VORRATUS_LIIDA, std::begin(kProblemVorratusLiida), std::end(kProblemVorratusLiida)},
    {&PROBLEM_VORRATUS_LAHUTA, std::begin(kProblemVorratusLahuta), std::end(kProblemVorratusLahuta)},
    {&PROBLEM_VORRATUS_VAHETA, std::begin(kProblemVorratusVaheta), std::end(kProblemVorratusVaheta)},
    {&PROBLEM_VORRATUS_KORRUTA, std::begin(kProblemVorratusKorruta), std::end(kProblemVorratusKorruta)},
    {&PROBLEM_VORRATUS_JAGA, std::begin(kProblemVorratusJaga), std::end(kProblemVorratusJaga)},
    {&PROBLEM_VORRATUS_LAHENDA, std::begin(kProblemVorratusLahenda), std::end(kProblemVorratusLahenda)},
    {&PROBLEM_VORRATUS_KORRUTA_N, std::begin(kProblemVorratusKorrutaN), std::end(kProblemVorratusKorrutaN)},
    {&PROBLEM_VORRATUS_KONTROLLI_L, std::begin(kProblemVorratusKontrolliL), std::end(kProblemVorratusKontrolliL)},
    {&PROBLEM_VORRATUS_KONTROLLI_K, std::begin(kProblemVorratusKontrolliK), std::end(kProblemVorratusKontrolliK)},
    {&PROBLEM_HULKLIIKME_VAARTUS, std::begin(kProblemHulkliikmeVaartus), std::end(kProblemHulkliikmeVaartus)},
    {&PROBLEM_KYMTOHAR, std::begin(kProblemKymtohar), std::end(kProblemKymtohar)},
    {&PROBLEM_HARTOKYM, std::begin(kProblemHartokym), std::end(kProblemHartokym)},
    {&KymnendlahendMessages, std::begin(kKymnendlahendMessages), std::end(kKymnendlahendMessages)},
    {&PROBLEM_AVALDA, std::begin(kProblemAvalda), std::end(kProblemAvalda)},
    {&PROBLEM_SUSTEEM_ASENDUS, std::begin(kProblemSusteemAsendus), std::end(kProblemSusteemAsendus)},
    {&PROBLEM_SUSTEEM_LIITMIS, std::begin(kProblemSusteemLiitmis), std::end(kProblemSusteemLiitmis)},
    {&PROBLEM_KORRUTA_HARILIK, std::begin(kProblemKorrutaHarilik), std::end(kProblemKorrutaHarilik)},
    {&PROBLEM_LEIA_POORDARV, std::begin(kProblemLeiaPoordarv), std::end(kProblemLeiaPoordarv)},
    {&PROBLEM_JAGA_HARILIK, std::begin(kProblemJagaHarilik), std::end(kProblemJagaHarilik)},
    {&PROBLEM_MAARA_TJ, std::begin(kProblemMaaraTj), std::end(kProblemMaaraTj)},
    {&PROBLEM_TAIS_AVALDIS, std::begin(kProblemTaisAvaldis), std::end(kProblemTaisAvaldis)},
    {&PROBLEM_KYM_AVALDIS, std::begin(kProblemKymAvaldis), std::end(kProblemKymAvaldis)},
    {&PROBLEM_ASTE_VAARTUS, std::begin(kProblemAsteVaartus), std::end(kProblemAsteVaartus)},
    {&PROBLEM_MUUTUJA_VAARTUS, std::begin(kProblemMuutujaVaartus), std::end(kProblemMuutujaVaartus)},
    {&PROBLEM_ASTE_KORRUT, std::begin(kProblemAsteKorrut), std::end(kProblemAsteKorrut)},
    {&PROBLEM_ASTE_JAG, std::begin(kProblemAsteJag), std::end(kProblemAsteJag)},
    {&PROBLEM_KORRUT_ASTE, std::begin(kProblemKorrutAste), std::end(kProblemKorrutAste)},
    {&PROBLEM_JAG_ASTE, std::begin(kProblemJagAste), std::end(kProblemJagAste)},
    {&PROBLEM_ASTE_ASTE, std::begin(kProblemAsteAste), std::end(kProblemAsteAste)},
    {&PROBLEM_VORRAND_NORM_KUJULE, std::begin(kProblemVorrandNormKujule), std::end(kProblemVorrandNormKujule)},
    {&PROBLEM_VORRAND_PARAMEETER, std::begin(kProblemVorrandParameeter), std::end(kProblemVorrandParameeter)},
    {&PROBLEM_ARVUTA, std::begin(kProblemArvuta), std::end(kProblemArvuta)},
    {&PROBLEM_TOO_SULGUDE_ETTE, std::begin(kProblemTooSulgudeEtte), std::end(kProblemTooSulgudeEtte)},
    {&PROBLEM_VORRAND_KOONDA, std::begin(kProblemVorrandKoonda), std::end(kProblemVorrandKoonda)},
};

}  // namespace

// Gives the description of one type's message table, or null for a number outside 0 to 60, so a
// caller with an unchecked number has to test the result. The pointer refers to a constant static
// row: it stays valid for the whole run and must not be freed. The lookup does not fill the table,
// which needs SetDefaultProblemTexts or another source of texts first.
const TextTableRef* ProblemMessageTable(int problemType) {
    // Has to run before the array access below, since -1 or 61 would index outside kTables. The
    // limit 60 is the last row, one less than the checked size of 61.
    if (problemType < 0 || problemType > 60) {
        return nullptr;
    }
    // Type numbers start at 0, so the type is the row index as it stands: 11 gives the row of
    // PROBLEM_LAHENDA_VORRAND with its 30 texts.
    return &kTables[problemType - 0];
}

// Puts every table listed in kDefaults back to its built-in texts. It can be called again at any
// time to undo other contents, but it also replaces texts loaded in the meantime, so defaults have
// to come before a translation that is meant to override them.
void SetDefaultProblemTexts() {
    for (const DefaultTexts& d : kDefaults) {
        // Replaces the whole contents: a longer table shrinks and an empty one grows to the
        // default count. Each C string is copied into its own std::string, so later edits leave
        // the constant arrays alone. References, pointers and iterators to the old elements are no
        // longer valid after this.
        d.table->assign(d.first, d.last);
    }
}

}  // namespace kolvik
