/*
 * Implements TiComponent: registering its streamed properties, turning changes into repaint
 * requests, drawing the background and border, painting through an off-screen bitmap, saving and
 * loading property files, and passing input on to the descendant hooks. Every change ends in
 * InvalidateChange, which only marks FNeedsRepaint inside a BeginUpdate bracket or under
 * AutoFrameRate, and otherwise calls DoRepaint. DoRepaint clears the mark, stamps FLastUpdate and
 * invalidates the window. The constructor adds the control to the shared TiUpdateObject and the
 * destructor removes it, so that object reads the control's update state only while the control
 * exists.
 */
#include "plotlib/base/iComponent.h"

#include "platform/runtime/ClassBuilder.h"
#include "platform/runtime/Exception.h"
#include "platform/runtime/PropertyValues.h"
#include "platform/runtime/StringList.h"
#include "platform/runtime/TimerService.h"
#include "platform/runtime/TypInfo.h"
#include "plotlib/base/iHelpers.h"
#include "plotlib/base/iScopeExit.h"

// The defaults given here (false, false, 60) match the field initialisers in the header.
T_IMPLEMENT_CLASS(TiComponent)
{
    b.Bool("OptionSaveAllProperties", &TiComponent::OptionSaveAllProperties, &TiComponent::SetOptionSaveAllProperties)
        .Default(false);
    b.Bool("AutoFrameRate", &TiComponent::AutoFrameRate, &TiComponent::SetAutoFrameRate).Default(false);
    b.Int("UpdateFrameRate", &TiComponent::UpdateFrameRate, &TiComponent::SetUpdateFrameRate).Default(60);
}

TiComponent::TiComponent(TComponent *AOwner) : TCustomControl(AOwner), FErrorFont(std::make_unique<TFont>())
{
    // Stamping the tick count now makes the first frame-rule check measure from construction
    // rather than from zero.
    FLastUpdate = GetTickCount64();
    FErrorFont->SetColor(clRed);
    FErrorFont->SetStyle(TFontStyles{fsBold});
    // Any change to the error font is handled as a change that keeps the background.
    FErrorFont->OnChange = TNotifyEvent(this, &TiComponent::ErrorFontChanged);
    SetControlStyle(TControlStyle{csCaptureMouse, csClickEvents, csOpaque, csDoubleClicks, csReplicatable});
    // Paired with the removal in the destructor.
    TiUpdateObject::Instance().AddUpdateControl(this);
}

TiComponent::~TiComponent()
{
    TiUpdateObject::Instance().RemoveUpdateControl(this);
}

// ---- Repaint requests ------------------------------------------------------------------------------------

void TiComponent::InvalidateChange()
{
    if (FUpdateActive) {
        FNeedsRepaint = true;
    }
    else if (FAutoFrameRate) {
        // The mark is set before the check so that a change arriving before its frame is due stays
        // pending for the shared timer; DoRepaint clears it when the frame is due.
        FNeedsRepaint = true;
        RepaintIfFrameDue();
    }
    else {
        DoRepaint();
    }
}

void TiComponent::BackGroundChange()
{
    FBackGroundChanged = true;
    InvalidateChange();
}

void TiComponent::RepaintIfFrameDue()
{
    // With the frame rule off, or a rate of 0, the repaint happens at once; otherwise FrameDue
    // decides from the last repaint, the rate and the current tick count, and a change that is not
    // due keeps its mark.
    if (!FAutoFrameRate || FUpdateFrameRate == 0 ||
        TiUpdateObject::FrameDue(FLastUpdate, FUpdateFrameRate, GetTickCount64()))
        DoRepaint();
}

void TiComponent::DoRepaint()
{
    // The mark is cleared before invalidating, so the shared timer does not issue the same repaint
    // a second time.
    FNeedsRepaint = false;
    FLastUpdate = GetTickCount64();
    Invalidate();
}

void TiComponent::RepaintAll()
{
    BackGroundChange();
}

void TiComponent::BeginUpdate()
{
    FUpdateActive = true;
}

void TiComponent::EndUpdate()
{
    FUpdateActive = false;
    // Only a change made inside the bracket produces a repaint, and it still passes the frame
    // rule.
    if (FNeedsRepaint)
        RepaintIfFrameDue();
}

