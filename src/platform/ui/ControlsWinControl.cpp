/*
 * Implements the windowed control: it keeps its children in two lists (windowless and windowed)
 * plus a tab list, creates its handle and Qt widget only when first asked for, and destroys them
 * children first. Painting goes to a backing image: invalidated areas gather in FInvalid,
 * PaintBacking sends WM_ERASEBKGND and WM_PAINT with a canvas over that image, and the widget
 * copies the result to the screen. Realign stacks aligned children from the padded client rect and
 * moves anchored ones. Key messages pass the form's key preview, menu shortcuts and dialog keys
 * before the control's own events. For a native Qt widget, DefaultHandler forwards mouse, key and
 * character messages to that widget and renders it into canvases.
 */
#include "platform/ui/ControlsWinControl.h"

#include <QAbstractButton>
#include <QApplication>
#include <QInputMethod>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPainter>
#include <QPixmap>

#include <algorithm>

#include "platform/ui/Canvas.h"
#include "platform/runtime/ClassBuilder.h"
#include "platform/ui/ControlsInput.h"
#include "platform/ui/ControlsWidget.h"
#include "platform/runtime/Exception.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Menus.h"

namespace {

// A device context over a control's backing image, for painting it.
class TPaintDC : public TCanvas {
public:
    // `origin`: where the control's (0, 0) lies on the surface; `clip` in surface coordinates.
    TPaintDC(std::shared_ptr<TCanvasSurface> surface, const QRegion &clip, TPoint origin = TPoint(0, 0))
    {
        AttachSurface(std::move(surface), origin, clip);
    }
};

// Moves the logical origin so that (0, 0) lands on (dx, dy) of the current coordinates.
void MoveWindowOrg(TCanvas *dc, int dx, int dy)
{
    // Relative to the current origin, so calls add up. Example: origin (0, 0), dx 10, dy 5 gives
    // origin (-10, -5), and logical (0, 0) is drawn at device (10, 5).
    const TPoint org = dc->WindowOrg();
    dc->SetWindowOrg(TPoint(org.X - dx, org.Y - dy));
}

TCanvas *DcOf(const TMessage &m)
{
    // Paint-type messages carry a TCanvas pointer in WParam; it is null for a WM_PAINT that only
    // asks the control to bring its backing image up to date.
    return reinterpret_cast<TCanvas *>(m.WParam);
}

}  // namespace

// Published properties and the message table. Ctl3D, ParentCtl3D, DockSite and UseDockManager name
// the same member as getter and setter. ParentBackground is never stored, and Default marks the
// value that is not written out.
T_IMPLEMENT_CLASS(TWinControl)
{
    b.Object("Padding", &TWinControl::Padding, &TWinControl::SetPadding);
    b.Bool("DoubleBuffered", &TWinControl::DoubleBuffered, &TWinControl::SetDoubleBuffered).Default(false);
    b.Bool("ParentBackground", &TWinControl::ParentBackground, &TWinControl::SetParentBackground)
        .Stored(false);
    b.Int("TabOrder", &TWinControl::TabOrder, &TWinControl::SetTabOrder).Default(-1);
    b.Bool("TabStop", &TWinControl::TabStop, &TWinControl::SetTabStop).Default(false);
    b.Bool("Ctl3D", &TWinControl::Ctl3D, &TWinControl::Ctl3D).Default(true);
    b.Bool("ParentCtl3D", &TWinControl::ParentCtl3D, &TWinControl::ParentCtl3D).Default(true);
    b.Bool("DockSite", &TWinControl::DockSite, &TWinControl::DockSite).Default(false);
    b.Bool("UseDockManager", &TWinControl::UseDockManager, &TWinControl::UseDockManager).Default(false);
    b.Event("OnEnter", &TWinControl::OnEnter);
    b.Event("OnExit", &TWinControl::OnExit);
    b.Event("OnKeyDown", &TWinControl::OnKeyDown);
    b.Event("OnKeyPress", &TWinControl::OnKeyPress);
    b.Event("OnKeyUp", &TWinControl::OnKeyUp);

    b.Message(WM_PAINT, &TWinControl::WMPaint);
    b.Message(WM_PRINTCLIENT, &TWinControl::WMPrintClient);
    b.Message(WM_ERASEBKGND, &TWinControl::WMEraseBkgnd);
    b.Message(WM_KEYDOWN, &TWinControl::WMKeyDown);
    b.Message(WM_SYSKEYDOWN, &TWinControl::WMKeyDown);
    b.Message(WM_KEYUP, &TWinControl::WMKeyUp);
    b.Message(WM_SYSKEYUP, &TWinControl::WMKeyUp);
    b.Message(WM_CHAR, &TWinControl::WMChar);
    b.Message(CN_KEYDOWN, &TWinControl::CNKeyDown);
    b.Message(CN_SYSKEYDOWN, &TWinControl::CNKeyDown);
    b.Message(CN_CHAR, &TWinControl::CNChar);
    b.Message(WM_SIZE, &TWinControl::WMSize);
    b.Message(WM_WINDOWPOSCHANGED, &TWinControl::WMWindowPosChanged);
    b.Message(CM_ENTER, &TWinControl::CMEnter);
    b.Message(CM_EXIT, &TWinControl::CMExit);
    b.Message(CM_DIALOGKEY, &TWinControl::CMDialogKey);
    b.Message(CM_DIALOGCHAR, &TWinControl::CMDialogChar);
    b.Message(CM_FOCUSCHANGED, &TWinControl::CMFocusChanged);
    b.Message(CM_FONTCHANGED, &TWinControl::CMFontChanged);
    b.Message(CM_COLORCHANGED, &TWinControl::CMColorChanged);
    b.Message(CM_ENABLEDCHANGED, &TWinControl::CMEnabledChanged);
    b.Message(CM_VISIBLECHANGED, &TWinControl::CMVisibleChanged);
    b.Message(CM_SHOWHINTCHANGED, &TWinControl::CMShowHintChanged);
    b.Message(CM_INVALIDATE, &TWinControl::CMInvalidate);
    b.Message(CM_HITTEST, &TWinControl::CMHitTestWin);
}

TWinControl::TWinControl(TComponent *AOwner)
    : TControl(AOwner), FBacking(std::make_shared<TCanvasSurface>()), FPadding(std::make_unique<TPadding>())
{
    // Drawing on the backing image outside a paint asks the widget to repaint the drawn rect;
    // before the widget exists or after it is gone, nothing is asked.
    FBacking->OnDrawn = [this](const QRect &r) {
        if (FWidget)
            FWidget->update(r);
    };
    // A padding change moves the aligned children at once.
    FPadding->OnChange = TNotifyEvent([this](TObject *) { Realign(); });
}

TWinControl::~TWinControl()
{
    Destroying();
    // Leave the parent while this is still known as a windowed control.
    if (FParent)
        FParent->RemoveControl(this);
    // The form must not keep this control as its focused or active control once it is deleted.
    if (TCustomForm *form = GetParentForm(this); form && form != this)
        form->DefocusControl(this, true);
    // The router's focus may be this control or one inside it; it must not point at a deleted
    // control.
    if (TInputRouter::FocusedWindow() && ContainsControl(TInputRouter::FocusedWindow()))
        TInputRouter::SetFocusedWindow(nullptr);
    // The windows go first (the children's with this one), so that nothing Qt still delivers
    // reaches a control that is half destroyed. A subclass whose DestroyWnd does more calls it
    // from its own destructor.
    DestroyWnd();
    // Children go with their parent, whoever owns them.
    while (!FWinControls.empty() || !FControls.empty()) {
        // Taken from the back each time, windowed children first; the lists are read again after
        // each deletion.
        TControl *c = !FWinControls.empty() ? static_cast<TControl *>(FWinControls.back()) : FControls.back();
        Remove(c);
        // With no parent left, the child's own destructor skips RemoveControl on this
        // half-destroyed parent.
        c->FParent = nullptr;
        delete c;
    }
}

