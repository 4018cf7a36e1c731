/*
 * The main editor window builds a DeviceSession around itself, which holds the link, the language
 * texts and the device model. It then reads its form, and FormCreate brings everything up in
 * order: the single-instance check, the session defaults, the eight curve plots, the English
 * captions, the first page refresh, auto-connect, the compressor plot and the socket settings.
 * Menu and button handlers either forward to the session or open a dialog through ShowDialogModal.
 * ApplyLanguage finds controls by name and sets each published Caption from a language key.
 * SelectLanguage changes the session's language and calls ApplyLanguage again. The destructor
 * tears down in a fixed order: link, guard, dialog host, plots, then controls.
 */
#include "mainwindow/FMain.h"

#include "curves/LMyFFTDrawPhase.h"
#include "curves/LProgressBar.h"
#include "curves/MyPEQAllpass.h"
#include "curves/Plot.h"
#include "device/GlobalConstants.h"
#include "dialogs/FAbout.h"
#include "dialogs/FChNameList.h"
#include "dialogs/FCopy.h"
#include "dialogs/FExit.h"
#include "dialogs/FFactory.h"
#include "dialogs/FHidData.h"
#include "dialogs/FLinkSel.h"
#include "dialogs/FLockSetup.h"
#include "dialogs/FMemo.h"
#include "dialogs/FNetworkSetup.h"
#include "dialogs/FRecallPreset.h"
#include "dialogs/FRs232Code.h"
#include "dialogs/FRs232CodeEnglish.h"
#include "dialogs/FStorePreset.h"
#include "dialogs/FTest.h"
#include "mainwindow/DeviceSession.h"
#include "mainwindow/LinkTexts.h"
#include "mainwindow/MainLayout.h"
#include "pages/ChannelPageHandlers.h"
#include "platform/net/SingleInstance.h"
#include "platform/runtime/ClassBuilder.h"
#include "platform/runtime/Timer.h"
#include "platform/runtime/TypInfo.h"
#include "platform/ui/Application.h"
#include "platform/ui/Edit.h"
#include "platform/ui/GroupBox.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Menus.h"
#include "platform/ui/OpenDialog.h"
#include "platform/ui/PaintBox.h"
#include "platform/ui/Panel.h"
#include "platform/ui/RadioButton.h"
#include "platform/ui/Shape.h"
#include "plotlib/plot/iXYPlot.h"
#include "widgets/graphics/AdvSmoothSplashScreen.h"
#include "widgets/graphics/AdvTrackBar.h"
#include "widgets/graphics/CurvyEdit.h"
#include "widgets/skinned/RzBmpBtn.h"
#include "widgets/skinned/RzCmboBx.h"
#include "widgets/skinned/RzGroupBox.h"
#include "widgets/skinned/RzPanel.h"
#include "widgets/skinned/RzShapeButton.h"
#include "widgets/skinned/VrButtons.h"
#include "widgets/skinned/VrDemoButton.h"

#include <cstdio>

TfmMain *fmMain = nullptr;

namespace {

// Every class the form definition holds, so that the program links them and the reader finds them.
[[maybe_unused]] const TClassInfo *const FormClasses[] = {
    &TRzGroupBox::StaticClass(),
    &TPanel::StaticClass(),
    &TShape::StaticClass(),
    &TLabel::StaticClass(),
    &TImage::StaticClass(),
    &TPaintBox::StaticClass(),
    &TAdvTrackBar::StaticClass(),
    &TCurvyEdit::StaticClass(),
    &TRzBmpButton::StaticClass(),
    &TVrDemoButton::StaticClass(),
    &TVrPowerButton::StaticClass(),
    &TRzComboBox::StaticClass(),
    &LMyFFTDrawPhase::StaticClass(),
    &TMyPEQAllpass::StaticClass(),
    &LProgressBar::StaticClass(),
    &TiXYPlot::StaticClass(),
    &TTimer::StaticClass(),
    &TRzPanel::StaticClass(),
    &TAdvSmoothSplashScreen::StaticClass(),
    &TRzShapeButton::StaticClass(),
};

}  // namespace

