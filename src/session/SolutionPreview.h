#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "files/TaskRecord.h"
#include "model/BarReport.h"
#include "problems/AcceptedWork.h"
#include "problems/Problem.h"
#include "session/TaskSession.h"

namespace kolvik {

// A task solved to the end to show its steps (the teacher's preview of a
// task): no learner's work, so nothing of it is recorded, and nothing is
// shown while it is solved: the messages the solving gave and the blocks of
// the action log are kept for the caller, who shows and writes them. It
// touches no window, so it may be made on another thread than the windows'
// and handed over to them when made.
class TSolutionPreview {
public:
    // A message the solving gave: an error (with the seconds its OK waits)
    // or a help.
    struct TMessage {
        bool Help = false;
        std::string Text;
        int32_t WaitSeconds = 0;
    };

    // Solves the task of the record with its problem (as the check built
    // it) to the end in the input mode (0 to 2); the steps stay unsolved
    // and inactive, as a preview that can be looked at only. A fault of the
    // solving ends it with the steps made so far (Fault()). The solving
    // tells how far it has come through `report`, when not empty, as the
    // student's solving to the end tells its bar.
    TSolutionPreview(TTaskRecord record, std::unique_ptr<TProblem> problem, int32_t inputMode,
                     const TWorkReport& report = {});
    ~TSolutionPreview();
    TSolutionPreview(const TSolutionPreview&) = delete;
    TSolutionPreview& operator=(const TSolutionPreview&) = delete;

    // The steps solved; each step's caption is its own InfoText, right also
    // though the session is left inactive (TSolutionStep::InfoText).
    const TTaskSession& Session() const { return *session_; }
    // The messages of the solving, in order.
    const std::vector<TMessage>& Messages() const { return messages_; }
    // The action log's blocks: the task's activation once (solving to the
    // end activates it anew), then what the solving logged.
    const std::vector<std::string>& LogBlocks() const { return logBlocks_; }
    // The text of what the solving threw; empty when nothing.
    const std::string& Fault() const { return fault_; }

private:
    class TPorts;

    std::vector<TMessage> messages_;
    std::vector<std::string> logBlocks_;
    std::string fault_;
    bool solving_ = false;  // solving to the end, after the first activation
    std::unique_ptr<TPorts> ports_;
    std::unique_ptr<TTaskSession> session_;
};

// The preview as the work that follows an accepted task check
// (CheckTaskThen), in one work with it, as the teacher's steps page makes
// it: it makes `preview` of the record, with the expression and parameters
// the check checked, on the problem the check built, in the input mode.
// Its weight is what the preview spends about in units of the check's
// bound (it takes the rules and their places from the check's solution,
// which searched for them).
TAcceptedWork PreviewAfterCheck(const TTaskRecord& record, int32_t inputMode,
                                std::unique_ptr<TSolutionPreview>& preview);

}  // namespace kolvik
