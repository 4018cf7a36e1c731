/*
 * Implements a plot label, a layout object that shows its own bitmap if it has one, otherwise an
 * entry of one of the host's image lists, otherwise its caption, either along the band or rotated.
 * Its margins are stored as fractions of the size of a "0" in the label's font. CalcMarginPixels
 * turns them into pixels on every measure and draw, after the font has been copied onto the
 * canvas. Setters raise DoChange only when the stored value really changes; SetImage always raises
 * it.
 */
#include "plotlib/plot/iPlotLabel.h"

#include "platform/runtime/ClassBuilder.h"
#include "platform/runtime/SysUtils.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ImageList.h"
#include "plotlib/base/iHelpers.h"
#include "plotlib/plot/iPlotHost.h"

#include <cmath>

T_IMPLEMENT_CLASS(TiPlotLabel)
{
    b.Str("Caption", &TiPlotLabel::Caption, &TiPlotLabel::SetCaption);
    b.Float("MarginLeft", &TiPlotLabel::MarginLeft, &TiPlotLabel::SetMarginLeft);
    b.Float("MarginRight", &TiPlotLabel::MarginRight, &TiPlotLabel::SetMarginRight);
    b.Float("MarginBottom", &TiPlotLabel::MarginBottom, &TiPlotLabel::SetMarginBottom);
    b.Float("MarginTop", &TiPlotLabel::MarginTop, &TiPlotLabel::SetMarginTop);
    b.Object("Font", &TiPlotLabel::Font, &TiPlotLabel::SetFont);
    b.Enum("Alignment", &TiPlotLabel::Alignment, &TiPlotLabel::SetAlignment, iAlignmentHorizontalNames)
        .Default(iahCenter);
    b.Int("ImageListIndex", &TiPlotLabel::ImageListIndex, &TiPlotLabel::SetImageListIndex).Default(-1);
    b.Int("ImageIndex", &TiPlotLabel::ImageIndex, &TiPlotLabel::SetImageIndex).Default(0);
}

namespace {

// Assigns only on a real difference and reports it, so each setter notifies once per change; a NaN
// double never compares equal and so always counts as a change.
template <class T>
bool StoreChanged(T &Field, const T &Value)
{
    if (Field == Value)
        return false;
    Field = Value;
    return true;
}

}  // namespace

TiPlotLabel::TiPlotLabel(TWinControl *AOwner, TNotifyEvent AOnChange, TNotifyEvent AOnInsert, TNotifyEvent AOnRemove,
                         TNotifyEvent AOnRename)
    : TiPlotLayoutObject(AOwner, std::move(AOnChange), std::move(AOnInsert), std::move(AOnRemove),
                         std::move(AOnRename)),
      FFont(std::make_unique<TFont>())
{
    // A new label draws in white bold 14-point Arial and lies along a horizontal band.
    FFont->SetName(QStringLiteral("Arial"));
    FFont->SetSize(14);
    FFont->SetStyle(TFontStyles{fsBold});
    FFont->SetColor(clWhite);
    FFont->OnChange = TNotifyEvent(this, &TiPlotLabel::FontChanged);
    FHorizontal = true;
}

TiPlotLabel::~TiPlotLabel()
{
    // Detaches the handler before the owned font is destroyed with the label, so the font cannot
    // call back into a label being torn down.
    FFont->OnChange = nullptr;
}

// ---- Properties ---------------------------------------------------------------------------------

void TiPlotLabel::SetCaption(const QString &Value)
{
    if (StoreChanged(FCaption, Value))
        DoChange();
}

void TiPlotLabel::SetMarginLeft(double Value)
{
    if (StoreChanged(FMarginLeft, Value))
        DoChange();
}

void TiPlotLabel::SetMarginRight(double Value)
{
    if (StoreChanged(FMarginRight, Value))
        DoChange();
}

void TiPlotLabel::SetMarginBottom(double Value)
{
    if (StoreChanged(FMarginBottom, Value))
        DoChange();
}

void TiPlotLabel::SetMarginTop(double Value)
{
    if (StoreChanged(FMarginTop, Value))
        DoChange();
}

void TiPlotLabel::SetFont(TFont *Value)
{
    // Copies Value's settings into the label's own font instead of keeping the pointer, so the
    // caller keeps ownership of Value.
    FFont->Assign(Value);
}

void TiPlotLabel::SetAlignment(TiAlignmentHorizontal Value)
{
    if (StoreChanged(FAlignment, Value))
        DoChange();
}

void TiPlotLabel::SetImageListIndex(int Value)
{
    if (StoreChanged(FImageListIndex, Value))
        DoChange();
}

void TiPlotLabel::SetImageIndex(int Value)
{
    if (StoreChanged(FImageIndex, Value))
        DoChange();
}

