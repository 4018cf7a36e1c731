/*
 * Describes a fill style (gradient colours, opacities, hatch, pictures, border, rounding, shadow,
 * glow) and paints it into a GDI+ graphics, and also copies it through the clipboard as component
 * text and through an INI section. Fill is the painting entry point: it resolves the opacities for
 * the call into FFilling, draws the shadow and shrinks the body rectangle, paints the body as one
 * part or as an upper part and a mirrored lower part, then adds background picture, border, glow,
 * focus outline and picture. DrawGradientBackGround reads the resolved opacities through Current
 * while Fill runs. Assign copies every styled field and raises one change at the end.
 */
#include "widgets/graphics/GDIPFill.h"

#include <cmath>

#include "platform/runtime/ClassBuilder.h"
#include "platform/runtime/Exception.h"
#include "platform/runtime/FormReader.h"
#include "platform/runtime/FormWriter.h"
#include "platform/runtime/SysUtils.h"
#include "platform/settings/MemIniFile.h"
#include "platform/ui/Clipbrd.h"

// The names registered here are the property names of the text form that SaveToClipBoard writes
// and LoadFromClipBoard reads, so renaming one changes that text.
T_IMPLEMENT_CLASS(TGDIPFill)
{
    using F = TGDIPFill;
    b.Color("Color", &F::Color, &F::SetColor).Default(0xC0C0C0);
    b.Color("ColorTo", &F::ColorTo, &F::SetColorTo).Default(0x808080);
    b.Color("ColorMirror", &F::ColorMirror, &F::SetColorMirror).Default(clNone);
    b.Color("ColorMirrorTo", &F::ColorMirrorTo, &F::SetColorMirrorTo).Default(clNone);
    b.Enum("GradientType", &F::GradientType, &F::SetGradientType, AdvGradientTypeNames).Default(gtVertical);
    b.Enum("GradientMirrorType", &F::GradientMirrorType, &F::SetGradientMirrorType, AdvGradientTypeNames)
        .Default(gtSolid);
    b.Enum("HatchStyle", &F::HatchStyle, &F::SetHatchStyle, HatchStyleNames).Default(HatchStyleHorizontal);
    b.Enum("HatchStyleMirror", &F::HatchStyleMirror, &F::SetHatchStyleMirror, HatchStyleNames)
        .Default(HatchStyleHorizontal);
    b.Bool("BackGroundPictureAspectRatio", &F::BackGroundPictureAspectRatio, &F::SetBackGroundPictureAspectRatio)
        .Default(false);
    b.Enum("BackGroundPictureMode", &F::BackGroundPictureMode, &F::SetBackGroundPictureMode,
           FillPictureModeNames)
        .Default(pmOutsideFill);
    b.Object("BackGroundPicture", &F::BackGroundPicture, &F::SetBackGroundPicture);
    b.Enum("BackGroundPicturePosition", &F::BackGroundPicturePosition, &F::SetBackGroundPicturePosition,
           FillPicturePositionNames)
        .Default(ppTopLeft);
    b.Int("BackGroundPictureLeft", &F::BackGroundPictureLeft, &F::SetBackGroundPictureLeft).Default(0);
    b.Int("BackGroundPictureTop", &F::BackGroundPictureTop, &F::SetBackGroundPictureTop).Default(0);
    b.Enum("BackGroundPictureAspectMode", &F::BackGroundPictureAspectMode, &F::SetBackGroundPictureAspectMode,
           PictureModeNames)
        .Default(pmStretch);
    b.Object("Picture", &F::Picture, &F::SetPicture);
    b.Enum("PicturePosition", &F::PicturePosition, &F::SetPicturePosition, FillPicturePositionNames).Default(ppTopLeft);
    b.Int("PictureLeft", &F::PictureLeft, &F::SetPictureLeft).Default(0);
    b.Int("PictureTop", &F::PictureTop, &F::SetPictureTop).Default(0);
    b.Enum("PictureSize", &F::PictureSize, &F::SetPictureSize, FillPictureSizeNames).Default(psOriginal);
    b.Int("PictureWidth", &F::PictureWidth, &F::SetPictureWidth).Default(50);
    b.Int("PictureHeight", &F::PictureHeight, &F::SetPictureHeight).Default(50);
    b.Bool("PictureAspectRatio", &F::PictureAspectRatio, &F::SetPictureAspectRatio).Default(false);
    b.Enum("PictureAspectMode", &F::PictureAspectMode, &F::SetPictureAspectMode, PictureModeNames).Default(pmStretch);
    b.Int("Opacity", &F::Opacity, &F::SetOpacity).Default(255);
    b.Int("OpacityTo", &F::OpacityTo, &F::SetOpacityTo).Default(255);
    b.Int("OpacityMirror", &F::OpacityMirror, &F::SetOpacityMirror).Default(255);
    b.Int("OpacityMirrorTo", &F::OpacityMirrorTo, &F::SetOpacityMirrorTo).Default(255);
    b.Color("BorderColor", &F::BorderColor, &F::SetBorderColor).Default(clNone);
    b.Int("BorderOpacity", &F::BorderOpacity, &F::SetBorderOpacity).Default(255);
    b.Int("BorderWidth", &F::BorderWidth, &F::SetBorderWidth).Default(1);
    b.Int("Rounding", &F::Rounding, &F::SetRounding).Default(0);
    b.Enum("RoundingType", &F::RoundingType, &F::SetRoundingType,
           FillRoundingTypeNames)
        .Default(rtBoth);
    b.Color("ShadowColor", &F::ShadowColor, &F::SetShadowColor).Default(0x808080);
    b.Int("ShadowOffset", &F::ShadowOffset, &F::SetShadowOffset).Default(0);
    b.Enum("ShadowType", &F::ShadowType, &F::SetShadowType, ShadowTypeNames)
        .Default(stRightBottom);
    b.Int("Angle", &F::Angle, &F::SetAngle).Default(0);
    b.Event("OnChange", &F::OnChange);
    b.Enum("Glow", &F::Glow, &F::SetGlow, GlowModeNames).Default(gmNone);
    b.Color("GlowGradientColor", &F::GlowGradientColor, &F::SetGlowGradientColor).Default(0xFFFFFF);
    b.Color("GlowRadialColor", &F::GlowRadialColor, &F::SetGlowRadialColor).Default(0xFFFFFF);
}

