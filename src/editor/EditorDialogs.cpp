/*
 * Keeps one set of dialogs for all editors; SetEditorDialogs swaps it and hands back the set it
 * replaced.
 */
#include "editor/EditorDialogs.h"

#include <utility>

namespace kolvik {

namespace {

TEditorDialogs& Installed()
{
    static TEditorDialogs dialogs;
    return dialogs;
}

}  // namespace

TEditorDialogs SetEditorDialogs(TEditorDialogs dialogs)
{
    return std::exchange(Installed(), std::move(dialogs));
}

const TEditorDialogs& EditorDialogs()
{
    return Installed();
}

}  // namespace kolvik
