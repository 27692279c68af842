#pragma once

#include <functional>
#include <string>

namespace kolvik {

// The two modal questions every formula editor may put to the learner: an
// error message whose OK button waits, and a Yes/No question. The program
// installs them once (the workspace routes them to its message forms); an
// editor without them drops the message and takes every answer as No.
struct TEditorDialogs {
    std::function<void(const std::string& text, int waitSeconds)> ShowError;
    std::function<bool(const std::string& question)> AskYesNo;
};

// Installs the dialogs of every editor; returns those replaced.
TEditorDialogs SetEditorDialogs(TEditorDialogs dialogs);
const TEditorDialogs& EditorDialogs();

}  // namespace kolvik
