#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "model/Arithmetic.h"
#include "model/CommonTypes.h"
#include "model/Exception.h"
#include "model/WorkBound.h"

namespace kolvik {

// The expression tree. Every expression, relation, system of relations and
// pending both-sides action is a tree of TAvaldis nodes: numbers, variables and
// signs are leaves, everything else is a container that owns its children.
//
// Conventions of the C++ form:
// - A container owns its children (TAvaldised); a child's Parent() is a plain
//   back pointer that every adding, replacing and removing operation keeps
//   right. A node outside any tree has no parent.
// - Functions that hand out a new node or tree return std::unique_ptr; the
//   caller owns it. Lists of nodes returned by queries (TAvaldisRefs) do not
//   own their nodes.
// - Constness is shallow: a const node still hands out its children as plain
//   pointers, as a tree of objects does.
// - A typed accessor used on a node of another class raises EInvalidCast; a
//   child index out of range raises ERangeError. Trees deeper than
//   MaxTreeDepth make the recursive operations raise EInternalError instead of
//   exhausting the stack (the parser never builds such a tree); freeing a tree
//   never recurses.

class TAvaldis;
class TAvaldisContainer;
namespace avaldis_internal {
struct TNewNodeSpan;
}

namespace avaldis_internal {

// Blocks of up to KeptBlockBytes bytes from the thread's lists of freed node
// memory (the same lists TAvaldis::operator new draws from); larger ones
// from the ordinary heap. A block is given back with the size it was taken
// with.
inline constexpr std::size_t KeptBlockBytes = 256;
void* TakeBlock(std::size_t bytes);
void GiveBlock(void* block, std::size_t bytes) noexcept;

// The allocator of the children lists: every parsed or copied container
// has one, so their buffers are kept for reuse as the nodes are.
template <class T>
struct TChildListAllocator {
    using value_type = T;
    TChildListAllocator() = default;
    template <class U>
    TChildListAllocator(const TChildListAllocator<U>&) noexcept
    {
    }
    T* allocate(std::size_t n)
    {
        if (n > KeptBlockBytes / sizeof(T))
            return std::allocator<T>().allocate(n);
        return static_cast<T*>(TakeBlock(n * sizeof(T)));
    }
    void deallocate(T* block, std::size_t n) noexcept
    {
        if (n > KeptBlockBytes / sizeof(T))
            std::allocator<T>().deallocate(block, n);
        else
            GiveBlock(block, n * sizeof(T));
    }
    template <class U>
    bool operator==(const TChildListAllocator<U>&) const noexcept
    {
        return true;
    }
};

}  // namespace avaldis_internal

// owned: the children of a container
using TAvaldised =
    std::vector<std::unique_ptr<TAvaldis>, avaldis_internal::TChildListAllocator<std::unique_ptr<TAvaldis>>>;
using TAvaldisRefs = std::vector<TAvaldis*>;                // not owned: results of queries

// The class of a node, so that a class test is one comparison. The container
// classes follow the leaves.
enum class TNodeKind : uint8_t {
    Arv,
    Muutuja,
    Mark,
    Aritms,
    Aste,
    KorJag,
    Laiendamine,
    Murd,
    Segaarv,
    Sulgavaldis,
    SumVah,
    Systeem,
    Taand,
    Vorrand,
    VorrandAction,
};

inline constexpr bool IsContainerKind(TNodeKind kind)
{
    return kind >= TNodeKind::Aritms;
}

// Constraint code of an ordinary node; any other value makes the node an input box.
inline constexpr int32_t NoConstraintCode = 4;
// Constraint code that makes the two brackets of a bracket group boxes of their own.
inline constexpr int32_t BracketBoxConstraintCode = 23;

// The deepest tree (counted in node levels) the recursive operations accept.
inline constexpr int MaxTreeDepth = 2000;
// The most empty places one SetChild call may add.
inline constexpr int MaxChildGrowth = 1024;

// The marked stretch is no sub-expression of the tree.
class ESelectException : public Exception {
public:
    using Exception::Exception;
};

// The marked stretch is a correct expression by itself but breaks the order of
// operations of the tree (2+3 marked in 12+3).
class EOrderException : public Exception {
public:
    using Exception::Exception;
};

class TAvaldis {
public:
    // The box code; a node whose code is not NoConstraintCode is an input
    // box. Only the checks of a typed result read it, never a rule's
    // search, a final check or a strategy, so it is no part of the tree's
    // stamp (TreeStamp).
    int32_t ConstraintCode = NoConstraintCode;

