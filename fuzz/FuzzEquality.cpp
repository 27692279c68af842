// Two random texts through the equality test: the input is split at its
// first newline, both halves are parsed (texts that do not parse are
// skipped), and the normal form must end without a crash or a hang, and
// without letting any exception out.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "model/Avaldis.h"
#include "model/AvaldisParser.h"
#include "rules/Equality.h"

namespace {

using namespace kolvik;

std::unique_ptr<TAvaldis> TryParse(std::string_view text)
{
    try {
        return ParseAvaldis(text);
    } catch (...) {
        return nullptr;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const size_t split = input.find('\n');
    const std::string_view first = input.substr(0, split);
    const std::string_view second = split == std::string_view::npos ? first : input.substr(split + 1);
    const std::unique_ptr<TAvaldis> a = TryParse(first);
    const std::unique_ptr<TAvaldis> b = TryParse(second);
    if (!a || !b)
        return 0;
    try {
        (void)ExpressionsEqual(*a, *b, nullptr);
        (void)ExpressionsEqualByParts(*a, *b, nullptr);
        (void)SimplifyFully(*a, nullptr);
    } catch (...) {
        std::abort();  // the equality test answers, it does not raise
    }
    return 0;
}
