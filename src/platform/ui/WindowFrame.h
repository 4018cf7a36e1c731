#pragma once
// TWindowFrame: what the frame of a form's window holds, decided from the form's BorderStyle and
// BorderIcons in one table (WindowFrame.cpp), as the original window system draws it: the kind of
// window, whether it has a title bar and a sizing border, and the title-bar buttons. The title-bar
// buttons all hang on the system menu: without biSystemMenu a title bar has none; minimise and
// maximise exist only on the ordinary frames (bsSingle, bsSizeable), context help only on a
// dialog's. bsNone has no frame at all.
//
// The window system learns the frame twice, and both come from here: Qt's window flags, and the
// Motif hints (_MOTIF_WM_HINTS: the decorations and the functions a window manager offers), which
// is what most X11 window managers read for a window's buttons (openbox reads only whether there is
// a title bar, and draws its buttons by the window's type). Qt derives Motif hints from its
// flags on its own, but not these: it leaves the decorations of a title bar without buttons to the
// window manager and offers resizing on fixed frames. WriteMotifHints puts ours in their place; it
// must run after every time Qt makes the window or sets its flags, since Qt writes its own then.
//
// What the user may do with the window follows the buttons: a frame without minimise cannot be
// minimised, one without maximise cannot be maximised, one without the system menu offers no close.

#include <QtGui/qwindowdefs.h>

#include <cstdint>

#include "platform/ui/Forms.h"

class QWindow;

struct TWindowFrame {
    Qt::WindowType Kind = Qt::Window;  // Qt::Window, Qt::Dialog or Qt::Tool
    bool Title = false;                // a title bar (and a border around the window)
    bool Sizeable = false;             // a sizing border: the user may resize the window
    bool Close = false;                // the system menu, with the close button
    bool Minimize = false;
    bool Maximize = false;
    bool Help = false;  // context help
};

// The Motif window manager hints (the _MOTIF_WM_HINTS property, without its input mode and status).
struct TMotifHints {
    // Which of the two fields below the window manager is to take.
    static constexpr std::uint32_t HasFunctions = 1u << 0;
    static constexpr std::uint32_t HasDecorations = 1u << 1;
    // Functions.
    static constexpr std::uint32_t FunctionResize = 1u << 1;
    static constexpr std::uint32_t FunctionMove = 1u << 2;
    static constexpr std::uint32_t FunctionMinimize = 1u << 3;
    static constexpr std::uint32_t FunctionMaximize = 1u << 4;
    static constexpr std::uint32_t FunctionClose = 1u << 5;
    // Decorations.
    static constexpr std::uint32_t DecorBorder = 1u << 1;
    static constexpr std::uint32_t DecorResizeHandle = 1u << 2;
    static constexpr std::uint32_t DecorTitle = 1u << 3;
    static constexpr std::uint32_t DecorMenu = 1u << 4;
    static constexpr std::uint32_t DecorMinimize = 1u << 5;
    static constexpr std::uint32_t DecorMaximize = 1u << 6;

    std::uint32_t Flags = 0;
    std::uint32_t Functions = 0;
    std::uint32_t Decorations = 0;

    bool operator==(const TMotifHints &) const = default;
};

// The frame a border style gives with these border icons.
TWindowFrame WindowFrameOf(TFormBorderStyle style, TBorderIcons icons);
// The window flags of a form's window: its kind, exactly the title-bar buttons of its frame (not
// the window system's defaults), stay-on-top and no-activate.
Qt::WindowFlags WindowFlagsOf(TFormBorderStyle style, TBorderIcons icons, TFormStyle formStyle, bool noActivate);
// The decorations and functions of the frame, both given.
TMotifHints MotifHintsOf(const TWindowFrame &frame);
// Sets the window's _MOTIF_WM_HINTS property to `hints`; does nothing off X11 (offscreen, Wayland)
// and for a window the window system has not made yet.
void WriteMotifHints(QWindow *window, const TMotifHints &hints);