    TAvaldis(const TAvaldis&) = delete;
    TAvaldis& operator=(const TAvaldis&) = delete;
    virtual ~TAvaldis() = default;

    // Nodes are made and freed in great numbers (every copy, every parsed
    // step): their memory is kept for reuse on the thread that frees it.
    static void* operator new(std::size_t size);
    static void operator delete(void* block, std::size_t size) noexcept;

    // The container that holds this node; nullptr for a root.
    TAvaldis* Parent() const { return parent_; }

    // Which tree the node is in and how far that tree has been edited: its
    // root and the root's generation. Every generation is drawn from one
    // counter that only grows (NewGeneration): a node gets one when it is
    // made and when it is taken out of its tree (then it is a root of its
    // own), and a tree's root gets one at every change made through the
    // tree's operations (adding, inserting, replacing, removing or
    // extracting a child, setting a number's value or text, a variable's
    // name, a sign, a mark or the span of any node, the root's own too),
    // wherever in the tree it is made. So a stamp never comes back: not for
    // a tree put into another, changed there and taken out again, nor for a
    // tree made where a freed one stood. What is remembered about a tree
    // (the facts pass's whole-tree results, the step memo) records the
    // stamp and holds only while the stamp is the same, so it may depend on
    // anything the tree's operations write (the searches read marks and
    // spans) but not on box codes, which are no part of the stamp.
    struct TTreeStamp {
        const TAvaldis* Root = nullptr;
        uint64_t Generation = 0;
        bool operator==(const TTreeStamp&) const = default;
    };
    TTreeStamp TreeStamp() const
    {
        const TAvaldis* node = this;
        while (node->parent_ != nullptr)
            node = node->parent_;
        return {node, node->generation_};
    }

    // The node's class.
    TNodeKind Kind() const { return kind_; }

    // The node's span: its first character in the text without "?" marks,
    // 0-based, and the place just after its last character. A new span
    // gives the tree a new generation (the root's span as well: the places
    // a search finds are read from spans); in a node with a parent it also
    // makes the parent forget whether its children stand in text order.
    int32_t StartPos() const { return startPos_; }
    int32_t EndPos() const { return endPos_; }
    void SetStartPos(int32_t pos)
    {
        if (pos != startPos_)
            SpanChanged();
        startPos_ = pos;
    }
    void SetEndPos(int32_t pos)
    {
        if (pos != endPos_)
            SpanChanged();
        endPos_ = pos;
    }

    // The node is marked (a marked container stands for all it holds). A
    // mark set or taken away gives the tree a new generation: rule searches,
    // and so the final checks and strategies, read marks.
    bool Selected() const { return selected_; }
    void SetSelected(bool selected)
    {
        if (selected != selected_) {
            selected_ = selected;
            BumpGeneration();
        }
    }

    // Class tests and checked conversion (EInvalidCast on another class). A
    // node class names its own kind (NodeKind), so the test of it is one
    // comparison; a class derived from a node class without a kind of its own
    // is tested by its dynamic type.
    template <class T>
    bool Is() const
    {
        if constexpr (std::is_same_v<T, TAvaldis>) {
            return true;
        } else if constexpr (std::is_same_v<T, TAvaldisContainer>) {
            return IsContainerKind(kind_);
        } else if constexpr (HasOwnKind<T>()) {
            return kind_ == T::NodeKind;
        } else {
            return dynamic_cast<const T*>(this) != nullptr;
        }
    }
    template <class T>
    T& As()
    {
        if (Is<T>()) {
            return static_cast<T&>(*this);
        }
        throw EInvalidCast("expression node of another class");
    }
    template <class T>
    const T& As() const
    {
        if (Is<T>()) {
            return static_cast<const T&>(*this);
        }
        throw EInvalidCast("expression node of another class");
    }

