#pragma once
// Text output on the installed stand-in faces. The framework draws text without smoothing, as the
// system's text output does, and the stand-ins of the original platform's fonts do not all draw
// legibly that way at window sizes. Text is therefore drawn in the font's own faces except:
//
//   - Bold where the face gives no reliable bold: at the sizes where a stand-in's bold face draws
//     some or all stems one pixel wide, as its regular does (BoldFaceDrawsBold: Liberation Sans up
//     to 12 pixels, where "Recall" came out regular beside a bold "Preset"; the Tahoma twin beyond
//     12), in a face without a bold of its own (the Chinese face, which the renderer thickens
//     unevenly), and for characters the font's face lacks (drawn by a fallback face). There the
//     regular face is drawn twice, one pixel apart, as the system simulates bold: every stem is two
//     pixels wide.
//   - Arrows (U+2190 to U+21FF): the stand-ins draw them as one-pixel ticks at window sizes; they
//     come from the symbol face, whose arrows stand as high as the letters beside them (bold ones
//     simulated, as that face's bold arrows have one-pixel strokes too).
//
// Every character stays where the font's own layout puts it, so widths, measuring and line
// breaking are those of the font: only the pixels of the glyphs change.

#include <QFont>
#include <QPoint>
#include <QString>

class QPainter;

// Draws `text` in `font` (a TFont's NativeFont) with the start of its baseline at `origin`, in the
// painter's pen colour; the painter's font is `font` afterwards. Right-to-left text is drawn
// as the font draws it.
void DrawStandInText(QPainter &painter, QPointF origin, const QString &text, const QFont &font);

// True when DrawStandInText draws some character of `text` otherwise than the font's own faces.
bool NeedsStandInGlyphs(const QString &text, const QFont &font);
