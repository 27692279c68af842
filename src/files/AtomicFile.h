#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace kolvik {

// Called with the temporary file's path once it holds every byte and has
// reached the disk, just before it replaces the target. Raising from it
// stands for an interruption at that moment.
using TBeforeReplaceHook = std::function<void(const std::string& temporaryPath)>;

// Replaces the file at `path` by `bytes` so that the file holds either its
// old content or the new one, never a part: the bytes go to a new file in the
// same folder, which is flushed to the disk and then renamed over the target.
// On any failure the temporary file is removed, the old file stays as it was
// and EInOutError (WholeFileText.h) is raised. A target that is a symbolic
// link keeps the link: the file it points to is replaced. A new file gets the
// usual permissions, a replaced one keeps its own. A file the user may not
// write (no write permission for the user, or no write bit at all, which
// holds for the superuser too) is not replaced.
//
// The temporary file is hidden and named after the target alone
// (".<name>.kolvik-save"), and a save holds a lock on it while it exists. A
// save cut off by a kill or a power cut leaves it behind without a lock; the
// next save of the same file finds it and replaces it. A save that finds the
// lock held waits a moment for the other save to end. Nothing else in the
// folder is touched.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                         const TBeforeReplaceHook& beforeReplace = {});

}  // namespace kolvik