// ---- Children -------------------------------------------------------------------------------------------

void TWinControl::GetChildren(const TGetChildProc &Proc, TComponent *Root)
{
    // Only controls owned by Root and parented here are yielded; children owned by another
    // component are left out.
    if (!Root)
        return;
    // The owner's list keeps the creation order, which the child lists (windowless first) do not.
    for (int i = 0; i < Root->ComponentCount(); ++i)
        if (auto *c = dynamic_cast<TControl *>(Root->Components(i)); c && c->Parent() == this)
            Proc(c);
}

TControl *TWinControl::Controls(int index) const
{
    // Windowless children come first, then windowed ones. Example: 2 windowless and 3 windowed,
    // index 3 gives FWinControls[1]; index 5 throws.
    const int n = static_cast<int>(FControls.size());
    if (index < 0 || index >= ControlCount())
        throw EListError(QStringLiteral("List index out of bounds (%1)").arg(index));
    return index < n ? FControls[static_cast<std::size_t>(index)]
                     : FWinControls[static_cast<std::size_t>(index - n)];
}

void TWinControl::Insert(TControl *c)
{
    // Bookkeeping only: a windowed child also goes to the end of the tab order. InsertControl
    // sends the notifications and realigns.
    c->FParent = this;
    if (auto *w = dynamic_cast<TWinControl *>(c)) {
        FWinControls.push_back(w);
        FTabList.push_back(w);
    } else {
        FControls.push_back(c);
    }
}

void TWinControl::Remove(TControl *c)
{
    // By address: a control being destroyed may no longer know its own class.
    auto same = [c](TWinControl *w) { return static_cast<TControl *>(w) == c; };
    std::erase_if(FWinControls, same);
    std::erase_if(FTabList, same);
    std::erase(FControls, c);
    c->FParent = nullptr;
}

void TWinControl::InsertControl(TControl *AControl)
{
    // Null and a control already parented here are ignored.
    if (!AControl || AControl->FParent == this)
        return;
    Insert(AControl);
    // The child takes the parent's colour, font and hint setting before it is placed or painted.
    AControl->Perform(CM_PARENTCOLORCHANGED);
    AControl->Perform(CM_PARENTFONTCHANGED);
    AControl->Perform(CM_PARENTSHOWHINTCHANGED);
    if (auto *w = dynamic_cast<TWinControl *>(AControl)) {
        // A child that already has a window is reparented and moved. A visible child of a windowed
        // parent gets its window here (UpdateWidgetGeometry creates it).
        if (w->FHandle || (FHandle && w->FVisible))
            w->UpdateWidgetGeometry();
    } else {
        AControl->Invalidate();
    }
    Realign();
    // LParam 1 for an insertion, sent after the child is in the lists; RemoveControl sends 0
    // before taking it out.
    Perform(CM_CONTROLCHANGE, reinterpret_cast<WPARAM>(AControl), 1);
}

void TWinControl::RemoveControl(TControl *AControl)
{
    if (!AControl || AControl->FParent != this)
        return;
    // Focus leaves the child and anything inside it before its windows go, so neither the form nor
    // the router keeps a pointer into the removed subtree.
    Perform(CM_CONTROLCHANGE, reinterpret_cast<WPARAM>(AControl), 0);
    if (auto *w = dynamic_cast<TWinControl *>(AControl)) {
        if (TCustomForm *form = GetParentForm(this))
            form->DefocusControl(w, true);
        if (TInputRouter::FocusedWindow() && w->ContainsControl(TInputRouter::FocusedWindow()))
            TInputRouter::SetFocusedWindow(GetParentForm(this));
        // The child's windows, and those of its windowed children, are destroyed before it leaves
        // the lists; it gets new ones when it is inserted somewhere else.
        w->DestroyWnd();
    } else {
        // A windowless child leaves a hole in the parent's image, which must repaint there.
        AControl->InvalidateControl();
    }
    Remove(AControl);
    Realign();
}

bool TWinControl::ContainsControl(TControl *control) const
{
    // Walks up the parent chain, so a control contains itself.
    for (TControl *c = control; c; c = c->FParent)
        if (c == this)
            return true;
    return false;
}

TControl *TWinControl::ControlAtPos(const TPoint &pos, bool allowDisabled, bool allowWinControls, bool allLevels)
{
    // `pos` is in this control's client coordinates; CM_HITTEST gets it in the child's own
    // coordinates, and a transparent or nowhere answer lets the search go on to the controls
    // below.
    auto hit = [&](TControl *c) {
        if (!c->Visible() || !(allowDisabled || c->Enabled()) || !c->BoundsRect().Contains(pos))
            return false;
        const LRESULT h = c->Perform(CM_HITTEST, 0, PointToLParam(TPoint(pos.X - c->Left(), pos.Y - c->Top())));
        return h != HTTRANSPARENT && h != HTNOWHERE;
    };
    // Windowed children are tried before any windowless one, from the topmost down (the back of
    // FWinControls is the top, as SetZOrder keeps it).
    if (allowWinControls)
        for (auto it = FWinControls.rbegin(); it != FWinControls.rend(); ++it)
            if (hit(*it)) {
                // With allLevels the search goes on inside the hit child; when nothing deeper is
                // hit, the child itself is the answer.
                if (allLevels) {
                    const TPoint local(pos.X - (*it)->Left(), pos.Y - (*it)->Top());
                    if (TControl *deeper = (*it)->ControlAtPos(local, allowDisabled, true, true))
                        return deeper;
                }
                return *it;
            }
    for (auto it = FControls.rbegin(); it != FControls.rend(); ++it)
        if (hit(*it))
            return *it;
    return nullptr;
}

void TWinControl::Broadcast(TMessage &message)
{
    // A snapshot, windowless children first, so handlers that add or remove children do not upset
    // the walk.
    std::vector<TControl *> all(FControls.begin(), FControls.end());
    all.insert(all.end(), FWinControls.begin(), FWinControls.end());
    // Each child gets the message through its WindowProc when one is set, as messages sent to the
    // window do (CreateWnd).
    BroadcastMessage(all, message, [](TControl *c, TMessage &m) {
        if (c->WindowProc)
            c->WindowProc(m);
        else
            c->WndProc(m);
    });
}

void TWinControl::NotifyControls(UINT msg)
{
    TMessage m;
    m.Msg = msg;
    Broadcast(m);
}

TControl *TWinControl::FindChildControl(const QString &name) const
{
    // Case-insensitive; the first match wins, windowless children first.
    for (TControl *c : FControls)
        if (c->Name().compare(name, Qt::CaseInsensitive) == 0)
            return c;
    for (TWinControl *c : FWinControls)
        if (c->Name().compare(name, Qt::CaseInsensitive) == 0)
            return c;
    return nullptr;
}

