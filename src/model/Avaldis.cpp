#include "model/Avaldis.h"

#include <atomic>
#include <string>
#include <unordered_set>
#include <utility>

#include "model/AvaldisInternal.h"
#include "model/NodeMemory.h"
#include "model/TreeFactsPass.h"
#include "model/WorkBound.h"

namespace kolvik {

namespace avaldis_internal {

namespace {
thread_local int treeDepth = 0;
}  // namespace

DepthGuard::DepthGuard()
{
    // Every step of a recursive tree operation is one unit of work.
    TWorkBound::Charge(1);
    if (treeDepth >= MaxTreeDepth) {
        throw EInternalError("expression tree too deep");
    }
    ++treeDepth;
}

DepthGuard::~DepthGuard()
{
    --treeDepth;
}

}  // namespace avaldis_internal

using avaldis_internal::DepthGuard;

// ---------------------------------------------------------------- node memory

namespace {

// Freed blocks of nodes and of children lists by size (in steps of 16 bytes
// up to 256), kept for the next blocks of the same size; each list holds at
// most MaxKeptBlocks. The kept blocks are handed out last freed first, from
// all over the memory the thread has used: the trees of a long task built
// from them lie scattered, each node out of the caches. Keeping 16,384 made
// the check of type 27's generated task joined to 98,497 characters take
// 3.1-3.2 s and type 52's at 69,983 1.9-2.3 s, against 1.7 s and 1.3 s
// keeping 8,192; the checks of 5,800 to 14,000 characters spent within 10 %
// alike (fewer kept, 4,096 or 2,048, made those up to 60 % slower), and the
// solver's generated tasks within 1 %.
// Under the address sanitizer of either compiler (gcc defines
// __SANITIZE_ADDRESS__, clang answers __has_feature) and in every build that
// asks for it (KOLVIK_NO_NODE_BLOCKS, set by the sanitizer and fuzz builds),
// every node gets fresh memory, so that a use after free is still seen.
#if defined(KOLVIK_NO_NODE_BLOCKS) || defined(__SANITIZE_ADDRESS__)
#define KOLVIK_KEEP_NODE_BLOCKS 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KOLVIK_KEEP_NODE_BLOCKS 0
#endif
#endif
#ifndef KOLVIK_KEEP_NODE_BLOCKS
#define KOLVIK_KEEP_NODE_BLOCKS 1
#endif
constexpr bool KeepNodeBlocks = KOLVIK_KEEP_NODE_BLOCKS != 0;
constexpr std::size_t BlockStep = 16;
constexpr std::size_t BlockSizes = 16;
constexpr std::size_t MaxKeptBlocks = 8192;

struct TFreeBlock {
    TFreeBlock* Next;
};

// Plain data, so that it is there for every node freed while the thread
// lives, however late.
struct TNodeBlocks {
    TFreeBlock* Free[BlockSizes];
    std::size_t Count[BlockSizes];
    // The thread is ending: blocks freed from now on go back to the heap.
    bool Released;
};

constinit thread_local TNodeBlocks nodeBlocks = {};

// The kept blocks given back by the threads that ended (NodeMemory.h).
constinit std::atomic<uint64_t> blocksGivenBackAtThreadEnds{0};

// Gives the thread's kept blocks back to the heap when the thread ends (a
// pool thread that ends would otherwise take them with it); nodes freed
// later on the thread, by what ends after it, are not kept. Armed by the
// first block the thread keeps.
struct TNodeBlocksRelease {
    bool Armed = false;
    ~TNodeBlocksRelease()
    {
        nodeBlocks.Released = true;
        uint64_t given = 0;
        for (std::size_t bucket = 0; bucket < BlockSizes; ++bucket) {
            while (TFreeBlock* block = nodeBlocks.Free[bucket]) {
                nodeBlocks.Free[bucket] = block->Next;
                ::operator delete(block);
                ++given;
            }
            nodeBlocks.Count[bucket] = 0;
        }
        blocksGivenBackAtThreadEnds.fetch_add(given, std::memory_order_relaxed);
    }
};

thread_local TNodeBlocksRelease nodeBlocksRelease;

// The bucket of a block size; BlockSizes when it is too large to keep.
std::size_t BucketOf(std::size_t size)
{
    return size == 0 ? 0 : (size - 1) / BlockStep;
}

static_assert(avaldis_internal::KeptBlockBytes == BlockStep * BlockSizes);

}  // namespace

namespace avaldis_internal {

void* TakeBlock(std::size_t size)
{
    const std::size_t bucket = BucketOf(size);
    if (!KeepNodeBlocks || bucket >= BlockSizes)
        return ::operator new(size);
    TFreeBlock* block = nodeBlocks.Free[bucket];
    if (block == nullptr)
        return ::operator new((bucket + 1) * BlockStep);
    nodeBlocks.Free[bucket] = block->Next;
    --nodeBlocks.Count[bucket];
    // The kept blocks lie apart in memory, mostly out of the caches by the
    // time they are taken again: the next one is asked for now.
    __builtin_prefetch(block->Next);
    return block;
}

void GiveBlock(void* memory, std::size_t size) noexcept
{
    const std::size_t bucket = BucketOf(size);
    if (!KeepNodeBlocks || bucket >= BlockSizes || nodeBlocks.Count[bucket] >= MaxKeptBlocks
        || nodeBlocks.Released) {
        ::operator delete(memory);
        return;
    }
    if (nodeBlocks.Free[bucket] == nullptr)
        nodeBlocksRelease.Armed = true;
    auto* block = static_cast<TFreeBlock*>(memory);
    block->Next = nodeBlocks.Free[bucket];
    nodeBlocks.Free[bucket] = block;
    ++nodeBlocks.Count[bucket];
}

}  // namespace avaldis_internal

std::size_t NodeBlocksKeptOnThread() noexcept
{
    std::size_t kept = 0;
    for (const std::size_t count : nodeBlocks.Count)
        kept += count;
    return kept;
}

uint64_t NodeBlocksGivenBackAtThreadEnds() noexcept
{
    return blocksGivenBackAtThreadEnds.load(std::memory_order_relaxed);
}

void* TAvaldis::operator new(std::size_t size)
{
    return avaldis_internal::TakeBlock(size);
}

void TAvaldis::operator delete(void* memory, std::size_t size) noexcept
{
    avaldis_internal::GiveBlock(memory, size);
}

namespace {

// A node without a value was evaluated.
[[noreturn]] void RaiseNotNumeric()
{
    RaiseArithm(EArithmException::Overflow, 66);
}

// -x of a 64-bit integer, raising overflow instead of negating -2^63.
int64_t CheckedNegate(int64_t x)
{
    return TSmartArv::CheckedSub(0, x);
}

// Moving the children behind an inserted or removed one: a unit of work per
// 8 of them.
void ChargeShift(size_t moved)
{
    TWorkBound::Charge(1 + moved / 8);
}

template <class T>
std::unique_ptr<T> CloneBase(const T& self)
{
    auto copy = std::make_unique<T>();
    self.CopyTo(*copy);
    return copy;
}

}  // namespace

// ---------------------------------------------------------------- TAvaldis

void TAvaldis::CopyTo(TAvaldis& target) const
{
    target.startPos_ = startPos_;
    target.endPos_ = endPos_;
    target.selected_ = selected_;
    target.ConstraintCode = ConstraintCode;
}

bool TAvaldis::ComputeHasPendingOperation() const
{
    return false;
}

TSelections TAvaldis::GetSelections() const
{
    if (selected_) {
        return {TSelection{startPos_, endPos_}};
    }
    return {};
}

TAvaldisRefs TAvaldis::GetSelected() const
{
    if (selected_) {
        return {const_cast<TAvaldis*>(this)};
    }
    return {};
}

TSmartArv TAvaldis::ComputeValue() const
{
    RaiseNotNumeric();
}

namespace {

// What a node remembers in a facts pass.
enum : uint8_t {
    NumericKnown = 1,
    NumericYes = 2,
    ValueKnown = 4,
    ValueRaises = 8,
    PendingKnown = 16,
    PendingYes = 32,
    OrderKnown = 64,
    OrderYes = 128,
};

// No node of a kind whose ComputeHasPendingOperation says yes by itself.
bool NoPendingKindIn(const TTreeCensus& census)
{
    return !census.Has(TNodeKind::Laiendamine) && !census.Has(TNodeKind::Taand)
           && !census.Has(TNodeKind::VorrandAction);
}

}  // namespace

bool TAvaldis::HasPendingOperation() const
{
    if (factsPass_ == 0 || factsPass_ != TTreeFactsPass::ActiveId())
        return ComputeHasPendingOperation();
    if ((facts_ & PendingKnown) == 0) {
        TTreeFactsPass& pass = *TTreeFactsPass::Active();
        if (pass.nonePending_)
            return false;
        if (this == pass.root_ && !pass.pendingAsked_ && NoPendingKindIn(pass.census_)
            && avaldis_internal::treeDepth + pass.deepestContainer_ < MaxTreeDepth) {
            // The walk would find none and charge a unit for each container
            // it guards, leaving every node known to have none.
            if (pass.containerCount_ > 0)
                TWorkBound::Charge(pass.containerCount_);
            pass.nonePending_ = true;
            return false;
        }
        pass.pendingAsked_ = true;
        const bool pending = ComputeHasPendingOperation();
        facts_ |= pending ? PendingKnown | PendingYes : PendingKnown;
    }
    return (facts_ & PendingYes) != 0;
}

bool TAvaldis::IsNumeric() const
{
    if (factsPass_ == 0 || factsPass_ != TTreeFactsPass::ActiveId())
        return ComputeIsNumeric();
    if ((facts_ & NumericKnown) == 0) {
        const bool numeric = ComputeIsNumeric();
        facts_ |= numeric ? NumericKnown | NumericYes : NumericKnown;
    }
    return (facts_ & NumericYes) != 0;
}

TSmartArv TAvaldis::Evaluate() const
{
    if (factsPass_ == 0 || factsPass_ != TTreeFactsPass::ActiveId())
        return ComputeValue();
    if ((facts_ & ValueKnown) != 0) {
        ++TTreeFactsPass::ValueHits;
        return factsValue_;
    }
    TTreeFactsPass* pass = TTreeFactsPass::Active();
    if ((facts_ & ValueRaises) != 0)
        throw EArithmException(pass->Error(factsError_));
    try {
        factsValue_ = ComputeValue();
    } catch (const EArithmException& e) {
        factsError_ = pass->RememberError(e);
        facts_ |= ValueRaises;
        throw;
    }
    facts_ |= ValueKnown;
    return factsValue_;
}

void TAvaldis::ForgetFacts()
{
    TAvaldis* node = this;
    while (true) {
        node->factsPass_ = 0;
        if (node->parent_ == nullptr)
            break;
        node = node->parent_;
    }
    node->generation_ = NewGeneration();
}

void TAvaldis::BumpGeneration()
{
    TAvaldis* node = this;
    while (node->parent_ != nullptr)
        node = node->parent_;
    node->generation_ = NewGeneration();
}

void TAvaldis::TakeGenerationBlock()
{
    // Generation 0 is never given: a stamp recorded before any is empty.
    static std::atomic<uint64_t> taken{1};
    constexpr uint64_t BlockSize = 4096;
    const uint64_t first = taken.fetch_add(BlockSize, std::memory_order_relaxed);
    generationBlock_ = {first, first + BlockSize};
}

void TAvaldis::ParentForgetsOrder()
{
    parent_->facts_ &= static_cast<uint8_t>(~(OrderKnown | OrderYes));
    BumpGeneration();
}

TConstraintCodes TAvaldis::GetConstraintCodes() const
{
    if (ConstraintCode != NoConstraintCode) {
        return {static_cast<uint8_t>(ConstraintCode)};
    }
    return {};
}

TAvaldisRefs TAvaldis::GetConstrained() const
{
    if (ConstraintCode != NoConstraintCode) {
        return {const_cast<TAvaldis*>(this)};
    }
    return {};
}

namespace {

enum class TTextMode { Plain, EmptyBoxes, FilledBoxes };

// Writes a tree's text in one walk, and gathers its box codes on the way
// when asked. It has no guard per level as the other recursive operations
// have, but charges what such guards would, at the end: a unit per node
// written below the root, and one per container whose codes are gathered
// (as if the codes were gathered first, in a walk of their own). For a
// tree too deep it raises where those guards would first raise, after
// charging as much as they would have by then; its recursion stops there,
// within the depth the guards allow.
class TTextWriter {
public:
    TTextWriter(std::string& out, TConstraintCodes* codes) :
        out_(out), codes_(codes), base_(avaldis_internal::treeDepth)
    {
    }

