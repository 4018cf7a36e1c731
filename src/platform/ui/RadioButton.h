#pragma once
// TRadioButton: one choice of the radio buttons that share a parent. Writing Checked := true,
// by code or by the user's click, unchecks the other radio buttons of the parent and fires
// OnClick; Checked := false fires nothing, and clicking a checked button changes nothing. A
// checked radio button is a tab stop, an unchecked one is not.
//
// An unchecked radio button that gets the focus checks itself (and so fires OnClick), as the
// system's does: the arrow keys move the focus among the controls of a parent, so they choose
// among its radio buttons; so does focus given by code or by the window's activation. Only the
// focus a press of the left button gives it leaves it unchecked: the click at the release checks
// it, when the release comes over the button. Tab reaches only the checked button of a group.
// Space on the focused button clicks it when the key comes up, as the mouse does: so a button
// focused by a press whose release came outside it is checked with Space.

#include "platform/ui/NativeControl.h"
#include "platform/ui/StdCtrlsTypes.h"

class TRadioButton : public TNativeControl {
    T_DECLARE_CLASS(TRadioButton, TNativeControl)

public:
    explicit TRadioButton(TComponent *AOwner);

    bool Checked() const { return FChecked; }
    void SetChecked(bool value);
    TLeftRight Alignment() const { return FAlignment; }
    void SetAlignment(TLeftRight value);

    // A press of the left button focuses the button without checking it.
    void DefaultHandler(TMessage &message) override;

protected:  // message handlers, registered by number in the class description
    void WMSetFocus(TMessage &m);

protected:
    QWidget *CreateNative(QWidget *parent) override;
    void SetTextValue(const QString &value) override;
    void ShowChecked();

private:
    bool FChecked = false;
    TLeftRight FAlignment = taRightJustify;
    bool FPressing = false;  // while a press of the left button is handled
};