    // --- Virtual operations ---

    // Copies StartPos, EndPos, Selected and ConstraintCode into target (not the
    // parent); a container also appends a clone of each child to target.
    // target is a node just made (Clone's), whose stamp nothing has recorded
    // yet: it gets no new generation.
    virtual void CopyTo(TAvaldis& target) const;
    // An expansion, reduction or both-sides action is written but not carried
    // out. Remembered as IsNumeric is.
    bool HasPendingOperation() const;
    // The class-specific part of marking; raises ESelectException. Callers use
    // SelectChild, which adds the diagnosis of a failed marking.
    virtual void Select(TSelection selection) = 0;
    // Spans / nodes of the marked nodes in text order; a marked node stops the descent.
    virtual TSelections GetSelections() const;
    virtual TAvaldisRefs GetSelected() const;
    // No variable and no relation inside. Remembered for the node while a
    // facts pass over its tree is active (TTreeFactsPass).
    bool IsNumeric() const;
    // The exact value; a variable counts as 1. Raises EArithmException. The
    // value (or the exception) is remembered as IsNumeric is.
    TSmartArv Evaluate() const;
    // A deep copy with the same spans, marks and constraint codes; no parent.
    virtual std::unique_ptr<TAvaldis> Clone() const = 0;
    // One code per input box in text order (a code-23 bracket group twice),
    // and the box nodes in the same order.
    virtual TConstraintCodes GetConstraintCodes() const;
    virtual TAvaldisRefs GetConstrained() const;

    // The linear notation; with every box as "??"; with every box's text between "?" marks.
    std::string GetText() const;
    std::string TextWithEmptyBoxes() const;
    std::string TextWithFilledBoxes() const;
    // TextWithFilledBoxes, with GetConstraintCodes in codes, in one walk
    // over the tree; the work is charged as the two charge it one after
    // the other.
    std::string TextWithFilledBoxes(TConstraintCodes& codes) const;

    // --- Typed accessors ---

    // TArv. GetValue raises EInternalError for a number placeholder without
    // value. The setters of this group change the tree (TreeStamp).
    const TSmartArv& GetValue() const;
    void SetValue(const TSmartArv& value);  // the text is not updated
    void UpdateNumberText();                // text := the exact decimal text of the value
    const std::string& GetNumberText() const;
    void SetNumberText(std::string text);
    // TMuutuja
    const std::string& GetVariableName() const;
    void SetVariableName(std::string name);
    // TMark
    const std::string& GetSign() const;
    void SetSign(std::string sign);

    // TAvaldisContainer. Adding a nullptr raises EInternalError; SetChild
    // accepts one and leaves the place empty. An empty place (made by SetChild)
    // is read back as nullptr.
    TAvaldis* AddChild(std::unique_ptr<TAvaldis> node);
    TAvaldis* InsertChild(int index, std::unique_ptr<TAvaldis> node);  // 0 <= index <= count
    // Stores node at index, growing the list with empty places when it is
    // shorter (by at most MaxChildGrowth places, else ERangeError); returns the
    // node that was there, if any (the caller decides its fate).
    std::unique_ptr<TAvaldis> SetChild(int index, std::unique_ptr<TAvaldis> node);
    void RemoveChild(const TAvaldis* node);  // frees the first child identical to node
    // RemoveChild of each of the nodes, in one pass over the children.
    void RemoveChildren(const std::vector<const TAvaldis*>& nodes);
    void DeleteChild(int index);             // nothing for an index out of range
    // Removes child index and hands it over with no parent; nullptr for an index out of range.
    std::unique_ptr<TAvaldis> ExtractChild(int index);
    int ChildCount() const;
    int IndexOfChild(const TAvaldis* node) const;  // -1 when absent
    TAvaldis* GetChild(int index) const;           // ERangeError out of range
    TAvaldisRefs GetChildren() const;