    void WriteTree(const TAvaldis& root, TTextMode mode)
    {
        Write(root, mode, 0);
        TWorkBound::Charge(containers_);
        TWorkBound::Charge(written_);
    }

private:
    // The walk waits on memory far more than it computes. While a child
    // is written, the node a few children ahead is fetched, the list of
    // children of the one two ahead and the first children of the next one,
    // each from memory fetched in an earlier turn.
    static constexpr size_t FetchAhead = 4;

    static const TAvaldis* At(const TAvaldised& children, size_t index)
    {
        return index < children.size() ? children[index].get() : nullptr;
    }

    static void FetchNode(const TAvaldis* node)
    {
        if (node != nullptr) {
            const char* bytes = reinterpret_cast<const char*>(node);
            __builtin_prefetch(bytes);
            __builtin_prefetch(bytes + 64);
            __builtin_prefetch(bytes + 127);
        }
    }

    static void FetchAheadOf(const TAvaldised& children, size_t index)
    {
        FetchNode(At(children, index + FetchAhead));
        if (const TAvaldis* node = At(children, index + 2); node != nullptr && node->AsContainer() != nullptr) {
            __builtin_prefetch(node->AsContainer()->Children().data());
        }
        if (const TAvaldis* node = At(children, index + 1); node != nullptr && node->AsContainer() != nullptr) {
            const TAvaldised& next = node->AsContainer()->Children();
            for (size_t i = 0; i < next.size() && i < FetchAhead; ++i) {
                FetchNode(next[i].get());
            }
        }
    }

