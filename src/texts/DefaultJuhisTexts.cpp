/*
 * Puts the on-screen instructions in JUHIS_RULE back to their built-in Estonian wording. The
 * wording sits in one flat constant list, where a row holds the three indexes of a cell and its
 * text. SetDefaultJuhisTexts first empties the whole table and then replays the list over it, so
 * the result depends on the list alone and not on what the table held before. A row sets either
 * one cell or, with the every-mode marker, all modes of its rule and group. JUHIS_RULE is shared
 * state, and whatever was stored in it earlier is lost.
 */
#include "texts/keeled.h"

namespace kolvik {

namespace {

// Must stay outside the real modes, which are 0 to 2 in the list below. It is a marker and never
// an index: SetDefaultJuhisTexts tests for it before it uses the mode as a subscript, since -1
// would point outside the row of modes.
constexpr int kEveryMode = -1;

// One default instruction: rule code, instruction group, input mode (or
// every mode) and the text.
struct JuhisDefault {
    // First index into JUHIS_RULE. The list uses 1 to 53 and has no row for 0, so the table needs
    // at least 54 entries in this dimension. The numbers agree with the rule captions: 7 is
    // captioned "Taandan", and its rows here ask for the numbers to cancel and then for the
    // result.
    int rule;
    // Second index. Group 0 asks the user to pick or mark a part of the expression, and group 1
    // asks for input. Group 3 occurs for rules 6, 9 and 33 only, where group 1 asks for the
    // multipliers and group 3 for what comes out after them. No row uses group 2, so its cells
    // stay empty, but the table must still have four groups for index 3 to be valid.
    int group;
    // Third index, 0 to 2, or kEveryMode. The modes differ in how much the user types: for rule 1,
    // group 1, mode 0 asks for the whole result in one box, mode 1 for sign, coefficient,
    // variables and powers in separate boxes, and mode 2 for the sign and the coefficient only.
    int mode;
    // Points to a string literal, which lives as long as the program, so nothing has to free it.
    // It must not be null, because it is turned into a std::string. For a cell without an
    // instruction leave the row out.
    const char* text;
};

// A rule and group pair has either one kEveryMode row or three rows for the modes 0, 1 and 2. Keep
// to this when adding a pair: with rows for 0 and 1 only, mode 2 would show nothing. The values
// are matched to the fields by position and the first three are all int, so the compiler does not
// notice a swapped group and mode. The list is made of constants and is ready before any code
// runs.
static const JuhisDefault kJuhisDefaults[] = {
    {1, 0, kEveryMode, "Vali koondamiseks üksliikmed (kõik peavad olema omavahel sarnased)"},
    {1, 1, 0, "Sisesta kollasesse kasti koondamise tulemus"},
    {1, 1, 1, "Sisesta kollastesse kastidesse koondamise tulemus (märk tulemuse üksliikme ees, üksliikme kordaja, muutujad ja nende astmed)"},
    {1, 1, 2, "Sisesta kollastesse kastidesse koondamise tulemuse osad (märk tulemuse üksliikme ees ja üksliikme kordaja)"},
    {2, 0, kEveryMode, "Vali mingist korrutisest/jagatisest üksliikmed, mida korrutada või jagada"},
    {2, 1, 0, "Sisesta kollastesse kastidesse korrutamise (jagamise) tulemus (märk korrutise ees ning üksliige)"},
    {2, 1, 1, "Sisesta kollastesse kastidesse korrutamise (jagamise) tulemus (märk korrutise ees, üksliikme kordaja, muutujad ja nende astmed)"},
    {2, 1, 2, "Sisesta kollastesse kastidesse korrutamise (jagamise) tulemuse osad (märk korrutise ees, üksliikme kordaja ning muutujate astmed)"},
    {3, 0, kEveryMode, "Vali avaldis, milles teed operatsiooni"},
    {3, 1, kEveryMode, "Sisesta laenamise tulemus. Täisosa kasti võib jätta erijuhul tühjaks"},
    {4, 0, kEveryMode, "Vali liigmurd või segaarv, mille murdosa on liigmurd"},
    {4, 1, kEveryMode, "Sisesta tulemus. Murdosa kastid võib erijuhul tühjaks jätta"},
    {5, 0, kEveryMode, "Vali täisarvud, kümnendmurrud, harilikud murrud või segaarvud, mida tahad korrutada/jagada"},
    {5, 1, kEveryMode, "Sisesta korrutamise/jagamise tulemus"},
    {6, 0, kEveryMode, "Vali täisarvud, kümnendmurrud, harilikud murrud või segaarvud, mida tahad liita/lahutada"},
    {6, 1, kEveryMode, "Sisesta laiendajad"},
    {6, 3, kEveryMode, "Sisesta liitmise/lahutamise tulemus"},
    {7, 0, kEveryMode, "Vali ühe murru lugejast ja nimetajast taandatavad täisarvud"},
    {7, 1, kEveryMode, "Sisesta taandamise tulemus"},
    {8, 0, kEveryMode, "Vali üksliige koos astmenäitajaga, mida tahad astendada"},
    {8, 1, 0, "Sisesta märk ning tulemusüksliige kollastesse kastidesse"},
    {8, 1, 1, "Sisesta märk ning tulemusüksliikme osad vastavatesse kollastesse kastidesse"},
    {8, 1, 2, "Sisesta märk ning tulemusüksliikme osad vastavatesse kollastesse kastidesse"},
    {9, 0, kEveryMode, "Vali harilik murd või segaarvu murdosa, mida laiendada"},
    {9, 1, kEveryMode, "Sisesta laiendaja"},
    {9, 3, kEveryMode, "Sisesta uus lugeja ja nimetaja"},
    {10, 0, kEveryMode, "Vali harilik murd või segaarv, mida kümnendmurruks teisendada"},
    {10, 1, kEveryMode, "Sisesta kümnendmurd või täisarv"},
    {11, 0, kEveryMode, "Vali kümnendmurd või täisarv, mida harilikuks murruks teisendada"},
    {11, 1, kEveryMode, "Sisesta tulemus"},
    {12, 0, kEveryMode, "Vali arv, mille pöördarvu tahad leida"},
    {12, 1, kEveryMode, "Täida kastid nii, et tulemus oleks esialgse avaldise pöördarv"},
    {13, 0, kEveryMode, "Vali harilik murd, mida jagatise kujule teisendada"},
    {13, 1, kEveryMode, "Sisesta puuduvad jagamise või korrutamise märgid"},
    {14, 0, kEveryMode, "Vali segaarv, mida summana esitada"},
    {14, 1, kEveryMode, "Sisesta märk"},
    {15, 0, kEveryMode, "Vali võrreldavad murrud, segaarvud või kümnendmurrud"},
    {15, 1, kEveryMode, "Pane õige võrdlusmärk"},
    {16, 0, kEveryMode, "Vali sulgavaldis, millest tahad sulud kaotada. Korraga saab valida ainult ühe sulgavaldise"},
    {16, 1, kEveryMode, "Sisesta tulemuses vajalikud pluss- ja miinusmärgid (vastavate kollaste kastide sisse)"},
    {17, 0, kEveryMode, "Märgi kogu avaldis või rakenda kohe reeglit"},
    {17, 1, 0, "Määra tehete järjekord (mitterange). Nummerdamine algab arvust 1"},
    {17, 1, 1, "Määra tehete järjekord (range). Nummerdamine algab arvust 1"},
    {17, 1, 2, "Määra tehete järjekord (range). Nummerdamine algab arvust 1"},
    {18, 0, kEveryMode, "Vali jagatis, murd või segaarv, mida piisava täpsuseni jagada"},
    {18, 1, kEveryMode, "Sisesta jagamise tulemus vähemalt ühe liigse kohaga"},
    {19, 0, kEveryMode, "Vali kümnendmurd, mida ümardada"},
    {19, 1, kEveryMode, "Sisesta ümardamise tulemus"},
    {20, 0, kEveryMode, "Vali segaarv või täisarv, mida liigmurruks teisendada"},
    {20, 1, kEveryMode, "Sisesta liigmurru lugeja ja nimetaja"},
    {21, 0, kEveryMode, "Vali liigsed plussmärgid, mida kaotada"},
    {22, 0, kEveryMode, "Vali murru lugejast ja/või nimetajast miinusmärk, mida korrutise ette tuua"},
    {22, 1, kEveryMode, "Sisesta õige märk"},
    {23, 0, kEveryMode, "Vali ühes võrrandis/võrratuses liikmed üleviimiseks teisele poolele"},
    {23, 1, 0, "Sisesta üleviidud liikmed"},
    {23, 1, 1, "Sisesta üleviidud liikmed"},
    {23, 1, 2, "Sisesta õiged märgid"},
    {24, 0, kEveryMode, "Vali üks üksliige ja üks hulkliige samast korrutisest või jagatisest, mida korrutada või jagada omavahel."},
    {24, 1, 0, "Sisesta korrutamise/jagamise tulemus"},
    {24, 1, 1, "Tekita vajalik arv üksliikmete kaste ja sisesta korrutamise tulemus"},
    {24, 1, 2, "Sisesta korrutamise tulemuse osad"},
    {25, 0, kEveryMode, "Vali murru lugejas või nimetajas olevast jagatisest täisarvuline jagaja"},
    {25, 1, kEveryMode, "Sisesta märk ja arv"},
    {26, 0, kEveryMode, "Vali kaks hulkliiget (koos sulgudega), mida tahad omavahel korrutada"},
    {26, 1, 0, "Sisesta korrutamise tulemus"},
    {26, 1, 1, "Tekita vajalik arv üksliikmete kaste ja sisesta korrutamise tulemus"},
    {26, 1, 2, "Sisesta korrutamise tulemuse osad"},
    {27, 0, kEveryMode, "Vali võrrand/võrratus, millele tahad liita/lahutada"},
    {27, 1, kEveryMode, "Sisesta avaldis, mida tahad liita/lahutada"},
    {28, 0, kEveryMode, "Vali kahe üksliikme summa või vahe ruudus (koos astmenäitajaga), millele tahad reeglit rakendada"},
    {28, 1, 0, "Sisesta astendamise tulemus"},
    {28, 1, 1, "Tekita vajalik arv üksliikmete kaste ja sisesta astendamise tulemus"},
    {28, 1, 2, "Sisesta astendamise tulemuse osad"},
    {29, 0, kEveryMode, "Vali kahe üksliikme summa või vahe kuubis (koos astmenäitajaga), millele tahad reeglit rakendada"},
    {29, 1, 0, "Sisesta astendamise tulemus"},
    {29, 1, 1, "Tekita vajalik arv üksliikmete kaste ja sisesta astendamise tulemus"},
    {29, 1, 2, "Sisesta astendamise tulemuse osad"},
    {30, 0, kEveryMode, "Vali võrrand/võrratus, milles tahad pooli vahetada"},
    {30, 1, 0, "Sisesta võrrand/võrratus vahetatud pooltega"},
    {30, 1, 1, "Sisesta võrrand/võrratus vahetatud pooltega"},
    {30, 1, 2, "Sisesta õige võrratuse märk"},
    {31, 0, kEveryMode, "Vali kahe üksliikme summa ja vahe korrutis, millele tahad reeglit rakendada"},
    {31, 1, 0, "Sisesta korrutamise tulemus"},
    {31, 1, 1, "Tekita vajalik arv üksliikmete kaste ja sisesta korrutamise tulemus"},
    {31, 1, 2, "Sisesta korrutamise tulemuse osad"},
    {32, 0, kEveryMode, "Vali kahe üksliikme summa või vahe ja sama hulkliikme poolruudu korrutise, millele tahad reeglit rakendada"},
    {32, 1, 0, "Sisesta korrutamise tulemus"},
    {32, 1, 1, "Tekita vajalik arv üksliikmete kaste ja sisesta korrutamise tulemus"},
    {32, 1, 2, "Sisesta korrutamise tulemuse osad"},
    {33, 0, kEveryMode, "Vali võrrand/võrratus, mille pooli tahad korrutada/jagada"},
    {33, 1, kEveryMode, "Sisesta laiendajad"},
    {33, 3, kEveryMode, "Sisesta võrrand/võrratus korrutatud/jagatud pooltega"},
    {34, 0, kEveryMode, "Vali võrrand, kus tahad muutujat avaldada"},
    {34, 1, 0, "Sisesta võrrand, kus muutuja on avaldatud (paremal peab olema murd)"},
    {34, 1, 1, "Sisesta võrrand, kus muutuja on avaldatud"},
    {34, 1, 2, "Sisesta võrrandi parem pool"},
    {35, 0, kEveryMode, "Vali astendamise avaldis (koos astmenäitajaga), millele tahad reeglit rakendada"},
    {35, 1, 0, "Sisesta astendamise tulemus esitatuna korrutistega"},
    {35, 1, 1, "Tekita vajalik arv kaste ja sisesta astendamise tulemus esitatuna korrutistega"},
    {35, 1, 2, "Sisesta astendamise tulemus esitatuna korrutistega"},
    {36, 0, kEveryMode, "Vali üks muutuja ainult üks kord, mida tahad selles võrrandis/võrratuses asendada"},
    {36, 1, kEveryMode, "Sisesta korrutusmärgid ja/või sulud, kui on vaja"},
    {37, 0, kEveryMode, "Vali arv ja sulud ühest korrutisest, mida omavahel korrutada"},
    {37, 1, 0, "Sisesta korrutamise tulemus"},
    {37, 1, 1, "Sisesta kastidesse korrutamise tulemus"},
    {37, 1, 2, "Sisesta korrutamise tulemuse osad"},
    {38, 0, kEveryMode, "Vali vähemalt kaks sama alusega astet, mida tahad omavahel korrutada või jagada"},
    {38, 1, 0, "Sisesta korrutamise/jagamise tulemus"},
    {38, 1, 1, "Sisesta korrutamise/jagamise tulemuse osad"},
    {38, 1, 2, "Sisesta korrutamise/jagamise tulemuse astmenäitaja"},
    {39, 0, kEveryMode, "Vali korrutise/jagatise/astendamise aste, mida tahad astendada (koos sulgudega ja astmenäitajaga)"},
    {39, 1, 0, "Sisesta astendamise tulemus"},
    {39, 1, 1, "Sisesta astendamise tulemuse osad"},
    {39, 1, 2, "Sisesta astendamise tulemuses astmenäitajad"},
    {40, 0, kEveryMode, "Vali summa/vahe, kus null on liidetav või lahutatav"},
    {40, 1, kEveryMode, "Sisesta tulemus"},
    {41, 0, kEveryMode, "Vali murd, kus nimetajaks on arv 1"},
    {41, 1, kEveryMode, "Sisesta tulemus"},
    {42, 0, kEveryMode, "Vali korrutis, kus üheks teguriks on 0, või jagatis, kus jagatav on 0"},
    {42, 1, kEveryMode, "Sisesta tulemus"},
    {43, 0, kEveryMode, "Vali jagatis, kus jagajaks on 1"},
    {43, 1, kEveryMode, "Sisesta tulemus"},
    {44, 0, kEveryMode, "Vali korrutis, kus teguriks on 1"},
    {44, 1, kEveryMode, "Sisesta tulemus"},
    {45, 0, kEveryMode, "Vali murd, kus lugeja on 0"},
    {45, 1, kEveryMode, "Sisesta tulemus"},
    {46, 0, kEveryMode, "Vali aste, kus astmenäitaja on 1"},
    {46, 1, kEveryMode, "Sisesta tulemus"},
    {47, 0, kEveryMode, "Vali aste, kus astmenäitaja on 0"},
    {47, 1, kEveryMode, "Sisesta tulemus"},
    {48, 0, kEveryMode, "Vali aste, kus astendatav on 1"},
    {48, 1, kEveryMode, "Sisesta tulemus"},
    {49, 0, kEveryMode, "Vali aste, kus astendatav on 0"},
    {49, 1, kEveryMode, "Sisesta tulemus"},
    {50, 0, kEveryMode, "Vali arv ja murd, mida tahad omavahel korrutada"},
    {50, 1, 0, "Sisesta tulemus murru kujul"},
    {50, 1, 1, "Sisesta tulemuse nimetaja ja lugeja"},
    {50, 1, 2, "Sisesta tulemuse nimetaja"},
    {51, 0, kEveryMode, "Vali võrrand, mille asemele tuleb võrrand - liitmise tulemus"},
    {51, 1, kEveryMode, "Sisesta liitmise tulemus"},
    {52, 0, kEveryMode, "Vali arv koos astmenäitajaga, mida tahad astendada"},
    {52, 1, kEveryMode, "Sisesta märk ning tulemus vastavatesse kollastesse kastidesse"},
    {53, 0, kEveryMode, "Vali liikmed, millest tahad ühise teguri sulgude ette tuua"},
    {53, 1, 0, "Sisesta tegurdamise tulemus"},
    {53, 1, 1, "Sisesta ühine tegur ja tegurdamise tulemus vastavatesse kollastesse kastidesse"},
    {53, 1, 2, "Sisesta ühine tegur ja tegurdamise tulemus vastavatesse kollastesse kastidesse"},
};

}  // namespace

// Works in two passes, clear and then fill, and can be called again at any time with the same
// result. Between the passes the table is empty, and no lock is taken, so nothing else may read
// JUHIS_RULE while this runs. Texts that were changed after an earlier call are replaced too.
void SetDefaultJuhisTexts() {
    // The clearing matters for cells that no row reaches. Rule 21 has a row for group 0 only, so
    // without this pass its group 1 would go on showing whatever was stored there before.
    for (auto& groups : JUHIS_RULE) {
        for (auto& modes : groups) {
            // The loop variables are references at all three levels. By value, the loop would
            // empty copies and leave the table as it was.
            for (std::string& text : modes) {
                text.clear();
            }
        }
    }
    // Rows are applied from top to bottom, so if two rows name the same cell the later one wins. A
    // kEveryMode row placed after rows for single modes of the same pair would wipe them out.
    for (const JuhisDefault& d : kJuhisDefaults) {
        // Taken by reference so that the writes below land in JUHIS_RULE and not in a copy. The
        // indexes are not checked here: a new row with a higher rule or group needs a table that
        // is large enough.
        auto& modes = JUHIS_RULE[d.rule][d.group];
        // This test has to come before the subscript in the other branch, which is valid for real
        // modes only.
        if (d.mode == kEveryMode) {
            // Writes the same text to all modes of the pair, however many the table has. The row
            // {7, 0, kEveryMode, ...} therefore sets JUHIS_RULE[7][0][0], [1], [2] and any further
            // ones.
            modes.fill(d.text);
        } else {
            // Sets a single cell and leaves its neighbours alone: {1, 1, 2, ...} changes
            // JUHIS_RULE[1][1][2], while modes 0 and 1 get their texts from the two rows before
            // it.
            modes[d.mode] = d.text;
        }
    }
}

}  // namespace kolvik
