#pragma once

#include <QFont>
#include <QFontMetricsF>

#include <deque>
#include <memory>
#include <string>
#include <unordered_map>

#include "editor/FontMetrics.h"

namespace kolvik {

// The installed font that stands in for a font the formula names: the
// metric-compatible families for the classic Windows fonts, a font with the
// mathematical signs for "Symbol", any other name as it is.
QString InstalledFontFamily(const std::string& name);

// The Qt font of a formula font. Sizes are points at 96 dots per inch turned
// into whole pixels, so that a picture has the same size on every screen and
// in every image.
QFont QtFontOf(const TFontSpec& font);

// Measures formula text with Qt. The height of a line is its ascent and its
// descent, each rounded up to whole pixels, as the classic Windows text
// metrics give it (19 pixels for a 12-point bold serif). It keeps the metrics
// of the fonts it has seen, so one object should serve many layouts.
class TQtFontMetrics : public IFontMetrics {
public:
    int TextWidth(const TFontSpec& font, std::string_view text) const override;
    int TextHeight(const TFontSpec& font, std::string_view text) const override;
    // Distance from the top of a line of the font to its baseline.
    int Ascent(const TFontSpec& font) const;
    // The Qt font of a formula font (QtFontOf), kept with its metrics.
    const QFont& Font(const TFontSpec& font) const;

private:
    struct TEntry {
        std::string Name;
        int Size = 0;
        bool Bold = false;
        QFont Font;
        std::unique_ptr<QFontMetricsF> Metrics;
        int Ascent = 0;
        int Height = 0;
        // The widths of the short texts measured so far (a formula measures
        // each character on its own).
        mutable std::unordered_map<std::string, int> Widths;
    };
    const TEntry& EntryOf(const TFontSpec& font) const;

    mutable std::deque<TEntry> Entries;  // references stay valid as it grows
};

}  // namespace kolvik
