/*
 * Supplies the built-in Estonian error messages for 53 algebra rules and the lookup from a rule
 * code to its message table. The texts live in constant arrays of C strings, while the rest of the
 * program reads them through writable vectors that are defined empty here.
 * SetDefaultRuleErrorTexts walks a list pairing each vector with its array and copies the strings
 * over, so it has to run before the defaults can be read from the vectors. RuleErrorTable takes a
 * code from 1 to 53 and returns a row holding a table's name, the address of its vector and its
 * expected number of messages. A message is identified by its position, so the order inside an
 * array is as binding as its wording.
 */
#include "texts/RuleErrorTexts.h"

#include <iterator>

namespace kolvik {

// These vectors are the shared, mutable home of the texts. They start empty, and the message at
// array position i becomes element i once the defaults are loaded. Their definitions follow the
// rule codes from 1 to 53, the same order as the arrays, kTables and kDefaults below. Only the
// kTables order affects a lookup by code, but keeping the others in step makes a rule easy to
// follow from list to list.
std::vector<std::string> KOONDA_ERRORS;
std::vector<std::string> KORJAG_ERRORS;
std::vector<std::string> LAENA_ERRORS;
std::vector<std::string> SEGAARVUKS_ERRORS;
std::vector<std::string> KJMURD_ERRORS;
std::vector<std::string> LLMURD_ERRORS;
std::vector<std::string> TAANDA_ERRORS;
std::vector<std::string> YKSL_ASTEND_ERRORS;
std::vector<std::string> LAIENDA_ERRORS;
std::vector<std::string> HARTOKYM_ERRORS;
std::vector<std::string> KYMTOHAR_ERRORS;
std::vector<std::string> POORDARV_ERRORS;
std::vector<std::string> MURDTOJAG_ERRORS;
std::vector<std::string> SEGATOSUM_ERRORS;
std::vector<std::string> VORDLEMURDE_ERRORS;
std::vector<std::string> KAOTASULUD_ERRORS;
std::vector<std::string> MAARATJ_ERRORS;
std::vector<std::string> FIXJAGA_ERRORS;
std::vector<std::string> YMARDA_ERRORS;
std::vector<std::string> LIIGMURRUKS_ERRORS;
// Rule code 21 has the shortest of the tables, with three messages at positions 0 to 2. A position
// that is valid for a neighbouring rule can therefore easily lie past the end here, so a position
// has to be checked against the table it is used with.
std::vector<std::string> KAOTA_UP_ERRORS;
std::vector<std::string> MIINUS_ETTE_ERRORS;
std::vector<std::string> LIIKMED_TEISELE_P_ERRORS;
std::vector<std::string> KORRUT_YKS_HULK_ERRORS;
std::vector<std::string> KAOTAJAGAMISED_ERRORS;
std::vector<std::string> KORRUT_HULK_HULK_ERRORS;
std::vector<std::string> LIIDA_POOLTELE_ERRORS;
// Codes 28 and 29, this vector and the next, receive lists of equal length that differ in two
// entries alone. Crossing them in kTables or kDefaults would leave most messages looking right,
// with just the square and cube wording exchanged.
std::vector<std::string> SUMMA_RUUT_ERRORS;
std::vector<std::string> SUMMA_KUUP_ERRORS;
std::vector<std::string> VAHETA_POOLED_ERRORS;
std::vector<std::string> SUMMA_VAHE_KORRUT_ERRORS;
std::vector<std::string> KORRUT_KUUP_SUMMA_ERRORS;
// Code 33 has the longest table, 56 messages, so its last valid position is 55. It covers
// multiplying or dividing both sides of an equation or inequality.
std::vector<std::string> JAGA_POOLED_ERRORS;
std::vector<std::string> AVALDA_MUUTUJA_ERRORS;
std::vector<std::string> ASTE_KORRUTISEKS_ERRORS;
std::vector<std::string> ASENDA_MUUTUJA_ERRORS;
std::vector<std::string> AVA_SULUD_ERRORS;
// This name and the next contain the same words in reverse order but belong to different rules:
// code 38 here with 16 messages, code 39 below with 18. Take care to pick the right one when
// editing the lists that refer to them.
std::vector<std::string> ASTE_KORJAG_ERRORS;
std::vector<std::string> KORJAG_ASTE_ERRORS;
std::vector<std::string> XPLUSSMIINUSNULL_ERRORS;
// Code 41 deals with a fraction whose denominator is 1, while the similarly named vector two lines
// down is code 43 and deals with a quotient whose divisor is 1. Both tables have 9 messages, so
// their lengths do not tell them apart.
std::vector<std::string> XJAGATUDYKSMURD_ERRORS;
std::vector<std::string> XKORDANULL_ERRORS;
std::vector<std::string> XJAGATUDYKS_ERRORS;
std::vector<std::string> XKORDAYKS_ERRORS;
std::vector<std::string> NULLJAGATUDXMURD_ERRORS;
// The four power rules with codes 46 to 49 start here: exponent 1, exponent 0, base 1 and base 0,
// in that order. Their tables share the messages at positions 1 to 5, and the two rules involving
// zero have one more at position 6.
std::vector<std::string> XASTMESYKS_ERRORS;
std::vector<std::string> XASTMESNULL_ERRORS;
std::vector<std::string> YKSASTMESX_ERRORS;
std::vector<std::string> NULLASTMESX_ERRORS;
std::vector<std::string> ARV_KORDA_MURD_ERRORS;
std::vector<std::string> LIIDA_VORRANDID_ERRORS;
std::vector<std::string> ARV_ASTEND_ERRORS;
std::vector<std::string> TOO_SULGUDE_ETTE_ERRORS;

namespace {

// rule 1
const char* const kKoondaErrors[] = {
    "Valitud reegli rakendamiseks tuleb valida vähemalt kaks avaldist",
    "Liikmed kuuluvad erinevatesse summadesse! Valitud avaldisi ei saa koondada",
    "Kõik valitud avaldised pole summa/vahe liikmed",
    "Kõik valitud avaldised pole üksliikmed",
    "Valitud üksliikmete hulgas leidub vähemalt üks, mis pole teiste liikmetega sarnane",
    "Viga avaldise sisestamisel",
    "Sisestatud avaldis pole üksliige",
    "Viga arvutamisel",
    "Viga märgi sisestamisel",
    "Märk sisestamata",
    "Viga arvu sisestamisel",
    "Arv sisestamata",
    "Viga muutuja sisestamisel",
    "Viga astme sisestamisel",
    "Märgile peab järgnema avaldis",
    "Tulemus sisestamata",
    "Märk ei saa olla valitud ilma temale järgneva liikmeta",
    "Valitud reegli rakendamiseks peab valima üksliikme koos sulgudega",
    "Viga märgi leidmisel",
    "Uus muutuja on sisse toodud!",
    "Korraga saab koondada liikmed ainult ühelt võrrandi poolelt!",
    "Korraga saab koondada liikmed ainult ühest võrrandist",
    "Viga muutujate osa leidmisel",
};
// The literal 23 also appears in the KOONDA_ERRORS row of kTables, and the compiler compares it
// with the array alone. Adding a message therefore means changing the array, this number and that
// row together. New texts belong at the end, because an insertion in the middle moves every later
// message to a new position.
static_assert(std::size(kKoondaErrors) == 23);

// rule 2
const char* const kKorjagErrors[] = {
    "Valitud reegli rakendamiseks tuleb valida vähemalt kaks avaldist",
    "Kõik valitud avaldised pole üksliikmed",
    "Valitud üksliikmeid ei saa korrutada",
    "Kõik valitud avaldised pole sama korrutise/jagatise liikmed",
    "Viga märgi sisestamisel",
    "Viga arvu sisestamisel",
    "Viga muutuja sisestamisel",
    "Viga astme sisestamisel",
    "Tulemus sisestamata",
    "Märk sisestamata",
    "Viga arvutamisel",
    "Sisestatud avaldis pole üksliige",
    "Märgi sisestamiseks on mõeldud eraldi kast",
    "Viga avaldise sisestamisel",
    "Märk ei saa olla valitud ilma temale järgneva liikmeta",
    "Valitud reegli rakendamiseks tuleb valida vähemalt kaks avaldist",
    "Viga märgi leidmisel",
    "Viga muutujate osa leidmisel",
};
// Positions 0 and 15 hold the same text, the request to select at least two expressions. Both
// slots count: removing the second copy would move the two messages after it from 16 and 17 to 15
// and 16, and anything choosing a message by position would then show the wrong one.
static_assert(std::size(kKorjagErrors) == 18);

// rule 3
const char* const kLaenaErrors[] = {
    "Valitud reeglit saab rakendada täisarvule või segaarvule",
    "Ühtegi avaldist pole valitud",
    "Viga arvutamisel",
    "Laenamisel peab segaarvu täisosa (või täisarv) vähenema",
    "Nullist ei saa laenata",
    "Nimetaja sisestamata",
    "Nimetaja ei tohi olla null",
    "Kui täisosa on null, siis seda ei kirjutata",
    "Laenamiseks vali terve segaarv",
    "Viga sisestamisel",
    "Sisestada tuleb märgita täisarv",
    "Lugeja sisestamata",
    "Lugejas arv sisestamata",
};
// Positions have meaning only within one table. The message that no expression is selected sits at
// 1 here but at 0 in the next list, so a position taken from one rule cannot be reused for
// another. Message 3 states the rule for borrowing, that the whole part must get smaller: 3 1/4
// becomes 2 5/4, with the value unchanged.
static_assert(std::size(kLaenaErrors) == 13);

// rule 4
const char* const kSegaarvuksErrors[] = {
    "Ühtegi avaldist pole valitud",
    "Valitud reeglit saab rakendada liigmurrule või segaarvule, mille murdosa on liigmurd",
    "Vali terve segaarv",
    "Täisosa sisestamata",
    "Viga arvutamisel",
    "Täisosa peab suurenema",
    "Selle reegli abil laiendada ja taandada ei saa",
    "Nimetaja ei tohi olla null",
    "Viga arvu sisestamisel",
    "Sisestada tuleb märgita täisarv",
    "Tulemus sisestamata",
    "Nimetaja sisestamata",
    "Lugeja sisestamata",
};
// This list is as long as the one for rule 3, so the count says nothing about which of the two
// arrays it is. Message 5 demands the opposite of borrowing, that the whole part must grow: 2 5/4
// becomes 3 1/4. Message 6 says that expanding and reducing are not possible with this rule, so 2
// 6/4 is to become 3 2/4 and not 3 1/2.
static_assert(std::size(kSegaarvuksErrors) == 13);

// rule 5
const char* const kKjmurdErrors[] = {
    "Ühtegi avaldist pole valitud",
    "Valitud reeglit saab rakendada täisarvudele, kümnendmurdudele, harilikele murdudele ja segaarvudele, mis on sama korrutise/jagatise liikmed (vajadusel kaota enne sulud)",
    "Kõik valitud avaldised pole korrutise/jagatise liikmed",
    "Valitud reegli rakendamiseks tuleb valida vähemalt kaks avaldist",
    "Valitud reeglit saab rakendada ainult samas korrutises/jagatises olevatele liikmetele",
    "Nulliga ei saa jagada",
    "Viga märgi sisestamisel",
    "Viga arvu sisestamisel",
    "Märk sisestamata",
    "Tulemus sisestamata",
    "Viga arvutamisel",
    "Viga tulemuse sisestamisel",
    "Tulemus peab olema märgita täisarv, kümnendmurd, murd või segaarv",
    "Murru nimetaja ei tohi olla null",
    "Kui segaarvu täisosa on null, siis seda ei kirjutata",
    "Arv sisestamata",
    "Sisestada tuleb märgita täisarv",
    "Märgiviga",
    "Viga arvutamisel",
    "Teisenda kõigepealt harilikud murrud ja segaarvud kümendmurdudeks või vastupidi",
    "Struktuurses ja osalises režiimis selle reegli abil laiendada ega taandada ei saa",
    "Kordse murru tekitamine ei ole lubatud",
};
// Positions 10 and 18 both hold the general calculation error. They are separate slots, and the
// three messages after the second copy depend on it to keep positions 19 to 21.
static_assert(std::size(kKjmurdErrors) == 22);

// rule 6
const char* const kLlmurdErrors[] = {
    "Ühtegi avaldist pole valitud",
    "Valitud reeglit saab rakendada arvudele, mis on sama summa/vahe liikmed",
    "Kõik valitud avaldised pole summa/vahe liikmed",
    "Valitud reegli rakendamiseks tuleb valida vähemalt kaks avaldist",
    "Valitud reeglit saab rakendada ainult samas summas/vahes olevatele liikmetele",
    "Viga sisestamisel",
    "Ühine nimetaja sisestamata",
    "Viga ühise nimetaja sisestamisel",
    "Ühine nimetaja peab olema positiivne täisarv",
    "Viga ühise nimetaja arvutamisel",
    "Laiendaja sisestamata",
    "Laiendaja peab olema märgita täisarv",
    "Viga laiendaja arvutamisel",
    "Viga märgi sisestamisel",
    "Viga arvu sisestamisel",
    "Avaldise märk sisestamata",
    "Arv sisestamata",
    "Viga arvutamisel",
    "Kui täisosa on null, siis seda ei kirjutata",
    "Täisosa sisestamata",
    "Viga täisosa arvutamisel",
    "Tulemus sisestamata",
    "Nimetaja sisestamata",
    "Viga lugeja arvutamisel",
    "Viga lugeja liikme arvutamisel",
    "Lugeja sisestamata",
    "Lugejas arv sisestamata",
    "Lugejas arvude vaheline märk sisestamata",
    "Teisenda kõigepealt harilikud murrud ja segaarvud kümendmurdudeks või vastupidi",
};
// Messages 6 to 9 deal with the common denominator and 10 to 12 with the expanding factor, two
// values that precede the result. For 1/2 + 1/3 the common denominator is 6 and the factors are 3
// and 2, giving 3/6 + 2/6. The last message, at 28, equals message 19 of rule 5, but each array
// has its own copy, so a change of wording has to be made in both.
static_assert(std::size(kLlmurdErrors) == 29);

// rule 7
const char* const kTaandaErrors[] = {
    "Ühtegi avaldist pole valitud",
    "Valitud osavalemi(te)le ei saa taandamise reeglit rakendada",
    "Nulli ei saa taandada",
    "Ühte ei saa taandada",
    "Lugejas oleval taandataval pole taandatava(te) nimetaja(te)ga ühest suuremaid ühiseid tegureid",
    "Nimetajas oleval taandataval pole taandatava(te) lugeja(te)ga ühest suuremaid ühiseid tegureid",
    "Taandamise tulemus sisestamata",
    "Viga sisestamisel",
    "Taandamise tulemus peab olema positiivne täisarv",
    "Taandamisel ei saa avaldise väärtus suureneda",
    "Sisestatud arv ei koosne ainult algse(te) arvu(de) teguritest",
    "Viga arvutamisel",
    "Midagi pole taandatud",
    "Taandamise tulemus ei saa olla null",
    "Taandaise asemel on laiendatud",
};
// Messages 4 and 5 are mirror images: the first is for a selected numerator part that shares no
// factor above one with the denominator, the second for a denominator part with no such factor in
// the numerator. In 6/35 neither part has a partner, while 6/9 shares the factor 3. Exchanging the
// two would send the user to the wrong side of the fraction.
static_assert(std::size(kTaandaErrors) == 15);

// rule 8
const char* const kYkslAstendErrors[] = {
    "Valitud reegli rakendamiseks tuleb valida üks alus ja astendaja, kus aluseks on üksliige",
    "Valitud osavalemi(te)le ei saa üksliikmete astendamise reeglit rakendada",
    "Üksliikme astendamiseks tuleb valida üks üksliige koos tema astmenäitajaga",
    "Viga märgi leidmisel",
    "Tulemus peaks olema üksliige",
    "Viga üksliikme kordaja arvutamisel",
    "Sisestatud avaldis on vigane",
    "Viga muutuja sisestamisel",
    "Viga astme väärtuse sisestamisel",
    "Märk ei tohi esineda avaldises ilma sellele järgneva avaldiseta",
    "Muutujate osa on valesti astendatud",
    "Tulemuses peaks olema sisestatud ka märk",
    "Astendamise tulemus sisestamata",
    "Viga märgi sisestamisel: peab olema kas tühi, \"+\" või \"-\"",
    "Märk ei saa olla valitud ilma temale järgneva liikmeta",
    "Üksliikmete astendamise reeglit ei ole võimalik rakendada kui astendatav on null ja astmenäitaja on negatiivne või 0",
    "Märk tuleb sisestada eraldi selleks ettenähtud kasti sisse",
};
// The quotation marks in message 13 are escaped because they belong to the text; the user sees the
// allowed signs in quotes. Messages 9 and 14 say nearly the same thing, that a sign cannot stand
// without what follows it, but differ in wording and keep separate positions.
static_assert(std::size(kYkslAstendErrors) == 17);

// rule 9
const char* const kLaiendaErrors[] = {
    "Ühtegi avaldist pole valitud",
    "Laiendada saab ainult murdu (ühte korraga)",
    "Laiendaja sisestamata",
    "Viga laiendaja sisestamisel",
    "Laiendaja peab olema positiivne täisarv",
    "Lugeja sisestamata",
    "Nimetaja sisestamata",
    "Viga lugeja sisestamisel",
    "Viga nimetaja sisestamisel",
    "Lugeja peab olema märgita täisarv",
    "Nimetaja peab olema märgita täisarv",
    "Nimetaja ei tohi olla null",
    "Viga arvutamisel",
    "Viga laiendaja  leidmisel, laiendada tuleb etteantud nimetajani",
    "Vali murrud, mida ühenimeliseks teisendada",
    "Vali vähemalt kaks murdu",
    "Ühine nimetaja sisestamata",
    "Viga ühise nimetaja sisestamisel",
    "Ühine nimetaja peab olema positiivne täisarv",
    "Viga ühise nimetaja arvutamisel",
};
// The list serves two tasks. Message 1 allows one fraction at a time, while 14 to 19 concern
// bringing at least two fractions to a common denominator. Messages 16 to 19 repeat the texts at 6
// to 9 of rule 6 word for word, so a rewording there should be carried over here to keep the two
// consistent.
static_assert(std::size(kLaiendaErrors) == 20);

// rule 10
const char* const kHartokymErrors[] = {
    "Ühtegi avaldist pole valitud",
    "Valitud reeglit saab rakendada murrule või segaarvule",
    "Murd (või segaarvu murdosa) on lõpmatu kümnendmurd",
    "Tulemus sisestamata",
    "Viga tulemuse sisestamisel",
    "Tulemus peab olema märgita täisarv või kümnendmurd",
    "Viga arvutamisel",
    "Vali terve segaarv",
};
// Message 2 is for a fraction whose decimal form never ends. 1/4 can be written exactly as 0.25,
// but 1/3 gives 0.333... without end and so has no exact decimal result to enter.
static_assert(std::size(kHartokymErrors) == 8);

// rule 11
const char* const kKymtoharErrors[] = {
    "Ühtegi avaldist pole valitud",
    "Valitud reeglit saab rakendada (ühele) kümnendmurrule",
    "Viga sisestamisel",
    "Sisestada tuleb märgita täisarv",
    "Tulemus sisestamata",
    "Lugeja sisestamata",
    "Nimetaja sisestamata",
    "Nimetaja ei tohi olla null",
    "Kui segaarvu täisosa on null, siis seda ei kirjutata",
    "Viga arvutamisel",
    "Kümnendmurru täisosa tuleb teisendada segaarvu täisosaks",
};
// The last message requires the whole part of the decimal to stay the whole part of the mixed
// number: 2.5 becomes 2 1/2, not 5/2. Message 8 covers the other end, where a zero whole part is
// left out, so 0.5 becomes 1/2 and not 0 1/2.
static_assert(std::size(kKymtoharErrors) == 11);

// rule 12
const char* const kPoordarvErrors[] = {
    "Ühtegi avaldist pole valitud",
    "Valitud reegli rakendamiseks peab kogu avaldise teisendama täisarvuks, kümnendmurruks, harilikuks murru või segaarvuks",
    "Nullil ei leidu pöördarvu",
    "Lugeja sisestamata",
    "Nimetaja sisestamata",
    "Sisestada tuleb märgita täisarv",
    "Nimetaja ei tohi olla null",
    "Viga arvutamisel",
    "Viga sisestamisel",
    "Tulemus sisestamata",
    "Kui täisosa on null, siis seda ei kirjutata",
    "Pöördarvu saab leida ainult kogu teisendatavast avaldisest",
};
// Message 2 exists because zero has no reciprocal: no number multiplied by 0 gives 1. Message 1
// asks for the whole expression to be a single number first, since a reciprocal cannot be taken
// term by term: for 1/2 + 1/2 it is 1, whereas the reciprocals of the terms add up to 4.
static_assert(std::size(kPoordarvErrors) == 12);

// rule 13
const char* const kMurdtojagErrors[] = {
    "Ühtegi avaldist pole valitud",
    "Kõik valitud avaldised pole murrud",
    "Segaarvu murdosa ei saa jagatisena lahti kirjutada. Avalda segaarv enne täisosa ja murdosa summana",
    "Valitud reeglit saab rakendada korraga ühele murrule",
    "Märk sisestamata",
    "Viga märgi sisestamisel",
    "Viga märgi leidmisel",
};
// Message 2 sends the user to another operation first: the fraction part of a mixed number cannot
// be written as a quotient until the number has been split into a sum, which is what the next
// rule's messages are about. For 2 1/3 that gives 2 + 1/3, after which 1/3 can become 1 : 3.
static_assert(std::size(kMurdtojagErrors) == 7);

// rule 14
const char* const kSegatosumErrors[] = {
    "Vali segaarv, mida tahad summana kirjutada",
    "Valitud reeglit saab rakendada ainult segaarvule",
    "Märk sisestamata",
    "Viga märgi sisestamisel",
    "Viga märgi leidmisel",
    "Kõik valitud avaldised pole segaarvud",
    "Valitud reeglit saab rakendada ühele segaarvule korraga",
};
// This table and the previous one both have seven entries and share three sign messages, but at
// different positions: 2 to 4 here and 4 to 6 in rule 13. Copying a position from one rule to the
// other would pick an unrelated text.
static_assert(std::size(kSegatosumErrors) == 7);

// rule 15
const char* const kVordlemurdeErrors[] = {
    "Valitud reeglit ei saa rakendada",
    "Teisenda kõigepealt võrreldavad avaldised täisarvu, kümnendmurru, hariliku murru või segaarvu kujule",
    "Sisesta <, = või >",
    "Viga võrdlemisel",
    "Valitud reegli rakendamiseks vali tühikuga eraldatud võrreldavad avaldised",
};
// Message 2 lists the comparison signs the user may enter: less than, equal and greater than. If
// the accepted signs ever change, this text has to change with them, because it spells them out
// literally.
static_assert(std::size(kVordlemurdeErrors) == 5);

// rule 16
const char* const kKaotasuludErrors[] = {
    "Valitud reegli rakendamiseks tuleb valida üks sulgavaldis",
    "Oled valinud liiga palju objekte. Valitud reegli rakendamiseks tuleb valida täpselt üks sulgavaldis",
    "Valitud peab olema sulgavaldis",
    "Sulge ei saa kaotada, kuna sulgudes on mingi summa või vahe ning sulgavaldis ise on korrutise liige",
    "Viga märgi leidmisel",
    "Valitud sulgavaldis ei sobi sulgude kaotamiseks. Tehete järjekorra viga",
    "Peab olema kas tühi, \"+\" või \"-\"",
    "Märk ei saa olla valitud ilma temale järgneva liikmeta",
    "Märk on sisestamata",
    "Valitud peab olema alamavaldis koos sulgudega",
};
// Message 3 explains when brackets cannot simply be dropped: they contain a sum or difference and
// are themselves part of a product. 2 * (3 + 4) is 14, but without brackets 2 * 3 + 4 is 10.
// Message 6 has escaped quotes around the permitted signs, which the user sees as part of the
// text.
static_assert(std::size(kKaotasuludErrors) == 10);

// rule 17
const char* const kMaaratjErrors[] = {
    "Avaldis pole valitud reegli rakendamiseks sobival kujul",
    "Järjekorranumber sisestamata",
    "Viga sisestamisel",
    "Alusta nummerdamist arvust 1",
    "Sisestatud arv ei tohi olla suurem kui tehete arv avaldises",
    "Sama järjekorranumber esineb mitu korda",
    "Sellises järjekorras ei saa arvutada",
    "Vali reegli rakendamiseks kogu avaldis",
};
// Messages 3 to 5 together describe a valid numbering of the operations: begin at 1, do not exceed
// the number of operations, and do not repeat a number. With three operations 1, 2, 3 fits, while
// 0, 1, 2 and 1, 2, 4 and 1, 1, 2 each fall under one of these messages. Message 6 is for a
// numbering that is complete but cannot be calculated in that order.
static_assert(std::size(kMaaratjErrors) == 8);

// rule 18
const char* const kFixjagaErrors[] = {
    "Valitud reegli rakendamiseks vali kahe täisarvu jagatis, murd või terve segaarv",
    "Tulemus sisestamata",
    "Viga sisestamisel",
    "Jaga täpsemalt, et hiljem nõutud täpsusega ümardada saaks",
    "Viga arvutamisel",
};
// Message 3 asks for more digits in the quotient so that it can still be rounded to the required
// precision later. 2 : 3 cut off at 0.66 can no longer be rounded correctly to hundredths, whereas
// 0.666 still leads to 0.67.
static_assert(std::size(kFixjagaErrors) == 5);

// rule 19
const char* const kYmardaErrors[] = {
    "Valitud reegli rakendamiseks vali kümnendmurd",
    "Tulemus sisestamata",
    "Viga sisestamisel",
    "Viga ümardamisel, ümardatud vale kohani",
    "Kõik valitud avaldised pole kümnendmurrud",
    "Korraga saab ümardada ainult ühte kümnendmurdu",
    "Viga ümardamisel, ümardatud vale väärtuseni",
};
// Messages 3 and 6 begin alike but name different mistakes, the wrong place and the wrong value.
// When 2.346 is to be rounded to hundredths, 2.3 stops at the wrong place and 2.34 has the right
// place but the wrong value; the correct result is 2.35.
static_assert(std::size(kYmardaErrors) == 7);

// rule 20
const char* const kLiigmurruksErrors[] = {
    "Valitud reegli rakendamiseks vali segaarv või täisarv",
    "Vali terve segaarv",
    "Nulli ei saa liigmurruks teisendada",
    "Valitud reegli rakendamiseks peab segaarvu täisosa olema suurem kui null",
    "Lugeja sisestamata",
    "Nimetaja sisestamata",
    "Viga sisestamisel",
    "Viga arvutamisel",
    "Nimetaja ei tohi olla null",
    "Taandamise ja laiendamise jaoks on eraldi reeglid",
    "Kõik valitud avaldised pole segaarvud või täisarvud",
    "Korraga saab liigmurruks teisendada ainult ühe segaarvu või täisarvu",
};
// Message 9 says that reducing and expanding have rules of their own. 2 1/2 turns into 5/2 here,
// and 10/4, though equal in value, contains an extra expansion. Messages 2 and 3 exclude zero and
// a mixed number whose whole part is not greater than zero.
static_assert(std::size(kLiigmurruksErrors) == 12);

// rule 21
const char* const kKaotaUpErrors[] = {
    "Vali avaldisest liigsed plussmärgid, mida kaotada",
    "Kõik valitud avaldised pole plussmärgid",
    "Valitud plussmärk pole liigne",
};
// With three messages the valid positions are 0, 1 and 2. They go from nothing chosen, through a
// selection containing something other than plus signs, to a plus sign that is not superfluous.
static_assert(std::size(kKaotaUpErrors) == 3);

// rule 22
const char* const kMiinusEtteErrors[] = {
    "Vali murru lugejast ja/või nimetajast miinusmärk, mida korrutise/jagatise ette tuua",
    "Viga märgi sisestamisel",
    "Märk sisestamata",
    "Viga märgi leidmisel",
    "Segaarvu murdosast ei saa miinust ette tuua",
    "Valitud miinusmärk pole murru lugeja või nimetaja peatehe",
    "Korraga saab miinuseid ette viia ainult ühe korrutise/jagatise piires",
    "Valitud reegli rakendamiseks tuleb valida murru lugejast ja/või nimetajast miinusmärgid, mida korrutise/jagatise ette tuua",
};
// Messages 0 and 7 give nearly the same instruction, but the first speaks of a minus sign and the
// last of minus signs, so they are two texts and not copies. Message 4 excludes the fraction part
// of a mixed number, where a minus taken to the front would also apply to the whole part.
static_assert(std::size(kMiinusEtteErrors) == 8);

// rule 23
const char* const kLiikmedTeiselePErrors[] = {
    "Kõik valitud avaldised ei sobi üleviimiseks teisele poolele",
    "Kõik valitud avaldised ei ole ühest võrrandist",
    "Kõik valitud avaldised ei sobi üleviimiseks teisele poolele",
    "Viga märgi sisestamisel",
    "Märk sisestamata",
    "Liikmete üleviimisel teisele poolele liikme märk muutub",
    "Viga arvutamisel",
    "Sisestatud avaldis on vigane",
    "Pluss või miinusmärk on puudu",
    "Viga üleviimisel",
    "Viga liikme sisestamisel",
    "Sisestatud avaldis ei ole õigel kujul",
    "Vale liige",
    "Vasakul poolel on liikmeid puudu",
    "Paremal poolel on liikmeid puudu",
    "Märk ei saa olla valitud ilma temale järgneva liikmeta",
    "Võrrandi vasak pool on tühi",
    "Võrrandi parem pool on tühi",
    "Avaldis ei sobi valitud reegli rakendamiseks",
    "Ei ole midagi valitud üleviimiseks teisele poolele",
    "Liikmeid on puudu",
    "Avaldis ei saa alata korrutamis- või jagamismärgiga",
    "Võrratuse märk on puudu",
    "Viga võrratuse märgi sisestamisel",
    "Liikmete üleviimisel teisele poolele võrratuse märk ei muutu",
    "Võrratuse märk on vale",
    "Liikmete üleviimisel teisele poolele liikmete arvu ei tohi muuta",
    "Liikmete üleviimisel teisele poolele liikmeid ei tohi muuta",
};
// Positions 0 and 2 hold the same text, and both are needed to keep the later ones in place.
// Messages 5 and 24 form a contrast that must survive rewording: a term changes its sign when it
// moves to the other side, but the inequality sign stays. So x + 3 < 5 becomes x < 5 - 3.
static_assert(std::size(kLiikmedTeiselePErrors) == 28);

// rule 24
const char* const kKorrutYksHulkErrors[] = {
    "Valitud reeglit saab rakendada ainult samas korrutises või jagatises olevatele liikmetele",
    "Valitud reegli rakendamiseks tuleb valida üks üksliige ja üks hulkliige samast korrutisest või jagatisest",
    "Valitud reegli rakendamiseks tuleb valida üks üksliige ja üks hulkliige samast korrutisest või jagatisest",
    "Valitud avaldis ei ole ei üksliige ega ka hulkliige",
    "Valitud reeglit saab rakendada ainult ühele hulkliikmele",
    "Valitud reegli rakendamiseks tuleb valida lisaks üks hulkliige",
    "Valitud reegli rakendamiseks tuleb valida lisaks üks üksliige",
    "Hulkliige ei saa olla jagajaks",
    "Märgi kast ei saa olla tühi",
    "Viga märgi sisestamisel",
    "Viga märgi leidmisel",
    "Sisestatud avaldis ei ole üksliige",
    "Sisestatud avaldis on vigane",
    "Õige tulemus sisaldab rohkem liikmeid",
    "Õige tulemus sisaldab vähem liikmeid",
    "Viga kordaja leidmisel",
    "Muutujate osas on viga - sellist üksliiget õiges tulemuses ei leidu",
    "Kordaja ei ole arvuline",
    "Muutuja aste peab olema täisarvuline",
    "Vastus ei saa olla tühi",
    "Sellist üksliiget vastuses ei tohiks esineda",
    "Sulud on vajalikud. Tehete järjekorra viga",
    "Viga vastuse arvutamisel",
    "Pluss või miinusmärk on puudu",
    "Märk ei saa olla valitud ilma temale järgneva liikmeta",
    "Hulkliige peab olema valitud koos sulgudega",
    "Märgi sisestamiseks on mõeldud eraldi kast",
    "Üksliige peab olema valitud koos sulgudega",
};
// Positions 1 and 2 carry the same text. Messages 13 and 14 are phrased from the side of the
// correct result: 13 says that it has more terms, so the user entered too few, and 14 says the
// reverse. For 2 * (x + 3) an answer of 2x alone belongs to 13.
static_assert(std::size(kKorrutYksHulkErrors) == 28);

// rule 25
const char* const kKaotajagamisedErrors[] = {
    "Vali valitud reegli rakendamiseks murru lugejas või nimetajas olevast korrutisest/jagatisest jagaja, mis on täisarv, kümnendmurd või harilik murd",
    "Märk sisestamata",
    "Viga arvutamisel",
    "Tulemus sisestamata",
    "Viga tulemuse sisestamisel",
    "Selle reegli abil laiendada ega taandada ei saa",
    "Viga märgi sisestamisel",
    "Nulliga jagamine",
    "Nimetajas oleva korrutise liige on null, seega nimetaja väärtus null. Tekiks nulliga jagamine.",
    "Reegel võimaldab kümnendmurdu viia lugejast nimetajasse või vastupidi. Selle reegli abil kümnendmurde teisendada ei saa.",
};
// Message 8 explains why a zero factor in the denominator is refused: it makes the whole
// denominator zero, as in 3 / (4 * 0), and moving it would lead to a division by zero. Message 9
// limits the rule to moving a decimal between numerator and denominator, without converting it to
// another form.
static_assert(std::size(kKaotajagamisedErrors) == 10);

// rule 26
const char* const kKorrutHulkHulkErrors[] = {
    "Valitud reeglit saab rakendada ainult samas korrutises olevatele liikmetele",
    "Valitud reegli rakendamiseks tuleb valida kaks hulkliiget samast korrutisest",
    "Valitud avaldis ei kuulu teiste avaldistega sama korrutise sisse",
    "Valitud avaldis ei ole hulkliige",
    "Valitud reegli rakendamiseks tuleb valida täpselt kaks hulkliiget",
    "Hulkliige ei saa olla jagajaks",
    "Sisestatud avaldis ei ole üksliige",
    "Sisestatud avaldis on vigane",
    "Kordaja ei ole arvuline",
    "Muutuja aste peab olema täisarvuline",
    "Viga märgi leidmisel",
    "Viga kordaja leidmisel",
    "Muutujate osas on viga - sellist üksliiget õiges tulemuses ei leidu",
    "Sellist üksliiget vastuses ei tohiks esineda",
    "Vastus ei saa olla tühi",
    "Õige tulemus sisaldab rohkem liikmeid",
    "Õige tulemus sisaldab vähem liikmeid",
    "Märgi kast ei saa olla tühi",
    "Viga märgi sisestamisel",
    "Sulud on vajalikud. Tehete järjekorra viga",
    "Võrdus ei kehti",
    "Pluss või miinusmärk on puudu",
    "Märk ei saa olla valitud ilma temale järgneva liikmeta",
    "Hulkliige peab olema valitud koos sulgudega",
    "Märgi sisestamiseks on mõeldud eraldi kast",
};
// Many texts also occur in rule 24, but at other positions. The message that the correct result
// has more terms is at 15 here and at 13 there, so the two tables cannot stand in for each other
// even where the wording agrees.
static_assert(std::size(kKorrutHulkHulkErrors) == 25);

// rule 27
const char* const kLiidaPoolteleErrors[] = {
    "Valitud reegli rakendamiseks tuleb valida täpselt üks võrrand või võrratus",
    "Valitud reegli rakendamiseks tuleb valida täpselt üks võrrand või võrratus",
    "Avaldis ei sobi valitud reegli rakendamiseks",
    "Sisestatud avaldis on vigane",
    "Liita/lahutada on vaja mõlemale pooltele/mõlemast pooltest",
    "Pluss või miinusmärk on puudu",
    "Mõlemale poolele on vaja liita/lahutada sama avaldis",
    "Mõlemale poolele on vaja liita/lahutada mingi avaldis",
    "Märk on puudu",
    "Liige on puudu",
    "Valitud reegli rakendamiseks tuleb valida täpselt üks võrrand või võrratus",
    "Võrratuse märk on puudu",
    "Avaldise liitmisel/lahutamisel pooltele/st võrratuse märk ei muutu",
    "Võrratuse märk on vale",
    "Viga võrratuse märgi sisestamisel",
    "Märk ei sobi ülesande tekstiga",
    "Arv ei sobi ülesande tekstiga",
    "Üks kord oli juba liidetud, selles ülesandes enam liita ei saa",
    "Üks kord oli juba lahutatud, selles ülesandes enam lahutada ei saa",
};
// Positions 0, 1 and 10 hold the same instruction, to select exactly one equation or inequality.
// Messages 17 and 18 limit an exercise to one addition and one subtraction on both sides, with
// separate texts so that the user learns which of them has been used up.
static_assert(std::size(kLiidaPoolteleErrors) == 19);

// rule 28
const char* const kSummaRuutErrors[] = {
    "Valitud reegli rakendamiseks tuleb valida kahe üksliikme summa või vahe ruudus (koos astmenäitajaga)",
    "Valitud osavalemi(te)le ei saa reeglit rakendada",
    "Summa või vahe ruutu tõstmiseks tuleb valida täpselt üks kahe üksliikme summa või vahe ruudus (koos astmenäitajaga)",
    "Sisestatud avaldis on vigane",
    "Sulud on vajalikud. Tehete järjekorra viga",
    "Pluss või miinusmärk on puudu",
    "Võrdus ei kehti",
    "Märgi kast ei saa olla tühi",
    "Viga märgi sisestamisel",
    "Sisestatud avaldis ei ole üksliige",
    "Kordaja ei ole arvuline",
    "Muutuja aste peab olema täisarvuline",
    "Viga märgi leidmisel",
    "Viga kordaja leidmisel",
    "Muutujate osas on viga - sellist üksliiget õiges tulemuses ei leidu",
    "Sellist üksliiget vastuses ei tohiks esineda",
    "Vastus ei saa olla tühi",
    "Õige tulemus sisaldab rohkem liikmeid",
    "Õige tulemus sisaldab vähem liikmeid",
    "Märk ei saa olla valitud ilma temale järgneva liikmeta",
    "Märgi sisestamiseks on mõeldud eraldi kast",
};
// Messages 0 and 2 are the two that name the square; the other nineteen are word for word the same
// as in the next table. A correction to one of those shared texts should be made in both arrays,
// since nothing links them.
static_assert(std::size(kSummaRuutErrors) == 21);

// rule 29
const char* const kSummaKuupErrors[] = {
    "Valitud reegli rakendamiseks tuleb valida kahe üksliikme summa või vahe kuubis (koos astmenäitajaga)",
    "Valitud osavalemi(te)le ei saa reeglit rakendada",
    "Summa või vahe kuupi tõstmiseks tuleb valida täpselt üks kahe üksliikme summa või vahe kuubis (koos astmenäitajaga)",
    "Sisestatud avaldis on vigane",
    "Sulud on vajalikud. Tehete järjekorra viga",
    "Pluss või miinusmärk on puudu",
    "Võrdus ei kehti",
    "Märgi kast ei saa olla tühi",
    "Viga märgi sisestamisel",
    "Sisestatud avaldis ei ole üksliige",
    "Kordaja ei ole arvuline",
    "Muutuja aste peab olema täisarvuline",
    "Viga märgi leidmisel",
    "Viga kordaja leidmisel",
    "Muutujate osas on viga - sellist üksliiget õiges tulemuses ei leidu",
    "Sellist üksliiget vastuses ei tohiks esineda",
    "Vastus ei saa olla tühi",
    "Õige tulemus sisaldab rohkem liikmeid",
    "Õige tulemus sisaldab vähem liikmeid",
    "Märk ei saa olla valitud ilma temale järgneva liikmeta",
    "Märgi sisestamiseks on mõeldud eraldi kast",
};
// The length equals that of rule 28, so the count would still hold if the two arrays were
// exchanged. What sets them apart is the wording at positions 0 and 2, which speaks of a sum or
// difference cubed instead of squared.
static_assert(std::size(kSummaKuupErrors) == 21);

// rule 30
const char* const kVahetaPooledErrors[] = {
    "Valitud reegli rakendamiseks tuleb valida täpselt üks võrrand või võrratus",
    "Valitud reegli rakendamiseks tuleb valida täpselt üks võrrand või võrratus",
    "Avaldis ei sobi valitud reegli rakendamiseks",
    "Valitud reegli rakendamiseks tuleb valida täpselt üks võrrand või võrratus",
    "Tulemus ei saa olla tühi",
    "Sisestatud avaldis on vigane",
    "Sisestatud avaldis ei ole võrrand/võrratus",
    "Võrrandi/võrratuse märk on vale",
    "Poolte vahetamisel liikmete märgid ei muutu",
    "Viga poolte vahetamisel",
    "Sisestatud avaldis on vigane",
    "Võrrandi/võrratuse pool on puudu",
    "Võrrandi/võrratuse märk on puudu",
    "Võrratuse märk on puudu",
    "Võrratuse märk on vale",
    "Poolte vahetamisel võrratuse märk muutub",
    "Poolte vahetamisel liikmete arvu ei tohi muuta",
    "Poolte vahetamisel liikmeid ei tohi muuta",
};
// Positions 0, 1 and 3 share one text, and so do 5 and 10. Messages 8 and 15 must not be confused:
// swapping sides leaves the signs of the terms alone but turns the inequality sign round, so 3 < x
// becomes x > 3. That differs from moving terms across in rule 23, where the inequality sign
// stays.
static_assert(std::size(kVahetaPooledErrors) == 18);

// rule 31
const char* const kSummaVaheKorrutErrors[] = {
    "Valitud reegli rakendamiseks tuleb valida kahe üksliikme summa ja vahe korrutis",
    "Vähe liikmeid märgistatud - valitud reegli rakendamiseks tuleb valida kahe üksliikme summa ja vahe korrutis",
    "Liige ei ole korrutisest",
    "Liige ei ole samast korrutisest teiste liikmetega",
    "Märk ei saa olla valitud ilma temale järgneva liikmeta",
    "Valitud reegli rakendamiseks sobimatu liige",
    "Valitud reegli rakendamiseks tuleb valida kahe üksliikme summa ja vahe korrutis",
    "Valitud ei ole kahe üksliikme summa või vahe",
    "Valitud osadele ei saa reeglit rakendada",
    "Sisestatud avaldis on vigane",
    "Sulud on vajalikud. Tehete järjekorra viga",
    "Pluss või miinusmärk on puudu",
    "Võrdus ei kehti",
    "Märgi kast ei saa olla tühi",
    "Viga märgi sisestamisel",
    "Sisestatud avaldis ei ole üksliige",
    "Kordaja ei ole arvuline",
    "Muutuja aste peab olema täisarvuline",
    "Viga märgi leidmisel",
    "Viga kordaja leidmisel",
    "Muutujate osas on viga - sellist üksliiget õiges tulemuses ei leidu",
    "Sellist üksliiget vastuses ei tohiks esineda",
    "Vastus ei saa olla tühi",
    "Õige tulemus sisaldab rohkem liikmeid",
    "Õige tulemus sisaldab vähem liikmeid",
    "Hulkliige peab olema valitud koos sulgudega",
    "Märgi sisestamiseks on mõeldud eraldi kast",
};
// Positions 0 and 6 repeat one instruction, and message 1 is the same sentence with a remark in
// front that too few terms are marked. A change to the instruction therefore touches three
// entries. The rule concerns products such as (x + 3)(x - 3), which become x^2 - 9.
static_assert(std::size(kSummaVaheKorrutErrors) == 27);

// rule 32
const char* const kKorrutKuupSummaErrors[] = {
    "Valitud reegli rakendamiseks tuleb valida kahe üksliikme summa või vahe ja sama hulkliikme poolruudu korrutis",
    "Vähe liikmeid märgistatud - valitud reegli rakendamiseks tuleb valida kahe üksliikme summa või vahe ja sama hulkliikme poolruudu korrutis",
    "Liige ei ole korrutisest",
    "Liige ei ole samast korrutisest teiste liikmetega",
    "Märk ei saa olla valitud ilma temale järgneva liikmeta",
    "Valitud reegli rakendamiseks sobimatu liige",
    "Valitud reegli rakendamiseks tuleb valida kahe üksliikme summa või vahe ja sama hulkliikme poolruudu korrutis",
    "Valitud osad ei sisalda kahe üksliikme summa või vahe",
    "Valitud osad ei sisalda kaksliikme poolruudu",
    "Valitud osadele ei saa reeglit rakendada",
    "Sisestatud avaldis on vigane",
    "Sulud on vajalikud. Tehete järjekorra viga",
    "Pluss või miinusmärk on puudu",
    "Võrdus ei kehti",
    "Märgi kast ei saa olla tühi",
    "Viga märgi sisestamisel",
    "Sisestatud avaldis ei ole üksliige",
    "Kordaja ei ole arvuline",
    "Muutuja aste peab olema täisarvuline",
    "Viga märgi leidmisel",
    "Viga kordaja leidmisel",
    "Muutujate osas on viga - sellist üksliiget õiges tulemuses ei leidu",
    "Sellist üksliiget vastuses ei tohiks esineda",
    "Vastus ei saa olla tühi",
    "Õige tulemus sisaldab rohkem liikmeid",
    "Õige tulemus sisaldab vähem liikmeid",
    "Hulkliige peab olema valitud koos sulgudega",
    "Märgi sisestamiseks on mõeldud eraldi kast",
};
// From position 9 on, this list is the tail of rule 31 moved down by one, because two messages
// here, 7 and 8, stand where rule 31 has one. The message that the expression is faulty is thus at
// 10 here and at 9 there. The rule concerns products such as (x + 2)(x^2 - 2x + 4), which become
// x^3 + 8.
static_assert(std::size(kKorrutKuupSummaErrors) == 28);

// rule 33
const char* const kJagaPooledErrors[] = {
    "Valitud reegli rakendamiseks tuleb valida täpselt üks võrrand või võrratus",
    "Valitud reegli rakendamiseks tuleb valida täpselt üks võrrand või võrratus",
    "Avaldis ei sobi valitud reegli rakendamiseks",
    "Valitud reegli rakendamiseks tuleb valida täpselt üks võrrand või võrratus",
    "Tehte märk ja/või arv on sisestamata",
    "Viga arvu sisestamisel",
    "Korrutamis/jagamismärk on puudu",
    "Sulud on puudu",
    "Nulliga jagada ei saa",
    "Korrutades võrrandi/võrratuse nulliga tood lahendeid juurde",
    "Võrratuse märk on vale",
    "Poolte korrutamisel/jagamisel negatiivse arvuga võrratuse märk muutub",
    "Poolte korrutamisel/jagamisel positiivse arvuga võrratuse märk ei muutu",
    "Tulemus ei saa olla tühi",
    "Võrrandi/võrratuse pool on puudu",
    "Võrratuse märk on puudu",
    "Sisestatud avaldis on vigane",
    "Poolte korrutamisel/jagamisel negatiivse arvuga liikmete märgid muutuvad",
    "Poolte korrutamisel/jagamisel positiivse arvuga liikmete märgid ei muutu",
    "Viga poolte korrutamisel/jagamisel",
    "Viga märgi sisestamisel",
    "Märk sisestamata",
    "Viga liikme sisestamisel",
    "Avaldis ei sobi valitud reegli rakendamiseks",
    "Võrrandi vasak pool on tühi",
    "Võrrandi parem pool on tühi",
    "Viga liikme sisestamisel",
    "Viga märgi leidmisel",
    "Vale liige",
    "Vasakul poolel on liikmeid puudu",
    "Paremal poolel on liikmeid puudu",
    "Arv, millega korrutatakse, peab olema ühine nimetaja",
    "Laiendaja sisestamata",
    "Viga laiendaja arvutamisel",
    "Sisestatud avaldis on vigane",
    "Enne ava kõik sulud võrrandis/võrratuses, siis korruta/jaga pooled",
    "Kui võrrandis/võrratuses on murrud, siis on võimalik ainult jagada -1-ga",
    "Selles ülesandes on võimalik korrutada/jagada ainult -1-ga",
    "Ühine nimetaja ei saa olla negatiivne",
    "Viga märgi sisestamisel",
    "Arv, millega jagatakse, peab olema tundmatu kordaja või tema tegur",
    "Arv, millega jagatakse, peab olema kõikide liikmete ühine tegur",
    "Ühine nimetaja ei saa olla murruline",
    "Tegur ei saa olla murruline",
    "Kõikide liikmete ühine tegur ei saa olla murruline",
    "Arv, millega jagatakse, peab olema segaarv (mis esineb tundmatu ees)",
    "Arv, millega jagatakse, peab olema murd, mis esineb tundmatu ees, või selle murru lugeja tegur",
    "Korrutada/jagada on võimalik ainult arvuga",
    "Viga võrratuse märgi sisestamisel",
    "Märk ei sobi ülesande tekstiga",
    "Arv ei sobi ülesande tekstiga",
    "Ühise nimetajaga on vaja korrutada, mitte jagada",
    "Tundmatu kordajaga on vaja jagada, mitte korrutada",
    "Viga arvutamisel",
    "Enne teisenda kõik segaarvud liigmurdudeks võrrandis/võrratuses, siis korruta/jaga pooled",
    "Võrrandit/võrratust, kus esinevad segaarvud, saab korrutada/jagada ainult -1-ga",
};
// Several texts occur more than once: 0, 1 and 3 agree, as do 2 and 23, 16 and 34, 20 and 39, and
// 22 and 26. Each copy holds its own position. Messages 11 and 12 state the sign rule: a negative
// factor turns the inequality sign round and a positive one does not. Dividing -2x < 6 by -2 gives
// x > -3, while dividing 2x < 6 by 2 gives x < 3.
static_assert(std::size(kJagaPooledErrors) == 56);

// rule 34
const char* const kAvaldaMuutujaErrors[] = {
    "Valitud reegli rakendamiseks tuleb valida täpselt üks võrrand",
    "Valitud reegli rakendamiseks tuleb valida täpselt üks võrrand",
    "Avaldis ei sobi valitud reegli rakendamiseks",
    "Valitud reegli rakendamiseks tuleb valida täpselt üks võrrand",
    "Võrratus ei sobi valitud reegli rakendamiseks",
    "Avaldis ei sobi valitud reegli rakendamiseks (võrrandi vasakul poolel peab olema korrutis)",
    "Avaldis ei sobi valitud reegli rakendamiseks (võrrandi vasakul poolel peab olema korrutis, kus üks tegur peab olema muutuja)",
    "Avaldis ei sobi valitud reegli rakendamiseks (võrrandi vasakul poolel peab olema korrutis)",
    "Tulemuse osa on puudu",
    "Sisestatud avaldis on vigane",
    "Tulemus peab olema murru kujul, kus lugejas on eelmise võrrandi parem pool ja nimetajas tundmatu kordaja",
    "Viga muutuja avaldamisel",
    "Vasakul poolel olev muutuja ei sobi ülesande tekstiga",
    "Avaldis ei sobi valitud reegli rakendamiseks (võrrandi vasakul poolel peab olema korrutis, mille sees on ainult täisarvud)",
    "Vasakul poolel olev muutuja on olemas ka paremal (ei saa seda avaldada)",
    "Enne lihtsusta võrrand, siis avalda",
    "Enne lihtsusta võrrand (ava/kaota sulud), siis avalda",
    "Enne lihtsusta võrrand (koonda sarnased liikmed), siis avalda",
    "Võrrandi vasakul poolel peab olema ainult muutuja",
    "Avaldatud vale muutuja",
};
// Positions 0, 1 and 3 agree, and so do 5 and 7, with the more specific variant about a variable
// factor between them at 6. Message 10 fixes the form of the answer, a fraction with the former
// right side above the coefficient of the unknown: 2x = 6y becomes x = 6y / 2, not yet simplified
// to 3y.
static_assert(std::size(kAvaldaMuutujaErrors) == 20);

// rule 35
const char* const kAsteKorrutiseksErrors[] = {
    "Valitud reegli rakendamiseks tuleb valida astmeavaldis",
    "Valitud reegli rakendamiseks sobimatu liige",
    "Valitud reeglit saab rakendada ainult ühele astendamisele korraga",
    "Valitud reeglit ei saa rakendada jagajale",
    "Märk ei saa olla valitud ilma temale järgneva liikmeta",
    "Sisestatud avaldis on vigane",
    "Sisestatud avaldis peab algama korrutamise märgiga. Tehete järjekorra viga",
    "Võrdus ei kehti",
    "Sisestatud avaldis on summa või vahe - tehete järjekorra viga",
};
// Message 3 refuses a power that is a divisor, because writing it out without brackets changes the
// value: 8 : 2^2 is 2, but 8 : 2 * 2 is 8. Messages 6 and 8 also concern the order of operations,
// for an answer without a leading multiplication sign and for one that is a sum or difference.
static_assert(std::size(kAsteKorrutiseksErrors) == 9);

// rule 36
const char* const kAsendaMuutujaErrors[] = {
    "Avaldis ei sobi valitud reegli rakendamiseks",
    "Valitud reegli rakendamiseks tuleb valida täpselt üks muutuja ja ainult üks kord",
    "Valitud reegli rakendamiseks tuleb valida täpselt üks muutuja ja ainult üks kord",
    "Valitud reegli rakendamiseks tuleb valida täpselt üks muutuja ja ainult üks kord",
    "Arv või avaldis on sisestamata",
    "Viga arvu/avaldise sisestamisel",
    "Muutujat ei tohi asendada avaldisega, mis sisaldab sama muutujat",
    "Enne reegli rakendamist peab mingi muutuja olema avaldatud süsteemi mingis võrrandis",
    "Süsteem ei sobi valitud reegli rakendamiseks (valitud muutujat ei ole avaldatud süsteemi mingis võrrandis)",
    "Ei ole ühtegi muutujat, mida asendada",
    "Võrrand/võrratus ei sobi valitud reegli rakendamiseks (võrrandis/võrratuses on mitu muutujat)",
    "Sisestatud avaldis ei ole võrdne avaldatud avaldisega",
    "Sulg on sisestamata",
    "Märk on sisestamata",
    "Sulud ei klapi",
    "Tulemuse osa on sisestamata",
    "Sisestatud avaldis on vigane",
    "Sisestatud arv ei ole võrdne vajaliku väärtusega",
    "Sisestatud avaldis ei ole võrdne avaldatud avaldisega",
    "Avaldis (mingi osa avaldist) ei saa algata (korrutus/jagamis)märgiga",
    "Kaks märki ei saa olla järjest",
    "Valitud muutuja ei sobi, kuna see ei ole avaldatud süsteemi teises võrrandis",
    "Lahendamisel liitmisvõttega asendada saab peale liitmist",
    "Vale märk",
};
// Positions 1 to 3 share one text, as do 11 and 18. Message 6 forbids replacing a variable by an
// expression that contains it, since the variable would still be there afterwards. Message 7 sets
// the order of work: some variable has to be isolated in an equation of the system first, for
// example y = 2x, before y can be replaced in another one.
static_assert(std::size(kAsendaMuutujaErrors) == 24);

// rule 37
const char* const kAvaSuludErrors[] = {
    "Valitud reeglit saab rakendada ainult ühes korrutises või jagatises olevatele liikmetele",
    "Valitud reegli rakendamiseks tuleb valida üks arv ja üks sulgude paar ühest korrutisest või jagatisest",
    "Valitud reegli rakendamiseks tuleb valida üks arv ja üks sulgude paar ühest korrutisest või jagatisest",
    "Valitud avaldis ei ole ei avaldis sulgudes ega ka arv",
    "Valitud reeglit saab rakendada ainult ühele sulgude paarile",
    "Valitud reegli rakendamiseks tuleb valida lisaks üks sulgude paar",
    "Valitud reegli rakendamiseks tuleb valida lisaks üks arv",
    "Avaldis sulgudes ei saa olla jagajaks",
    "Märgi kast ei saa olla tühi",
    "Viga märgi sisestamisel",
    "Viga märgi leidmisel",
    "Sisestatud avaldis on valel kujul",
    "Sisestatud avaldis on vigane",
    "Õige tulemus sisaldab rohkem liikmeid",
    "Õige tulemus sisaldab vähem liikmeid",
    "Viga kordaja leidmisel",
    "Viga muutujate osas",
    "Kordaja ei ole arvuline",
    "Muutuja aste peab olema täisarvuline",
    "Vastus ei saa olla tühi",
    "Sellist liiget vastuses ei tohiks esineda",
    "Sulud on vajalikud",
    "Viga vastuse arvutamisel",
    "Pluss või miinusmärk on puudu",
    "Märk ei saa olla valitud ilma temale järgneva liikmeta",
    "Sulgavaldis peab olema valitud koos sulgudega",
    "Märgi sisestamiseks on mõeldud eraldi kast",
};
// The list follows the layout of rule 24, with a number and a pair of brackets in place of a
// monomial and a polynomial, and repeats its text at positions 1 and 2 in the same way. It ends
// one entry earlier, at 26, because it has no counterpart to the last message there, about
// selecting the monomial with its brackets.
static_assert(std::size(kAvaSuludErrors) == 27);

// rule 38
const char* const kAsteKorjagErrors[] = {
    "Valitud reegli rakendamiseks tuleb valida vähemalt kaks avaldist",
    "Valitud reegli rakendamiseks tuleb valida vähemalt kaks avaldist",
    "Märk ei saa olla valitud ilma temale järgneva liikmeta",
    "Liikme astme alus on eelmis(t)est astme(te) alus(t)est erinev",
    "Kõik valitud avaldised pole sama korrutise/jagatise liikmed",
    "Astmenäitaja ei ole arvuline",
    "Null astmes null või negatiivses astmes on defineerimata",
    "Sisestatud avaldis on vigane",
    "Astme alus on sisestamata",
    "Tulemuseks peab olema astmeavaldis",
    "Astmenäitaja peab olema arvuline",
    "Viga märgi leidmisel",
    "Märk sisestamata",
    "Viga astmealuse leidmisel",
    "Viga astmenäitaja leidmisel",
    "Astmealus peab olema sulgudes",
};
// Positions 0 and 1 are equal. Message 3 is for a base that differs from the earlier ones, since
// exponents can be combined over a common base alone: 2^3 * 2^4 is 2^7, but 2^3 * 3^4 has no such
// form. Message 6 covers zero raised to zero or to a negative exponent, which is undefined.
static_assert(std::size(kAsteKorjagErrors) == 16);

// rule 39
const char* const kKorjagAsteErrors[] = {
    "Valitud reegli rakendamiseks tuleb valida üks alus ja astendaja",
    "Avaldis tuleb valida koos astmenäitajaga",
    "Avaldis tuleb valida koos sulgude ja astmenäitajaga",
    "Valitud reegli rakendamiseks tuleb valida üks alus ja astendaja",
    "Märk ei saa olla valitud ilma temale järgneva liikmeta",
    "Valitud on mitu avaldist. Valitud reegli rakendamiseks tuleb valida ainult üks alus ja astendaja korraga",
    "Null astmes null või negatiivses astmes on defineerimata",
    "Sisestatud avaldis on vigane",
    "Tulemus sisestamata",
    "Viga astendamise tulemuse arvutamisel",
    "Viga märgi sisestamisel",
    "Viga astendamisel",
    "Sisestatud avaldis on vigane",
    "Tulemuse osa on sisestamata",
    "Arvutamise viga",
    "Viga märgi leidmisel",
    "Alamavaldis ei tohi alata märgiga",
    "Alamavaldise peatehe prioriteet on madalam lubatust. Viga tulemuses",
};
// Positions 0 and 3 agree, and so do 7 and 12. The last message is about a partial result whose
// main operation binds too weakly for its place. Turning (2x)^2 into a product of factors is fine,
// but a bare sum as a factor would be read differently without brackets.
static_assert(std::size(kKorjagAsteErrors) == 18);

// rule 40
const char* const kXplussmiinusnullErrors[] = {
    "Vali summa/vahe, kus null on liidetav või lahutatav",
    "Kõik valitud avaldised peavad olema sama summa/vahe liikmed",
    "Valitud üksik märk",
    "Viga tulemuse sisestamisel",
    "Sisestatud avaldis peab algama + või - märgiga",
    "Tulemus sisestamata",
    "Viga arvutamisel",
    "Summas/vahes leidub nulle, mida saab kaotada",
    "Avaldis on võrreldes esialgsega muutunud, selle reegli abil saab ainult summast/vahest nulle kaotada",
};
// Messages 7 and 8 mark the two ways to miss the goal of removing zeros and nothing else. From 5 +
// 0 + 2 + 0 the result 5 + 2 is complete, 5 + 2 + 0 still contains a zero, and 7 has also carried
// out an addition.
static_assert(std::size(kXplussmiinusnullErrors) == 9);

// rule 41
const char* const kXjagatudyksmurdErrors[] = {
    "Vali murd nimetajaga 1",
    "Sisestatud avaldis peab algama + või - märgiga",
    "Valitud üksik märk",
    "Sisestatud avaldis peab algama * või : märgiga",
    "Tulemus sisestamata",
    "Viga tulemuse sisestamisel",
    "Tehtud on lisateisendusi",
    "Viga arvutamisel",
    "Segaarvu murdosa ei saa selle reegli abil teisendada",
};
// Messages 1 and 3 both say which sign the answer must begin with, plus or minus in the first,
// multiplication or division in the second. They are not interchangeable, and rules 42 to 44 have
// the same pair at other positions.
static_assert(std::size(kXjagatudyksmurdErrors) == 9);

// rule 42
const char* const kXkordanullErrors[] = {
    "Vali korrutis, kus üheks teguriks on 0, või jagatis, kus jagatav on 0",
    "Valitud üksik märk",
    "Kõik valitud avaldised peavad olema sama korrutise/jagatise liikmed",
    "Viga avaldise sisestamisel",
    "Viga arvutamisel",
    "Sisestatud avaldis peab algama + või - märgiga",
    "Tulemus sisestamata",
    "Sisestatud avaldis peab algama * või : märgiga",
};
// Message 0 names two fitting selections, a product with a factor 0 and a quotient whose dividend
// is 0. The position of the zero matters in a quotient: 0 : 5 is 0, but 5 : 0 has no value, so the
// text must not be shortened to a mere mention of zero.
static_assert(std::size(kXkordanullErrors) == 8);

// rule 43
const char* const kXjagatudyksErrors[] = {
    "Vali jagatis, kus jagajaks on 1",
    "Valitud üksik märk",
    "Viga sisestamisel",
    "Tulemus sisestamata",
    "Sisestatud avaldis peab algama + või - märgiga",
    "Viga arvutamisel",
    "Sisestatud avaldis peab algama * või : märgiga",
    "Tehtud on lisateisendusi, reegel võimaldab ainult ühega jagamised kaotada",
    "Reeglit pole lõpuni rakendatud, avaldises leidub jagajana endiselt arv üks",
};
// Messages 7 and 8 separate doing too much from doing too little. For 6 : 1 : 1 * 2 the finished
// result is 6 * 2; 12 includes an extra calculation, and 6 : 1 * 2 still has a one as divisor.
static_assert(std::size(kXjagatudyksErrors) == 9);

// rule 44
const char* const kXkordayksErrors[] = {
    "Vali korrutis, kus teguriks on 1",
    "Valitud üksik märk",
    "Valitud reegli rakendamiseks on valitud liiga vähe tegureid",
    "Viga arvutamisel",
    "Tulemus sisestamata",
    "Sisestatud avaldis peab algama * või : märgiga",
    "Sisestatud avaldis peab algama + või - märgiga",
    "Reeglit pole lõpuni rakendatud, avaldises leidub tegurina endiselt arv üks",
    "Tehtud on lisateisendusi, reegel võimaldab ainult ühega korrutamised kaotada",
    "Viga sisestamisel",
};
// The last two outcomes stand in the opposite order from rule 43: here 7 reports that a factor one
// is left over and 8 that extra conversions were made. Copying positions between these two
// otherwise similar tables would exchange the two explanations.
static_assert(std::size(kXkordayksErrors) == 10);

// rule 45
const char* const kNulljagatudxmurdErrors[] = {
    "Vali murd (segaarv), mille (murdosa) lugejaks on 0",
    "Valitud üksik märk",
    "Viga sisestamisel",
    "Tulemus sisestamata",
    "Sisestatud avaldis peab algama + või - märgiga",
    "Sisestatud avaldis peab algama * märgiga",
    "Viga arvutamisel",
    "Vali kogu segaarv",
};
// Message 5 requires a leading multiplication sign alone, whereas the similar text in rules 41 to
// 44 also admits a division sign. The difference fits the subject, a fraction equal to 0: it may
// be a factor, but division by it has no value.
static_assert(std::size(kNulljagatudxmurdErrors) == 8);

// rule 46
const char* const kXastmesyksErrors[] = {
    "Vali alus ja astendaja, kus astendajaks on 1",
    "Valitud üksik märk",
    "Viga sisestamisel",
    "Tulemus sisestamata",
    "Viga arvutamisel",
    "Lisateisendused pole lubatud",
};
// Positions 1 to 5 are the same in this table and the next three, so a rewording there belongs in
// four arrays. Message 5 forbids further conversions: (2 + 3)^1 may become 2 + 3, but not 5.
static_assert(std::size(kXastmesyksErrors) == 6);

// rule 47
const char* const kXastmesnullErrors[] = {
    "Vali alus ja astendaja, kus astendajaks on 0",
    "Valitud üksik märk",
    "Viga sisestamisel",
    "Tulemus sisestamata",
    "Viga arvutamisel",
    "Lisateisendused pole lubatud",
    "Null astmes null või negatiivses astmes on defineerimata",
};
// Compared with rule 46 there is one more message, at 6, because an exponent of 0 is not defined
// for every base: 5^0 is 1, while 0^0 has no value.
static_assert(std::size(kXastmesnullErrors) == 7);

// rule 48
const char* const kYksastmesxErrors[] = {
    "Vali alus ja astendaja, kus aluseks on 1",
    "Valitud üksik märk",
    "Viga sisestamisel",
    "Tulemus sisestamata",
    "Viga arvutamisel",
    "Lisateisendused pole lubatud",
};
// This list differs from that of rule 46 in message 0 alone, which asks for a base of 1 instead of
// an exponent of 1. There is no message for an undefined power, since 1 raised to any exponent is
// 1, including 0 and negative ones.
static_assert(std::size(kYksastmesxErrors) == 6);

// rule 49
const char* const kNullastmesxErrors[] = {
    "Vali alus ja astendaja, kus aluseks on 0",
    "Valitud üksik märk",
    "Viga sisestamisel",
    "Tulemus sisestamata",
    "Viga arvutamisel",
    "Lisateisendused pole lubatud",
    "Null astmes null või negatiivses astmes on defineerimata",
};
// As in rule 47, position 6 is for an undefined power, this time reached from the base: 0^3 is 0,
// but 0^0 and 0^-2 have no value. Keeping that message last leaves positions 1 to 5 aligned across
// the four power rules.
static_assert(std::size(kNullastmesxErrors) == 7);

// rule 50
const char* const kArvKordaMurdErrors[] = {
    "Valitud reegli rakendamiseks tuleb valida üks arv ja üks murd samast korrutisest",
    "Valitud reeglit saab rakendada ainult samas korrutises olevatele liikmetele",
    "Valitud reegli rakendamiseks tuleb valida üks arv ja üks murd samast korrutisest",
    "Märk ei saa olla valitud ilma temale järgneva liikmeta",
    "Murd, mis asub sulgudes, peab olema valitud koos sulgudega",
    "Valitud avaldis ei ole ei arv ega ka sobiv murd",
    "Valitud reeglit saab rakendada ainult ühele murrule",
    "Valitud reeglit saab rakendada ainult ühele arvule",
    "Enne murdu peab olema korrutamise märk",
    "Enne arvu peab olema korrutamise märk",
    "Valitud reegli rakendamiseks tuleb valida lisaks üks murd",
    "Valitud reegli rakendamiseks tuleb valida lisaks üks arv",
    "Ava enne kõik sulud murru lugejas",
    "Lihtsusta enne korrutis (nt. korruta teised arvud selles korrusises)",
    "Sisestatud avaldis on vigane",
    "Pluss või miinusmärk on puudu",
    "Viga vastuse leidmisel",
    "Tulemus sisestamata",
    "Viga märgi leidmisel",
    "Nimetaja sisestamata",
    "Selle reegli rakendamisel taandada ei tohi",
    "Märk sisestamata",
    "Viga märgi sisestamisel",
    "Viga liikme sisestamisel",
    "Liige on valel kujul",
    "Viga arvutamisel",
    "Vale liige",
    "Lugeja on tühi",
    "Lugejas on liikmeid puudu",
};
// Positions 0 and 2 share one text. Message 20 forbids reducing within this rule: 2 * 3/4 is to
// become 6/4, and going straight to 3/2 mixes in a step that has its own rule, number 7. Messages
// 12 and 13 name preparations, opening brackets in the numerator and simplifying the product
// first.
static_assert(std::size(kArvKordaMurdErrors) == 29);

// rule 51
const char* const kLiidaVorrandidErrors[] = {
    "Avaldis ei sobi reegli rakendamiseks (avaldis peab olema lineaarvõrrandite süsteem)",
    "Avaldis ei sobi reegli rakendamiseks (avaldis peab olema lineaarvõrrandite süsteem)",
    "Avaldis ei sobi reegli rakendamiseks (avaldis peab olema lineaarvõrrandite süsteem)",
    "Avaldis ei sobi reegli rakendamiseks (avaldis peab olema lineaarvõrrandite süsteem (kaks võrrandit))",
    "Enne vii võrrandid normaalkujule (muutujaga liikmed vasakul, arvud paremal), siis liida",
    "Enne lihtsusta võrrandid (koonda sarnased liikmed), siis liida",
    "Enne lihtsusta võrrandid, siis liida",
    "Enne lihtsusta võrrandid (ava/kaota sulud), siis liida",
    "Enne lihtsusta võrrandid (korruta võrrandi pooled ühise nimetajaga), siis liida",
    "Enne vii võrrandid normaalkujule, siis liida",
    "Avaldis ei sobi reegli rakendamiseks (avaldis peab olema kahe muutujaga lineaarvõrrandite süsteem)",
    "Võrrandid veel ei sobi liitmiseks (ühtegi muutuja liitmisel ei kao)",
    "Valitud reegli rakendamiseks tuleb valida võrrand, mille asemele tuleb võrrand - liitmise tulemus",
    "Valitud reegli rakendamiseks tuleb valida üks võrrand, mille asemele tuleb võrrand - liitmise tulemus",
    "Valitud reegli rakendamiseks tuleb valida üks võrrand, mille asemele tuleb võrrand - liitmise tulemus",
    "Tulemus on sisestamata",
    "Sisestatud avaldis on vigane",
    "Vasakul peab olema ainult üks üksliige",
    "Parem peab olema ainult üks arv (liitmise tulemus)",
    "Viga märgi leidmisel",
    "Viga arvutamisel",
    "Viga muutuja osas",
    "Viga liitmisel",
    "Sisestatud osa on valel kujul (peab olema arv)",
    "Muutuja on puudu",
    "Võrrandid veel ei sobi liitmiseks (kõik muutujad kaovad liitmisel)",
};
// Positions 0 to 2 agree, as do 13 and 14. Messages 11 and 25 bracket the usable case, in which
// adding removes one variable and keeps the other. x + y = 3 and x - y = 1 add up to 2x = 4;
// adding x + 2y = 4 instead of the second removes nothing, and adding -x - y = -3 removes both.
static_assert(std::size(kLiidaVorrandidErrors) == 26);

// rule 52
const char* const kArvAstendErrors[] = {
    "Valitud reegli rakendamiseks tuleb valida üks alus ja astendaja kus aluseks on mingi arv",
    "Märk ei saa olla valitud ilma temale järgneva liikmeta",
    "Arvu astendamise reeglit ei ole võimalik rakendada, kui astendatav on null ja astmenäitaja on negatiivne või 0",
    "Astme aluseks peab olema mingi arv",
    "Valitud osavalemi(te)le ei saa arvu astendamise reeglit rakendada",
    "Arvu astendamiseks tuleb valida ainult üks arv koos tema astmenäitajaga",
    "Tulemuses peab olema üks arv",
    "Sisestatud avaldis on vigane",
    "Viga märgi sisestamisel: peab olema kas tühi, \"+\" või \"-\"",
    "Viga märgi leidmisel",
    "Märk ei tohi esineda avaldises ilma sellele järgneva avaldiseta",
    "Viga tulemuse arvutamisel",
    "Tulemuses peaks olema sisestatud ka märk",
    "Tulemus peaks algama pluss või miinusmärgiga",
    "Astendamise tulemus sisestamata",
};
// Message 8, with its escaped quotes, is word for word message 13 of rule 8, and it also stands at
// 15 in rule 53, so a change to the permitted signs affects three arrays. Message 2 rules out a
// zero base with an exponent that is zero or negative.
static_assert(std::size(kArvAstendErrors) == 15);

// rule 53
const char* const kTooSulgudeEtteErrors[] = {
    "Korraga saab tuua ühine tegur sulgude ette ühest liikmete summast/vahest",
    "Valitud avaldised ei sobi ühise teguri ette toomise reegli rakendamiseks",
    "Valitud reegli rakendamiseks tuleb valida vähemalt kaks sama summa/vahe liiget, millel leidub ühine tegur",
    "Valitud reegli ei ole võimalik antud avaldise osadele rakendada. Valitud reegli rakendamiseks tuleb valida vähemalt kaks sama summa/vahe liiget, millel leidub ühine tegur",
    "Korraga saab sulgude ette tuua ainult ühe võrrandi liikmetest",
    "Korraga saab sulgude ette tuua ainult ühe võrrandi poole liikmetest",
    "Ühise teguri saab sulgude ette tuua ainult üksliikmetest",
    "Valitud liikmed peavad kuuluma sama summa või vahe sisse",
    "Valitud liige ei kuulu summasse/vahesse",
    "Ühine tegur sisestamata",
    "Sisestatud avaldis on vigane",
    "Ühine tegur peab olema kas arv, muutuja või üksliige",
    "Ühine tegur ei saa olla null",
    "Ühise teguri kordaja peab olema kõikide liikmete ühine tegur",
    "Sisestatud ühise teguri kõik muutujad peavad esinema kõikides liikmetes vähemalt samas astmes, et seda saaks sulgude ette tuua",
    "Viga märgi sisestamisel: peab olema kas tühi, \"+\" või \"-\"",
    "Viga märgi sisestamisel - märk ei saa olla tühi kuna liige on liidetav ja ei ole esimene summas või vahes",
    "Sisestatud avaldis on süntaktiliselt vigane",
    "Tulemus peab algama pluss või miinusmärgiga kuna liige on liidetav ja ei ole esimene summas või vahes",
    "Tegurdamise tulemus sisestamata",
    "Sisesta märk selleks mõeldud kasti sisse",
    "Tulemus peab olema esitatud korrutisena - sa ei ole tegurdanud",
    "Võrdus ei kehti",
    "Märk vale",
    "Sisestatud liige peab olema üksliige",
    "Liiga vähe liikmeid tulemuses. Äkki oled kaotanud mõne liikme.",
    "Viga märgi leidmisel",
    "Viga kordaja leidmisel",
    "Muutujate osas on viga - kas vale muutuja või valesti arvutatud muutuja aste",
    "Sellist üksliiget vastuses ei tohiks esineda",
    "Jagamise tulemus sisestamata",
    "Õiges jagatises on veel liikmeid",
    "Märk ei saa olla valitud ilma temale järgneva liikmeta",
    "Ühise teguri peaks tooma korraga kõikidest summa liikmetest",
};
// Messages 13 and 14 give the two conditions for a common factor: its coefficient divides all the
// coefficients, and its variables occur in every term to at least the same power. For 6x^2 + 4x
// the factor 2x fits, 4x fails on the 6 and 2x^2 fails on the second term. Messages 15 and 16
// differ over an empty sign, which is not possible for a term that is not first in its sum.
static_assert(std::size(kTooSulgudeEtteErrors) == 34);

// Indexed by ruleCode - 1.
constexpr TextTableRef kTables[] = {
    {"KOONDA_ERRORS", &KOONDA_ERRORS, 23},
    {"KORJAG_ERRORS", &KORJAG_ERRORS, 18},
    {"LAENA_ERRORS", &LAENA_ERRORS, 13},
    {"SEGAARVUKS_ERRORS", &SEGAARVUKS_ERRORS, 13},
    {"KJMURD_ERRORS", &KJMURD_ERRORS, 22},
    {"LLMURD_ERRORS", &LLMURD_ERRORS, 29},
    {"TAANDA_ERRORS", &TAANDA_ERRORS, 15},
    {"YKSL_ASTEND_ERRORS", &YKSL_ASTEND_ERRORS, 17},
    {"LAIENDA_ERRORS", &LAIENDA_ERRORS, 20},
    {"HARTOKYM_ERRORS", &HARTOKYM_ERRORS, 8},
    {"KYMTOHAR_ERRORS", &KYMTOHAR_ERRORS, 11},
    {"POORDARV_ERRORS", &POORDARV_ERRORS, 12},
    {"MURDTOJAG_ERRORS", &MURDTOJAG_ERRORS, 7},
    {"SEGATOSUM_ERRORS", &SEGATOSUM_ERRORS, 7},
    {"VORDLEMURDE_ERRORS", &VORDLEMURDE_ERRORS, 5},
    {"KAOTASULUD_ERRORS", &KAOTASULUD_ERRORS, 10},
    {"MAARATJ_ERRORS", &MAARATJ_ERRORS, 8},
    {"FIXJAGA_ERRORS", &FIXJAGA_ERRORS, 5},
    {"YMARDA_ERRORS", &YMARDA_ERRORS, 7},
    {"LIIGMURRUKS_ERRORS", &LIIGMURRUKS_ERRORS, 12},
    {"KAOTA_UP_ERRORS", &KAOTA_UP_ERRORS, 3},
    {"MIINUS_ETTE_ERRORS", &MIINUS_ETTE_ERRORS, 8},
    {"LIIKMED_TEISELE_P_ERRORS", &LIIKMED_TEISELE_P_ERRORS, 28},
    {"KORRUT_YKS_HULK_ERRORS", &KORRUT_YKS_HULK_ERRORS, 28},
    {"KAOTAJAGAMISED_ERRORS", &KAOTAJAGAMISED_ERRORS, 10},
    {"KORRUT_HULK_HULK_ERRORS", &KORRUT_HULK_HULK_ERRORS, 25},
    {"LIIDA_POOLTELE_ERRORS", &LIIDA_POOLTELE_ERRORS, 19},
    {"SUMMA_RUUT_ERRORS", &SUMMA_RUUT_ERRORS, 21},
    {"SUMMA_KUUP_ERRORS", &SUMMA_KUUP_ERRORS, 21},
    {"VAHETA_POOLED_ERRORS", &VAHETA_POOLED_ERRORS, 18},
    {"SUMMA_VAHE_KORRUT_ERRORS", &SUMMA_VAHE_KORRUT_ERRORS, 27},
    {"KORRUT_KUUP_SUMMA_ERRORS", &KORRUT_KUUP_SUMMA_ERRORS, 28},
    {"JAGA_POOLED_ERRORS", &JAGA_POOLED_ERRORS, 56},
    {"AVALDA_MUUTUJA_ERRORS", &AVALDA_MUUTUJA_ERRORS, 20},
    {"ASTE_KORRUTISEKS_ERRORS", &ASTE_KORRUTISEKS_ERRORS, 9},
    {"ASENDA_MUUTUJA_ERRORS", &ASENDA_MUUTUJA_ERRORS, 24},
    {"AVA_SULUD_ERRORS", &AVA_SULUD_ERRORS, 27},
    {"ASTE_KORJAG_ERRORS", &ASTE_KORJAG_ERRORS, 16},
    {"KORJAG_ASTE_ERRORS", &KORJAG_ASTE_ERRORS, 18},
    {"XPLUSSMIINUSNULL_ERRORS", &XPLUSSMIINUSNULL_ERRORS, 9},
    {"XJAGATUDYKSMURD_ERRORS", &XJAGATUDYKSMURD_ERRORS, 9},
    {"XKORDANULL_ERRORS", &XKORDANULL_ERRORS, 8},
    {"XJAGATUDYKS_ERRORS", &XJAGATUDYKS_ERRORS, 9},
    {"XKORDAYKS_ERRORS", &XKORDAYKS_ERRORS, 10},
    {"NULLJAGATUDXMURD_ERRORS", &NULLJAGATUDXMURD_ERRORS, 8},
    {"XASTMESYKS_ERRORS", &XASTMESYKS_ERRORS, 6},
    {"XASTMESNULL_ERRORS", &XASTMESNULL_ERRORS, 7},
    {"YKSASTMESX_ERRORS", &YKSASTMESX_ERRORS, 6},
    {"NULLASTMESX_ERRORS", &NULLASTMESX_ERRORS, 7},
    {"ARV_KORDA_MURD_ERRORS", &ARV_KORDA_MURD_ERRORS, 29},
    {"LIIDA_VORRANDID_ERRORS", &LIIDA_VORRANDID_ERRORS, 26},
    {"ARV_ASTEND_ERRORS", &ARV_ASTEND_ERRORS, 15},
    {"TOO_SULGUDE_ETTE_ERRORS", &TOO_SULGUDE_ETTE_ERRORS, 34},
};
// Guards the row count that RuleErrorTable relies on when it turns a code into an index. It checks
// the number of rows, not their order, so two exchanged rows would still compile and each of the
// two codes would return the other's table. The third value in a row repeats the length asserted
// beneath the matching array and is kept equal by hand.
static_assert(std::size(kTables) == 53);

// Pairs one destination vector with the range of built-in strings to be copied into it. The struct
// owns nothing; its pointers refer to objects with static storage duration, which is why the rows
// can be kept for the whole run of the program.
struct DefaultTexts {
    // Not const, because the vector behind it is overwritten whenever the defaults are loaded.
    std::vector<std::string>* table;
    // Start of the half-open range. Storing two pointers instead of an array reference gives
    // arrays of different lengths, from 3 to 56 messages, the same row type.
    const char* const* first;
    // Points one past the final message and must not be dereferenced. The difference last - first
    // is the number of texts, for example 23 for the KOONDA_ERRORS row.
    const char* const* last;
};

// The lengths come from std::begin and std::end, so a message added to an array is copied without
// any edit here. Each row names its own destination, which makes the row order irrelevant to the
// result. A new rule does need a row, as a vector that is not listed is not touched by
// SetDefaultRuleErrorTexts. Vector and array in a row have to belong together, since they share
// the same types across rows and a mix-up would compile.
const DefaultTexts kDefaults[] = {
    {&KOONDA_ERRORS, std::begin(kKoondaErrors), std::end(kKoondaErrors)},
    {&KORJAG_ERRORS, std::begin(kKorjagErrors), std::end(kKorjagErrors)},
    {&LAENA_ERRORS, std::begin(kLaenaErrors), std::end(kLaenaErrors)},
    {&SEGAARVUKS_ERRORS, std::begin(kSegaarvuksErrors), std::end(kSegaarvuksErrors)},
    {&KJMURD_ERRORS, std::begin(kKjmurdErrors), std::end(kKjmurdErrors)},
    {&LLMURD_ERRORS, std::begin(kLlmurdErrors), std::end(kLlmurdErrors)},
    {&TAANDA_ERRORS, std::begin(kTaandaErrors), std::end(kTaandaErrors)},
    {&YKSL_ASTEND_ERRORS, std::begin(kYkslAstendErrors), std::end(kYkslAstendErrors)},
    {&LAIENDA_ERRORS, std::begin(kLaiendaErrors), std::end(kLaiendaErrors)},
    {&HARTOKYM_ERRORS, std::begin(kHartokymErrors), std::end(kHartokymErrors)},
    {&KYMTOHAR_ERRORS, std::begin(kKymtoharErrors), std::end(kKymtoharErrors)},
    {&POORDARV_ERRORS, std::begin(kPoordarvErrors), std::end(kPoordarvErrors)},
    {&MURDTOJAG_ERRORS, std::begin(kMurdtojagErrors), std::end(kMurdtojagErrors)},
    {&SEGATOSUM_ERRORS, std::begin(kSegatosumErrors), std::end(kSegatosumErrors)},
    {&VORDLEMURDE_ERRORS, std::begin(kVordlemurdeErrors), std::end(kVordlemurdeErrors)},
    {&KAOTASULUD_ERRORS, std::begin(kKaotasuludErrors), std::end(kKaotasuludErrors)},
    {&MAARATJ_ERRORS, std::begin(kMaaratjErrors), std::end(kMaaratjErrors)},
    {&FIXJAGA_ERRORS, std::begin(kFixjagaErrors), std::end(kFixjagaErrors)},
    {&YMARDA_ERRORS, std::begin(kYmardaErrors), std::end(kYmardaErrors)},
    {&LIIGMURRUKS_ERRORS, std::begin(kLiigmurruksErrors), std::end(kLiigmurruksErrors)},
    {&KAOTA_UP_ERRORS, std::begin(kKaotaUpErrors), std::end(kKaotaUpErrors)},
    {&MIINUS_ETTE_ERRORS, std::begin(kMiinusEtteErrors), std::end(kMiinusEtteErrors)},
    {&LIIKMED_TEISELE_P_ERRORS, std::begin(kLiikmedTeiselePErrors), std::end(kLiikmedTeiselePErrors)},
    {&KORRUT_YKS_HULK_ERRORS, std::begin(kKorrutYksHulkErrors), std::end(kKorrutYksHulkErrors)},
    {&KAOTAJAGAMISED_ERRORS, std::begin(kKaotajagamisedErrors), std::end(kKaotajagamisedErrors)},
    {&KORRUT_HULK_HULK_ERRORS, std::begin(kKorrutHulkHulkErrors), std::end(kKorrutHulkHulkErrors)},
    {&LIIDA_POOLTELE_ERRORS, std::begin(kLiidaPoolteleErrors), std::end(kLiidaPoolteleErrors)},
    {&SUMMA_RUUT_ERRORS, std::begin(kSummaRuutErrors), std::end(kSummaRuutErrors)},
    {&SUMMA_KUUP_ERRORS, std::begin(kSummaKuupErrors), std::end(kSummaKuupErrors)},
    {&VAHETA_POOLED_ERRORS, std::begin(kVahetaPooledErrors), std::end(kVahetaPooledErrors)},
    {&SUMMA_VAHE_KORRUT_ERRORS, std::begin(kSummaVaheKorrutErrors), std::end(kSummaVaheKorrutErrors)},
    {&KORRUT_KUUP_SUMMA_ERRORS, std::begin(kKorrutKuupSummaErrors), std::end(kKorrutKuupSummaErrors)},
    {&JAGA_POOLED_ERRORS, std::begin(kJagaPooledErrors), std::end(kJagaPooledErrors)},
    {&AVALDA_MUUTUJA_ERRORS, std::begin(kAvaldaMuutujaErrors), std::end(kAvaldaMuutujaErrors)},
    {&ASTE_KORRUTISEKS_ERRORS, std::begin(kAsteKorrutiseksErrors), std::end(kAsteKorrutiseksErrors)},
    {&ASENDA_MUUTUJA_ERRORS, std::begin(kAsendaMuutujaErrors), std::end(kAsendaMuutujaErrors)},
    {&AVA_SULUD_ERRORS, std::begin(kAvaSuludErrors), std::end(kAvaSuludErrors)},
    {&ASTE_KORJAG_ERRORS, std::begin(kAsteKorjagErrors), std::end(kAsteKorjagErrors)},
    {&KORJAG_ASTE_ERRORS, std::begin(kKorjagAsteErrors), std::end(kKorjagAsteErrors)},
    {&XPLUSSMIINUSNULL_ERRORS, std::begin(kXplussmiinusnullErrors), std::end(kXplussmiinusnullErrors)},
    {&XJAGATUDYKSMURD_ERRORS, std::begin(kXjagatudyksmurdErrors), std::end(kXjagatudyksmurdErrors)},
    {&XKORDANULL_ERRORS, std::begin(kXkordanullErrors), std::end(kXkordanullErrors)},
    {&XJAGATUDYKS_ERRORS, std::begin(kXjagatudyksErrors), std::end(kXjagatudyksErrors)},
    {&XKORDAYKS_ERRORS, std::begin(kXkordayksErrors), std::end(kXkordayksErrors)},
    {&NULLJAGATUDXMURD_ERRORS, std::begin(kNulljagatudxmurdErrors), std::end(kNulljagatudxmurdErrors)},
    {&XASTMESYKS_ERRORS, std::begin(kXastmesyksErrors), std::end(kXastmesyksErrors)},
    {&XASTMESNULL_ERRORS, std::begin(kXastmesnullErrors), std::end(kXastmesnullErrors)},
    {&YKSASTMESX_ERRORS, std::begin(kYksastmesxErrors), std::end(kYksastmesxErrors)},
    {&NULLASTMESX_ERRORS, std::begin(kNullastmesxErrors), std::end(kNullastmesxErrors)},
    {&ARV_KORDA_MURD_ERRORS, std::begin(kArvKordaMurdErrors), std::end(kArvKordaMurdErrors)},
    {&LIIDA_VORRANDID_ERRORS, std::begin(kLiidaVorrandidErrors), std::end(kLiidaVorrandidErrors)},
    {&ARV_ASTEND_ERRORS, std::begin(kArvAstendErrors), std::end(kArvAstendErrors)},
    {&TOO_SULGUDE_ETTE_ERRORS, std::begin(kTooSulgudeEtteErrors), std::end(kTooSulgudeEtteErrors)},
};

}  // namespace

// Finds the row for a rule without searching, by using the code as a position. The returned
// pointer refers to a static row, so the caller does not free it and may keep it. A row is
// available even before the defaults are loaded, but the vector it refers to is then still empty,
// so the expected count in the row is not proof that the messages are there.
const TextTableRef* RuleErrorTable(int ruleCode) {
    // Codes start at 1, so 0 and negative values are rejected together with anything above 53. The
    // upper limit has to rise along with kTables and its assertion when a rule is added; otherwise
    // the new last code would still be answered with null.
    if (ruleCode < 1 || ruleCode > 53) {
        // A null result is the only sign of an unknown code, so callers need to test for it before
        // using the row.
        return nullptr;
    }
    // Subtracting one maps the codes 1 to 53 to the indices 0 to 52. Code 33, for example, reads
    // kTables[32], the JAGA_POOLED_ERRORS row. The range check above keeps the index inside the
    // array.
    return &kTables[ruleCode - 1];
}

// Loads the built-in texts into all 53 vectors. It can be called again at any time to return to
// the defaults, but that discards whatever the vectors held, including texts put there by other
// code. References, pointers and iterators to the old strings become invalid, so none may be kept
// across a call, and no other thread may be reading the vectors meanwhile.
void SetDefaultRuleErrorTexts() {
    // The tables are filled one after another, so if memory runs out part way through, the
    // exception leaves the earlier ones with default texts and the later ones with their former
    // contents.
    for (const DefaultTexts& d : kDefaults) {
        // assign replaces the contents instead of appending, so a second call does not double the
        // messages. It builds one std::string per C string and keeps their order, which is what
        // makes an array position and a vector position the same. The vectors hold copies, and
        // editing them leaves the constant arrays intact for the next reset.
        d.table->assign(d.first, d.last);
    }
}

}  // namespace kolvik
