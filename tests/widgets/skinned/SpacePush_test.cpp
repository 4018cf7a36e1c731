// Every skinned button a key can push takes Space as the system's buttons do: each Space that goes
// down and comes up on the focused button clicks it once, at the release; another key tapped
// meanwhile changes nothing, Esc cancels the push and so does the focus leaving. A table of key
// sequences, run on each kind of button beside an edit that Tab reaches.

#include "widgets/skinned/RzBmpBtn.h"
#include "widgets/skinned/RzButton.h"
#include "widgets/skinned/VrButtons.h"
#include "widgets/skinned/VrDemoButton.h"

#include "platform/ui/ControlsInput.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Forms.h"

#include "SkinnedTestApp.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

// A shown form with the button first in the tab order and an edit after it; the button focused.
struct Bench {
    TForm *form = new TForm(nullptr);
    TEdit *next = new TEdit(form);
    TWinControl *button = nullptr;
    int clicks = 0;

    ~Bench() { delete form; }

    template <class Button>
    Button *Place()
    {
        auto *button = new Button(form);
        button->SetParent(form);
        button->SetBounds(10, 10, 80, 30);
        button->SetTabStop(true);
        button->OnClick = [this](TObject *) { ++clicks; };
        next->SetParent(form);
        next->SetBounds(10, 60, 80, 22);
        form->SetBounds(0, 0, 200, 120);
        form->Show();
        button->SetFocus();
        this->button = button;
        return button;
    }
};

struct Kind {
    const char *name;
    // Places the button on the bench; answers whether it is drawn pressed.
    std::function<std::function<bool()>(Bench &)> place;
};

const Kind kKinds[] = {
    {"bitmap button",
     [](Bench &b) -> std::function<bool()> {
         auto *button = b.Place<TRzBmpButton>();
         return [button] { return button->State() == bsDown; };
     }},
    {"push button",
     [](Bench &b) -> std::function<bool()> {
         auto *button = b.Place<TRzButton>();
         return [button] { return button->ShowDownVersion(); };
     }},
    {"LED power button",
     [](Bench &b) -> std::function<bool()> {
         auto *button = b.Place<TVrPowerButton>();
         return [button] { return button->Pressed(); };
     }},
    {"flat demo button",
     [](Bench &b) -> std::function<bool()> {
         auto *button = b.Place<TVrDemoButton>();
         return [button] { return button->Down(); };
     }},
};

// The keys of a sequence by name: "+Space" goes down, "-Space" comes up, "Esc" is tapped, and
// "Shift+Tab" is a Tab tapped while Shift is held.
void Keys(const std::vector<std::string> &keys)
{
    const std::map<std::string, std::pair<WORD, TShiftState>> named = {{"Space", {VK_SPACE, {}}},
                                                                       {"Tab", {VK_TAB, {}}},
                                                                       {"Esc", {VK_ESCAPE, {}}},
                                                                       {"Shift", {VK_SHIFT, {ssShift}}},
                                                                       {"Ctrl", {VK_CONTROL, {ssCtrl}}}};
    for (const std::string &k : keys) {
        if (k == "Shift+Tab") {
            TInputRouter::KeyDown(VK_SHIFT, {ssShift});
            TInputRouter::Key(VK_TAB, {ssShift});
            TInputRouter::KeyUp(VK_SHIFT, {});
            continue;
        }
        const char how = k[0] == '+' || k[0] == '-' ? k[0] : 0;
        const auto &[key, held] = named.at(how ? k.substr(1) : k);
        if (how != '-')
            TInputRouter::KeyDown(key, held);
        if (how != '+')
            TInputRouter::KeyUp(key, {});
    }
}

struct Sequence {
    const char *name;
    std::vector<std::string> keys;
    int clicks;
};

const Sequence kSequences[] = {
    {"Space tapped", {"Space"}, 1},
    {"Space held with its repeats", {"+Space", "+Space", "+Space", "-Space"}, 1},
    {"Space held, Shift tapped meanwhile", {"+Space", "Shift", "-Space"}, 1},
    {"Space held, Ctrl tapped meanwhile", {"+Space", "Ctrl", "-Space"}, 1},
    {"Space held, Esc tapped meanwhile", {"+Space", "Esc", "-Space"}, 0},
    {"Space down, Tab away, Space up, Shift+Tab back", {"+Space", "Tab", "-Space", "Shift+Tab"}, 0},
    {"Space down, Tab away and Shift+Tab back with Space held, Space up", {"+Space", "Tab", "Shift+Tab", "-Space"}, 0},
    {"a Space let go whose press went elsewhere", {"-Space"}, 0},
    {"Space cancelled by Esc, then tapped again", {"+Space", "Esc", "-Space", "Space"}, 1},
};

TEST(SpacePush, EveryButtonClicksOnlyForASpacePressedAndReleasedOnIt)
{
    for (const Kind &kind : kKinds)
        for (const Sequence &sequence : kSequences) {
            SCOPED_TRACE(std::string(kind.name) + ": " + sequence.name);
            Bench bench;
            const std::function<bool()> pressed = kind.place(bench);
            ASSERT_TRUE(bench.button->Focused());
            Keys(sequence.keys);
            EXPECT_EQ(bench.clicks, sequence.clicks);
            EXPECT_FALSE(pressed()) << "still drawn pressed";
            EXPECT_TRUE(bench.button->Focused()) << "the focus did not come back";
        }
}

// The push shows while Space is down, and Esc or the focus leaving takes it back at once.
TEST(SpacePush, TheButtonShowsThePushUntilItEnds)
{
    for (const Kind &kind : kKinds) {
        SCOPED_TRACE(kind.name);
        Bench bench;
        const std::function<bool()> pressed = kind.place(bench);
        Keys({"+Space"});
        EXPECT_TRUE(pressed());
        Keys({"Shift"});
        EXPECT_TRUE(pressed()) << "Shift let go ended the push";
        Keys({"+Esc"});
        EXPECT_FALSE(pressed()) << "Esc";
        Keys({"-Esc", "-Space", "+Space"});
        bench.next->SetFocus();
        EXPECT_FALSE(pressed()) << "the focus left";
        Keys({"-Space"});
        EXPECT_EQ(bench.clicks, 0);
    }
}

}  // namespace
