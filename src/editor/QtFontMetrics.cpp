/*
 * Maps formula fonts to Qt fonts and measures text with them in whole pixels. EntryOf creates an
 * entry the first time a name, size and weight are asked for, and the other methods read from it.
 * Const calls fill these caches, so threads that share one object need a lock.
 */
#include "editor/QtFontMetrics.h"

#include <QString>

#include <algorithm>
#include <cmath>

namespace kolvik {

QString InstalledFontFamily(const std::string& name)
{
    // Names are compared exactly, so "arial" in lower case is passed on unchanged.
    if (name == "Times New Roman") {
        return QStringLiteral("Liberation Serif");
    }
    if (name == "Arial" || name == "MS Sans Serif") {
        return QStringLiteral("Liberation Sans");
    }
    if (name == "Courier New") {
        return QStringLiteral("Liberation Mono");
    }
    if (name == "Symbol") {
        return QStringLiteral("Liberation Serif");
    }
    return QString::fromStdString(name);
}

// Adding 36, half of 72, rounds to the nearest pixel: size 11 gives 1092 / 72 = 15. The lower
// bound of 1 is there because Qt accepts only pixel sizes above zero.
QFont QtFontOf(const TFontSpec& font)
{
    QFont result(InstalledFontFamily(font.Name));
    // Points at 96 dots per inch, rounded to whole pixels.
    result.setPixelSize(std::max(1, (font.Size * 96 + 36) / 72));
    result.setBold(font.Bold);
    return result;
}

const TQtFontMetrics::TEntry& TQtFontMetrics::EntryOf(const TFontSpec& font) const
{
    for (const TEntry& entry : Entries) {
        if (entry.Size == font.Size && entry.Bold == font.Bold && entry.Name == font.Name) {
            return entry;
        }
    }
    TEntry entry;
    entry.Name = font.Name;
    entry.Size = font.Size;
    entry.Bold = font.Bold;
    entry.Font = QtFontOf(font);
    entry.Metrics = std::make_unique<QFontMetricsF>(entry.Font);
    // Taking off 0.01 keeps a tiny excess from costing a pixel: 14.005 gives 14, but 14.3 gives
    // 15. With a descent of 3.5 the height is 15 + 4 = 19, where rounding the sum once would give
    // 18.
    entry.Ascent = static_cast<int>(std::ceil(entry.Metrics->ascent() - 0.01));
    entry.Height = entry.Ascent + static_cast<int>(std::ceil(entry.Metrics->descent() - 0.01));
    Entries.push_back(std::move(entry));
    return Entries.back();
}

int TQtFontMetrics::TextWidth(const TFontSpec& font, std::string_view text) const
{
    const TEntry& entry = EntryOf(font);
    constexpr std::size_t kShort = 8;
    // The limit counts UTF-8 bytes, not characters; longer texts are measured on each call.
    if (text.size() <= kShort) {
        const auto found = entry.Widths.find(std::string(text));
        if (found != entry.Widths.end()) {
            return found->second;
        }
    }
    const qreal measured =
        entry.Metrics->horizontalAdvance(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    // Each text is rounded by itself, so widths of parts need not add up: two parts of 5.4 give 5
    // + 5, the whole 11.
    const int width = static_cast<int>(std::lround(measured));
    if (text.size() <= kShort) {
        entry.Widths.emplace(std::string(text), width);
    }
    return width;
}

int TQtFontMetrics::TextHeight(const TFontSpec& font, std::string_view) const
{
    return EntryOf(font).Height;
}

const QFont& TQtFontMetrics::Font(const TFontSpec& font) const
{
    return EntryOf(font).Font;
}

int TQtFontMetrics::Ascent(const TFontSpec& font) const
{
    return EntryOf(font).Ascent;
}

}  // namespace kolvik
