// What every dialog shares: its texts come from the language table at each showing, so a language
// switch shows at the next showing; closing only hides a dialog and its controls keep their state;
// and a box whose text goes into a field of fixed size holds no more than the field, counted in
// bytes of the code page the processor takes (GBK), however the text came in, so that what the box
// shows is what the processor receives.

#include "DialogsFixture.h"

#include "dialogs/DeviceText.h"
#include "platform/os/CodePage.h"
#include "platform/runtime/TimerService.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Memo.h"
#include "platform/ui/ValueListEditor.h"
#include "widgets/skinned/RzBmpBtn.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>

#include <algorithm>
#include <cstddef>
#include <functional>

namespace {

struct TextCase {
    const char *dialog;
    const char *control;  // "" for the dialog's caption
    const char *key;
    const char *english;
    const char *chinese;
};

const TextCase kTexts[] = {
    {"fmInformation", "", "SID_INFO_TITLE", "Information", "讯息"},
    {"fmInformation", "btnOK", "SID_EXIT_OK", "OK", "确定"},
    {"fmExit", "", "SID_INFO_TITLE", "Information", "讯息"},
    {"fmExit", "lbExit", "SID_EXIT_QUIT", "Are you sure to quit ?", "您确定要退出吗 ?"},
    {"fmExit", "btnOK", "SID_EXIT_OK", "OK", "确定"},
    {"fmExit", "btnCancel", "SID_EXIT_CANCEL", "Cancel", "取消"},
    {"fmAbout", "", "SID_ABOUT", "About", "关于"},
    {"fmFactory", "", "SID_INFO_TITLE", "Information", "讯息"},
    {"fmFactory", "lbMessage", "SID_FACTORY_DEFAULT", "Are you Sure to Return Factory Default?",
     "确定要恢复机器出厂设置?"},
    {"fmFactory", "btnOK", "SID_EXIT_OK", "OK", "确定"},
    {"fmFactory", "bnCancel", "SID_EXIT_CANCEL", "Cancel", "取消"},
    {"fmPeqRst", "", "SID_PEQRST", "Information", "提示"},
    {"fmPeqRst", "lbReset", "SID_PEQRST_RESET", "Are you sure to RESET EQ ?", "您确定要重置均衡吗 ?"},
    {"fmPeqRst", "btnOK", "SID_PEQRST_OK", "OK", "确定"},
    {"fmPeqRst", "btnCancel", "SID_PEQRST_CANCEL", "Cancel", "取消"},
    {"fmLockPassWord", "", "SID_UNLOCK_TITLE", "UnLock Setting", "操作锁设定"},
    {"fmLockPassWord", "lblLockPassword", "SID_UNLOCK_PASSWORD", "UnLock Password", "解锁密码"},
    {"fmLockPassWord", "btnOK", "SID_EXIT_OK", "OK", "确定"},
    {"fmLockPassWord", "bnCancel", "SID_EXIT_CANCEL", "Cancel", "取消"},
    {"fmLockSetup", "", "SID_LOCK_TITLE", "Lock Setting", "操作锁设定"},
    {"fmLockSetup", "lblLockPassword", "SID_LOCK_PASSWORD", "Lock Password", "操作锁密码"},
    {"fmLockSetup", "btnOK", "SID_EXIT_OK", "OK", "确定"},
    {"fmLockSetup", "btnExit", "SID_EXIT_CANCEL", "Cancel", "取消"},
    {"fmNetworkSetup", "", "SID_SET_NETWORK", "Setting ID/IP", "ID与网口设定"},
    {"fmNetworkSetup", "rbManualSetting", "SID_MANU_NETWORK", "Manual Setting", "手动设定"},
    {"fmNetworkSetup", "rbAutoSetting", "SID_AUTO_NETWORK", "Auto Setting", "自动设定"},
    {"fmNetworkSetup", "gbIdSetting", "SID_INPUT_ID", " Input ID Number", " 输入 ID"},
    {"fmNetworkSetup", "gbIpSetting", "SID_IP_ADDRESS", " Input IP Address", " 输入 IP 位址"},
    {"fmNetworkSetup", "lbMessage", "SID_NUMBER", "Number :", "ID 位址:"},
    {"fmNetworkSetup", "bnSet", "SID_SET", "Set", "设定"},
    {"fmNetworkSetup", "bnExit", "SID_EXIT", "Exit", "取消"},
    {"fmStorePreset", "", "SID_SAVE_PRESET", "Store Preset", "保存预设"},
    {"fmStorePreset", "lPresetSelect", "SID_SAVE_PRESET", "Store Preset", "保存预设"},
    {"fmStorePreset", "bnCancel", "SID_CANCEL", "Cancel", "取消"},
    {"fmRecallPreset", "", "SID_RECALL_PRESET", "Recall Preset", "调用预设"},
    {"fmRecallPreset", "lPresetSelect", "SID_RECALL_PRESET", "Recall Preset", "调用预设"},
    {"fmRecallPreset", "bnCancel", "SID_CANCEL", "Cancel", "取消"},
    {"fmStoreName", "", "SID_PST_NAME", "Name", "名称"},
    {"fmStoreName", "lblPresetName", "SID_PST_NAME", "Name", "名称"},
    {"fmStoreName", "btnOK", "SID_EXIT_OK", "OK", "确定"},
    {"fmStoreName", "bnCancel", "SID_EXIT_CANCEL", "Cancel", "取消"},
    {"fmProcess", "", "SID_PROCESS", "Process", "处理"},
    {"fmTest", "", "SID_TEST_TITLE", "Input Signal Select", "输入讯号选择"},
    {"fmTest", "bnExit", "SID_EXIT", "Exit", "取消"},
    {"fmTest", "rbAnalogIn", "SID_ANALOG_IN", "Analog Input", "模拟输入"},
    {"fmTest", "rbWhiteNoise", "SID_WHITE_IN", "White Noise", "白噪声"},
    {"fmTest", "rbPinkNoise", "SID_PINK_IN", "Pink Noise", "粉红噪声"},
    {"fmTest", "rbSineWave", "SID_SINE_IN", "Sine Wave", "正弦波"},
    {"fmCopy", "", "SID_COPY_TITLE", "Channel Copy", "参数复制"},
    {"fmCopy", "bnInChCopy", "SID_COPY", "Copy", "复制"},
    {"fmCopy", "bnOutChCopy", "SID_COPY", "Copy", "复制"},
    {"fmCopy", "bnExit", "SID_EXIT", "Exit", "取消"},
    {"fmChNameList", "", "SID_CH_NAME_LIST", "Channel Name", "通道名称"},
    {"fmChNameList", "btnOK", "SID_SET", "Set", "设定"},
    {"fmChNameList", "btnCancel", "SID_EXIT", "Exit", "取消"},
    {"fmChannelName", "", "SID_CH_NAME", "Channel Name", "通道名称"},
    {"fmChannelName", "lbChannelName", "SID_CH_NAME", "Channel Name", "通道名称"},
    {"fmChannelName", "btnOK", "SID_EXIT_OK", "OK", "确定"},
    {"fmChannelName", "bnCancel", "SID_EXIT_CANCEL", "Cancel", "取消"},
    {"fmLinkSel", "", "SID_LINK_TITLE", "Link Selection", "链结选择"},
    {"fmLinkSel", "bnSet", "SID_SET", "Set", "设定"},
    {"fmLinkSel", "bnExit", "SID_EXIT", "Exit", "取消"},
};

class ConventionsTest : public DialogsTest {
protected:
    TForm *Dialog(const char *name) { return dynamic_cast<TForm *>(owner->FindComponent(name)); }

