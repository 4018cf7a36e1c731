// Font families, fonts, string formats, and measuring and drawing strings.

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

#include "platform/gdiplus/GdiPlusObjects.h"
#include "platform/ui/GraphicsFont.h"

namespace {

QString TextOf(const WCHAR *string, INT length)
{
    // A negative length means the string runs to its terminating zero; otherwise exactly length
    // UTF-16 units are read.
    return length < 0 ? QString::fromUtf16(string) : QString::fromUtf16(string, length);
}

Status NewFamily(const QString &name, GpFontFamily **out)
{
    if (!out)
        return InvalidParameter;
    // A name FontFamilyKnown rejects fails with FontFamilyNotFound and allocates nothing.
    if (!FontFamilyKnown(name))
        return FontFamilyNotFound;
    *out = new GpFontFamily{name, MapFontFamily(name), false};
    return Ok;
}

// The three shared families, made on first use and never freed.
GpFontFamily *Generic(const char *name)
{
    // Marked generic so GdipDeleteFontFamily leaves it alone; each getter's static calls this
    // once.
    auto *f = new GpFontFamily{QString::fromLatin1(name), MapFontFamily(QString::fromLatin1(name)), true};
    return f;
}

// Text laid out as GDI+ does: a sixth of the em size kept free at each side of a line, lines
// wrapped to the layout width (when it is not 0), aligned by the string format.
struct Layout {
    QRectF Box;     // where Qt draws the text
    int Flags = 0;  // Qt alignment and wrapping
    // Blank space kept at each side of a line, a sixth of the em size in pixels, or 0 for empty
    // text.
    double Pad = 0;
};

Layout LayoutFor(const GpFont &font, const QString &text, const GpRectF &rect, const GpStringFormat *format,
                 QSizeF *size)
{
    // Measuring uses the same QFont the drawing uses, so measured and drawn sizes come from one
    // font.
    const QFont qf = font.Native();
    const QFontMetricsF fm(qf);
    Layout l;
    // A 12-point font is 16 pixels, so each side keeps about 2.67 pixels free.
    l.Pad = text.isEmpty() ? 0 : font.EmPixels() / 6.0;
    const INT flags = format ? format->Flags : 0;
    // A layout width of 0 or less means no wrapping, as does the NoWrap flag.
    const bool wrap = rect.Width > 0 && !(flags & StringFormatFlagsNoWrap);
    const StringAlignment align = format ? format->Align : StringAlignmentNear;
    const StringAlignment lineAlign = format ? format->LineAlign : StringAlignmentNear;
    l.Flags = (align == StringAlignmentCenter ? Qt::AlignHCenter
               : align == StringAlignmentFar  ? Qt::AlignRight
                                              : Qt::AlignLeft) |
              (lineAlign == StringAlignmentCenter ? Qt::AlignVCenter
               : lineAlign == StringAlignmentFar  ? Qt::AlignBottom
                                                  : Qt::AlignTop);
    if (wrap)
        l.Flags |= Qt::TextWordWrap;
    if (flags & StringFormatFlagsMeasureTrailingSpaces)
        l.Flags |= Qt::TextIncludeTrailingSpaces;
    // Show and Hide map to Qt's mnemonic flags; any other prefix adds neither.
    if (format && format->HotkeyPrefix == HotkeyPrefixShow)
        l.Flags |= Qt::TextShowMnemonic;
    else if (format && format->HotkeyPrefix == HotkeyPrefixHide)
        l.Flags |= Qt::TextHideMnemonic;
    // Wrapping measures within the layout width less both pads, at least one pixel; otherwise a
    // width of a million pixels leaves every line whole.
    const double availW = wrap ? std::max(1.0, rect.Width - 2 * l.Pad) : 1e6;
    // Trailing blanks of each line count only when the format asks for them.
    QString measured = text;
    if (!(flags & StringFormatFlagsMeasureTrailingSpaces)) {
        QStringList lines = text.split(u'\n');
        for (QString &line : lines)
            while (line.endsWith(u' '))
                line.chop(1);
        measured = lines.join(u'\n');
    }
    // Alignment bits are cleared for measuring so Qt lays the text out from the top-left corner
    // and only the extent's size is used.
    const int measureFlags = l.Flags & ~(Qt::AlignHCenter | Qt::AlignRight | Qt::AlignVCenter | Qt::AlignBottom);
    const QRectF extent =
        text.isEmpty() ? QRectF() : fm.boundingRect(QRectF(0, 0, availW, 1e6), measureFlags, measured);
    // The pads count into the width but not the height: text 40 pixels wide with 2.67-pixel pads
    // measures about 45.3.
    const double w = text.isEmpty() ? 0 : extent.width() + 2 * l.Pad;
    const double h = text.isEmpty() ? 0 : extent.height();
    if (size)
        *size = QSizeF(w, h);
    // Qt lays the text out in a box; with no layout size the box is the text's own, placed by
    // the alignment around the origin.
    const double boxW = rect.Width > 0 ? rect.Width : w;
    const double boxH = rect.Height > 0 ? rect.Height : h;
    double x = rect.X, y = rect.Y;
    // With no layout width the box is the text's own width: centred text of width 40 at X 100
    // starts at 80, far-aligned text at 60.
    if (rect.Width <= 0 && align != StringAlignmentNear)
        x -= align == StringAlignmentCenter ? w / 2 : w;
    if (rect.Height <= 0 && lineAlign != StringAlignmentNear)
        y -= lineAlign == StringAlignmentCenter ? h / 2 : h;
    // The pads come off both sides of the box; a box narrower than both pads gets width 0.
    l.Box = QRectF(x + l.Pad, y, std::max(0.0, boxW - 2 * l.Pad), boxH);
    return l;
}

}  // namespace