void TiComponent::SetAutoFrameRate(bool Value)
{
    if (Value == FAutoFrameRate)
        return;
    FAutoFrameRate = Value;
    // When switching off, FAutoFrameRate is already false, so the EndUpdate call clears an open
    // bracket and repaints any marked change at once.
    if (Value)
        BackGroundChange();
    else
        EndUpdate();
}

void TiComponent::SetUpdateFrameRate(int Value)
{
    // Kind 1: a new rate also redraws the background.
    SetIntegerProperty(Value, FUpdateFrameRate, 1);
}

template <class T>
void TiComponent::SetProperty(T Value, T &Field, int RepaintKind)
{
    // Setting a value equal to the current one returns here and requests no repaint.
    if (Value == Field)
        return;
    Field = Value;
    if (RepaintKind == 0)
        InvalidateChange();
    else if (RepaintKind == 1)
        BackGroundChange();
}

void TiComponent::SetBooleanProperty(bool Value, bool &Field, int RepaintKind)
{
    SetProperty(Value, Field, RepaintKind);
}

void TiComponent::SetIntegerProperty(int Value, int &Field, int RepaintKind)
{
    SetProperty(Value, Field, RepaintKind);
}

void TiComponent::SetColorProperty(TColor Value, TColor &Field, int RepaintKind)
{
    SetProperty(Value, Field, RepaintKind);
}

// ---- Look ------------------------------------------------------------------------------------------------

TPoint TiComponent::GetCenterPoint()
{
    // For example, with a width of 201 and an OffsetX of 10, the centre x is 100 + 10 = 110,
    // because the integer division drops the half.
    return TPoint(Width() / 2 + FOffsetX, Height() / 2 + FOffsetY);
}

void TiComponent::SetBorderStyle(TiBevelStyle Value)
{
    if (Value == FBorderStyle)
        return;
    FBorderStyle = Value;
    BackGroundChange();
}

void TiComponent::SetBackGroundColor(TColor Value)
{
    if (Value == FBackGroundColor)
        return;
    FBackGroundColor = Value;
    BackGroundChange();
}

void TiComponent::SetBackGroundPicture(TBitmap *Value)
{
    // The existing bitmap is reused when there is one; the control keeps its own copy of the
    // picture's contents.
    if (!Value) {
        FBackGroundPicture.reset();
    }
    else {
        if (!FBackGroundPicture)
            FBackGroundPicture = std::make_unique<TBitmap>();
        FBackGroundPicture->Assign(Value);
    }
    BackGroundChange();
}

void TiComponent::SetCachedDrawing(bool Value)
{
    if (Value == FCachedDrawing)
        return;
    FCachedDrawing = Value;
    BackGroundChange();
    // A bitmap freed here is made again by GetBackGroundBitmap the next time a descendant asks for
    // it.
    if (!Value)
        FBackGroundBitmap.reset();
}

void TiComponent::SetEnabled(bool value)
{
    // There is no equality check, so every call marks the background for redrawing.
    inherited::SetEnabled(value);
    BackGroundChange();
}

void TiComponent::SetErrorText(const QString &Value)
{
    if (Value == FErrorText)
        return;
    FErrorText = Value;
    InvalidateChange();
}

TBitmap *TiComponent::GetBackGroundBitmap()
{
    // It is made at the size the control has on first use; this method does not resize it when the
    // control's size changes later.
    if (!FBackGroundBitmap)
        FBackGroundBitmap = std::make_unique<TBitmap>(Width(), Height());
    return FBackGroundBitmap.get();
}

// ---- State -----------------------------------------------------------------------------------------------

bool TiComponent::IsLoading() const
{
    return FLoading || ComponentState().Contains(csLoading);
}

bool TiComponent::IsDesigning()
{
    // The handler receives the framework's answer and may replace it.
    bool designing = ComponentState().Contains(csDesigning);
    if (OnGetDesigning)
        OnGetDesigning(this, designing);
    return designing;
}

TTypeKind TiComponent::GetPropertyTypeKind(const QString &PropertyName)
{
    TObject *target = nullptr;
    const TPropInfo *prop = nullptr;
    // A path that does not resolve and a read-only property both give Unknown.
    if (!ResolvePropPath(this, PropertyName, target, prop) || !prop->Writable())
        return TTypeKind::Unknown;
    return prop->Kind;
}