// Each Field pairs a name in the form definition with a member pointer, and each Handler pairs an
// event name with a method; a name must match the form definition exactly to be bound.
T_IMPLEMENT_CLASS(TfmMain)
{
    using C = TfmMain;
    b.Field("rzgFunction", &C::rzgFunction);
    b.Field("rzbMenuGain", &C::rzbMenuGain);
    b.Field("rzbMenuComp", &C::rzbMenuComp);
    b.Field("rzbMenuDelay", &C::rzbMenuDelay);
    b.Field("rzbMenuMatrix", &C::rzbMenuMatrix);
    b.Field("rzbMenuInA", &C::rzbMenuInA);
    b.Field("rzbMenuOut4", &C::rzbMenuOut4);
    b.Field("lbShowIdNumber", &C::lbShowIdNumber);
    b.Field("lbStatus", &C::lbStatus);
    b.Field("rzbMenuLink", &C::rzbMenuLink);
    b.Field("rzgMain", &C::rzgMain);
    b.Field("rzgPreset", &C::rzgPreset);
    b.Field("lPstNum", &C::lPstNum);
    b.Field("lbPstNum", &C::lbPstNum);
    b.Field("lPstName", &C::lPstName);
    b.Field("lbPstName", &C::lbPstName);
    b.Field("bStore", &C::bStore);
    b.Field("bRecall", &C::bRecall);
    b.Field("MainMenu", &C::MainMenu);
    b.Field("NetworkSetup", &C::NetworkSetup);
    b.Field("ChineseSimplified", &C::ChineseSimplified);
    b.Field("ChineseTraditional", &C::ChineseTraditional);
    b.Field("English", &C::English);
    b.Field("odOpenPreset", &C::odOpenPreset);
    b.Field("sdSavePreset", &C::sdSavePreset);
    b.Field("odOpenUnit", &C::odOpenUnit);
    b.Field("sdSaveUnit", &C::sdSaveUnit);
    b.Handler("FormCreate", &C::FormCreate);
    b.Handler("FormClose", &C::FormClose);
    b.Handler("FormResize", &C::FormResize);
    b.Handler("OpenClick", &C::OpenClick);
    b.Handler("SaveClick", &C::SaveClick);
    b.Handler("UploadClick", &C::UploadClick);
    b.Handler("DownloadClick", &C::DownloadClick);
    b.Handler("FactoryDefaultClick", &C::FactoryDefaultClick);
    b.Handler("ExitClick", &C::ExitClick);
    b.Handler("LinkClick", &C::LinkClick);
    b.Handler("LockClick", &C::LockClick);
    b.Handler("LockSetupClick", &C::LockSetupClick);
    b.Handler("NetworkSetupClick", &C::NetworkSetupClick);
    b.Handler("TestToneClick", &C::TestToneClick);
    b.Handler("ChNameListClick", &C::ChNameListClick);
    b.Handler("Rs232CodeClick", &C::Rs232CodeClick);
    b.Handler("MemoShowClick", &C::MemoShowClick);
    b.Handler("HidDataClick", &C::HidDataClick);
    b.Handler("AboutClick", &C::AboutClick);
    b.Handler("ConnectedClick", &C::ConnectedClick);
    b.Handler("SettingIDClick", &C::SettingIDClick);
    b.Handler("BlockDiagramClick", &C::BlockDiagramClick);
    b.Handler("ConnectHelpClick", &C::ConnectHelpClick);
    b.Handler("ChineseSimplifiedClick", &C::ChineseSimplifiedClick);
    b.Handler("EnglishClick", &C::EnglishClick);
    b.Handler("rzbMenuLinkClick", &C::rzbMenuLinkClick);
    b.Handler("bStoreClick", &C::bStoreClick);
    b.Handler("bRecallClick", &C::bRecallClick);
    // The channel pages' handlers, the Copy menu entry's among them.
    DescribeChannelPageHandlers(b, &C::pages_);
}

namespace {

// The window's size at start, outside: the size its layout is made for.
constexpr int StartWidth = 1118;
constexpr int StartHeight = 720;
// The preset bar's top at the start size; FormCreate moves rzgPreset here after setting the
// bounds.
constexpr int PresetBarTop = 626;
// The network setup's edits while they cannot be changed.
constexpr TColor LockedEditColor = static_cast<TColor>(0xC0C0C0);

}  // namespace

// --- Life ------------------------------------------------------------------------------------------

