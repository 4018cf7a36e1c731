/*
 * A label that shows rich text by rendering it through a hidden TRichEdit it creates and owns. The
 * text is kept in FRichtext as the editor's stream bytes; Render loads them into the editor with
 * CopyToRichEdit, sets the background colour and has the editor format the whole text onto a
 * canvas with EM_FORMATRANGE. The editor has the label's parent as its parent only while it works,
 * between Attach(true) and Attach(false); Paint and Print pair these through destructor guards so
 * every return detaches. Changes made in the editor returned by RTF() are captured by ShowRTF,
 * called directly or by EndUpdate when the update count drops to zero.
 */
#include "widgets/graphics/rtflabel.h"

#include <cmath>

#include "platform/runtime/ClassBuilder.h"
#include "platform/runtime/Streams.h"
#include "platform/runtime/SysUtils.h"
#include "platform/ui/CanvasGdi.h"
#include "widgets/graphics/VersionNumber.h"

T_IMPLEMENT_CLASS(TRTFLabel)
{
    using C = TRTFLabel;
    b.Str("RichText", &C::RichText, &C::SetRichText);
    b.Bool("WordWrap", &C::WordWrap, &C::SetWordWrap).Default(false);
    b.Str("Version", &C::Version, &C::SetVersion);
    b.Ref("FocusControl", &C::FocusControl, &C::SetFocusControl);
    b.Bool("Transparent", &C::Transparent, &C::SetTransparent).Default(false);
}

namespace {

int Twips(int pixels, int dpi)
{
    // 1440 twips per inch. Example: 10 pixels at 96 dpi are 150 twips.
    return RoundToInt(pixels * 1440.0 / dpi);
}

}  // namespace

TRect RichTextTwips(const TRect &r, int dpiX, int dpiY)
{
    // The text area is inset one pixel on the left and top and is one pixel smaller. Example:
    // (0,0,100,50) at 96 dpi gives Left 15, Top 15, Right 15 + 1485 = 1500, Bottom 15 + 735 = 750.
    TRect t;
    t.Left = Twips(r.Left + 1, dpiX);
    t.Top = Twips(r.Top + 1, dpiY);
    t.Right = t.Left + Twips(r.Width() - 1, dpiX);
    t.Bottom = t.Top + Twips(r.Height() - 1, dpiY);
    return t;
}

TRTFLabel::TRTFLabel(TComponent *AOwner) : TCustomLabel(AOwner)
{
    SetAutoSize(false);
    // The label's own caption stays empty; Loaded and Paint clear it again, so only the rich text
    // shows.
    SetCaption(QString());
    FRichedit = new TRichEdit(this);
    // The renderer is never seen, with or without Loaded.
    FRichedit->SetVisible(false);
}

TRTFLabel::~TRTFLabel() = default;

int TRTFLabel::GetVersionNr() const
{
    return PackVersionNumber(1, 3, 1, 0);
}

QString TRTFLabel::Version() const
{
    return VersionNumberText(GetVersionNr());
}

void TRTFLabel::Loaded()
{
    TCustomLabel::Loaded();
    if (FRichedit) {
        FRichedit->SetVisible(false);
        FRichedit->SetBounds(0, 0, 10, 10);
        FRichedit->SetWordWrap(false);
        FRichedit->SetBorderStyle(bsNone);
    }
    SetCaption(QString());
}

void TRTFLabel::SetWordWrap(bool value)
{
    FWordWrap = value;
    // During loading, or before the label has a parent, only FWordWrap is stored.
    if (Parent() && FRichedit && !ComponentState().Contains(csLoading))
        FRichedit->SetWordWrap(value);
}

void TRTFLabel::Attach(bool on)
{
    FRichedit->SetParent(on ? Parent() : nullptr);
}

TRichEdit *TRTFLabel::RTF()
{
    if (!Parent() || !FRichedit)
        return nullptr;
    Attach(true);
    if (ParentWindowExists()) {
        FRichedit->Clear();
        FRichedit->SelAttributes()->Assign(FRichedit->DefAttributes());
    }
    return FRichedit;
}