    // Fixed children of the container classes (child i through GetChild / SetChild).
    TAvaldis* GetBase() const;  // TAste 0
    std::unique_ptr<TAvaldis> SetBase(std::unique_ptr<TAvaldis> node);
    TAvaldis* GetExponent() const;  // TAste 1
    std::unique_ptr<TAvaldis> SetExponent(std::unique_ptr<TAvaldis> node);
    std::unique_ptr<TAvaldis> SetExpandedExpression(std::unique_ptr<TAvaldis> node);  // TLaiendamine 0
    TAvaldis* GetExpansionFactor() const;                                              // TLaiendamine 1
    std::unique_ptr<TAvaldis> SetExpansionFactor(std::unique_ptr<TAvaldis> node);
    TAvaldis* GetNumerator() const;  // TMurd 0
    std::unique_ptr<TAvaldis> SetNumerator(std::unique_ptr<TAvaldis> node);
    TAvaldis* GetDenominator() const;  // TMurd 1
    std::unique_ptr<TAvaldis> SetDenominator(std::unique_ptr<TAvaldis> node);
    TAvaldis* GetWholePart() const;  // TSegaarv 0
    std::unique_ptr<TAvaldis> SetWholePart(std::unique_ptr<TAvaldis> node);
    TAvaldis* GetFractionPart() const;  // TSegaarv 1
    std::unique_ptr<TAvaldis> SetFractionPart(std::unique_ptr<TAvaldis> node);
    TAvaldis* GetInner() const;  // TSulgavaldis 0
    std::unique_ptr<TAvaldis> SetInner(std::unique_ptr<TAvaldis> node);
    const std::string& GetBracket() const;  // TSulgavaldis
    void SetBracket(std::string bracket);
    TAvaldis* GetReducedValue() const;  // TTaand 1
    bool GetInNumerator() const;  // TTaand
    void SetInNumerator(bool inNumerator);
    TAvaldis* GetLeftSide() const;  // TVorrand 0
    std::unique_ptr<TAvaldis> SetLeftSide(std::unique_ptr<TAvaldis> node);
    TAvaldis* GetRelation() const;  // TVorrand 1
    std::unique_ptr<TAvaldis> SetRelation(std::unique_ptr<TAvaldis> node);
    TAvaldis* GetRightSide() const;  // TVorrand 2
    std::unique_ptr<TAvaldis> SetRightSide(std::unique_ptr<TAvaldis> node);
    TAvaldis* GetActionOperand() const;  // TVorrandAction 1
    const std::string& GetActionSign() const;  // TVorrandAction
    void SetActionSign(std::string sign);

    // nullptr for a leaf.
    TAvaldisContainer* AsContainer();
    const TAvaldisContainer* AsContainer() const;

protected:
    // Every node made (and freed again) is two units of work (TWorkBound).
    explicit TAvaldis(TNodeKind kind) : kind_(kind), generation_(NewGeneration()) { TWorkBound::Charge(2); }

    // What IsNumeric, Evaluate and HasPendingOperation answer when nothing is
    // remembered.
    virtual bool ComputeIsNumeric() const = 0;
    virtual bool ComputeHasPendingOperation() const;
    virtual TSmartArv ComputeValue() const;
    // The tree changes at this node: what is remembered about it and about
    // its ancestors is forgotten, and the tree gets a new generation.
    void ForgetFacts();
    // The tree changes without any fact of a node changing: it only gets a
    // new generation.
    void BumpGeneration();

private:
    friend class TAvaldisContainer;
    TAvaldisContainer& Container();
    const TAvaldisContainer& Container() const;

    // T declares the kind of its own class.
    template <class T>
    static constexpr bool HasOwnKind()
    {
        if constexpr (requires { T::NodeKind; typename T::TKindClass; }) {
            return std::is_same_v<typename T::TKindClass, T>;
        } else {
            return false;
        }
    }