    // Shows every dialog of the table once, checks its texts, and closes it again.
    void ShowAndCheck(bool english)
    {
        std::set<std::string> dialogs;
        for (const TextCase &c : kTexts)
            dialogs.insert(c.dialog);
        for (const std::string &name : dialogs) {
            TForm *form = Dialog(name.c_str());
            ASSERT_NE(form, nullptr) << name;
            form->Show();
            for (const TextCase &c : kTexts) {
                if (name != c.dialog)
                    continue;
                TControl *control = *c.control ? dynamic_cast<TControl *>(form->FindComponent(c.control)) : form;
                ASSERT_NE(control, nullptr) << c.dialog << "." << c.control;
                EXPECT_EQ(control->Caption(), QString::fromUtf8(english ? c.english : c.chinese))
                    << c.dialog << "." << c.control << " " << c.key;
            }
            form->Close();
            EXPECT_FALSE(form->Visible()) << name;
        }
    }
};

TEST_F(ConventionsTest, EachDialogTakesItsTextsInTheLanguageOfItsNextShowing)
{
    ShowAndCheck(true);
    host.language = "ChineseGB";
    ShowAndCheck(false);
    host.language = "English";
    ShowAndCheck(true);
}

TEST_F(ConventionsTest, ThePresetListsTitleTheirColumnsInTheCurrentLanguage)
{
    for (TfmPresetList *list :
         {static_cast<TfmPresetList *>(fmStorePreset), static_cast<TfmPresetList *>(fmRecallPreset)}) {
        host.language = "ChineseGB";
        list->Show();
        EXPECT_EQ(list->vledPresetName->Cells(0, 0), QString::fromUtf8("ID 位址:"));
        EXPECT_EQ(list->vledPresetName->Cells(1, 0), QString::fromUtf8("    名称"));
        list->Close();
        host.language = "English";
        list->Show();
        EXPECT_EQ(list->vledPresetName->Cells(0, 0), "Number :");
        EXPECT_EQ(list->vledPresetName->Cells(1, 0), "    Name");
        list->Close();
    }
}

TEST_F(ConventionsTest, ClosingHidesADialogAndItsControlsKeepTheirState)
{
    fmNetworkSetup->Show();
    fmNetworkSetup->edId->SetText("7");
    fmNetworkSetup->Close();
    fmMemo->Show();
    fmMemo->Memo->Lines()->Add("second");
    fmMemo->Close();
    EXPECT_FALSE(fmNetworkSetup->Visible());
    EXPECT_FALSE(fmMemo->Visible());

    fmNetworkSetup->Show();
    fmMemo->Show();
    EXPECT_EQ(fmNetworkSetup->edId->Text(), "7");
    EXPECT_EQ(fmMemo->Memo->Lines()->Text(), "Memo\r\nsecond\r\n");
    fmNetworkSetup->Close();
    fmMemo->Close();
}

// ---- Boxes of fixed fields ----------------------------------------------------------------------

// A box of a dialog whose text goes to the processor in a field of fixed size.
struct FieldBox {
    const char *name;
    std::size_t field;  // bytes
    char pad;           // what fills the field up
    std::function<TEdit *()> box;
    // Shows the dialog as the program does and runs `user` while it is shown.
    std::function<void(const std::function<void()> &user)> show;
    std::function<void()> ok;
    // The field as the dialog handed it on.
    std::function<std::string(const FakeDialogHost &host)> sent;
};

// The bytes the lock dialogs' last frame carries from `offset` on.
std::string Password(const FakeDialogHost &host, std::size_t offset)
{
    if (host.sent.empty())
        return "nothing sent";
    const BSTM &frame = host.sent.back().frame;
    return std::string(frame.begin() + static_cast<std::ptrdiff_t>(offset),
                       frame.begin() + static_cast<std::ptrdiff_t>(offset + PasswordBytes));
}

// The last name sent for `channel`.
std::string NameSent(const FakeDialogHost &host, int channel)
{
    for (auto sent = host.namesSent.rbegin(); sent != host.namesSent.rend(); ++sent)
        if (sent->first == channel)
            return sent->second;
    return "nothing sent";
}

// A name of the six in the list of channel names.
FieldBox ListedName(const char *name, int channel)
{
    return {.name = name,
            .field = ChannelNameBytes,
            .pad = '\0',
            .box = [channel] { return fmChNameList->NameEdit(channel); },
            .show =
                [](const std::function<void()> &user) {
                    fmChNameList->Show();
                    user();
                },
            .ok = [] { fmChNameList->btnOK->Click(); },
            .sent = [channel](const FakeDialogHost &host) { return NameSent(host, channel); }};
}

// The password of a lock dialog, whose command carries it from byte `offset` of its frame on.
template <class Dialog>
FieldBox LockPassword(const char *name, Dialog *&dialog, std::size_t offset)
{
    return {.name = name,
            .field = PasswordBytes,
            .pad = ' ',
            .box = [&dialog] { return dialog->edName; },
            .show =
                [&dialog](const std::function<void()> &user) {
                    dialog->Show();
                    user();
                    dialog->Close();
                },
            .ok = [&dialog] { dialog->btnOK->Click(); },
            .sent = [offset](const FakeDialogHost &host) { return Password(host, offset); }};
}

const FieldBox kFieldBoxes[] = {
    {.name = "the name of one channel",
     .field = ChannelNameBytes,
     .pad = '\0',
     .box = [] { return fmChannelName->edName; },
     .show =
         [](const std::function<void()> &user) {
             fmChannelName->SetChannel(2);
             fmChannelName->SetNameText("Output1");
             TestScript::ExpectModal("fmChannelName", [&](TCustomForm &) { user(); });
             fmChannelName->ShowModal();
         },
     .ok = [] { fmChannelName->btnOK->Click(); },
     .sent = [](const FakeDialogHost &host) { return NameSent(host, 2); }},
    ListedName("In A's name in the list", 0),
    ListedName("In B's name in the list", 1),
    ListedName("Out 1's name in the list", 2),
    ListedName("Out 2's name in the list", 3),
    ListedName("Out 3's name in the list", 4),
    ListedName("Out 4's name in the list", 5),
    {.name = "the name of a preset to store",
     .field = PresetNameBytes,
     .pad = ' ',
     .box = [] { return fmStoreName->edName; },
     .show =
         [](const std::function<void()> &user) {
             fmStoreName->SetStoreMode(1);
             fmStoreName->SetPresetIndex(4);
             fmStoreName->ShowPresetName("Old name");
             fmStoreName->Show();
             user();
         },
     .ok = [] { fmStoreName->btnOK->Click(); },
     .sent =
         [](const FakeDialogHost &host) { return host.stores.empty() ? "nothing stored" : host.stores.back().name; }},
    LockPassword("the new lock password", fmLockSetup, 6),
    LockPassword("the password that unlocks", fmLockPassWord, 7),
};

class FieldBoxTest : public DialogsTest {
protected:
    // The box's whole text replaced by `text`, typed key by key.
    static void Retype(TEdit *box, const QString &text)
    {
        box->SetFocus();
        box->SelectAll();
        Type(box, text);
    }

