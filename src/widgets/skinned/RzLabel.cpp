/*
 * A label control that draws its caption inside a configurable frame, with raised, recessed or
 * shadowed text, blinking and hover colours, and text turned at an angle or bent along an arc. The
 * registration block gives each property its stream name and default and routes framework messages
 * to the CM handlers. Setters go through Store, which repaints, or StoreAndSize, which
 * re-measures. AdjustBounds measures the text and grows it with GrowRectByBorders, and Paint draws
 * the frame from Frame() before handing off to DrawStraightText or DrawCurvedText. Blinking is
 * driven by a list the label joins at construction; FFontColor holds the normal text colour and
 * FCurrentColor holds the colour actually painted.
 */
#include "widgets/skinned/RzLabel.h"

#include "platform/runtime/ClassBuilder.h"
#include "platform/runtime/Filer.h"
#include "platform/runtime/SysUtils.h"
#include "platform/ui/Bitmap.h"

#include <cmath>
#include <numbers>

T_IMPLEMENT_CLASS(TRzLabel)
{
    using C = TRzLabel;
    b.Int("Angle", &C::Angle, &C::SetAngle).Default(0);
    b.Bool("Blinking", &C::Blinking, &C::SetBlinking).Default(false);
    b.Color("BlinkColor", &C::BlinkColor, &C::SetBlinkColor).Default(clHighlight).Idents(ColorIdents());
    b.Int("BlinkIntervalOff", &C::BlinkIntervalOff, &C::SetBlinkIntervalOff).Default(500);
    b.Int("BlinkIntervalOn", &C::BlinkIntervalOn, &C::SetBlinkIntervalOn).Default(500);
    b.Int("BevelWidth", &C::BevelWidth, &C::SetBevelWidth).Default(1);
    b.Color("BorderColor", &C::BorderColor, &C::SetBorderColor).Default(clBtnFace).Idents(ColorIdents());
    b.Color("BorderHighlight", &C::BorderHighlight, &C::SetBorderHighlight)
        .Default(clBtnHighlight)
        .Idents(ColorIdents());
    b.Enum("BorderInner", &C::BorderInner, &C::SetBorderInner, FrameStyleExNames).Default(fsNone);
    b.Enum("BorderOuter", &C::BorderOuter, &C::SetBorderOuter, FrameStyleExNames).Default(fsNone);
    b.Color("BorderShadow", &C::BorderShadow, &C::SetBorderShadow).Default(clBtnShadow).Idents(ColorIdents());
    b.Set("BorderSides", &C::BorderSides, &C::SetBorderSides, SideNames).Default(sdAllSides);
    b.Int("BorderWidth", &C::BorderWidth, &C::SetBorderWidth).Default(0);
    b.Enum("CenterPoint", &C::CenterPoint, &C::SetCenterPoint, CenterPointNames).Default(cpCenter);
    // Color is written to the stream only while ParentColor is false.
    b.Color("Color", &C::Color, &C::SetColor).Default(clBtnFace).Idents(ColorIdents()).Stored([](const C &c) {
        return !c.ParentColor();
    });
    b.Enum("CondenseCaption", &C::CondenseCaption, &C::SetCondenseCaption, RzCondenseCaptionNames).Default(ccNone);
    b.Color("FlatColor", &C::FlatColor, &C::SetFlatColor).Default(clBtnShadow).Idents(ColorIdents());
    b.Int("FlatColorAdjustment", &C::FlatColorAdjustment, &C::SetFlatColorAdjustment).Default(30);
    b.Color("FlyByColor", &C::FlyByColor, &C::SetFlyByColor).Default(clHighlight).Idents(ColorIdents());
    b.Bool("FlyByEnabled", &C::FlyByEnabled, &C::SetFlyByEnabled).Default(false);
    b.Ref("FrameController", &C::FrameController, &C::SetFrameController);
    b.Set("FrameControllerNotifications", &C::FrameControllerNotifications, &C::SetFrameControllerNotifications,
          RzFrameControllerPropertyNames)
        .Default(fccAll);
    b.Color("HighlightColor", &C::HighlightColor, &C::SetHighlightColor).Default(clBtnHighlight).Idents(ColorIdents());
    b.Bool("LightTextStyle", &C::LightTextStyle, &C::SetLightTextStyle).Default(false);
    b.Enum("Rotation", &C::Rotation, &C::SetRotation, RotationNames).Default(roNone);
    b.Color("ShadowColor", &C::ShadowColor, &C::SetShadowColor).Default(clBtnShadow).Idents(ColorIdents());
    b.Int("ShadowDepth", &C::ShadowDepth, &C::SetShadowDepth).Default(2);
    b.Int("TextMargin", &C::TextMargin, &C::SetTextMargin).Default(0);
    b.Enum("TextStyle", &C::TextStyle, &C::SetTextStyle, TextStyleNames).Default(tsNormal);

    b.Message(CM_ISBLINKING, &C::CMIsBlinking);
    b.Message(CM_BLINKSTATECHANGED, &C::CMBlinkStateChanged);
    b.Message(CM_FONTCHANGED, &C::CMFontChanged);
    b.Message(CM_TEXTCHANGED, &C::CMTextChanged);
    b.Message(CM_MOUSEENTER, &C::CMMouseEnter);
    b.Message(CM_MOUSELEAVE, &C::CMMouseLeave);
    b.Message(CM_PARENTCOLORCHANGED, &C::CMParentColorChanged);
}