// ---- Tab order and focus ------------------------------------------------------------------------

int TWinControl::TabOrder() const
{
    // The position in the parent's tab list; -1 when there is no parent or the control is not in
    // that list.
    if (!FParent)
        return -1;
    const auto &list = FParent->FTabList;
    auto it = std::find(list.begin(), list.end(), this);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

void TWinControl::SetTabOrder(int value)
{
    // While loading, siblings after this one may not exist yet: the value is kept for Loaded to
    // sort by, and it is still applied to the list as it is now.
    if (ComponentState().Contains(csLoading))
        FTabOrderRequest = value;
    if (!FParent || value < 0)
        return;
    auto &list = FParent->FTabList;
    std::erase(list, this);
    // Past the end goes to the end. Example: 3 other siblings and value 10 insert at index 3.
    value = std::min<int>(value, static_cast<int>(list.size()));
    list.insert(list.begin() + value, this);
}

void TWinControl::SetTabStop(bool value)
{
    if (FTabStop == value)
        return;
    FTabStop = value;
    Perform(CM_TABSTOPCHANGED);
}

void TWinControl::Loaded()
{
    // The tab order read from the definition, now that all siblings exist.
    std::stable_sort(FTabList.begin(), FTabList.end(), [](TWinControl *a, TWinControl *b) {
        const int ka = a->FTabOrderRequest >= 0 ? a->FTabOrderRequest : INT32_MAX;
        const int kb = b->FTabOrderRequest >= 0 ? b->FTabOrderRequest : INT32_MAX;
        return ka < kb;
    });
    inherited::Loaded();
    // Realign only marks itself pending while loading, so the alignment is done here.
    Realign();
}

void TWinControl::GetTabOrderList(std::vector<TWinControl *> &list) const
{
    // Depth first: each control is followed by all its descendants before its next sibling.
    for (TWinControl *c : FTabList) {
        list.push_back(c);
        c->GetTabOrderList(list);
    }
}

TWinControl *TWinControl::FindNextControl(TWinControl *current, bool goForward, bool checkTabStop, bool checkParent)
{
    std::vector<TWinControl *> list;
    GetTabOrderList(list);
    if (list.empty())
        return nullptr;
    const int count = static_cast<int>(list.size());
    auto it = std::find(list.begin(), list.end(), current);
    // A control not in the list starts at the far end, so the first step lands on the first
    // control in the direction of travel: count 4, forward, starts at 3 and tries 0 first.
    int start = it == list.end() ? (goForward ? count - 1 : 0) : static_cast<int>(it - list.begin());
    int i = start;
    // One full cycle; `current` itself is checked last, so it is returned when it is the only one
    // that qualifies. Example: count 4, start 1, forward tries 2, 3, 0, 1.
    do {
        i = goForward ? (i + 1) % count : (i + count - 1) % count;
        TWinControl *c = list[static_cast<std::size_t>(i)];
        if (c->CanFocus() && (!checkTabStop || c->TabStop()) && (!checkParent || c->FParent == this))
            return c;
    } while (i != start);
    return nullptr;
}

void TWinControl::SelectNext(TWinControl *current, bool goForward, bool checkTabStop)
{
    // When tab stops are not checked, only direct children are candidates.
    if (TWinControl *next = FindNextControl(current, goForward, checkTabStop, !checkTabStop))
        next->SetFocus();
}

bool TWinControl::CanFocus()
{
    // Without a form only this control's own flags count.
    TCustomForm *form = GetParentForm(this);
    if (!form)
        return FVisible && FEnabled;
    // Every control from this one up to, but not including, the form must be visible and enabled;
    // a chain that ends before the form means no.
    for (TWinControl *c = this; c != form; c = c->FParent) {
        if (!c || !c->FVisible || !c->Enabled())
            return false;
    }
    return true;
}

bool TWinControl::Focused() const
{
    return TInputRouter::FocusedWindow() == this;
}

void TWinControl::SetFocus()
{
    // With a parent form the form does the focusing and its checks; only a control without one
    // focuses itself through the router.
    if (TCustomForm *form = GetParentForm(this)) {
        form->FocusControl(this);
        return;
    }
    if (!CanFocus())
        throw EInvalidOperation(QStringLiteral("Cannot focus a disabled or invisible window"));
    TInputRouter::SetFocusedWindow(this);
}

void TWinControl::CompositionRuleChanged()
{
    // Qt asks the focused widget whether it takes the input method when the focus moves; here it
    // has not moved.
    if (Focused() && QGuiApplication::inputMethod())
        QGuiApplication::inputMethod()->update(Qt::ImEnabled);
}

// ---- Window -------------------------------------------------------------------------------------------

HWND TWinControl::Handle()
{
    // The window is made on first use; after destruction has begun CreateWnd makes none and the
    // handle stays null.
    if (!FHandle)
        CreateWnd();
    return FHandle;
}

QWidget *TWinControl::Widget()
{
    // Widget() is null when no window could be made.
    Handle();
    return FWidget.data();
}

void TWinControl::SetParentWidget(QWidget *parent)
{
    if (FParentWidget == parent)
        return;
    FParentWidget = parent;
    // Only a control without a parent is hosted by FParentWidget, so only then does the widget
    // move to the new host.
    if (FWidget && !FParent) {
        UpdateWidgetGeometry();
        UpdateWidgetVisibility();
    }
}

void TWinControl::SetWindowRegion(const TRegion *rgn)
{
    // A copy is kept, so a window made later (CreateWnd) gets the same mask.
    if (rgn)
        FWindowRegion = *rgn;
    else
        FWindowRegion.reset();
    ApplyWindowRegion();
    InvalidateControl();
}

void TWinControl::ApplyWindowRegion()
{
    if (!FWidget)
        return;
    if (FWindowRegion)
        FWidget->setMask(FWindowRegion->Native());
    else
        FWidget->clearMask();
}

void TWinControl::CMHitTestWin(TMessage &m)
{
    // Points outside the region answer HTNOWHERE, which ControlAtPos treats as a miss; without a
    // region every point is client.
    m.Result = FWindowRegion && !FWindowRegion->Contains(LParamToPoint(m.LParam)) ? HTNOWHERE : HTCLIENT;
}

QWidget *TWinControl::CreateWidget(QWidget *parent)
{
    // The default widget shows the backing image; a control with a native widget returns that
    // widget instead.
    return new TControlWidget(this, parent);
}

void TWinControl::CreateWnd()
{
    if (FHandle || ComponentState().Contains(csDestroying))
        return;
    // Asking for the parent's widget makes the parent's window first, and with it the windows of
    // its visible windowed children, this one among them.
    QWidget *parentWidget = FParent ? FParent->Widget() : FParentWidget;
    // Making the parent's window made the windows of its visible children: this one may have
    // its window now.
    if (FHandle)
        return;
    // Messages sent to the window reach WindowProc when set, else WndProc.
    FHandle = AllocateHWnd([this](TMessage &m) {
        if (WindowProc)
            WindowProc(m);
        else
            WndProc(m);
    });
    FWidget = CreateWidget(parentWidget);
    AttachControlWidget(FWidget, this);
    if (FWindowRegion)
        ApplyWindowRegion();
    // A native widget mirrors the enabled state itself; its overlay is a Qt child of the widget
    // and goes with it.
    if (NativeWidget()) {
        FWidget->setEnabled(FEnabled);
        new TNativeOverlay(this, FWidget);
    }
    // Geometry first (it also sets the Qt parent), then the visible windowed children, then this
    // widget's visibility.
    UpdateWidgetGeometry();
    for (TWinControl *c : FWinControls)
        if (c->FVisible)
            c->CreateWnd();
    UpdateWidgetVisibility();
    // The focused control's widget is new: Qt's focus moves to it.
    if (TInputRouter::FocusedWindow() == this)
        TInputRouter::SyncWidgetFocus();
}

void TWinControl::RecreateWnd()
{
    // A control that never had a window is left without one.
    if (!FHandle)
        return;
    DestroyWnd();
    CreateWnd();
}

void TWinControl::DestroyWnd()
{
    // Children first, so no child widget is left under a parent that is going away.
    for (TWinControl *c : FWinControls)
        c->DestroyWnd();
    if (FWidget) {
        QWidget *w = FWidget.data();
        // Cleared before anything else, so code running during the teardown sees no widget.
        FWidget = nullptr;
        // Late Qt events or paints of the dying widget must not reach the control.
        DetachControlWidget(w);
        w->hide();
        w->deleteLater();
        // Taken off its Qt parent at once, so it no longer shows or counts among the parent's
        // children until the deferred deletion.
        w->setParent(nullptr);
    }
    if (FHandle) {
        DeallocateHWnd(FHandle);
        // Cleared so that Handle() makes a new window on next use.
        FHandle = nullptr;
    }
}

void TWinControl::UpdateWidgetGeometry()
{
    if (!FWidget) {
        // A visible child of a windowed parent gets its window with the parent's.
        if (FParent && FParent->FHandle && FVisible)
            CreateWnd();
        return;
    }
    QWidget *host = HostWidget();
    // The host changes when the control moves to another parent or host widget.
    if (FWidget->parentWidget() != host)
        FWidget->setParent(host);
    FWidget->setGeometry(WidgetRect());
}

QWidget *TWinControl::HostWidget()
{
    return FParent ? FParent->FWidget.data() : FParentWidget;
}

QRect TWinControl::WidgetRect()
{
    // Negative sizes become 0 for Qt.
    return QRect(FLeft, FTop, std::max(0, FWidth), std::max(0, FHeight));
}

void TWinControl::ShiftControls(int dx, int dy)
{
    if (dx == 0 && dy == 0)
        return;
    // Positions shift directly, without SetBounds: no WM_WINDOWPOSCHANGED, anchor rules or
    // realignment follow; windowed children's widgets are moved to match.
    for (TControl *c : FControls) {
        c->FLeft += dx;
        c->FTop += dy;
    }
    for (TWinControl *c : FWinControls) {
        c->FLeft += dx;
        c->FTop += dy;
        c->UpdateWidgetGeometry();
    }
    Invalidate();
}

void TWinControl::UpdateWidgetVisibility()
{
    if (FWidget)
        FWidget->setVisible(FVisible);
}

bool TWinControl::IsShowing() const
{
    // Showing needs every ancestor visible; at the top, a widget Qt shows.
    if (!FVisible)
        return false;
    if (FParent)
        return FParent->IsShowing();
    return FWidget && FWidget->isVisible();
}

// ---- Painting -------------------------------------------------------------------------------------------

void TWinControl::Invalidate()
{
    // Through a message, so a subclass can handle invalidation itself.
    Perform(CM_INVALIDATE);
}

void TWinControl::CMInvalidate(TMessage &m)
{
    // WParam 1: a child was invalidated (nothing to repaint here).
    if (m.WParam == 0)
        InvalidateRect(WindowClientRect());
    if (FParent)
        FParent->Perform(CM_INVALIDATE, 1);
}

void TWinControl::InvalidateRect(const TRect &r)
{
    if (r.IsEmpty())
        return;
    // Collected for the next PaintBacking, in client coordinates.
    FInvalid += ToQRect(r);
    if (FWidget)
        FWidget->update(ToQRect(r));
    // Children that show this control's image behind them repaint with it; not one that is
    // painting now, which is drawing that image as it is (and may invalidate this control while
    // it does).
    for (TWinControl *c : FWinControls)
        if (c->ShowsParentImage() && c->Visible() && !c->FPainting) {
            TRect overlap;
            if (IntersectRect(overlap, r, c->BoundsRect())) {
                overlap.Offset(-c->Left(), -c->Top());
                c->InvalidateRect(overlap);
            }
        }
}

void TWinControl::EnsureBacking()
{
    const TRect cr = WindowClientRect();
    const QSize size(std::max(0, cr.Width()), std::max(0, cr.Height()));
    // Same size: the pixels and the pending invalid area stay as they are.
    if (FBacking->Image.size() == size)
        return;
    // A new size discards the old pixels: a black image (none for an empty size), all of it
    // invalid.
    if (size.isEmpty()) {
        FBacking->Image = QImage();
    } else {
        FBacking->Image = QImage(size, QImage::Format_RGB32);
        FBacking->Image.fill(Qt::black);
    }
    FInvalid = QRegion(0, 0, size.width(), size.height());
}

void TWinControl::ResizeBacking()
{
    // An image that does not exist yet is made on the first paint; here only one that exists
    // follows the new size.
    if (!FBacking->Image.isNull())
        EnsureBacking();
    Invalidate();
}

void TWinControl::PaintBacking()
{
    EnsureBacking();
    // While painting, a new paint request returns at once; the areas it would paint wait in
    // FInvalid.
    if (FInvalid.isEmpty() || FPainting || FBacking->Image.isNull())
        return;
    const QRegion clip = FInvalid & QRegion(FBacking->Image.rect());
    // Cleared before painting, so areas invalidated during the paint are painted next time rather
    // than lost.
    FInvalid = QRegion();
    FPainting = true;
    // Raised and lowered around the paint on both the normal and the exception path.
    ++FBacking->Suspended;
    try {
        TPaintDC dc(FBacking, clip);
        const WPARAM handle = reinterpret_cast<WPARAM>(dc.Handle());
        // The canvas goes as WParam to both messages, and also as LParam to the erase.
        Perform(WM_ERASEBKGND, handle, static_cast<LPARAM>(handle));
        Perform(WM_PAINT, handle, 0);
    } catch (...) {
        --FBacking->Suspended;
        FPainting = false;
        throw;
    }
    --FBacking->Suspended;
    FPainting = false;
}

void TWinControl::WidgetPaint(const QRegion &region)
{
    // The image is brought up to date, then only the rects Qt asked for are copied, at the same
    // coordinates.
    PaintBacking();
    QPainter p(FWidget.data());
    for (const QRect &r : region)
        p.drawImage(r, FBacking->Image, r);
}

namespace {

// A copy of the pixels `painter` has below `rect` (what the widget and its parts painted there),
// in a format the canvas draws on; a transparent image when the device holds no pixels to read.
QImage PixelsBelow(QPainter &painter, const QRect &rect)
{
    // The rect in device coordinates. When the transform scales, the copy read there has another
    // size and is scaled back to the rect's.
    const QRect area = painter.deviceTransform().mapRect(rect);
    QImage pixels;
    QPaintDevice *device = painter.paintEngine() ? painter.paintEngine()->paintDevice() : nullptr;
    // Only image and pixmap devices can be read back; any other device gives the transparent image
    // below.
    if (device && device->devType() == QInternal::Image)
        pixels = static_cast<QImage *>(device)->copy(area);
    else if (device && device->devType() == QInternal::Pixmap)
        pixels = static_cast<QPixmap *>(device)->copy(area).toImage();
    if (pixels.isNull()) {
        pixels = QImage(rect.size(), QImage::Format_ARGB32);
        pixels.fill(Qt::transparent);
        return pixels;
    }
    if (pixels.size() != rect.size())
        pixels = pixels.scaled(rect.size());
    return pixels.convertToFormat(QImage::Format_RGB32);
}

}  // namespace

TWinControl::TPaintScope::TPaintScope(TWinControl *control, TCanvas *dc)
    : control_(control), dc_(control->FPaintDC), serial_(control->FPaintSerial)
{
    // A process-wide counter; 0 is skipped when it wraps, so a scope's serial is never 0.
    static unsigned serials = 0;
    if (++serials == 0)
        ++serials;
    control->FPaintDC = dc;
    control->FPaintSerial = serials;
}

TWinControl::TPaintScope::~TPaintScope()
{
    // The previous canvas and serial come back, so scopes nest.
    control_->FPaintDC = dc_;
    control_->FPaintSerial = serial_;
}

void TWinControl::PaintOverNative(QPainter &painter, const QRegion &region)
{
    // Only the part being painted is read and written back.
    const QRect bounds = region.boundingRect() & QRect(QPoint(0, 0), FWidget ? FWidget->size() : QSize());
    if (bounds.isEmpty())
        return;
    auto surface = std::make_shared<TCanvasSurface>();
    surface->Image = PixelsBelow(painter, bounds);
    {
        const QPoint shift = -bounds.topLeft();
        // The surface holds only `bounds`; shifting the origin by its top-left puts control
        // coordinates on it. Example: bounds (30, 20) sized 50×40: control point (30, 20) lands on
        // the surface's (0, 0).
        TPaintDC dc(surface, region.translated(shift), TPoint(shift.x(), shift.y()));
        struct Flag {
            bool &f;
            ~Flag() { f = false; }
        } flag{FOverNative};
        // DefaultHandler's WM_PAINT checks this flag and leaves the native widget's pixels alone;
        // the guard clears it on any exit.
        FOverNative = true;
        // Whatever the control draws while the message runs belongs to this paint, also what a
        // subclass draws on its canvas after the inherited handling outside its message handler
        // (a WndProc override): it lands on the pixels shown now, and drawing never asks for
        // another paint of the widget, which would paint again, and so on for ever.
        const TPaintScope scope(this, dc.Handle());
        // Raised for the paint and lowered by the guard on any exit.
        ++FBacking->Suspended;
        struct Resume {
            TCanvasSurface &s;
            ~Resume() { --s.Suspended; }
        } resume{*FBacking};
        Perform(WM_PAINT, reinterpret_cast<WPARAM>(dc.Handle()), 0);
    }
    // The painted image goes back only inside the region painted.
    painter.setClipRegion(region);
    painter.drawImage(bounds, surface->Image);
}

const QImage &TWinControl::BackingImage()
{
    // Pending invalid areas are painted first, so the image is current.
    PaintBacking();
    return FBacking->Image;
}

void TWinControl::Update()
{
    // A control that is not on screen paints when it is shown, or when its pixels are read
    // (BackingImage, a canvas over it): painting it now would only be done again.
    if (FWidget && FWidget->isVisible())
        FWidget->repaint();
}

void TWinControl::Repaint()
{
    Invalidate();
    Update();
}

void TWinControl::WMPaint(TMessage &m)
{
    // A canvas means paint on it; a bare WM_PAINT brings the backing image up to date.
    if (TCanvas *dc = DcOf(m))
        PaintHandler(dc);
    else
        PaintBacking();
}

void TWinControl::PaintHandler(TCanvas *dc)
{
    if (FControls.empty()) {
        PaintWindow(dc);
    } else {
        // The control's own painting leaves out the opaque windowless children.
        dc->SaveDC();
        for (TControl *c : FControls)
            if (c->Visible() && c->ControlStyle().Contains(csOpaque))
                dc->ExcludeClipRect(c->BoundsRect());
        // Nothing is left to paint when opaque children cover the whole clip.
        if (!dc->ClipRect().IsEmpty())
            PaintWindow(dc);
        dc->RestoreDC(-1);
    }
    // Windowless children paint over the control, in list order.
    PaintControls(dc, nullptr);
}

void TWinControl::PaintWindow(TCanvas *dc)
{
    TMessage m;
    m.Msg = WM_PAINT;
    m.WParam = reinterpret_cast<WPARAM>(dc);
    // For a native widget DefaultHandler renders the widget onto `dc`; otherwise the inherited
    // default runs.
    DefaultHandler(m);
}

void TWinControl::PaintControls(TCanvas *dc, TControl *first)
{
    // Painting starts at `first`; a control not in the list paints nothing.
    auto it = first ? std::find(FControls.begin(), FControls.end(), first) : FControls.begin();
    // A copy, so changes to the children during painting do not upset the loop.
    const std::vector<TControl *> list(it, FControls.end());
    for (TControl *c : list) {
        if (!c->Visible() || c->Width() <= 0 || c->Height() <= 0 || !dc->RectVisible(c->BoundsRect()))
            continue;
        dc->SaveDC();
        // Each child paints in its own coordinates, clipped to its size; the state is restored
        // afterwards.
        MoveWindowOrg(dc, c->Left(), c->Top());
        dc->IntersectClipRect(TRect(0, 0, c->Width(), c->Height()));
        c->Perform(WM_PAINT, reinterpret_cast<WPARAM>(dc));
        dc->RestoreDC(-1);
    }
}

void TWinControl::WMEraseBkgnd(TMessage &m)
{
    TCanvas *dc = DcOf(m);
    if (!dc)
        return;
    // A control with a parent and parent background takes the parent's image; otherwise its colour
    // fills the client area. Result 1 reports the background erased.
    if (ParentBackground() && FParent)
        DrawParentBackground(dc);
    else
        dc->FillRect(WindowClientRect(), FColor);
    m.Result = 1;
}

void TWinControl::DrawParentBackground(TCanvas *dc)
{
    if (!FParent || !dc)
        return;
    dc->SaveDC();
    // Parent coordinates: the parent's (FLeft, FTop) lands on this control's (0, 0).
    MoveWindowOrg(dc, -FLeft, -FTop);
    dc->IntersectClipRect(FParent->WindowClientRect());
    const WPARAM handle = reinterpret_cast<WPARAM>(dc->Handle());
    FParent->Perform(WM_ERASEBKGND, handle, static_cast<LPARAM>(handle));
    // PRF_CLIENT without PRF_CHILDREN: the parent's windowless children are drawn, its windowed
    // ones, this control among them, are not.
    FParent->Perform(WM_PRINTCLIENT, handle, PRF_CLIENT);
    dc->RestoreDC(-1);
}

void TWinControl::WMPrintClient(TMessage &m)
{
    TCanvas *dc = DcOf(m);
    // Nothing is drawn without a canvas, or for a hidden control when PRF_CHECKVISIBLE asks.
    if (!dc || ((m.LParam & PRF_CHECKVISIBLE) && !FVisible))
        return;
    if (m.LParam & PRF_ERASEBKGND)
        Perform(WM_ERASEBKGND, m.WParam, static_cast<LPARAM>(m.WParam));
    // csPrintClient is set only while PaintHandler runs.
    FControlState << csPrintClient;
    PaintHandler(dc);
    FControlState >> csPrintClient;
    if (m.LParam & PRF_CHILDREN)
        for (TWinControl *c : std::vector<TWinControl *>(FWinControls))
            if (c->Visible())
                c->PaintTo(dc, c->Left(), c->Top());
}

void TWinControl::PaintTo(TCanvas *canvas, int x, int y)
{
    if (!canvas)
        return;
    // The whole control and its windowed children, erased and painted into `canvas` with this
    // control's (0, 0) at (x, y), csPaintCopy set meanwhile.
    FControlState << csPaintCopy;
    canvas->SaveDC();
    MoveWindowOrg(canvas, x, y);
    canvas->IntersectClipRect(TRect(0, 0, FWidth, FHeight));
    const WPARAM handle = reinterpret_cast<WPARAM>(canvas->Handle());
    Perform(WM_ERASEBKGND, handle, static_cast<LPARAM>(handle));
    Perform(WM_PAINT, handle, 0);
    // Each child's origin is relative to this one's, since the shift above is still in place.
    for (TWinControl *c : std::vector<TWinControl *>(FWinControls))
        if (c->Visible())
            c->PaintTo(canvas, c->Left(), c->Top());
    canvas->RestoreDC(-1);
    FControlState >> csPaintCopy;
}

void TWinControl::SetParentBackground(bool value)
{
    if (ParentBackground() == value)
        return;
    // The style flag that ParentBackground reads.
    if (value)
        FControlStyle << csParentBackground;
    else
        FControlStyle >> csParentBackground;
    Invalidate();
}

// ---- Alignment ----------------------------------------------------------------------------------------

void TWinControl::SetPadding(TPadding *value)
{
    // The values are copied; the padding's OnChange realigns.
    FPadding->Assign(value);
}

void TWinControl::EnableAlign()
{
    // Alignment is disabled while FAlignLevel is above 0; a request made meanwhile runs when the
    // level gets back to 0.
    if (FAlignLevel > 0 && --FAlignLevel == 0 && FAlignPending)
        Realign();
}

void TWinControl::Realign()
{
    // Disabled, loading or destroying: only noted; EnableAlign, Loaded or a later request does the
    // work.
    if (FAlignLevel > 0 || ComponentState().Contains(csLoading) || ComponentState().Contains(csDestroying)) {
        FAlignPending = true;
        return;
    }
    // Raised during the pass, so Realign calls that moving children cause are only noted, and
    // clearing the pending flag at the end drops them.
    ++FAlignLevel;
    FControlState << csAligning;
    TRect r = GetClientRect();
    AdjustClientRect(r);
    AlignControls(nullptr, r);
    FControlState >> csAligning;
    --FAlignLevel;
    FAlignPending = false;
}

void TWinControl::AdjustClientRect(TRect &rect)
{
    // The padding shrinks the area children are aligned in.
    FPadding->Apply(rect);
}

void TWinControl::AlignControls(TControl *AControl, TRect &rect)
{
    // Each alignment takes its space from `rect` in this order. Example: client 200×100, a top
    // child 20 high, a left child 50 wide: top gets (0, 0, 200, 20), left (0, 20, 50, 80), the
    // client child (50, 20, 150, 80).
    for (TAlign a : {alTop, alBottom, alLeft, alRight, alClient})
        DoAlign(a, AControl, rect);
    // Snapshots: setting bounds of a child can change the lists.
    for (TControl *c : std::vector<TControl *>(FControls))
        if (c->Align() == alNone)
            ApplyAnchors(c);
    for (TWinControl *c : std::vector<TWinControl *>(FWinControls))
        if (c->Align() == alNone)
            ApplyAnchors(c);
}

void TWinControl::DoAlign(TAlign align, TControl *AControl, TRect &rect)
{
    std::vector<TControl *> list;
    for (TControl *c : FControls)
        if (c->Align() == align && c->Visible())
            list.push_back(c);
    for (TWinControl *c : FWinControls)
        if (c->Align() == align && c->Visible())
            list.push_back(c);
    // Order along the edge the controls stack from; the control being moved goes first on a tie.
    auto key = [align](TControl *c) {
        switch (align) {
        case alTop: return c->Top();
        case alBottom: return -(c->Top() + c->Height());
        case alLeft: return c->Left();
        case alRight: return -(c->Left() + c->Width());
        default: return 0;
        }
    };
    std::stable_sort(list.begin(), list.end(), [&](TControl *a, TControl *b) {
        if (key(a) != key(b))
            return key(a) < key(b);
        // On a tie, the control being moved (AControl) takes the place nearest the edge.
        return a == AControl && b != AControl;
    });
    for (TControl *c : list) {
        switch (align) {
        case alTop:
            c->SetBounds(rect.Left, rect.Top, rect.Width(), c->Height());
            rect.Top += c->Height();
            break;
        case alBottom:
            c->SetBounds(rect.Left, rect.Bottom - c->Height(), rect.Width(), c->Height());
            rect.Bottom -= c->Height();
            break;
        case alLeft:
            c->SetBounds(rect.Left, rect.Top, c->Width(), rect.Height());
            rect.Left += c->Width();
            break;
        case alRight:
            c->SetBounds(rect.Right - c->Width(), rect.Top, c->Width(), rect.Height());
            rect.Right -= c->Width();
            break;
        case alClient: c->SetBounds(rect.Left, rect.Top, rect.Width(), rect.Height()); break;
        default: break;
        }
    }
}

void TWinControl::ApplyAnchors(TControl *c)
{
    // Nothing is done until the child's anchor rules have been recorded.
    if (!c->FAnchorValid)
        return;
    const TAnchors a = c->Anchors();
    // Left and top alone keep the control where it is.
    if (a == TAnchors{akLeft, akTop})
        return;
    // The new client size is compared with the parent size recorded with the anchor bounds.
    const TRect pc = GetClientRect();
    const TRect ab = c->FAnchorBounds;
    const TSize ps = c->FAnchorParentSize;
    auto place = [](bool lowEdge, bool highEdge, int pos, int size, int oldParent, int newParent, int &outPos,
                    int &outSize) {
        outPos = pos;
        outSize = size;
        // Both edges: the size follows the parent. Far edge only: the position does. Neither: the
        // centre keeps its proportion. Example: parent 200 to 300, left 90, width 20: centre 100
        // becomes 150, left 140.
        if (highEdge && lowEdge)
            outSize = size + (newParent - oldParent);
        else if (highEdge)
            outPos = pos + (newParent - oldParent);
        else if (!lowEdge && oldParent > 0)
            outPos = static_cast<int>(static_cast<long long>(pos + size / 2) * newParent / oldParent) - size / 2;
    };
    int l, w, t, h;
    place(a.Contains(akLeft), a.Contains(akRight), ab.Left, ab.Width(), ps.cx, pc.Width(), l, w);
    place(a.Contains(akTop), a.Contains(akBottom), ab.Top, ab.Height(), ps.cy, pc.Height(), t, h);
    c->SetBounds(l, t, w, h);
}

void TWinControl::SetBounds(int ALeft, int ATop, int AWidth, int AHeight)
{
    // CanResize may refuse; unchanged bounds send nothing.
    if (!CanResize(AWidth, AHeight))
        return;
    if (ALeft == FLeft && ATop == FTop && AWidth == FWidth && AHeight == FHeight)
        return;
    // The window is moved; its bounds change in the framework's handling of the notice.
    WINDOWPOS pos;
    // May be null when there is no window yet.
    pos.hwnd = FHandle;
    pos.x = ALeft;
    pos.y = ATop;
    pos.cx = AWidth;
    pos.cy = AHeight;
    Perform(WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&pos));
}