// ---- Fonts ---------------------------------------------------------------------------------------

double GpFont::EmPixels() const
{
    switch (Unit) {
    // Sizes are turned into pixels at 96 per inch: 12 points give 16, one millimetre about 3.78;
    // world, pixel and other units are taken as pixels already.
    case UnitPoint: return EmSize * 96.0 / 72.0;
    case UnitInch: return EmSize * 96.0;
    case UnitDocument: return EmSize * 96.0 / 300.0;
    case UnitMillimeter: return EmSize * 96.0 / 25.4;
    default: return EmSize;
    }
}

QFont GpFont::Native() const
{
    QFont f(Family);
    // Qt takes a whole pixel size, so the size is rounded and kept at least 1: 0.4 pixels would
    // round to 0 and becomes 1.
    const int em = std::max(1, static_cast<int>(std::lround(EmPixels())));
    f.setPixelSize(em);
    SetSmoothBold(f, Style & FontStyleBold, em);
    f.setItalic(Style & FontStyleItalic);
    f.setUnderline(Style & FontStyleUnderline);
    f.setStrikeOut(Style & FontStyleStrikeout);
    f.setKerning(false);
    f.setHintingPreference(QFont::PreferFullHinting);
    return f;
}

Status GdipCreateFontFamilyFromName(const WCHAR *name, GpFontCollection *, GpFontFamily **fontFamily)
{
    if (!name)
        return InvalidParameter;
    return NewFamily(QString::fromUtf16(name), fontFamily);
}

Status GdipDeleteFontFamily(GpFontFamily *fontFamily)
{
    if (!fontFamily)
        return InvalidParameter;
    // The shared generic families are never deleted, so releasing one handed out by the generic
    // getters only returns Ok.
    if (!fontFamily->Generic)
        delete fontFamily;
    return Ok;
}

Status GdipCloneFontFamily(GpFontFamily *fontFamily, GpFontFamily **clonedFontFamily)
{
    if (!fontFamily || !clonedFontFamily)
        return InvalidParameter;
    *clonedFontFamily = new GpFontFamily{fontFamily->Name, fontFamily->Family, false};
    return Ok;
}

Status GdipGetFamilyName(const GpFontFamily *family, WCHAR name[32], LANGID)
{
    if (!family || !name)
        return InvalidParameter;
    // The buffer holds 32 units: at most 31 name units are copied, then the terminating zero.
    const QString n = family->Name.left(31);
    for (int i = 0; i < n.size(); ++i)
        name[i] = n[i].unicode();
    name[n.size()] = 0;
    return Ok;
}

Status GdipGetGenericFontFamilySansSerif(GpFontFamily **nativeFamily)
{
    if (!nativeFamily)
        return InvalidParameter;
    // Made on the first call and kept for every later one: all callers get the same pointer.
    static GpFontFamily *family = Generic("Microsoft Sans Serif");
    *nativeFamily = family;
    return Ok;
}

Status GdipGetGenericFontFamilySerif(GpFontFamily **nativeFamily)
{
    if (!nativeFamily)
        return InvalidParameter;
    static GpFontFamily *family = Generic("Times New Roman");
    *nativeFamily = family;
    return Ok;
}