// The label joins the blinking list here and leaves it in the destructor.
TRzLabel::TRzLabel(TComponent *AOwner) : TLabel(AOwner)
{
    FControlStyle << csOpaque;
    NeedBlinkingList()->Add(this);
    // Both colour fields start at the font colour, so a label that is not blinking paints in its
    // font colour.
    FFontColor = FCurrentColor = Font()->Color();
    // The parent's colour arriving while the colours are set here is not the label's business.
    struct InitColor {
        bool &flag;
        ~InitColor() { flag = false; }
    } init{FInitColor};
    FInitColor = true;
    SetColor(clBtnFace);
    SetParentColor(true);
}

TRzLabel::~TRzLabel()
{
    // The label detaches from its frame controller before leaving the blinking list.
    SetControlFrameController(this, FFrameController, nullptr);
    if (BlinkingControls) {
        BlinkingControls->Remove(this);
        ReleaseBlinkingList();
    }
}

template <class T>
void TRzLabel::Store(T &field, T value)
{
    // Equal values return early, so assigning an unchanged value never repaints; T only needs ==
    // and assignment.
    if (field == value)
        return;
    field = value;
    Invalidate();
}

template <class T>
void TRzLabel::StoreAndSize(T &field, T value)
{
    // Used for values that change the frame thickness. It calls AdjustBounds in place of
    // Invalidate.
    if (field == value)
        return;
    field = value;
    AdjustBounds();
}

// ---- Text properties -------------------------------------------------------------------------------

void TRzLabel::NeedTrueTypeFont()
{
    // Angled and curved drawing both go through rotated fonts. A non-TrueType face is replaced by
    // Verdana.
    if (!IsTrueTypeFont(Font()))
        Font()->SetName(QStringLiteral("Verdana"));
}

void TRzLabel::SetAngle(int value)
{
    if (value == FAngle)
        return;
    // While loading, the font check is skipped; Loaded runs it once the whole stream is read.
    if (!ComponentState().Contains(csLoading) && value != 0)
        NeedTrueTypeFont();
    // A negative angle counts back from a full turn; every angle ends in 0..359.
    FAngle = (value % 360 + 360) % 360;
    // A non-zero angle switches an unrotated label to flat rotation so the angle takes effect;
    // roCurve keeps its rotation and uses the angle as the start of its arc.
    if (FAngle != 0 && FRotation == roNone)
        FRotation = roFlat;
    // A flat angle changes the text's bounding box, so the size is recomputed before repainting.
    AdjustBounds();
    Repaint();
}

