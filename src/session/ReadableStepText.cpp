#include "session/ReadableStepText.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "model/Avaldis.h"
#include "model/AvaldisParser.h"
#include "model/AvaldisStrings.h"
#include "model/CommonTypes.h"
#include "model/Exception.h"
#include "model/NumberWritings.h"
#include "problems/ProblemChecks.h"
#include "rules/EmptyBoxes.h"

namespace kolvik {

namespace {

bool Parses(const std::string& text)
{
    try {
        ParseAvaldis(text);
        return true;
    } catch (const Exception&) {
        return false;
    }
}

// A result's text as the editor leaves it once the input is accepted, its
// empty boxes and templates dropped, parses.
bool ResultParses(const std::string& text)
{
    return Parses(RemoveEmptyBoxes(text, nullptr, nullptr));
}

// The contents of a text's boxes, as spans between their "?" marks.
struct TBoxSpan {
    std::size_t Start;
    std::size_t End;
};

std::vector<TBoxSpan> BoxSpans(const std::string& text)
{
    const TBoxedText boxed = SplitBoxes(text);
    std::vector<TBoxSpan> spans;
    for (std::size_t i = 0; i < boxed.Contents.size(); ++i)
        spans.push_back({boxed.Starts[i], boxed.Starts[i] + boxed.Contents[i].size()});
    return spans;
}

// The text with its boxes holding `contents` (as many as it has boxes).
std::string WithContents(const std::string& text, const std::vector<TBoxSpan>& spans, const TStrings& contents)
{
    std::string written;
    written.reserve(text.size() + 16);
    std::size_t from = 0;
    for (std::size_t i = 0; i < spans.size(); ++i) {
        written.append(text, from, spans[i].Start - from);
        written += contents[i];
        from = spans[i].End;
    }
    written.append(text, from, std::string::npos);
    return written;
}

// Where the content of box `index` of a result's text, past its first
// `skip` characters, stands in the text's parse (the empty boxes dropped):
// for each node it covers, the classes of its ancestors and its index under
// each. nullopt when it covers no sub-expression (nor neighbouring children
// of one node, a sign among them): it does not stand whole there.
using TPlace = std::vector<std::vector<std::pair<std::type_index, int>>>;

std::optional<TPlace> PlaceOf(const std::string& text, std::size_t index, std::size_t skip)
{
    const std::vector<TBoxSpan> spans = BoxSpans(text);
    if (index >= spans.size() || spans[index].Start + skip >= spans[index].End)
        return std::nullopt;
    std::size_t kept = 0;  // the box's index among the boxes that are not empty
    for (std::size_t i = 0; i < index; ++i)
        kept += spans[i].End > spans[i].Start ? 1 : 0;
    const std::string plain = RemoveEmptyBoxes(text, nullptr, nullptr);
    const std::vector<TBoxSpan> keptSpans = BoxSpans(plain);
    if (kept >= keptSpans.size())
        return std::nullopt;
    try {
        std::unique_ptr<TAvaldis> tree = ParseAvaldis(plain);
        const TSelection value = {static_cast<int32_t>(keptSpans[kept].Start + skip),
                                  static_cast<int32_t>(keptSpans[kept].End)};
        SelectChild(*tree, SelectionWithoutBoxMarks(plain, value));
        TPlace place;
        for (const TAvaldis* node : tree->GetSelected()) {
            place.emplace_back();
            for (const TAvaldis* parent = node->Parent(); parent != nullptr; parent = parent->Parent()) {
                place.back().emplace_back(typeid(*parent), parent->IndexOfChild(node));
                node = parent;
            }
        }
        return place;
    } catch (const Exception&) {
        return std::nullopt;
    }
}

// Another writing of a box's content: its text, and where the value in it
// starts (past the operation sign that joins it to the factor before it).
struct TWriting {
    std::string Text;
    std::size_t ValueStart;
    bool Absorbs = false;  // takes in the signs typed just before the box
};

// The writings a box's content is tried in, in order: a content is an
// operation sign "*" or ":" (the one that joins it to the factor before it,
// where it has one) and a value; the value with its signs joined, in
// brackets, with its signs joined in brackets.
std::vector<TWriting> OtherWritings(const std::string& content)
{
    const std::size_t start = OperationSign(content).size();
    const std::string sign = content.substr(0, start);
    const std::string value = content.substr(start);
    const std::string joined = sign + JoinedSignRuns(value);
    std::vector<TWriting> writings;
    if (value.empty())
        return writings;
    if (joined != content)
        writings.push_back({joined, start});
    writings.push_back({ValueInBrackets(content), start});
    if (joined != content)
        writings.push_back({ValueInBrackets(joined), start});
    return writings;
}

}  // namespace

bool ReadsAsNumberedOperations(const std::string& text)
{
    const std::string plain = RemoveBoxMarks(text);
    std::string signs;
    signs.reserve(plain.size());
    int32_t groups = 0;
    for (std::size_t i = 0; i < plain.size(); ++i) {
        std::size_t end = i + 3;
        const bool sign = end < plain.size() && std::string_view("+-*:").find(plain[i + 1]) != std::string_view::npos;
        if (plain[i] == '{' && sign && plain[i + 2] == '@') {
            while (end < plain.size() && plain[end] >= '0' && plain[end] <= '9')
                ++end;
            if (end > i + 3 && end < plain.size() && plain[end] == '}') {
                signs += plain[i + 1];
                ++groups;
                i = end;
                continue;
            }
        }
        signs += plain[i];
    }
    return groups > 0 && Parses(signs);
}

bool ResultTextReads(const std::string& text, int32_t ruleCode)
{
    return StepTextReads(RemoveEmptyBoxes(text, nullptr, nullptr), ruleCode);
}

bool StepTextReads(const std::string& text, int32_t ruleCode)
{
    if (text.size() > MaxAvaldisTextLength)
        return false;
    return Parses(text) || (ruleCode == OrderOfOperationsRule && ReadsAsNumberedOperations(text));
}

std::optional<std::string> ReadableResultText(const std::string& text, const std::string& rightText)
{
    if (ResultParses(text))
        return text;
    // The learner's text, its boxes' contents apart.
    std::string frame = text;
    std::vector<TBoxSpan> spans = BoxSpans(frame);
    TStrings contents;
    for (const TBoxSpan& span : spans)
        contents.push_back(text.substr(span.Start, span.End - span.Start));
    const std::vector<TBoxSpan> rightSpans = BoxSpans(rightText);
    TStrings around = BoxContents(rightText);
    const bool right = around.size() == contents.size() && ResultParses(rightText);
    if (!right)
        around = contents;
    // The text between box i and the box before it (or the text's start).
    const auto segment = [](const std::string& in, const std::vector<TBoxSpan>& boxes, std::size_t i,
                            std::size_t end) {
        const std::size_t from = i > 0 ? boxes[i - 1].End + 1 : 0;
        return std::string_view(in).substr(from, end - from);
    };
    // The boxes rewritten, each with where its value starts.
    std::vector<std::pair<std::size_t, std::size_t>> rewritten;
    for (std::size_t i = 0; i < contents.size(); ++i) {
        // Signs typed before the box, outside it, where the rule's result
        // has none (the text before the box is the rule's without them),
        // may join the box's content.
        const std::size_t open = spans[i].Start - 1;
        std::size_t run = open;
        while (run > 0 && (frame[run - 1] == '+' || frame[run - 1] == '-'))
            --run;
        const bool extraSigns = right && run < open
                                && segment(frame, spans, i, run)
                                       == segment(rightText, rightSpans, i, rightSpans[i].Start - 1);
        // A box that holds the rule's own content where it stands reads
        // beside the others' (a long task's result is parsed once a box the
        // learner wrote otherwise, not once a box).
        if (right && contents[i] == around[i] && !extraSigns)
            continue;
        TStrings trial = around;
        trial[i] = contents[i];
        if (ResultParses(WithContents(frame, spans, trial)))
            continue;
        std::vector<TWriting> writings = OtherWritings(contents[i]);
        // Signs typed before the box join its own sign first ("+-7" is
        // "-7"), before its value is bracketed.
        if (extraSigns)
            writings.insert(writings.begin(), {JoinedSignRuns(frame.substr(run, open - run) + contents[i]), 0, true});
        bool reads = false;
        for (const TWriting& writing : writings) {
            std::string candidateFrame = frame;
            if (writing.Absorbs)
                candidateFrame.erase(run, open - run);
            const std::vector<TBoxSpan> candidateSpans = writing.Absorbs ? BoxSpans(candidateFrame) : spans;
            trial[i] = writing.Text;
            const std::string candidate = WithContents(candidateFrame, candidateSpans, trial);
            if (!ResultParses(candidate))
                continue;
            // The value stands whole, where the rule's own content stands
            // in the rule's result (not a mixed number's whole part in
            // brackets, a factor before its fraction).
            const std::optional<TPlace> place = PlaceOf(candidate, i, writing.ValueStart);
            trial[i] = around[i];
            const bool placed = place.has_value()
                                && (!right
                                    || place == PlaceOf(WithContents(candidateFrame, candidateSpans, trial), i,
                                                        OperationSign(around[i]).size()));
            if (placed) {
                frame = std::move(candidateFrame);
                spans = candidateSpans;
                contents[i] = writing.Text;
                rewritten.emplace_back(i, writing.ValueStart);
                reads = true;
                break;
            }
        }
        if (!reads)
            return std::nullopt;
    }
    const std::string result = WithContents(frame, spans, contents);
    if (!ResultParses(result))
        return std::nullopt;
    for (const auto& [box, valueStart] : rewritten) {
        if (!PlaceOf(result, box, valueStart))
            return std::nullopt;
    }
    return result;
}

}  // namespace kolvik