    // With the codes, the whole tree counts as gathered before anything is
    // written: only the codes' units are charged when a container is too
    // deep (no node below one that is not is too deep to be written).
    [[noreturn]] void TooDeep()
    {
        TWorkBound::Charge(codes_ != nullptr ? containers_ : written_);
        throw EInternalError("expression tree too deep");
    }

    // Gathers the node's codes (GetConstraintCodes' order: the node's own,
    // then its children's).
    void Gather(const TAvaldis& node, int level)
    {
        if (node.ConstraintCode != NoConstraintCode) {
            codes_->push_back(static_cast<uint8_t>(node.ConstraintCode));
        }
        if (node.AsContainer() != nullptr) {
            if (node.ConstraintCode == BracketBoxConstraintCode && node.Is<TSulgavaldis>()) {
                codes_->push_back(static_cast<uint8_t>(node.ConstraintCode));
            }
            ++containers_;
            if (base_ + level >= MaxTreeDepth) {
                TooDeep();
            }
        }
    }

    // The codes of children from index first on, which are not written.
    void GatherRest(const TAvaldis& node, size_t first, int level)
    {
        if (codes_ == nullptr) {
            return;
        }
        const TAvaldised& children = node.AsContainer()->Children();
        for (size_t i = first; i < children.size(); ++i) {
            if (children[i]) {
                GatherAll(*children[i], level + 1);
            }
        }
    }

    void GatherAll(const TAvaldis& node, int level)
    {
        Gather(node, level);
        if (node.AsContainer() != nullptr) {
            GatherRest(node, 0, level);
        }
    }

    // A child at the given level that may be missing (nothing is written then).
    void Child(const TAvaldis* child, TTextMode mode, int level)
    {
        if (child == nullptr) {
            return;
        }
        ++written_;
        if (base_ + level - 1 >= MaxTreeDepth) {
            TooDeep();
        }
        Write(*child, mode, level);
    }

    // Child index of a container with fixed places (none beyond its end).
    void FixedChild(const TAvaldised& children, size_t index, TTextMode mode, int level)
    {
        Child(index < children.size() ? children[index].get() : nullptr, mode, level + 1);
    }

    // Every child, in order.
    void AllChildren(const TAvaldised& children, TTextMode mode, int level)
    {
        for (size_t i = 0; i < children.size(); ++i) {
            FetchAheadOf(children, i);
            Child(children[i].get(), mode, level + 1);
        }
    }

    // The children's texts with separator between the non-empty ones.
    void Joined(const TAvaldised& children, char separator, TTextMode mode, int level)
    {
        bool any = false;
        for (size_t i = 0; i < children.size(); ++i) {
            FetchAheadOf(children, i);
            const size_t mark = out_.size();
            if (any) {
                out_ += separator;
            }
            const size_t before = out_.size();
            Child(children[i].get(), mode, level + 1);
            if (out_.size() == before) {
                out_.resize(mark);
            } else {
                any = true;
            }
        }
    }

    // The node in the given mode: a box (ConstraintCode other than 4) as
    // "??" or "?" text "?", anything else by its shape.
    void Write(const TAvaldis& node, TTextMode mode, int level)
    {
        if (codes_ != nullptr) {
            Gather(node, level);
        }
        if (mode != TTextMode::Plain && node.ConstraintCode == BracketBoxConstraintCode &&
            node.Is<TSulgavaldis>()) {
            WriteBracketBoxes(node, mode, level);
        } else if (mode == TTextMode::Plain || node.ConstraintCode == NoConstraintCode) {
            WriteShape(node, mode, level);
        } else if (mode == TTextMode::EmptyBoxes) {
            out_ += "??";
            if (node.AsContainer() != nullptr) {
                GatherRest(node, 0, level);
            }
        } else {
            out_ += '?';
            WriteShape(node, TTextMode::Plain, level);
            out_ += '?';
        }
    }

    // A bracket group whose brackets are boxes of their own; the inner
    // expression stays part of the template.
    void WriteBracketBoxes(const TAvaldis& node, TTextMode mode, int level)
    {
        const TAvaldised& children = node.AsContainer()->Children();
        const std::string& bracket = node.GetBracket();
        const char* open = "??";
        const char* close = "??";
        if (mode == TTextMode::FilledBoxes && bracket == "(") {
            open = "?(?";
            close = "?)?";
        } else if (mode == TTextMode::FilledBoxes && bracket == "[") {
            open = "?[?";
            close = "?]?";
        }
        out_ += open;
        FixedChild(children, 0, mode, level);
        out_ += close;
        GatherRest(node, 1, level);
    }