void TRzLabel::SetRotation(TRotation value)
{
    // roNone and roFlat always leave the label at angle 0 (roFlat centred), also when it already
    // has that rotation: an angle written earlier made it roFlat without asking.
    const bool resets =
        (value == roNone && FAngle != 0) || (value == roFlat && (FAngle != 0 || FCenterPoint != cpCenter));
    if (value == FRotation && !resets)
        return;
    if (!ComponentState().Contains(csLoading) && value != roNone)
        NeedTrueTypeFont();
    FRotation = value;
    // Only roCurve keeps an angle.
    if (value != roCurve)
        FAngle = 0;
    if (value == roFlat)
        FCenterPoint = cpCenter;
    Invalidate();
}

void TRzLabel::SetCenterPoint(TCenterPoint value)
{
    Store(FCenterPoint, value);
}
void TRzLabel::SetTextStyle(TTextStyle value)
{
    Store(FTextStyle, value);
}
void TRzLabel::SetLightTextStyle(bool value)
{
    Store(FLightTextStyle, value);
}
void TRzLabel::SetHighlightColor(TColor value)
{
    Store(FHighlightColor, value);
}
void TRzLabel::SetShadowColor(TColor value)
{
    Store(FShadowColor, value);
}
void TRzLabel::SetShadowDepth(int value)
{
    Store(FShadowDepth, value);
}
void TRzLabel::SetTextMargin(int value)
{
    Store(FTextMargin, value);
}

void TRzLabel::SetCondenseCaption(TRzCondenseCaption value)
{
    if (value == FCondenseCaption)
        return;
    FCondenseCaption = value;
    // Ellipsis trimming needs a fixed width, so any condensing mode turns AutoSize off.
    if (value != ccNone)
        SetAutoSize(false);
    Invalidate();
}

UINT TRzLabel::CondenseFlag() const
{
    static constexpr UINT Flags[] = {0, DT_END_ELLIPSIS, DT_PATH_ELLIPSIS};
    // The enum value indexes the table: 0 adds no flag, 1 adds DT_END_ELLIPSIS and 2 adds
    // DT_PATH_ELLIPSIS.
    return Flags[FCondenseCaption];
}

// ---- Fly-by and blinking -----------------------------------------------------------------------------

void TRzLabel::SetFlyByEnabled(bool value)
{
    if (value == FFlyByEnabled)
        return;
    FFlyByEnabled = value;
    // Switching fly-by off restores the colour saved by CMMouseEnter.
    if (!value)
        Font()->SetColor(FOrigColor);
    Invalidate();
}

void TRzLabel::SetFlyByColor(TColor value)
{
    Store(FFlyByColor, value);
}

void TRzLabel::SetBlinking(bool value)
{
    if (value == FBlinking)
        return;
    FBlinking = value;
    // Switching blinking off forces the off state and the normal colour at once. Switching it on
    // waits for the list's next CM_BLINKSTATECHANGED.
    if (!value) {
        FBlinkState = bsOff;
        FCurrentColor = FFontColor;
        Repaint();
    }
}

void TRzLabel::SetBlinkColor(TColor value)
{
    Store(FBlinkColor, value);
}

int TRzLabel::BlinkIntervalOff() const
{
    // The intervals live on the blinking list, not on the label. Values set through these setters
    // are narrowed to 16 bits.
    return NeedBlinkingList()->IntervalOff();
}

void TRzLabel::SetBlinkIntervalOff(int value)
{
    NeedBlinkingList()->SetIntervalOff(static_cast<std::uint16_t>(value));
}

int TRzLabel::BlinkIntervalOn() const
{
    return NeedBlinkingList()->IntervalOn();
}

void TRzLabel::SetBlinkIntervalOn(int value)
{
    NeedBlinkingList()->SetIntervalOn(static_cast<std::uint16_t>(value));
}

void TRzLabel::BlinkStateChanged(TBlinkState listState)
{
    // When the list reports bsOn, the label shows its font colour; otherwise it shows BlinkColor.
    // Refresh repaints immediately rather than waiting for the next paint.
    if (listState == bsOn) {
        FBlinkState = bsOff;
        FCurrentColor = FFontColor;
    } else {
        FBlinkState = bsOn;
        FCurrentColor = FBlinkColor;
    }
    Refresh();
}

