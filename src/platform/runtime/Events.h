#pragma once
// Event types of the window framework: assignable callables with the framework's signatures, the
// shift state, mouse buttons, close actions and the virtual-key codes.
//
// How control classes use it: an event is a public field of the control, e.g.
//     TNotifyEvent OnClick;   TMouseEvent OnMouseDown;   TKeyEvent OnKeyDown;
// and the control fires it with `if (OnClick) OnClick(this);`. User code assigns a lambda, or a
// member function with its object: `button->OnClick = TNotifyEvent(this, &TfmMain::OkClick);`.
// The form reader binds events by handler name through the form class's handler table; such an
// event remembers the handler's name (and its object) so that the form writer can write it back.
// Event fields are published through ClassBuilder's Event(...) entry.

#include "platform/runtime/GraphicsTypes.h"
#include "platform/runtime/Messages.h"
#include "platform/runtime/Set.h"

#include <QChar>
#include <QString>

#include <cstdint>
#include <functional>
#include <type_traits>
#include <utility>

class TObject;

template <class Signature>
class TEvent;

template <class R, class... Args>
class TEvent<R(Args...)> {
public:
    using Signature = R(Args...);

    TEvent() = default;
    TEvent(std::nullptr_t) {}
    template <class F,
              class = std::enable_if_t<!std::is_same_v<std::decay_t<F>, TEvent> &&
                                       !std::is_same_v<std::decay_t<F>, std::nullptr_t> &&
                                       std::is_invocable_r_v<R, F &, Args...>>>
    TEvent(F f) : fn_(std::move(f))
    {
    }
    // A member function of `object` (the framework's method pointer).
    template <class C>
    TEvent(C *object, R (C::*method)(Args...))
        : fn_([object, method](Args... args) -> R { return (object->*method)(std::forward<Args>(args)...); }),
          target_(object)
    {
    }

    explicit operator bool() const { return static_cast<bool>(fn_); }
    bool Assigned() const { return static_cast<bool>(fn_); }
    R operator()(Args... args) const { return fn_(std::forward<Args>(args)...); }

    // The handler name this event was bound to by name ("" for lambdas) and the object it calls.
    const QString &HandlerName() const { return name_; }
    TObject *Target() const { return target_; }
    void SetBinding(const QString &name, TObject *target)
    {
        name_ = name;
        target_ = target;
    }

private:
    std::function<R(Args...)> fn_;
    QString name_;
    TObject *target_ = nullptr;
};

// ---- Shift state, mouse buttons ---------------------------------------------------------------
enum TShiftStateItem { ssShift, ssAlt, ssCtrl, ssLeft, ssRight, ssMiddle, ssDouble };
using TShiftState = TSet<TShiftStateItem>;

enum TMouseButton { mbLeft, mbRight, mbMiddle };

enum TCloseAction { caNone, caHide, caFree, caMinimize };

