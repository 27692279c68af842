#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "files/TaskRecord.h"
#include "problems/Problem.h"
#include "session/NullRecordSink.h"
#include "session/SessionPorts.h"
#include "session/TaskSession.h"

namespace kolvik::bench {

// A session's step views for a bench: nothing is drawn.
class TNoViews : public TStepViewPort {
public:
    void ShowStep(int32_t, const TSolutionStep&) override {}
    void UpdateStep(int32_t, const TSolutionStep&) override {}
    void HideStep(int32_t) override {}
    void ShowErrorPlace(int32_t, const TErrorPlace&) override {}
    void FocusStep(int32_t, int32_t) override {}
};

// A session's messages for a bench: the last one kept, every question
// answered yes.
class TLastMessage : public TMessagePort {
public:
    void ShowErrorMessage(const std::string& text, int32_t) override { Last = text; }
    bool ShowWarningMessage(const std::string& text) override
    {
        Last = text;
        return true;
    }
    void ShowHelpMessage(const std::string& text) override { Last = text; }
    bool AskQuestion(const std::string&) override { return true; }
    std::string Last;
};

// The session of a checked task as the student program drives it, through
// the stand-ins above and a record sink that keeps nothing, the task active.
struct TSilentSession {
    TNoViews Views;
    TLastMessage Messages;
    TNullRecordSink Records;
    std::unique_ptr<TTaskSession> Session;

    TSilentSession(int32_t type, const std::string& text, const std::string& parameters,
                   std::unique_ptr<TProblem> problem)
    {
        TTaskRecord record;
        record.ProblemType = type;
        record.InitialExpression = text;
        record.SetParameterText(parameters);
        TSessionPorts ports;
        ports.Views = &Views;
        ports.Messages = &Messages;
        ports.Records = &Records;
        ports.Log = [](const std::string&) {};
        Session = std::make_unique<TTaskSession>(std::move(record), std::move(problem), std::move(ports));
        Session->SetNow(1);
        Session->ActivateTask();
    }
    TSilentSession(const TSilentSession&) = delete;
    TSilentSession& operator=(const TSilentSession&) = delete;
};

}  // namespace kolvik::bench
