#include "platform/ui/StandInText.h"

#include "platform/ui/GraphicsFont.h"

#include <QByteArray>
#include <QFontMetricsF>
#include <QPainter>
#include <QRawFont>
#include <QTextBoundaryFinder>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <map>

namespace {

const QString kSymbolFace = QStringLiteral("DejaVu Sans");

bool IsArrow(char32_t c)
{
    return c >= 0x2190 && c <= 0x21FF;
}

bool IsBlank(char32_t c)
{
    return c == u' ' || c == u'\t' || c == 0x3000;
}

// True when the face's own file is a bold one (OS/2 weight class 600 or more, or the bold bit of
// the header's style), not a regular face that the renderer would thicken.
bool FileIsBold(const QRawFont &raw)
{
    const QByteArray os2 = raw.fontTable("OS/2");
    if (os2.size() >= 6) {
        const int weightClass = (static_cast<unsigned char>(os2[4]) << 8) | static_cast<unsigned char>(os2[5]);
        return weightClass >= 600;
    }
    const QByteArray head = raw.fontTable("head");
    return head.size() >= 46 && (static_cast<unsigned char>(head[45]) & 0x01) != 0;
}

// The face a font draws with first, and how it draws bold. GUI thread; kept per font.
struct PrimaryFace {
    QRawFont raw;
    bool simulatedBold = false;  // bold text in this font is drawn from the regular face
};

const PrimaryFace &PrimaryOf(const QFont &font)
{
    constexpr std::size_t Kept = 256;
    thread_local std::map<QString, PrimaryFace> faces;
    QString key = font.key();
    if (const auto it = faces.find(key); it != faces.end())
        return it->second;
    if (faces.size() >= Kept)
        faces.clear();
    PrimaryFace face;
    face.raw = QRawFont::fromFont(font);
    if (font.bold())
        face.simulatedBold =
            !BoldFaceDrawsBold(font.family(), font.pixelSize()) || !face.raw.isValid() || !FileIsBold(face.raw);
    return faces.emplace(std::move(key), std::move(face)).first->second;
}

char32_t FirstCodePoint(QStringView s)
{
    if (s.size() >= 2 && s[0].isHighSurrogate() && s[1].isLowSurrogate())
        return QChar::surrogateToUcs4(s[0], s[1]);
    return s.isEmpty() ? 0 : s[0].unicode();
}

// How one character is drawn.
enum class Glyphs { Own, SimulatedBold, Symbol };

Glyphs GlyphsOf(char32_t c, const QFont &font, const PrimaryFace &primary)
{
    if (IsArrow(c))
        return Glyphs::Symbol;
    if (font.bold() && !IsBlank(c) && (primary.simulatedBold || !primary.raw.supportsCharacter(c)))
        return Glyphs::SimulatedBold;
    return Glyphs::Own;
}

}  // namespace

bool NeedsStandInGlyphs(const QString &text, const QFont &font)
{
    const bool arrows = std::any_of(text.begin(), text.end(), [](QChar c) { return IsArrow(c.unicode()); });
    if (arrows)
        return true;
    if (!font.bold() || text.isEmpty())
        return false;
    const PrimaryFace &primary = PrimaryOf(font);
    if (primary.simulatedBold)
        return true;
    const QList<uint> chars = text.toUcs4();
    return std::any_of(chars.begin(), chars.end(),
                       [&](uint c) { return !IsBlank(c) && !primary.raw.supportsCharacter(static_cast<char32_t>(c)); });
}

void DrawStandInText(QPainter &painter, QPointF origin, const QString &text, const QFont &font)
{
    painter.setFont(font);
    if (painter.layoutDirection() == Qt::RightToLeft || text.isRightToLeft() || !NeedsStandInGlyphs(text, font)) {
        painter.drawText(origin, text);
        return;
    }
    // Where the font's own layout puts each character.
    QTextLayout layout(text, font);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();

    const PrimaryFace &primary = PrimaryOf(font);
    QFont regular = font;
    regular.setBold(false);
    QFont symbol = regular;
    symbol.setFamily(kSymbolFace);
    QTextBoundaryFinder clusters(QTextBoundaryFinder::Grapheme, text);
    qsizetype from = 0;
    for (qsizetype to = clusters.toNextBoundary(); to > 0; from = to, to = clusters.toNextBoundary()) {
        const QString cluster = text.mid(from, to - from);
        const char32_t c = FirstCodePoint(cluster);
        const qreal x = origin.x() + line.cursorToX(static_cast<int>(from));
        switch (GlyphsOf(c, font, primary)) {
        case Glyphs::Own:
            painter.setFont(font);
            painter.drawText(QPointF(x, origin.y()), cluster);
            break;
        case Glyphs::SimulatedBold:
            painter.setFont(regular);
            painter.drawText(QPointF(x, origin.y()), cluster);
            painter.drawText(QPointF(x + 1, origin.y()), cluster);
            break;
        case Glyphs::Symbol: {
            // Centred in the room the font's own glyph takes; its strokes are one pixel wide in
            // either weight, so bold ones are simulated.
            painter.setFont(symbol);
            const qreal room = line.cursorToX(static_cast<int>(to)) - line.cursorToX(static_cast<int>(from));
            const qreal left = x + std::floor((room - QFontMetricsF(symbol).horizontalAdvance(cluster)) / 2);
            painter.drawText(QPointF(left, origin.y()), cluster);
            if (font.bold())
                painter.drawText(QPointF(left + 1, origin.y()), cluster);
            break;
        }
        }
    }
    painter.setFont(font);
}