Status GdipGetGenericFontFamilyMonospace(GpFontFamily **nativeFamily)
{
    if (!nativeFamily)
        return InvalidParameter;
    static GpFontFamily *family = Generic("Courier New");
    *nativeFamily = family;
    return Ok;
}

Status GdipCreateFont(const GpFontFamily *fontFamily, REAL emSize, INT style, INT unit, GpFont **font)
{
    // The em size must be positive and the unit must lie between UnitWorld and UnitMillimeter
    // without being UnitDisplay.
    if (!fontFamily || !font || emSize <= 0 || unit == UnitDisplay || unit < UnitWorld || unit > UnitMillimeter)
        return InvalidParameter;
    *font = new GpFont{fontFamily->Family, emSize, style, static_cast<Unit_>(unit)};
    return Ok;
}

Status GdipDeleteFont(GpFont *font)
{
    if (!font)
        return InvalidParameter;
    delete font;
    return Ok;
}

Status GdipGetFontSize(GpFont *font, REAL *size)
{
    if (!font || !size)
        return InvalidParameter;
    *size = font->EmSize;
    return Ok;
}

Status GdipGetFontStyle(GpFont *font, INT *style)
{
    if (!font || !style)
        return InvalidParameter;
    *style = font->Style;
    return Ok;
}

// ---- String formats ------------------------------------------------------------------------------

Status GdipCreateStringFormat(INT formatAttributes, LANGID language, GpStringFormat **format)
{
    if (!format)
        return InvalidParameter;
    *format = new GpStringFormat;
    (*format)->Flags = formatAttributes;
    (*format)->Language = language;
    return Ok;
}

Status GdipCloneStringFormat(const GpStringFormat *format, GpStringFormat **newFormat)
{
    if (!format || !newFormat)
        return InvalidParameter;
    *newFormat = new GpStringFormat(*format);
    return Ok;
}

Status GdipDeleteStringFormat(GpStringFormat *format)
{
    if (!format)
        return InvalidParameter;
    delete format;
    return Ok;
}

// Each use defines a setter that refuses a null format or a value failing Check, and a getter that
// refuses null pointers and copies the field out.
#define STRING_FORMAT_FIELD(SetName, GetName, Type, Field, Check)                                                      \
    Status SetName(GpStringFormat *format, Type value)                                                                 \
    {                                                                                                                  \
        if (!format || !(Check))                                                                                       \
            return InvalidParameter;                                                                                   \
        format->Field = value;                                                                                         \
        return Ok;                                                                                                     \
    }                                                                                                                  \
    Status GetName(GpStringFormat *format, Type *value)                                                                \
    {                                                                                                                  \
        if (!format || !value)                                                                                         \
            return InvalidParameter;                                                                                   \
        *value = format->Field;                                                                                        \
        return Ok;                                                                                                     \
    }

// Alignments must lie between near and far; flags take any value; trimming and hotkey prefix are
// checked against their first and last enumerators.
STRING_FORMAT_FIELD(GdipSetStringFormatAlign, GdipGetStringFormatAlign, StringAlignment, Align,
                    value >= StringAlignmentNear && value <= StringAlignmentFar)
STRING_FORMAT_FIELD(GdipSetStringFormatLineAlign, GdipGetStringFormatLineAlign, StringAlignment, LineAlign,
                    value >= StringAlignmentNear && value <= StringAlignmentFar)
STRING_FORMAT_FIELD(GdipSetStringFormatFlags, GdipGetStringFormatFlags, INT, Flags, true)
STRING_FORMAT_FIELD(GdipSetStringFormatTrimming, GdipGetStringFormatTrimming, StringTrimming, Trimming,
                    value >= StringTrimmingNone && value <= StringTrimmingEllipsisPath)
STRING_FORMAT_FIELD(GdipSetStringFormatHotkeyPrefix, GdipGetStringFormatHotkeyPrefix, INT, HotkeyPrefix,
                    value >= HotkeyPrefixNone && value <= HotkeyPrefixHide)
#undef STRING_FORMAT_FIELD

// ---- Strings -------------------------------------------------------------------------------------