void TWinControl::WMWindowPosChanged(TMessage &m)
{
    const auto *pos = reinterpret_cast<const WINDOWPOS *>(m.LParam);
    if (!pos)
        return;
    // Nothing changes when the notice carries the current bounds.
    const bool moved = pos->x != FLeft || pos->y != FTop;
    const bool resized = pos->cx != FWidth || pos->cy != FHeight;
    if (!moved && !resized)
        return;
    FLeft = pos->x;
    FTop = pos->y;
    FWidth = pos->cx;
    FHeight = pos->cy;
    // The anchor rules are taken from the new bounds before any realignment.
    UpdateAnchorRules();
    UpdateWidgetGeometry();
    if (moved)
        Perform(WM_MOVE, 0, PointToLParam(TPoint(FLeft, FTop)));
    if (resized) {
        // The backing follows the new size before WM_SIZE realigns the children.
        ResizeBacking();
        Perform(WM_SIZE, SIZE_RESTORED, PointToLParam(TPoint(FWidth, FHeight)));
    }
    RequestAlign();
}

void TWinControl::WMSize(TMessage &)
{
    // The Resize event is held back while loading.
    Realign();
    if (!ComponentState().Contains(csLoading))
        Resize();
}

void TWinControl::SetZOrder(bool topMost)
{
    if (!FParent)
        return;
    auto &list = FParent->FWinControls;
    // Only windowed siblings are reordered; a control not among them is left alone, and the tab
    // order does not change.
    if (std::find(list.begin(), list.end(), this) == list.end())
        return;
    std::erase(list, this);
    if (topMost) {
        // The back of the list is the top, where ControlAtPos searches first; the Qt widget is
        // raised or lowered to match.
        list.push_back(this);
        if (FWidget)
            FWidget->raise();
    } else {
        list.insert(list.begin(), this);
        if (FWidget)
            FWidget->lower();
    }
}