bool TiComponent::OPCPropertyChange(const QString &, const TiOPCValue &)
{
    // By default no OPC item takes the value.
    return false;
}

// ---- Painting --------------------------------------------------------------------------------------------

void TiComponent::DrawBackGround(TCanvas *Canvas, TColor Color)
{
    // The flag is cleared before either path, so the picture path clears it as well.
    FBackGroundChanged = false;
    const TRect all(0, 0, Width(), Height());
    // A picture with zero width is ignored, and the colour is filled in its place; the picture
    // path draws no border.
    if (FBackGroundPicture && FBackGroundPicture->Width() != 0) {
        Canvas->StretchDraw(all, FBackGroundPicture.get());
        return;
    }
    Canvas->Brush()->SetStyle(bsSolid);
    Canvas->Brush()->SetColor(Color);
    Canvas->FillRect(all);
    DrawBorder(Canvas);
}

void TiComponent::DrawBorder(TCanvas *Canvas)
{
    const TRect all(0, 0, Width(), Height());
    if (FBorderStyle == ibsRaised)
        iDrawEdge(Canvas, all, iEdgeRaised);
    else if (FBorderStyle == ibsLowered)
        iDrawEdge(Canvas, all, iEdgeSunken);
}

void TiComponent::Paint()
{
    PaintBuffered();
}

namespace {

// The message a failed drawing shows.
QString FailureText(std::exception_ptr failure)
{
    try {
        std::rethrow_exception(failure);
    }
    catch (const Exception &e) {
        return e.Message();
    }
    catch (const std::exception &e) {
        return QString::fromUtf8(e.what());
    }
    catch (...) {
        return QStringLiteral("Unknown error");
    }
}

}  // namespace

void TiComponent::PaintBuffered()
{
    // Nothing raised here may reach the framework's paint: a failure leaves the window as it was.
    try {
        Lock();
        // The scope guard releases the lock on every exit, including exceptions raised after Lock.
        const TiScopeExit unlock([this] { Unlock(); });
        // A fresh bitmap is made at the current size on every paint, so nothing from earlier
        // paints carries over.
        TBitmap offScreen(Width(), Height());
        TCanvas *canvas = offScreen.Canvas();
        canvas->Brush()->SetStyle(bsSolid);
        canvas->Pen()->SetStyle(psSolid);
        // Keeping the exception instead of letting it propagate means the error screen is drawn,
        // OnPaint still runs and the buffer is still copied.
        std::exception_ptr failure;
        try {
            DrawToCanvas(canvas);
        }
        catch (...) {
            failure = std::current_exception();
        }
        if (failure) {
            TRect r = ClientRect();
            canvas->Brush()->SetStyle(bsSolid);
            canvas->Brush()->SetColor(clBlack);
            canvas->FillRect(r);
            canvas->Font()->SetColor(clWhite);
            iDrawText(canvas, FailureText(failure), r, clBlack, true, iTextWordBreak);
        }
        // OnPaint draws over the finished buffer, whether it holds the control's picture or the
        // error screen, before the buffer is copied to the window.
        if (OnPaint)
            OnPaint(this, canvas);
        Canvas()->Draw(0, 0, &offScreen);
    }
    catch (...) {
    }
}

void TiComponent::SaveImageToBitmap(const QString &FileName)
{
    // Unlike PaintBuffered, a drawing failure here propagates to the caller, and OnPaint is not
    // applied to the picture.
    TBitmap picture(Width(), Height());
    Lock();
    const TiScopeExit unlock([this] { Unlock(); });
    DrawToCanvas(picture.Canvas());
    picture.SaveToFile(FileName);
}

// ---- Files -----------------------------------------------------------------------------------------------

void TiComponent::SavePropertiesToFile(const QString &FileName)
{
    // Left out of every file, and (unless all properties are wanted) the common ones.
    static const char *const common[] = {"Left",     "Top", "Width",   "Height",  "Align", "Cursor",
                                         "ShowHint", "Tag", "Visible", "Enabled", "Hint",  "HelpContext"};
    try {
        TStringList skip;
        // Name is always skipped, whatever OptionSaveAllProperties says.
        skip.Add(QStringLiteral("Name"));
        if (!FOptionSaveAllProperties)
            for (const char *name : common)
                skip.Add(QString::fromLatin1(name));
        TStringList lines;
        lines.Add(QStringLiteral("File Type = ") + ClassName());
        iWritePropertiesToList(this, QString(), &lines, false, &skip);
        iSaveLinesToFile(&lines, FileName);
    }
    catch (const std::exception &e) {
        // Framework exceptions contribute their Message, and other standard exceptions their
        // what() text.
        const auto *framework = dynamic_cast<const Exception *>(&e);
        throw Exception(QStringLiteral("Error Saving Properties - ") +
                        (framework ? framework->Message() : QString::fromUtf8(e.what())));
    }
}