void TRzLabel::CMIsBlinking(TMessage &m)
{
    DispatchFrom(inherited::StaticClass(), m);
    // The base handler runs first, then the result tells the list whether this label blinks (1) or
    // not (0).
    m.Result = FBlinking ? 1 : 0;
}

void TRzLabel::CMBlinkStateChanged(TMessage &m)
{
    DispatchFrom(inherited::StaticClass(), m);
    // WParam carries the list's blink state. A label that is not blinking ignores it.
    if (FBlinking)
        BlinkStateChanged(static_cast<TBlinkState>(m.WParam));
}

// ---- Frame ---------------------------------------------------------------------------------------

void TRzLabel::SetBevelWidth(int value)
{
    StoreAndSize(FBevelWidth, value);
}
void TRzLabel::SetBorderInner(TFrameStyleEx value)
{
    StoreAndSize(FBorderInner, value);
}
void TRzLabel::SetBorderOuter(TFrameStyleEx value)
{
    StoreAndSize(FBorderOuter, value);
}
void TRzLabel::SetBorderSides(TSides value)
{
    StoreAndSize(FBorderSides, value);
}
void TRzLabel::SetBorderWidth(int value)
{
    StoreAndSize(FBorderWidth, value);
}
void TRzLabel::SetBorderColor(TColor value)
{
    Store(FBorderColor, value);
}
void TRzLabel::SetBorderHighlight(TColor value)
{
    Store(FBorderHighlight, value);
}
void TRzLabel::SetBorderShadow(TColor value)
{
    Store(FBorderShadow, value);
}
void TRzLabel::SetFlatColor(TColor value)
{
    Store(FFlatColor, value);
}
void TRzLabel::SetFlatColorAdjustment(int value)
{
    Store(FFlatColorAdjustment, value);
}

void TRzLabel::SetFrameController(TRzFrameController *value)
{
    SetControlFrameController(this, FFrameController, value);
}

void TRzLabel::FrameControllerChanged()
{
    // The helper copies the controller's values into these six fields, filtered by
    // FFrameControllerNotifications. The label repaints only when the helper returns true.
    if (TakeFrameControllerSettings(
            this, FFrameController, FFrameControllerNotifications,
            {FBorderOuter, FBorderSides, FFlatColor, FFlatColorAdjustment, FBorderHighlight, FBorderShadow}))
        Invalidate();
}

void TRzLabel::Notification(TComponent *AComponent, TOperation Operation)
{
    inherited::Notification(AComponent, Operation);
    // Clearing the pointer when the controller is removed keeps later paints and the destructor
    // from reaching it.
    if (Operation == opRemove && AComponent == FFrameController)
        FFrameController = nullptr;
}

void TRzLabel::DefineProperties(TFiler *Filer)
{
    inherited::DefineProperties(Filer);
    // Maps the older FrameSides stream name onto the legacy reader, so streams that still carry it
    // can load.
    Filer->DefineProperty(QStringLiteral("FrameSides"), &TRzOldPropReader::ReadOldSetProp,
                          &TRzOldPropReader::WriteOldProp, false);
}

TFramedBorders TRzLabel::Frame() const
{
    TFramedBorders f;
    f.outer = FBorderOuter;
    f.inner = FBorderInner;
    f.borderWidth = FBorderWidth;
    f.sides = FBorderSides;
    f.bevelWidth = FBevelWidth;
    f.borderColor = FBorderColor;
    f.highlight = FBorderHighlight;
    f.shadow = FBorderShadow;
    f.flatColor = FFlatColor;
    f.flatAdjustment = FFlatColorAdjustment;
    f.faceColor = Color();
    // Without a parent, the frame blends against clBtnFace.
    f.parentColor = Parent() ? Parent()->Color() : clBtnFace;
    f.transparent = Transparent();
    return f;
}

TRect TRzLabel::ShrinkRectByBorders(const TRect &rect, bool includeBorderWidth) const
{
    return ShrinkRectByFramedBorders(rect, Frame(), includeBorderWidth);
}

