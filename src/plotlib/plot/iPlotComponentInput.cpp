// TiPlotComponent: the mouse, wheel and keys of the plot handed to its objects (the one under the
// mouse, or every selected one), the mouse cursor, the selection, and the plot's own hint window
// with its timing.

#include "plotlib/plot/iPlotComponent.h"

#include "platform/runtime/Exception.h"
#include "plotlib/base/iHelpers.h"

#include <utility>

namespace {

// The buttons of legends, tables and toolbars take their press themselves.
bool IsButton(const TObject *Object)
{
    // Matches TiPlotButton and any class derived from it; iMouseDown uses it to hand a press
    // straight to the hit object instead of the focus objects.
    return dynamic_cast<const TiPlotButton *>(Object) != nullptr;
}

bool IsToolBarButton(const TObject *Object)
{
    // The class is compared by name through iIsKindOf, not by dynamic_cast; UpdateHint lets a
    // toolbar button that held the last hint keep it while the mouse moves to another object.
    return iIsKindOf(Object, QStringLiteral("TiPlotToolBarButton"));
}

bool IsDataViewOrLegend(const TObject *Object)
{
    // HitTestObject keeps these for its last pass, so any other object that lies over them takes
    // the hit first.
    return dynamic_cast<const TiPlotDataView *>(Object) || dynamic_cast<const TiPlotLegend *>(Object);
}

bool ButtonHeld(TShiftState Shift)
{
    // Any of the three buttons down means a press or drag is under way, so the hint is hidden and
    // the capture is kept.
    return Shift.Contains(ssLeft) || Shift.Contains(ssRight) || Shift.Contains(ssMiddle);
}

}  // namespace

// ---- Hit test -----------------------------------------------------------------------------------

TiPlotMouseData TiPlotComponent::MakeMouseData(int X, int Y) const
{
    TiPlotMouseData data;
    data.X = X;
    data.Y = Y;
    const TPoint screen = ClientToScreen(TPoint(X, Y));
    data.ScreenX = screen.X;
    data.ScreenY = screen.Y;
    // When the axes are swapped, the x axis runs vertically: a point at X=10, Y=200 gives
    // XAxisPixels=200 and YAxisPixels=10.
    const bool reversed = FMaster->XYAxesReverse();
    data.XAxisPixels = reversed ? Y : X;
    data.YAxisPixels = reversed ? X : Y;
    return data;
}

// Returns the sub-object under the mouse for the first object that passes, and that object through
// Owner; Owner is left untouched when nothing is hit.
TiPlotObject *TiPlotComponent::HitTestObject(const TiPlotMouseData &MouseData, TiPlotObject **Owner)
{
    const TiPlotObjectManager *objects = FMaster->ObjectManager();
    // Selected objects first, then any object, then the data views and legends that lie under
    // everything else.
    for (int pass = 0; pass < 3; ++pass) {
        // Within a pass the object manager's order decides, and the first object whose iHitTest
        // passes ends the search.
        for (int i = 0; i < objects->Count(); ++i) {
            TiPlotObject *object = objects->Items(i);
            if (!object->Enabled() || !object->Visible() || IsPlaceholder(object))
                continue;
            // Pass 2 takes only data views and legends, while passes 0 and 1 skip them; pass 1
            // sees the selected objects again along with the rest.
            if (IsDataViewOrLegend(object) != (pass == 2))
                continue;
            if (pass == 0 && !object->UserSelected())
                continue;
            if (!object->iHitTest(MouseData))
                continue;
            if (Owner)
                *Owner = object;
            // The result may be a part of the object, such as one of its buttons, rather than the
            // object itself.
            return object->GetMouseOverObject(MouseData.X, MouseData.Y);
        }
    }
    return nullptr;
}

// ---- Mouse --------------------------------------------------------------------------------------