TfmMain::TfmMain(TComponent *AOwner) : TForm(AOwner)
{
    // The dialogs are created after this window and reach it from their construction on.
    SetDialogHost(this);
    // If the session or the form reading throws, the dialog host is cleared before rethrowing, so
    // no dialog is left holding a window that was never built.
    try {
        session_ = std::make_unique<DeviceSession>(*this);
        // The band tables fire their change handler while the form is read: with no drag handle
        // set (-1) the pages would take it for a user's edit. FormCreate sets -1.
        pages_.SetDragHandle(0);
        InitializeForm();
    } catch (...) {
        SetDialogHost(nullptr);
        throw;
    }
}

TfmMain::~TfmMain()
{
    // The link goes before any control it shows its state on.
    session_.reset();
    // The guard's OnActivate lambda captures this, so the guard goes while the window is still
    // whole.
    instance_.reset();
    SetDialogHost(nullptr);
    // The curve models draw on their plots: they go before the controls.
    for (auto &plot : plots_)
        plot.reset();
    // The controls go before the pages: one going away may still fire an event into them.
    DestroyComponents();
}

Plot *TfmMain::GetPlot(int index) const
{
    // Any index outside 0..PlotCount-1, for example -1 or 8, gives null. A slot that CreatePlots
    // never filled also gives null, because it stopped at a missing control.
    return index >= 0 && index < PlotCount ? plots_[static_cast<std::size_t>(index)].get() : nullptr;
}

// Slot order follows the names: 6 is the Gain page's input curve and 7 its output curve, which
// FormCreate draws on. The first missing or wrongly typed control returns false, and the slots
// before it stay filled.
bool TfmMain::CreatePlots()
{
    const char *plots[PlotCount] = {"fftDrawInA",  "fftDrawInB",  "fftDrawOut1",   "fftDrawOut2",
                                    "fftDrawOut3", "fftDrawOut4", "fftDrawGainIn", "fftDrawGainOut"};
    for (int i = 0; i < PlotCount; ++i) {
        auto *control = dynamic_cast<LMyFFTDrawPhase *>(FindComponent(QString::fromLatin1(plots[i])));
        if (!control)
            return false;
        plots_[static_cast<std::size_t>(i)] = std::make_unique<Plot>(control);
    }
    // This loop is reached only when all eight slots are filled, since a null slot would be
    // dereferenced here.
    for (auto &plot : plots_)
        plot->SetPhaseMode(false);
    return true;
}

// The compressor curve is three points on the line y = x, from 20 down to -100. The knee channel
// gets a single point just beside it.
bool TfmMain::PutCompressorPoints()
{
    auto *plot = dynamic_cast<TiXYPlot *>(FindComponent(QStringLiteral("ipComp")));
    if (!plot)
        return false;
    // The plot's design has two channels: the curve and the knee marker.
    while (plot->ChannelCount() < 2)
        plot->AddChannel();
    TiXYPlotChannel *curve = plot->GetChannel(0);
    curve->AddXY(20, 20);
    curve->AddXY(-10, -10);
    curve->AddXY(-100, -100);
    // One point draws no trace: the knee shows as its marker.
    plot->GetChannel(1)->SetMarkersVisible(true);
    plot->GetChannel(1)->AddXY(20.4, 19.8);
    return true;
}

void TfmMain::SetControlsUpdating(int value)
{
    session_->SetControlsUpdating(value);
}

