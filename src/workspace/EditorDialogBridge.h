#pragma once

namespace kolvik {

// Routes the formula editors' error messages and Yes/No questions to the
// installed message service (ShowErrorMessage, and MessageDlg of the
// confirmation kind with Yes and No).
void ConnectEditorDialogs();

}  // namespace kolvik
