// Alt with a caption's accelerator, as the window system delivers the keys (Qt key events): a
// letter or digit no menu entry takes goes on to the form's accelerators (a label focuses its
// control, a group box its first control, a button clicks), also from an edit, and types nothing;
// a letter alone is typed as ever.

#include "widgets/skinned/RzButton.h"

#include "platform/ui/Edit.h"
#include "platform/ui/Forms.h"
#include "platform/ui/GroupBox.h"
#include "platform/ui/Label.h"
#include "platform/ui/Menus.h"

#include "SkinnedTestApp.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>

#include <gtest/gtest.h>

#include <string>

namespace {

// A form with a menu bar (File), labels for two edits ("&Name", "Band &2") and one whose letter the
// menu has ("&Filter"), a group box "&Output" around an edit, a button "&Set", and the edit that
// has the focus.
struct AccelForm {
    TForm *form = new TForm(nullptr);
    TMainMenu *menu = new TMainMenu(form);
    TMenuItem *file = new TMenuItem(form);
    TEdit *edit = new TEdit(form);
    TEdit *name = new TEdit(form);
    TEdit *band = new TEdit(form);
    TEdit *filter = new TEdit(form);
    TGroupBox *output = new TGroupBox(form);
    TEdit *delay = new TEdit(form);
    TRzButton *set = new TRzButton(form);
    int clicks = 0;

    AccelForm()
    {
        form->SetBounds(0, 0, 400, 300);
        file->SetCaption("File");
        file->Add(new TMenuItem(form));
        file->Items(0)->SetCaption("Open");
        menu->Items()->Add(file);
        form->SetMenu(menu);
        Place(edit, form, 10);
        Labelled(name, "&Name", 40);
        Labelled(band, "Band &2", 70);
        Labelled(filter, "&Filter", 100);
        output->SetParent(form);
        output->SetCaption("&Output");
        output->SetBounds(10, 130, 200, 60);
        Place(delay, output, 20);
        set->SetParent(form);
        set->SetCaption("&Set");
        set->SetBounds(10, 200, 75, 25);
        set->OnClick = [this](TObject *) { ++clicks; };
        edit->SetText("50");
        form->Show();
        edit->SetFocus();
        edit->SetSelStart(2);
    }
    ~AccelForm() { delete form; }

    static void Place(TEdit *e, TWinControl *parent, int top)
    {
        e->SetParent(parent);
        e->SetBounds(100, top, 80, 22);
    }
    void Labelled(TEdit *e, const char *caption, int top)
    {
        Place(e, form, top);
        auto *label = new TLabel(form);
        label->SetParent(form);
        label->SetCaption(caption);
        label->SetBounds(10, top, 80, 17);
        label->SetFocusControl(e);
    }
    // A key pressed and released as the window system reports it.
    void Press(int key, Qt::KeyboardModifiers modifiers, const QString &text)
    {
        QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
        QApplication::sendEvent(form->Window(), &press);
        QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
        QApplication::sendEvent(form->Window(), &release);
    }
    std::string FocusedName() const
    {
        const std::pair<TWinControl *, const char *> names[] = {{edit, "edit"},     {name, "Name"},    {band, "Band 2"},
                                                                {filter, "Filter"}, {delay, "Output"}, {set, "Set"}};
        for (const auto &[control, n] : names)
            if (control->Focused())
                return n;
        return "none";
    }
};

struct AccelCase {
    const char *name;
    int key;
    Qt::KeyboardModifiers modifiers;
    const char *text;
    const char *focused = "edit";  // the control with the focus afterwards
    int clicks = 0;                // of the button
    bool fileOpen = false;         // the File menu drops down
    const char *typed = "";        // what the focused edit took
};

void PrintTo(const AccelCase &c, std::ostream *os)
{
    *os << c.name;
}

const AccelCase kAccelCases[] = {
    {.name = "Alt with a label's letter focuses its control",
     .key = Qt::Key_N,
     .modifiers = Qt::AltModifier,
     .text = "n",
     .focused = "Name"},
    {.name = "Alt+Shift with a label's letter focuses its control",
     .key = Qt::Key_N,
     .modifiers = Qt::AltModifier | Qt::ShiftModifier,
     .text = "N",
     .focused = "Name"},
    {.name = "Alt with a label's digit focuses its control",
     .key = Qt::Key_2,
     .modifiers = Qt::AltModifier,
     .text = "2",
     .focused = "Band 2"},
    {.name = "Alt with a group box's letter focuses its first control",
     .key = Qt::Key_O,
     .modifiers = Qt::AltModifier,
     .text = "o",
     .focused = "Output"},
    {.name = "Alt with a button's letter clicks it",
     .key = Qt::Key_S,
     .modifiers = Qt::AltModifier,
     .text = "s",
     .clicks = 1},
    {.name = "a menu entry with the letter wins over a label",
     .key = Qt::Key_F,
     .modifiers = Qt::AltModifier,
     .text = "f",
     .fileOpen = true},
    {.name = "Alt with a letter no one takes does nothing",
     .key = Qt::Key_Q,
     .modifiers = Qt::AltModifier,
     .text = "q"},
    {.name = "Ctrl+Alt with a label's letter does nothing",
     .key = Qt::Key_N,
     .modifiers = Qt::ControlModifier | Qt::AltModifier,
     .text = "n"},
    {.name = "a letter alone is typed", .key = Qt::Key_N, .modifiers = Qt::NoModifier, .text = "n", .typed = "n"},
};

class Accelerators : public ::testing::TestWithParam<AccelCase> {};

TEST_P(Accelerators, AltWithACaptionsLetterReachesItAndTypesNothing)
{
    const AccelCase &c = GetParam();
    AccelForm f;
    f.Press(c.key, c.modifiers, QString::fromLatin1(c.text));
    EXPECT_EQ(f.FocusedName(), c.focused);
    EXPECT_EQ(f.clicks, c.clicks);
    EXPECT_EQ(f.file->SubMenu()->isVisible(), c.fileOpen);
    EXPECT_EQ(f.edit->Text().toStdString(), std::string("50") + c.typed);
    f.file->SubMenu()->hide();
}

INSTANTIATE_TEST_SUITE_P(Keys, Accelerators, ::testing::ValuesIn(kAccelCases), stdtest::ParamName());

}  // namespace