void TfmMain::FormCreate(TObject *)
{
    TForm::SetCaption(OfflineCaption());
    SetHint(ProductTitleText());

    // On the second copy the guard has already signalled the first copy to come forward. This copy
    // finishes FormCreate but never shows.
    if (AnotherEditorRuns()) {
        // Creation goes on; the message loop ends before it shows anything.
        Application->SetShowMainForm(false);
        Application->Terminate();
    }

    // The session defaults are step 5, device id 1 and compressor channel 2; ApplyLanguage later
    // titles the compressor page as Out 2 - 1 = Out 1.
    session_->SetStepValue(5);
    session_->SetDeviceId(1);
    // A USB device found before the form was read has no word on the window yet.
    session_->ShowHidStatus();
    // The pages start on the Gain page.
    pages_.SetDragHandle(-1);
    session_->SetSelectedCompChannel(2);

    for (const char *group : {"rzgFftInA", "rzgParamGain"})
        if (auto *box = dynamic_cast<TControl *>(FindComponent(QString::fromLatin1(group))))
            box->SetVisible(true);
    // The window is forced back to the size the layout is made for, whatever the form definition
    // held, and no extra height is carried.
    SetBounds(Left(), Top(), StartWidth, StartHeight);
    rzgPreset->SetTop(PresetBarTop);
    ExtraHeight = 0;

    // If a plot is missing, FormCreate stops here, leaving no captions applied, no first refresh
    // and no auto-connect.
    if (!CreatePlots())
        return;

    session_->SetLanguageName(QStringLiteral("English"));
    ChineseSimplified->SetChecked(false);
    ChineseTraditional->SetChecked(false);
    English->SetChecked(true);
    // The menu checks are set before ApplyLanguage, and SelectLanguage later relies on them to
    // skip a language that is already chosen.
    ApplyLanguage();

    // The device model came with the session; the pages show it for the first time.
    Initializing = 1;
    pages_.ResetEqDisplay();
    pages_.RefreshFromModel();
    Initializing = 0;

    for (const char *group : {"rzgFftGain", "rzgParamGain"})
        if (auto *box = dynamic_cast<TControl *>(FindComponent(QString::fromLatin1(group))))
            box->BringToFront();

    // Auto-connect starts before the socket's port and address are set below.
    session_->StartAutoConnect();
    pages_.RefreshGainPageCurves();
    // Slots 6 and 7 are fftDrawGainIn and fftDrawGainOut; they draw channels 0 and 2, each in its
    // entry of ChannelColors.
    plots_[6]->DrawCurve(0, static_cast<TColor>(ChannelColors[0]));
    plots_[7]->DrawCurve(2, static_cast<TColor>(ChannelColors[2]));
    if (!PutCompressorPoints())
        return;

    session_->ClientSocket().SetPort(DeviceSession::NetworkPort);
    session_->ClientSocket().SetAddress(std::string(DefaultIpAddress));
    session_->SetIpAddress(DeviceSession::DefaultDeviceAddress);
    session_->UseFileDialogs({odOpenPreset, sdSavePreset, odOpenUnit, sdSaveUnit});

    NetworkSetup->SetVisible(true);
    // ShareButtonPictures stops at its first missing button, so it comes last, with nothing after
    // it.
    ShareButtonPictures();
}

void TfmMain::FormResize(TObject * /*Sender*/)
{
    // The delay-line callback is passed only once the link selection dialog exists; before that
    // the layout gets an empty function.
    std::function<void(int)> delayLine;
    if (fmLinkSel)
        delayLine = [this](int channel) { pages_.UpdateDelayLine(channel); };
    mainlayout::Apply(*this, Width(), Height(), ExtraHeight, delayLine);
}

// Buttons of one kind take the pictures of one model button; a button missing under its name ends
// the sharing there.
void TfmMain::ShareButtonPictures()
{
    using Picture = void (TRzButtonBitmaps::*)(TBitmap *);
    using Source = TBitmap *(TRzButtonBitmaps::*)() const;
    // A setter and a getter on TRzButtonBitmaps: the button's picture is set from whatever the
    // model's getter returns.
    struct Take {
        Picture set;
        Source from;
    };
    static constexpr Take Down{&TRzButtonBitmaps::SetDown, &TRzButtonBitmaps::Down};
    static constexpr Take Hot{&TRzButtonBitmaps::SetHot, &TRzButtonBitmaps::Hot};
    static constexpr Take StayDown{&TRzButtonBitmaps::SetStayDown, &TRzButtonBitmaps::StayDown};
    // A disabled channel button looks like the page shown.
    static constexpr Take DisabledAsStayDown{&TRzButtonBitmaps::SetDisabled, &TRzButtonBitmaps::StayDown};
    // Each listed picture is copied from the model to the button, in the order given.
    const auto share = [](TRzBmpButton *button, const TRzBmpButton *model, std::initializer_list<Take> takes) {
        for (const Take &take : takes)
            (button->Bitmaps()->*take.set)((model->Bitmaps()->*take.from)());
    };
    // Null when no component has the name or the one found is not a TRzBmpButton.
    const auto find = [this](const QString &name) { return dynamic_cast<TRzBmpButton *>(FindComponent(name)); };

    // Comp also takes Gain's Down picture; Delay and Matrix keep their own.
    share(rzbMenuComp, rzbMenuGain, {Down, Hot, StayDown});
    share(rzbMenuDelay, rzbMenuGain, {Hot, StayDown});
    share(rzbMenuMatrix, rzbMenuGain, {Hot, StayDown});
    // Both input buttons take InA's pictures, InA itself included, with InA's StayDown picture
    // used as their disabled picture.
    for (const char *side : {"A", "B"}) {
        TRzBmpButton *button = find(QStringLiteral("rzbMenuIn") + QLatin1String(side));
        if (!button)
            return;
        share(button, rzbMenuInA, {DisabledAsStayDown, Down, Hot, StayDown});
    }
    // There are 16 matrix buttons, rows A to D for each of Out 1 to 4. The first one found becomes
    // the model, and the other 15 take its pictures.
    TRzBmpButton *matrixModel = nullptr;
    for (int n = 1; n <= 4; ++n) {
        TRzBmpButton *out = find(QStringLiteral("rzbMenuOut%1").arg(n));
        // A missing output button ends the sharing, so the later outputs and their matrix buttons
        // keep their own pictures.
        if (!out)
            return;
        // Out 4 keeps its own pictures.
        if (n < 4)
            share(out, rzbMenuInA, {DisabledAsStayDown, Down, Hot, StayDown});
        for (const char *row : {"A", "B", "C", "D"}) {
            TRzBmpButton *matrix = find(QStringLiteral("rzb%1MatrixOut%2").arg(QLatin1String(row)).arg(n));
            if (!matrix)
                return;
            if (!matrixModel)
                matrixModel = matrix;  // rzbAMatrixOut1, the first one looked up
            else
                share(matrix, matrixModel, {Down, Hot, StayDown});
        }
    }
}