void TiPlotComponent::iMouseDown(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    TiPlotObjectManager *objects = FMaster->ObjectManager();
    FShiftState = Shift;
    objects->SetShiftState(Shift);
    FMouseDown = true;
    TiPlotMouseData data = MakeMouseData(X, Y);
    data.Button = Button;
    iSetFocusToControl(this);
    HideHint();
    // A right press drops every selection before the hit test, so selections from earlier presses
    // do not carry into it.
    if (Button == mbRight)
        objects->ClearAllUserSelections();

    TiPlotObject *hit = HitTestObject(data);
    FMouseDownObject = hit;
    FLastMouseClickObject = nullptr;
    // A press on empty space clears all selections and no object gets the press.
    if (!hit) {
        objects->ClearAllUserSelections();
        return;
    }
    // SetUserSelected may end the hit object's life; the weak pointer from Life reports that, so
    // hit is not touched afterwards.
    const std::weak_ptr<char> life = hit->Life();
    // Shift adds axes to the selection, Ctrl toggles an axis; meanwhile moves drag nothing.
    if (Shift.Contains(ssShift)) {
        // While FSelectingActive is set, iMouseMove returns at once; iMouseUp clears it.
        FSelectingActive = IsAxis(hit);
        hit->SetUserSelected(true);
    } else if (Shift.Contains(ssCtrl)) {
        FSelectingActive = IsAxis(hit);
        // Ctrl on an axis flips its selection, and Ctrl on anything else only selects it.
        hit->SetUserSelected(FSelectingActive ? !hit->UserSelected() : true);
    } else if (!dynamic_cast<TiPlotToolBar *>(hit) && hit->CanFocus()) {
        hit->SetUserSelected(true);
    }
    if (life.expired())
        return;
    // With the capture, the release comes to this control even if the mouse has left it.
    if (Button == mbRight)
        SetMouseCapture(true);
    // These objects take the press themselves; every other object hands it to the object manager,
    // which passes it to its focus objects.
    const bool takesItItself = Button == mbRight || dynamic_cast<TiPlotAnnotation *>(hit) || IsButton(hit) ||
                               dynamic_cast<TiPlotLimit *>(hit) || !hit->CanFocus();
    if (takesItItself)
        hit->iMouseDown(Button, Shift, X, Y, data.ScreenX, data.ScreenY, FPopupMenu.get());
    else
        objects->MouseDownFocusObjects(Button, Shift, X, Y, data.ScreenX, data.ScreenY, FPopupMenu.get());
}

void TiPlotComponent::iMouseMove(TShiftState Shift, int X, int Y)
{
    if (IsDesigning() || FSelectingActive)
        return;
    try {
        // Outside the control with no button down: the hint's capture has done its work.
        if ((X < 0 || Y < 0 || X >= Width() || Y >= Height()) && !ButtonHeld(Shift) && MouseCapture())
            SetMouseCapture(false);
        TiPlotObjectManager *objects = FMaster->ObjectManager();
        FShiftState = Shift;
        objects->SetShiftState(Shift);
        const TiPlotMouseData data = MakeMouseData(X, Y);

        // The drag goes to the object that was pressed, not the one under the mouse; the hint data
        // it fills is thrown away.
        if ((Shift.Contains(ssLeft) || Shift.Contains(ssRight)) && FMouseDownObject) {
            TiHintData ignored;
            if (dynamic_cast<TiPlotAnnotation *>(FMouseDownObject) || dynamic_cast<TiPlotToolBar *>(FMouseDownObject) ||
                !FMouseDownObject->CanFocus())
                FMouseDownObject->iMouseMove(ignored, Shift, X, Y, data.ScreenX, data.ScreenY, FDBLClickActive);
            else
                objects->MouseMoveFocusObjects(ignored, Shift, X, Y, data.ScreenX, data.ScreenY, FDBLClickActive);
            SetCursor(crDefault);
            return;
        }
        // A drag whose release never came ends here.
        if (FMouseDownObject) {
            FMouseDownObject->iMouseUp(mbLeft, Shift, X, Y, data.ScreenX, data.ScreenY, FDBLClickActive,
                                       FPopupMenu.get());
            objects->MouseUpFocusObjects(mbLeft, Shift, X, Y, data.ScreenX, data.ScreenY, FDBLClickActive,
                                         FPopupMenu.get());
            FMouseDownObject = nullptr;
        }

        TiPlotObject *owner = nullptr;
        TiPlotObject *hit = HitTestObject(data, &owner);
        if (FLastMouseOverObject && FLastMouseOverObject != hit) {
            // The field is cleared before DoMouseNotOver runs, so the object that was left hears
            // this only once.
            TiPlotObject *left = std::exchange(FLastMouseOverObject, nullptr);
            left->DoMouseNotOver();
        }
        if (!hit) {
            SetCursor(crDefault);
            return;
        }
        const std::weak_ptr<char> life = hit->Life();
        SetCursor(hit->GetMouseCursor(TPoint(X, Y)));
        TiHintData request;
        // The object fills request with its hint text and rectangle; an empty text means it wants
        // no hint.
        hit->iMouseMove(request, Shift, X, Y, data.ScreenX, data.ScreenY, FDBLClickActive);
        if (life.expired())
            return;
        if (FHintsShow)
            UpdateHint(hit, owner, request, Shift, X, Y);
        // Stored only after the life check, so a destroyed object is never kept as the one under
        // the mouse.
        FLastMouseOverObject = hit;
    } catch (const Exception &) {
        // A failing object must not take the control's input down with it.
    }
}

