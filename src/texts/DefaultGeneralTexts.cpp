/*
 * Holds the built-in Estonian interface texts and hands them to the program's message arrays. Two
 * constant tables in the unnamed namespace carry the wording: one is ordered by plain number, the
 * other by the enumerators of TAddedMsg. A text has no key of its own, so its position in the
 * table is its identity, and a compile-time size check after each table guards that. Control
 * enters through SetDefaultGeneralTexts, which passes each table to AssignTexts together with the
 * array it belongs to, MSG or MSG_ADDED. The tables are never written to, so the wording handed
 * over is the same on each call.
 */
#include "texts/DefaultTexts.h"
#include "texts/keeled.h"

#include <iterator>

namespace kolvik {

namespace {

// The position of a string is its message number; the trailing numbers are only comments and the
// compiler doesn't check them. Keep repeated texts as separate entries: "Nõus" stands at 24, 175,
// 218, 235, 254 and 261, and dropping 175 would move "Kinnita ülesande lisamist/parandamist" from
// 176 to 175 and shift every later text with it. Entries 0 and 267 take up a number like the rest,
// so they can't be removed either. To change wording, edit a string in place. A new text belongs
// after 403, where it moves no existing number.
static const char* const kMsg[] = {
    "",  // 0
    "Programmi sisene",  // 1
    "Kolvik",  // 2
    "Fail",  // 3
    "Ava",  // 4
    "Salvesta",  // 5
    "Salvesta kui",  // 6
    "Lõpeta",  // 7
    "Ülesanded",  // 8
    "Genereeri",  // 9
    "Eelmine",  // 10
    "Järgmine",  // 11
    "Keel",  // 12
    "Seaded",  // 13
    "Avaldise suurus",  // 14
    "Abi",  // 15
    "Abi",  // 16
    "Programmist",  // 17
    "Hoiatus",  // 18
    "Viga",  // 19
    "Informatsioon",  // 20
    "Kinnitamine",  // 21
    "Jah",  // 22
    "Ei",  // 23
    "Nõus",  // 24
    "Tühista",  // 25
    "Abi",  // 26
    "Vaated",  // 27
    "Vigade loendajad",  // 28
    "Juhis selle kohta, mida õpilane momendil peab tegema (valima tegevuse, märkima avaldise mingid osad, sisestama midagi vms)",  // 29
    "Ülesande tekst",  // 30
    "Kas tõesti tahad lõpetada?",  // 31
    "Tundmatu faili formaat!",  // 32
    "Uus",  // 33
    "Faili lugemisel tekkis viga",  // 34
    "Ülesannete avamine",  // 35
    "Ülesannete avamine:",  // 36
    "Abi reegli valimisel",  // 37
    "Programm ütleb millist reeglit rakendada",  // 38
    "Samm tagasi",  // 39
    "Lahenduses minnakse üks samm tagasi",  // 40
    "Annan vastuse",  // 41
    "Lahenduses olen jõudnud lõpuni, teatan vastuse",  // 42
    "Sisestamise režiim",  // 43
    "Vali režiim, milles toimub järgmise sammu tulemuse sisestamine",  // 44
    "Vaba",  // 45
    "Struktuurne",  // 46
    "Osaline",  // 47
    "Kas tõesti tahad võtta sammu tagasi?",  // 48
    "Ülesanne on juba lahendatud - anna vastus!",  // 49
    "Ülesanne on juba lahendatud. Teata vastus. Reegli rakendamine ebaõnnestus!",  // 50
    "Tundmatu viga!",  // 51
    "Tundmatu viga!",  // 52
    "Märgi valitud avaldise osa",  // 53
    "Tühista valitud avaldise ossa kuuluvad märgistatud osad",  // 54
    "Vali osa, mis asub valitud osast vasakul",  // 55
    "Vali osa, mis asub valitud osast paremal",  // 56
    "Lisab veel ühe liikme struktuuri tulemusele juurde",  // 57
    "Kustutab viimase liikme struktuuri tulemusest",  // 58
    "Arvuti paneb õige arvu liikmeid tulemusse",  // 59
    "Kinnitab sisestatud tulemuse",  // 60
    "Kinnitab reegli ja objektide valiku",  // 61
    "Katkestab tulemuse sisestamise - pöördutakse eelmisele etapile",  // 62
    "Katkestab reegli ja objektide valiku",  // 63
    "Programm täidab vajalikud tulemuse osad automaatselt",  // 64
    "Programm valib sobivad objektid automaatselt",  // 65
    "Avaldis pole arvuline",  // 66
    "Aritmeetiline ületäitumine - tekivad liiga suured arvud",  // 67
    "Lõpmatu kümnendmurd",  // 68
    "Astendaja peab olema mittenegatiivne täisarv",  // 69
    "Nulliga jagamine",  // 70
    "Kinnita",  // 71
    "Kinnitab sisestatud või valitud vastuse",  // 72
    "Katkesta",  // 73
    "Katkestab vastuse andmise",  // 74
    "lahendiks sobib iga arv",  // 75
    "Vali, kui võrrandi lahendiks sobib iga arv",  // 76
    "lahend puudub",  // 77
    "Vali, kui võrrandil puudub lahend",  // 78
    "Vali, kui arvad, et viimane avaldis kirjeldab vastust",  // 79
    "Vastuse andmine:",  // 80
    "on lahend",  // 81
    "Vali, kui etteantud arv sobib võrrandi lahendiks",  // 82
    "ei ole lahend",  // 83
    "Vali, kui etteantud arv ei sobi võrrandi lahendiks",  // 84
    "Vastuse andmine:",  // 85
    "Arv",  // 86
    "Sisesta arv või avaldis, millega tahad muutujat asendada:",  // 87
    "Sisesta tehtemärk ja arv:",  // 88
    "Sisesta ühine nimetaja:",  // 89
    "Ava ülesannete fail",  // 90
    "Vali lahendamiseks ülesanne",  // 91
    "Vali tegevus",  // 92
    "Vali tegevus või teata vastus",  // 93
    "See ülesanne on lõpuni lahendatud. Vali järgmine ülesanne!",  // 94
    "Versioon",  // 95
    "Build",  // 96
    "Programmist",  // 97
    "Kolvik",  // 98
    "Programmi on loonud selle programmi arendajate töörühm",  // 99
    "Info: kolvik@example.org",  // 100
    "&Tagasi",  // 101
    "Paneb akna kinni",  // 102
    "&Nõus",  // 103
    "Paneb akna kinni",  // 104
    "&Nõus",  // 105
    "Paneb akna kinni",  // 106
    "&Parandan",  // 107
    "Parandan näidatud vigast kohta! Programm ei lähe edasi lahenduses...",  // 108
    "&Jätkan nii",  // 109
    "Jätan näidatud vigase koha nii (ei paranda). Programm läheb edasi lahenduses...",  // 110
    "Peida ülesannete nimekiri",  // 111
    "Näita ülesannete lahenduskäik",  // 112
    "Peida ülesannete lahenduskäik",  // 113
    "Näita ülesannete nimekirja",  // 114
    "Lahenda lõpuni",  // 115
    "Näita ülesande lahendus",  // 116
    "Kolvik õpetaja",  // 117
    "Lisa",  // 118
    "Paranda",  // 119
    "Kustuta",  // 120
    "Liiguta esimeseks",  // 121
    "Liiguta ülesse",  // 122
    "Liiguta alla",  // 123
    "Liiguta viimaseks",  // 124
    "Uus tühi ülesannete fail",  // 125
    "Ava ülesannete fail",  // 126
    "Salvesta ülesanded faili",  // 127
    "Uus tühi fail",  // 128
    "Ava ülesannete fail",  // 129
    "Salvesta lahenduste tulemused faili",  // 130
    "Ava faili üldised parameetrid",  // 131
    "Liiguta valitud ülesanne esimeseks",  // 132
    "Liiguta valitud ülesanne ülesse",  // 133
    "Liiguta valitud ülesanne alla",  // 134
    "Liiguta valitud ülesanne viimaseks",  // 135
    "Lisa uus ülesanne",  // 136
    "Paranda valitud ülesannet",  // 137
    "Kustuta valitud ülesanne",  // 138
    "Ülesanne",  // 139
    "Teema",  // 140
    "Vali ülesande teema",  // 141
    "Tüüp",  // 142
    "Vali ülesande tüüp",  // 143
    "Tekst",  // 144
    "Sisesta ülesande tekst",  // 145
    "Ülesande avaldis (ja parameetrid)",  // 146
    "sisestatakse",  // 147
    "genereeritakse juhuslikult",  // 148
    "Avaldis",  // 149
    "Parameetrid",  // 150
    "Sisesta ülesande vajalikud parameetrid",  // 151
    "Sisesta ülesande avaldis",  // 152
    "Abi küsimine",  // 153
    "Reegli valimisel",  // 154
    "Lubatud",  // 155
    "Keelatud",  // 156
    "Osade märkimisel",  // 157
    "Lubatud",  // 158
    "Keelatud",  // 159
    "Vastuse sisestamisel",  // 160
    "Lubatud",  // 161
    "Keelatud",  // 162
    "Lahenduskäigu näitamisel",  // 163
    "Lubatud",  // 164
    "Keelatud",  // 165
    "Sisestamise režiim",  // 166
    "Vaba",  // 167
    "Struktuurne",  // 168
    "Osaline",  // 169
    "Vali, kas abi küsimine reegli valimisel on lubatud või keelatud",  // 170
    "Vali, kas abi küsimine osade märkimisel on lubatud või keelatud",  // 171
    "Vali, kas abi küsimine vastuse sisestamisel on lubatud või keelatud",  // 172
    "Vali, kas abi küsimine lahenduskäigu näitamisel on lubatud või keelatud",  // 173
    "Vali sisestamize režiim",  // 174
    "Nõus",  // 175
    "Kinnita ülesande lisamist/parandamist",  // 176
    "Tühista",  // 177
    "Tühista ülesande lisamist/parandamist",  // 178
    "Lisa uuena",  // 179
    "Kinnita uue ülesande lisamist",  // 180
    "Näita vastust",  // 181
    "Testi andmete korrektsust ja vaata ülesande vastust",  // 182
    "Näita lahenduskäiku",  // 183
    "Vaata lahenduskäiku",  // 184
    "Faili üldised parameetrid",  // 185
    "Abi küsimine",  // 186
    "Reegli valimisel",  // 187
    "Lubatud",  // 188
    "Keelatud",  // 189
    "Osade märkimisel",  // 190
    "Lubatud",  // 191
    "Keelatud",  // 192
    "Vastuse sisestamisel",  // 193
    "Lubatud",  // 194
    "Keelatud",  // 195
    "Lahenduskäigu näitamisel",  // 196
    "Lubatud",  // 197
    "Keelatud",  // 198
    "Sisestamise režiim",  // 199
    "Vaba",  // 200
    "Struktuurne",  // 201
    "Osaline",  // 202
    "Vali, kas abi küsimine reegli valimisel on lubatud või keelatud",  // 203
    "Vali, kas abi küsimine osade märkimisel on lubatud või keelatud",  // 204
    "Vali, kas abi küsimine vastuse sisestamisel on lubatud või keelatud",  // 205
    "Vali, kas abi küsimine lahenduskäigu näitamisel on lubatud või keelatud",  // 206
    "Vali sisestamize režiim",  // 207
    "Kas kasutada faili üldiseid parameetreid kõikide ülesannete jaoks?",  // 208
    "Jah",  // 209
    "Ei",  // 210
    "Vali, kas saab ülesande parameetrid muuta iga ülesande jaoks (Ei) või need on samad kõikidele ülesannetele (Jah)",  // 211
    "Kas panna fail parooli alla?",  // 212
    "Jah",  // 213
    "Ei",  // 214
    "Vali, kas kaitsta faili parooliga",  // 215
    "Faili parool",  // 216
    "Sisesta faili parool",  // 217
    "Nõus",  // 218
    "Kinnita faili üldised parameetrid",  // 219
    "Tühista",  // 220
    "Tühista faili üldised parameetrid",  // 221
    "Juhuslik avaldis",  // 222
    "Avaldise liik",  // 223
    "Väga lihtne",  // 224
    "Lihtne",  // 225
    "Keskmine",  // 226
    "Raske",  // 227
    "Väga raske",  // 228
    "Vali, kui raske ülesanne genereeritakse õpilasele",  // 229
    "Genereeri näited",  // 230
    "Genereeri valitud raskustaseme näited",  // 231
    "Vali mingi näiteavaldis, siis see antakse õpilasele (ei genereeri)",  // 232
    "Vali konkreetne ülesanne",  // 233
    "Vali valitud üleval ülesanne, see antakse õpilasele (ei genereeri)",  // 234
    "Nõus",  // 235
    "Kinnita juhusliku avaldise raskustase",  // 236
    "Tühista",  // 237
    "Tühista juhusliku avaldise raskustase",  // 238
    "Lahenduskäik",  // 239
    "Koostatud ülesande lahenduskäik",  // 240
    "Tagasi",  // 241
    "Sulgeb lahenduskäigu akna",  // 242
    "Ülesande teema ei ole veel valitud",  // 243
    "Ülesande tüüp ei ole veel valitud",  // 244
    "Ülesande tekst ei saa olla tühi",  // 245
    "Ülesande avaldis ei saa olla tühi",  // 246
    "Ülesande avaldis ei ole korrektne",  // 247
    "Avaldis ei sobi valitud ülesande tüübiga:",  // 248
    "Avaldis ei sobi valitud ülesande tüübiga",  // 249
    "Parameetrid",  // 250
    "Ülesande tüüp",  // 251
    "Ülesande tekst",  // 252
    "Ülesande avaldis",  // 253
    "Nõus",  // 254
    "Kinnita ülesande vajalike parameetrite sisestamist/muutmist",  // 255
    "Tühista",  // 256
    "Tühista ülesande vajalike parameetrite sisestamine/muutmine",  // 257
    "Parool on vale. Ei saa faili avada",  // 258
    "Sisesta parool",  // 259
    "Sisesta faili parool:",  // 260
    "Nõus",  // 261
    "Kinnita parooli sisestamine",  // 262
    "Tühista",  // 263
    "Tühista parooli sisestamine",  // 264
    "Parool on vale",  // 265
    "Sisesta faili parool",  // 266
    "",  // 267
    "Abi!",  // 268
    "Hoiatus!",  // 269
    "Teksti failid",  // 270
    "Ülesannete failid",  // 271
    "lahendiks sobib iga arv",  // 272
    "Vali, kui võrratuse lahendiks sobib iga arv",  // 273
    "lahend puudub",  // 274
    "Vali, kui võrratusel puudub lahend",  // 275
    "Vali, kui arvad, et viimane avaldis kirjeldab vastust",  // 276
    "Vastuse andmine:",  // 277
    "Juhis",  // 278
    "- Uue ülesannete faili koostamise alustamine",  // 279
    "- Olemasoleva ülesannete faili avamine",  // 280
    "- Ülesannete faili salvestamine",  // 281
    "- Faili üldiste parameetrite seadistamine",  // 282
    "- Ülesannete järjekorra muutmine",  // 283
    "- Uue ülesande lisamine",  // 284
    "- Valitud ülesande parandamine",  // 285
    "- Valitud ülesande kustutamine",  // 286
    "Kas tõesti tahad kustutada valitud ülesande?",  // 287
    "Ülesanded on muudetud! Kas salvestada muudatused?",  // 288
    "on lahend",  // 289
    "Vali, kui etteantud arv sobib võrratuse lahendiks",  // 290
    "ei ole lahend",  // 291
    "Vali, kui etteantud arv ei sobi võrratuse lahendiks",  // 292
    "Vastuse andmine:",  // 293
    "Arv",  // 294
    "tõene",  // 295
    "Vali, kui etteantud arvvõrratus on tõene",  // 296
    "väär",  // 297
    "Vali, kui etteantud arvvõrratus on väär",  // 298
    "Vastuse andmine: Antud arvvõrratus on",  // 299
    "Vigu (jooksvas ülesandes/kokku):",  // 300
    "Lahenduste failid",  // 301
    "Viga ülesannete faili salvestamisel",  // 302
    "Viga lahenduste faili salvestamisel",  // 303
    "Lahenduste faili lugemisel tekkis viga",  // 304
    "Kokku",  // 305
    "Kokku (ülesannete kaupa)",  // 306
    "Tagasi",  // 307
    "Sulgeb akna",  // 308
    "Vigade arvud ülesannete ja vigade tüüpide kaupa",  // 309
    "Lahendused on salvestamata! Kas salvestada muudatused?",  // 310
    "Tubli! Ülesanne on õigesti lahendatud!",  // 311
    "Vigade nimekiri",  // 312
    "Näita vead",  // 313
    "Näitab vigade detailsemat infot",  // 314
    "Valige viga",  // 315
    "Valige viga",  // 316
    "Ülesande nr.",  // 317
    "Vea nr.",  // 318
    "Vea tegemise aeg",  // 319
    "Vea tüüp",  // 320
    "Valitud reegel",  // 321
    "Režiim",  // 322
    "Ülesande tekst",  // 323
    "Ülesande algne avaldis",  // 324
    "Õpilasele näidatud veateade",  // 325
    "Vea kirjeldus",  // 326
    "Tagasi",  // 327
    "Paneb akna kinni",  // 328
    "Vigade loendajad",  // 329
    "Vigade nimekiri",  // 330
    "Valitud reeglit ei saa rakendada sellele avaldisele",  // 331
    "Lahendaja",  // 332
    "Sisesta lahendaja nimi",  // 333
    "Ülesanded Kolvikst",  // 334
    "Ei saanud avada Wordi",  // 335
    "Andmete Wordi eksportimisel tekkis viga",  // 336
    "Ekspordi Wordi",  // 337
    "Neist matemaatilised vead (kokku)",  // 338
    "Abi (jooksvas ülesandes/kokku):",  // 339
    "Abi kasutamise loendajad",  // 340
    "Abi kasutamise arvud ülesannete ja abi tüüpide kaupa",  // 341
    "Tagasi",  // 342
    "Sulgeb akna",  // 343
    "Näita detailandmed",  // 344
    "Näitab abi kasutamise detailsemat infot",  // 345
    "Kokku",  // 346
    "Kokku (ülesannete kaupa)",  // 347
    "Abi kasutamise loendajad",  // 348
    "Abi kasutamise situatsioonide nimekiri",  // 349
    "Abi kasutamise situatsioonide nimekiri",  // 350
    "Valige abi",  // 351
    "Valige abi",  // 352
    "Ülesande nr.",  // 353
    "Abi nr.",  // 354
    "Abi kasutamise aeg",  // 355
    "Abi tüüp",  // 356
    "Valitud reegel",  // 357
    "Režiim",  // 358
    "Ülesande tekst",  // 359
    "Ülesande algne avaldis",  // 360
    "Õpilasele näidatud abiteade",  // 361
    "Abi kasutamise situatsiooni kirjeldus",  // 362
    "Tagasi",  // 363
    "Paneb akna kinni",  // 364
    "Lahenduste statistika",  // 365
    "Lahenduste statistika",  // 366
    "Lahenduste statistika ülesannete kaupa",  // 367
    "Tagasi",  // 368
    "Sulgeb akna",  // 369
    "Kokku",  // 370
    "Jah",  // 371
    "Ei",  // 372
    "Astmenäitajateks saavad olla ainult täisarvud",  // 373
    "Algses avaldises leidub null astmes null või mõnes negatiivses astmes, mis on defineerimata",  // 374
    "Sissejuhatuse tekst õpilasele",  // 375
    "Sisesta tekst õpilasele, mida ta näeb ülesannete faili avamisel",  // 376
    "Andmed õpetajale",  // 377
    "Sisesta andmed ülesannete faili kohta, aluseks võib võtta pakutud struktuuri",  // 378
    "Teema:",  // 379
    "Alamteema:",  // 380
    "Autor:",  // 381
    "Kuupäev:",  // 382
    "Muutjad:",  // 383
    "Kuupäevad:",  // 384
    "Kommentaarid:",  // 385
    "Näitab sissejuhatuse teksti",  // 386
    "Kolvik õpetaja programm",  // 387
    "1.0",  // 388
    "Arendajad:",  // 389
    "Matemaatiline sisu: programmi arendajate töörühm",  // 390
    "Programmeerimine: programmi arendajate töörühm",  // 391
    "Kasutajaliides: programmi arendajate töörühm",  // 392
    "Testimine: programmi arendajate töörühm",  // 393
    "Veebileht: https://kolvik.example.org",  // 394
    "Algses avaldises leidub null astmes null või mõnes negatiivses astmes mis on defineerimata",  // 395
    "Sisesta ühine tegur (arv, muutuja või üksliige):",  // 396
    "Juhuslikult genereeritavate avaldiste konkreetse liigi kirjeldus",  // 397
    "Juhuslikult genereeritavate avaldiste liik on valimata",  // 398
    "Algses avaldises leidub mittekorrektne harilik murd, mille lugeja ja/või nimetaja on märgiga täisarv",  // 399
    "Null astmes null",  // 400
    "Parameetrid sisaldavad liigse muutuja, mine parameetrite sisestamise vormile ja sisesta õiged parameetrite väärtused",  // 401
    "Null astmes null või negatiivses astmes (määramatus, jagamine nulliga)",  // 402
    "Valitud reegel ei ole rakendatav antud avaldisele",  // 403
};

// The last number is 403 and counting starts at 0, so the table must have 404 entries. This also
// catches a forgotten comma: C++ joins neighbouring string literals, so two texts would silently
// become one entry and the count would drop to 403. Only the count is checked, not the order.
// Swapping two strings, or removing entry 175 and appending another at the end, still gives 404
// and compiles, although texts now stand under wrong numbers. When a text is appended, raise this
// number with it.
static_assert(std::size(kMsg) == 404);

// MSG_ADDED, in the order of TAddedMsg.
const char* const kMsgAdded[] = {
    "Ülesanne on kontrollimiseks liiga pikk: tee see lühemaks või jaga see mitmeks ülesandeks",  // TaskTooLong
    "Võrrandi pooled on võrdsed, neid ei saa vahetada",  // EqualSidesEquation
    "Võrratuse pooled on võrdsed, neid ei saa vahetada",  // EqualSidesInequality
    "Ülesanne ei ole lõpuni lahenduv valitud ülesande tüübi reeglite abil",  // UnsolvableTask
    "Neid ülesandeid ei saa koostada. Õpilase programm ei ava faili enne, kui need on parandatud:",  // UnbuildableTasks
    "Õpilase programm ei ava seda faili, sest neid ülesandeid ei saa koostada. Kas salvestada siiski? Ülesanded:",  // SaveUnbuildable
    "Ülesannete nimekiri on tühi, pole midagi eksportida",  // NothingToExport
    "Dokument on salvestatud, kuid seda ei õnnestunud avada:",  // DocumentNotOpened
    "Ülesande kontrollimine",  // TaskCheckTitle
    "Ülesande kontrollimine:",  // TaskCheckLabel
    "Ülesande lahendamine",  // TaskSolvingTitle
    "Ülesande lahendamine:",  // TaskSolvingLabel
    "Programm ei leia siit lahendust lõpuni: tema sammud viisid tagasi avaldiseni, mis oli juba kirjas. "
    "Lahendus jäi sinna, kust kordumine algas",  // SolvingLoops
    "Lahendamine lõpuni katkestati, sest see ületas sammude piiri, mille programm lahendamisele seab. "
    "Programmi samme lahendusse ei lisatud",  // SolvingOverGuard
    "Ülesanne on selles sisestamise režiimis lõpuni lahendamiseks liiga pikk: järgmise sammu avaldis oleks "
    "pikem, kui programm lubab",  // SolvingStepTooLong
    "Programm ei suutnud lahenduse järgmist sammu teha, lahendamine lõpuni peatus",  // SolvingStepFailed
    "Selle sammu tulemus oleks selles sisestamise režiimis pikem, kui programm lubab. Vajuta ✘, kuni samm on "
    "katkestatud, ja rakenda reeglit uuesti sisestamise režiimis „Vaba“",  // StepTooLong
    "Selle sammu tulemus oleks pikem, kui programm lubab. Vajuta ✘, kuni samm on katkestatud",  // StepTooLongCancel
    "Lahendamist ei saa lõpuni viia: viimase sammu avaldis on pikem, kui programm lubab. "
    "Võta see samm tagasi",  // SolvingCurrentTooLong
    "Lahendamist ei saa lõpuni viia: programm ei suuda viimase sammu avaldist lugeda. "
    "Võta see samm tagasi",  // SolvingCurrentUnread
    "Valitud reeglit saab siin rakendada, kuid selle ülesande tüübi reeglid ei vii sealt lahenduseni. "
    "Vali teine reegel",  // HelpSkipsPlaces
    "Segaarv kirjutatakse nullist erineva täisosaga ja lihtmurruga, mille lugeja on märgita ja nimetajast "
    "väiksem",  // MixedNumberForm
    "Programm ei suuda selle sammu tulemust lugeda. Kirjuta see nii, nagu avaldises kirjutatakse: astme alus, "
    "mis on murd või märgiga arv, sulgudesse, kahe järjestikuse märgi asemele üks märk ja segaarvu täisosa "
    "täisarvuna",  // ResultUnread
    "Programm ei suuda viimase sammu avaldist lugeda. Võta see samm tagasi",  // CurrentUnread
    "Kirjuta arv nii, nagu see avaldises kirjutatakse: ilma sulgudeta, ühe märgiga ja täisarvuline murd "
    "täisarvuna",  // NumberWriting
    "Selle ülesande tüübi reeglid ei vii sellest kirjutusest lahenduseni. Kirjuta märgitud kasti sisu nii, "
    "nagu reegel selle kirjutab: tehe, mille reegel jätab arvutamata, arvutatakse järgmise sammuga",  // WritingLeadsNowhere
    "Selle reegli tulemuse arvud oleksid siin programmi arvutamiseks liiga suured. Märgi korraga vähem "
    "avaldisi või lihtsusta neid enne teiste reeglitega",  // MarkedNumbersTooLarge
    "Kõrvuti kirjutatavate tegurite vahele korrutusmärki „*“ ei kirjutata ja arv kirjutatakse tähtede ette: "
    "11w, mitte w*11, ja 2(x+1), mitte 2*(x+1)",  // ProductSign
    "Kümnendmurd kirjutatakse ilma lõpunullideta: 2,0 asemel 2 ja 1,250 asemel 1,25",  // DecimalZeros
    "Sulge ei kirjutata üksiku arvu ega tähe ümber, teiste sulgude ümber ega terve võrrandi või võrratuse poole "
    "ümber: (7) asemel 7 ja (10t)=-7 asemel 10t=-7",  // NeedlessBracket
    "Murru märk kirjutatakse murru ette ja ühe korra, mitte murru lugejasse ega nimetajasse",  // FractionSign
    "Vastus kirjutatakse murruna, mille nimetaja on ülesandes antud arv",  // ShapeOverDenominator
    "Vastus kirjutatakse ühe arvuna: täisarvu või taandatud murruna",  // ShapeFractionNumber
    "Vastus kirjutatakse ühe arvuna: täisarvu, taandatud murru või segaarvuna",  // ShapeImproperNumber
    "Vastus kirjutatakse ühe arvuna: täisarvu, taandatud lihtmurru või segaarvuna",  // ShapeReducedNumber
    "Vastus kirjutatakse ühe arvuna: täisarvu, kümnendmurru, taandatud lihtmurru või segaarvuna",  // ShapeAnyNumber
    "Vastus kirjutatakse ühe arvuna: täisarvu või kümnendmurruna",  // ShapeDecimalNumber
    "Vastus kirjutatakse ühe täisarvuna",  // ShapeIntegerNumber
    "Vastus kirjutatakse üksliikmete summana, milles sarnased liikmed on koondatud ja igas liikmes on arv ees "
    "ning iga täht üks kord",  // ShapePolynomial
    "Vastus kirjutatakse korrutisena, mille viimane tegur on sulgudes olev summa, mille liikmetel ühist tegurit "
    "enam ei ole",  // ShapeFactored
    "Vastus kirjutatakse üksliikmena, milles on arv ees ja iga täht üks kord, astmena, kahe üksliikme murruna, "
    "mille lugejas ja nimetajas ei ole sama tähte, või nende summana",  // ShapePowerResult
    "Võrrandi vasakul pool on üks tähega liige ja paremal pool üks arv",  // ShapeCollectedRelation
    "Tähtedega liikmed kirjutatakse võrrandi vasakule poole ja arvud paremale poole",  // ShapeTermsMoved
    "Vastuses ei ole murde",  // ShapeNoFractions
    "Täht kirjutatakse üksi vasakule poole ja paremale poole üks arv, murd taandatud lihtmurruna või "
    "segaarvuna: näiteks x=-4{6/11}",  // ShapeLetterAgainstNumber
    "Arvulised murrud kirjutatakse taandatud lihtmurdude või segaarvudena, mille lugejas ega nimetajas ei ole "
    "märki",  // ShapeTidy
    "Avaldatav täht kirjutatakse üksi vasakule poole ja paremal pool seda tähte ei ole",  // ShapeExpressedLetter
    "Avaldatav täht kirjutatakse üksi vasakule poole; paremal pool ei ole seda tähte ja arvulised murrud on "
    "taandatud lihtmurrud või segaarvud, mille lugejas ega nimetajas ei ole märki",  // ShapeExpressedTidy
    "Süsteemi kumbki võrrand kirjutatakse kujul täht = arv: näiteks x=2 ja y=-{1/3}",  // SystemLettersAlone
    "Võrrand kirjutatakse kujul ax+by=c: vasakul pool tähtedega liikmed täisarvuliste kordajatega ja paremal "
    "pool täisarv",  // ShapeNormalForm
    "Vastus kirjutatakse kümnendmurruna, milles on pärast koma kõige rohkem nii mitu kohta, kui ülesanne "
    "nõuab",  // ShapeDecimalPlaces
    "Pooled on vahetatud: poolte korrutamisel või jagamisel jääb vasaku poole tulemus vasakule ja parema poole "
    "tulemus paremale. Pooli vahetab reegel „Vahetan pooli“",  // SidesExchanged
    "Tulemusse on jäänud astendaja 1: aste astendajaga 1 kirjutatakse ilma astendajata, x^{1} asemel x",  // ExponentOne
    "Märk on sisestatud kaks korda: märgikasti ja veel kord liikme ette. Märk kirjutatakse ainult "
    "märgikasti",  // SignTwice
    "Täht kirjutatakse üksi vasakule poole ja paremale poole üks arv: näiteks x=-4{6/11}",  // LetterAlone
    "Väärtus on õige, kuid arvutatud kaugemale, kui see reegel arvutab. Kirjuta kasti reegli tulemus %1, "
    "edasi arvutatakse järgmise sammuga",  // ComputedFurther
    "Kastis on märgitud avaldis ilma reegli muudatuseta. Reegel kirjutab selle asemele %1",  // SourceTypedBack
    "Sulgudes arv murru ees on korrutis, mitte segaarvu täisosa: (3){6/13} on 3*{6/13}. Segaarvu täisosa "
    "kirjutatakse ilma sulgudeta: 3{6/13}",  // BracketedWhole
    "Selle ülesande tüübi reeglid ei vii sellest kirjutusest lahenduseni. Kirjuta märgitud kasti sisu nii, "
    "nagu reegel selle kirjutab: %1. Tehe, mille reegel jätab arvutamata, arvutatakse järgmise "
    "sammuga",  // WritingLeadsNowhereShown
    "Täht kirjutatakse üksi vasakule poole ja paremale poole üks arv: näiteks x>-4{6/11}",  // LetterAloneInequality
    "Võrrandi või võrratuse poole ette ei kirjutata märki „+“: 9=+9 asemel 9=9 ja x=+9 asemel x=9",  // NeedlessPlus
    "Ülesande avaldis on liiga pikk: selles võib olla kuni 100 000 märki. Kirjuta lühem avaldis",  // TaskTextTooLong
    "Selle ülesande tüübi reeglid viivad vastuseni %1, mille kirjutust ükski neist ei paranda.",  // TaskAnswerOutOfForm
    "Kast ei võtnud märki „%1“, mille kirjutasid, ja kastis on „%2“. Viga ei loeta",  // KeyDropped
    "Kast ei võtnud tühikut, mille kirjutasid, ja kastis on „%2“. Viga ei loeta",  // BlankDropped
    "Vastusesse on jäänud arvutamata arvude korrutis või jagatis, ka murru lugejas või nimetajas. Vastuses "
    "kirjutatakse selle väärtus: 2*2 asemel 4",  // ProductLeft
    "Vastusesse on jäänud arvutamata arvude summa või vahe, ka murru lugejas või nimetajas. Vastuses "
    "kirjutatakse selle väärtus: 4+4 asemel 8 ja 3+{1/2} asemel 3{1/2}",  // SumLeft
    "Vastusesse on jäänud arvutamata arvu aste, ka murru lugejas või nimetajas. Vastuses kirjutatakse selle "
    "väärtus: 2^{3} asemel 8",  // PowerLeft
    "See kast ei võta märke %1",  // KeysRefused
    "Kast ei võtnud märke %1, mis kirjutasid, ja kastis on „%2“. Viga ei loeta",  // KeysDropped
    "„%1“",  // KeyNamed
    "tühikut",  // BlankNamed
    "%1 ja %2",  // KeysJoined
    "Segaarvu aste kirjutatakse segaarvuga sulgudes: %1",  // MixedNumberPower
    "Astendatava jagatise jagatav ja jagaja, milles on aste, kirjutatakse oma sulgudesse: näiteks "
    "((a^{2}):(b))^{3}, mitte (a^{2}:b)^{3}",  // QuotientPartBracket
    "Teise kasti viib klahv Tab (tagasi Shift+Tab) või hiireklõps",  // KeyOtherBox
    "Märk on vale: kastis on õige väärtus vastupidise märgiga",  // SignWrong
    "Ilma sulgudeta loetakse kasti sisu koos sellega, mis on avaldises kasti kõrval, ja väärtus on teine. "
    "Kirjuta kasti sisu sulgudesse: %1",  // ValueBracket
    "Ülesanne on nii pikk, et programm ei jõua seda tegevust lõpetada. Kõik jäi nii, nagu enne oli. "
    "Lase programmil ülesanne lõpuni lahendada nupuga „Lahenda lõpuni“ või mine menüüst „Ülesanded“ "
    "teise ülesande juurde, kui nimekirjas on neid veel",  // TaskTooLongLearner
    "Ülesanne on nii pikk, et programm ei jõua seda tegevust lõpetada. Kõik jäi nii, nagu enne oli. "
    "Mine menüüst „Ülesanded“ teise ülesande juurde, kui nimekirjas on neid veel, ja anna sellest "
    "ülesandest teada õpetajale",  // TaskTooLongLearnerNoSolving
    "Ülesande teine rida on ülesande tüüp: see peab olema täisarv 0 kuni 60",  // ListTypeLine
    "Ülesande kolmas rida on parameetrite rida: selles ei saa olla märki „?“. Kirjuta sinna ainult "
    "parameetrite väärtused ja eralda need märgiga „||“: näiteks c=?2? x=?-1? asemel 2||-1",  // ListParameterMark
    "Ülesanne on programmile kontrollimiseks liiga pikk, seepärast faili ei avata. Anna sellest teada "
    "ülesande koostajale: ta saab ülesande lühemaks teha või mitmeks jagada",  // TaskTooLongToOpen
    "Pärast viimast ülesannet on failis tühi rida. Kustuta faili lõpust tühjad read",  // TaskFileEmptyLinesAtEnd
    "Kastis „%1“ on mitu liiget, kuid iga liige kirjutatakse oma kasti. Uue liikme kastid lisab nupp „+▭“. "
    "Viga ei loeta",  // TermsInOneBox
    "Iga liige kirjutatakse oma kasti: uue liikme kastid lisab nupp „+▭“",  // TermSlotAdded
    "Ülesanne on nii pikk, et programm ei jõua seda korraga lõpuni lahendada. Tehtud sammud jäid "
    "lahendusse: vajuta uuesti „Lahenda lõpuni“, et jätkata",  // SolvingTooLong
    "Ülesanne on nii pikk, et programm ei jõua seda selles sisestamise režiimis korraga lõpuni lahendada: "
    "õpilane peab vajutama „Lahenda lõpuni“ mitu korda. Eelvaates on sammud, mis programm jõudis teha. "
    "Kui see ei sobi, tee ülesanne lühemaks või jaga see mitmeks ülesandeks",  // SolvingTooLongTeacher
    "Väärtused on õiged, kuid arvutatud kaugemale, kui see reegel arvutab. Kirjuta kastidesse reegli "
    "tulemused %1, edasi arvutatakse järgmise sammuga",  // ComputedFurtherBoxes
};

// Ties the table to the enum: adding a message takes an enumerator before Count and a string at
// the same position, or the build stops. Equal counts don't prove equal order, so compare the
// names in the trailing comments with the enum after an insertion. Long messages above are split
// into several literals with no comma between them; a comma at such a break would make one message
// two entries, and each later text would slip by one. Keep the marks %1 and %2 when rewording.
// BlankDropped has only %2, the same number that KeyDropped gives to the contents of the box.
static_assert(std::size(kMsgAdded) == static_cast<std::size_t>(TAddedMsg::Count));

}  // namespace

// The two tables are visible only inside this source file, so this function is the one way their
// texts get out. Each table must go with its own array: MSG is ordered by number and MSG_ADDED by
// TAddedMsg, so crossing the pairs would put texts under unrelated positions. The strings are
// literals and live for the whole run of the program, so pointers to them stay valid after the
// return. The tables are constant data built from literals, so they need no setup before the call.
// Nothing is returned, so a caller gets no result to test.
void SetDefaultGeneralTexts() {
    AssignTexts(MSG, kMsg);
    AssignTexts(MSG_ADDED, kMsgAdded);
}

}  // namespace kolvik
