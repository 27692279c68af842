#pragma once

#include <cassert>

namespace kolvik {

// The one rule by which a scope of ambient state (a facts pass, a work bound,
// a memo) is opened on a thread: a scope opened while the active scope of its
// kind covers the same subject defers to it (it adds nothing and changes
// nothing; what it is asked is answered by the active one); otherwise it
// becomes the active scope and hides the one before it until it ends. So a
// call made inside a scope for its subject meets the same state whatever
// other scopes are open around it, and one for another subject never sees a
// scope that is not its own.
//
// Scope derives from TAmbientScope<Scope> and passes to Open whether the
// active scope (never nullptr there) covers its subject. Scopes end in the
// reverse order of their opening (they live on the stack); a Debug build
// checks it when a scope that became active ends.
//
// Scopes, and the trees they are about, belong to one thread: the active
// scope is per thread, and even a const read of a tree inside a facts pass
// fills caches in the tree's nodes (TTreeFactsPass). A tree read on two
// threads at once, or a scope's subject handed to another thread while the
// scope lives, is a fault.
template <class Scope>
class TAmbientScope {
public:
    TAmbientScope(const TAmbientScope&) = delete;
    TAmbientScope& operator=(const TAmbientScope&) = delete;

    // The active scope of this kind on this thread; nullptr when none.
    static Scope* Active() { return active_; }

    // This scope deferred to the one that was active when it was opened.
    bool Defers() const { return effective_ != this; }
    // The scope that answers for this one: itself, or the one it defers to.
    Scope& Effective() const { return *effective_; }

protected:
    TAmbientScope() = default;
    ~TAmbientScope()
    {
        if (!Defers()) {
            assert(active_ == this && "an ambient scope ended before a scope opened after it");
            active_ = hidden_;
        }
    }

    // Opens the scope; covers(active) tells whether the active scope covers
    // this one's subject.
    template <class Covers>
    void Open(Covers&& covers)
    {
        if (active_ != nullptr && covers(*active_)) {
            effective_ = active_;
            return;
        }
        hidden_ = active_;
        effective_ = static_cast<Scope*>(this);
        active_ = static_cast<Scope*>(this);
    }

private:
    static constinit inline thread_local Scope* active_ = nullptr;
    Scope* hidden_ = nullptr;     // the scope this one hides
    Scope* effective_ = nullptr;  // this scope, or the one it defers to
};

}  // namespace kolvik