// ---- Keys and messages ---------------------------------------------------------------------------------

void TWinControl::WndProc(TMessage &message)
{
    switch (message.Msg) {
    case WM_PAINT:
        if (TCanvas *dc = DcOf(message)) {
            // The control's canvases draw through this device context while the message runs.
            const TPaintScope scope(this, dc);
            TControl::WndProc(message);
            return;
        }
        break;
    case WM_SETFOCUS:
        // The form learns about the new focus (CM_EXIT/CM_ENTER) before the control's handler runs.
        if (TCustomForm *form = GetParentForm(this); form && !form->SetFocusedControl(this))
            return;
        break;
    case WM_KILLFOCUS:
        // While csFocusing is set, a loss of focus does not reach the control.
        if (FControlState.Contains(csFocusing))
            return;
        break;
    default:
        break;
    }
    TControl::WndProc(message);
}

static TShiftState CurrentShiftState()
{
    TShiftState s;
    // The high bit of the key state, a negative value, means the key is down.
    if (GetKeyState(VK_SHIFT) < 0)
        s << ssShift;
    if (GetKeyState(VK_CONTROL) < 0)
        s << ssCtrl;
    if (GetKeyState(VK_MENU) < 0)
        s << ssAlt;
    return s;
}

bool TWinControl::DoKeyDown(TMessage &message)
{
    TCustomForm *form = GetParentForm(this);
    // With key preview the form sees the key first, unless this control is the form; a key the
    // form handles goes no further.
    if (form && form != this && form->KeyPreview() && form->DoKeyDown(message))
        return true;
    if (!FControlStyle.Contains(csNoStdEvents)) {
        WORD key = static_cast<WORD>(message.WParam);
        // The handler may change the key; 0 means handled, and the default handling is skipped.
        KeyDown(key, CurrentShiftState());
        message.WParam = key;
        if (key == 0)
            return true;
    }
    return false;
}