    friend class TTreeFactsPass;
    friend struct avaldis_internal::TNewNodeSpan;

    // A span of this node is about to change.
    void SpanChanged()
    {
        if (parent_ != nullptr)
            ParentForgetsOrder();
        else
            generation_ = NewGeneration();
    }
    // The parent forgets the order of its children; the tree gets a new
    // generation.
    void ParentForgetsOrder();

    // The next value of the generation counter. The values are handed out
    // to each thread in blocks taken from one process-wide counter, so no
    // value is given twice on any thread.
    static uint64_t NewGeneration()
    {
        TGenerationBlock& block = generationBlock_;
        if (block.Next == block.End)
            TakeGenerationBlock();
        return block.Next++;
    }
    struct TGenerationBlock {
        uint64_t Next;
        uint64_t End;
    };
    static void TakeGenerationBlock();
    static constinit inline thread_local TGenerationBlock generationBlock_ = {0, 0};

    int32_t startPos_ = 0;
    int32_t endPos_ = 0;
    TAvaldis* parent_ = nullptr;
    const TNodeKind kind_;
    bool selected_ = false;
    // Facts remembered during the facts pass of this id (0: none). A clone
    // starts without any.
    mutable uint8_t facts_ = 0;
    mutable uint32_t factsError_ = 0;  // the pass's error list index of a remembered exception
    mutable uint64_t factsPass_ = 0;
    uint64_t generation_;  // of the tree, when the node is its root
    mutable TSmartArv factsValue_;
};


// --- Leaves ---

// A number: its exact value and its text as written (with the process-wide
// decimal separator). A placeholder made by the plain constructor has no
// value and an empty text; it prints as the empty text and evaluating it
// raises EArithmException.
class TArv : public TAvaldis {
public:
    static constexpr TNodeKind NodeKind = TNodeKind::Arv;
    using TKindClass = TArv;
    TArv() : TAvaldis(NodeKind) {}

    // The value, none for a placeholder (GetValue raises for it).
    const std::optional<TSmartArv>& OptionalValue() const { return value_; }

    // Text := the exact decimal text of value (raises for an infinite decimal).
    static std::unique_ptr<TArv> CreateFromValue(TSmartArv value);
    // Value := TSmartArv::CreateFromText(text); the text is kept as given.
    static std::unique_ptr<TArv> CreateFromText(std::string text);
    static std::unique_ptr<TArv> CreateFromInt64(int64_t n);

    void Select(TSelection selection) override;
    std::unique_ptr<TAvaldis> Clone() const override;

protected:
    bool ComputeIsNumeric() const override { return true; }
    TSmartArv ComputeValue() const override;

private:
    friend class TAvaldis;
    void UpdateText();

    std::optional<TSmartArv> value_;
    std::string text_;
};

// A variable: one letter "a".."z". Evaluates to 1.
class TMuutuja : public TAvaldis {
public:
    static constexpr TNodeKind NodeKind = TNodeKind::Muutuja;
    using TKindClass = TMuutuja;
    TMuutuja() : TAvaldis(NodeKind) {}

    static std::unique_ptr<TMuutuja> CreateFromName(std::string letter);

    void Select(TSelection selection) override;
    std::unique_ptr<TAvaldis> Clone() const override;

protected:
    bool ComputeIsNumeric() const override { return false; }
    TSmartArv ComputeValue() const override;

private:
    friend class TAvaldis;
    std::string name_;
};

// A sign, operator or relation: "+", "-", "*", ":", "=", "<", ">", "<=", ">=",
// or empty (prints nothing).
class TMark : public TAvaldis {
public:
    static constexpr TNodeKind NodeKind = TNodeKind::Mark;
    using TKindClass = TMark;
    TMark() : TAvaldis(NodeKind) {}

    static std::unique_ptr<TMark> CreateFromSign(std::string sign);
    bool IsRelation() const;