void TfmMain::FormClose(TObject *, TCloseAction &Action)
{
    // The exit box is shown modeless on every close request, before the session decides.
    if (fmExit)
        fmExit->Show();
    // When the session refuses, caNone keeps the window open and the transports stay up.
    if (!session_->IsCloseAllowed()) {
        Action = caNone;
        return;
    }
    // Closing the main window ends the program; the link closes first.
    session_->CloseAllTransports();
}

// --- Single instance -------------------------------------------------------------------------------

bool TfmMain::AnotherEditorRuns()
{
    // Claim has three outcomes. AlreadyRunning drops the guard and reports true. Unguarded logs
    // the error and drops the guard, and the editor runs on. First keeps the guard, so another
    // copy can bring this window forward through OnActivate.
    instance_ = std::make_unique<net::SingleInstance>(InstanceName);
    instance_->OnActivate = [this] { ComeForward(); };
    switch (instance_->Claim()) {
    case net::SingleInstance::Outcome::AlreadyRunning: instance_.reset(); return true;
    case net::SingleInstance::Outcome::Unguarded:
        std::fprintf(stderr, "%s: runs without the single-instance guard: %s\n", ProductTitle.data(),
                     instance_->Error().c_str());
        instance_.reset();
        return false;
    case net::SingleInstance::Outcome::First: return false;
    }
    // Reached only when Claim returns a value outside the three cases.
    return false;
}

void TfmMain::ComeForward()
{
    BringToForeground();
}

// --- Menu ------------------------------------------------------------------------------------------

void TfmMain::ShowDialogModal(TCustomForm *dialog)
{
    // A dialog not created yet is ignored.
    if (!dialog)
        return;
    // A window shown already (the exit box after a close request) only comes forward.
    if (dialog->Visible())
        dialog->BringToForeground();
    else
        dialog->ShowModal();
}

void TfmMain::OpenClick(TObject *)
{
    session_->OpenPresetFile();
}

void TfmMain::SaveClick(TObject *)
{
    session_->SavePresetFile();
}

void TfmMain::UploadClick(TObject *)
{
    session_->UploadAllPresets();
}

void TfmMain::DownloadClick(TObject *)
{
    session_->DownloadAllPresets();
}

void TfmMain::FactoryDefaultClick(TObject *)
{
    // A factory reset is offered only while connected; otherwise an information message asks for a
    // connection first.
    if (session_->IsConnected())
        ShowDialogModal(fmFactory);
    else
        ShowInformation(GetLangText(QStringLiteral("SID_INFO_CON_FIRST")));
}

void TfmMain::ExitClick(TObject *)
{
    ShowDialogModal(fmExit);
}

void TfmMain::LinkClick(TObject *)
{
    ShowDialogModal(fmLinkSel);
}

// The Lock and Lock Setup entries open the same dialog.
void TfmMain::LockClick(TObject *)
{
    ShowDialogModal(fmLockSetup);
}