bool TWinControl::DoKeyUp(TMessage &message)
{
    TCustomForm *form = GetParentForm(this);
    if (form && form != this && form->KeyPreview() && form->DoKeyUp(message))
        return true;
    if (!FControlStyle.Contains(csNoStdEvents)) {
        WORD key = static_cast<WORD>(message.WParam);
        KeyUp(key, CurrentShiftState());
        message.WParam = key;
        if (key == 0)
            return true;
    }
    return false;
}

bool TWinControl::DoKeyPress(TMessage &message)
{
    TCustomForm *form = GetParentForm(this);
    if (form && form != this && form->KeyPreview() && form->DoKeyPress(message))
        return true;
    if (!FControlStyle.Contains(csNoStdEvents)) {
        // The low 16 bits of WParam as one UTF-16 unit; a handler that sets it to null swallows
        // it.
        QChar ch(static_cast<char16_t>(message.WParam));
        KeyPress(ch);
        message.WParam = ch.unicode();
        if (ch.isNull())
            return true;
    }
    return false;
}

void TWinControl::KeyDown(WORD &key, TShiftState shift)
{
    if (OnKeyDown)
        OnKeyDown(this, key, shift);
}

void TWinControl::KeyUp(WORD &key, TShiftState shift)
{
    if (OnKeyUp)
        OnKeyUp(this, key, shift);
}