// Left and Top are treated as 0, so Right and Bottom act as width and height. Example with styles
// 2 on all sides, BorderWidth 1, TextMargin 2 and text 50x14: Right = 50 + 6 + 2 + 2 = 60 and
// Bottom = 14 + 6 + 2 + 2 = 24.
TRect TRzLabel::GrowRectByBorders(const TRect &rect) const
{
    TRect r = rect;
    // The text is inset by BorderWidth and TextMargin on all four sides, by the styles on BorderSides.
    const int styles = FrameStyleWidth(FBorderOuter, FBevelWidth) + FrameStyleWidth(FBorderInner, FBevelWidth);
    const int all = FBorderWidth + FTextMargin;
    r.Right += 2 * all + (FBorderSides.Contains(sdLeft) ? styles : 0) + (FBorderSides.Contains(sdRight) ? styles : 0);
    r.Bottom += 2 * all + (FBorderSides.Contains(sdTop) ? styles : 0) + (FBorderSides.Contains(sdBottom) ? styles : 0);
    if (FRotation == roNone && FTextStyle == tsShadow) {
        r.Right += FShadowDepth;
        r.Bottom += FShadowDepth;
    }
    // At 0 and 180 degrees the box keeps its shape. At 90 degrees the 60x24 box above becomes
    // 24x60; at 45 degrees both sides become round(84 × 0.7071) = 59.
    if (FRotation == roFlat && FAngle != 0 && FAngle != 180) {
        if (FTextStyle == tsShadow) {
            r.Right += FShadowDepth / 2;
            r.Bottom += FShadowDepth / 2;
        }
        // The bounding box of the turned text.
        const double w = r.Right, h = r.Bottom, a = FAngle * std::numbers::pi / 180.0;
        const double c = std::abs(std::cos(a)), s = std::abs(std::sin(a));
        r.Right = RoundToInt(w * c + h * s);
        r.Bottom = RoundToInt(w * s + h * c);
    }
    return r;
}

// ---- Size ----------------------------------------------------------------------------------------

void TRzLabel::AdjustBounds()
{
    // Sizing runs only with AutoSize on and outside streaming.
    if (ComponentState().Contains(csReading) || ComponentState().Contains(csLoading) || !AutoSize())
        return;
    TRect r = ShrinkRectByBorders(ClientRect(), true);
    // The rect is moved to the origin, so after DrawText its Right and Bottom are the measured
    // width and height.
    r = TRect(0, 0, r.Width(), r.Height());
    // Measured on a canvas of its own, as the framework measures with the screen's device context.
    TBitmap measure(1, 1);
    TCanvas *canvas = measure.Canvas();
    canvas->SetFont(Font());
    QString text = GetLabelText();
    // An empty caption, or a lone "&" taken as an accelerator prefix, is measured as a space so
    // the label keeps one line of height.
    if (text.isEmpty() || (ShowAccelChar() && text == QLatin1String("&")))
        text += QLatin1Char(' ');
    canvas->DrawText(text, r,
                     DT_CALCRECT | DT_EXPANDTABS | (WordWrap() ? DT_WORDBREAK : 0) | CondenseFlag() |
                         (ShowAccelChar() ? 0 : DT_NOPREFIX));
    r = GrowRectByBorders(r);
    int x = Left();
    const bool mirrored = BiDiMode == bdRightToLeft;
    // The right edge stays put when the effective alignment is right: right-justified text in
    // left-to-right mode, or left-justified text in right-to-left mode. Example: Left 10, Width
    // 100, new width 60 gives x = 50, keeping the right edge at 110.
    if ((Alignment() == taRightJustify) != (mirrored && Alignment() != taCenter))
        x += Width() - r.Right;
    SetBounds(x, Top(), r.Right, r.Bottom);
}

// ---- Painting ------------------------------------------------------------------------------------

void TRzLabel::Paint()
{
    TCanvas *c = Canvas();
    // DrawFramedBorders returns the area inside the frame; only that area is filled, and only when
    // the label is opaque.
    TRect r = DrawFramedBorders(c, TRect(0, 0, Width(), Height()), Frame());
    c->Brush()->SetStyle(bsSolid);
    c->Brush()->SetColor(Color());
    if (!Transparent())
        c->FillRect(r);
    // With a clear brush, the text passes that follow leave the background as it is.
    c->Brush()->SetStyle(bsClear);
    if (FRotation == roCurve)
        DrawCurvedText();
    else
        DrawStraightText();
}