    void Select(TSelection selection) override;
    std::unique_ptr<TAvaldis> Clone() const override;

protected:
    bool ComputeIsNumeric() const override { return !IsRelation(); }

private:
    friend class TAvaldis;
    std::string sign_;
};

// --- Containers ---

class TAvaldisContainer : public TAvaldis {
public:
    ~TAvaldisContainer() override;  // frees the subtree without recursion

    const TAvaldised& Children() const { return children_; }

    void CopyTo(TAvaldis& target) const override;
    TSelections GetSelections() const override;
    TAvaldisRefs GetSelected() const override;
    TConstraintCodes GetConstraintCodes() const override;
    TAvaldisRefs GetConstrained() const override;

protected:
    explicit TAvaldisContainer(TNodeKind kind) : TAvaldis(kind) {}

    bool ComputeIsNumeric() const override;
    bool ComputeHasPendingOperation() const override;
    // The children stand in text order: each one's span ends before the next
    // one's begins, and none is missing. Remembered during a facts pass.
    bool ChildrenInTextOrder() const;

    // Child i, or nullptr when there is none (used where a missing child is tolerated).
    TAvaldis* ChildOrNull(int index) const;
    // The value of child i; a missing child has no value.
    TSmartArv ChildValue(int index) const;
    // The marks of all children move to the container once every child is marked.
    void PromoteMarks();
    // Marking shared by several classes: the children that overlap the stretch
    // (sums, products); one of two children (fractions, mixed numbers,
    // relations); a child or a run of children between separators (sequences,
    // systems).
    void SelectOverlapping(TSelection selection);
    void SelectInOneOfTwo(int first, int second, TSelection selection);
    void SelectSeparated(TSelection selection);

private:
    friend class TAvaldis;
    TAvaldised children_;
};

inline TAvaldisContainer* TAvaldis::AsContainer()
{
    return IsContainerKind(kind_) ? static_cast<TAvaldisContainer*>(this) : nullptr;
}

inline const TAvaldisContainer* TAvaldis::AsContainer() const
{
    return IsContainerKind(kind_) ? static_cast<const TAvaldisContainer*>(this) : nullptr;
}

// Independent expressions written side by side, separated by " ".
class TAritms : public TAvaldisContainer {
public:
    static constexpr TNodeKind NodeKind = TNodeKind::Aritms;
    using TKindClass = TAritms;
    TAritms() : TAvaldisContainer(NodeKind) {}

    void Select(TSelection selection) override;
    std::unique_ptr<TAvaldis> Clone() const override;

protected:
    bool ComputeIsNumeric() const override { return false; }
};

// A power: child 0 the base, child 1 the exponent.
class TAste : public TAvaldisContainer {
public:
    static constexpr TNodeKind NodeKind = TNodeKind::Aste;
    using TKindClass = TAste;
    TAste() : TAvaldisContainer(NodeKind) {}

    static std::unique_ptr<TAste> CreateFromParts(std::unique_ptr<TAvaldis> base,
                                                  std::unique_ptr<TAvaldis> exponent);

    void Select(TSelection selection) override;
    // The base raised to the (signed) exponent; the exponent must be an integer.
    std::unique_ptr<TAvaldis> Clone() const override;

protected:
    TSmartArv ComputeValue() const override;
};

// A product or quotient, also a single signed term: an optional leading sign
// TMark ("+" or "-"), then factors with a TMark "*" or ":" where one was written.
class TKorJag : public TAvaldisContainer {
public:
    static constexpr TNodeKind NodeKind = TNodeKind::KorJag;
    using TKindClass = TKorJag;
    TKorJag() : TAvaldisContainer(NodeKind) {}

    void Select(TSelection selection) override;
    std::unique_ptr<TAvaldis> Clone() const override;

protected:
    TSmartArv ComputeValue() const override;
};

// A written expansion of a fraction, not yet carried out: "{" a "@" b "}".
class TLaiendamine : public TAvaldisContainer {
public:
    static constexpr TNodeKind NodeKind = TNodeKind::Laiendamine;
    using TKindClass = TLaiendamine;
    TLaiendamine() : TAvaldisContainer(NodeKind) {}