void TWinControl::KeyPress(QChar &key)
{
    if (OnKeyPress)
        OnKeyPress(this, key);
}

void TWinControl::WMKeyDown(TMessage &m)
{
    if (!DoKeyDown(m))
        DefaultHandler(m);
}

void TWinControl::WMKeyUp(TMessage &m)
{
    if (!DoKeyUp(m))
        DefaultHandler(m);
}

void TWinControl::WMChar(TMessage &m)
{
    if (!DoKeyPress(m))
        DefaultHandler(m);
}

// The accelerator a key pressed with Alt (Shift too) stands for: its letter or digit, which a
// caption's '&' marks case-insensitively (IsAccel); nothing for other keys or with Ctrl.
static QChar SystemAccelOf(WORD key, TShiftState shift)
{
    // Virtual-key codes of letters and digits are their uppercase ASCII codes.
    const bool letterOrDigit = (key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9');
    if (!letterOrDigit || !shift.Contains(ssAlt) || shift.Contains(ssCtrl))
        return {};
    return QChar(key);
}

void TWinControl::CNKeyDown(TMessage &m)
{
    // Result 1 means the key was taken; each early return below keeps it.
    m.Result = 1;
    const WORD key = static_cast<WORD>(m.WParam);
    const TShiftState shift = CurrentShiftState();
    TCustomForm *form = GetParentForm(this);
    // Shortcuts of the form's menu come first, then the keys that take its menu bar, then the
    // form's accelerators for Alt with a letter or digit: a system character, which types nothing
    // whether the form takes it or not.
    if (form && form->Menu() && (form->Menu()->IsShortCut(ShortCut(key, shift)) || form->Menu()->IsMenuKey(key, shift)))
        return;
    if (const QChar accel = SystemAccelOf(key, shift);
        form && !accel.isNull() && form->Perform(CM_DIALOGCHAR, accel.unicode(), m.LParam) != 0)
        return;
    // The control itself gets the first chance at the key, with itself as LParam.
    if (Perform(CM_CHILDKEY, m.WParam, reinterpret_cast<LPARAM>(this)) != 0)
        return;
    LRESULT mask = 0;
    switch (key) {
    case VK_TAB: mask = DLGC_WANTTAB; break;
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN: mask = DLGC_WANTARROWS; break;
    case VK_RETURN:
    case VK_EXECUTE:
    case VK_ESCAPE:
    case VK_CANCEL: mask = DLGC_WANTALLKEYS; break;
    default: break;
    }
    // The form gets a special key only when the control wants it neither through CM_WANTSPECIALKEY
    // nor its dialog code. Example: Tab in a control whose code lacks DLGC_WANTTAB goes to the
    // form's CM_DIALOGKEY.
    if (mask != 0 && Perform(CM_WANTSPECIALKEY, m.WParam) == 0 && (Perform(WM_GETDLGCODE) & mask) == 0 && form &&
        form->Perform(CM_DIALOGKEY, m.WParam, m.LParam) != 0)
        return;
    // No one took it: Result 0.
    m.Result = 0;
}

void TWinControl::CNChar(TMessage &m)
{
    m.Result = 1;
    TCustomForm *form = GetParentForm(this);
    // A control that does not ask for characters lets the form have them first, as CM_DIALOGCHAR.
    if ((Perform(WM_GETDLGCODE) & DLGC_WANTCHARS) == 0 && form && form->Perform(CM_DIALOGCHAR, m.WParam, m.LParam) != 0)
        return;
    m.Result = 0;
}

void TWinControl::CMDialogKey(TMessage &m)
{
    // Passed to all children, windowless first.
    Broadcast(m);
}

void TWinControl::CMDialogChar(TMessage &m)
{
    Broadcast(m);
}

void TWinControl::CMFocusChanged(TMessage &m)
{
    Broadcast(m);
    m.Result = 0;
}

void TWinControl::CMEnter(TMessage &)
{
    DoEnter();
}

void TWinControl::CMExit(TMessage &)
{
    DoExit();
}

void TWinControl::CMFontChanged(TMessage &m)
{
    // The inherited handling runs first, then the children hear of the new parent font.
    DispatchFrom(inherited::StaticClass(), m);
    NotifyControls(CM_PARENTFONTCHANGED);
}

void TWinControl::CMColorChanged(TMessage &m)
{
    DispatchFrom(inherited::StaticClass(), m);
    NotifyControls(CM_PARENTCOLORCHANGED);
}

void TWinControl::CMShowHintChanged(TMessage &)
{
    NotifyControls(CM_PARENTSHOWHINTCHANGED);
}

void TWinControl::CMEnabledChanged(TMessage &m)
{
    // A disabled control gives the focus up, also for anything inside it, to the form.
    if (!Enabled() && FParent)
        if (TCustomForm *form = GetParentForm(this))
            form->DefocusControl(this, false);
    if (!Enabled() && TInputRouter::FocusedWindow() && ContainsControl(TInputRouter::FocusedWindow()))
        TInputRouter::SetFocusedWindow(GetParentForm(this));
    // A native widget follows the enabled state itself, so it takes no input while disabled.
    if (FWidget && NativeWidget())
        FWidget->setEnabled(Enabled());
    DispatchFrom(inherited::StaticClass(), m);
}

void TWinControl::CMVisibleChanged(TMessage &m)
{
    // Hiding moves the focus out as disabling does.
    if (!FVisible && FParent) {
        if (TCustomForm *form = GetParentForm(this))
            form->DefocusControl(this, false);
        if (TInputRouter::FocusedWindow() && ContainsControl(TInputRouter::FocusedWindow()))
            TInputRouter::SetFocusedWindow(GetParentForm(this));
    }
    // Shown under a windowed parent, the control gets its window now.
    if (FVisible && !FWidget && FParent && FParent->FHandle)
        CreateWnd();
    UpdateWidgetVisibility();
    m.Result = 0;
}

void TWinControl::DefaultHandler(TMessage &message)
{
    // Only a control with a native widget that exists forwards messages; others get the inherited
    // default.
    if (!NativeWidget() || !FWidget) {
        inherited::DefaultHandler(message);
        return;
    }
    QWidget *w = FWidget.data();
    // The keyboard state the framework's input reports (the router's, also in tests).
    Qt::KeyboardModifiers keys;
    // Taken from the framework's key state rather than Qt's, so forwarded events carry the
    // modifiers the messages were made with.
    if (GetKeyState(VK_SHIFT) < 0)
        keys |= Qt::ShiftModifier;
    if (GetKeyState(VK_CONTROL) < 0)
        keys |= Qt::ControlModifier;
    if (GetKeyState(VK_MENU) < 0)
        keys |= Qt::AltModifier;
    switch (message.Msg) {
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP:
    case WM_MOUSEMOVE: {
        const TPoint p = LParamToPoint(message.LParam);
        ForwardMouseToWidget(w, message.Msg, QPoint(p.X, p.Y), message.WParam);
        break;
    }
    case WM_KEYDOWN:
    case WM_KEYUP: {
        const int qtKey = QtKeyOf(static_cast<WORD>(message.WParam));
        // Characters come with WM_CHAR; here the keys that type nothing, and the Ctrl+key
        // commands (copy, paste, select all ...), whose character is a control code. Space types
        // nothing in a button: it pushes the button, which clicks when the key comes up (a radio
        // button then checks itself, a check box turns over), as the system's buttons do.
        const bool command = (keys & Qt::ControlModifier) && !(keys & Qt::AltModifier);
        const bool pushesButton = qtKey == Qt::Key_Space && qobject_cast<QAbstractButton *>(w);
        // Printable keys (0x20 to 0x7E) are left to WM_CHAR. Example: 'A' alone is not sent here,
        // Ctrl+C and the arrow keys (codes above 0x7E) are, and Space only to a button.
        if (qtKey && (qtKey < 0x20 || qtKey > 0x7E || command || pushesButton)) {
            QKeyEvent e(message.Msg == WM_KEYDOWN ? QEvent::KeyPress : QEvent::KeyRelease, qtKey, keys);
            ForwardEventToWidget(w, &e);
        }
        break;
    }
    case WM_CHAR: ForwardCharToWidget(w, QChar(static_cast<char16_t>(message.WParam)), keys); break;
    case WM_PAINT:
        // Over the pixels on screen the widget has painted itself already.
        if (TCanvas *dc = DcOf(message); dc && !FOverNative) {
            // At least 1×1, transparent where the widget paints nothing.
            QImage img(std::max(1, FWidth), std::max(1, FHeight), QImage::Format_ARGB32);
            img.fill(Qt::transparent);
            {
                // The overlay stays out of this rendering; the paint message follows it instead.
                TNativeRenderingScope rendering;
                w->render(&img, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
            }
            dc->DrawImage(TRect(0, 0, FWidth, FHeight), img, TRect(0, 0, FWidth, FHeight), true);
        }
        break;
    default: inherited::DefaultHandler(message); break;
    }
}