void TRzLabel::DrawStraightText()
{
    TCanvas *c = Canvas();
    TRect r = ShrinkRectByBorders(ClientRect(), true);
    r.Inflate(-FTextMargin, -FTextMargin);
    // Right-to-left reading mirrors the alignment.
    TAlignment alignment = Alignment();
    if (BiDiMode == bdRightToLeft && alignment != taCenter)
        alignment = alignment == taLeftJustify ? taRightJustify : taLeftJustify;
    // Indexed by the TAlignment value in left, right, centre order.
    static constexpr UINT AlignmentFlags[] = {DT_LEFT, DT_RIGHT, DT_CENTER};
    const UINT flags = AlignmentFlags[alignment] | DT_EXPANDTABS | (BiDiMode != bdLeftToRight ? DT_RTLREADING : 0) |
                       (WordWrap() ? DT_WORDBREAK : 0) | (ShowAccelChar() ? 0 : DT_NOPREFIX) | CondenseFlag();
    c->SetFont(Font());
    const QString text = GetLabelText();
    const bool flat = FRotation == roFlat;

    TPoint p;
    int e = 0;
    UINT oldAlign = c->TextAlign();
    TRect shifted = r;
    if (flat) {
        // Flat text is anchored around the control's centre. e is half the shadow depth, and q is
        // a quarter of the text height, used to nudge the baseline off the centre.
        p = TPoint(Width() / 2, Height() / 2);
        e = FTextStyle == tsShadow ? FShadowDepth / 2 : 0;
        const int pp = c->TextHeight(QStringLiteral("Pp"));
        const int tw = c->TextWidth(text) + e, th = pp + e;
        const double q = pp / 4.0;
        const double theta = FAngle * std::numbers::pi / 180.0 + std::numbers::pi / 2.0;
        // theta is the angle plus 90 degrees. At 90 degrees with pp = 16, q = 4 and dx = -4, so
        // p.X moves 4 pixels right; at 270 degrees dx = 4 and p.X moves 4 pixels left.
        const int dx = RoundToInt(std::cos(theta) * q);
        UINT align = oldAlign;
        switch (FAngle) {
        case 0:
            if (alignment == taCenter)
                align = TA_CENTER;
            else if (alignment == taRightJustify)
                p.X = r.Right - tw - e;
            else
                p.X = r.Left + e;
            p.Y -= th / 2;
            break;
        case 90:
            p.X -= dx;
            // Centred text at 90 degrees runs upward from this baseline. With r.Bottom 100 and tw
            // 40, p.Y = 100 - 30 = 70, so the text spans 70 up to 30.
            p.Y = alignment == taCenter         ? r.Bottom - (r.Bottom - tw) / 2
                  : alignment == taRightJustify ? r.Top + tw + e
                                                : r.Bottom - e;
            align = TA_BASELINE;
            break;
        case 180:
            p.X = alignment == taCenter         ? r.Right - (r.Right - tw) / 2
                  : alignment == taRightJustify ? r.Left + tw
                                                : r.Right - e;
            p.Y -= th / 4;
            align = TA_BASELINE;
            break;
        case 270:
            p.X -= dx;
            p.Y = alignment == taCenter         ? (r.Bottom - tw) / 2
                  : alignment == taRightJustify ? r.Bottom - tw - e
                                                : r.Top + e;
            align = TA_BASELINE;
            break;
        default:
            p.X -= dx;
            p.Y += RoundToInt(std::sin(theta) * q);
            align = TA_CENTER | TA_BASELINE;
            break;
        }
        c->SetTextAlign(align);
        // The rotated font is selected after measuring, so tw and pp come from the upright font.
        c->SetFont(CreateRotatedFont(Font(), FAngle).get());
    } else {
        // For centre or bottom layout, the text height is measured and the rect shifted down.
        // Example: a 40-pixel rect and 14-pixel text give a shift of 26, or 13 when centred.
        if (Layout() != tlTop) {
            TRect calc = r;
            c->DrawText(text, calc, flags | DT_CALCRECT);
            int shift = r.Height() - calc.Height();
            if (Layout() == tlCenter)
                shift /= 2;
            shifted.Offset(0, shift);
        }
        // The shadow falls right and down. Right-aligned or bottom-laid text is pulled back by the
        // depth so the shadow stays inside the rect.
        if (FTextStyle == tsShadow) {
            if (flags & DT_RIGHT)
                shifted.Offset(-FShadowDepth, 0);
            if (Layout() == tlBottom)
                shifted.Offset(0, -FShadowDepth);
        }
    }

    // One pass of the text in `color`, moved by (d, d).
    auto pass = [&](TColor color, int d) {
        c->Font()->SetColor(color);
        if (flat) {
            // Flat text is written at the anchor point and clipped to r; the font and alignment
            // set above do the turning.
            c->TextRect(r, p.X + d, p.Y + d, text);
            return;
        }
        TRect moved = shifted;
        moved.Offset(d, d);
        c->DrawText(text, moved, flags);
    };
    // Shadow and highlight passes come first, so the face pass lands on top.
    if (Enabled()) {
        switch (FTextStyle) {
        case tsRaised:
            if (!FLightTextStyle)
                pass(FShadowColor, 1);
            pass(FHighlightColor, -1);
            break;
        case tsRecessed:
            pass(FHighlightColor, 1);
            if (!FLightTextStyle)
                pass(FShadowColor, -1);
            break;
        // Flat text splits the depth between the shadow at +e and the face at -e. With depth 4
        // they sit 4 pixels apart around the anchor.
        case tsShadow: pass(FShadowColor, flat ? e : FShadowDepth); break;
        case tsNormal: break;
        }
        pass(FCurrentColor, flat && FTextStyle == tsShadow ? -e : 0);
    } else {
        // A disabled label draws one grey pass with no text style.
        pass(clGrayText, 0);
    }
    if (flat)
        c->SetTextAlign(oldAlign);
}

