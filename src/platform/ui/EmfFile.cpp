// Writing a drawing as enhanced metafile records and reading such records back (EmfFile.h).

#include "platform/ui/EmfFile.h"

#include <QFontMetrics>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include "platform/ui/Graphics.h"

namespace {

// ---- Record types and constants ------------------------------------------------------------------

enum : std::uint32_t {
    // The record type as it stands in each record's first 32-bit field. Writer emits some of these
    // and EmfReader reads most of them; the reader passes over any other type through its default
    // case.
    EmrHeader = 1,
    EmrPolygon = 3,
    EmrPolyline = 4,
    EmrSetBrushOrgEx = 13,
    EmrEof = 14,
    EmrSetBkMode = 18,
    EmrSetPolyFillMode = 19,
    EmrSetRop2 = 20,
    EmrSetTextAlign = 22,
    EmrSetTextColor = 24,
    EmrSetBkColor = 25,
    EmrMoveToEx = 27,
    EmrExcludeClipRect = 29,
    EmrIntersectClipRect = 30,
    EmrSaveDC = 33,
    EmrRestoreDC = 34,
    EmrSelectObject = 37,
    EmrCreatePen = 38,
    EmrCreateBrushIndirect = 39,
    EmrDeleteObject = 40,
    EmrEllipse = 42,
    EmrRectangle = 43,
    EmrRoundRect = 44,
    EmrArc = 45,
    EmrChord = 46,
    EmrPie = 47,
    EmrLineTo = 54,
    EmrExtSelectClipRgn = 75,
    EmrBitBlt = 76,
    EmrStretchDIBits = 81,
    EmrExtCreateFontIndirectW = 82,
    EmrExtTextOutW = 84,
    EmrPolygon16 = 86,
    EmrPolyline16 = 87,
    EmrCreateDibPatternBrushPt = 94,
    EmrAlphaBlend = 114,
    EmrGradientFill = 118,
};

// DecodeEmf reads this back at byte 40 of the header and refuses data that lacks it.
constexpr std::uint32_t EmfSignature = 0x464D4520;  // " EMF"
constexpr std::uint32_t EmfVersion = 0x10000;
constexpr std::uint32_t SrcCopy = 0x00CC0020;
constexpr std::uint32_t DstInvert = 0x00550009;
constexpr std::uint32_t PatCopy = 0x00F00021;
constexpr std::uint32_t NullBrush = 0x80000005;
constexpr std::uint32_t NullPen = 0x80000008;
// Replaces the clip outright; the reader also takes a region of size zero in this mode as the
// whole frame.
constexpr std::uint32_t RgnCopy = 5;
constexpr std::uint32_t EtoOpaque = 2;
constexpr std::uint32_t EtoClipped = 4;
// ENHMETAHEADER with both extensions (pixel format and micrometres).
constexpr std::uint32_t HeaderSize = 108;
// The size of a BITMAPINFOHEADER: written first in every DIB, and the least the reader accepts for
// one.
constexpr std::uint32_t BitmapInfoSize = 40;
// The reference device: a 96 dpi screen of 1920 x 1080 pixels.
constexpr int RefWidthPixels = 1920;
constexpr int RefHeightPixels = 1080;
constexpr int RefWidthMm = 508;
constexpr int RefHeightMm = 286;
// The largest width or height, in pixels, that DecodeEmf accepts for the frame and DecodeDib for a
// picture.
constexpr int MaxSide = 65535;

// Pixels at 96 dpi in units of 0.01 mm.
int HundredthsOfMm(int pixels)
{
    // Rounded to the nearest: 96 pixels give 2540, and 100 pixels give 2645.83, so 2646.
    return static_cast<int>(std::lround(pixels * 2540.0 / 96.0));
}

std::uint32_t Padded4(std::uint32_t n)
{
    // Rounds up to a multiple of four, as record lengths must be: 5 gives 8, and 8 stays 8.
    return (n + 3) & ~3u;
}

// Pen styles of the file, in the order of TPenStyle.
constexpr std::uint32_t PenStyleCodes[] = {0, 1, 2, 3, 4, 5, 6, 0, 2};

// ---- Writing --------------------------------------------------------------------------------------

class Out {
public:
    // Sizes and header fields are patched into this buffer in place, at positions kept from Begin,
    // so bytes are only ever appended to it.
    QByteArray Bytes;
    // Counts every Begin, the header and end records included; EncodeEmf writes the total into the
    // header.
    std::uint32_t Records = 0;

