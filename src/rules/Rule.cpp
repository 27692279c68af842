#include "rules/Rule.h"

#include "model/WorkBound.h"

namespace kolvik {

TRule::~TRule() = default;

void TRule::Prepare(TAvaldis& expression, int32_t inputMode, bool /*inputHelpEnabled*/)
{
    ParamWindow.reset();
    Avaldis = &expression;
    InputMode = inputMode;
}

// The parameter window's own work (its drawing, its event loop) runs with
// the work bound paused: a window is neither counted nor interrupted.
void TRule::FreeParamWindow()
{
    const TWorkPause pause;
    ParamWindow.reset();
}

bool TRule::ShowParamWindow(bool modal)
{
    if (!ParamWindow)
        return true;
    const TWorkPause pause;
    ParamWindow->RakendaKeel();
    if (!modal) {
        ParamWindow->ShowNonModal();
        return true;
    }
    if (ParamWindow->IsVisible())
        ParamWindow->Hide();
    return ParamWindow->ShowModal();
}

void TRule::CloseParamWindow()
{
    const TWorkPause pause;
    if (ParamWindow && ParamWindow->IsVisible())
        ParamWindow->Close();
}

bool TRule::DefaultParam(std::unique_ptr<TRuleObject>& object)
{
    object.reset();
    if (Avaldis == nullptr)
        return false;  // no apply dialogue is running
    return MakeDefaultParam(*Avaldis, InputMode, object);
}

bool TRule::MakeDefaultParam(TAvaldis& /*expression*/, int32_t /*inputMode*/, std::unique_ptr<TRuleObject>& object)
{
    object.reset();
    return false;
}

bool TRule::CheckParamInput(TAvaldis& /*expression*/, int32_t /*inputMode*/, std::unique_ptr<TRuleObject>& /*object*/)
{
    return true;
}

bool TRule::CompleteResult(std::unique_ptr<TAvaldis>& /*expression*/, const TStrings& /*typed*/,
                           const TRuleObject* /*object*/, int32_t /*inputMode*/)
{
    return false;
}

bool TRule::MayCompleteResult(int32_t /*inputMode*/) const
{
    return false;
}

void TRule::ApplyStage2(std::unique_ptr<TAvaldis>& /*expression*/, const TStrings& /*firstStage*/,
                        const TRuleObject* /*object*/, int32_t /*inputMode*/)
{
}

void TRule::CheckStage2Result(TAvaldis& /*expression*/, const TStrings& /*typed*/, const TRuleObject* /*object*/,
                              int32_t /*inputMode*/, const TStrings& /*firstStage*/)
{
}

int32_t TRule::StageCount(int32_t /*inputMode*/, const TRuleObject* /*object*/)
{
    return 1;
}

bool TRule::NeedsMarks(int32_t /*inputMode*/, TAvaldis& /*expression*/)
{
    return true;
}

int32_t TRule::JuhisState(int32_t stepState, const std::string& /*templateText*/)
{
    return stepState;
}

}  // namespace kolvik