    void WriteShape(const TAvaldis& node, TTextMode mode, int level)
    {
        switch (node.Kind()) {
        case TNodeKind::Arv:
            out_ += node.GetNumberText();
            return;
        case TNodeKind::Muutuja:
            out_ += node.GetVariableName();
            return;
        case TNodeKind::Mark:
            out_ += node.GetSign();
            return;
        default:
            break;
        }
        const TAvaldised& children = node.AsContainer()->Children();
        for (size_t i = 0; i < FetchAhead; ++i) {
            FetchNode(At(children, i));
        }
        size_t written = 2;  // the places of a container of fixed shape
        switch (node.Kind()) {
        case TNodeKind::Aritms:
            Joined(children, ' ', mode, level);
            return;
        case TNodeKind::Systeem:
            Joined(children, '&', mode, level);
            return;
        case TNodeKind::KorJag:
        case TNodeKind::SumVah:
        case TNodeKind::Vorrand:
            AllChildren(children, mode, level);
            return;
        case TNodeKind::Aste:
            FixedChild(children, 0, mode, level);
            out_ += "^{";
            FixedChild(children, 1, mode, level);
            out_ += '}';
            break;
        case TNodeKind::Laiendamine:
        case TNodeKind::Murd:
        case TNodeKind::Taand:
            out_ += '{';
            FixedChild(children, 0, mode, level);
            out_ += node.Kind() == TNodeKind::Laiendamine ? '@'
                    : node.Kind() == TNodeKind::Murd      ? '/'
                    : node.GetInNumerator()                ? '#'
                                                           : '_';
            FixedChild(children, 1, mode, level);
            out_ += '}';
            break;
        case TNodeKind::Segaarv:
            FixedChild(children, 0, mode, level);
            FixedChild(children, 1, mode, level);
            break;
        case TNodeKind::Sulgavaldis: {
            const std::string& bracket = node.GetBracket();
            const char open = bracket == "(" ? '(' : bracket == "[" ? '[' : '\0';
            if (open != '\0') {
                out_ += open;
            }
            FixedChild(children, 0, mode, level);
            if (open != '\0') {
                out_ += open == '(' ? ')' : ']';
            }
            written = 1;
            break;
        }
        case TNodeKind::VorrandAction:
            FixedChild(children, 0, mode, level);
            out_ += '|';
            out_ += node.GetActionSign();
            FixedChild(children, 1, mode, level);
            break;
        default:
            throw EInternalError("expression node of an unknown class");
        }
        GatherRest(node, written, level);
    }