void TRzLabel::DrawCurvedText()
{
    TCanvas *c = Canvas();
    // a is twice the border width, taken off each radius.
    const int b = FBorderWidth, w = Width(), h = Height(), a = 2 * b;
    // Rotation origin and radii of each centre point.
    struct Geometry {
        TPoint origin;
        int rx, ry;
    };
    // Indexed by the TCenterPoint value in the order listed.
    const Geometry geometry[] = {
        {{b, b}, w - a, h - a},                  // cpUpperLeft
        {{w / 2, b}, w / 2 - a, h - a},          // cpUpperCenter
        {{w - b, b}, w - a, h - a},              // cpUpperRight
        {{b, h / 2}, w - a, h / 2 - a},          // cpLeftCenter
        {{w / 2, h / 2}, w / 2 - a, h / 2 - a},  // cpCenter
        {{w - b, h / 2}, w - a, h / 2 - a},      // cpRightCenter
        {{b, h - b}, w - a, h - a},              // cpLowerLeft
        {{w / 2, h - b}, w / 2 - a, h - a},      // cpLowerCenter
        {{w - b, h - b}, w - a, h - a},          // cpLowerRight
    };
    const Geometry &g = geometry[FCenterPoint];
    // A label too small for a radius bends its text around a one-pixel one.
    const double rx = std::max(g.rx, 1);
    c->SetFont(Font());
    // SetTextAlign returns the previous alignment, which is restored after the loop.
    const UINT oldAlign = c->SetTextAlign(TA_CENTER | TA_BASELINE);
    // Each character's turned font is copied from this upright snapshot rather than from the
    // previous character's font.
    TFont description;
    description.Assign(Font());
    double theta = FAngle * std::numbers::pi / 180.0;
    const QString text = GetLabelText();
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A surrogate pair is one character.
        const qsizetype n = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString ch = text.mid(i, n);
        i += n - 1;
        // Characters sit one text height inside the radii so the glyphs stay within the ellipse.
        const int ty = c->TextHeight(QStringLiteral("Yy"));
        // Theta 0 puts the character straight above the origin; larger theta moves it left.
        const int x = g.origin.X - RoundToInt(std::sin(theta) * (g.rx - ty));
        const int y = g.origin.Y - RoundToInt(std::cos(theta) * (g.ry - ty));
        TFont turned;
        turned.Assign(&description);
        // Orientation is in tenths of a degree, so theta = pi/2 gives 900.
        turned.SetOrientation(RoundToInt(theta * 1800.0 / std::numbers::pi));
        c->SetFont(&turned);
        auto put = [&](TColor color, int dx, int dy) {
            c->Font()->SetColor(color);
            c->TextOut(x + dx, y + dy, ch);
        };
        if (Enabled()) {
            switch (FTextStyle) {
            case tsRaised:
                if (!FLightTextStyle)
                    put(FShadowColor, 1, 1);
                put(FHighlightColor, -1, -1);
                break;
            case tsRecessed:
                put(FHighlightColor, 1, 1);
                if (!FLightTextStyle)
                    put(FShadowColor, -1, -1);
                break;
            case tsShadow: put(FShadowColor, FShadowDepth, FShadowDepth); break;
            case tsNormal: break;
            }
            put(FCurrentColor, 0, 0);
        } else {
            // When disabled, a highlight at +1 is drawn first and the shadow-coloured face on top,
            // giving an etched look.
            put(clBtnHighlight, 1, 1);
            put(clBtnShadow, 0, 0);
        }
        // The step is an arc length divided by the radius. Every character advances by the width
        // of "w" plus 2, whatever its own width. Example: width 10 and rx 100 give 0.12 rad, about
        // 6.9 degrees.
        theta -= (c->TextWidth(QStringLiteral("w")) + 2) / rx;
    }
    c->SetTextAlign(oldAlign);
}

