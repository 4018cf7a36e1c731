/*
 * Turns a form's border style and border icons into a frame, and the frame into Qt window flags
 * and Motif hints. WindowFrameOf takes one row of kStyleFrames and keeps only the icons that the
 * caller asks for and the row offers, each one gated on the system menu. WindowFlagsOf and
 * MotifHintsOf each translate that frame. WriteMotifHints stores the hints on the X window through
 * X11SetWindowProperty.
 */
#include "platform/ui/WindowFrame.h"

#include "platform/ui/X11WindowSystem.h"

namespace {

// What each border style gives a window: its kind, a title bar, a sizing border, and the border
// icons its title bar can show.
struct StyleFrame {
    TFormBorderStyle Style;
    Qt::WindowType Kind;
    bool Title;
    bool Sizeable;
    TBorderIcons Buttons;
};

constexpr StyleFrame kStyleFrames[] = {
    {bsNone, Qt::Window, false, false, {}},
    {bsSingle, Qt::Window, true, false, {biSystemMenu, biMinimize, biMaximize}},
    {bsSizeable, Qt::Window, true, true, {biSystemMenu, biMinimize, biMaximize}},
    {bsDialog, Qt::Dialog, true, false, {biSystemMenu, biHelp}},
    {bsToolWindow, Qt::Tool, true, false, {biSystemMenu}},
    {bsSizeToolWin, Qt::Tool, true, true, {biSystemMenu}},
};

}  // namespace

TWindowFrame WindowFrameOf(TFormBorderStyle style, TBorderIcons icons)
{
    // Starts from the bsNone row, so a style with no row of its own gets no frame.
    const StyleFrame *row = &kStyleFrames[0];
    for (const StyleFrame &f : kStyleFrames)
        if (f.Style == style)
            row = &f;
    TWindowFrame frame;
    frame.Kind = row->Kind;
    frame.Title = row->Title;
    frame.Sizeable = row->Sizeable;
    // Buttons need a title bar and a biSystemMenu that is both asked for and offered. Example:
    // bsDialog with {biSystemMenu, biMinimize, biHelp} gives Close and Help but not Minimize,
    // because the dialog row does not offer it.
    const bool menu = row->Title && icons.Contains(biSystemMenu) && row->Buttons.Contains(biSystemMenu);
    auto button = [&](TBorderIcon icon) { return menu && icons.Contains(icon) && row->Buttons.Contains(icon); };
    frame.Close = menu;
    frame.Minimize = button(biMinimize);
    frame.Maximize = button(biMaximize);
    frame.Help = button(biHelp);
    return frame;
}

Qt::WindowFlags WindowFlagsOf(TFormBorderStyle style, TBorderIcons icons, TFormStyle formStyle, bool noActivate)
{
    const TWindowFrame frame = WindowFrameOf(style, icons);
    Qt::WindowFlags flags = frame.Kind;
    // CustomizeWindowHint turns off Qt's default title-bar buttons, so only the hints added below
    // appear.
    if (!frame.Title)
        flags |= Qt::FramelessWindowHint;
    else
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (frame.Close)
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (frame.Minimize)
        flags |= Qt::WindowMinimizeButtonHint;
    if (frame.Maximize)
        flags |= Qt::WindowMaximizeButtonHint;
    if (frame.Help)
        flags |= Qt::WindowContextHelpButtonHint;
    if (formStyle == fsStayOnTop)
        flags |= Qt::WindowStaysOnTopHint;
    if (noActivate)
        flags |= Qt::WindowDoesNotAcceptFocus;
    return flags;
}

TMotifHints MotifHintsOf(const TWindowFrame &frame)
{
    using H = TMotifHints;
    // Each part of the frame: whether the frame has it, the function it lets the user use and the
    // decoration that shows it.
    const struct {
        bool on;
        std::uint32_t function;
        std::uint32_t decoration;
    } parts[] = {
        {frame.Title, H::FunctionMove, H::DecorBorder | H::DecorTitle},
        {frame.Sizeable, H::FunctionResize, H::DecorResizeHandle},
        {frame.Close, H::FunctionClose, H::DecorMenu},
        {frame.Minimize, H::FunctionMinimize, H::DecorMinimize},
        {frame.Maximize, H::FunctionMaximize, H::DecorMaximize},
    };
    TMotifHints hints;
    // Both fields are always marked as given, so a frame with nothing in it writes zero functions
    // and decorations instead of leaving them to the window manager.
    hints.Flags = H::HasFunctions | H::HasDecorations;
    for (const auto &part : parts)
        if (part.on) {
            hints.Functions |= part.function;
            hints.Decorations |= part.decoration;
        }
    return hints;
}

void WriteMotifHints(QWindow *window, const TMotifHints &hints)
{
    // flags, functions, decorations, input mode, status
    const std::uint32_t data[5] = {hints.Flags, hints.Functions, hints.Decorations, 0, 0};
    // Five 32-bit values are written; the input mode and status are zero.
    X11SetWindowProperty(window, "_MOTIF_WM_HINTS", data, 5);
}
