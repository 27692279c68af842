#pragma once

// The gallery of formulas the drawing is looked at and checked with: every
// construct, input boxes in each edit mode and the fraction marks.
#include <string>
#include <utility>
#include <vector>

#include "editor/FormulaStyle.h"

namespace kolvik {

struct TGalleryEntry {
    std::string Text;
    int EditMode = 2;
    TConstraintCodes Codes;
    bool QuestionOverSign = false;
};

inline TGalleryEntry Entry(std::string text, int editMode = 2, TConstraintCodes codes = {},
                           bool questionOverSign = false)
{
    return TGalleryEntry{std::move(text), editMode, std::move(codes), questionOverSign};
}

inline std::vector<TGalleryEntry> Gallery()
{
    return {
        Entry(""),
        Entry("x"),
        Entry("2x+3-y"),
        Entry("3,5-1.5"),
        Entry("a*b:c"),
        Entry("x<=2"),
        Entry("y>=-1"),
        Entry("x<3"),
        Entry("{1/2}"),
        Entry("{1/23}+{15/4}"),
        Entry("2{3/4}-1{1/2}"),
        Entry("{/}"),
        Entry("x^{2}"),
        Entry("x^{2}+1"),
        Entry("(a+b)^{3}"),
        Entry("x^{{1/2}}"),
        Entry("a^{b^{2}}"),
        Entry("(x)"),
        Entry("({1/2})"),
        Entry("[2(x+1)-3]"),
        Entry("(x+1"),
        Entry("{{1/2}/{3/4}}"),
        Entry("{6#3}"),
        Entry("{6_3}"),
        Entry("{{12#3}/{16_4}}={3/4}"),
        Entry("{x@2}"),
        Entry("{{1@3}/{2@3}}={3/6}"),
        Entry("{1/2} {3/4}"),
        Entry("2x=4|:2"),
        Entry("x+y=1&x-y=3"),
        Entry("a&b&c"),
        Entry("x=2", 2, {}, true),
        Entry("x<=2", 2, {}, true),
        Entry("??", 1, {0}),
        Entry("??", 2, {0}),
        Entry("3x+??=??", 1, {1, 17}),
        Entry("x?+?2", 1, {3}),
        Entry("?2x?+??", 4, {17, 17}),
        Entry("?{1/2}?", 6, {6}),
        Entry("x^{??}", 1, {7}),
        Entry("??<??", 7, {7, 5, 7}),
        Entry("x=1&?y?=??", 1, {2, 1}),
        Entry("{2(x+1)/(x+1)(x-1)}"),
        Entry("-{3/4}x^{2}y"),
        Entry("(a+b)(a-b)=a^{2}-b^{2}"),
    };
}

}  // namespace kolvik