void TiPlotComponent::iMouseUp(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    if (IsDesigning())
        return;
    TiPlotObjectManager *objects = FMaster->ObjectManager();
    FMouseDown = false;
    FShiftState = Shift;
    objects->SetShiftState(Shift);
    HideHint();
    FSelectingActive = false;
    // The double-click flag is read before it is reset at the end, so both releases below see it.
    const bool doubleClick = FDBLClickActive;
    const TPoint screen = ClientToScreen(TPoint(X, Y));
    if (FMouseDownObject)
        FMouseDownObject->iMouseUp(Button, Shift, X, Y, screen.X, screen.Y, doubleClick, FPopupMenu.get());
    objects->MouseUpFocusObjects(Button, Shift, X, Y, screen.X, screen.Y, doubleClick, FPopupMenu.get());
    // Remembers the click; FLastMouseClickObject stays null when the press hit nothing.
    FLastMouseClickObject = FMouseDownObject;
    FLastMouseClickButton = Button;
    FLastMouseClickShift = Shift;
    FLastMouseClickPoint = TPoint(X, Y);
    FLastMouseClickScreenPoint = screen;
    FMouseDownObject = nullptr;
    FDBLClickActive = false;
}

void TiPlotComponent::iDoubleClick()
{
    // The press and the release that follow belong to a double click.
    FDBLClickActive = true;
}

bool TiPlotComponent::iMouseWheel(int WheelDelta, TShiftState Shift, TPoint MousePos)
{
    // The wheel goes to the focus objects whatever lies under the mouse, and it is always reported
    // as handled.
    FMaster->ObjectManager()->MouseWheelFocusObjects(WheelDelta, Shift, MousePos);
    return true;
}

// ---- Keys ---------------------------------------------------------------------------------------

void TiPlotComponent::iWantSpecialKey(WORD &CharCode, LRESULT &Result)
{
    // Setting Result to 1 claims for this control the four arrow keys, which run together from
    // VK_LEFT to VK_DOWN.
    if (CharCode >= VK_LEFT && CharCode <= VK_DOWN)
        Result = 1;
}

void TiPlotComponent::iKeyDown(WORD &Key, TShiftState Shift)
{
    FMaster->ObjectManager()->KeyDownFocusObjects(Key, Shift, FPopupMenu.get());
}

// ---- Hint ---------------------------------------------------------------------------------------