    std::string& out_;
    TConstraintCodes* codes_;
    const int base_;  // the depth of the recursive operations the walk runs in
    uint64_t containers_ = 0;
    uint64_t written_ = 0;
};

std::string TreeText(const TAvaldis& root, TTextMode mode, TConstraintCodes* codes)
{
    std::string text;
    TTextWriter(text, codes).WriteTree(root, mode);
    return text;
}

}  // namespace

std::string TAvaldis::GetText() const
{
    return TreeText(*this, TTextMode::Plain, nullptr);
}

std::string TAvaldis::TextWithEmptyBoxes() const
{
    return TreeText(*this, TTextMode::EmptyBoxes, nullptr);
}

std::string TAvaldis::TextWithFilledBoxes() const
{
    return TreeText(*this, TTextMode::FilledBoxes, nullptr);
}

std::string TAvaldis::TextWithFilledBoxes(TConstraintCodes& codes) const
{
    codes.clear();
    return TreeText(*this, TTextMode::FilledBoxes, &codes);
}

namespace {

// Kept out of the container accessors, so that they stay small enough to
// be inlined into the tree's operations.
[[noreturn, gnu::cold, gnu::noinline]] void RaiseNoChildren()
{
    throw EInvalidCast("expression node without children");
}

}  // namespace

TAvaldisContainer& TAvaldis::Container()
{
    if (auto* container = AsContainer())
        return *container;
    RaiseNoChildren();
}

const TAvaldisContainer& TAvaldis::Container() const
{
    if (auto* container = AsContainer())
        return *container;
    RaiseNoChildren();
}

// Typed accessors of the leaves.

const TSmartArv& TAvaldis::GetValue() const
{
    const auto& number = As<TArv>();
    if (!number.value_) {
        throw EInternalError("number placeholder without a value");
    }
    return *number.value_;
}

void TAvaldis::SetValue(const TSmartArv& value)
{
    As<TArv>().value_ = value;
    ForgetFacts();
}

void TAvaldis::UpdateNumberText()
{
    As<TArv>().UpdateText();
    BumpGeneration();
}

const std::string& TAvaldis::GetNumberText() const
{
    return As<TArv>().text_;
}

void TAvaldis::SetNumberText(std::string text)
{
    As<TArv>().text_ = std::move(text);
    BumpGeneration();
}

const std::string& TAvaldis::GetVariableName() const
{
    return As<TMuutuja>().name_;
}

void TAvaldis::SetVariableName(std::string name)
{
    As<TMuutuja>().name_ = std::move(name);
    BumpGeneration();
}

const std::string& TAvaldis::GetSign() const
{
    return As<TMark>().sign_;
}

void TAvaldis::SetSign(std::string sign)
{
    As<TMark>().sign_ = std::move(sign);
    ForgetFacts();
}

// Container operations.

TAvaldis* TAvaldis::AddChild(std::unique_ptr<TAvaldis> node)
{
    auto& children = Container().children_;
    if (!node) {
        throw EInternalError("no node to add");
    }
    ForgetFacts();
    node->parent_ = this;
    // Most containers have two to four children: one allocation for them
    // instead of a growth step per child.
    if (children.capacity() == 0)
        children.reserve(4);
    children.push_back(std::move(node));
    return children.back().get();
}

TAvaldis* TAvaldis::InsertChild(int index, std::unique_ptr<TAvaldis> node)
{
    auto& children = Container().children_;
    if (!node) {
        throw EInternalError("no node to insert");
    }
    if (index < 0 || index > static_cast<int>(children.size())) {
        throw ERangeError("child index out of range");
    }
    ChargeShift(children.size() - static_cast<size_t>(index));
    ForgetFacts();
    node->parent_ = this;
    return children.insert(children.begin() + index, std::move(node))->get();
}

std::unique_ptr<TAvaldis> TAvaldis::SetChild(int index, std::unique_ptr<TAvaldis> node)
{
    auto& children = Container().children_;
    const int count = static_cast<int>(children.size());
    if (index < 0 || index - count >= MaxChildGrowth) {
        throw ERangeError("child index out of range");
    }
    ForgetFacts();
    if (index >= count) {
        children.resize(static_cast<size_t>(index) + 1);
    }
    std::unique_ptr<TAvaldis> old = std::move(children[index]);
    if (old) {
        old->parent_ = nullptr;
        old->generation_ = NewGeneration();
    }
    if (node) {
        node->parent_ = this;
    }
    children[index] = std::move(node);
    return old;
}

void TAvaldis::RemoveChild(const TAvaldis* node)
{
    const int index = IndexOfChild(node);
    if (index >= 0) {
        DeleteChild(index);
    }
}

void TAvaldis::RemoveChildren(const std::vector<const TAvaldis*>& nodes)
{
    auto& children = Container().children_;
    if (nodes.size() <= 2) {
        for (const TAvaldis* node : nodes)
            RemoveChild(node);
        return;
    }
    TWorkBound::Charge(1 + (children.size() + nodes.size()) / 8);
    std::unordered_set<const TAvaldis*> doomed(nodes.begin(), nodes.end());
    doomed.erase(nullptr);
    ForgetFacts();
    TAvaldised kept;
    kept.reserve(children.size());
    TAvaldised removed;
    for (auto& child : children) {
        // Each node takes the first child identical to it.
        if (child != nullptr && doomed.erase(child.get()) > 0)
            removed.push_back(std::move(child));
        else
            kept.push_back(std::move(child));
    }
    children = std::move(kept);
}

void TAvaldis::DeleteChild(int index)
{
    auto& children = Container().children_;
    if (index >= 0 && index < static_cast<int>(children.size())) {
        ChargeShift(children.size() - static_cast<size_t>(index));
        ForgetFacts();
        std::unique_ptr<TAvaldis> doomed = std::move(children[index]);
        children.erase(children.begin() + index);
    }
}

std::unique_ptr<TAvaldis> TAvaldis::ExtractChild(int index)
{
    auto& children = Container().children_;
    if (index < 0 || index >= static_cast<int>(children.size())) {
        return nullptr;
    }
    ChargeShift(children.size() - static_cast<size_t>(index));
    ForgetFacts();
    std::unique_ptr<TAvaldis> node = std::move(children[index]);
    children.erase(children.begin() + index);
    if (node) {
        node->parent_ = nullptr;
        node->generation_ = NewGeneration();
    }
    return node;
}

int TAvaldis::ChildCount() const
{
    return static_cast<int>(Container().children_.size());
}

int TAvaldis::IndexOfChild(const TAvaldis* node) const
{
    const auto& children = Container().children_;
    for (size_t i = 0; i < children.size(); ++i) {
        if (children[i].get() == node) {
            TWorkBound::Charge(1 + i / 8);
            return static_cast<int>(i);
        }
    }
    TWorkBound::Charge(1 + children.size() / 8);
    return -1;
}

TAvaldis* TAvaldis::GetChild(int index) const
{
    const auto& children = Container().children_;
    if (index < 0 || index >= static_cast<int>(children.size())) {
        throw ERangeError("child index out of range");
    }
    return children[index].get();
}

TAvaldisRefs TAvaldis::GetChildren() const
{
    TWorkBound::Charge(1 + Container().children_.size());
    TAvaldisRefs result;
    result.reserve(Container().children_.size());
    for (const auto& child : Container().children_) {
        result.push_back(child.get());
    }
    return result;
}

// Fixed children of the container classes.

TAvaldis* TAvaldis::GetBase() const
{
    return As<TAste>().GetChild(0);
}

std::unique_ptr<TAvaldis> TAvaldis::SetBase(std::unique_ptr<TAvaldis> node)
{
    return As<TAste>().SetChild(0, std::move(node));
}

TAvaldis* TAvaldis::GetExponent() const
{
    return As<TAste>().GetChild(1);
}

std::unique_ptr<TAvaldis> TAvaldis::SetExponent(std::unique_ptr<TAvaldis> node)
{
    return As<TAste>().SetChild(1, std::move(node));
}

std::unique_ptr<TAvaldis> TAvaldis::SetExpandedExpression(std::unique_ptr<TAvaldis> node)
{
    return As<TLaiendamine>().SetChild(0, std::move(node));
}

TAvaldis* TAvaldis::GetExpansionFactor() const
{
    return As<TLaiendamine>().GetChild(1);
}

std::unique_ptr<TAvaldis> TAvaldis::SetExpansionFactor(std::unique_ptr<TAvaldis> node)
{
    return As<TLaiendamine>().SetChild(1, std::move(node));
}

TAvaldis* TAvaldis::GetNumerator() const
{
    return As<TMurd>().GetChild(0);
}

std::unique_ptr<TAvaldis> TAvaldis::SetNumerator(std::unique_ptr<TAvaldis> node)
{
    return As<TMurd>().SetChild(0, std::move(node));
}

TAvaldis* TAvaldis::GetDenominator() const
{
    return As<TMurd>().GetChild(1);
}

std::unique_ptr<TAvaldis> TAvaldis::SetDenominator(std::unique_ptr<TAvaldis> node)
{
    return As<TMurd>().SetChild(1, std::move(node));
}

TAvaldis* TAvaldis::GetWholePart() const
{
    return As<TSegaarv>().GetChild(0);
}

std::unique_ptr<TAvaldis> TAvaldis::SetWholePart(std::unique_ptr<TAvaldis> node)
{
    return As<TSegaarv>().SetChild(0, std::move(node));
}

TAvaldis* TAvaldis::GetFractionPart() const
{
    return As<TSegaarv>().GetChild(1);
}

std::unique_ptr<TAvaldis> TAvaldis::SetFractionPart(std::unique_ptr<TAvaldis> node)
{
    return As<TSegaarv>().SetChild(1, std::move(node));
}

TAvaldis* TAvaldis::GetInner() const
{
    return As<TSulgavaldis>().GetChild(0);
}

std::unique_ptr<TAvaldis> TAvaldis::SetInner(std::unique_ptr<TAvaldis> node)
{
    return As<TSulgavaldis>().SetChild(0, std::move(node));
}

const std::string& TAvaldis::GetBracket() const
{
    return As<TSulgavaldis>().bracket_;
}

void TAvaldis::SetBracket(std::string bracket)
{
    As<TSulgavaldis>().bracket_ = std::move(bracket);
    BumpGeneration();
}

TAvaldis* TAvaldis::GetReducedValue() const
{
    return As<TTaand>().GetChild(1);
}

bool TAvaldis::GetInNumerator() const
{
    return As<TTaand>().inNumerator_;
}

void TAvaldis::SetInNumerator(bool inNumerator)
{
    As<TTaand>().inNumerator_ = inNumerator;
    BumpGeneration();
}

TAvaldis* TAvaldis::GetLeftSide() const
{
    return As<TVorrand>().GetChild(0);
}

std::unique_ptr<TAvaldis> TAvaldis::SetLeftSide(std::unique_ptr<TAvaldis> node)
{
    return As<TVorrand>().SetChild(0, std::move(node));
}

TAvaldis* TAvaldis::GetRelation() const
{
    return As<TVorrand>().GetChild(1);
}

std::unique_ptr<TAvaldis> TAvaldis::SetRelation(std::unique_ptr<TAvaldis> node)
{
    return As<TVorrand>().SetChild(1, std::move(node));
}

TAvaldis* TAvaldis::GetRightSide() const
{
    return As<TVorrand>().GetChild(2);
}

std::unique_ptr<TAvaldis> TAvaldis::SetRightSide(std::unique_ptr<TAvaldis> node)
{
    return As<TVorrand>().SetChild(2, std::move(node));
}

TAvaldis* TAvaldis::GetActionOperand() const
{
    return As<TVorrandAction>().GetChild(1);
}

const std::string& TAvaldis::GetActionSign() const
{
    return As<TVorrandAction>().actionSign_;
}

void TAvaldis::SetActionSign(std::string sign)
{
    As<TVorrandAction>().actionSign_ = std::move(sign);
    BumpGeneration();
}

// ---------------------------------------------------------------- leaves

std::unique_ptr<TArv> TArv::CreateFromValue(TSmartArv value)
{
    auto number = std::make_unique<TArv>();
    number->text_ = value.ToDecimalString();
    number->value_ = value;
    return number;
}

std::unique_ptr<TArv> TArv::CreateFromText(std::string text)
{
    auto number = std::make_unique<TArv>();
    number->value_ = TSmartArv::CreateFromText(text);
    number->text_ = std::move(text);
    return number;
}

std::unique_ptr<TArv> TArv::CreateFromInt64(int64_t n)
{
    auto number = std::make_unique<TArv>();
    number->value_ = TSmartArv::CreateFromInt64(n);
    number->text_ = std::to_string(n);
    return number;
}

void TArv::UpdateText()
{
    if (!value_) {
        throw EInternalError("number placeholder without a value");
    }
    text_ = value_->ToDecimalString();
}

TSmartArv TArv::ComputeValue() const
{
    if (!value_) {
        RaiseNotNumeric();
    }
    return *value_;
}

std::unique_ptr<TAvaldis> TArv::Clone() const
{
    auto copy = CloneBase(*this);
    copy->value_ = value_;
    copy->text_ = text_;
    return copy;
}

std::unique_ptr<TMuutuja> TMuutuja::CreateFromName(std::string letter)
{
    auto variable = std::make_unique<TMuutuja>();
    variable->name_ = std::move(letter);
    return variable;
}

TSmartArv TMuutuja::ComputeValue() const
{
    return TSmartArv::CreateFromInt64(1);
}

std::unique_ptr<TAvaldis> TMuutuja::Clone() const
{
    auto copy = CloneBase(*this);
    copy->name_ = name_;
    return copy;
}

std::unique_ptr<TMark> TMark::CreateFromSign(std::string sign)
{
    auto mark = std::make_unique<TMark>();
    mark->sign_ = std::move(sign);
    return mark;
}

bool TMark::IsRelation() const
{
    // Asked of every mark by the numeric tests of each search: read by its
    // characters rather than compared with each sign in turn.
    if (sign_.size() == 1)
        return sign_[0] == '=' || sign_[0] == '<' || sign_[0] == '>';
    return sign_.size() == 2 && sign_[1] == '=' && (sign_[0] == '<' || sign_[0] == '>');
}

std::unique_ptr<TAvaldis> TMark::Clone() const
{
    auto copy = CloneBase(*this);
    copy->sign_ = sign_;
    return copy;
}

// ---------------------------------------------------------------- containers

namespace {

// Asks for the memory of the children (their class and their own children
// lists) before the walk reaches them: the nodes of a tree lie apart in
// memory, and a walk that waits for each one in turn is as slow as memory.
void PrefetchChildren(const TAvaldised& children)
{
    for (const auto& child : children) {
        if (!child)
            continue;
        const char* node = reinterpret_cast<const char*>(child.get());
        __builtin_prefetch(node);
        __builtin_prefetch(node + 64);
    }
}

// How many container destructors run nested on this thread.
thread_local int destructorDepth = 0;

// Deeper than this, a tree is taken apart level by level.
constexpr int MaxNestedDestructors = 64;

}  // namespace

TAvaldisContainer::~TAvaldisContainer()
{
    if (destructorDepth < MaxNestedDestructors) {
        // A shallow tree: the children's destructors free their own
        // subtrees, last to first.
        ++destructorDepth;
        PrefetchChildren(children_);
        while (!children_.empty())
            children_.pop_back();
        --destructorDepth;
        return;
    }
    // A deep tree is taken apart level by level instead of by nested destructors.
    TAvaldised pending = std::move(children_);
    while (!pending.empty()) {
        std::unique_ptr<TAvaldis> node = std::move(pending.back());
        pending.pop_back();
        if (node) {
            if (TAvaldisContainer* container = node->AsContainer()) {
                for (auto& child : container->children_) {
                    pending.push_back(std::move(child));
                }
                container->children_.clear();
            }
        }
    }
}

void TAvaldisContainer::CopyTo(TAvaldis& target) const
{
    TAvaldis::CopyTo(target);
    DepthGuard guard;
    auto& targetChildren = target.Container().children_;
    targetChildren.reserve(targetChildren.size() + children_.size());
    for (const auto& child : children_) {
        if (child) {
            target.AddChild(child->Clone());
        } else {
            targetChildren.push_back(nullptr);
        }
    }
}

bool TAvaldisContainer::ComputeHasPendingOperation() const
{
    DepthGuard guard;
    for (const auto& child : children_) {
        if (child && child->HasPendingOperation()) {
            return true;
        }
    }
    return false;
}

bool TAvaldisContainer::ChildrenInTextOrder() const
{
    const bool remembered = factsPass_ != 0 && factsPass_ == TTreeFactsPass::ActiveId();
    if (remembered && (facts_ & OrderKnown) != 0)
        return (facts_ & OrderYes) != 0;
    TWorkBound::Charge(1 + children_.size());
    bool ordered = true;
    for (std::size_t i = 0; i < children_.size() && ordered; ++i) {
        const TAvaldis* child = children_[i].get();
        ordered = child != nullptr && child->startPos_ <= child->endPos_
                  && (i == 0 || children_[i - 1]->endPos_ <= child->startPos_);
    }
    if (remembered)
        facts_ |= ordered ? OrderKnown | OrderYes : OrderKnown;
    return ordered;
}

TSelections TAvaldisContainer::GetSelections() const
{
    if (Selected()) {
        return TAvaldis::GetSelections();
    }
    DepthGuard guard;
    TSelections result;
    for (const auto& child : children_) {
        if (child) {
            TSelections part = child->GetSelections();
            result.insert(result.end(), part.begin(), part.end());
        }
    }
    return result;
}

namespace {

// Appends the marked nodes inside container, which is not marked itself, in
// text order; a marked node stops the descent. One list for the whole walk
// and no call for a leaf that is not marked.
void CollectSelected(const TAvaldisContainer& container, TAvaldisRefs& out)
{
    DepthGuard guard;
    PrefetchChildren(container.Children());
    for (const auto& child : container.Children()) {
        if (!child)
            continue;
        if (child->Selected())
            out.push_back(child.get());
        else if (const TAvaldisContainer* inner = child->AsContainer())
            CollectSelected(*inner, out);
    }
}

}  // namespace

TAvaldisRefs TAvaldisContainer::GetSelected() const
{
    if (Selected()) {
        return TAvaldis::GetSelected();
    }
    TAvaldisRefs result;
    CollectSelected(*this, result);
    return result;
}

bool TAvaldisContainer::ComputeIsNumeric() const
{
    DepthGuard guard;
    for (const auto& child : children_) {
        if (child && !child->IsNumeric()) {
            return false;
        }
    }
    return true;
}

TConstraintCodes TAvaldisContainer::GetConstraintCodes() const
{
    TConstraintCodes result = TAvaldis::GetConstraintCodes();
    if (ConstraintCode == BracketBoxConstraintCode && Is<TSulgavaldis>()) {
        result.push_back(static_cast<uint8_t>(ConstraintCode));  // the closing bracket's box
    }
    DepthGuard guard;
    for (const auto& child : children_) {
        if (child) {
            TConstraintCodes part = child->GetConstraintCodes();
            result.insert(result.end(), part.begin(), part.end());
        }
    }
    return result;
}

TAvaldisRefs TAvaldisContainer::GetConstrained() const
{
    TAvaldisRefs result = TAvaldis::GetConstrained();
    if (ConstraintCode == BracketBoxConstraintCode && Is<TSulgavaldis>()) {
        result.push_back(const_cast<TAvaldisContainer*>(this));
    }
    DepthGuard guard;
    for (const auto& child : children_) {
        if (child) {
            TAvaldisRefs part = child->GetConstrained();
            result.insert(result.end(), part.begin(), part.end());
        }
    }
    return result;
}

const TAvaldis* ChildAtOrNull(const TAvaldis& node, std::size_t index)
{
    const TAvaldisContainer* container = node.AsContainer();
    if (container == nullptr || index >= container->Children().size())
        return nullptr;
    return container->Children()[index].get();
}

std::size_t ChildrenOf(const TAvaldis& node)
{
    const TAvaldisContainer* container = node.AsContainer();
    return container != nullptr ? container->Children().size() : 0;
}

bool IsMarkOf(const TAvaldis* node, const char* sign)
{
    return node != nullptr && node->Is<TMark>() && node->GetSign() == sign;
}

const TAvaldis& WithoutLeadingMinus(const TAvaldis& node)
{
    if (node.Is<TKorJag>() && ChildrenOf(node) == 2 && IsMarkOf(ChildAtOrNull(node, 0), "-")
        && ChildAtOrNull(node, 1) != nullptr)
        return *ChildAtOrNull(node, 1);
    return node;
}

std::optional<int64_t> DigitsInteger(const TAvaldis* node)
{
    if (node == nullptr || !node->Is<TArv>() || node->GetNumberText().find_first_of(",.") != std::string::npos)
        return std::nullopt;
    const std::optional<TSmartArv>& value = node->As<TArv>().OptionalValue();
    if (!value || !value->IsInteger())
        return std::nullopt;
    return value->Numerator;
}

bool IsRelationOfSides(const TAvaldis& node)
{
    return node.Is<TVorrand>() && ChildrenOf(node) == 3 && ChildAtOrNull(node, 0) != nullptr
           && ChildAtOrNull(node, 2) != nullptr && ChildAtOrNull(node, 1) != nullptr
           && ChildAtOrNull(node, 1)->Is<TMark>();
}

bool IsProductOfZero(const TAvaldis& node)
{
    const TAvaldis& product = WithoutLeadingMinus(node);
    if (!product.Is<TKorJag>())
        return false;
    const std::size_t count = ChildrenOf(product);
    for (std::size_t i = 0; i < count; ++i) {
        const std::optional<int64_t> factor = DigitsInteger(ChildAtOrNull(product, i));
        if (factor && *factor == 0)
            return true;
    }
    return false;
}

TAvaldis* TAvaldisContainer::ChildOrNull(int index) const
{
    if (index < 0 || index >= static_cast<int>(children_.size())) {
        return nullptr;
    }
    return children_[index].get();
}

TSmartArv TAvaldisContainer::ChildValue(int index) const
{
    const TAvaldis* child = ChildOrNull(index);
    if (!child) {
        RaiseNotNumeric();
    }
    DepthGuard guard;
    return child->Evaluate();
}

void TAvaldisContainer::PromoteMarks()
{
    if (children_.empty()) {
        return;
    }
    // Marks are mostly made from left to right: the last child tells at
    // once that not every child is marked yet.
    if (!children_.back() || !children_.back()->Selected()) {
        return;
    }
    for (const auto& child : children_) {
        if (!child || !child->Selected()) {
            return;
        }
    }
    for (const auto& child : children_) {
        child->selected_ = false;
    }
    selected_ = true;
    BumpGeneration();
}

std::unique_ptr<TAvaldis> TAritms::Clone() const
{
    return CloneBase(*this);
}

std::unique_ptr<TAste> TAste::CreateFromParts(std::unique_ptr<TAvaldis> base,
                                              std::unique_ptr<TAvaldis> exponent)
{
    auto power = std::make_unique<TAste>();
    power->AddChild(std::move(base));
    power->AddChild(std::move(exponent));
    return power;
}

TSmartArv TAste::ComputeValue() const
{
    // The exponent keeps its sign: 2^{-3} is 1/8.
    TSmartArv value = ChildValue(0);
    value.Power(ChildValue(1));
    return value;
}

std::unique_ptr<TAvaldis> TAste::Clone() const
{
    return CloneBase(*this);
}

TSmartArv TKorJag::ComputeValue() const
{
    const auto& children = Children();
    TSmartArv result = TSmartArv::CreateFromInt64(1);
    size_t first = 0;
    bool negative = false;
    if (!children.empty() && children[0] && children[0]->Is<TMark>()) {
        negative = children[0]->GetSign() == "-";
        first = 1;
    }
    bool multiply = true;
    for (size_t i = first; i < children.size(); ++i) {
        const TAvaldis* child = children[i].get();
        if (child && child->Is<TMark>()) {
            multiply = child->GetSign() == "*";
        } else if (multiply) {
            result.Mul(ChildValue(static_cast<int>(i)));
        } else {
            result.Divide(ChildValue(static_cast<int>(i)));
        }
    }
    if (negative) {
        result.Negate();
    }
    return result;
}

std::unique_ptr<TAvaldis> TKorJag::Clone() const
{
    return CloneBase(*this);
}

std::unique_ptr<TAvaldis> TLaiendamine::Clone() const
{
    return CloneBase(*this);
}

std::unique_ptr<TMurd> TMurd::CreateFromValue(const TSmartArv& value)
{
    int64_t numerator = value.Numerator;
    int64_t denominator = value.Denominator;
    if (denominator < 0) {
        numerator = CheckedNegate(numerator);
        denominator = CheckedNegate(denominator);
    }
    auto fraction = std::make_unique<TMurd>();
    fraction->AddChild(TArv::CreateFromInt64(numerator));
    fraction->AddChild(TArv::CreateFromInt64(denominator));
    return fraction;
}

TSmartArv TMurd::ComputeValue() const
{
    TSmartArv value = ChildValue(0);
    value.Divide(ChildValue(1));
    return value;
}

std::unique_ptr<TAvaldis> TMurd::Clone() const
{
    return CloneBase(*this);
}

std::unique_ptr<TSegaarv> TSegaarv::CreateFromValue(const TSmartArv& value)
{
    TSmartArv remainder = value;
    const TSmartArv whole = remainder.ExtractIntegerPart();
    auto mixed = std::make_unique<TSegaarv>();
    mixed->AddChild(TArv::CreateFromInt64(whole.Numerator));
    mixed->AddChild(TMurd::CreateFromValue(remainder));
    return mixed;
}

TSmartArv TSegaarv::ComputeValue() const
{
    TSmartArv value = ChildValue(0);
    value.Add(ChildValue(1));
    return value;
}

std::unique_ptr<TAvaldis> TSegaarv::Clone() const
{
    return CloneBase(*this);
}

TSmartArv TSulgavaldis::ComputeValue() const
{
    return ChildValue(0);
}

std::unique_ptr<TAvaldis> TSulgavaldis::Clone() const
{
    auto copy = CloneBase(*this);
    copy->bracket_ = bracket_;
    return copy;
}

TSmartArv TSumVah::ComputeValue() const
{
    TSmartArv sum;
    for (int i = 0; i < ChildCount(); ++i) {
        sum.Add(ChildValue(i));
    }
    return sum;
}

std::unique_ptr<TAvaldis> TSumVah::Clone() const
{
    return CloneBase(*this);
}

std::unique_ptr<TAvaldis> TSysteem::Clone() const
{
    return CloneBase(*this);
}

std::unique_ptr<TAvaldis> TTaand::Clone() const
{
    auto copy = CloneBase(*this);
    copy->inNumerator_ = inNumerator_;
    return copy;
}

std::unique_ptr<TAvaldis> TVorrand::Clone() const
{
    return CloneBase(*this);
}

std::unique_ptr<TAvaldis> TVorrandAction::Clone() const
{
    auto copy = CloneBase(*this);
    copy->actionSign_ = actionSign_;
    return copy;
}

// ---------------------------------------------------------------- free functions

bool IsAncestor(const TAvaldis* p, const TAvaldis* x)
{
    for (const TAvaldis* node = x ? x->Parent() : nullptr;; node = node->Parent()) {
        if (node == p) {
            return true;
        }
        if (!node) {
            return false;
        }
    }
}

TAvaldis* CommonAncestor(const TAvaldis* a, const TAvaldis* b)
{
    while (a && b) {
        if (IsAncestor(a->Parent(), b)) {
            return a->Parent();
        }
        if (IsAncestor(b->Parent(), a)) {
            return b->Parent();
        }
        a = a->Parent();
        b = b->Parent();
    }
    return nullptr;
}

}  // namespace kolvik
