/*
 * Supplies the built-in Estonian wording for the rest of the screen: error messages, questions,
 * topics and problem types, statistics labels, file dialog texts and the lines shown when an input
 * box does not take a key. Each group is a constant array in which the position of a string is its
 * code, so the order of the lines is part of the data. SetDefaultScreenTexts passes each array to
 * AssignTexts with the shared table it fills. The asserts before it pin the length of each array,
 * so that a lost or added line stops the build.
 */
#include "texts/DefaultTexts.h"
#include "texts/keeled.h"

#include <iterator>

namespace kolvik {

namespace {

// Entries 0 and 1 look alike but answer opposite actions: 0 is for confirming a selection when
// nothing is marked, 1 is for cancelling one. Entry 2 is for a marking that is not well formed and
// 3 for a wrong order of operations.
static const char* const kErrorsSelection[] = {
    "Midagi pole märgitud! Valiku kinnitamiseks märgi enne vastav osa sinisega!",  // 0
    "Valiku tühistamiseks märgi enne vastav osa sinisega!",  // 1
    "Tegemist ei ole korrektse märgistusega!",  // 2
    "Tehete järjekorra viga",  // 3
};

// Both are yes or no questions about breaking off. Entry 0 is about typing in the result, entry 1
// about the whole operation, so swapping them would ask about the wrong step.
static const char* const kQuest[] = {
    "Kas tõesti tahad katkestada tulemuse sisestamise?",  // 0
    "Kas tõesti tahad katkestada operatsiooni rakendamise?",  // 1
};

// The messages name no position in the input. Entries 3 to 5 spell out the symbols that were
// expected, so they have to be changed together with what the parser accepts.
static const char* const kParserErrors[] = {
    "Ootamatu sümbol!",  // 0
    "Avaldis lõppes ootamatult",  // 1
    "Ootasin numbrit",  // 2
    "Ootasin ühte järgmistest sümbolitest: * : + -",  // 3
    "Ootasin sümbolit *",  // 4
    "Ootasin sümbolit (",  // 5
    "Korrutamise ja jagamise märk pole unaarse sümbolina lubatud",  // 6
    "Avaldis peab olema sulgudes",  // 7
    "Tühi avaldis",  // 8
    "Sulud pole tasakaalus",  // 9
};

// These are about values and not about syntax: a number that is too large, a decimal that does not
// end, an exponent that is negative or not whole, and division by zero.
static const char* const kArithmExceptionErrors[] = {
    "Sisestatud arv on liiga suur",  // 0
    "Lõpmatu kümnendmurd",  // 1
    "Astendaja peab olema mittenegatiivne täisarv",  // 2
    "Nulliga jagamine",  // 3
};

// Insert new topics at the end only. A line put in the middle gives all topics after it a
// different code.
static const char* const kTopicTekst[] = {
    "Täisarve ja kümnendmurde sisaldavad avaldised",  // 0
    "Harilikud murrud",  // 1
    "Ühe tundmatuga lineaarvõrrand",  // 2
    "Ühe tundmatuga lineaarvõrratus",  // 3
    "Kahe tundmatuga lineaarvõrrandisüsteem",  // 4
    "Astmed ja üksliikmed",  // 5
    "Hulkliikmed",  // 6
};

// Short names of the problem types. Codes 5 and 60 carry the same name but are separate types, so
// a type cannot be found from its name, and neither line can be dropped as a repeat without moving
// the codes that follow.
static const char* const kProblemType[] = {
    "Test probleem tüüp",  // 0
    "Laienda",  // 1
    "Taanda",  // 2
    "Vaheta võrrandi pooled",  // 3
    "Vii liikmed võrrandi õigele poolele ja koonda",  // 4
    "Sarnaste liikmete koondamine",  // 5
    "Ava sulud ja koonda",  // 6
    "Vii liikmed õigele poolele",  // 7
    "Korruta võrrandi pooled",  // 8
    "Hulkliikmete liitmine ja lahutamine",  // 9
    "Jaga võrrandi pooled",  // 10
    "Lahenda lineaarvõrrand",  // 11
    "Võrrandi lahendi kontrollimine",  // 12
    "Hulkliikme korrutamine üksliikmega",  // 13
    "Hulkliikme jagamine üksliikmega",  // 14
    "Hulkliikmete korrutamine",  // 15
    "Hulkliikmete korrutamine abivalemite abil",  // 16
    "Ühenimeliste murdude liitmine ja lahutamine",  // 17
    "Segaarvu teisendamine liigmurruks",  // 18
    "Liigmurru täis- ja murdosa eraldamine",  // 19
    "Murdude teisendamine ühenimelisteks",  // 20
    "Murdude võrdlemine",  // 21
    "Üksliikmete korrutamine",  // 22
    "Üksliikmete jagamine",  // 23
    "Üksliikmete astendamine",  // 24
    "Samanimelise murdosaga segaarvude liitmine ja lahutamine",  // 25
    "Erinimeliste murdude ja segaarvude liitmine ja lahutamine",  // 26
    "Arvu liitmine võrratuse pooltega",  // 27
    "Arvu lahutamine võrratuse pooltest",  // 28
    "Vaheta võrratuse pooled",  // 29
    "Korruta võrratuse mõlemad pooled antud arvuga",  // 30
    "Jaga võrratuse mõlemad pooled antud arvuga",  // 31
    "Lahenda lineaarvõrratus",  // 32
    "Korruta võrratuse mõlemad pooled",  // 33
    "Võrratuse lahendi kontrollimine",  // 34
    "Arvvõrratuse kehtimise kontrollimine",  // 35
    "Hulkliikme väärtuse arvutamine muutujate antud väärtustel",  // 36
    "Kümnendmurru teisendamine harilikuks murruks",  // 37
    "Hariliku murru teisendamine kümnendmurruks",  // 38
    "Hariliku murru või segaarvu kümnendlähendi leidmine",  // 39
    "Tundmatu avaldamine võrrandist",  // 40
    "Asendusvõte",  // 41
    "Liitmisvõte",  // 42
    "Harilike murdude korrutamine",  // 43
    "Pöördarvu leidmine",  // 44
    "Harilike murdude jagamine",  // 45
    "Tehete järjekorra määramine",  // 46
    "Täisarvulise avaldise väärtuse arvutamine",  // 47
    "Kümnendmurde sisaldava avaldise väärtuse arvutamine",  // 48
    "Täisarvuliste astmenäitajatega avaldise väärtuse arvutamine muutujate antud väärtustel",  // 49
    "Muutujaid sisaldava avaldise väärtuse arvutamine, kui on antud kõigi muutujate väärtused",  // 50
    "Astmete korrutamine",  // 51
    "Astmete jagamine",  // 52
    "Korrutise astendamine",  // 53
    "Jagatise astendamine",  // 54
    "Astme astendamine",  // 55
    "Kahe tundmatuga lineaarvõrrandi teisendamine normaalkujule",  // 56
    "Parameetriga lineaarvõrrand",  // 57
    "Kümnend- ja harilikke murde sisaldava avaldise väärtuse arvutamine",  // 58
    "Ühise teguri toomine sulgude ette",  // 59
    "Sarnaste liikmete koondamine",  // 60
};

// The task as the student reads it, under the same codes as kProblemType: type 8 is "Korruta
// võrrandi pooled" there, and here it also says by what to multiply. The "..." in entries such as
// 1, 12, 27 and 57 marks the place of a value that belongs to the single problem. Types 36 and 49
// have the same task text although their names differ.
static const char* const kProblemTypeTekst[] = {
    "Test probleem tüüp",  // 0
    "Laienda nimetajani ...",  // 1
    "Taanda",  // 2
    "Vaheta võrrandi pooled",  // 3
    "Vii kõik tundmatut sisaldavad liikmed võrrandi vasakule poolele ja arvud võrrandi paremale poolele ning seejärel koonda sarnased liikmed",  // 4
    "Koonda sarnased liikmed",  // 5
    "Ava sulud ja võimalusel lihtsusta",  // 6
    "Vii kõik tundmatut sisaldavad liikmed võrrandi vasakule poolele ja arvud võrrandi paremale poolele",  // 7
    "Korruta võrrandi pooled kõigi liikmete ühise nimetajaga",  // 8
    "Liida ja lahuta hulkliikmeid",  // 9
    "Jaga võrrandi pooled tundmatu kordajaga",  // 10
    "Lahenda võrrand",  // 11
    "Kontrolli, kas arv ... on võrrandi lahend",  // 12
    "Korruta hulkliikmed üksliikmetega ja koonda tulemust",  // 13
    "Korruta ja jaga hulkliikmed üksliikmetega ning seejärel koonda tulemust",  // 14
    "Korruta hulkliikmed ja koonda tulemust",  // 15
    "Korruta hulkliikmed kasutades abivalemeid ja seejärel koonda tulemust",  // 16
    "Liida/lahuta ühenimelised murrud ja kui võimalik, siis taanda vastus",  // 17
    "Teisenda segaarv liigmurruks",  // 18
    "Eralda liigmurru täis- ja murdosa",  // 19
    "Teisenda murrud ühenimelisteks",  // 20
    "Võrdle murde",  // 21
    "Korruta üksliikmed ja võimalusel lihtsusta",  // 22
    "Korruta ja jaga üksliikmed ning võimalusel lihtsusta",  // 23
    "Astenda üksliikmed ja võimalusel lihtsusta",  // 24
    "Liida/lahuta segaarvud ja kui võimalik, siis taanda vastus",  // 25
    "Liida/lahuta erinimelised murrud ja kui võimalik, siis taanda vastus",  // 26
    "Liida võrratuse mõlema poolega arv ...",  // 27
    "Lahuta võrratuse mõlemast poolest arv ...",  // 28
    "Vaheta võrratuse pooled",  // 29
    "Korruta võrratuse mõlemad pooled arvuga ...",  // 30
    "Jaga võrratuse mõlemad pooled arvuga ...",  // 31
    "Lahenda võrratus",  // 32
    "Korruta võrratuse pooled kõigi liikmete ühise nimetajaga",  // 33
    "Kontrolli, kas arv ... on võrratuse lahend",  // 34
    "Kontrolli, kas arvvõrratus on tõene",  // 35
    "Lihtsusta ja arvuta avaldise väärtus, kui muutujate väärtused on ...",  // 36
    "Teisenda kümnendmurd harilikuks murruks ja kui võimalik, siis taanda vastus",  // 37
    "Teisenda harilik murd lõplikuks kümnendmurruks",  // 38
    "Leia hariliku murru või segaarvu kümnendlähend ümardatud täpsuseni ... kohta peale koma",  // 39
    "Avalda võrrandist tundmatu ...",  // 40
    "Lahenda võrrandisüsteem asendusvõttega",  // 41
    "Lahenda võrrandisüsteem liitmisvõttega",  // 42
    "Korruta harilikud murrud",  // 43
    "Leia pöördarv",  // 44
    "Jaga harilikud murrud",  // 45
    "Määra tehete järjekord",  // 46
    "Arvuta täisarve sisaldava avaldise väärtus",  // 47
    "Arvuta kümnendmurde sisaldava avaldise väärtus",  // 48
    "Lihtsusta ja arvuta avaldise väärtus, kui muutujate väärtused on ...",  // 49
    "Asenda muutujad ja arvuta avaldise väärtus, kui muutujate väärtused on ...",  // 50
    "Korruta astmed",  // 51
    "Jaga astmed",  // 52
    "Astenda korrutis",  // 53
    "Astenda jagatis",  // 54
    "Astenda astmed",  // 55
    "Teisenda võrrand normaalkujule",  // 56
    "Lahenda võrrand tundmatu ... suhtes",  // 57
    "Arvuta kümnend- ja harilikke murde sisaldava avaldise väärtus",  // 58
    "Too ühine tegur sulgude ette",  // 59
    "Koonda sarnased liikmed",  // 60
};

// Has its own numbering, not that of the problem types. By their wording the 13 prompts go with
// the 13 task texts that contain "...": prompt 1 asks for the denominator of type 1, prompt 2 for
// the number added in type 27, and prompt 12 for the variable of type 57. Some prompts are
// identical, 0 and 6 as well as 7, 10 and 11, but each position counts, so do not merge them.
static const char* const kProblemParamText[] = {
    "Sisesta muutuja väärtus, mida kontrollida",  // 0
    "Sisesta nimetaja milleni tuleb etteantud murd laiendada",  // 1
    "Sisesta arv, mida liita võrratuse mõlema poolega",  // 2
    "Sisesta arv, mida lahutada võrratuse mõlemalt poolelt",  // 3
    "Sisesta arv, millega korrutada võrratuse mõlemad pooled (kui võrratuses on murrud sees, siis arv, millega korrutada, peab olema ühine nimetaja)",  // 4
    "Sisesta arv, millega jagada võrratuse mõlemad pooled",  // 5
    "Sisesta muutuja väärtus, mida kontrollida",  // 6
    "Sisesta muutujate väärtused",  // 7
    "Sisesta, mitu kohta peale koma kümnendlähendis leida",  // 8
    "Sisesta muutuja, mida avaldada võrrandist",  // 9
    "Sisesta muutujate väärtused",  // 10
    "Sisesta muutujate väärtused",  // 11
    "Sisesta muutuja, mille suhtes lahendada võrrand",  // 12
};

// Entry 0 is the catch-all for errors without a class. The others roughly follow the course of a
// step: choosing a rule (1 and 2), selecting parts (3 to 8), entering the result (9 to 15) and
// giving the answer (16 to 18). Entry 19 is for notices about special demands of the program and
// not for a mistake in the mathematics.
static const char* const kIdErrorType[] = {
    "Klassifitseerimata vead",  // 0
    "Valitud võimatu reegel",  // 1
    "Reegli rakendamine ei vasta algoritmile",  // 2
    "Valitud osa on süntaktiliselt vigane",  // 3
    "Valitud osa kuju ei sobi valitud reegli rakendamiseks",  // 4
    "Valitud osad ei sobi valitud reegli rakendamiseks omavahel",  // 5
    "Valitud osad kuuluvad erinevatesse või vale kujuga alamavaldistesse",  // 6
    "Valitud liiga vähe osi",  // 7
    "Valitud liiga palju osi",  // 8
    "Sisestus poolik (osa kaste täitmata)",  // 9
    "Sisestatud avaldis süntaktiliselt vigane",  // 10
    "Sisestatud avaldise kuju ei vasta reeglile (ja valitud osadele)",  // 11
    "Arvutusviga",  // 12
    "Märgiviga",  // 13
    "Sisestatud avaldis pole samaväärne märgitud osaga/tulemusega",  // 14
    "Kogu avaldis pole samaväärne eelmise avaldisega",  // 15
    "Vastuse mitte äratundmine",  // 16
    "Lõpetamata lahenduse pakkumine",  // 17
    "Vale lõppvastus",  // 18
    "Teated programmi erinõuete kohta",  // 19
};

// The kinds of help also follow the course of a step, from choosing the rule at 0 to entering its
// final result at 5. Entry 6 stands apart, as it is for a solution that is generated
// automatically.
static const char* const kIdHelpType[] = {
    "Abi reegli valimisel",  // 0
    "Abi objektide valimisel",  // 1
    "Abi lisaaknas (lisainfo) sisestamisel",  // 2
    "Abi tulemuse struktuuri laiendamisel",  // 3
    "Abi reegli vahetulemuse sisestamisel",  // 4
    "Abi reegli lõpptulemuse sisestamisel",  // 5
    "Abi automaatse lahenduse genereerimisel",  // 6
};

// Labels only, without a place for the value. Entry 2 begins with "Neist" (of these) and refers
// back to the error count in entry 1, so it makes sense only when shown right after it.
static const char* const kIdStatsType[] = {
    "Ülesanne lõpuni lahendatud",  // 0
    "Tehtud vigade arv",  // 1
    "Neist matemaatilised vead",  // 2
    "Abi kasutamisi",  // 3
    "Kas kasutas lahenda lõpuni nuppu",  // 4
    "Sammude arv",  // 5
    "Lahendamise algus",  // 6
    "Lahendamise algusaeg",  // 7
    "Lahendamise lõpp",  // 8
    "Lahendamise lõppaeg",  // 9
    "Kulutatud aeg",  // 10
};

// Entries 0 to 2 are field labels and carry their own colon, so code that shows them should not
// add another. Entry 3 is a question that needs an answer, and entry 4 is a plain message.
static const char* const kFileDialog[] = {
    "Kaust:",  // 0
    "Faili nimi:",  // 1
    "Failitüüp:",  // 2
    "Fail on juba olemas. Kas asendada see?",  // 3
    "Faili ei leitud. Kontrolli, kas faili nimi on õige.",  // 4
};

// An array even with a single text, so that it can go through the same AssignTexts call and the
// same length check as the others.
static const char* const kFileParameters[] = {
    "Faili parool on sisestamata. Sisesta parool või vali, et faili ei panda parooli alla",  // 0
};

// What an input box takes, by its constraint code (the box's line of the
// table is its code; 4 is no box), then the line that names the key a box
// did not take ("%1" stands for the key) and the line for a blank.
static const char* const kKeyRefused[] = {
    "Siia saab kirjutada avaldise: numbreid, tähti, tehte- ja võrdlusmärke, sulge, murde ja astmeid",  // 0
    "Siia saab kirjutada ainult numbreid, koma, märke + ja -, sulge ja murde (klahviga \\)",  // 1
    "Siia saab kirjutada ainult tähti",  // 2
    "Siia saab kirjutada ainult tehtemärke +, -, * ja :",  // 3
    "",  // 4
    "Siia saab kirjutada ainult võrdlusmärke <, ≤, =, ≥ ja >",  // 5
    "Siia saab kirjutada ainult numbreid, koma ja murde (klahviga \\)",  // 6
    "Siia saab kirjutada ainult numbreid",  // 7
    "Siia saab kirjutada ainult numbreid ja koma",  // 8
    "Siia saab kirjutada ainult võrdlusmärke <, = ja >",  // 9
    "Siia saab kirjutada ainult märke + ja -",  // 10
    "Siia saab kirjutada ainult märke * ja :",  // 11
    "Siia saab kirjutada avaldise, kuid mitte tühikut ega märki &",  // 12
    "Siia saab kirjutada ainult numbreid ja märke + ja -",  // 13
    "Siia saab kirjutada ainult numbreid, koma ja märke + ja -",  // 14
    "Siia saab kirjutada ainult numbreid, märke + ja - ning murde (klahviga \\)",  // 15
    "Siia saab kirjutada ainult numbreid, koma, märke + ja - ning murde (klahviga \\)",  // 16
    "Siia saab kirjutada avaldise, kuid mitte tühikut ega võrdlusmärke",  // 17
    "Siia saab kirjutada avaldise, kuid mitte tühikut, sulge ega võrdlusmärke",  // 18
    "Siia saab kirjutada ainult numbreid ja korrutusmärki *",  // 19
    "Siia saab kirjutada ainult numbreid, korrutusmärki * ja murde (klahviga \\)",  // 20
    "Siia saab kirjutada ainult tähti, numbreid, märki -, koma, astmeid (klahviga ^) ja murde (klahviga \\)",  // 21
    "Siia saab kirjutada ainult tähti, numbreid, koma, astmeid (klahviga ^) ja murde (klahviga \\)",  // 22
    "Siia saab kirjutada ainult sulge",  // 23
    "Siia saab kirjutada ainult numbreid ja märki -",  // 24
    "See kast ei võta märki „%1“",  // 25: a key the box did not take
    "See kast ei võta tühikut",  // 26: a blank the box did not take
};

// As the array lengths come from the strings themselves, a missing comma would silently join two
// lines and move the rest by one code. These checks turn that into a build error. They compare
// counts only, so lines in the wrong order still pass.
static_assert(std::size(kErrorsSelection) == 4);
static_assert(std::size(kQuest) == 2);
static_assert(std::size(kParserErrors) == 10);
static_assert(std::size(kArithmExceptionErrors) == 4);
static_assert(std::size(kTopicTekst) == 7);
// This count and the next one must stay equal, since name and task text are looked up by the same
// type code. A new type 61 needs a line in both tables and a 62 in both checks.
static_assert(std::size(kProblemType) == 61);
static_assert(std::size(kProblemTypeTekst) == 61);
// Grows only when a new problem type needs a value from the user, so it does not have to follow
// the count of the types.
static_assert(std::size(kProblemParamText) == 13);
static_assert(std::size(kIdErrorType) == 20);
static_assert(std::size(kIdHelpType) == 7);
static_assert(std::size(kIdStatsType) == 11);
static_assert(std::size(kFileDialog) == 5);
static_assert(std::size(kFileParameters) == 1);
static_assert(std::size(kKeyRefused) == 27);

}  // namespace

// Loads all the tables of this group together, so that the screen does not mix two sets of
// wording. It passes on fixed arrays and makes no choice of its own, so calling it again hands
// over the same texts.
void SetDefaultScreenTexts() {
    // In these calls the target and the source carry matching names, and that is the only sign
    // that they belong together. Most of the arrays differ in length, but the length does not say
    // which table a text is meant for.
    AssignTexts(ERRORS_SELECTION, kErrorsSelection);
    AssignTexts(QUEST, kQuest);
    AssignTexts(PARSER_ERRORS, kParserErrors);
    AssignTexts(ARITHM_EXCEPTION_ERRORS, kArithmExceptionErrors);
    AssignTexts(TOPIC_TEKST, kTopicTekst);
    // Here a mix-up is easiest to miss: this source and the next have the same length and type, so
    // if they were swapped, short names would appear where the full task belongs.
    AssignTexts(PROBLEM_TYPE, kProblemType);
    AssignTexts(PROBLEM_TYPE_TEKST, kProblemTypeTekst);
    AssignTexts(PROBLEM_PARAM_TEXT, kProblemParamText);
    AssignTexts(ID_ERROR_TYPE, kIdErrorType);
    AssignTexts(ID_HELP_TYPE, kIdHelpType);
    AssignTexts(ID_STATS_TYPE, kIdStatsType);
    AssignTexts(FILE_DIALOG, kFileDialog);
    AssignTexts(FILE_PARAMETERS, kFileParameters);
    // The texts contain characters outside ASCII, here for example ≤, ≥ and the quotation marks
    // around "%1". They are ordinary string literals, so their bytes depend on the character set
    // the compiler is told to use, which has to be the one the display code expects.
    AssignTexts(KEY_REFUSED, kKeyRefused);
}

}  // namespace kolvik