void TRTFLabel::EndUpdate()
{
    // A call with no open update does nothing; only the call that brings the count to zero shows
    // the text.
    if (Fupdatecount <= 0)
        return;
    if (--Fupdatecount == 0)
        ShowRTF();
}

void TRTFLabel::Capture(TRichEdit *richEdit)
{
    TMemoryStream stream;
    richEdit->Lines()->SaveToStream(&stream);
    // Each stream byte becomes one character, so FRichtext holds the editor's bytes unchanged for
    // CopyToRichEdit to turn back into a stream.
    FRichtext = QString::fromLatin1(stream.Bytes());
}

void TRTFLabel::ShowRTF()
{
    if (!ParentWindowExists() || !FRichedit)
        return;
    Attach(true);
    Capture(FRichedit);
    Repaint();
    Attach(false);
}

void TRTFLabel::CopyFromRichEdit(TRichEdit *richEdit)
{
    if (!richEdit)
        return;
    Capture(richEdit);
    Repaint();
}

void TRTFLabel::CopyToRichEdit(TRichEdit *richEdit)
{
    if (!richEdit)
        return;
    // The stream is read as formatted rich text, not as plain text.
    richEdit->SetPlainText(false);
    TMemoryStream stream(QByteArray::fromStdString(LowBytes(FRichtext)));
    richEdit->Lines()->LoadFromStream(&stream);
}

void TRTFLabel::Print(const QString &caption)
{
    if (!Parent() || !FRichedit)
        return;
    Attach(true);
    // The guard detaches the editor on every way out of Print, including the return when no parent
    // window exists.
    struct Detach {
        TRTFLabel *label;
        ~Detach() { label->Attach(false); }
    } detach{this};
    if (!ParentWindowExists())
        return;
    CopyToRichEdit(FRichedit);
    FRichedit->Print(caption);
}

void TRTFLabel::PaintTo(TCanvas *canvas)
{
    if (!FRichedit || !canvas)
        return;
    Attach(true);
    Render(canvas, ClientRect());
    Attach(false);
}

void TRTFLabel::Paint()
{
    SetCaption(QString());
    TCustomLabel::Paint();
    // Nothing is rendered while an update is open, and FPainting stops a nested Paint from
    // rendering while one is already running; the guard below resets the flag and detaches on
    // every return.
    if (Fupdatecount > 0 || !FRichedit || FPainting)
        return;
    FPainting = true;
    struct Finish {
        TRTFLabel *label;
        ~Finish()
        {
            label->FPainting = false;
            label->Attach(false);
        }
    } finish{this};
    Attach(true);
    if (!ParentWindowExists())
        return;
    FRichedit->SetHeight(0);
    Canvas()->SetBkMode(TRANSPARENT);
    Render(Canvas(), TRect(0, 0, Width(), Height()));
}

void TRTFLabel::Render(TCanvas *canvas, const TRect &r)
{
    CopyToRichEdit(FRichedit);
    HDC dc = canvas->Handle();
    // A device that reports no resolution is treated as 96 dpi.
    const int dpiX = GetDeviceCaps(dc, LOGPIXELSX) ? GetDeviceCaps(dc, LOGPIXELSX) : 96;
    const int dpiY = GetDeviceCaps(dc, LOGPIXELSY) ? GetDeviceCaps(dc, LOGPIXELSY) : 96;
    // A transparent label with a parent renders on the parent's colour, otherwise on its own.
    const TColor background = Transparent() && Parent() ? Parent()->Color() : Color();
    FRichedit->Perform(EM_SETBKGNDCOLOR, 0, static_cast<LPARAM>(ColorToRGB(background)));
    TFormatRange range;
    range.hdc = range.hdcTarget = canvas;
    range.rc = RichTextTwips(r, dpiX, dpiY);
    range.rcPage = range.rc;
    range.cpMin = 0;
    // cpMin 0 and cpMax -1 select the whole text.
    range.cpMax = -1;
    FRichedit->Perform(EM_FORMATRANGE, 1, reinterpret_cast<LPARAM>(&range));
    // The first call renders (wParam 1); the second, with a null range, releases the formatting
    // data the editor cached for the device.
    FRichedit->Perform(EM_FORMATRANGE, 0, 0);
}