    void Select(TSelection selection) override;
    std::unique_ptr<TAvaldis> Clone() const override;

protected:
    bool ComputeHasPendingOperation() const override { return true; }
};

// A common fraction: child 0 the numerator, child 1 the denominator.
class TMurd : public TAvaldisContainer {
public:
    static constexpr TNodeKind NodeKind = TNodeKind::Murd;
    using TKindClass = TMurd;
    TMurd() : TAvaldisContainer(NodeKind) {}

    // Numerator and denominator numbers of value (a negative value gives a negative numerator).
    static std::unique_ptr<TMurd> CreateFromValue(const TSmartArv& value);

    void Select(TSelection selection) override;
    std::unique_ptr<TAvaldis> Clone() const override;

protected:
    TSmartArv ComputeValue() const override;
};

// A mixed number: child 0 the whole part (TArv), child 1 the fraction (TMurd).
class TSegaarv : public TAvaldisContainer {
public:
    static constexpr TNodeKind NodeKind = TNodeKind::Segaarv;
    using TKindClass = TSegaarv;
    TSegaarv() : TAvaldisContainer(NodeKind) {}

    // The whole part is the integer part of value, the fraction the remainder
    // (an integer value gives the fraction 0/1). Callers pass a value >= 0.
    static std::unique_ptr<TSegaarv> CreateFromValue(const TSmartArv& value);

    void Select(TSelection selection) override;
    std::unique_ptr<TAvaldis> Clone() const override;

protected:
    TSmartArv ComputeValue() const override;
};

// A bracketed expression: child 0 the inner expression. The bracket "(" or "[";
// any other text prints no brackets.
class TSulgavaldis : public TAvaldisContainer {
public:
    static constexpr TNodeKind NodeKind = TNodeKind::Sulgavaldis;
    using TKindClass = TSulgavaldis;
    TSulgavaldis() : TAvaldisContainer(NodeKind) {}


    void Select(TSelection selection) override;
    std::unique_ptr<TAvaldis> Clone() const override;

protected:
    TSmartArv ComputeValue() const override;

private:
    friend class TAvaldis;
    std::string bracket_;
};

// A sum or difference: the terms; a term's sign is the leading TMark of its TKorJag.
class TSumVah : public TAvaldisContainer {
public:
    static constexpr TNodeKind NodeKind = TNodeKind::SumVah;
    using TKindClass = TSumVah;
    TSumVah() : TAvaldisContainer(NodeKind) {}

    void Select(TSelection selection) override;
    std::unique_ptr<TAvaldis> Clone() const override;

protected:
    TSmartArv ComputeValue() const override;
};

// A system of relations, joined by "&".
class TSysteem : public TAvaldisContainer {
public:
    static constexpr TNodeKind NodeKind = TNodeKind::Systeem;
    using TKindClass = TSysteem;
    TSysteem() : TAvaldisContainer(NodeKind) {}

    void Select(TSelection selection) override;
    std::unique_ptr<TAvaldis> Clone() const override;
};

// A written reduction of a fraction, not yet carried out: child 0 the factor
// crossed out, child 1 what remains; "#" (in the numerator) or "_" between them.
class TTaand : public TAvaldisContainer {
public:
    static constexpr TNodeKind NodeKind = TNodeKind::Taand;
    using TKindClass = TTaand;
    TTaand() : TAvaldisContainer(NodeKind) {}


    void Select(TSelection selection) override;
    std::unique_ptr<TAvaldis> Clone() const override;

protected:
    bool ComputeHasPendingOperation() const override { return true; }

private:
    friend class TAvaldis;
    bool inNumerator_ = false;
};

// An equation or inequality: child 0 the left side, 1 the relation TMark, 2 the right side.
class TVorrand : public TAvaldisContainer {
public:
    static constexpr TNodeKind NodeKind = TNodeKind::Vorrand;
    using TKindClass = TVorrand;
    TVorrand() : TAvaldisContainer(NodeKind) {}

