#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "rules/RuleObject.h"

namespace kolvik {

// The common denominator chosen for rule 6. Text form: the value in decimal.
class TRuleLLMurdObject : public TRuleObject {
public:
    TRuleLLMurdObject() = default;
    explicit TRuleLLMurdObject(int64_t value) : Value(value) {}

    std::string ToText() const override;
    // Value := the text read as a signed 64-bit decimal integer.
    void FromText(const std::string& text) override;
    std::string CaptionText() const override { return ToText(); }
    std::unique_ptr<TRuleObject> Clone() const override { return std::make_unique<TRuleLLMurdObject>(*this); }

    int64_t Value = 0;
};

// The common denominator chosen for rule 9; the same text form as rule 6's.
class TRuleLaiendaObject : public TRuleObject {
public:
    TRuleLaiendaObject() = default;
    explicit TRuleLaiendaObject(int64_t value) : Value(value) {}

    std::string ToText() const override;
    void FromText(const std::string& text) override;
    std::string CaptionText() const override { return ToText(); }
    std::unique_ptr<TRuleObject> Clone() const override { return std::make_unique<TRuleLaiendaObject>(*this); }

    int64_t Value = 0;
};

// What rule 33 does to both sides: "*" or ":" followed by the operand as
// typed, e.g. "*6", ":(-1)". Text form: Value byte for byte.
class TRuleJagaPooledObject : public TRuleObject {
public:
    TRuleJagaPooledObject() = default;
    explicit TRuleJagaPooledObject(std::string text) : Value(std::move(text)) {}

    std::string ToText() const override { return Value; }
    void FromText(const std::string& text) override { Value = text; }
    std::string CaptionText() const override { return Value; }
    std::unique_ptr<TRuleObject> Clone() const override { return std::make_unique<TRuleJagaPooledObject>(*this); }

    // ":" or "*" when Value begins with it, else empty.
    std::string OperationSign() const;
    // Value without its sign; an operand in brackets loses its first and last
    // characters: "*(-1)" gives "-1", ":3" gives "3".
    std::string Operand() const;

    std::string Value;
};

// The value rule 36 substitutes for the letter, in the linear notation
// without the letter and "=" (e.g. "5" or "2y-1"). Text form: Value.
class TRuleAsendaMuutujaObject : public TRuleObject {
public:
    TRuleAsendaMuutujaObject() = default;
    explicit TRuleAsendaMuutujaObject(std::string text) : Value(std::move(text)) {}

    std::string ToText() const override { return Value; }
    void FromText(const std::string& text) override { Value = text; }
    std::string CaptionText() const override { return Value; }
    std::unique_ptr<TRuleObject> Clone() const override { return std::make_unique<TRuleAsendaMuutujaObject>(*this); }

    std::string Value;
};

// The parameter object of a solution step read back from a solution file:
// an empty line gives a plain TRuleObject; rules 6, 9, 24, 26, 28, 29, 31,
// 32, 33, 35, 36 and 53 give their own class read from the line; any other
// rule gives a plain TRuleObject (the line is not read). A malformed line raises
// EIncorrectLahFail (code 3). Text stays empty; the caller sets it.
std::unique_ptr<TRuleObject> CreateStepRuleObject(int32_t ruleCode, const std::string& text);

}  // namespace kolvik
