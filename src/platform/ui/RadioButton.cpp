/*
 * Implements a radio button on a QRadioButton whose own exclusivity is switched off; the control
 * does the group logic itself. Checking a button unchecks every other TRadioButton under the same
 * parent and fires Click. A click on the widget, or the focus arriving by any means except a
 * left-button press, leads to SetChecked(true). FPressing tells the two cases apart:
 * DefaultHandler sets it while a press is handled, and WMSetFocus reads it.
 */
#include "platform/ui/RadioButton.h"

#include "platform/runtime/ClassBuilder.h"

#include <QPalette>
#include <QRadioButton>
#include <QScopedValueRollback>

T_IMPLEMENT_CLASS(TRadioButton)
{
    b.Enum("Alignment", &TRadioButton::Alignment, &TRadioButton::SetAlignment, AlignmentNames).Default(taRightJustify);
    b.Str("Caption", &TRadioButton::Caption, &TRadioButton::SetCaption);
    b.Bool("Checked", &TRadioButton::Checked, &TRadioButton::SetChecked).Default(false);
    // WM_SETFOCUS is handled by WMSetFocus, which may check the button.
    b.Message(WM_SETFOCUS, &TRadioButton::WMSetFocus);
}

TRadioButton::TRadioButton(TComponent *AOwner) : TNativeControl(AOwner)
{
    FControlStyle = TControlStyle{csSetCaption, csDoubleClicks, csCaptureMouse};
    SetBounds(0, 0, 113, 17);
}

QWidget *TRadioButton::CreateNative(QWidget *parent)
{
    auto *radio = new QRadioButton(FText, parent);
    radio->setAutoExclusive(false);  // the siblings are switched off by the control
    // The control's Color fills its whole area (Qt's buttons would fill it with the button colour).
    radio->setAutoFillBackground(true);
    radio->setBackgroundRole(QPalette::Window);
    radio->setLayoutDirection(CaptionDirection(FAlignment));
    radio->setChecked(FChecked);
    QObject::connect(radio, &QRadioButton::clicked, radio, [this] {
        // Qt has already toggled the widget on this click. ShowChecked puts it back to FChecked,
        // so a click on a checked button leaves it checked (SetChecked then does nothing), and an
        // unchecked button is checked only through SetChecked.
        ShowChecked();
        Guarded([this] { SetChecked(true); });
    });
    return radio;
}

void TRadioButton::ShowChecked()
{
    if (auto *radio = Native<QRadioButton>())
        radio->setChecked(FChecked);
}

void TRadioButton::SetTextValue(const QString &value)
{
    FText = value;
    if (auto *radio = Native<QRadioButton>())
        radio->setText(value);
}

void TRadioButton::SetAlignment(TLeftRight value)
{
    FAlignment = value;
    if (auto *radio = Native<QRadioButton>())
        radio->setLayoutDirection(CaptionDirection(value));
}

void TRadioButton::SetChecked(bool value)
{
    // Returning on an unchanged value keeps repeated writes from firing Click again, and stops
    // sibling updates from recursing.
    if (FChecked == value)
        return;
    FChecked = value;
    SetTabStop(value);
    ShowChecked();
    // Unchecking ends here: siblings are not touched and Click is not fired.
    if (!value)
        return;
    if (TWinControl *parent = Parent())
        for (int i = 0; i < parent->ControlCount(); ++i)
            if (auto *sibling = dynamic_cast<TRadioButton *>(parent->Controls(i)); sibling && sibling != this)
                sibling->SetChecked(false);
    // Click fires only after every sibling has been unchecked.
    Click();
}

// ---- Focus ---------------------------------------------------------------------------------------

void TRadioButton::DefaultHandler(TMessage &message)
{
    // The press focuses the button (TNativeControl) while this is set.
    const QScopedValueRollback pressing(FPressing,
                                        FPressing || message.Msg == WM_LBUTTONDOWN || message.Msg == WM_LBUTTONDBLCLK);
    // FPressing stays set while the base handler runs, and it is restored afterwards. The
    // "FPressing ||" keeps it set for messages nested inside a press.
    TNativeControl::DefaultHandler(message);
}

void TRadioButton::WMSetFocus(TMessage &m)
{
    // The base class handles the focus first; only then may the button check itself.
    DispatchFrom(inherited::StaticClass(), m);
    if (!FPressing)
        SetChecked(true);
}