    void Select(TSelection selection) override;
    std::unique_ptr<TAvaldis> Clone() const override;
};

// A relation with an action on both sides still to be applied:
// child 0 the relation (TVorrand), child 1 the operand; "|" action sign operand.
class TVorrandAction : public TAvaldisContainer {
public:
    static constexpr TNodeKind NodeKind = TNodeKind::VorrandAction;
    using TKindClass = TVorrandAction;
    TVorrandAction() : TAvaldisContainer(NodeKind) {}


    void Select(TSelection selection) override;
    std::unique_ptr<TAvaldis> Clone() const override;

protected:
    bool ComputeHasPendingOperation() const override { return true; }

private:
    friend class TAvaldis;
    std::string actionSign_;  // "+", "-", "*" or ":"
};

// --- Free functions ---

// The node's child at index, or nullptr where it has none there (a leaf has
// none); and how many children it has (0 for a leaf). Neither raises.
const TAvaldis* ChildAtOrNull(const TAvaldis& node, std::size_t index);
std::size_t ChildrenOf(const TAvaldis& node);
// Readings of a tree as written, which spend no work (TWorkBound) and do
// not raise: the node is a mark of the sign; the node without a leading "-"
// (a product of the sign and one operand); an integer written as digits
// alone, no comma, and its value; a relation of two sides and its mark.
bool IsMarkOf(const TAvaldis* node, const char* sign);
const TAvaldis& WithoutLeadingMinus(const TAvaldis& node);
std::optional<int64_t> DigitsInteger(const TAvaldis* node);
bool IsRelationOfSides(const TAvaldis& node);
// A product, behind a "-" or not, one of whose factors is 0 written as
// digits (0x: every number solves it against 0, none against another).
bool IsProductOfZero(const TAvaldis& node);
// A node of the expression (itself or one below it) passes the test, asked
// of the nodes in pre-order until one passes, without recursion. The walk
// itself spends no work (TWorkBound): a strategy may ask it without changing
// the work its solutions count.
template <class TTest>
bool AnyNode(const TAvaldis& expression, TTest test)
{
    std::vector<const TAvaldis*> pending = {&expression};
    while (!pending.empty()) {
        const TAvaldis* node = pending.back();
        pending.pop_back();
        if (test(*node))
            return true;
        if (const TAvaldisContainer* container = node->AsContainer()) {
            const TAvaldised& children = container->Children();
            for (auto child = children.rbegin(); child != children.rend(); ++child) {
                if (*child)
                    pending.push_back(child->get());
            }
        }
    }
    return false;
}

// p is a proper ancestor of x (IsAncestor(nullptr, x) is true for every x).
bool IsAncestor(const TAvaldis* p, const TAvaldis* x);
// The nearest proper ancestor of both nodes; nullptr when either is a root
// (or missing, or the two lie in different trees).
TAvaldis* CommonAncestor(const TAvaldis* a, const TAvaldis* b);

// Marks what selection covers inside node, with diagnosis: raises
// ESelectException when the stretch is no sub-expression, EOrderException when
// it is a correct expression that breaks the order of operations. Marks
// accumulate over calls; a failed call may leave the marks made before it failed.
void SelectChild(TAvaldis& node, TSelection selection);
// SelectChild on a tree its caller knows to have no pending operation (a
// copy of one it has asked): the walk of the whole tree that asks it again
// is left out, the marking otherwise the same.
void SelectChildOfTreeWithoutPending(TAvaldis& node, TSelection selection);
// SelectChild of the tree for each of the parts of one marking, in turn
// (withoutPending: SelectChildOfTreeWithoutPending). A marking asks each
// container it passes through whether its children stand in text order, a
// unit of work for each child, and the tree whether it has a pending
// operation: several parts are marked under one facts pass of the tree
// (TTreeFactsPass), so that each is worked out once, not once a part, and
// a marking of n parts costs about the tree's size, not n times it.
void SelectParts(TAvaldis& tree, const TSelections& parts, bool withoutPending = false);

// Every character is a digit or the decimal separator (true for "").
bool IsDigitText(const std::string& text);

}  // namespace kolvik
