#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/Avaldis.h"
#include "model/CommonTypes.h"

namespace kolvik {

// The problem classes by their problem type: a class's value is its type
// number. Problem classes do not derive from one another, so a problem "is
// a" class exactly when its type is that class's type.
enum class TProblemClass : int32_t {
    Test = 0,                         // TProblemTest (also made for any type outside 0..60)
    Laienda = 1,                      // expand a fraction to a given denominator
    Taanda = 2,
    Vaheta = 3,                       // swap the sides of an equation
    ViiKoonda = 4,
    Koonda = 5,
    AvaSuludKoonda = 6,
    Vii = 7,
    Korruta = 8,
    HulkliigeLL = 9,
    Jaga = 10,
    LahendaVorrand = 11,
    KontrolliLahend = 12,             // check a solution of an equation
    HulkYkslKorrut = 13,
    HulkYkslJag = 14,
    HulkHulkKorrut = 15,
    HulkHulkReeglid = 16,
    YhenimelisedMurrud = 17,
    Liigmurruks = 18,
    Segaarvuks = 19,
    Yhenimelisteks = 20,
    Vordle = 21,
    YkslYkslKorrut = 22,
    YkslYkslJag = 23,
    YkslAstend = 24,
    YhenimelisedSega = 25,
    Erinimelised = 26,
    VorratusLiida = 27,
    VorratusLahuta = 28,
    VorratusVaheta = 29,
    VorratusKorruta = 30,
    VorratusJaga = 31,
    VorratusLahenda = 32,
    VorratusKorrutaNimetajaga = 33,
    VorratusKontrolliLahend = 34,
    VorratusKontrolliKehtimise = 35,
    HulkliikmeVaartus = 36,
    KymToHar = 37,
    HarToKym = 38,
    Kymnendlahend = 39,               // decimal approximation to a precision
    Avalda = 40,
    SusteemAsendus = 41,
    SusteemLiitmis = 42,
    KorrutaHarilik = 43,
    LeiaPoordarv = 44,
    JagaHarilik = 45,
    MaaraTJ = 46,
    TaisAvaldis = 47,
    KymAvaldis = 48,
    AsteVaartus = 49,
    MuutujaVaartus = 50,
    AsteKorrut = 51,                  // multiply powers
    AsteJag = 52,                     // divide powers
    KorrutAste = 53,
    JagAste = 54,
    AsteAste = 55,                    // raise a power to a power
    VorrandNormKujule = 56,
    VorrandParameeter = 57,
    Arvuta = 58,
    TooSulgudeEtte = 59,              // common factor in front of brackets
    VorrandKoonda = 60,
};

// The value a task gives one letter (value types 36, 49, 50).
struct TLetterValue {
    char Letter = 0;
    std::unique_ptr<TAvaldis> Value;  // the parsed value
};
using TLetterValues = std::vector<TLetterValue>;

// What a rule may know of the task it works on: the problem type, the task
// expression and parameters, and the values the problem read from its
// parameters. Rules hold it as `const TProblemContext*` (nullptr when a rule
// works without a task) and only read it. Every problem object is one; a test
// builds a plain context of the type it needs and fills the fields.
//
// Each field is meaningful only for the types named beside it and keeps its
// empty value otherwise; a rule asks IsA before it reads one.
class TProblemContext {
public:
    explicit TProblemContext(int32_t problemType = 0) : problemType_(problemType) {}
    virtual ~TProblemContext();
    TProblemContext(const TProblemContext&) = delete;
    TProblemContext& operator=(const TProblemContext&) = delete;

    // The problem type 0..60.
    int32_t ProblemType() const { return problemType_; }
    // Whether the problem is of the class.
    bool IsA(TProblemClass problemClass) const { return problemType_ == static_cast<int32_t>(problemClass); }
    // The power types (51, 52, 53), whose arithmetic check passes over
    // undefined powers of numbers (CheckArithmeticOfType).
    bool IsPowerType() const
    {
        return IsA(TProblemClass::AsteKorrut) || IsA(TProblemClass::AsteJag) || IsA(TProblemClass::AsteAste);
    }

    // The task expression (types 3 and 29 compare steps with it); nullptr
    // when the context has none.
    const TAvaldis* TaskExpression() const { return Avaldis.get(); }
    // The task's first parameter; empty when the task has none.
    std::string FirstParameter() const { return Parameters.empty() ? std::string() : Parameters.front(); }
    // The value node of the first entry of LetterValues for the letter; nullptr
    // when the task gives the letter no value.
    const TAvaldis* LetterValue(char letter) const;
    // The letters of LetterValues, in order.
    std::string Letters() const;

    // The shared strategies of the problem types as the rules reach them:
    // the next identity rule, powers included, and the next number or
    // fraction rule for the expression; -1 when none applies. A context
    // without a problem type behind it has no strategy and answers -1.
    virtual int32_t StrategyPowerIdentityRule(TAvaldis& expression) const;
    virtual int32_t StrategyFractionRule(TAvaldis& expression) const;
    // Whether the problem's type offers the rule of code (among its rule
    // buttons or extra rules). A context without a problem type behind it
    // offers none.
    virtual bool OffersRule(int32_t code) const;

    // The task expression, owned.
    std::unique_ptr<TAvaldis> Avaldis;
    // The task parameters: the contents of the boxes of the task's parameter text.
    TTStrings Parameters;

    int64_t ExpandTarget = 0;        // type 1: the denominator to expand to
    int64_t Precision = 0;           // type 39: the number of decimal places
    std::string NumberText;          // types 27, 28, 30, 31: the number added, subtracted, multiplied or divided by
    std::string ParameterLetter;     // types 40, 57: the letter to express
    std::string ValueText;           // types 12, 34: the number to check
    TLetterValues LetterValues;      // types 36, 49, 50: the value of each letter, letters in alphabetical order

private:
    int32_t problemType_;
};

}  // namespace kolvik
