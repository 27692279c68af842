#pragma once

#include "session/SessionRecords.h"

namespace kolvik {

// A record sink that keeps nothing: for a session whose learner's errors and
// helps go nowhere (a solution shown before it is given, a benchmark).
class TNullRecordSink : public TSessionRecordSink {
public:
    void AddEditorSelectError(const TEditorSelectErrorRecord&) override {}
    void AddRuleSelectError(const TRuleSelectErrorRecord&) override {}
    void AddIncorrectRuleError(const TIncorrectRuleErrorRecord&) override {}
    void AddArithmError(const TArithmErrorRecord&) override {}
    void AddRuleFirstInputError(const TRuleFirstInputErrorRecord&) override {}
    void AddRuleSecondInputError(const TRuleSecondInputErrorRecord&) override {}
    void AddRuleObjectError(const TRuleObjectErrorRecord&) override {}
    void AddResultError(const TResultErrorRecord&) override {}
    void AddResultWindowError(const TResultWindowErrorRecord&) override {}
    void AddRuleSelectHelp(const TRuleSelectHelpRecord&) override {}
    void AddObjectSelectHelp(const TObjectSelectHelpRecord&) override {}
    void AddFirstInputHelp(const TFirstInputHelpRecord&) override {}
    void AddSecondInputHelp(const TSecondInputHelpRecord&) override {}
    void AddWindowInputHelp(const TWindowInputHelpRecord&) override {}
    void AddAutoSolveHelp(const TAutoSolveHelpRecord&) override {}
    void ContinueAutoSolveHelp(const TAutoSolveHelpRecord&) override {}
    void AddStructureExtendHelp(const TStructureExtendHelpRecord&) override {}
};

}  // namespace kolvik