    TManualClockScope clock;  // the lock dialogs' timers wait
};

// The form's limit is the field's size. Typed, pasted and composed text stops where the field is
// full, and a character that does not fit whole is left out whole; a paste replaces the selected
// text, whatever the two have in common, and gives its first line, a tab in it as the blank the
// box shows. OK then hands on exactly what the box shows.
TEST_F(FieldBoxTest, ABoxHoldsNoMoreThanItsFieldAndSendsWhatItShows)
{
    host.connected = true;
    const QString ascii = QStringLiteral("ABCDEFGHIJKLMNOP");
    const QString chinese = QString::fromUtf8("你");  // C4 E3
    for (const FieldBox &row : kFieldBoxes) {
        SCOPED_TRACE(row.name);
        const int n = static_cast<int>(row.field);
        row.show([&] {
            TEdit *box = row.box();
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->MaxLength(), n) << "the form's limit is not the field's";

            const auto shown = [box] { return box->Text().toStdString(); };
            Retype(box, ascii.left(n + 1));
            EXPECT_EQ(shown(), ascii.left(n).toStdString()) << "ASCII up to the limit, then one more";
            Retype(box, ascii.left(n - 1) + chinese);
            EXPECT_EQ(shown(), ascii.left(n - 1).toStdString()) << "a two-byte character with one byte left";
            Retype(box, ascii.left(n - 2) + chinese + "1");
            EXPECT_EQ(shown(), (ascii.left(n - 2) + chinese).toStdString())
                << "a two-byte character that fits, then a key";

            box->SelectAll();
            QGuiApplication::clipboard()->setText(ascii.left(n - 1) + chinese + "1");
            TInputRouter::Key('V', {ssCtrl});
            EXPECT_EQ(shown(), ascii.left(n - 1).toStdString()) << "a paste";

            Retype(box, ascii.left(n - 3));
            QInputMethodEvent composed;
            composed.setCommitString(QString::fromUtf8("你好1"));
            QCoreApplication::sendEvent(box->Widget(), &composed);
            EXPECT_EQ(shown(), (ascii.left(n - 3) + chinese + "1").toStdString()) << "an input method's text";

            Retype(box, QStringLiteral("P"));
            box->SelectAll();
            QGuiApplication::clipboard()->setText(ascii.left(n) + "P");
            TInputRouter::Key('V', {ssCtrl});
            EXPECT_EQ(shown(), ascii.left(n).toStdString()) << "a paste over the text that ends as the text does";

            box->SelectAll();
            QGuiApplication::clipboard()->setText(ascii.left(n - 4) + "\t" + chinese + "\r\n2");
            TInputRouter::Key('V', {ssCtrl});
            EXPECT_EQ(shown(), (ascii.left(n - 4) + " " + chinese).toStdString()) << "a paste of two lines with a tab";

            // What the box shows, in the processor's code page and filled up to the field.
            std::string field = os::UnicodeToAnsi(box->Text().toStdU16String());
            field.append(row.field - std::min(row.field, field.size()), row.pad);
            row.ok();
            EXPECT_EQ(row.sent(host), field) << "what the box showed is not what went to the processor";
        });
    }
}

}  // namespace
