/*
 * Holds the program-wide screen state behind Screen: the screen size (with fixed values when there
 * is no GUI application or screen), the override cursor, the list of forms and the running modal
 * forms. ActivateForm keeps FForms ordered with the most recently active form first, which is how
 * FormHidden picks a successor. Each PushModal records which forms were visible and enabled at
 * that moment; BlockedByModal and InnermostModalFormOver read those lists, and each push or pop
 * has every form update its window blocking. RemoveForm takes a form out of every list.
 */
#include "platform/ui/Screen.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>

#include <algorithm>

#include "platform/runtime/ClassBuilder.h"
#include "platform/ui/ControlsInput.h"
#include "platform/ui/Forms.h"
#include "platform/ui/X11WindowSystem.h"

namespace {

// The one screen object, without an owner; the global Screen points to it.
TScreen gScreen(nullptr);

struct CursorShape {
    TCursor Cursor;
    Qt::CursorShape Shape;
};

// Consulted by CursorShape only for cursors not registered with SetCursorShape; a cursor found in
// neither gives the arrow.
constexpr CursorShape kShapes[] = {
    {crDefault, Qt::ArrowCursor},    {crNone, Qt::BlankCursor},       {crArrow, Qt::ArrowCursor},
    {crCross, Qt::CrossCursor},      {crIBeam, Qt::IBeamCursor},      {crSizeNESW, Qt::SizeBDiagCursor},
    {crSizeNS, Qt::SizeVerCursor},   {crSizeNWSE, Qt::SizeFDiagCursor}, {crSizeWE, Qt::SizeHorCursor},
    {crUpArrow, Qt::UpArrowCursor},  {crHourGlass, Qt::WaitCursor},   {crDrag, Qt::DragMoveCursor},
    {crNoDrop, Qt::ForbiddenCursor}, {crHSplit, Qt::SplitHCursor},    {crVSplit, Qt::SplitVCursor},
    {crMultiDrag, Qt::DragCopyCursor}, {crSQLWait, Qt::BusyCursor},   {crNo, Qt::ForbiddenCursor},
    {crAppStart, Qt::BusyCursor},    {crHelp, Qt::WhatsThisCursor},   {crHandPoint, Qt::PointingHandCursor},
    {crSizeAll, Qt::SizeAllCursor},
};

}  // namespace

TScreen *const Screen = &gScreen;

T_IMPLEMENT_CLASS(TScreen) {}

TScreen::TScreen(TComponent *AOwner) : TComponent(AOwner) {}

TScreen::~TScreen() = default;

int TScreen::Width() const
{
    const QScreen *s = qGuiApp ? QGuiApplication::primaryScreen() : nullptr;
    // 1024 x 768 when there is no GUI application or no primary screen.
    return s ? s->geometry().width() : 1024;
}

int TScreen::Height() const
{
    const QScreen *s = qGuiApp ? QGuiApplication::primaryScreen() : nullptr;
    return s ? s->geometry().height() : 768;
}

bool TScreen::Compositing() const
{
    // Wayland compositors always blend; the offscreen platform keeps every window's pixels as they
    // are, alpha and all.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return true;
    return X11CompositingManagerRuns();
}

void TScreen::SetCursor(TCursor value)
{
    if (FCursor == value)
        return;
    const TCursor old = FCursor;
    FCursor = value;
    // Without a GUI application the value is only stored.
    if (!qGuiApp)
        return;
    // Qt's override cursors form a stack. The one pushed for the old cursor is popped before the
    // new one is pushed, so at most one is on the stack, and none while the cursor is crDefault.
    if (old != crDefault)
        QGuiApplication::restoreOverrideCursor();
    if (value != crDefault)
        QGuiApplication::setOverrideCursor(CursorShape(value));
}

QCursor TScreen::CursorShape(TCursor cursor) const
{
    if (auto it = FCursors.find(cursor); it != FCursors.end())
        return it->second;
    for (const auto &s : kShapes)
        if (s.Cursor == cursor)
            return QCursor(s.Shape);
    return QCursor(Qt::ArrowCursor);
}

int TScreen::FormCount() const
{
    // Only forms that are TForm count, so FormCount can be below CustomFormCount.
    return static_cast<int>(std::count_if(FForms.begin(), FForms.end(),
                                          [](TCustomForm *f) { return dynamic_cast<TForm *>(f) != nullptr; }));
}

