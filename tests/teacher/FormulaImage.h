#pragma once

// The reference picture of a formula for the tests: the formula laid out
// (TFormulaLayout) and rendered (TQtFormulaPainter) in one call.
#include <QImage>

#include <string_view>

#include "editor/FormulaLayout.h"
#include "editor/FormulaStyle.h"
#include "editor/LayoutCell.h"
#include "editor/QtFontMetrics.h"
#include "editor/QtFormulaPainter.h"

namespace kolvik::test {

// The picture of a whole formula text, and the layout table in cells of
// that picture (see TFormulaLayout::Draw).
inline QImage DrawFormulaImage(std::string_view text, const TFormulaStyle& style, TLayout& layout,
                               const TQtFontMetrics& metrics)
{
    TFormulaLayout formula(style, metrics);
    const TFormulaPicture picture = formula.Draw(text, layout);
    return TQtFormulaPainter(metrics).Render(picture.List);
}

}  // namespace kolvik::test