// ---- Messages ------------------------------------------------------------------------------------

void TRzLabel::Loaded()
{
    inherited::Loaded();
    // Applies the same angle-to-flat rule as SetAngle, and runs the font check that SetAngle and
    // SetRotation skipped while loading.
    if (FRotation == roNone && FAngle != 0)
        FRotation = roFlat;
    if (FRotation != roNone)
        NeedTrueTypeFont();
    // The colours are read once the stream has set the font.
    FFontColor = FCurrentColor = Font()->Color();
    if (ComponentState().Contains(csDesigning))
        Repaint();
}

void TRzLabel::CMFontChanged(TMessage &m)
{
    DispatchFrom(inherited::StaticClass(), m);
    if (ComponentState().Contains(csLoading))
        return;
    // While blinking, the colour fields keep their values, so the blink cycle is not disturbed by
    // a font change.
    if (!FBlinking)
        FFontColor = FCurrentColor = Font()->Color();
    // A font that is not TrueType cancels the angle; the rotation setting is kept.
    if (FAngle != 0 && !IsTrueTypeFont(Font()))
        FAngle = 0;
}

void TRzLabel::CMTextChanged(TMessage &m)
{
    DispatchFrom(inherited::StaticClass(), m);
    Repaint();
}

void TRzLabel::CMMouseEnter(TMessage &m)
{
    // At design time neither fly-by nor the inherited handler runs.
    if (ComponentState().Contains(csDesigning))
        return;
    if (FFlyByEnabled) {
        // The font colour is saved so CMMouseLeave and SetFlyByEnabled can restore it.
        FOrigColor = Font()->Color();
        Font()->SetColor(FFlyByColor);
    }
    DispatchFrom(inherited::StaticClass(), m);
}

void TRzLabel::CMMouseLeave(TMessage &m)
{
    if (FFlyByEnabled)
        Font()->SetColor(FOrigColor);
    DispatchFrom(inherited::StaticClass(), m);
}

void TRzLabel::CMParentColorChanged(TMessage &m)
{
    // Parent colour changes that arrive while the constructor sets the colours are dropped.
    if (!FInitColor)
        DispatchFrom(inherited::StaticClass(), m);
}