void TfmMain::LockSetupClick(TObject *)
{
    ShowDialogModal(fmLockSetup);
}

void TfmMain::NetworkSetupClick(TObject *)
{
    if (!fmNetworkSetup)
        return;
    // Online is read from the link button's caption, which ApplyLanguage sets to the SID_ONLINE or
    // SID_OFFLINE text of the current language.
    const bool online = rzbMenuLink->Caption() == GetLangText(QStringLiteral("SID_ONLINE"));
    for (TControl *choice : std::initializer_list<TControl *>{
             fmNetworkSetup->gbIpSetting, fmNetworkSetup->rbManualSetting, fmNetworkSetup->rbAutoSetting})
        choice->SetEnabled(!online);
    // The address and id edits can be changed only offline and with manual setting chosen;
    // otherwise they are disabled and greyed.
    const bool editable = !fmNetworkSetup->rbAutoSetting->Checked() && !online;
    for (TEdit *edit : {fmNetworkSetup->edIp1, fmNetworkSetup->edIp2, fmNetworkSetup->edIp3, fmNetworkSetup->edIp4,
                        fmNetworkSetup->edId}) {
        edit->SetEnabled(editable);
        edit->SetColor(editable ? clWindow : LockedEditColor);
    }
    ShowDialogModal(fmNetworkSetup);
}

void TfmMain::TestToneClick(TObject *)
{
    ShowDialogModal(fmTest);
}

void TfmMain::ChNameListClick(TObject *)
{
    ShowDialogModal(fmChNameList);
}

void TfmMain::Rs232CodeClick(TObject *)
{
    // Only the name "English" picks the English code list; any other name, "ChineseGB" among them,
    // picks the other dialog.
    const bool english = session_->GetLanguageName() == QLatin1String("English");
    if (english)
        ShowDialogModal(fmRs232CodeEnglish);
    else
        ShowDialogModal(fmRs232Code);
}

void TfmMain::MemoShowClick(TObject *)
{
    // The memo and the traffic data window open modeless.
    if (fmMemo)
        fmMemo->Show();
}

void TfmMain::HidDataClick(TObject *)
{
    if (fmHidData)
        fmHidData->Show();
}

void TfmMain::AboutClick(TObject *)
{
    ShowDialogModal(fmAbout);
}

void TfmMain::ConnectedClick(TObject *)
{
    // The menu entry goes through the link button's own Click, so both start the same path into
    // the session.
    rzbMenuLink->Click();
}

void TfmMain::SettingIDClick(TObject *) {}

void TfmMain::BlockDiagramClick(TObject *) {}

void TfmMain::ConnectHelpClick(TObject *) {}

void TfmMain::rzbMenuLinkClick(TObject *)
{
    session_->rzbMenuLinkClick();
}

void TfmMain::bStoreClick(TObject *)
{
    // Store and recall each open their own dialog. Each relabels its preset selection label every
    // time before showing it.
    if (!fmStorePreset)
        return;
    fmStorePreset->lPresetSelect->SetCaption(QStringLiteral("Store Preset"));
    ShowDialogModal(fmStorePreset);
}

void TfmMain::bRecallClick(TObject *)
{
    if (!fmRecallPreset)
        return;
    fmRecallPreset->lPresetSelect->SetCaption(QStringLiteral("Recall Preset"));
    ShowDialogModal(fmRecallPreset);
}

// --- Language --------------------------------------------------------------------------------------

QString TfmMain::GetLangText(const QString &key) const
{
    return session_->GetLangText(key);
}

