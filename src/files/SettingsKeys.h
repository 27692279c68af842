#pragma once

#include <string>

namespace kolvik {

// Sections and keys of the settings file "kolvik.ini".
inline constexpr const char* SettingsFileName = "kolvik.ini";

// Window placement: "_" + window name + "_LEFT", "_TOP", "_WIDTH", "_HEIGHT",
// each defaulting to the window's current value.
inline constexpr const char* SectionForms = "Forms";
// Panel state of a main window, each defaulting to the panel's current state.
inline constexpr const char* SectionPanels = "Panels";
// The chosen language file's name, "-" for the built-in texts (the default).
inline constexpr const char* SectionKeel = "Keel";
inline constexpr const char* KeyLast = "Last";
inline constexpr const char* BuiltInLanguage = "-";
// The folders of the file dialogs, each with a trailing separator and
// defaulting to the program's folder.
inline constexpr const char* SectionDirectories = "Directories";
inline constexpr const char* KeyOpenDir = "_open_dir";
inline constexpr const char* KeySaveDir = "_save_dir";
inline constexpr const char* KeyOpenYlsDir = "_open_yls_dir";
inline constexpr const char* KeySaveYlsDir = "_save_yls_dir";

// The prefix of the teacher program's small windows (the message boxes, the
// progress window and the like), which have the same names as the student
// program's: each program opens them at its own places, for example
// "Opetaja_FormProgress_LEFT" beside the student's "_FormProgress_LEFT".
inline constexpr const char* TeacherWindowPrefix = "Opetaja";

enum class TPlacementValue { Left, Top, Width, Height };

// prefix + "_" + window name + "_LEFT" (and so on). The main windows and the
// student program's small windows have the empty prefix, giving for example
// "_FormError1_LEFT".
std::string PlacementKey(const std::string& prefix, const std::string& windowName,
                         TPlacementValue value);

enum class TPanelValue { LeftVisible, RightVisible, LeftWidth };

// window name + "_PanelLeft_VISIBLE", "_PanelRight_VISIBLE", "_PanelLeft_WIDTH".
std::string PanelKey(const std::string& windowName, TPanelValue value);

}  // namespace kolvik