// TSaver exposes a fill as its one object property, which lets the component text writer and
// reader stream a fill that is not itself a component.
T_IMPLEMENT_CLASS(TSaver)
{
    b.Object("SaveObject", &TSaver::SaveObject, &TSaver::SetSaveObject);
}

namespace {

// This name is used both to register the clipboard format and as the name handed to
// ReadComponentFromText.
const QString kClipboardFormatName = QStringLiteral("GDI+ Fill");

// The clipboard format, registered once when the program starts.
TClipboardFormat ClipboardFormat()
{
    // A function-local static, so RegisterClipboardFormat runs only on the first call and later
    // calls return the same format.
    static const TClipboardFormat format = RegisterClipboardFormat(kClipboardFormatName);
    return format;
}
// Calling ClipboardFormat here makes that first call happen during static initialisation rather
// than at the first copy or paste.
const TClipboardFormat registeredFormat = ClipboardFormat();

// Which corners of a rounding type are round: top-left, top-right, bottom-right, bottom-left.
struct Corners {
    bool tl, tr, br, bl;
};
// Maps each rounding type to its four round corners; rtLeft and rtRight round both corners of one
// side.
Corners CornersOf(TFillRoundingType t)
{
    switch (t) {
    case rtNone: return {false, false, false, false};
    case rtTop: return {true, true, false, false};
    case rtBottom: return {false, false, true, true};
    case rtBoth: return {true, true, true, true};
    case rtLeft: return {true, false, false, true};
    case rtRight: return {false, true, true, false};
    }
    // A value outside the listed cases yields all four corners square.
    return {};
}

// The rounding of one part of a two-part fill.
TFillRoundingType PartRounding(TFillRoundingType t, bool mirror)
{
    if (t == rtLeft || t == rtRight)
        return t;
    if (!mirror)
        return (t == rtTop || t == rtBoth) ? rtTop : rtNone;
    return (t == rtBottom || t == rtBoth) ? rtBottom : rtNone;
}

// The soft radial part: a rounded shape in one colour, then a path gradient over an ellipse
// 1.5 times as high, centred on the middle of the top (or bottom) edge, clipped to the shape.
void FillRoundedRadial(TGPGraphics *g, const TGPRectF &r, TColor colorA, TFillRoundingType roundingType, int radius,
                       bool fromTop, BYTE alpha1, BYTE alpha2, TColor colorB)
{
    // The rounded shape is first filled with the surround colour, so corners the ellipse does not
    // reach still show that colour.
    std::unique_ptr<TGPGraphicsPath> shape(CreateRoundRectPath(r, radius, roundingType));
    TGPSolidBrush solid(fromTop ? ARGBFromAlphaColor(alpha2, colorA) : ARGBFromAlphaColor(alpha1, colorB));
    g->FillPath(&solid, shape.get());
    // Clipping to the shape keeps the ellipse gradient inside the rounded outline.
    g->SetClip(shape.get());
    TGPGraphicsPath ellipse;
    // From the top, the ellipse starts half a height above the rectangle; for r.Y = 0 and Height =
    // 20 it spans -10 to 20. The centre point is set on the top or bottom edge, not at the
    // ellipse's own centre.
    const REAL ey = fromTop ? r.Y - r.Height / 2 : r.Y;
    ellipse.AddEllipse(r.X, ey, r.Width, r.Height * 1.5f);
    TGPPathGradientBrush brush(&ellipse);
    brush.SetCenterPoint(MakePoint(r.X + r.Width / 2, fromTop ? r.Y : r.Y + r.Height));
    // The colours swap with direction: from the top, colorB with alpha1 is in the centre and
    // colorA with alpha2 surrounds it; from the bottom, colorA with alpha2 is in the centre.
    const ARGB centre = fromTop ? ARGBFromAlphaColor(alpha1, colorB) : ARGBFromAlphaColor(alpha2, colorA);
    const ARGB surround = fromTop ? ARGBFromAlphaColor(alpha2, colorA) : ARGBFromAlphaColor(alpha1, colorB);
    brush.SetCenterColor(centre);
    INT count = 1;
    brush.SetSurroundColors(&surround, count);
    g->FillRectangle(&brush, r);
    // ResetClip removes every clip on the graphics, including any the caller had set.
    g->ResetClip();
}

// Size of a picture stretched into an area keeping its aspect ratio (0 x 0 for empty sizes).
void GetAspectSize(int areaW, int areaH, int picW, int picH, TPictureMode mode, int &w, int &h)
{
    // The picture sizes are taken by value, so zeroing the outputs first is harmless even when the
    // caller passes the same variables in and out.
    w = h = 0;
    if (areaW <= 0 || areaH <= 0 || picW <= 0 || picH <= 0)
        return;
    // pmNormal keeps the original size only when the picture is smaller than the area in both
    // directions; otherwise it scales like pmStretch.
    if (mode == pmNormal && picW < areaW && picH < areaH) {
        w = picW;
        h = picH;
        return;
    }
    // Whichever side is relatively tighter decides the scale. For an area of 200 x 100 (ratio 2.0)
    // and a picture of 50 x 50 (ratio 1.0), h = 100 and w = round(50 * 100 / 50) = 100.
    if (static_cast<double>(areaW) / areaH > static_cast<double>(picW) / picH) {
        h = areaH;
        w = RoundToInt(static_cast<double>(picW) * areaH / picH);
    }
    else {
        w = areaW;
        h = RoundToInt(static_cast<double>(picH) * areaW / picW);
    }
}

// Places a picture of w x h in the area L, T, R, B by its position (tiled pictures are painted
// as the body's texture instead).
void DrawFillPicture(TGPGraphics *g, TAdvGDIPPicture *picture, int L, int T, int R, int B, int w, int h,
                     TFillPicturePosition position, int customLeft, int customTop, bool aspectRatio,
                     TPictureMode aspectMode)
{
    // Tiled pictures return here because DrawGradientBackGround hands them to the fill as its
    // texture.
    if (!picture || picture->Empty() || position == ppTiled)
        return;
    int x = L, y = T;
    // Centre offsets: for L = 0, R = 100 and w = 40, midX = 30.
    const int midX = L + (R - L - w) / 2, midY = T + (B - T - h) / 2;
    switch (position) {
    case ppTopLeft: break;
    case ppTopCenter: x = midX; break;
    case ppTopRight: x = R - w; break;
    case ppBottomLeft: y = B - h; break;
    case ppBottomCenter:
        x = midX;
        y = B - h;
        break;
    case ppBottomRight:
        x = R - w;
        y = B - h;
        break;
    case ppCenterLeft: y = midY; break;
    case ppCenterCenter:
        x = midX;
        y = midY;
        break;
    case ppCenterRight:
        x = R - w;
        y = midY;
        break;
    // Custom positions are used as given and are not offset by L and T.
    case ppCustom:
        x = customLeft;
        y = customTop;
        break;
    case ppStretched:
        // Without aspect ratio the picture fills the whole area and the given size is ignored.
        if (!aspectRatio) {
            picture->GDIPDraw(g, TRect(L, T, R, B));
            return;
        }
        // With aspect ratio the fitted size replaces w and h, and the result is centred; an empty
        // area or picture gives 0 x 0.
        GetAspectSize(R - L, B - T, w, h, aspectMode, w, h);
        x = L + (R - L - w) / 2;
        y = T + (B - T - h) / 2;
        break;
    case ppTiled: return;
    }
    picture->GDIPDraw(g, TRect(x, y, x + w, y + h));
}

// Hexadecimal text to bytes, two digits per byte (a last odd digit is ignored).
QByteArray HexToBytes(const QString &text)
{
    QByteArray out;
    out.reserve(text.size() / 2);
    auto digit = [](QChar c) {
        // toInt accepts the same digits, but its result cannot tell a bad character from '0', so
        // the range check below decides validity.
        const int v = QStringView(&c, 1).toInt(nullptr, 16);
        const bool ok = (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
        if (!ok)
            throw EConvertError(QStringLiteral("No Hex-Number"));
        return v;
    };
    // Each pair gives one byte: "0A" is 0 * 16 + 10 = 10. The loop stops before a lone last
    // character. Any non-hex character throws EConvertError.
    for (qsizetype i = 0; i + 1 < text.size(); i += 2)
        out.append(static_cast<char>(digit(text[i]) * 16 + digit(text[i + 1])));
    return out;
}

}  // namespace

// Builds a closed path clockwise from the top-left corner. The caller owns the returned path and
// must delete it.
TGPGraphicsPath *CreateRoundRectPath(const TGPRectF &r, int radius, TFillRoundingType roundingType)
{
    auto *path = new TGPGraphicsPath();
    // A radius of zero or less makes every corner square, whatever the rounding type.
    const Corners c = radius > 0 ? CornersOf(roundingType) : Corners{};
    // d is the diameter: each round corner is a 90-degree arc in a d x d box at that corner. For a
    // rectangle 0, 0, 100, 50 with radius 10, the top-right arc box is at 80, 0.
    const REAL d = static_cast<REAL>(2 * radius);
    const REAL x = r.X, y = r.Y, right = r.X + r.Width, bottom = r.Y + r.Height;
    auto corner = [&](bool round, REAL ax, REAL ay, REAL start, REAL px, REAL py) {
        if (round)
            path->AddArc(ax, ay, d, d, start, 90);
        else
            path->AddLine(px, py, px, py);
    };
    corner(c.tl, x, y, 180, x, y);
    corner(c.tr, right - d, y, 270, right, y);
    corner(c.br, right - d, bottom - d, 0, right, bottom);
    corner(c.bl, x, bottom - d, 90, x, bottom);
    path->CloseFigure();
    return path;
}

// ---- Properties ----------------------------------------------------------------------------------

TGDIPFill::TGDIPFill()
    : FBackGroundPicture(std::make_unique<TAdvGDIPPicture>()), FPicture(std::make_unique<TAdvGDIPPicture>())
{
    // Both owned pictures report their changes to PictureChanged.
    FBackGroundPicture->OnChange = TNotifyEvent(this, &TGDIPFill::PictureChanged);
    FPicture->OnChange = TNotifyEvent(this, &TGDIPFill::PictureChanged);
}

// The two pictures are owned through unique_ptr and are freed with the fill.
TGDIPFill::~TGDIPFill() = default;

void TGDIPFill::Changed()
{
    // While FUpdateCount is nonzero, changes raise no OnChange; Assign relies on this to report a
    // whole copy once.
    if (OnChange && FUpdateCount == 0)
        OnChange(this);
}

void TGDIPFill::SetBackGroundPicture(TAdvGDIPPicture *v)
{
    // The fill keeps its own picture object and copies the content of the given one into it;
    // passing the owned picture itself does nothing.
    if (v != FBackGroundPicture.get())
        FBackGroundPicture->Assign(v);
}

void TGDIPFill::SetPicture(TAdvGDIPPicture *v)
{
    if (v != FPicture.get())
        FPicture->Assign(v);
}

void TGDIPFill::Assign(TPersistent *Source)
{
    // A source that is not a fill, or this fill itself, leaves everything unchanged.
    auto *f = dynamic_cast<TGDIPFill *>(Source);
    if (!f || f == this)
        return;
    // Fields are written directly rather than through setters. Only the single Changed after
    // EndUpdate reports the copy.
    BeginUpdate();
    FColor = f->FColor;
    FColorTo = f->FColorTo;
    FColorMirror = f->FColorMirror;
    FColorMirrorTo = f->FColorMirrorTo;
    FGradientType = f->FGradientType;
    FGradientMirrorType = f->FGradientMirrorType;
    FHatchStyle = f->FHatchStyle;
    FHatchStyleMirror = f->FHatchStyleMirror;
    FBackGroundPictureAspectRatio = f->FBackGroundPictureAspectRatio;
    FBackGroundPictureMode = f->FBackGroundPictureMode;
    FBackGroundPicture->Assign(f->FBackGroundPicture.get());
    FBackGroundPicturePosition = f->FBackGroundPicturePosition;
    FBackGroundPictureLeft = f->FBackGroundPictureLeft;
    FBackGroundPictureTop = f->FBackGroundPictureTop;
    FBackGroundPictureAspectMode = f->FBackGroundPictureAspectMode;
    FPicture->Assign(f->FPicture.get());
    FPicturePosition = f->FPicturePosition;
    FPictureLeft = f->FPictureLeft;
    FPictureTop = f->FPictureTop;
    FPictureSize = f->FPictureSize;
    FPictureWidth = f->FPictureWidth;
    FPictureHeight = f->FPictureHeight;
    FPictureAspectRatio = f->FPictureAspectRatio;
    FPictureAspectMode = f->FPictureAspectMode;
    FOpacity = f->FOpacity;
    FOpacityTo = f->FOpacityTo;
    FOpacityMirror = f->FOpacityMirror;
    FOpacityMirrorTo = f->FOpacityMirrorTo;
    FBorderColor = f->FBorderColor;
    FBorderOpacity = f->FBorderOpacity;
    FBorderWidth = f->FBorderWidth;
    FRounding = f->FRounding;
    FRoundingType = f->FRoundingType;
    FShadowColor = f->FShadowColor;
    FShadowOffset = f->FShadowOffset;
    FShadowType = f->FShadowType;
    FAngle = f->FAngle;
    FGlow = f->FGlow;
    FGlowGradientColor = f->FGlowGradientColor;
    FGlowRadialColor = f->FGlowRadialColor;
    EndUpdate();
    Changed();
}

TGDIPFill::Opacities TGDIPFill::Current() const
{
    // While Fill runs, FFilling holds that call's resolved opacities; at any other time the
    // opacity properties are used.
    return FFilling ? *FFilling : Opacities{FBorderOpacity, FOpacity, FOpacityTo, FOpacityMirror, FOpacityMirrorTo};
}

// ---- Painting ------------------------------------------------------------------------------------

void TGDIPFill::DrawGradientBackGround(TGPGraphics *graphics, const TGPRectF &R, bool mirror)
{
    if (!graphics)
        return;
    const Opacities o = Current();
    TGDIPFillParams p;
    p.Graphics = graphics;
    p.Rect = R;
    // The mirror flag selects the lower part's colours, gradient type, opacities and hatch.
    p.GradientType = mirror ? FGradientMirrorType : FGradientType;
    p.Color = mirror ? FColorMirror : FColor;
    p.ColorTo = mirror ? FColorMirrorTo : FColorTo;
    p.Opacity = mirror ? o.Mirror : o.Main;
    p.OpacityTo = mirror ? o.MirrorTo : o.MainTo;
    p.Hatch = mirror ? FHatchStyleMirror : FHatchStyle;
    // Without a start colour nothing is filled, and without an end colour the part is solid.
    if (p.Color == clNone)
        p.GradientType = gtNone;
    else if (p.ColorTo == clNone)
        p.GradientType = gtSolid;
    p.Angle = FAngle;
    // Only a tiled background picture becomes the fill's texture; other positions are drawn by
    // Fill through DrawFillPicture.
    p.Picture = FBackGroundPicturePosition == ppTiled ? FBackGroundPicture.get() : nullptr;
    p.BorderColor = clNone;
    p.BorderWidth = 0;
    p.BorderDashStyle = DashStyleSolid;
    p.Mirror = mirror;
    std::unique_ptr<TGPGraphicsPath> path;
    if (FRounding != 0) {
        // Without a mirror colour the rectangle is the whole body and gets the full rounding type;
        // otherwise each half gets its share from PartRounding.
        const TFillRoundingType rounding = FColorMirror == clNone ? FRoundingType : PartRounding(FRoundingType, mirror);
        path.reset(CreateRoundRectPath(R, FRounding, rounding));
        p.Path = path.get();
        p.UsePath = true;
    }
    // Anti-aliasing is turned on only for rounded paths, and the previous mode is restored
    // afterwards.
    const SmoothingMode before = graphics->GetSmoothingMode();
    if (p.UsePath)
        graphics->SetSmoothingMode(SmoothingModeAntiAlias);
    DrawGDIPFill(p);
    if (p.UsePath)
        graphics->SetSmoothingMode(before);
}

TGPRectF TGDIPFill::Fill(TGPGraphics *graphics, const TGPRectF &R, BYTE ABorderOpacity, BYTE AOpacity, BYTE AOpacityTo,
                         BYTE AOpacityMirror, BYTE AOpacityMirrorTo)
{
    // 255 means "use the property": with FOpacity = 128, AOpacity = 255 gives 128 and AOpacity =
    // 100 gives 100. A caller therefore cannot force full opacity over a lower property.
    auto pick = [](BYTE given, BYTE property) { return given == 255 ? property : given; };
    FFilling = Opacities{pick(ABorderOpacity, FBorderOpacity), pick(AOpacity, FOpacity), pick(AOpacityTo, FOpacityTo),
                         pick(AOpacityMirror, FOpacityMirror), pick(AOpacityMirrorTo, FOpacityMirrorTo)};
    // The guard clears FFilling on every exit, including the early return and exceptions, so
    // Current falls back to the properties afterwards.
    struct Done {
        std::optional<Opacities> &f;
        ~Done() { f.reset(); }
    } done{FFilling};
    const Opacities o = *FFilling;
    REAL x = R.X, y = R.Y, w = R.Width, h = R.Height;
    // With no graphics nothing is painted and the rectangle comes back unchanged.
    if (!graphics)
        return R;
    // A rectangle one pixel wide or high is drawn only as a line in the border colour.
    const bool line = h == 1 || w == 1;
    if (line) {
        if (FBorderWidth > 0 && FBorderColor != clNone) {
            TGPPen pen(ARGBFromAlphaColor(o.Border, FBorderColor), static_cast<REAL>(FBorderWidth));
            graphics->DrawLine(&pen, x, y, x + w, y + h);
        }
    }
    else {
        // Shadow.
        const int s = FShadowOffset;
        if (s > 0 && FShadowColor != clNone) {
            // A bottom shadow is a radial band 2 * s high along the bottom edge, and the body
            // loses s of height; for h = 40 and s = 3 the band covers 34 to 40 and the body is 37
            // high.
            if (FShadowType == stBottom) {
                FillRoundedRadial(graphics, MakeRect(x, y + h - 2 * s, w, static_cast<REAL>(2 * s)), FShadowColor,
                                  rtBottom, FRounding, true, 255, 0, FShadowColor);
                h -= s;
            }
            else {
                const bool surround = FShadowType == stSurround;
                std::unique_ptr<TGPGraphicsPath> shape(CreateRoundRectPath(
                    MakeRect(x, y, w, h), surround ? s : FRounding, surround ? rtBoth : FRoundingType));
                // In a path gradient, position 0 is the outline and 1 is the centre. The shadow is
                // therefore transparent at the edge and reaches alpha 180 one tenth of the way in.
                TGPPathGradientBrush brush(shape.get());
                brush.SetWrapMode(WrapModeClamp);
                const ARGB shade = ARGBFromAlphaColor(180, FShadowColor);
                const ARGB colors[3] = {0x00000000, shade, shade};
                const REAL positions[3] = {0.0f, 0.1f, 1.0f};
                brush.SetInterpolationColors(colors, positions, 3);
                graphics->FillPath(&brush, shape.get());
                // The body is drawn over the shadow: a surround shadow shrinks it by s on every
                // side, while other types shrink only width and height, so the shadow shows at the
                // right and bottom.
                if (surround) {
                    x += s;
                    y += s;
                    w -= 2 * s;
                    h -= 2 * s;
                }
                else {
                    w -= s;
                    h -= s;
                }
            }
        }
        const TGPRectF body = MakeRect(x, y, w, h);
        // Body: one part, or an upper part and a mirrored lower part.
        if (FGradientType == gtHatch || FGradientType == gtTexture || FColorMirror == clNone) {
            // In a radial part the end colour, at OpacityTo, sits in the centre at the top edge
            // and the start colour surrounds it; a missing end colour falls back to the start
            // colour.
            if (FGradientType == gtRadial) {
                if (FColor != clNone)
                    FillRoundedRadial(graphics, body, FColor, FRoundingType, FRounding, true, o.MainTo, o.Main,
                                      FColorTo != clNone ? FColorTo : FColor);
            }
            else {
                DrawGradientBackGround(graphics, body, false);
            }
        }
        else {
            // The halves overlap by two pixels so no seam shows: for h = 40 the upper part covers
            // 0 to 21 and the lower 19 to 40.
            const TGPRectF upper = MakeRect(x, y, w, h / 2 + 1);
            const TGPRectF lower = MakeRect(x, y + h / 2 - 1, w, h / 2 + 1);
            if (FGradientType == gtRadial)
                FillRoundedRadial(graphics, upper, FColor, rtTop, FRounding, true, o.MainTo, o.Main,
                                  FColorTo != clNone ? FColorTo : FColor);
            else
                DrawGradientBackGround(graphics, upper, false);
            // The lower radial part centres on the bottom edge, with the mirror colour at Opacity
            // Mirror in the centre and the mirror end colour around it.
            if (FGradientMirrorType == gtRadial) {
                if (FColorMirror != clNone)
                    FillRoundedRadial(graphics, lower, FColorMirror, rtBottom, FRounding, false, o.MirrorTo, o.Mirror,
                                      FColorMirrorTo != clNone ? FColorMirrorTo : FColorMirror);
            }
            else {
                DrawGradientBackGround(graphics, lower, true);
            }
        }
        // Background picture inside the shape.
        if (FBackGroundPictureMode == pmInsideFill && FGradientType == gtTexture) {
            std::unique_ptr<TGPGraphicsPath> shape(CreateRoundRectPath(body, FRounding, FRoundingType));
            graphics->SetClip(shape.get());
            DrawFillPicture(graphics, FBackGroundPicture.get(), RoundToInt(x), RoundToInt(y), RoundToInt(x + w),
                            RoundToInt(y + h), FBackGroundPicture->Width(), FBackGroundPicture->Height(),
                            FBackGroundPicturePosition, FBackGroundPictureLeft, FBackGroundPictureTop,
                            FBackGroundPictureAspectRatio, FBackGroundPictureAspectMode);
            graphics->ResetClip();
        }
        // Border.
        if (FBorderWidth > 0 && FBorderColor != clNone) {
            std::unique_ptr<TGPGraphicsPath> shape(CreateRoundRectPath(body, FRounding, FRoundingType));
            TGPPen pen(ARGBFromAlphaColor(o.Border, FBorderColor), static_cast<REAL>(FBorderWidth));
            graphics->DrawPath(&pen, shape.get());
        }
    }
    // The work rectangle is the body after any shadow shrinking. Glow, focus and pictures are
    // placed in it, and it is returned to the caller.
    const TGPRectF work = MakeRect(x, y, w, h);
    DrawGlow(graphics, work);
    // Focus outline inside the border.
    const REAL bw = static_cast<REAL>(FBorderWidth);
    // The focus rectangle is stored on every call, even when no focus outline is drawn.
    FFocusRect = MakeRect(x + bw, y + bw, w - 2 * bw, h - 2 * bw);
    if (FFocus) {
        // The outline's radius is reduced by the border width so it follows the inner edge; a
        // result of zero or less gives square corners.
        std::unique_ptr<TGPGraphicsPath> shape(
            CreateRoundRectPath(FFocusRect, FRounding - FBorderWidth, FRoundingType));
        TGPPen pen(ARGBFromAlphaColor(o.Main, FFocusColor), 1);
        pen.SetDashStyle(DashStyleDot);
        const SmoothingMode before = graphics->GetSmoothingMode();
        // Smoothing is switched off for the dotted outline and restored afterwards.
        graphics->SetSmoothingMode(SmoothingModeNone);
        graphics->DrawPath(&pen, shape.get());
        graphics->SetSmoothingMode(before);
    }
    // The outside-fill picture is not clipped and is drawn after border and focus, so it lies on
    // top of them.
    if (FBackGroundPictureMode == pmOutsideFill && FGradientType == gtTexture)
        DrawFillPicture(graphics, FBackGroundPicture.get(), RoundToInt(x), RoundToInt(y), RoundToInt(x + w),
                        RoundToInt(y + h), FBackGroundPicture->Width(), FBackGroundPicture->Height(),
                        FBackGroundPicturePosition, FBackGroundPictureLeft, FBackGroundPictureTop,
                        FBackGroundPictureAspectRatio, FBackGroundPictureAspectMode);
    if (!FPicture->Empty()) {
        // psOriginal uses the picture's own size; any other size uses PictureWidth and
        // PictureHeight.
        const bool own = FPictureSize == psOriginal;
        DrawFillPicture(graphics, FPicture.get(), RoundToInt(x), RoundToInt(y), RoundToInt(x + w), RoundToInt(y + h),
                        own ? FPicture->Width() : FPictureWidth, own ? FPicture->Height() : FPictureHeight,
                        FPicturePosition, FPictureLeft, FPictureTop, FPictureAspectRatio, FPictureAspectMode);
    }
    return work;
}

void TGDIPFill::DrawGlow(TGPGraphics *graphics, const TGPRectF &R)
{
    if (!graphics || FGlow == gmNone)
        return;
    // Glow is clipped to the rectangle and drawn one pixel inside it.
    TGPRegion clip(R);
    graphics->SetClip(&clip);
    const REAL x = R.X + 1, y = R.Y + 1, w = R.Width - 2, h = R.Height - 2;
    if (FGlow == gmGradient || FGlow == gmRadialGradient) {
        std::unique_ptr<TGPGraphicsPath> shape(CreateRoundRectPath(MakeRect(x, y, w, h), FRounding, FRoundingType));
        TGPPen pen(ARGBFromAlphaColor(200, FGlowGradientColor), 1);
        graphics->DrawPath(&pen, shape.get());
        // A band along an edge, fading away from it, with a triangle at each end.
        auto band = [&](REAL by, REAL bh, BYTE alphaFrom, BYTE alphaTo, REAL edge, REAL inner) {
            // A band runs 5 pixels in from each side, and the triangles fill the 5-pixel ends,
            // tapering from the edge to the inner line.
            const TGPRectF r = MakeRect(x + 5, by, w - 10, bh);
            // The gradient rectangle is one pixel larger on every side than the band, so the
            // band's own edges lie inside the gradient rather than on its boundary.
            TGPLinearGradientBrush brush(MakeRect(r.X - 1, r.Y - 1, r.Width + 2, r.Height + 2),
                                         ARGBFromAlphaColor(alphaFrom, FGlowGradientColor),
                                         ARGBFromAlphaColor(alphaTo, FGlowGradientColor), LinearGradientModeVertical);
            const TGPPointF left[3] = {{x, edge}, {x + 5, edge}, {x + 5, inner}};
            const TGPPointF right[3] = {{x + w, edge}, {x + w - 5, edge}, {x + w - 5, inner}};
            graphics->FillPolygon(&brush, left, 3);
            graphics->FillPolygon(&brush, right, 3);
            graphics->FillRectangle(&brush, r);
        };
        // The top band is 4 pixels high and fades from alpha 175 at the top edge to 0. The bottom
        // band is 7 pixels high and rises from 0 to 220 at the bottom edge.
        band(y, 4, 175, 0, y, y + 4);
        band(y + h - 7, 7, 0, 220, y + h, y + h - 7);
    }
    if (FGlow == gmRadial || FGlow == gmRadialGradient) {
        TGPGraphicsPath ellipse;
        // The ellipse is three times the height, starting half a height above; for h = 20 it spans
        // y - 10 to y + 50. Its centre point falls on y + h, the inset bottom edge, and the clip
        // cuts away the rest.
        ellipse.AddEllipse(x + 10, y - h / 2, w - 20, 3 * h);
        TGPPathGradientBrush brush(&ellipse);
        brush.SetCenterPoint(MakePoint(x + 10 + (w - 20) / 2, y - h / 2 + 3 * h / 2));
        brush.SetCenterColor(ARGBFromAlphaColor(150, FGlowRadialColor));
        // The surround is the fill colour at alpha 0, so the glow fades to transparent.
        const ARGB surround = ARGBFromAlphaColor(0, FColor);
        INT count = 1;
        brush.SetSurroundColors(&surround, count);
        graphics->FillPath(&brush, &ellipse);
    }
    // This clears every clip on the graphics, not only the one set above.
    graphics->ResetClip();
}

// ---- Clipboard -----------------------------------------------------------------------------------

void TGDIPFill::SaveToClipBoard()
{
    // The saver holds this fill as its object property, so the written component text contains the
    // fill's registered properties. That text is stored under the clipboard format as UTF-8 bytes.
    TSaver saver(nullptr);
    saver.SetSaveObject(this);
    const QByteArray data = WriteComponentToText(&saver).toUtf8();
    Clipboard()->SetAsHandle(ClipboardFormat(), data);
}

void TGDIPFill::LoadFromClipBoard()
{
    // If the clipboard holds no data in this format, nothing is read.
    if (!Clipboard()->HasFormat(ClipboardFormat()))
        return;
    const QString text = QString::fromUtf8(Clipboard()->GetAsHandle(ClipboardFormat()));
    TSaver saver(nullptr);
    saver.SetSaveObject(this);
    // The text is read into the saver, whose object property is this fill.
    ReadComponentFromText(&saver, text, kClipboardFormatName);
}

// ---- INI section ---------------------------------------------------------------------------------

namespace {

// The integer keys of a fill's INI section, in the order they are written.
struct IniKey {
    // Each key reads and writes one property as an int, so colours and enums are stored as their
    // integer values.
    const char *name;
    int (*get)(const TGDIPFill &);
    void (*set)(TGDIPFill &, int);
};

// The macro turns the property name into the key text, the getter Name() and the setter SetName,
// casting the int to the property's type.
#define INI_KEY(Name, Type)                                                                                            \
    IniKey                                                                                                             \
    {                                                                                                                  \
#Name, [](const TGDIPFill                                                                                      \
                      &f) { return static_cast<int>(f.Name()); }, [](TGDIPFill & f,                                    \
                                                                     int v) { f.Set##Name(static_cast<Type>(v)); }     \
    }

// Key names are the property names. A BYTE key cast from a larger number wraps: 300 becomes 44.
const IniKey kIniKeys[] = {
    INI_KEY(Color, TColor),
    INI_KEY(ColorTo, TColor),
    INI_KEY(ColorMirror, TColor),
    INI_KEY(ColorMirrorTo, TColor),
    INI_KEY(GradientType, TAdvGradientType),
    INI_KEY(GradientMirrorType, TAdvGradientType),
    INI_KEY(HatchStyle, ::HatchStyle),
    INI_KEY(HatchStyleMirror, ::HatchStyle),
    INI_KEY(BackGroundPictureMode, TFillPictureMode),
    INI_KEY(BackGroundPicturePosition, TFillPicturePosition),
    INI_KEY(BackGroundPictureLeft, int),
    INI_KEY(BackGroundPictureTop, int),
    INI_KEY(PicturePosition, TFillPicturePosition),
    INI_KEY(PictureLeft, int),
    INI_KEY(PictureTop, int),
    INI_KEY(PictureSize, TFillPictureSize),
    INI_KEY(PictureWidth, int),
    INI_KEY(PictureHeight, int),
    INI_KEY(Opacity, BYTE),
    INI_KEY(OpacityTo, BYTE),
    INI_KEY(OpacityMirror, BYTE),
    INI_KEY(OpacityMirrorTo, BYTE),
    INI_KEY(BorderColor, TColor),
    INI_KEY(BorderOpacity, BYTE),
    INI_KEY(BorderWidth, int),
    INI_KEY(Rounding, int),
    INI_KEY(RoundingType, TFillRoundingType),
    INI_KEY(ShadowOffset, int),
    INI_KEY(ShadowColor, TColor),
    INI_KEY(Angle, int),
    INI_KEY(Glow, TGlowMode),
    INI_KEY(GlowGradientColor, TColor),
    INI_KEY(GlowRadialColor, TColor),
};
#undef INI_KEY

// A picture's bytes as upper-case hexadecimal text.
QString PictureText(TAdvGDIPPicture *picture)
{
    // Each byte becomes two upper-case hex characters, so the text length is twice the byte count.
    TMemoryStream s;
    picture->SaveToStream(&s);
    return QString::fromLatin1(s.Bytes().toHex().toUpper());
}

// The picture text under `key`, `sizeKey` characters of it. An older section kept the length
// under "PictureSize" only; without the size key the whole text is taken.
QByteArray ReadPictureBytes(TCustomIniFile *ini, const QString &section, const QString &key, const QString &sizeKey)
{
    // A missing key yields empty text and a length of zero or less yields no bytes. For example, 8
    // characters with a size of 6 decode to 3 bytes.
    const QString text = ini->ReadString(section, key, QString());
    int length =
        ini->ValueExists(section, sizeKey) ? ini->ReadInteger(section, sizeKey, 0) : static_cast<int>(text.size());
    if (length <= 0)
        return QByteArray();
    return HexToBytes(text.left(length));
}

}  // namespace

void TGDIPFill::SaveToFile(const QString &fileName, const QString &section)
{
    TIniFile ini(fileName);
    // Delegates to the INI overload with a file-backed INI object.
    SaveToFile(&ini, section);
}

void TGDIPFill::LoadFromFile(const QString &fileName, const QString &section)
{
    TIniFile ini(fileName);
    // Delegates to the INI overload with a file-backed INI object.
    LoadFromFile(&ini, section);
}

void TGDIPFill::SaveToFile(TCustomIniFile *ini, const QString &section)
{
    // A null INI object writes nothing.
    if (!ini)
        return;
    for (const IniKey &k : kIniKeys)
        ini->WriteInteger(section, QString::fromLatin1(k.name), k.get(*this));
    const QString picture = PictureText(FPicture.get());
    ini->WriteString(section, QStringLiteral("Picture"), picture);
    // The stored size is the text length in characters, twice the picture's byte count;
    // ReadPictureBytes cuts the text to it.
    ini->WriteInteger(section, QStringLiteral("PictureDataSize"), static_cast<int>(picture.size()));
    const QString background = PictureText(FBackGroundPicture.get());
    ini->WriteString(section, QStringLiteral("BackgroundPicture"), background);
    ini->WriteInteger(section, QStringLiteral("BackgroundPictureSize"), static_cast<int>(background.size()));
}

void TGDIPFill::LoadFromFile(TCustomIniFile *ini, const QString &section)
{
    if (!ini)
        return;
    // Everything is read and decoded first: a bad picture text leaves this fill untouched.
    TGDIPFill loaded;
    // Starting from a copy, every missing key keeps the current value, because the current value
    // is the default passed to ReadInteger.
    loaded.Assign(this);
    for (const IniKey &k : kIniKeys) {
        const QString name = QString::fromLatin1(k.name);
        int v = ini->ReadInteger(section, name, k.get(loaded));
        // A section written by older code holds a text length under "PictureSize".
        if (name == QLatin1String("PictureSize") && v != psOriginal && v != psCustom)
            v = k.get(loaded);
        k.set(loaded, v);
    }
    const QByteArray picture =
        ReadPictureBytes(ini, section, QStringLiteral("Picture"), QStringLiteral("PictureDataSize"));
    const QByteArray background =
        ReadPictureBytes(ini, section, QStringLiteral("BackgroundPicture"), QStringLiteral("BackgroundPictureSize"));
    // An empty byte array leaves the copied picture as it was. A bad hex digit has already thrown
    // from ReadPictureBytes before anything reached this fill.
    TMemoryStream ps(picture), bs(background);
    if (!picture.isEmpty())
        loaded.FPicture->LoadFromStream(&ps);
    if (!background.isEmpty())
        loaded.FBackGroundPicture->LoadFromStream(&bs);
    // The whole result is copied in at once, with a single change notification.
    Assign(&loaded);
}