void TfmMain::ApplyLanguage()
{
    // Online decides two keys below: Connect or Disconnect for the menu entry, and Online or
    // Offline for the link button.
    const bool online = session_->IsOnline();
    // Captions in the order they are set; the memo and traffic entries and the lines keep theirs.
    struct Caption {
        const char *control;
        const char *key;
    };
    const Caption captions[] = {
        {"File", "SID_FILE"},
        {"Open", "SID_OPEN"},
        {"Save", "SID_SAVE"},
        {"Upload", "SID_UPLOAD"},
        {"Download", "SID_DOWNLOAD"},
        {"FactoryDefault", "SID_RETRUN_FACTORY"},
        {"Exit", "SID_EXIT"},
        {"BlockDiagram", "SID_BLOCK"},
        {"Connected", online ? "SID_DISCONNECT" : "SID_CONNECT"},
        {"Connect", "SID_CONNECT"},
        {"ConnectHelp", "SID_CONNECT_HELP"},
        {"Lock", "SID_LOCK"},
        {"LockSetup", "SID_LOCK_SETUP"},
        {"SettingID", "SID_SET_ID"},
        {"NetworkSetup", "SID_SET_NETWORK"},
        {"TestTone", "SID_TEST_TONE"},
        {"Link", "SID_LINK"},
        {"Copy", "SID_COPY"},
        {"ChNameList", "SID_CH_NAME_LIST"},
        {"LanguageSel", "SID_LANGUAGE"},
        {"ChineseSimplified", "SID_CHINESE_SIMPLIFIED"},
        {"ChineseTraditional", "SID_CHINESE_TRODITIONAL"},
        {"English", "SID_ENGLISH"},
        {"Help", "SID_HELP"},
        {"Rs232Code", "SID_RS232_CODE"},
        {"About", "SID_ABOUT"},
        {"rzbMenuLink", online ? "SID_ONLINE" : "SID_OFFLINE"},
        {"lPstNum", "SID_PST_NUM"},
        {"lPstName", "SID_PST_NAME"},
        {"bStore", "SID_BT_STORE"},
        {"bRecall", "SID_BT_RECALL"},
    };
    // A control missing under its name ends the update there.
    const auto setCaption = [this](const QString &name, const char *key) {
        TComponent *control = FindComponent(name);
        // A component without a published Caption counts as missing and ends the update.
        if (!control || !IsPublishedProp(control, QStringLiteral("Caption")))
            return false;
        SetStrProp(control, QStringLiteral("Caption"), GetLangText(QString::fromLatin1(key)));
        return true;
    };
    // A polarity button reads what its state is.
    const auto setPolarity = [&](const QString &name) {
        auto *button = dynamic_cast<TRzBmpButton *>(FindComponent(name));
        // A missing control or one that is not a TRzBmpButton fails. Otherwise the key follows
        // whether the button is down.
        return button && setCaption(name, button->Down() ? "SID_PHASE_ON" : "SID_PHASE_OFF");
    };
    // The first control that fails leaves it and every control after it with its old caption.
    for (const Caption &caption : captions)
        if (!setCaption(QString::fromLatin1(caption.control), caption.key))
            return;

    // Two inputs then four outputs, so index 2 and up are the outputs Out1 to Out4.
    const QStringList suffixes = {"InA", "InB", "Out1", "Out2", "Out3", "Out4"};
    // The Gain page's channel columns.
    for (const QString &suffix : suffixes)
        if (!setCaption("rzbMuteBackup" + suffix, "SID_MUTE") || !setPolarity("rzbPhaseBackup" + suffix))
            return;

    // Page headings.
    const Caption headings[] = {
        {"lbGainInput", "SID_IN"},          {"lbGainOutput", "SID_OUT"},       {"lbDelayInput", "SID_IN"},
        {"lbDelayOutput", "SID_OUT"},       {"lbDelayUnit", "SID_DELAY_UNIT"}, {"lbFftDelayIn", "SID_IN_DELAY"},
        {"lbFftDelayOut", "SID_OUT_DELAY"}, {"rzbUnit0", "SID_UNIT_MS"},       {"rzbUnit1", "SID_UNIT_M"},
        {"rzbUnit2", "SID_UNIT_FT"},        {"lbFftGainIn", "SID_IN"},         {"lbFftGainOut", "SID_OUT"},
    };
    for (const Caption &caption : headings)
        if (!setCaption(QString::fromLatin1(caption.control), caption.key))
            return;

    // Each channel page; the polarity button (rzbPhase) comes fourth, the compressor labels only
    // on the outputs, the band table last.
    const Caption pageCaptions[] = {
        {"lbFftParam", "SID_PARAM_KEY"},
        {"lbGain", "SID_GAIN"},
        {"rzbMute", "SID_MUTE"},
        {"rzbPhase", nullptr},
        {"lbEqParam", "SID_EQ_PARAM"},
        {"lbEqFreq", "SID_EQ_FREQ"},
        {"lbEqBw", "SID_EQ_BW"},
        {"lbEqGain", "SID_EQ_GAIN"},
        {"lbEq", "SID_EQ_PARAM_TITLE"},
        {"lbLowCutFreq", "SID_HPF"},
        {"lbLowCutSlop", "SID_HLP_SLOP"},
        {"rzbLowCutBypass", "SID_HLP_BYPASS"},
        {"lbHighCutFreq", "SID_LPF"},
        {"lbHighCutSlop", "SID_HLP_SLOP"},
        {"rzbHighCutBypass", "SID_HLP_BYPASS"},
        {"vrbEqShowAll", "SID_SHOW_ALL_EQ"},
        {"vrbEqReset", "SID_RESET_EQ"},
        {"vrbEqBypass", "SID_BYPASS_EQ"},
    };
    const Caption compressorCaptions[] = {
        {"lbCompRatio", "SID_COMP_RATIO"},
        {"lbCompThreshold", "SID_COMP_THRESHOLD"},
        {"lbCompAttack", "SID_COMP_ATTACK"},
        {"lbCompRelease", "SID_COMP_RELEASE"},
    };
    // Each of the six channels gets the 18 page captions with its suffix appended, for example
    // lbGainOut2. The entry with no key goes through setPolarity.
    for (int channel = 0; channel < 6; ++channel) {
        const QString &suffix = suffixes[channel];
        for (const Caption &caption : pageCaptions) {
            const QString name = QString::fromLatin1(caption.control) + suffix;
            if (caption.key ? !setCaption(name, caption.key) : !setPolarity(name))
                return;
        }
        // Only channels 2 to 5 have compressor labels.
        if (channel >= 2)
            for (const Caption &caption : compressorCaptions)
                if (!setCaption(QString::fromLatin1(caption.control) + suffix, caption.key))
                    return;
        auto *table = dynamic_cast<TMyPEQAllpass *>(FindComponent("peqPeq" + suffix));
        if (!table)
            return;
        // Types 0 to 6 read the keys SID_EQ_TYPE0 to SID_EQ_TYPE6. ChangeLanguage then runs after
        // every string is set.
        for (int type = 0; type < 7; ++type)
            table->SetEqTypeString(GetLangText(QStringLiteral("SID_EQ_TYPE%1").arg(type)), type);
        table->SetBypassString(GetLangText(QStringLiteral("SID_EQ_BYPASS")));
        table->ChangeLanguage();
    }

    // The compressor page's title names the output it shows.
    auto *title = dynamic_cast<TLabel *>(FindComponent(QStringLiteral("lbCompName")));
    if (!title)
        return;
    // With the selected compressor channel at 2, as FormCreate sets it, the title reads "Out 1  "
    // followed by the compressor text.
    title->SetCaption(QStringLiteral("Out %1  ").arg(session_->GetSelectedCompChannel() - 1) +
                      GetLangText(QStringLiteral("SID_COMP")));
}

