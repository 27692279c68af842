/*
 * Turns text in the linear notation into an expression tree by recursive descent. Parse lets
 * PrepareText check the brackets, drop marks and empty templates and note which top-level
 * characters occur; ParseTop picks the form from those notes and descends through sums, products
 * and factors to numbers, variables and groups. The methods share the cursor pos_ and leave it
 * just past what they read, so the caller goes on from there. Spans are set while a node has no
 * parent yet, which lets TNewNodeSpan store them directly. Errors leave as exceptions, and the
 * unique_ptrs free the half-built tree.
 */
#include "model/AvaldisParser.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string_view>
#include <utility>

#include "model/AvaldisConsts.h"
#include "model/AvaldisInternal.h"
#include "model/WorkBound.h"

namespace kolvik {

using avaldis_internal::TNewNodeSpan;

namespace {

// Characters that continue a product after a factor.
bool ContinuesProduct(char c)
{
    // "+" and "-" are left out, so they end the product and hand control back to ParseSum. Opening
    // brackets, digits and letters are in because a factor may follow without an operator: 2a(b+1)
    // is one product of three factors.
    return c == '*' || c == ':' || c == '(' || c == '[' || c == '{' || IsDigit(c) || IsVariableLetter(c);
}

std::unique_ptr<TMark> MarkAt(char sign, size_t pos)
{
    auto mark = TMark::CreateFromSign(std::string(1, sign));
    TNewNodeSpan::SetStart(*mark, static_cast<int32_t>(pos));
    TNewNodeSpan::SetEnd(*mark, static_cast<int32_t>(pos + 1));
    return mark;
}

}  // namespace

bool IsNumberLike(const TAvaldis& node)
{
    if (node.Is<TArv>() || node.Is<TSegaarv>() || node.Is<TMurd>() || node.Is<TMuutuja>()) {
        return true;
    }
    // A power counts by its base: a^{2}3 fails with code 4 at position 6, while (a)^{2}3 parses,
    // its base being a bracket group.
    if (node.Is<TAste>()) {
        const TAvaldis* base = node.GetBase();
        return base && (base->Is<TArv>() || base->Is<TMuutuja>());
    }
    return false;
}

bool MayFollowNumber(const TAvaldis& node)
{
    // A fraction is not in this list, so a{1/2} is refused. 2{1/2} does not get this far, since
    // ParseNumber has already taken it as a mixed number.
    if (node.Is<TSulgavaldis>() || node.Is<TMuutuja>()) {
        return true;
    }
    if (node.Is<TAste>()) {
        const TAvaldis* base = node.GetBase();
        return base && (base->Is<TSulgavaldis>() || base->Is<TMuutuja>());
    }
    return false;
}

std::unique_ptr<TAvaldis> ParseAvaldis(std::string_view text)
{
    TAvaldisParser parser;
    return parser.Parse(text);
}

std::unique_ptr<TAvaldis> ParseAvaldis(std::string_view text, std::size_t maxLength)
{
    TAvaldisParser parser;
    return parser.Parse(text, maxLength);
}

void TAvaldisParser::DeleteAll(std::string_view part, std::string& text)
{
    // A deletion forms a new occurrence only next to one deleted before, so
    // a text without the part stays as it is.
    if (part.empty() || text.find(part) == std::string::npos) {
        return;
    }
    // One pass: an occurrence is deleted as soon as its last character
    // arrives, which also catches the occurrences that earlier deletions form.
    std::string result;
    result.reserve(text.size());
    // back() needs a non-empty part, which the early return above ensures.
    const char last = part.back();
    for (char c : text) {
        result += c;
        // Deleting "{}" from "{{}}": result grows to "{{}", shrinks to "{", and the last "}" forms
        // "{}" again, which goes too.
        if (c == last && result.size() >= part.size() &&
            std::string_view(result).substr(result.size() - part.size()) == part) {
            result.resize(result.size() - part.size());
        }
    }
    text = std::move(result);
}

void TAvaldisParser::RemoveEmptyTemplates(std::string& text)
{
    // The order matters. With "{}" deleted first, "a^{}" would leave a lone "^"; and "{{}/{}}"
    // becomes "{/}" only after the second step, in time for the third.
    DeleteAll("^{}", text);
    DeleteAll("{}", text);
    DeleteAll("{/}", text);
}

std::unique_ptr<TAvaldis> TAvaldisParser::Parse(std::string_view text, std::size_t maxLength)
{
    if (text.size() > maxLength) {
        // The cap on maxLength keeps the added 1 within int32_t.
        Fail(0, static_cast<int32_t>(std::min<std::size_t>(maxLength, std::numeric_limits<int32_t>::max() - 1)) + 1);
    }
    // This comes after the length check, so a text that is too long is refused without a charge.
    // An empty text still charges 1.
    TWorkBound::Charge(1 + text.size());
    // A parse that threw inside a group skipped its LeaveGroup, so depth_ may still be raised from
    // the last call and has to be reset here.
    pos_ = 0;
    depth_ = 0;
    PrepareText(text);
    return ParseTop();
}

void TAvaldisParser::Fail(int32_t code, int32_t position) const
{
    throw EParseException(code, position);
}

void TAvaldisParser::FailAtEnd() const
{
    Fail(1, Length());
}

void TAvaldisParser::EnterGroup()
{
    // Callers enter while pos_ is still on the opening character, so the error points at it. The
    // test precedes the increment: level 100 passes and level 101 fails.
    if (depth_ >= MaxNestingDepth) {
        Fail(0, Position());
    }
    ++depth_;
}

void TAvaldisParser::PrepareText(std::string_view given)
{
    if (given.empty()) {
        Fail(8, 0);
    }
    // One pass checks the brackets' balance (positions in the text as given)
    // and whether an empty template is to be deleted; searches note the
    // rest that the later steps look for: "?" marks to delete and the
    // characters that choose the top level's form. The deletions keep "&",
    // "=", "<", ">" and " ", so the notes hold for the prepared text too.
    std::string open;  // the opening brackets not closed yet
    bool templates = false;  // a "{}" once the marks are deleted ("^{}" has one too)
    for (size_t i = 0; i < given.size(); ++i) {
        const char c = given[i];
        if (c == '(' || c == '[' || c == '{') {
            open.push_back(c);
        } else if (c == ')' || c == ']' || c == '}') {
            const char expected = c == ')' ? '(' : (c == ']' ? '[' : '{');
            // Covers both a closer without an opener and a wrong pair: "(a]" fails at index 2,
            // position 3.
            if (open.empty() || open.back() != expected) {
                Fail(9, static_cast<int32_t>(i) + 1);
            }
            open.pop_back();
            if (c == '}' && !templates) {
                size_t before = i;  // past the marks in front of it
                while (before > 0 && given[before - 1] == '?') {
                    --before;
                }
                templates = before > 0 && given[before - 1] == '{';
            }
        }
    }
    if (!open.empty()) {
        // An unclosed bracket is reported at the end of the text, not where it opened: "(a" gives
        // position 2.
        Fail(9, static_cast<int32_t>(given.size()));
    }
    const auto has = [given](char c) { return given.find(c) != std::string_view::npos; };
    hasSystem_ = has('&');
    hasRelation_ = has('=') || has('<') || has('>');
    hasSpace_ = has(' ');
    const bool marks = has('?');
    if (!marks && !templates) {
        // text_ views the caller's characters here, so they must stay alive until Parse returns.
        text_ = given;
        return;
    }
    prepared_.assign(given);
    // Marks go first, because "{?}" becomes an empty template only without its mark.
    DeleteAll("?", prepared_);
    if (templates) {
        DeleteAll("^{}", prepared_);
        DeleteAll("{}", prepared_);
    }
    text_ = prepared_;
    // A text of nothing but marks and empty templates, such as "{?}", ends up here.
    if (text_.empty()) {
        Fail(8, 0);
    }
}

std::unique_ptr<TAvaldis> TAvaldisParser::ParseTop()
{
    std::unique_ptr<TAvaldis> tree;
    // The widest form wins, so no backtracking is needed. A space in a text with a relation does
    // not make a sequence: "a=b c" is read as a relation and fails at the space, position 4.
    if (hasSystem_) {
        tree = ParseSystem();
    } else if (hasRelation_) {
        tree = ParseRelation();
    } else if (hasSpace_) {
        tree = ParseSequence();
    } else {
        tree = ParseSum();
    }
    // The methods below stop quietly at a character they cannot use, and the rest is caught here:
    // "a=b=c" stops at the second "=", position 4.
    if (!AtEnd()) {
        Fail(0, Position());
    }
    return tree;
}

std::unique_ptr<TAvaldis> TAvaldisParser::ParseSystem()
{
    auto system = std::make_unique<TSysteem>();
    TNewNodeSpan::SetStart(*system, static_cast<int32_t>(pos_));
    system->AddChild(ParseRelation());
    while (!AtEnd() && Current() == '&') {
        ++pos_;
        // Each part must be a full relation, possibly with an action after "|". A trailing "&"
        // fails with code 1, because ParseSum finds the end of the text.
        system->AddChild(ParseRelation());
    }
    TNewNodeSpan::SetEnd(*system, static_cast<int32_t>(pos_));
    return system;
}

std::unique_ptr<TAvaldis> TAvaldisParser::ParseSequence()
{
    auto sequence = std::make_unique<TAritms>();
    TNewNodeSpan::SetStart(*sequence, static_cast<int32_t>(pos_));
    sequence->AddChild(ParseSum());
    while (!AtEnd() && Current() == ' ') {
        ++pos_;
        // One space separates two items. A second space in a row reaches ParseFactor and fails
        // with code 0: "1  2" gives position 3.
        sequence->AddChild(ParseSum());
    }
    TNewNodeSpan::SetEnd(*sequence, static_cast<int32_t>(pos_));
    return sequence;
}

std::unique_ptr<TAvaldis> TAvaldisParser::ParseRelation()
{
    auto left = ParseSum();
    if (AtEnd()) {
        FailAtEnd();
    }
    const char c = Current();
    if (c != '<' && c != '=' && c != '>') {
        Fail(0, Position());
    }
    std::string sign(1, c);
    ++pos_;
    if (AtEnd()) {
        FailAtEnd();
    }
    // "=" may only extend "<" or ">". In "a==b" the second "=" is left for ParseSum, which fails
    // at position 3.
    if (Current() == '=' && (c == '<' || c == '>')) {
        sign += '=';
        ++pos_;
    }
    auto right = ParseSum();

    auto relation = std::make_unique<TVorrand>();
    // The spans are read before left and right are moved into the relation, since both pointers
    // are null afterwards.
    TNewNodeSpan::SetStart(*relation, left->StartPos());
    TNewNodeSpan::SetEnd(*relation, right->EndPos());
    relation->AddChild(std::move(left));
    relation->AddChild(TMark::CreateFromSign(std::move(sign)));  // its span stays 0..0
    relation->AddChild(std::move(right));
    if (!AtEnd() && Current() == '|') {
        return ParseAction(std::move(relation));
    }
    return relation;
}

std::unique_ptr<TAvaldis> TAvaldisParser::ParseAction(std::unique_ptr<TAvaldis> relation)
{
    ++pos_;  // "|"
    if (AtEnd()) {
        FailAtEnd();
    }
    const char sign = Current();
    if (sign != '+' && sign != '-' && sign != '*' && sign != ':') {
        Fail(3, Position());
    }
    // Kept for code 7, which points at the action's sign and not at the operand.
    const int32_t signPosition = Position();
    auto action = std::make_unique<TVorrandAction>();
    action->SetActionSign(std::string(1, sign));
    TNewNodeSpan::SetStart(*action, relation->StartPos());
    action->AddChild(std::move(relation));
    ++pos_;

    auto operand = ParseSum();
    // A signed operand or one with "*" or ":" must be written in brackets.
    if (operand->Is<TSumVah>() || operand->Is<TKorJag>()) {
        // Only marks that are direct children count. In "x=2|*-3" the operand is a product
        // starting with the mark "-", so code 7 is raised at position 5; "x=2|*3a" has no mark and
        // passes.
        for (const auto& child : operand->AsContainer()->Children()) {
            if (child->Is<TMark>()) {
                Fail(7, signPosition);
            }
        }
    }
    TNewNodeSpan::SetEnd(*action, operand->EndPos());
    action->AddChild(std::move(operand));
    return action;
}

std::unique_ptr<TAvaldis> TAvaldisParser::ParseSum()
{
    if (AtEnd()) {
        FailAtEnd();
    }
    auto first = ParseProduct();
    std::unique_ptr<TSumVah> sum;
    // The sign is not consumed here: ParseProduct takes it as the first child of the term. So a-b
    // becomes a sum of a and the product of "-" and b, and a lone term is returned without a sum
    // around it.
    while (!AtEnd() && (Current() == '+' || Current() == '-')) {
        if (!sum) {
            sum = std::make_unique<TSumVah>();
            TNewNodeSpan::SetStart(*sum, first->StartPos());
            sum->AddChild(std::move(first));
        }
        sum->AddChild(ParseProduct());
    }
    if (!sum) {
        return first;
    }
    TNewNodeSpan::SetEnd(*sum, static_cast<int32_t>(pos_));
    return sum;
}

std::unique_ptr<TAvaldis> TAvaldisParser::ParseProduct()
{
    if (AtEnd()) {
        FailAtEnd();
    }
    std::unique_ptr<TKorJag> product;
    std::unique_ptr<TAvaldis> single;
    const TAvaldis* previous = nullptr;  // the product's last child
    // A leading sign makes a product even of one factor. The factor after it may not have a sign
    // of its own, so "--3" fails at position 2.
    if (Current() == '+' || Current() == '-') {
        product = std::make_unique<TKorJag>();
        TNewNodeSpan::SetStart(*product, static_cast<int32_t>(pos_));
        product->AddChild(MarkAt(Current(), pos_));
        ++pos_;
        previous = product->AddChild(ParseFactor());
    } else {
        single = ParseFactor();
    }

    while (!AtEnd() && ContinuesProduct(Current())) {
        if (!product) {
            product = std::make_unique<TKorJag>();
            TNewNodeSpan::SetStart(*product, single->StartPos());
            previous = product->AddChild(std::move(single));
        }
        const bool withOperator = Current() == '*' || Current() == ':';
        if (withOperator) {
            previous = product->AddChild(MarkAt(Current(), pos_));
            ++pos_;
        }
        const int32_t factorPosition = Position();
        auto factor = ParseFactor();
        // previous is set whenever product exists, so it can be dereferenced. "3a" passes, but
        // "a3" fails with code 4 at position 2, the start of the second factor.
        if (!withOperator && IsNumberLike(*previous) && !MayFollowNumber(*factor)) {
            Fail(4, factorPosition);
        }
        previous = product->AddChild(std::move(factor));
    }

    if (!product) {
        return single;
    }
    TNewNodeSpan::SetEnd(*product, static_cast<int32_t>(pos_));
    return product;
}

std::unique_ptr<TAvaldis> TAvaldisParser::ParseFactor()
{
    if (AtEnd()) {
        FailAtEnd();
    }
    const char c = Current();
    if (IsVariableLetter(c)) {
        return ParseVariable();
    }
    if (IsDigit(c)) {
        return ParseNumber();
    }
    if (c == '{') {
        return ParseBraceGroup();
    }
    if (c == '(' || c == '[') {
        return ParseBracketGroup();
    }
    // Signs after an operator land here as well: "a*-b" fails at position 3.
    Fail(0, Position());
}

std::unique_ptr<TAvaldis> TAvaldisParser::ParseVariable()
{
    // One letter is one variable, so ab is a product, and in ab^{2} the exponent belongs to b
    // alone.
    auto variable = TMuutuja::CreateFromName(std::string(1, Current()));
    TNewNodeSpan::SetStart(*variable, static_cast<int32_t>(pos_));
    TNewNodeSpan::SetEnd(*variable, static_cast<int32_t>(pos_ + 1));
    ++pos_;
    if (!AtEnd() && Current() == '^') {
        return ParsePower(std::move(variable));
    }
    return variable;
}

std::string TAvaldisParser::ReadNumberText()
{
    // Gathered as it is read, with the process's own decimal separator, and
    // returned into the number's own text.
    const char first = Current();
    std::string digits(1, first);
    ++pos_;
    // A leading 0 ends the whole part. In "05" the 5 becomes a second factor, which ParseProduct
    // refuses with code 4 at position 2.
    if (first != '0') {
        while (!AtEnd() && IsDigit(Current())) {
            digits.push_back(Current());
            ++pos_;
        }
    }
    if (!AtEnd() && (Current() == '.' || Current() == ',')) {
        // Either separator is accepted in the text, but the process's own is stored: with the
        // default setting "2.5" becomes "2,5".
        digits.push_back(DecimalSeparator());
        ++pos_;
        // "2," is reported at the separator, position 2, whereas "2,a" is reported at the
        // character that should be a digit, position 3.
        if (AtEnd()) {
            Fail(2, Length());
        }
        if (!IsDigit(Current())) {
            Fail(2, Position());
        }
        while (!AtEnd() && IsDigit(Current())) {
            digits.push_back(Current());
            ++pos_;
        }
    }
    return digits;
}

std::unique_ptr<TAvaldis> TAvaldisParser::ParseNumber()
{
    const size_t start = pos_;
    auto number = TArv::CreateFromText(ReadNumberText());
    TNewNodeSpan::SetStart(*number, static_cast<int32_t>(start));
    TNewNodeSpan::SetEnd(*number, static_cast<int32_t>(pos_));
    if (!AtEnd() && Current() == '^') {
        return ParsePower(std::move(number));
    }
    // A brace right after an integer is taken as the fraction of a mixed number, not as a further
    // factor. After a non-integer such as 2,5 it is left to ParseProduct, which refuses a fraction
    // there.
    if (!AtEnd() && Current() == '{' && number->OptionalValue()->IsInteger()) {
        return ParseMixedNumber(std::move(number));
    }
    return number;
}

std::unique_ptr<TAvaldis> TAvaldisParser::ParseMixedNumber(std::unique_ptr<TAvaldis> whole)
{
    const int32_t bracePosition = Position();
    auto fraction = ParseBraceGroup();
    // The brace group is parsed in full first; any other kind of group, or a fraction that is not
    // numeric, is reported at its opening brace.
    if (!fraction->Is<TMurd>() || !fraction->IsNumeric()) {
        Fail(4, bracePosition);
    }
    auto mixed = std::make_unique<TSegaarv>();
    TNewNodeSpan::SetStart(*mixed, whole->StartPos());
    TNewNodeSpan::SetEnd(*mixed, fraction->EndPos());
    mixed->AddChild(std::move(whole));
    mixed->AddChild(std::move(fraction));
    return mixed;
}

std::unique_ptr<TAvaldis> TAvaldisParser::ParseBraceGroup()
{
    EnterGroup();
    const size_t start = pos_;
    ++pos_;  // "{"
    auto first = ParseSum();
    if (AtEnd()) {
        FailAtEnd();
    }
    std::unique_ptr<TAvaldis> group;
    // The group's kind is known only once the first part has been read, so the node is created
    // here and its children are added after the closing brace.
    switch (Current()) {
    case '@':
        group = std::make_unique<TLaiendamine>();
        break;
    case '/':
        group = std::make_unique<TMurd>();
        break;
    case '#':
    case '_': {
        auto reduction = std::make_unique<TTaand>();
        reduction->SetInNumerator(Current() == '#');
        group = std::move(reduction);
        break;
    }
    default:
        Fail(0, Position());
    }
    ++pos_;
    auto second = ParseSum();
    if (AtEnd()) {
        FailAtEnd();
    }
    if (Current() != '}') {
        Fail(0, Position());
    }
    ++pos_;
    TNewNodeSpan::SetStart(*group, static_cast<int32_t>(start));
    TNewNodeSpan::SetEnd(*group, static_cast<int32_t>(pos_));
    group->AddChild(std::move(first));
    group->AddChild(std::move(second));
    LeaveGroup();
    // No "^" is looked for after the brace: "{1/2}^{2}" fails at position 6, while "({1/2})^{2}"
    // parses.
    return group;
}

std::unique_ptr<TAvaldis> TAvaldisParser::ParseBracketGroup()
{
    EnterGroup();
    const size_t start = pos_;
    const char open = Current();
    const char close = open == '(' ? ')' : ']';
    ++pos_;
    auto inner = ParseSum();
    if (AtEnd()) {
        FailAtEnd();
    }
    // PrepareText has already matched the brackets, so what stops here is some other character,
    // such as the "=" in "(a=b)" at position 3.
    if (Current() != close) {
        Fail(0, Position());
    }
    ++pos_;
    auto group = std::make_unique<TSulgavaldis>();
    group->SetBracket(std::string(1, open));
    TNewNodeSpan::SetStart(*group, static_cast<int32_t>(start));
    TNewNodeSpan::SetEnd(*group, static_cast<int32_t>(pos_));
    group->AddChild(std::move(inner));
    // The group is left before its exponent is parsed, so the two count as neighbours and not as
    // nested levels.
    LeaveGroup();
    if (!AtEnd() && Current() == '^') {
        return ParsePower(std::move(group));
    }
    return group;
}

std::unique_ptr<TAvaldis> TAvaldisParser::ParsePower(std::unique_ptr<TAvaldis> base)
{
    ++pos_;  // "^"
    if (AtEnd()) {
        FailAtEnd();
    }
    // The exponent needs braces even for one digit: "a^2" fails with code 5 at position 3.
    if (Current() != '{') {
        Fail(5, Position());
    }
    EnterGroup();
    ++pos_;
    auto power = std::make_unique<TAste>();
    // The power's span begins at its base, and the start is read before base is moved away.
    TNewNodeSpan::SetStart(*power, base->StartPos());
    power->AddChild(std::move(base));
    auto exponent = ParseSum();
    if (AtEnd()) {
        FailAtEnd();
    }
    if (Current() != '}') {
        Fail(0, Position());
    }
    ++pos_;
    TNewNodeSpan::SetEnd(*power, static_cast<int32_t>(pos_));
    power->AddChild(std::move(exponent));
    LeaveGroup();
    // A second exponent is not read here: "a^{2}^{3}" fails at position 6 and has to be written
    // "(a^{2})^{3}".
    return power;
}

}  // namespace kolvik
