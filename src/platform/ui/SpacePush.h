#pragma once
// SpacePush: a button's push by the Space key, as the system's buttons take it. A button that
// draws itself keeps one and hands it the keys it gets and the loss of its focus; the push answers
// when the button is armed (drawn pressed) and when it clicks:
//   - Space going down on the button (without Alt, which is the window's menu key) arms it; its
//     repeats while it is held change nothing.
//   - That Space coming up on the button clicks it, once, however long it was held. A Space let
//     go after the push ended clicks nothing.
//   - Shift, Ctrl or any other key pressed or let go meanwhile changes nothing; Esc going down
//     cancels the push.
//   - The focus leaving cancels it: a Space let go elsewhere, or any key let go on the button
//     after the focus came back, clicks nothing.
// Only the push is kept here: a press of the mouse is the button's own business.

#include "platform/runtime/Events.h"

class SpacePush {
public:
    enum class Change { None, Armed, Cancelled };

    // A key went down on the focused button: whether that armed or cancelled the push.
    Change KeyDown(WORD key, TShiftState shift);
    // A key came up on the button: true when it is the Space that armed the push, which ends now
    // and clicks the button.
    bool KeyUp(WORD key);
    // The focus left the button (or the button ends the push for another reason): true when a
    // push was armed; it is cancelled.
    bool Cancel();
    bool Armed() const { return armed_; }

private:
    bool armed_ = false;
};