void TiPlotLabel::SetImage(TBitmap *Value)
{
    // A null bitmap drops the image; otherwise a private copy is kept, transparent with its
    // transparent colour chosen automatically.
    if (!Value) {
        FImage.reset();
    } else {
        auto copy = std::make_unique<TBitmap>();
        copy->Assign(Value);
        copy->SetTransparentMode(tmAuto);
        copy->SetTransparent(true);
        FImage = std::move(copy);
    }
    DoChange();
}

void TiPlotLabel::ImageClear()
{
    if (!FImage)
        return;
    FImage.reset();
    DoChange();
}

void TiPlotLabel::ImageLoadFromFile(const QString &FileName)
{
    // The file is read into a temporary that SetImage copies, so the label never refers to the
    // local bitmap.
    TBitmap loaded;
    loaded.LoadFromFile(FileName);
    SetImage(&loaded);
}

// ---- Layout and drawing -------------------------------------------------------------------------

void TiPlotLabel::CalcMarginPixels(TCanvas *Canvas)
{
    // Vertical margins count in heights of a "0" and horizontal ones in its widths: with a "0" 16
    // pixels high, MarginTop 0.5 gives 8 pixels. The required width is the thickness across the
    // band: caption height plus top and bottom margins.
    const QString zero = QStringLiteral("0");
    const int w = iTextWidthMultiLine(Canvas, zero);
    const int h = iTextHeightMultiLine(Canvas, zero);
    FMarginTopPixels = RoundToInt(h * FMarginTop);
    FMarginBottomPixels = RoundToInt(h * FMarginBottom);
    FMarginLeftPixels = RoundToInt(w * FMarginLeft);
    FMarginRightPixels = RoundToInt(w * FMarginRight);
    FRequiredWidth = iTextHeightMultiLine(Canvas, FCaption) + FMarginTopPixels + FMarginBottomPixels;
}

int TiPlotLabel::GetRequiredWidth(TCanvas *Canvas)
{
    // The label's font must be on the canvas first, or the sizes come from whatever font was there
    // before.
    Canvas->Font()->Assign(FFont.get());
    CalcMarginPixels(Canvas);
    return FRequiredWidth;
}

int TiPlotLabel::PictureLeft(int PictureWidth) const
{
    // Left starts after the left margin and right ends before the right margin; centre ignores the
    // margins: FLeft 100, FRight 300 and a 50-pixel picture give 200 - 25 = 175.
    switch (FAlignment) {
    case iahLeft: return FLeft + FMarginLeftPixels;
    case iahRight: return FRight - FMarginRightPixels - PictureWidth;
    case iahCenter: break;
    }
    return (FLeft + FRight) / 2 - PictureWidth / 2;
}

void TiPlotLabel::Draw(TCanvas *Canvas, TColor BackGroundColor)
{
    if (!FVisible)
        return;
    Canvas->Font()->Assign(FFont.get());
    CalcMarginPixels(Canvas);
    const int top = FTop + FMarginTopPixels;

    if (FImage) {
        Canvas->Draw(PictureLeft(FImage->Width()), top, FImage.get());
        return;
    }
    TiPlotHost *host = Host();
    // Falls through to the caption when there is no host, no such list, or ImageIndex is out of
    // range.
    if (TCustomImageList *images = host ? host->GetImageList(FImageListIndex) : nullptr) {
        if (FImageIndex >= 0 && FImageIndex < images->Count()) {
            images->Draw(Canvas, PictureLeft(images->Width()), top, FImageIndex, FEnabled);
            return;
        }
    }

    Canvas->Brush()->SetStyle(bsClear);
    if (FHorizontal) {
        std::uint16_t flags = iTextVCenter;
        flags |= FAlignment == iahLeft ? iTextLeft : FAlignment == iahRight ? iTextRight : iTextCenter;
        // One line is centred in the band; several lines fill it.
        if (!FCaption.contains(u'\r') && !FCaption.contains(u'\n'))
            flags |= iTextSingleLine;
        TRect r(FLeft + FMarginLeftPixels, top, FRight - FMarginRightPixels, FBottom - FMarginBottomPixels);
        iDrawText(Canvas, FCaption, r, BackGroundColor, true, flags);
        return;
    }
    // Rotated text uses the top and bottom margins across the band and the left and right margins
    // along it. Left alignment puts the text's centre half its width plus the left margin above
    // the bottom. Right alignment puts it the same distance, using the right margin, below the
    // top.
    const int x = (FLeft + FMarginTopPixels + FRight - FMarginBottomPixels) / 2;
    const int t = Canvas->TextWidth(FCaption) / 2;
    const int y = FAlignment == iahLeft    ? FBottom - t - FMarginLeftPixels
                  : FAlignment == iahRight ? FTop + t + FMarginRightPixels
                                           : (FTop + FBottom) / 2;
    TRect textRect;
    iDrawRotatedText(Canvas, FCaption, TRect(x, y, x, y), textRect, BackGroundColor, true, iahCenter, ira090);
}
