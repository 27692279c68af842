#include "TemplateTyping.h"

#include <string_view>
#include <vector>

#include "EditorCommand.h"
#include "KeyFilter.h"

namespace kolvik {

namespace {

bool InsertableKey(char32_t key)
{
    if ((key >= U'0' && key <= U'9') || (key >= U'A' && key <= U'Z') || (key >= U'a' && key <= U'z')) {
        return true;
    }
    return key == U'*' || key == U'+' || key == U',' || key == U'-' || key == U':' || key == U'<' ||
           key == U'=' || key == U'>' || key == U' ';
}

bool LetterKey(char32_t key)
{
    return (key >= U'a' && key <= U'z') || (key >= U'A' && key <= U'Z');
}

// The boxes of a text: the positions of their opening and closing marks.
struct TBoxes {
    const std::string& Text;
    std::vector<int> Marks;

    explicit TBoxes(const std::string& text) : Text(text)
    {
        for (int i = 0; i < static_cast<int>(text.size()); ++i) {
            if (text[static_cast<size_t>(i)] == '?') {
                Marks.push_back(i);
            }
        }
        if (Marks.size() % 2 != 0) {
            Marks.pop_back();
        }
    }
    int Count() const { return static_cast<int>(Marks.size() / 2); }
    int Open(int box) const { return Marks[static_cast<size_t>(box) * 2]; }
    int Close(int box) const { return Marks[static_cast<size_t>(box) * 2 + 1]; }
    bool Empty(int box) const { return Close(box) == Open(box) + 1; }
    std::string_view Content(int box) const
    {
        return std::string_view(Text).substr(static_cast<size_t>(Open(box)) + 1,
                                             static_cast<size_t>(Close(box) - Open(box) - 1));
    }
    // The template's own text after the box, up to the next box or the end.
    std::string_view After(int box) const
    {
        const int from = Close(box) + 1;
        const int to = box + 1 < Count() ? Open(box + 1) : static_cast<int>(Text.size());
        return std::string_view(Text).substr(static_cast<size_t>(from), static_cast<size_t>(to - from));
    }
    // A box the template writes as an exponent: "^{" just before it.
    bool Exponent(int box) const
    {
        const int open = Open(box);
        return open >= 2 && Text.compare(static_cast<size_t>(open) - 2, 2, "^{") == 0;
    }
    int Under(EditSelection sel) const
    {
        for (int box = 0; box < Count(); ++box) {
            const auto inside = [&](int p) { return p > Open(box) && p <= Close(box); };
            if (inside(sel.SelStart) && inside(sel.SelEnd) && inside(sel.Caret)) {
                return box;
            }
        }
        return -1;
    }
};

uint8_t CodeOf(const TConstraintCodes& codes, int box)
{
    return static_cast<size_t>(box) < codes.size() ? codes[static_cast<size_t>(box)] : uint8_t{0};
}

// Only closing brackets and braces: what ends the box's value on paper.
bool OnlyClosers(std::string_view text)
{
    return text.find_first_not_of("})]") == std::string_view::npos;
}

// Whether the content leaves a bracket, a brace group open.
bool LeavesOpen(std::string_view content)
{
    int depth = 0;
    for (const char c : content) {
        depth += (c == '(' || c == '[' || c == '{') ? 1 : (c == ')' || c == ']' || c == '}') ? -1 : 0;
    }
    return depth > 0;
}

// A box's content that ends in a value (not in a sign or an opening).
bool EndsInValue(std::string_view content)
{
    return !content.empty() && std::string_view("+-*:([{/^").find(content.back()) == std::string_view::npos;
}

}  // namespace

bool BoxTakesKeys(uint8_t code, std::string_view keys)
{
    // The braces the keys opened themselves: a fraction's bar and the brace
    // that closes a fraction or an exponent move the caret within what the
    // keys wrote, whatever the box writes itself.
    int open = 0;
    for (const char c : keys) {
        const auto key = static_cast<char32_t>(static_cast<unsigned char>(c));
        if (open > 0 && (key == U'/' || key == U'}')) {
            open -= key == U'}' ? 1 : 0;
            continue;
        }
        if (!BoxTakesKey(code, key)) {
            return false;
        }
        open += key == U'{' ? 1 : 0;
    }
    return true;
}

bool BoxTakesKey(uint8_t code, char32_t key)
{
    const char32_t acting = key == U'{' ? U'\\' : key;
    const auto command = KeyCommand(acting);
    return KeyFilterPasses(code, acting) && (command ? KeyFilterPasses(code, *command)
                                                     : key == U'.' || InsertableKey(key));
}

TTemplateTyping::TPlace TTemplateTyping::Settle(const std::string& text, const TConstraintCodes& codes,
                                                EditSelection sel)
{
    const TPassing passing = passing_;
    passing_ = {};
    const bool endPassed = passing.Rest.empty() && passing.Next < 0 && !passing.Passed.empty();
    if (passing.At < 0 || (passing.Rest.empty() && !endPassed) || !sel.Empty() || sel.Caret != passing.At) {
        return {};
    }
    const int origin = TBoxes(text).Under(EditSelection::At(passing.At));
    if (origin < 0 || !BoxTakesKeys(CodeOf(codes, origin), passing.Passed)) {
        return {};
    }
    return {endPassed ? TWhere::EndPassed : TWhere::Replayed, passing.At, passing.Passed, {}};
}

void TTemplateTyping::Forget()
{
    passing_ = {};
    openedAt_ = -1;
}

TTemplateTyping::TPlace TTemplateTyping::Place(const std::string& text, const TConstraintCodes& codes,
                                               EditSelection sel, char32_t key)
{
    const TBoxes boxes(text);
    const bool ascii = key < 128;
    const char typed = ascii ? static_cast<char>(key) : '\0';

    // The template's text being passed over: the next key of it, or a key
    // that leaves it, after which the keys passed are the box's own; once
    // it is passed, the next key goes on into the box after it.
    if (passing_.At >= 0) {
        const TPassing passing = passing_;
        passing_ = {};
        if (sel.Empty() && sel.Caret == passing.At) {
            if (passing.Rest.empty() && passing.Next >= 0) {
                return {TWhere::TypedAt, passing.Next, {}, {}};
            }
            if (!passing.Rest.empty() && ascii && passing.Rest.front() == typed) {
                if (key == U'^') {
                    openedAt_ = passing.Next;
                }
                passing_ = passing;
                passing_.Rest.erase(0, 1);
                passing_.Passed += typed;
                return {TWhere::Passed, passing.At, {}, {}};
            } else {
                const int origin = boxes.Under(EditSelection::At(passing.At));
                // The keys passed and this one may end in the beginning of
                // the template's text: the longest such end is the text
                // begun again, the keys before it the box's.
                if (origin >= 0 && ascii) {
                    const std::string whole = passing.Passed + passing.Rest;
                    const std::string keys = passing.Passed + typed;
                    for (std::size_t from = 1; from + 1 < keys.size(); ++from) {
                        const std::string_view again = std::string_view(keys).substr(from);
                        if (whole.compare(0, again.size(), again) == 0
                            && BoxTakesKeys(CodeOf(codes, origin), std::string_view(keys).substr(0, from))) {
                            return {TWhere::Replayed, passing.At, keys.substr(0, from),
                                    std::string(again.substr(0, again.size() - 1))};
                        }
                    }
                }
                if (origin >= 0 && BoxTakesKeys(CodeOf(codes, origin), passing.Passed)) {
                    return {TWhere::Replayed, passing.At, passing.Passed, {}};
                }
                if (passing.Next >= 0) {
                    return {TWhere::TypedAt, passing.Next, {}, {}};  // on from what was passed
                }
                // The line ends in other text than the template's: the keys
                // passed were the box's, which drops them.
                if (!passing.Rest.empty()) {
                    return {TWhere::Dropped, passing.At, passing.Passed, {}};
                }
            }
        }
    }

    const int box = boxes.Under(sel);
    if (box < 0 || sel.SelEnd != boxes.Close(box)) {
        return {};
    }
    const uint8_t code = CodeOf(codes, box);
    const bool takes = BoxTakesKey(code, key);
    const std::string_view content = boxes.Content(box);
    const bool unopened = boxes.Exponent(box) && boxes.Empty(box) && openedAt_ != boxes.Open(box) + 1;
    // A box that takes the key keeps it while it is empty (the value's
    // first key) or leaves a bracket open (the value goes on).
    if (takes && !unopened
        && (LeavesOpen(content) || (content.empty() ? !SignBoxCode(code) : !EndsInValue(content)))) {
        return {};
    }
    const bool last = box + 1 >= boxes.Count();
    const int next = last ? -1 : boxes.Open(box + 1) + 1;
    // A later box that the key goes on to, past empty exponent boxes the
    // learner did not open and the closing brackets before them; -1 none.
    // `skipped`: the first such exponent box passed.
    int skipped = -1;
    const auto laterBox = [&](bool (*fits)(uint8_t code, char32_t key, bool takesHere), bool passEmpty) {
        skipped = -1;
        for (int j = box + 1; j < boxes.Count(); ++j) {
            std::string_view between = boxes.After(j - 1);
            const bool exponentJoint = between.size() >= 2 && between.substr(between.size() - 2) == "^{";
            if (exponentJoint) {
                between.remove_suffix(2);
            }
            if (!OnlyClosers(between)) {
                return -1;
            }
            if (boxes.Exponent(j) && boxes.Empty(j) && openedAt_ != boxes.Open(j) + 1) {
                if (skipped < 0) {
                    skipped = boxes.Open(j) + 1;
                }
                continue;
            }
            if (exponentJoint) {
                return -1;
            }
            if (fits(CodeOf(codes, j), key, takes)) {
                return boxes.Open(j) + 1;
            }
            if (!(passEmpty && boxes.Empty(j))) {
                return -1;
            }
        }
        return -1;
    };

    // "^" after a filled exponent: the power so far is the base.
    if (key == U'^' && !takes && box > 0 && boxes.Exponent(box) && !content.empty() && !LeavesOpen(content)
        && boxes.After(box - 1) == "^{" && BoxTakesKey(CodeOf(codes, box - 1), key)) {
        const int base = box - 1;
        const std::string power = std::string(boxes.Content(base)) + "^{" + std::string(content) + "}";
        const auto baseEnd = static_cast<size_t>(boxes.Close(base));
        const auto exponentOpen = static_cast<size_t>(boxes.Open(box));
        std::string rewritten = text.substr(0, static_cast<size_t>(boxes.Open(base)) + 1) + power
                                + text.substr(baseEnd, exponentOpen - baseEnd + 1)
                                + text.substr(static_cast<size_t>(boxes.Close(box)));
        const int grown = static_cast<int>(power.size()) - static_cast<int>(boxes.Content(base).size());
        const int caret = boxes.Open(box) + 1 + grown;
        return {TWhere::Rewritten, caret, {}, std::move(rewritten)};
    }

    // The template writes the key itself next: passed over, as a whole.
    // Empty boxes before that text that do not take the key write nothing
    // on paper, nor does an empty exponent nobody opened.
    const auto unopenedAt = [&](int j) {
        return boxes.Exponent(j) && boxes.Empty(j) && openedAt_ != boxes.Open(j) + 1;
    };
    const auto paperAfter = [&](int j) {
        std::string_view text = boxes.After(j);
        if (unopenedAt(j) && !text.empty() && text.front() == '}') {
            text.remove_prefix(1);
        }
        return text;
    };
    // A closing bracket that closes one the learner typed in the boxes is
    // the learner's.
    if (key == U')' || key == U']') {
        int depth = 0;
        for (int j = 0; j <= box; ++j) {
            for (const char c : boxes.Content(j)) {
                depth += (c == '(' || c == '[') ? 1 : (c == ')' || c == ']') ? -1 : 0;
            }
        }
        if (depth > 0 && takes) {
            return {};
        }
    }
    int written = box;
    std::string_view after = paperAfter(box);
    while (ascii && (!takes || unopened) && !(!after.empty() && after.front() == typed)
           && written + 1 < boxes.Count()) {
        const int j = written + 1;
        const bool skip = after == "^{" ? unopenedAt(j)
                          : after.empty() && boxes.Empty(j) && (unopenedAt(j) || !BoxTakesKey(CodeOf(codes, j), key));
        if (!skip) {
            break;
        }
        written = j;
        after = paperAfter(j);
    }
    // A key the box cannot take that the template writes after the braces
    // closing the box's part (the bar after a numerator's cancelled factor,
    // `}/{8_`): on paper the line goes on past the closing, which nobody
    // types.
    if (ascii && !takes && written == box && !after.empty() && after.front() == '}') {
        const std::size_t closed = after.find_first_not_of('}');
        if (closed != std::string_view::npos && after[closed] == typed) {
            after.remove_prefix(closed);
        }
    }
    if (ascii && !after.empty() && after.front() == typed && !(unopened && written == box && key == U'}')) {
        const int onTo = written + 1 >= boxes.Count() ? -1 : boxes.Open(written + 1) + 1;
        if (key == U'^') {
            openedAt_ = onTo;
        }
        passing_ = {boxes.Close(box), onTo, std::string(after.substr(1)), std::string(1, typed)};
        return {TWhere::Passed, boxes.Close(box), {}, {}};
    }

    // A sign after a filled term or exponent begins the next term: into
    // the sign box after it.
    if (key == U'+' || key == U'-') {
        if (EndsInValue(content) || unopened) {
            const int target = laterBox(
                [](uint8_t c, char32_t k, bool takesHere) {
                    return BoxTakesKey(c, k) && (SignBoxCode(c) || !takesHere);
                },
                false);
            if (target >= 0) {
                return {TWhere::TypedAt, target, {}, {}};
            }
            if (skipped >= 0 && !unopened) {
                return {TWhere::TypedAt, skipped, {}, {}};  // decided again past the base
            }
        }
    }

    // A second letter where the template has a box per letter; a letter
    // past an empty sign and coefficient, or after its coefficient.
    if (LetterKey(key) && ((code == 2 && !content.empty()) || !takes || unopened)) {
        const int target = laterBox([](uint8_t c, char32_t k, bool) { return BoxTakesKey(c, k); }, true);
        if (target >= 0) {
            return {TWhere::TypedAt, target, {}, {}};
        }
    }

    if (unopened && skipped < 0 && !takes) {
        return {};
    }
    // A key the box cannot hold that begins what the next box holds: a
    // value after its sign, a sign after its value (a sign box on one side).
    if (!takes && !last) {
        const uint8_t nextCode = CodeOf(codes, box + 1);
        if (SignBoxCode(code) || content.empty()) {
            // Past empty boxes that do not take it: they write nothing.
            const int target = laterBox([](uint8_t c, char32_t k, bool) { return BoxTakesKey(c, k); }, true);
            if (target >= 0) {
                return {TWhere::TypedAt, target, {}, {}};
            }
        }
        if (SignBoxCode(nextCode) && BoxTakesKey(nextCode, key)) {
            return {TWhere::TypedAt, next, {}, {}};
        }
        if (skipped >= 0 || (boxes.Exponent(box + 1) && boxes.Empty(box + 1) && after == "^{")) {
            return {TWhere::TypedAt, next, {}, {}};  // decided again in the exponent nobody opened
        }
    }
    return {};
}

}  // namespace kolvik
