#pragma once

namespace kolvik {

// A window or frame that shows texts of the current language. After a
// language is chosen every such widget of the program takes the new texts.
class TLanguageAware {
public:
    virtual ~TLanguageAware() = default;
    // Copies the current language's captions and hints into the widget.
    virtual void RakendaKeel() = 0;
};

// Calls RakendaKeel on every widget of the application that is TLanguageAware.
void ApplyLanguageToAllWindows();

}  // namespace kolvik