TForm *TScreen::Forms(int index) const
{
    for (TCustomForm *f : FForms)
        if (auto *form = dynamic_cast<TForm *>(f); form && index-- == 0)
            return form;
    return nullptr;
}

TForm *TScreen::ActiveForm() const
{
    return dynamic_cast<TForm *>(FActiveForm);
}

TWinControl *TScreen::ActiveControl() const
{
    return FActiveForm ? FActiveForm->ActiveControl() : nullptr;
}

void TScreen::ActivateForm(TCustomForm *form)
{
    if (FActiveForm == form)
        return;
    TCustomForm *old = FActiveForm;
    FActiveForm = form;
    // The most recently active form first.
    if (form) {
        std::erase(FForms, form);
        // Moving the form to the front keeps FForms in order of recent activation.
        FForms.insert(FForms.begin(), form);
    }
    if (old)
        old->Perform(CM_DEACTIVATE);
    // The old form's CM_DEACTIVATE handler may have activated another form; then `form` gets no
    // CM_ACTIVATE.
    if (form && FActiveForm == form)
        form->Perform(CM_ACTIVATE);
}

void TScreen::FormHidden(TCustomForm *form)
{
    if (FActiveForm != form)
        return;
    TCustomForm *next = nullptr;
    // The first visible other form in FForms is the most recently active one; with none, no form
    // stays active.
    for (TCustomForm *f : FForms)
        if (f != form && f->Visible()) {
            next = f;
            break;
        }
    ActivateForm(next);
}

void TScreen::AddForm(TCustomForm *form)
{
    if (std::find(FForms.begin(), FForms.end(), form) == FForms.end())
        FForms.push_back(form);
}

void TScreen::RemoveForm(TCustomForm *form)
{
    std::erase(FForms, form);
    // Runs of the removed form end, and it leaves every other run's blocked list, so no list keeps
    // a pointer to it.
    std::erase_if(FModal, [form](const TModalRun &run) { return run.Form == form; });
    for (TModalRun &run : FModal)
        std::erase(run.Blocked, form);
    if (FActiveForm == form)
        FActiveForm = nullptr;
}

// ---- Modal forms ----------------------------------------------------------------------------------------

bool TScreen::BlockedByModal(const TCustomForm *form) const
{
    return std::any_of(FModal.begin(), FModal.end(), [form](const TModalRun &run) {
        return std::find(run.Blocked.begin(), run.Blocked.end(), form) != run.Blocked.end();
    });
}

TCustomForm *TScreen::InnermostModalFormOver(const TCustomForm *form) const
{
    // Walks from the innermost run outward. With a null `form`, no blocked list contains it, so
    // the innermost run is returned.
    for (auto run = FModal.rbegin(); run != FModal.rend(); ++run)
        if (run->Form != form && std::find(run->Blocked.begin(), run->Blocked.end(), form) == run->Blocked.end())
            return run->Form;
    return nullptr;
}

void TScreen::PushModal(TCustomForm *form)
{
    TModalRun run{form, {}};
    // A snapshot: forms shown or enabled later are not blocked by this run.
    for (TCustomForm *f : FForms)
        if (f != form && f->Visible() && f->Enabled())
            run.Blocked.push_back(f);
    FModal.push_back(std::move(run));
    UpdateWindowBlocking();
}

void TScreen::PopModal(TCustomForm *form)
{
    auto it = std::find_if(FModal.rbegin(), FModal.rend(), [form](const TModalRun &run) { return run.Form == form; });
    // std::next(it).base() is the forward iterator to the same element, so only the innermost run
    // of `form` is removed.
    if (it != FModal.rend())
        FModal.erase(std::next(it).base());
    UpdateWindowBlocking();
}

void TScreen::UpdateWindowBlocking()
{
    for (TCustomForm *f : FForms)
        f->UpdateWindowBlocking();
}

// ---- System metrics ---------------------------------------------------------------------------------

int GetSystemMetrics(int index)
{
    switch (index) {
    case SM_CXVSCROLL:
    case SM_CYHSCROLL:
        // The classic style's scroll bar; the same without a widget application.
        if (auto *app = qobject_cast<QApplication *>(QCoreApplication::instance()))
            return app->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        // Without a QApplication (a plain GUI or console application) no style exists, and 16 px
        // is used.
        return 16;
    default: return 0;
    }
}

int WheelScrollLines()
{
    if (qobject_cast<QApplication *>(QCoreApplication::instance()))
        return QApplication::wheelScrollLines();
    // Without a QApplication, 3 lines per notch.
    return 3;
}
