#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace kolvik {

// A rule's parameter beyond the marked parts, kept in the solution step,
// handed to every operation of that step's rule and saved as one line of text
// (ToText; read back by FromText).
class TRuleObject {
public:
    TRuleObject() = default;
    virtual ~TRuleObject() = default;

    // Creates an object of class T and lets T read the text form; Text stays
    // empty. A malformed text raises EIncorrectLahFail (code 3).
    template <class T>
    static std::unique_ptr<T> CreateFromText(const std::string& text)
    {
        auto object = std::make_unique<T>();
        object->FromText(text);
        return object;
    }

    // The text form; empty for the base.
    virtual std::string ToText() const { return {}; }
    // Reads the text form; the base reads nothing.
    virtual void FromText(const std::string& /*text*/) {}
    // Appended after a blank to the captions of the steps of rules 6 and 9.
    virtual std::string CaptionText() const { return {}; }
    // A new object of the same class with the same value and Text.
    virtual std::unique_ptr<TRuleObject> Clone() const { return std::make_unique<TRuleObject>(*this); }

    // The task's first parameter (the first input box of the task's parameter
    // string, or the whole string when it has none). Not part of the text form.
    std::string Text;
};

// The parameter of the polynomial and formula rules: in input mode 1 the
// number of result terms the structured template offers (A) and the number of
// terms of the right result (B); -1 = not used (modes 0 and 2).
// Text form: "A|B", e.g. "1|3" or "-1|-1".
class TRuleExtObject : public TRuleObject {
public:
    TRuleExtObject() = default;
    TRuleExtObject(int32_t a, int32_t b) : A(a), B(b) {}

    std::string ToText() const override;
    // A := the integer before the first "|", B := the integer after it.
    void FromText(const std::string& text) override;
    std::unique_ptr<TRuleObject> Clone() const override { return std::make_unique<TRuleExtObject>(*this); }

    int32_t A = -1;
    int32_t B = -1;
};

// Reads a signed decimal integer of a parameter line (an optional sign and
// digits, nothing else) within min..max; anything else raises
// EIncorrectLahFail (code 3), the failure of a solution-file record.
int64_t ReadParamInteger(const std::string& text, int64_t min, int64_t max);

// The classes below only mark whose parameter a TRuleExtObject is.
#define KOLVIK_RULE_EXT_OBJECT(Name)                                                        \
    class Name : public TRuleExtObject {                                                    \
    public:                                                                                 \
        using TRuleExtObject::TRuleExtObject;                                               \
        Name() = default;                                                                   \
        std::unique_ptr<TRuleObject> Clone() const override { return std::make_unique<Name>(*this); } \
    };

KOLVIK_RULE_EXT_OBJECT(TRuleKorrutYkslHulkObject)    // rule 24
KOLVIK_RULE_EXT_OBJECT(TRuleKorrutHulkHulkObject)    // rule 26
KOLVIK_RULE_EXT_OBJECT(TRuleSummaRuutObject)         // rule 28
KOLVIK_RULE_EXT_OBJECT(TRuleSummaKuupObject)         // rule 29
KOLVIK_RULE_EXT_OBJECT(TRuleSummaVaheKorrutObject)   // rule 31
KOLVIK_RULE_EXT_OBJECT(TRuleKorrutKuupSummaObject)   // rule 32
KOLVIK_RULE_EXT_OBJECT(TRuleAsteKorrutiseksObject)   // rule 35

#undef KOLVIK_RULE_EXT_OBJECT

}  // namespace kolvik
