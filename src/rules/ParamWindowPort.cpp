#include "rules/ParamWindowPort.h"

#include <utility>

#include "model/Exception.h"
#include "model/WorkBound.h"
#include "rules/Rule.h"

namespace kolvik {

namespace {

TParamWindowCreator& InstalledCreator()
{
    static TParamWindowCreator creator;
    return creator;
}

}  // namespace

void TParamWindowPort::LoadFromRuleObject(const TRuleObject* object)
{
    if (ObjectText)
        SetEditorText(ObjectText(object, GetEditorText()));
}

TParamWindowHelp ParamWindowHelp(TParamWindowPort& window)
{
    TParamWindowHelp help;
    if (window.Rule == nullptr)
        return help;
    std::unique_ptr<TRuleObject> object;
    // The rule's search for its parameter runs within the window, where the
    // action's bound is paused: under a bound of its own, scaled with the
    // marked expression; past it the window is left as it is.
    try {
        const TWorkBound bound(TWorkBound::LimitForLength(
            window.Rule->Avaldis != nullptr ? window.Rule->Avaldis->GetText().size() : 0));
        if (!window.Rule->DefaultParam(object) || bound.Exceeded())
            return help;
    } catch (const EWorkBoundExceeded&) {
        return help;
    }
    help.Done = true;
    help.TextBefore = window.GetEditorText();
    help.CodesBefore = window.GetConstraintCodes();
    window.LoadFromRuleObject(object.get());
    help.TextAfter = window.GetEditorText();
    return help;
}

TParamWindowCreator SetParamWindowCreator(TParamWindowCreator creator)
{
    return std::exchange(InstalledCreator(), std::move(creator));
}

std::unique_ptr<TParamWindowPort> CreateParamWindow()
{
    auto& creator = InstalledCreator();
    if (!creator)
        throw EInternalError("no parameter window is available");
    auto window = [&] {
        const TWorkPause pause;  // the window's making is no search
        return creator();
    }();
    if (!window)
        throw EInternalError("no parameter window is available");
    return window;
}

}  // namespace kolvik
