#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "MarkList.h"
#include "model/Avaldis.h"
#include "model/CommonTypes.h"

namespace kolvik {

// A marking the learner tried and the editor refused.
struct TMarkRefusal {
    TMarkError Error = TMarkError::EmptySelection;
    std::string Message;   // the learner's message (ERRORS_SELECTION)
    std::string Text;      // the editor text
    TSelections Marks;     // the marks at the time
    TSelection Range;      // the refused range: (0, 0) empty, (-1, -1) nothing to unmark
    std::string LogBlock;  // the action-log block; empty when none is written
};

// What the editor model asks of its window and tells its owner. Every
// operation has a default that does nothing (or refuses), so a listener
// overrides only what it needs. The model calls these synchronously.
class TEditorListener {
public:
    virtual ~TEditorListener() = default;

    // --- The window ---
    // The text or the selection changed: redraw (and, for the text, the
    // owner's change event).
    virtual void TextChanged() {}
    virtual void SelectionChanged() {}
    // The editor wants the keyboard focus (it reports the focus back through
    // SetFocused).
    virtual void FocusRequested() {}
    // The clipboard's text; nothing when it cannot be read (then nothing is pasted).
    virtual std::optional<std::string> ClipboardText() { return std::nullopt; }
    virtual void CopyToClipboard(const std::string& /*text*/) {}
    // A yes/no question; false unless the learner answers Yes.
    virtual bool AskYesNo(const std::string& /*question*/) { return false; }
    // An error message shown to the learner, OK enabled after the wait.
    virtual void ErrorMessage(const std::string& /*text*/, int /*waitSeconds*/) {}
    // A typed key the input box under the caret does not take (its
    // constraint code given): the text stayed as it was.
    virtual void KeyRefused(uint8_t /*code*/, char32_t /*key*/) {}

    // --- The owner ---
    // A refused marking, before its message: the owner records it as a learner
    // error and writes the log block, if any, to the action log.
    virtual void MarkRefused(const TMarkRefusal& /*refusal*/) {}
    // Kinnita in the input modes; true when the owner accepted the input.
    virtual bool ConstraintEditConfirmed() { return false; }
    virtual void ConstraintEditHelp() {}
    virtual void ConstraintEditCancelled() {}
    // Kinnita in marking: the parsed text with exactly the marked parts
    // selected; the owner takes it over.
    virtual void MarksConfirmed(std::unique_ptr<TAvaldis> /*expression*/) {}
    virtual void MarkHelp() {}
    virtual void MarkCancelled() {}
    virtual void ConstructPlus() {}
    virtual void ConstructMinus() {}
    virtual void ConstructHelp(bool /*log*/) {}
};

}  // namespace kolvik