void TiPlotComponent::UpdateHint(TiPlotObject *Object, TiPlotObject *Owner, const TiHintData &Request,
                                 TShiftState Shift, int X, int Y)
{
    // The request is copied on every move even while the hint is hidden, so a hint that HintTimer
    // shows later uses the latest text and place.
    FHintData.Text = Request.Text;
    FHintData.Left = Request.Left;
    FHintData.Top = Request.Top;
    FHintData.Width = Request.Width;
    FHintData.Height = Request.Height;
    if (ButtonHeld(Shift)) {
        HideHint();
    } else if (!Request.Text.isEmpty()) {
        // Toolbar buttons and channels keep a showing hint alive by restarting the hide pause
        // instead of hiding it.
        const bool lastKeepsShowing = FLastHintObject && (IsToolBarButton(FLastHintObject) ||
                                                          dynamic_cast<TiPlotChannelCustom *>(FLastHintObject));
        // A toolbar button that held the hint is not reset here, so moving from it to another
        // object falls through to the timer branches.
        if (FLastHintObject && FLastHintObject != Object && !IsToolBarButton(FLastHintObject)) {
            // Another object asks: its hint comes after a pause of its own.
            HideHint();
            FLastHintObject = nullptr;
            FLastHintOwner = nullptr;
        } else if (TimerActive() && FHintData.Visible && lastKeepsShowing) {
            RestartHintTimer(FHintsHidePause);
        } else if (TimerActive() && FHintData.Visible) {
            HideHint();
        } else if (!TimerActive()) {
            // With no timer running, a new hint waits FHintsPause, but not while the mouse stays
            // within the ±3-pixel box around the point where the last hint appeared, nor for the
            // object that already showed it.
            if (!FLastHintShowRect.Contains(TPoint(X, Y)) && Object != FLastHintObject) {
                FLastHintX = X;
                FLastHintY = Y;
                FLastHintObject = Object;
                FLastHintOwner = Owner;
                TimerStart(0, FHintsPause);
            }
        } else {
            // A pending show restarts at each move, so the hint appears only after the mouse rests
            // for FHintsPause.
            RestartHintTimer(FHintsPause);
        }
    } else {
        // An empty text resets the hinted object, its owner and the show box, so the next request
        // starts fresh.
        HideHint();
        FLastHintObject = nullptr;
        FLastHintOwner = nullptr;
        FLastHintShowRect = TRect();
    }
    // A visible hint follows the request.
    if (FHintData.Visible)
        DoRepaint();
}

void TiPlotComponent::HideHint()
{
    // Stopping the timer cancels a pending show as well as a pending hide.
    TimerStop();
    FHintData.Visible = false;
    if (FHintShowing)
        DoRepaint();
}

void TiPlotComponent::RestartHintTimer(int Delay)
{
    TimerStop();
    TimerStart(0, Delay);
}

void TiPlotComponent::HintTimer(TObject *)
{
    // One timer serves both phases: fired with the hint hidden it shows it and arms the hide
    // pause; fired with the hint visible it hides it and drops the capture.
    TimerStop();
    if (FHintData.Visible) {
        FHintData.Visible = false;
        if (MouseCapture())
            SetMouseCapture(false);
    } else {
        FHintData.Visible = true;
        // A hint shown for a move at (100,50) gives the box (97,47)-(103,53), inside which moves
        // start no new hint.
        FLastHintShowRect = TRect(FLastHintX - 3, FLastHintY - 3, FLastHintX + 3, FLastHintY + 3);
        TimerStart(0, FHintsHidePause);
        // Leaving the control is noticed while the hint shows.
        SetMouseCapture(true);
    }
    DoRepaint();
}

void TiPlotComponent::ForgetHintObject(const TObject *Object)
{
    // Clears the hint state when Object is the last hinted object or its owner, so neither pointer
    // is kept for it.
    const bool hinted = (FLastHintObject && static_cast<const TObject *>(FLastHintObject) == Object) ||
                        (FLastHintOwner && static_cast<const TObject *>(FLastHintOwner) == Object);
    if (!hinted)
        return;
    HideHint();
    FLastHintObject = nullptr;
    FLastHintOwner = nullptr;
}

void TiPlotComponent::WMCaptureChanged(TMessage &m)
{
    DispatchFrom(inherited::StaticClass(), m);
    // LParam carries the control that takes the capture; if that is this control, the hint and the
    // mouse-over state stay as they are.
    FCaptureWindowHandle = reinterpret_cast<TControl *>(m.LParam);
    if (FCaptureWindowHandle == this)
        return;
    // The on-screen state is taken before HideHint, so a hint that was showing still gets its
    // repaint.
    const bool onScreen = FHintShowing;
    HideHint();
    FJustReleasedCapture = true;
    if (onScreen)
        DoRepaint();
    // Losing the capture counts as the mouse leaving: the last object under it is told so and
    // forgotten.
    if (TiPlotObject *left = std::exchange(FLastMouseOverObject, nullptr))
        left->DoMouseNotOver();
}