void TiComponent::LoadPropertiesFromFile(const QString &FileName)
{
    try {
        TStringList lines;
        // The file is read before the bracket opens, so a file that cannot be read fails before
        // anything changes.
        lines.LoadFromFile(FileName);
        BeginUpdate();
        // The bracket ends also when a line fails, so the control keeps repainting.
        const TiScopeExit end([this] { EndUpdate(); });
        // A file refused at any line leaves the control as it was.
        TakeBackOnFailure(this, [&] { iReadPropertiesFromList(this, QString(), &lines); });
    }
    catch (const std::exception &e) {
        const auto *framework = dynamic_cast<const Exception *>(&e);
        throw Exception(QStringLiteral("Error Loading Properties - ") +
                        (framework ? framework->Message() : QString::fromUtf8(e.what())));
    }
}

// ---- Hooks -----------------------------------------------------------------------------------------------

void TiComponent::iGotFocus()
{
    FHasFocus = true;
    Invalidate();
}

void TiComponent::iLostFocus()
{
    FHasFocus = false;
    // The mouse-up uses the left button, empty shift and position 0,0; anything it raises is
    // swallowed together with the Invalidate call.
    try {
        // A drag in progress ends as if the button were released.
        iMouseUp(mbLeft, TShiftState(), 0, 0);
        Invalidate();
    }
    catch (...) {
    }
}

// The base hooks do nothing, so descendants override only the input they need.
void TiComponent::iWantSpecialKey(WORD &, LRESULT &) {}
void TiComponent::iKeyUp(WORD &, TShiftState) {}
void TiComponent::iKeyDown(WORD &, TShiftState) {}
void TiComponent::iKeyPress(QChar &) {}
void TiComponent::iMouseDown(TMouseButton, TShiftState, int, int) {}
void TiComponent::iMouseUp(TMouseButton, TShiftState, int, int) {}
void TiComponent::iMouseMove(TShiftState, int, int) {}
void TiComponent::iDoubleClick() {}

bool TiComponent::iMouseWheel(int, TShiftState, TPoint)
{
    // By default the wheel turn is reported as unused.
    return false;
}

// ---- Input -----------------------------------------------------------------------------------------------

void TiComponent::KeyDown(WORD &key, TShiftState shift)
{
    const UserInput user(this);
    try {
        // The framework's handling runs before the hook; only framework Exceptions are swallowed,
        // and other exceptions propagate.
        inherited::KeyDown(key, shift);
        iKeyDown(key, shift);
    }
    catch (const Exception &) {
    }
}

void TiComponent::KeyUp(WORD &key, TShiftState shift)
{
    const UserInput user(this);
    try {
        inherited::KeyUp(key, shift);
        iKeyUp(key, shift);
    }
    catch (const Exception &) {
    }
}

void TiComponent::KeyPress(QChar &key)
{
    const UserInput user(this);
    try {
        inherited::KeyPress(key);
        iKeyPress(key);
    }
    catch (const Exception &) {
    }
}

void TiComponent::MouseDown(TMouseButton button, TShiftState shift, int x, int y)
{
    const UserInput user(this);
    // For mouse input the hook runs before the framework's handling, the reverse of the key order,
    // and nothing is caught.
    iMouseDown(button, shift, x, y);
    inherited::MouseDown(button, shift, x, y);
}

void TiComponent::MouseMove(TShiftState shift, int x, int y)
{
    const UserInput user(this);
    iMouseMove(shift, x, y);
    inherited::MouseMove(shift, x, y);
}

void TiComponent::MouseUp(TMouseButton button, TShiftState shift, int x, int y)
{
    const UserInput user(this);
    iMouseUp(button, shift, x, y);
    inherited::MouseUp(button, shift, x, y);
}

void TiComponent::DblClick()
{
    const UserInput user(this);
    iDoubleClick();
    inherited::DblClick();
}