    void U32(std::uint32_t v)
    {
        const std::uint32_t le = qToLittleEndian(v);
        Bytes.append(reinterpret_cast<const char *>(&le), 4);
    }
    void I32(std::int32_t v) { U32(static_cast<std::uint32_t>(v)); }
    void U16(std::uint16_t v)
    {
        const std::uint16_t le = qToLittleEndian(v);
        Bytes.append(reinterpret_cast<const char *>(&le), 2);
    }
    void F32(float v)
    {
        // The float's bit pattern is written unchanged, for the transform fields of the blit
        // records.
        std::uint32_t bits = 0;
        std::memcpy(&bits, &v, 4);
        U32(bits);
    }
    void Rect(const TRect &r)
    {
        I32(r.Left);
        I32(r.Top);
        I32(r.Right);
        I32(r.Bottom);
    }
    void Point(const TPoint &p)
    {
        I32(p.X);
        I32(p.Y);
    }
    void Pad() { Bytes.append(QByteArray(static_cast<qsizetype>(Padded4(Bytes.size()) - Bytes.size()), '\0')); }
    // Starts a record; End fills in its size.
    qsizetype Begin(std::uint32_t type)
    {
        // Remembers where the record starts and writes a size of zero for End to replace.
        const qsizetype at = Bytes.size();
        U32(type);
        U32(0);
        ++Records;
        return at;
    }
    void End(qsizetype at)
    {
        // Pads first, so the size counts the padding and the next record starts aligned: a record
        // of 26 bytes becomes 28, and its size field reads 28.
        Pad();
        qToLittleEndian(static_cast<std::uint32_t>(Bytes.size() - at), Bytes.data() + at + 4);
    }
    void Simple(std::uint32_t type, std::uint32_t value)
    {
        // A record holding one 32-bit value is 12 bytes in all, which is what the reader's
        // need(12) checks for the mode and colour records.
        const qsizetype at = Begin(type);
        U32(value);
        End(at);
    }
};

// A BITMAPINFOHEADER and bottom-up bits of a picture: 24 bits, or 32 bits premultiplied.
struct Dib {
    QByteArray Info;
    QByteArray Bits;
};

Dib MakeDib(const QImage &picture, bool alpha)
{
    // Converted to 32-bit pixels so that every scan line can be read as QRgb values; with alpha
    // the premultiplied form is kept.
    const QImage img = picture.convertToFormat(alpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    const int w = img.width(), h = img.height();
    const int bpp = alpha ? 32 : 24;
    // Rows are padded to whole 32-bit words: 3 pixels at 24 bits take 9 bytes and are stored in
    // 12; at 32 bits a row is always the width times 4.
    const qsizetype stride = ((static_cast<qsizetype>(w) * bpp + 31) / 32) * 4;
    Dib dib;
    Out info;
    info.U32(BitmapInfoSize);
    info.I32(w);
    info.I32(h);  // bottom-up
    info.U16(1);
    info.U16(static_cast<std::uint16_t>(bpp));
    info.U32(0);  // BI_RGB
    info.U32(static_cast<std::uint32_t>(stride * h));
    info.I32(3780);  // 96 dpi in pixels per metre
    info.I32(3780);
    info.U32(0);
    info.U32(0);
    dib.Info = info.Bytes;
    // Zero-filled, so the padding at the end of each row stays zero.
    dib.Bits = QByteArray(stride * h, '\0');
    for (int y = 0; y < h; ++y) {
        // The DIB's first row is the image's last, which matches the positive height written
        // above.
        const auto *line = reinterpret_cast<const QRgb *>(img.constScanLine(h - 1 - y));
        auto *row = reinterpret_cast<uchar *>(dib.Bits.data() + stride * y);
        for (int x = 0; x < w; ++x) {
            *row++ = static_cast<uchar>(qBlue(line[x]));
            *row++ = static_cast<uchar>(qGreen(line[x]));
            *row++ = static_cast<uchar>(qRed(line[x]));
            if (alpha)
                *row++ = static_cast<uchar>(qAlpha(line[x]));
        }
    }
    return dib;
}

class Writer {
public:
    // The frame is the whole drawing: clip regions are cut to it, and text without a clip
    // rectangle of its own uses it as bounds.
    Writer(Out &out, const TDrawing &drawing) : o_(out), frame_(0, 0, drawing.Width(), drawing.Height()) {}

    void Write(const TDrawRecord &r)
    {
        // Each drawing record becomes one or more file records, preceded by whatever mode and
        // object records bring the file's state up to that record. A state already in force is not
        // written again, so one Writer must write the records in order.
        switch (r.Kind) {
        case TDrawKind::Clip: Clip(r.Region); break;
        case TDrawKind::Line: {
            Pen(r);
            // A line is a move to its first point and a line to its second; the reader rebuilds it
            // from the current position that the move set.
            qsizetype at = o_.Begin(EmrMoveToEx);
            o_.Point(r.Points.at(0));
            o_.End(at);
            at = o_.Begin(EmrLineTo);
            o_.Point(r.Points.at(1));
            o_.End(at);
            break;
        }
        case TDrawKind::Polyline:
        case TDrawKind::Polygon: {
            Pen(r);
            if (r.Kind == TDrawKind::Polygon) {
                Brush(r);
                // Only a polygon uses the fill mode, so a polyline leaves it unchanged.
                Mode(fillMode_, EmrSetPolyFillMode, r.FillMode == TPolyFillMode::Winding ? 2u : 1u);
            }
            const qsizetype at = o_.Begin(r.Kind == TDrawKind::Polygon ? EmrPolygon : EmrPolyline);
            // Points must not be empty: Bounds reads the first point.
            o_.Rect(Bounds(r.Points));
            o_.U32(static_cast<std::uint32_t>(r.Points.size()));
            for (const TPoint &p : r.Points)
                o_.Point(p);
            o_.End(at);
            break;
        }
        case TDrawKind::Rectangle:
        case TDrawKind::Ellipse: {
            Pen(r);
            Brush(r);
            const qsizetype at = o_.Begin(r.Kind == TDrawKind::Rectangle ? EmrRectangle : EmrEllipse);
            o_.Rect(r.Box);
            o_.End(at);
            break;
        }
        case TDrawKind::RoundRect: {
            Pen(r);
            Brush(r);
            const qsizetype at = o_.Begin(EmrRoundRect);
            o_.Rect(r.Box);
            o_.Point(r.Points.at(0));
            o_.End(at);
            break;
        }
        case TDrawKind::Arc:
        case TDrawKind::Pie:
        case TDrawKind::Chord: {
            Pen(r);
            // An arc is open and takes no brush; a pie and a chord are filled.
            if (r.Kind != TDrawKind::Arc)
                Brush(r);
            const qsizetype at = o_.Begin(r.Kind == TDrawKind::Arc   ? EmrArc
                                          : r.Kind == TDrawKind::Pie ? EmrPie
                                                                     : EmrChord);
            o_.Rect(r.Box);
            o_.Point(r.Points.at(0));
            o_.Point(r.Points.at(1));
            o_.End(at);
            break;
        }
        case TDrawKind::Fill: Fill(r, r.Box); break;
        case TDrawKind::Gradient: Gradient(r); break;
        case TDrawKind::Invert: Invert(r.Box); break;
        case TDrawKind::FocusRect: {
            // Drawn as four inverted strips, one pixel thick, that do not overlap at the corners,
            // so each border pixel is inverted once. A box two pixels high gets only its top and
            // bottom rows, and a box one pixel high only its top row.
            const TRect &b = r.Box;
            Invert(TRect(b.Left, b.Top, b.Right, b.Top + 1));
            if (b.Height() > 1)
                Invert(TRect(b.Left, b.Bottom - 1, b.Right, b.Bottom));
            if (b.Height() > 2) {
                Invert(TRect(b.Left, b.Top + 1, b.Left + 1, b.Bottom - 1));
                if (b.Width() > 1)
                    Invert(TRect(b.Right - 1, b.Top + 1, b.Right, b.Bottom - 1));
            }
            break;
        }
        case TDrawKind::Text: Text(r); break;
        case TDrawKind::Image: Image(r); break;
        }
    }

    // One more than the highest handle used, since handle 0 is never handed out; EncodeEmf writes
    // it as the header's handle count.
    std::uint32_t Handles() const { return maxHandle_ + 1; }

private:
    static TRect Bounds(const std::vector<TPoint> &points)
    {
        // Starts from the first point so that a set of all-negative points still gets its true
        // bounds; at() throws on an empty set.
        TRect b(points.at(0).X, points.at(0).Y, points.at(0).X, points.at(0).Y);
        for (const TPoint &p : points) {
            b.Left = std::min(b.Left, p.X);
            b.Top = std::min(b.Top, p.Y);
            b.Right = std::max(b.Right, p.X);
            b.Bottom = std::max(b.Bottom, p.Y);
        }
        return b;
    }

    void Mode(std::optional<std::uint32_t> &current, std::uint32_t type, std::uint32_t value)
    {
        // An empty optional means nothing was written yet, so the first call always writes; after
        // that a record goes out only when the value changes.
        if (current == value)
            return;
        current = value;
        o_.Simple(type, value);
    }

    std::uint32_t NewHandle()
    {
        // Takes the lowest free number from 1 up, so handles freed by Select are used again and
        // the count in the header stays small.
        std::uint32_t h = 1;
        while (used_.contains(h))
            ++h;
        used_.insert(h);
        maxHandle_ = std::max(maxHandle_, h);
        return h;
    }

    // Selects a new object in place of `current` and deletes the one it replaces.
    void Select(std::optional<std::uint32_t> &current, std::uint32_t handle)
    {
        // The new object is selected before the old one is deleted, so the deleted object is never
        // the selected one; stock objects, with the top bit set, are never deleted or freed.
        o_.Simple(EmrSelectObject, handle);
        if (current && !(*current & 0x80000000u)) {
            o_.Simple(EmrDeleteObject, *current);
            used_.erase(*current);
        }
        current = handle;
    }

    void Pen(const TDrawRecord &r)
    {
        // Rop2 is written for every shape that draws with a pen, before checking whether the pen
        // itself changed.
        Mode(rop2_, EmrSetRop2, static_cast<std::uint32_t>(r.Rop2));
        // Only a dashed or dotted pen shows gaps, and the gaps use the background mode and colour,
        // so only these styles set them.
        const bool styled = r.Pen.Style != psSolid && r.Pen.Style != psInsideFrame && r.Pen.Style != psClear;
        if (styled) {
            Mode(bkMode_, EmrSetBkMode, r.OpaqueBk ? 2u : 1u);
            Mode(bkColor_, EmrSetBkColor, r.BkColor & 0xFFFFFF);
        }
        // An equal pen already selected is kept; only a change creates a pen object, and Select
        // frees the one it replaces.
        if (pen_ && penValue_ == r.Pen)
            return;
        penValue_ = r.Pen;
        if (r.Pen.Style == psClear) {
            Select(pen_, NullPen);
            return;
        }
        const std::uint32_t h = NewHandle();
        const qsizetype at = o_.Begin(EmrCreatePen);
        o_.U32(h);
        o_.U32(PenStyleCodes[std::clamp(static_cast<int>(r.Pen.Style), 0, 8)]);
        // A width of 0 or 1 is written as 0; the reader clamps widths to at least 1, so both come
        // back as 1.
        o_.I32(r.Pen.Width <= 1 ? 0 : r.Pen.Width);
        o_.I32(0);
        o_.U32(r.Pen.Color & 0xFFFFFF);
        o_.End(at);
        Select(pen_, h);
    }

    void NoPen()
    {
        if (pen_ == NullPen)
            return;
        penValue_ = TDrawPen{clBlack, psClear, 1};
        Select(pen_, NullPen);
    }

    void Brush(const TDrawRecord &r)
    {
        // A hatched or pattern brush shows its background, so it sets the background mode and
        // colour; a pattern also needs its origin, which is written only when it moves.
        if (r.Brush.Style != bsSolid || !r.Brush.Pattern.isNull()) {
            Mode(bkMode_, EmrSetBkMode, r.OpaqueBk ? 2u : 1u);
            Mode(bkColor_, EmrSetBkColor, r.BkColor & 0xFFFFFF);
        }
        if (!r.Brush.Pattern.isNull() && brushOrg_ != r.BrushOrg) {
            brushOrg_ = r.BrushOrg;
            const qsizetype at = o_.Begin(EmrSetBrushOrgEx);
            o_.Point(r.BrushOrg);
            o_.End(at);
        }
        if (brush_ && brushValue_ == r.Brush)
            return;
        brushValue_ = r.Brush;
        // A clear brush without a pattern selects the stock null brush, and no object is created
        // for it.
        if (r.Brush.Pattern.isNull() && r.Brush.Style == bsClear) {
            Select(brush_, NullBrush);
            return;
        }
        const std::uint32_t h = NewHandle();
        if (!r.Brush.Pattern.isNull()) {
            const Dib dib = MakeDib(r.Brush.Pattern, false);
            const qsizetype at = o_.Begin(EmrCreateDibPatternBrushPt);
            o_.U32(h);
            o_.U32(0);  // DIB_RGB_COLORS
            // The fixed part of this record is 32 bytes, so the header follows at 32 and the bits
            // at 72, after the header's 40 bytes.
            o_.U32(32);
            o_.U32(BitmapInfoSize);
            o_.U32(32 + BitmapInfoSize);
            o_.U32(static_cast<std::uint32_t>(dib.Bits.size()));
            o_.Bytes += dib.Info;
            o_.Bytes += dib.Bits;
            o_.End(at);
        } else {
            const qsizetype at = o_.Begin(EmrCreateBrushIndirect);
            o_.U32(h);
            const bool solid = r.Brush.Style == bsSolid;
            o_.U32(solid ? 0u : 2u);  // BS_SOLID, BS_HATCHED
            o_.U32(r.Brush.Color & 0xFFFFFF);
            // The hatch index is counted from bsHorizontal; the reader adds it back to
            // bsHorizontal and accepts only indexes below 6.
            o_.U32(solid ? 0u : static_cast<std::uint32_t>(r.Brush.Style - bsHorizontal));
            o_.End(at);
        }
        Select(brush_, h);
    }

    void Font(const std::shared_ptr<const TFont> &font)
    {
        // Fonts are compared by value through SameAs, so an equal font held in another object
        // creates no record.
        if (font_ && fontValue_ && fontValue_->SameAs(*font))
            return;
        fontValue_ = font;
        const std::uint32_t h = NewHandle();
        const qsizetype at = o_.Begin(EmrExtCreateFontIndirectW);
        o_.U32(h);
        o_.I32(font->Height());
        o_.I32(0);
        // The orientation is written as both escapement and orientation; the reader takes it from
        // the escapement.
        o_.I32(font->Orientation());  // escapement
        o_.I32(font->Orientation());
        // 700 for bold and 400 otherwise; the reader counts 600 and above as bold.
        o_.I32(font->Style().Contains(fsBold) ? 700 : 400);
        const auto byte = [this](int v) { o_.Bytes.append(static_cast<char>(v)); };
        byte(font->Style().Contains(fsItalic));
        byte(font->Style().Contains(fsUnderline));
        byte(font->Style().Contains(fsStrikeOut));
        byte(font->Charset());
        byte(0);  // out precision
        byte(0);  // clip precision
        byte(static_cast<int>(font->Quality()));
        byte(font->Pitch() == fpFixed ? 1 : font->Pitch() == fpVariable ? 2 : 0);
        // At most 31 characters, so the 32-unit face field always keeps a zero at its end; the
        // reader stops at the first zero.
        const QString face = font->Name().left(31);
        for (int i = 0; i < 32; ++i)
            o_.U16(i < face.size() ? face[i].unicode() : 0);
        o_.End(at);
        Select(font_, h);
    }

    void Clip(const QRegion &region)
    {
        // The region is cut to the frame first. A region that covers the whole frame is written as
        // empty data in copy mode, which the reader turns back into the full frame.
        const QRegion within = region & QRegion(ToQRect(frame_));
        const qsizetype at = o_.Begin(EmrExtSelectClipRgn);
        if (within == QRegion(ToQRect(frame_))) {
            o_.U32(0);
            o_.U32(RgnCopy);
        } else {
            const auto count = static_cast<std::uint32_t>(within.rectCount());
            // Region data is a 32-byte header and 16 bytes for each rectangle: a clip of 3
            // rectangles gives 80.
            o_.U32(32 + 16 * count);
            o_.U32(RgnCopy);
            o_.U32(32);  // RGNDATAHEADER
            o_.U32(1);   // RDH_RECTANGLES
            o_.U32(count);
            o_.U32(16 * count);
            o_.Rect(FromQRect(within.boundingRect()));
            for (const QRect &part : within)
                o_.Rect(FromQRect(part));
        }
        o_.End(at);
    }

    void Fill(const TDrawRecord &r, const TRect &box)
    {
        // A copy of the record with Rop2 set to the value the reader's state starts with, so that
        // a fill paints its brush whatever the shape's raster mode; the null pen draws no outline.
        TDrawRecord solid = r;
        solid.Rop2 = 13;
        Mode(rop2_, EmrSetRop2, 13);
        NoPen();
        Brush(solid);
        // With the null pen a rectangle leaves out one more pixel on the right and at the bottom.
        const qsizetype at = o_.Begin(EmrRectangle);
        o_.Rect(TRect(box.Left, box.Top, box.Right + 1, box.Bottom + 1));
        o_.End(at);
    }

    void Gradient(const TDrawRecord &r)
    {
        // One rectangle between two vertices: the top left in the brush colour, the bottom right
        // in Color2.
        const qsizetype at = o_.Begin(EmrGradientFill);
        o_.Rect(r.Box);
        o_.U32(2);                   // vertices
        o_.U32(1);                   // rectangles
        o_.U32(r.Vertical ? 1 : 0);  // GRADIENT_FILL_RECT_V, _H
        const auto vertex = [this](const TPoint &p, TColor c) {
            o_.Point(p);
            // Channels are 16 bits in the file and each 8-bit value goes into the high byte: 255
            // becomes 65280, and the reader's shift by 8 gives 255 back.
            o_.U16(static_cast<std::uint16_t>(GetRValue(c) << 8));
            o_.U16(static_cast<std::uint16_t>(GetGValue(c) << 8));
            o_.U16(static_cast<std::uint16_t>(GetBValue(c) << 8));
            o_.U16(0);
        };
        vertex(TPoint(r.Box.Left, r.Box.Top), r.Brush.Color);
        vertex(TPoint(r.Box.Right, r.Box.Bottom), r.Color2);
        // The rectangle's mesh: the indexes of vertex 0 and vertex 1.
        o_.U32(0);
        o_.U32(1);
        o_.End(at);
    }

    void Invert(const TRect &box)
    {
        // A blit with no source bitmap: all four offset and size fields of the bitmap are zero,
        // and the reader treats a header size of zero as an operation on the destination alone.
        const qsizetype at = o_.Begin(EmrBitBlt);
        o_.Rect(box);
        o_.I32(box.Left);
        o_.I32(box.Top);
        o_.I32(box.Width());
        o_.I32(box.Height());
        o_.U32(DstInvert);
        o_.I32(0);  // source x, y
        o_.I32(0);
        for (float v : {1.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f})
            o_.F32(v);
        o_.U32(0);  // source background
        o_.U32(0);  // DIB_RGB_COLORS
        for (int i = 0; i < 4; ++i)
            o_.U32(0);  // no source bitmap
        o_.End(at);
    }

    void Text(const TDrawRecord &r)
    {
        const TDrawText &t = *r.Text;
        Font(t.Font);
        // Font, text colour, background mode and alignment are brought up to date first; the
        // background colour is written only when the text fills its background.
        Mode(textColor_, EmrSetTextColor, r.TextColor & 0xFFFFFF);
        Mode(bkMode_, EmrSetBkMode, t.FillBk ? 2u : 1u);
        if (t.FillBk)
            Mode(bkColor_, EmrSetBkColor, r.BkColor & 0xFFFFFF);
        Mode(textAlign_, EmrSetTextAlign, t.Align);
        // The advance of each character, as readers lay the text out by them.
        const QFontMetrics fm(t.Font->NativeFont());
        std::vector<std::int32_t> dx;
        dx.reserve(static_cast<std::size_t>(t.Text.size()));
        for (qsizetype i = 0; i < t.Text.size(); ++i) {
            // A surrogate pair gets its whole advance on the first unit and 0 on the second, so
            // there is one entry for each UTF-16 unit, matching the count written below.
            if (t.Text[i].isHighSurrogate() && i + 1 < t.Text.size()) {
                dx.push_back(fm.horizontalAdvance(t.Text.mid(i, 2)));
                dx.push_back(0);
                ++i;
            } else {
                dx.push_back(fm.horizontalAdvance(t.Text[i]));
            }
        }
        const auto chars = static_cast<std::uint32_t>(t.Text.size());
        // The string follows the 76 bytes of fixed fields, and the advances follow the string
        // padded to four bytes: 3 characters take 6 bytes, padded to 8, so the advances start at
        // 84.
        const std::uint32_t stringOffset = 76;
        const std::uint32_t dxOffset = stringOffset + Padded4(chars * 2);
        const TPoint at = r.Points.at(0);
        const qsizetype start = o_.Begin(EmrExtTextOutW);
        // The record's bounds are the clip rectangle when the text is clipped, and otherwise the
        // whole frame.
        o_.Rect(t.Clipped ? t.ClipRect : frame_);
        o_.U32(1);  // GM_COMPATIBLE
        o_.F32(0);
        o_.F32(0);
        o_.Point(at);
        o_.U32(chars);
        o_.U32(stringOffset);
        o_.U32(t.Clipped ? EtoClipped : 0);
        o_.Rect(t.Clipped ? t.ClipRect : TRect());
        o_.U32(dxOffset);
        for (QChar c : t.Text)
            o_.U16(c.unicode());
        o_.Pad();
        for (std::int32_t v : dx)
            o_.I32(v);
        o_.End(start);
        if (t.UnderlineFrom >= 0 && t.UnderlineCount > 0 && t.UnderlineFrom < t.Text.size() && (t.Align & 30) == 0) {
            // The mnemonic's underline, one pixel under the baseline of a left, top anchored text.
            const TTextMetric m = t.Font->Metrics();
            // Starts after the advance of the text before the mnemonic and spans the advance of
            // the underlined characters; it is drawn as a filled strip one pixel high in the text
            // colour.
            const int ux = at.X + fm.horizontalAdvance(t.Text.left(t.UnderlineFrom));
            const int uw = fm.horizontalAdvance(t.Text.mid(t.UnderlineFrom, t.UnderlineCount));
            TDrawRecord line = r;
            line.Brush = {r.TextColor, bsSolid, QImage()};
            Fill(line, TRect(ux, at.Y + m.tmAscent + 1, ux + uw, at.Y + m.tmAscent + 2));
        }
    }

    void Image(const TDrawRecord &r)
    {
        const QImage &pic = r.Picture;
        const bool alpha = pic.hasAlphaChannel();
        const Dib dib = MakeDib(pic, alpha);
        const TRect &b = r.Box;
        // A picture without alpha goes as a StretchDIBits copy with 24-bit bits; one with alpha
        // goes as an AlphaBlend record with 32-bit premultiplied bits.
        if (!alpha) {
            // The fixed part is 80 bytes, so the DIB header follows at 80 and the bits after its
            // 40 bytes; the reader finds the same offsets through its StretchFields.
            const std::uint32_t fixed = 80;
            const qsizetype at = o_.Begin(EmrStretchDIBits);
            o_.Rect(b);
            o_.I32(b.Left);
            o_.I32(b.Top);
            o_.I32(0);  // source x, y, width, height
            o_.I32(0);
            o_.I32(pic.width());
            o_.I32(pic.height());
            o_.U32(fixed);
            o_.U32(BitmapInfoSize);
            o_.U32(fixed + BitmapInfoSize);
            o_.U32(static_cast<std::uint32_t>(dib.Bits.size()));
            o_.U32(0);  // DIB_RGB_COLORS
            o_.U32(SrcCopy);
            o_.I32(b.Width());
            o_.I32(b.Height());
            o_.Bytes += dib.Info;
            o_.Bytes += dib.Bits;
            o_.End(at);
            return;
        }
        // AlphaBlend's fixed part is 108 bytes, with the source size at its end, after the bitmap
        // offsets.
        const std::uint32_t fixed = 108;
        const qsizetype at = o_.Begin(EmrAlphaBlend);
        o_.Rect(b);
        o_.I32(b.Left);
        o_.I32(b.Top);
        o_.I32(b.Width());
        o_.I32(b.Height());
        o_.U32(0x01FF0000);  // AC_SRC_OVER, constant alpha 255, AC_SRC_ALPHA
        o_.I32(0);
        o_.I32(0);
        for (float v : {1.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f})
            o_.F32(v);
        o_.U32(0);
        o_.U32(0);  // DIB_RGB_COLORS
        o_.U32(fixed);
        o_.U32(BitmapInfoSize);
        o_.U32(fixed + BitmapInfoSize);
        o_.U32(static_cast<std::uint32_t>(dib.Bits.size()));
        o_.I32(pic.width());
        o_.I32(pic.height());
        o_.Bytes += dib.Info;
        o_.Bytes += dib.Bits;
        o_.End(at);
    }

    Out &o_;
    TRect frame_;
    std::set<std::uint32_t> used_;
    std::uint32_t maxHandle_ = 0;
    std::optional<std::uint32_t> pen_, brush_, font_;
    TDrawPen penValue_;
    TDrawBrush brushValue_;
    std::shared_ptr<const TFont> fontValue_;
    std::optional<std::uint32_t> rop2_, fillMode_, bkMode_, bkColor_, textColor_, textAlign_;
    std::optional<TPoint> brushOrg_;
};

// ---- Reading --------------------------------------------------------------------------------------

// Little-endian reads with bounds checks: every read of a damaged file is refused, not overrun.
class In {
public:
    explicit In(const QByteArray &data) : data_(data) {}
    bool Has(qsizetype offset, qsizetype size) const
    {
        // Compares the size with what is left after the offset, rather than adding the two, so
        // that huge values from a damaged file cannot wrap around; a size of zero right at the end
        // passes.
        return offset >= 0 && size >= 0 && offset <= data_.size() && size <= data_.size() - offset;
    }
    void Need(qsizetype offset, qsizetype size) const
    {
        if (!Has(offset, size))
            Fail();
    }
    std::uint32_t U32(qsizetype offset) const
    {
        Need(offset, 4);
        return qFromLittleEndian<std::uint32_t>(data_.constData() + offset);
    }
    std::int32_t I32(qsizetype offset) const { return static_cast<std::int32_t>(U32(offset)); }
    std::uint16_t U16(qsizetype offset) const
    {
        Need(offset, 2);
        return qFromLittleEndian<std::uint16_t>(data_.constData() + offset);
    }
    std::int16_t I16(qsizetype offset) const { return static_cast<std::int16_t>(U16(offset)); }
    std::uint8_t U8(qsizetype offset) const
    {
        Need(offset, 1);
        return static_cast<std::uint8_t>(data_[offset]);
    }
    const uchar *At(qsizetype offset, qsizetype size) const
    {
        Need(offset, size);
        return reinterpret_cast<const uchar *>(data_.constData() + offset);
    }
    TRect Rect(qsizetype offset) const
    {
        return TRect(I32(offset), I32(offset + 4), I32(offset + 8), I32(offset + 12));
    }
    TPoint Point(qsizetype offset) const { return TPoint(I32(offset), I32(offset + 4)); }
    // Every failed check in the reader ends here: decoding stops with EInvalidGraphic, and no
    // partial content is returned.
    [[noreturn]] static void Fail() { throw EInvalidGraphic(QStringLiteral("Metafile is not valid")); }

private:
    // Only a reference, so the array must outlive the reader, as it does within DecodeEmf.
    const QByteArray &data_;
};

// The picture of a DIB (BITMAPINFOHEADER and bits) of 24 or 32 bits per pixel; `alpha`: 32-bit
// pixels carry premultiplied alpha.
QImage DecodeDib(const In &in, qsizetype infoOffset, qsizetype bitsOffset, std::uint32_t bitsSize, bool alpha)
{
    // Only uncompressed DIBs of 24 or 32 bits are read. A header shorter than 40 bytes, a width or
    // height of zero, or a side over MaxSide is refused.
    if (in.U32(infoOffset) < BitmapInfoSize)
        In::Fail();
    const std::int32_t width = in.I32(infoOffset + 4);
    const std::int32_t rawHeight = in.I32(infoOffset + 8);
    const int bitCount = in.U16(infoOffset + 14);
    const std::uint32_t compression = in.U32(infoOffset + 16);
    // INT32_MIN is refused because its absolute value does not fit in an int.
    if (width <= 0 || rawHeight == 0 || rawHeight == INT32_MIN || (bitCount != 24 && bitCount != 32) ||
        compression != 0 || width > MaxSide || std::abs(rawHeight) > MaxSide)
        In::Fail();
    // A negative height marks rows stored top-down and a positive one bottom-up, which is how
    // MakeDib writes them.
    const int height = std::abs(rawHeight);
    const qsizetype stride = ((static_cast<qsizetype>(width) * bitCount + 31) / 32) * 4;
    // The bits must hold every padded row: 3 pixels wide and 2 high at 24 bits need 12 times 2, so
    // 24 bytes.
    if (static_cast<qsizetype>(bitsSize) < stride * height)
        In::Fail();
    const uchar *bits = in.At(bitsOffset, stride * height);
    // Alpha is taken only when the record carries it and the pixels have 32 bits; other 32-bit
    // pixels drop their fourth byte.
    const bool withAlpha = alpha && bitCount == 32;
    QImage image(width, height, withAlpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    const int bytesPerPixel = bitCount / 8;
    for (int y = 0; y < height; ++y) {
        const uchar *src = bits + stride * (rawHeight > 0 ? height - 1 - y : y);
        auto *dst = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < width; ++x, src += bytesPerPixel)
            dst[x] = withAlpha ? qRgba(src[2], src[1], src[0], src[3]) : qRgb(src[2], src[1], src[0]);
    }
    return withAlpha ? image.convertToFormat(QImage::Format_ARGB32) : image;
}

// The records of one file played into a drawing, with the device-context state they change.
class EmfReader {
public:
    EmfReader(const In &in, TEmfContent &out, TPoint origin) : in_(in), d_(*out.Drawing), origin_(origin)
    {
        // The clip starts as the whole drawing and the font as a default one, so text read before
        // any font record still has a font.
        s_.Clip = QRegion(0, 0, d_.Width(), d_.Height());
        s_.Font = std::make_shared<TFont>();
    }

    // One record at `at` of `size` bytes; false at the end record.
    bool Read(std::uint32_t type, qsizetype at, std::uint32_t size)
    {
        // Each case checks that the record is long enough for its fixed fields before it reads
        // them; a shorter record ends the decoding.
        const auto need = [&](std::uint32_t n) {
            if (size < n)
                In::Fail();
        };
        switch (type) {
        // Stops the loop in DecodeEmf, so records after the end record are never read.
        case EmrEof: return false;
        case EmrSetBkMode:
            need(12);
            s_.OpaqueBk = in_.U32(at + 8) == 2;
            break;
        case EmrSetPolyFillMode:
            need(12);
            s_.FillMode = in_.U32(at + 8) == 2 ? TPolyFillMode::Winding : TPolyFillMode::Alternate;
            break;
        case EmrSetRop2: {
            need(12);
            const std::uint32_t rop = in_.U32(at + 8);
            // A value outside 1 to 16 falls back to 13, the value the state starts with.
            s_.Rop2 = rop >= 1 && rop <= 16 ? static_cast<int>(rop) : 13;
            break;
        }
        case EmrSetTextAlign:
            need(12);
            s_.TextAlign = in_.U32(at + 8) & 0x11F;
            break;
        case EmrSetTextColor:
            need(12);
            s_.TextColor = in_.U32(at + 8) & 0xFFFFFF;
            break;
        case EmrSetBkColor:
            need(12);
            s_.BkColor = in_.U32(at + 8) & 0xFFFFFF;
            break;
        case EmrSetBrushOrgEx:
            need(16);
            s_.BrushOrg = Dev(in_.Point(at + 8));
            break;
        case EmrMoveToEx:
            need(16);
            s_.Pos = Dev(in_.Point(at + 8));
            break;
        case EmrLineTo: {
            need(16);
            const TPoint to = Dev(in_.Point(at + 8));
            // The line runs from the current position, and the end becomes the new current
            // position, so that LineTo records in a row chain.
            TDrawRecord r = New(TDrawKind::Line);
            r.Points = {s_.Pos, to};
            Add(std::move(r));
            s_.Pos = to;
            break;
        }
        case EmrPolyline:
        case EmrPolygon:
        case EmrPolyline16:
        case EmrPolygon16: {
            need(28);
            const bool small = type == EmrPolyline16 || type == EmrPolygon16;
            const std::uint32_t count = in_.U32(at + 24);
            const std::uint32_t each = small ? 4 : 8;
            // Checked by division against the room left in the record, so that a large count
            // cannot wrap: a Polyline16 of 44 bytes holds at most (44 - 28) / 4 = 4 points.
            if (count > (size - 28) / each)
                In::Fail();
            const bool polygon = type == EmrPolygon || type == EmrPolygon16;
            // Fewer than two points draw nothing and are passed over without error.
            if (count < 2)
                break;
            TDrawRecord r = New(polygon ? TDrawKind::Polygon : TDrawKind::Polyline);
            r.Points.reserve(count);
            for (std::uint32_t i = 0; i < count; ++i) {
                const qsizetype p = at + 28 + static_cast<qsizetype>(i) * each;
                r.Points.push_back(small ? Dev(TPoint(in_.I16(p), in_.I16(p + 2))) : Dev(in_.Point(p)));
            }
            Add(std::move(r));
            break;
        }
        case EmrRectangle:
        case EmrEllipse: {
            need(24);
            TDrawRecord r = New(type == EmrRectangle ? TDrawKind::Rectangle : TDrawKind::Ellipse);
            r.Box = Dev(in_.Rect(at + 8));
            Add(std::move(r));
            break;
        }
        case EmrRoundRect: {
            need(32);
            TDrawRecord r = New(TDrawKind::RoundRect);
            r.Box = Dev(in_.Rect(at + 8));
            // The corner is a size, not a position, so it is not shifted by the origin.
            r.Points = {in_.Point(at + 24)};
            Add(std::move(r));
            break;
        }
        case EmrArc:
        case EmrChord:
        case EmrPie: {
            need(40);
            TDrawRecord r = New(type == EmrArc ? TDrawKind::Arc : type == EmrPie ? TDrawKind::Pie : TDrawKind::Chord);
            r.Box = Dev(in_.Rect(at + 8));
            r.Points = {Dev(in_.Point(at + 24)), Dev(in_.Point(at + 32))};
            Add(std::move(r));
            break;
        }
        case EmrSaveDC: saved_.push_back(s_); break;
        case EmrRestoreDC: {
            need(12);
            const std::int32_t level = in_.I32(at + 8);
            const qsizetype count = static_cast<qsizetype>(saved_.size());
            // A negative level counts back from the newest save, and a positive one from the
            // oldest. With three saves, -1 restores the third and 1 the first; the restored state
            // and every later one leave the stack. Any other level is ignored.
            const qsizetype index = level < 0 ? count + level : level - 1;
            if (index >= 0 && index < count) {
                s_ = saved_[static_cast<std::size_t>(index)];
                saved_.resize(static_cast<std::size_t>(index));
            }
            break;
        }
        case EmrSelectObject:
            need(12);
            Select(in_.U32(at + 8));
            break;
        case EmrDeleteObject:
            need(12);
            // Only the definition goes; a state that took it keeps its copy, since Select copies
            // the pen and brush into the state.
            objects_.erase(in_.U32(at + 8));
            break;
        case EmrCreatePen: {
            need(28);
            Object o;
            // A style of 7 or above gives a solid pen. Widths are clamped to 1 through 1000, so
            // the writer's 0 for a thin pen becomes 1.
            const std::uint32_t style = in_.U32(at + 12) & 0xF;
            static constexpr TPenStyle styles[] = {psSolid,      psDash,  psDot,        psDashDot,
                                                   psDashDotDot, psClear, psInsideFrame};
            o.Pen = TDrawPen{static_cast<TColor>(in_.U32(at + 24) & 0xFFFFFF), style < 7 ? styles[style] : psSolid,
                             std::clamp(in_.I32(at + 16), 1, 1000)};
            objects_[in_.U32(at + 8)] = std::move(o);
            break;
        }
        case EmrCreateBrushIndirect: {
            need(24);
            Object o;
            const std::uint32_t style = in_.U32(at + 12);
            const std::uint32_t hatch = in_.U32(at + 20);
            TDrawBrush b;
            b.Color = in_.U32(at + 16) & 0xFFFFFF;
            // Style 1 gives a clear brush and style 2 with a hatch below 6 a hatched one counted
            // from bsHorizontal; anything else is solid.
            b.Style = style == 1                ? bsClear
                      : style == 2 && hatch < 6 ? static_cast<TBrushStyle>(bsHorizontal + static_cast<int>(hatch))
                                                : bsSolid;
            o.Brush = b;
            objects_[in_.U32(at + 8)] = std::move(o);
            break;
        }
        case EmrCreateDibPatternBrushPt: {
            need(32);
            Object o;
            TDrawBrush b;
            b.Pattern = Dib(at, size, in_.U32(at + 16), in_.U32(at + 24), in_.U32(at + 28), false);
            o.Brush = b;
            objects_[in_.U32(at + 8)] = std::move(o);
            break;
        }
        case EmrExtCreateFontIndirectW: {
            need(104);
            auto font = std::make_shared<TFont>();
            // A height of zero becomes -11.
            font->SetHeight(in_.I32(at + 12) != 0 ? in_.I32(at + 12) : -11);
            font->SetOrientation(in_.I32(at + 20));
            TFontStyles style;
            if (in_.I32(at + 28) >= 600)
                style.Include(fsBold);
            if (in_.U8(at + 32))
                style.Include(fsItalic);
            if (in_.U8(at + 33))
                style.Include(fsUnderline);
            if (in_.U8(at + 34))
                style.Include(fsStrikeOut);
            font->SetStyle(style);
            font->SetCharset(in_.U8(at + 35));
            font->SetQuality(static_cast<TFontQuality>(std::min<int>(in_.U8(at + 38), fqClearTypeNatural)));
            const int pitch = in_.U8(at + 39) & 3;
            font->SetPitch(pitch == 1 ? fpFixed : pitch == 2 ? fpVariable : fpDefault);
            QString face;
            for (int i = 0; i < 32; ++i) {
                const std::uint16_t c = in_.U16(at + 40 + 2 * i);
                if (c == 0)
                    break;
                face += QChar(c);
            }
            // An empty face name keeps the default font's name.
            if (!face.isEmpty())
                font->SetName(face);
            Object o;
            o.Font = std::move(font);
            objects_[in_.U32(at + 8)] = std::move(o);
            break;
        }
        case EmrExtTextOutW: Text(at, size); break;
        case EmrExtSelectClipRgn: {
            need(16);
            const std::uint32_t dataSize = in_.U32(at + 8);
            const std::uint32_t mode = in_.U32(at + 12);
            // The 16 bytes checked above come first, so size - 16 cannot wrap.
            if (dataSize > size - 16)
                In::Fail();
            const QRegion frame(0, 0, d_.Width(), d_.Height());
            if (dataSize == 0) {
                if (mode == RgnCopy)
                    s_.Clip = frame;
                break;
            }
            if (dataSize < 32)
                In::Fail();
            const std::uint32_t count = in_.U32(at + 16 + 8);
            // The count must fit in the data after the 32-byte header. The rectangles start at 48,
            // after the header's bounding box, which is not read.
            if (count > (dataSize - 32) / 16)
                In::Fail();
            QRegion region;
            for (std::uint32_t i = 0; i < count; ++i) {
                const TRect part = Dev(in_.Rect(at + 48 + static_cast<qsizetype>(i) * 16));
                if (!part.IsEmpty())
                    region += ToQRect(part) & frame.boundingRect();
            }
            switch (mode) {
            case 1: s_.Clip &= region; break;  // RGN_AND
            case 2: s_.Clip |= region; break;  // RGN_OR
            case 3: s_.Clip ^= region; break;  // RGN_XOR
            case 4: s_.Clip -= region; break;  // RGN_DIFF
            default: s_.Clip = region; break;
            }
            break;
        }
        case EmrIntersectClipRect:
        case EmrExcludeClipRect: {
            need(24);
            const TRect r = Dev(in_.Rect(at + 8));
            // An empty rectangle empties the clip when intersected and leaves it as it is when
            // excluded.
            const QRegion part = r.IsEmpty() ? QRegion() : QRegion(ToQRect(r));
            if (type == EmrIntersectClipRect)
                s_.Clip &= part;
            else
                s_.Clip -= part;
            break;
        }
        case EmrBitBlt: {
            need(100);
            // The destination is a position and an extent. With no bitmap header, only inversion
            // and pattern copy are drawn, and any other operation is dropped.
            const TRect box(in_.I32(at + 24), in_.I32(at + 28), in_.I32(at + 24) + in_.I32(at + 32),
                            in_.I32(at + 28) + in_.I32(at + 36));
            const std::uint32_t rop = in_.U32(at + 40);
            const std::uint32_t bmiSize = in_.U32(at + 88);
            if (bmiSize == 0) {
                if (rop == DstInvert || rop == PatCopy) {
                    TDrawRecord r = New(rop == DstInvert ? TDrawKind::Invert : TDrawKind::Fill);
                    r.Box = Dev(box);
                    Add(std::move(r));
                }
                break;
            }
            // With a source bitmap, only a raster operation whose third byte matches SrcCopy's is
            // drawn; any other is dropped.
            if (((rop >> 16) & 0xFF) != 0xCC)
                break;
            const QImage picture = Dib(at, size, in_.U32(at + 84), in_.U32(at + 92), in_.U32(at + 96), false);
            // A blit does not stretch, so the part cut from the bitmap starts at the record's
            // source point and has the destination's size.
            Picture(box, picture.copy(in_.I32(at + 44), in_.I32(at + 48), box.Width(), box.Height()));
            break;
        }
        case EmrStretchDIBits: {
            need(80);
            const std::uint32_t rop = in_.U32(at + 68);
            // As with BitBlt, only a copy operation is drawn; the offsets match the layout
            // Writer::Image writes.
            if (((rop >> 16) & 0xFF) == 0xCC)
                Stretched(at, size,
                          {.Dest = 24,
                           .DestSize = 72,
                           .Source = 32,
                           .SourceSize = 40,
                           .Info = 48,
                           .Bits = 56,
                           .BitsSize = 60,
                           .Alpha = false});
            break;
        }
        case EmrAlphaBlend:
            need(108);
            Stretched(at, size,
                      {.Dest = 24,
                       .DestSize = 32,
                       .Source = 44,
                       .SourceSize = 100,
                       .Info = 84,
                       .Bits = 92,
                       .BitsSize = 96,
                       .Alpha = true});
            break;
        case EmrGradientFill: {
            need(36);
            const std::uint32_t vertices = in_.U32(at + 24);
            const std::uint32_t shapes = in_.U32(at + 28);
            const std::uint32_t mode = in_.U32(at + 32);
            // Both counts must fit in the record. The second check measures the room left after
            // the vertices, which the first check keeps from going below zero.
            if (vertices > (size - 36) / 16 || shapes > (size - 36 - vertices * 16) / 8)
                In::Fail();
            if (mode > 1)
                break;  // triangles are not read
            const auto vertex = [&](std::uint32_t i, TPoint &p, TColor &c) {
                const qsizetype v = at + 36 + static_cast<qsizetype>(i) * 16;
                p = Dev(in_.Point(v));
                // Each 16-bit channel keeps its high byte.
                c = RGB(in_.U16(v + 8) >> 8, in_.U16(v + 10) >> 8, in_.U16(v + 12) >> 8);
            };
            for (std::uint32_t i = 0; i < shapes; ++i) {
                const qsizetype g = at + 36 + static_cast<qsizetype>(vertices) * 16 + static_cast<qsizetype>(i) * 8;
                const std::uint32_t a = in_.U32(g), b = in_.U32(g + 4);
                // A mesh entry that names a vertex past the list ends the decoding.
                if (a >= vertices || b >= vertices)
                    In::Fail();
                TPoint pa, pb;
                TColor ca = 0, cb = 0;
                vertex(a, pa, ca);
                vertex(b, pb, cb);
                TDrawRecord r = New(TDrawKind::Gradient);
                r.Box = TRect(pa.X, pa.Y, pb.X, pb.Y);
                r.Brush = {ca, bsSolid, QImage()};
                r.Color2 = cb;
                r.Vertical = mode == 1;
                // A gradient whose box is empty adds nothing.
                if (!r.Box.IsEmpty())
                    Add(std::move(r));
            }
            break;
        }
        default: break;
        }
        return true;
    }

private:
    // A created object holds only what its record defines; selecting it changes only that part of
    // the state.
    struct Object {
        std::optional<TDrawPen> Pen;
        std::optional<TDrawBrush> Brush;
        std::shared_ptr<const TFont> Font;
    };
    // What the records read so far have set: New copies it into every drawing record, and SaveDC
    // saves it whole.
    struct State {
        TDrawPen Pen;
        TDrawBrush Brush;
        std::shared_ptr<const TFont> Font;
        TColor TextColor = clBlack;
        TColor BkColor = clWhite;
        bool OpaqueBk = true;
        unsigned TextAlign = 0;
        int Rop2 = 13;
        TPolyFillMode FillMode = TPolyFillMode::Alternate;
        TPoint BrushOrg;
        TPoint Pos;
        QRegion Clip;
    };

    // Shifts by the top left of the header bounds: with bounds starting at (10, 20), the point
    // (15, 25) lands at (5, 5).
    TPoint Dev(const TPoint &p) const { return TPoint(p.X - origin_.X, p.Y - origin_.Y); }
    TRect Dev(const TRect &r) const
    {
        return TRect(r.Left - origin_.X, r.Top - origin_.Y, r.Right - origin_.X, r.Bottom - origin_.Y);
    }

    // The DIB of a record: header and bits at offsets from the record's start, inside the record.
    QImage Dib(qsizetype at, std::uint32_t size, std::uint32_t infoOffset, std::uint32_t bitsOffset,
               std::uint32_t bitsSize, bool alpha) const
    {
        // Offsets and size are checked against the record's own size, so a DIB cannot reach into
        // the next record; its 40-byte header must fit whole.
        if (infoOffset > size || size - infoOffset < BitmapInfoSize || bitsOffset > size ||
            bitsSize > size - bitsOffset)
            In::Fail();
        return DecodeDib(in_, at + infoOffset, at + bitsOffset, bitsSize, alpha);
    }

    void Select(std::uint32_t handle)
    {
        // Stock objects: the brushes white to black and null, the pens white, black and null.
        static constexpr TColor stockBrushes[] = {0xFFFFFF, 0xC0C0C0, 0x808080, 0x404040, 0x000000};
        // A handle with the top bit set is a stock object, built here rather than looked up; a
        // stock number with no case leaves the state as it is.
        if (handle & 0x80000000u) {
            const std::uint32_t stock = handle & 0x7FFFFFFFu;
            if (stock < 5)
                s_.Brush = TDrawBrush{stockBrushes[stock], bsSolid, QImage()};
            else if (stock == 5)
                s_.Brush = TDrawBrush{clWhite, bsClear, QImage()};
            else if (stock == 6 || stock == 7)
                s_.Pen = TDrawPen{stock == 6 ? clWhite : clBlack, psSolid, 1};
            else if (stock == 8)
                s_.Pen = TDrawPen{clBlack, psClear, 1};
            return;
        }
        const auto it = objects_.find(handle);
        // An unknown handle selects nothing.
        if (it == objects_.end())
            return;
        if (it->second.Pen)
            s_.Pen = *it->second.Pen;
        if (it->second.Brush)
            s_.Brush = *it->second.Brush;
        if (it->second.Font)
            s_.Font = it->second.Font;
    }

    TDrawRecord New(TDrawKind kind) const
    {
        TDrawRecord r;
        r.Kind = kind;
        r.Pen = s_.Pen;
        r.Brush = s_.Brush;
        r.Rop2 = s_.Rop2;
        r.FillMode = s_.FillMode;
        r.BrushOrg = s_.BrushOrg;
        r.TextColor = s_.TextColor;
        r.BkColor = s_.BkColor;
        r.OpaqueBk = s_.OpaqueBk;
        return r;
    }

    // Every shape is added with the clip in force when its record was read.
    void Add(TDrawRecord r) { d_.Add(std::move(r), s_.Clip); }

    // Where the fields of a record that stretches a DIB lie, from the record's start.
    struct StretchFields {
        qsizetype Dest, DestSize, Source, SourceSize, Info, Bits, BitsSize;
        bool Alpha;
    };

    void Stretched(qsizetype at, std::uint32_t size, const StretchFields &f)
    {
        const QImage picture =
            Dib(at, size, in_.U32(at + f.Info), in_.U32(at + f.Bits), in_.U32(at + f.BitsSize), f.Alpha);
        const TPoint dest = in_.Point(at + f.Dest);
        const TRect box(dest.X, dest.Y, dest.X + in_.I32(at + f.DestSize), dest.Y + in_.I32(at + f.DestSize + 4));
        const QRect source(in_.I32(at + f.Source), in_.I32(at + f.Source + 4), in_.I32(at + f.SourceSize),
                           in_.I32(at + f.SourceSize + 4));
        // The whole picture is used when the source covers it exactly, and otherwise the source
        // rectangle is cut out; Picture gives it the destination box.
        Picture(box, source == picture.rect() ? picture : picture.copy(source));
    }

    void Picture(const TRect &box, const QImage &picture)
    {
        // A destination of zero size or an empty picture is dropped. A negative width or height
        // flips the picture on that axis, and the box is put back in left-to-right, top-to-bottom
        // order.
        if (box.Width() == 0 || box.Height() == 0 || picture.isNull())
            return;
        TDrawRecord r = New(TDrawKind::Image);
        const TRect d = Dev(box);
        r.Box = TRect(std::min(d.Left, d.Right), std::min(d.Top, d.Bottom), std::max(d.Left, d.Right),
                      std::max(d.Top, d.Bottom));
        r.Picture = picture.mirrored(box.Width() < 0, box.Height() < 0);
        Add(std::move(r));
    }

    void Text(qsizetype at, std::uint32_t size)
    {
        if (size < 76)
            In::Fail();
        const TPoint reference = Dev(in_.Point(at + 36));
        const std::uint32_t chars = in_.U32(at + 44);
        const std::uint32_t offset = in_.U32(at + 48);
        const std::uint32_t options = in_.U32(at + 52);
        const TRect rect = Dev(in_.Rect(at + 56));
        // Checked by division against the room after the offset, so that the string lies inside
        // the record.
        if (offset > size || chars > (size - offset) / 2)
            In::Fail();
        QString text;
        text.reserve(chars);
        for (std::uint32_t i = 0; i < chars; ++i)
            text += QChar(in_.U16(at + offset + 2 * static_cast<qsizetype>(i)));
        // An opaque rectangle becomes a fill of its own, in the background colour and before the
        // text; the text then does not fill its background again.
        if ((options & EtoOpaque) && !rect.IsEmpty()) {
            TDrawRecord fill = New(TDrawKind::Fill);
            fill.Box = rect;
            fill.Brush = {s_.BkColor, bsSolid, QImage()};
            Add(std::move(fill));
        }
        auto t = std::make_shared<TDrawText>();
        t->Text = text;
        t->Font = s_.Font;
        t->Align = s_.TextAlign & ~1u;
        t->FillBk = s_.OpaqueBk && !(options & EtoOpaque);
        t->Clipped = (options & EtoClipped) != 0;
        t->ClipRect = rect;
        TDrawRecord r = New(TDrawKind::Text);
        // When the lowest alignment bit is set, the text starts at the current position from
        // MoveToEx instead of the record's reference point; that bit is dropped from the alignment
        // the text keeps.
        r.Points = {(s_.TextAlign & 1) ? s_.Pos : reference};
        r.Text = std::move(t);
        Add(std::move(r));
    }

    const In &in_;
    TDrawing &d_;
    TPoint origin_;
    State s_;
    std::vector<State> saved_;
    std::map<std::uint32_t, Object> objects_;
};

}  // namespace

QByteArray EncodeEmf(const TDrawing &drawing, const QString &createdBy, const QString &description)
{
    const int width = drawing.Width(), height = drawing.Height();
    // Both strings end with a zero character, with a second zero after the last; the count written
    // includes all three zeros.
    const QString text = createdBy + QChar(0) + description + QChar(0) + QChar(0);
    const auto descriptionChars = static_cast<std::uint32_t>(text.size());

    Out o;
    const qsizetype header = o.Begin(EmrHeader);
    // Bounds are inclusive, so a drawing 100 pixels wide is written as 0 to 99; DecodeEmf adds the
    // 1 back.
    o.Rect(TRect(0, 0, width - 1, height - 1));
    // The same frame in hundredths of a millimetre: 100 pixels give 0 to 2645.
    o.Rect(TRect(0, 0, HundredthsOfMm(width) - 1, HundredthsOfMm(height) - 1));
    o.U32(EmfSignature);
    o.U32(EmfVersion);
    o.U32(0);  // nBytes, filled in below
    o.U32(0);  // nRecords
    o.U16(0);  // nHandles
    o.U16(0);
    o.U32(descriptionChars);
    o.U32(HeaderSize);
    o.U32(0);  // palette entries
    o.I32(RefWidthPixels);
    o.I32(RefHeightPixels);
    o.I32(RefWidthMm);
    o.I32(RefHeightMm);
    o.U32(0);  // pixel format descriptor: none
    o.U32(0);
    o.U32(0);  // not OpenGL
    o.I32(RefWidthMm * 1000);
    o.I32(RefHeightMm * 1000);
    // The header's fixed fields end at byte 108, the offset written above, so the text starts
    // right there.
    for (QChar c : text)
        o.U16(c.unicode());
    o.End(header);

    // Records follow the header in the drawing's order, and one Writer carries the state from each
    // to the next.
    Writer writer(o, drawing);
    for (const TDrawRecord &r : drawing.Records())
        writer.Write(r);

    // The end record: no palette, and its own size, 20, repeated in its last field.
    const qsizetype eof = o.Begin(EmrEof);
    o.U32(0);   // palette entries
    o.U32(16);  // offset of the palette
    o.U32(20);  // size of the record again
    o.End(eof);

    // These header fields are filled in last, at the positions the writes above gave them: the
    // total bytes at 48, the record count at 52, and the handle count at 56, clamped to 16 bits.
    qToLittleEndian(static_cast<std::uint32_t>(o.Bytes.size()), o.Bytes.data() + 48);
    qToLittleEndian(o.Records, o.Bytes.data() + 52);
    qToLittleEndian(static_cast<std::uint16_t>(std::min<std::uint32_t>(writer.Handles(), 0xFFFF)), o.Bytes.data() + 56);
    return o.Bytes;
}

TEmfContent DecodeEmf(const QByteArray &data)
{
    const In in(data);
    // Only data that starts with a header record carrying the signature at byte 40 is read.
    if (in.U32(0) != EmrHeader || in.U32(40) != EmfSignature)
        In::Fail();
    const std::uint32_t headerRecord = in.U32(4);
    const TRect bounds = in.Rect(8);
    // Computed in 64 bits so that extreme bounds cannot wrap; width and height must each be from 1
    // to MaxSide.
    const std::int64_t width = std::int64_t(bounds.Right) - bounds.Left + 1;
    const std::int64_t height = std::int64_t(bounds.Bottom) - bounds.Top + 1;
    if (width <= 0 || height <= 0 || width > MaxSide || height > MaxSide || headerRecord < 88 || headerRecord % 4 != 0)
        In::Fail();
    TEmfContent out;
    // The count is in UTF-16 units at the given offset. The text splits at zero characters into
    // creator and description, and a missing part reads as empty.
    const std::uint32_t chars = in.U32(60);
    const std::uint32_t textOffset = in.U32(64);
    if (chars > 0) {
        in.Need(textOffset, static_cast<qsizetype>(chars) * 2);
        QString text;
        for (std::uint32_t i = 0; i < chars; ++i)
            text += QChar(in.U16(textOffset + static_cast<qsizetype>(i) * 2));
        const QStringList parts = text.split(QChar(0));
        out.CreatedBy = parts.value(0);
        out.Description = parts.value(1);
    }
    out.Drawing = std::make_shared<TDrawing>(static_cast<int>(width), static_cast<int>(height));
    EmfReader reader(in, out, TPoint(bounds.Left, bounds.Top));
    // Records start right after the header record, whose size must be at least 88 and a multiple
    // of 4.
    qsizetype at = headerRecord;
    for (;;) {
        const std::uint32_t type = in.U32(at);
        const std::uint32_t size = in.U32(at + 4);
        // Each record must be at least 8 bytes, a multiple of 4, and inside the data; data without
        // an end record runs out and is refused.
        if (size < 8 || size % 4 != 0 || !in.Has(at, size))
            In::Fail();
        if (!reader.Read(type, at, size))
            break;
        at += size;
    }
    return out;
}