// ---- The framework's event signatures -----------------------------------------------------------
using TNotifyEvent = TEvent<void(TObject *Sender)>;
using TMouseEvent = TEvent<void(TObject *Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;
using TMouseMoveEvent = TEvent<void(TObject *Sender, TShiftState Shift, int X, int Y)>;
using TKeyEvent = TEvent<void(TObject *Sender, WORD &Key, TShiftState Shift)>;
using TKeyPressEvent = TEvent<void(TObject *Sender, QChar &Key)>;
using TMouseWheelEvent =
    TEvent<void(TObject *Sender, TShiftState Shift, int WheelDelta, TPoint MousePos, bool &Handled)>;
using TMouseWheelUpDownEvent = TEvent<void(TObject *Sender, TShiftState Shift, TPoint MousePos, bool &Handled)>;
using TCloseEvent = TEvent<void(TObject *Sender, TCloseAction &Action)>;
using TCloseQueryEvent = TEvent<void(TObject *Sender, bool &CanClose)>;

// ---- Virtual-key codes -------------------------------------------------------------------------
constexpr WORD VK_LBUTTON = 0x01;
constexpr WORD VK_RBUTTON = 0x02;
constexpr WORD VK_CANCEL = 0x03;
constexpr WORD VK_MBUTTON = 0x04;
constexpr WORD VK_BACK = 0x08;
constexpr WORD VK_TAB = 0x09;
constexpr WORD VK_CLEAR = 0x0C;
constexpr WORD VK_RETURN = 0x0D;
constexpr WORD VK_SHIFT = 0x10;
constexpr WORD VK_CONTROL = 0x11;
constexpr WORD VK_MENU = 0x12;
constexpr WORD VK_PAUSE = 0x13;
constexpr WORD VK_CAPITAL = 0x14;
constexpr WORD VK_ESCAPE = 0x1B;
constexpr WORD VK_SPACE = 0x20;
constexpr WORD VK_PRIOR = 0x21;
constexpr WORD VK_NEXT = 0x22;
constexpr WORD VK_END = 0x23;
constexpr WORD VK_HOME = 0x24;
constexpr WORD VK_LEFT = 0x25;
constexpr WORD VK_UP = 0x26;
constexpr WORD VK_RIGHT = 0x27;
constexpr WORD VK_DOWN = 0x28;
constexpr WORD VK_SELECT = 0x29;
constexpr WORD VK_PRINT = 0x2A;
constexpr WORD VK_EXECUTE = 0x2B;
constexpr WORD VK_SNAPSHOT = 0x2C;
constexpr WORD VK_INSERT = 0x2D;
constexpr WORD VK_DELETE = 0x2E;
constexpr WORD VK_HELP = 0x2F;
// '0'..'9' are 0x30..0x39 and 'A'..'Z' are 0x41..0x5A, as their characters.
constexpr WORD VK_LWIN = 0x5B;
constexpr WORD VK_RWIN = 0x5C;
constexpr WORD VK_APPS = 0x5D;
constexpr WORD VK_NUMPAD0 = 0x60;
constexpr WORD VK_NUMPAD1 = 0x61;
constexpr WORD VK_NUMPAD2 = 0x62;
constexpr WORD VK_NUMPAD3 = 0x63;
constexpr WORD VK_NUMPAD4 = 0x64;
constexpr WORD VK_NUMPAD5 = 0x65;
constexpr WORD VK_NUMPAD6 = 0x66;
constexpr WORD VK_NUMPAD7 = 0x67;
constexpr WORD VK_NUMPAD8 = 0x68;
constexpr WORD VK_NUMPAD9 = 0x69;
constexpr WORD VK_MULTIPLY = 0x6A;
constexpr WORD VK_ADD = 0x6B;
constexpr WORD VK_SEPARATOR = 0x6C;
constexpr WORD VK_SUBTRACT = 0x6D;
constexpr WORD VK_DECIMAL = 0x6E;
constexpr WORD VK_DIVIDE = 0x6F;
constexpr WORD VK_F1 = 0x70;
constexpr WORD VK_F2 = 0x71;
constexpr WORD VK_F3 = 0x72;
constexpr WORD VK_F4 = 0x73;
constexpr WORD VK_F5 = 0x74;
constexpr WORD VK_F6 = 0x75;
constexpr WORD VK_F7 = 0x76;
constexpr WORD VK_F8 = 0x77;
constexpr WORD VK_F9 = 0x78;
constexpr WORD VK_F10 = 0x79;
constexpr WORD VK_F11 = 0x7A;
constexpr WORD VK_F12 = 0x7B;
constexpr WORD VK_NUMLOCK = 0x90;
constexpr WORD VK_SCROLL = 0x91;
constexpr WORD VK_LSHIFT = 0xA0;
constexpr WORD VK_RSHIFT = 0xA1;
constexpr WORD VK_LCONTROL = 0xA2;
constexpr WORD VK_RCONTROL = 0xA3;
constexpr WORD VK_LMENU = 0xA4;
constexpr WORD VK_RMENU = 0xA5;
constexpr WORD VK_OEM_1 = 0xBA;       // ';:'
constexpr WORD VK_OEM_PLUS = 0xBB;    // '=+' on the main keyboard
constexpr WORD VK_OEM_COMMA = 0xBC;
constexpr WORD VK_OEM_MINUS = 0xBD;   // '-_' on the main keyboard
constexpr WORD VK_OEM_PERIOD = 0xBE;
constexpr WORD VK_OEM_2 = 0xBF;       // '/?'
constexpr WORD VK_OEM_3 = 0xC0;       // '`~'
constexpr WORD VK_OEM_4 = 0xDB;       // '[{'
constexpr WORD VK_OEM_5 = 0xDC;       // '\|'
constexpr WORD VK_OEM_6 = 0xDD;       // ']}'
constexpr WORD VK_OEM_7 = 0xDE;       // quote
constexpr WORD VK_PROCESSKEY = 0xE5;  // the input method took the key: what it composed follows