void TfmMain::ChineseSimplifiedClick(TObject *Sender)
{
    SelectLanguage(Sender);
}

void TfmMain::EnglishClick(TObject *Sender)
{
    SelectLanguage(Sender);
}

// The language is chosen by the entry's Tag, so both click handlers share this path. Tag 1 and any
// unknown Tag do nothing.
void TfmMain::SelectLanguage(TObject *Sender)
{
    auto *entry = dynamic_cast<TMenuItem *>(Sender);
    if (!entry)
        return;
    // The entries of the language menu by Tag; Tag 1 (traditional Chinese) has no table.
    struct Language {
        int tag;
        const char *name;
        // This member pointer picks out which menu entry the chosen language checks.
        TMenuItem *TfmMain::*item;
    };
    static constexpr Language Languages[] = {
        {0, "ChineseGB", &TfmMain::ChineseSimplified},
        {2, "English", &TfmMain::English},
    };
    const Language *chosen = nullptr;
    for (const Language &language : Languages)
        if (language.tag == entry->Tag())
            chosen = &language;
    if (!chosen)
        return;
    // The session's language name is set even when the entry is already checked; only the caption
    // update is skipped then.
    session_->SetLanguageName(QString::fromLatin1(chosen->name));
    TMenuItem *item = this->*chosen->item;
    if (item->Checked())
        return;
    // Exactly one of the three entries stays checked, and the traditional entry is always cleared
    // here.
    for (TMenuItem *other : {ChineseSimplified, ChineseTraditional, English})
        other->SetChecked(other == item);
    ApplyLanguage();
    // Only the InA band table is repainted after the change.
    if (auto *table = dynamic_cast<TControl *>(FindComponent(QStringLiteral("peqPeqInA"))))
        table->Repaint();
}