Status GdipMeasureString(GpGraphics *graphics, const WCHAR *string, INT length, const GpFont *font,
                         const GpRectF *layoutRect, const GpStringFormat *stringFormat, GpRectF *boundingBox,
                         INT *codepointsFitted, INT *linesFilled)
{
    if (!graphics || !string || !font || !layoutRect || !boundingBox)
        return InvalidParameter;
    const QString text = TextOf(string, length);
    QSizeF size;
    const Layout l = LayoutFor(*font, text, *layoutRect, stringFormat, &size);
    double w = size.width(), h = size.height();
    // The measured size is cut to a positive layout size; the box is then placed inside the layout
    // rectangle by the alignment, or around its origin when that size is 0.
    if (layoutRect->Width > 0)
        w = std::min<double>(w, layoutRect->Width);
    if (layoutRect->Height > 0)
        h = std::min<double>(h, layoutRect->Height);
    double x = layoutRect->X, y = layoutRect->Y;
    // For a 100-wide layout and text 40 wide, centring moves x by 30 and far alignment by 60; with
    // no layout width the shifts are -20 and -40.
    if (l.Flags & Qt::AlignHCenter)
        x += layoutRect->Width > 0 ? (layoutRect->Width - w) / 2 : -w / 2;
    else if (l.Flags & Qt::AlignRight)
        x += layoutRect->Width > 0 ? layoutRect->Width - w : -w;
    if (l.Flags & Qt::AlignVCenter)
        y += layoutRect->Height > 0 ? (layoutRect->Height - h) / 2 : -h / 2;
    else if (l.Flags & Qt::AlignBottom)
        y += layoutRect->Height > 0 ? layoutRect->Height - h : -h;
    *boundingBox = {static_cast<REAL>(x), static_cast<REAL>(y), static_cast<REAL>(w), static_cast<REAL>(h)};
    // Every UTF-16 unit of the string is reported as fitted, whatever the layout height.
    if (codepointsFitted)
        *codepointsFitted = static_cast<INT>(text.size());
    if (linesFilled) {
        // Lines are the uncut measured height over the font's line spacing, rounded: 48 pixels at
        // a spacing of 16 give 3, and any non-empty text counts at least 1.
        const double line = QFontMetricsF(font->Native()).lineSpacing();
        *linesFilled = text.isEmpty() ? 0 : std::max(1, static_cast<int>(std::lround(size.height() / line)));
    }
    return Ok;
}

Status GdipDrawString(GpGraphics *graphics, const WCHAR *string, INT length, const GpFont *font,
                      const GpRectF *layoutRect, const GpStringFormat *stringFormat, const GpBrush *brush)
{
    if (!graphics || !string || !font || !layoutRect || !brush)
        return InvalidParameter;
    const QString text = TextOf(string, length);
    if (text.isEmpty())
        return Ok;
    QSizeF size;
    const Layout l = LayoutFor(*font, text, *layoutRect, stringFormat, &size);
    QFont qf = font->Native();
    // Only the anti-aliased hints, ClearType grid-fit included, smooth the glyphs; every other
    // hint draws them without anti-aliasing.
    const bool smooth = graphics->TextHint == TextRenderingHintAntiAlias ||
                        graphics->TextHint == TextRenderingHintAntiAliasGridFit ||
                        graphics->TextHint == TextRenderingHintClearTypeGridFit;
    qf.setStyleStrategy(smooth ? QFont::PreferAntialias
                               : QFont::StyleStrategy(QFont::NoAntialias | QFont::NoSubpixelAntialias));
    // Clipping applies only with a layout rectangle of positive width and height and no NoClip
    // flag.
    const bool clip = layoutRect->Width > 0 && layoutRect->Height > 0 &&
                      !(stringFormat && (stringFormat->Flags & StringFormatFlagsNoClip));
    // The region handed to PaintText is the box widened by both pads, joined with the measured
    // size from the box's corner, so text spilling out of a small box stays inside it.
    const QRectF bounds = l.Box.adjusted(-l.Pad, 0, l.Pad, 0) | QRectF(l.Box.topLeft(), size);
    gdiplus_detail::PaintText(
        *graphics,
        [&](QPainter &p, const QTransform &toImage, bool, const std::function<QBrush(const GpBrush &)> &makeBrush) {
            // Text sits on whole pixels, as the canvas's text does.
            if (p.renderHints() & QPainter::Antialiasing)
                p.setTransform(toImage * QTransform::fromTranslate(-0.5, -0.5));
            if (clip)
                p.setClipRect(QRectF(layoutRect->X, layoutRect->Y, layoutRect->Width, layoutRect->Height),
                              Qt::IntersectClip);
            p.setFont(qf);
            // Qt draws text with the pen, so the brush, converted by makeBrush, goes into a
            // cosmetic pen of width 0.
            p.setPen(QPen(makeBrush(*brush), 0));
            p.drawText(l.Box, l.Flags, text);
        },
        bounds);
    return Ok;
}
