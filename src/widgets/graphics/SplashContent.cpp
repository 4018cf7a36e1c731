/*
 * Registers the published properties and defaults of the five splash content classes with the
 * class builder, and implements their constructors, change notices and Assign copies. Each class
 * owns its fonts, picture and nested objects through unique_ptr, and its setters and Assign copy
 * into those owned objects rather than keeping the source's pointer. Change reports run upward: a
 * heading's text change reaches its program info block through HeadingChanged, and a top-layer
 * text, font included, asks its owning splash component to repaint.
 */
#include "widgets/graphics/SplashContent.h"

#include "platform/runtime/ClassBuilder.h"
#include "widgets/graphics/AdvSmoothSplashScreen.h"

// The defaults repeat the member initializers in the header. ColorStart, ColorEnd, OpacityStart
// and OpacityEnd read and write FStartColor, FEndColor, FStartOpacity and FEndOpacity. Defaults
// are per class, so the version heading's PosX of 80, set in the TBasicProgramInfo constructor,
// differs from the registered 10.
T_IMPLEMENT_CLASS(TSplashHeadingText)
{
    using C = TSplashHeadingText;
    b.Int("Angle", &C::Angle, &C::SetAngle).Default(0);
    b.Str("Text", &C::Text, &C::SetText);
    b.Object("Font", &C::Font, &C::SetFont);
    b.Enum("Location", &C::Location, &C::SetLocation, ItemLocationNames).Default(ilTopLeft);
    b.Int("PosX", &C::PosX, &C::SetPosX).Default(10);
    b.Int("PosY", &C::PosY, &C::SetPosY).Default(100);
    b.Enum("HatchStyle", &C::HatchStyle, &C::SetHatchStyle, HatchStyleNames).Default(HatchStyleHorizontal);
    b.Object("Picture", &C::Picture, &C::SetPicture);
    b.Color("ColorStart", &C::ColorStart, &C::SetColorStart).Default(clBlack);
    b.Color("ColorEnd", &C::ColorEnd, &C::SetColorEnd).Default(clNone);
    b.Int("OpacityStart", &C::OpacityStart, &C::SetOpacityStart).Default(255);
    b.Int("OpacityEnd", &C::OpacityEnd, &C::SetOpacityEnd).Default(255);
    b.Enum("GradientType", &C::GradientType, &C::SetGradientType, AdvGradientTypeNames).Default(gtVertical);
    b.Event("OnChange", &C::OnChange);
}

T_IMPLEMENT_CLASS(TBasicProgramInfo)
{
    using C = TBasicProgramInfo;
    b.Bool("AutoLoad", &C::AutoLoad, &C::SetAutoLoad).Default(true);
    b.Object("ProgramName", &C::ProgramName, &C::SetProgramName);
    b.Object("ProgramVersion", &C::ProgramVersion, &C::SetProgramVersion);
    b.Str("CopyRight", &C::CopyRight, &C::SetCopyRight);
    b.Object("CopyRightFont", &C::CopyRightFont, &C::SetCopyRightFont);
    b.Enum("CopyRightLocation", &C::CopyRightLocation, &C::SetCopyRightLocation, ItemLocationNames).Default(ilTopLeft);
    b.Int("CopyRightPosX", &C::CopyRightPosX, &C::SetCopyRightPosX).Default(10);
    b.Int("CopyRightPosY", &C::CopyRightPosY, &C::SetCopyRightPosY).Default(130);
    b.Event("OnChange", &C::OnChange);
}

T_IMPLEMENT_CLASS(TListItemsRect)
{
    using C = TListItemsRect;
    // With these defaults GetRect returns (30, 150, 330, 350), the right edge being 30 + 300 and
    // the bottom 150 + 200.
    b.Int("Left", &C::Left, &C::SetLeft).Default(30);
    b.Int("Top", &C::Top, &C::SetTop).Default(150);
    b.Int("Width", &C::Width, &C::SetWidth).Default(300);
    b.Int("Height", &C::Height, &C::SetHeight).Default(200);
    b.Event("OnChange", &C::OnChange);
}

T_IMPLEMENT_CLASS(TSplashListItemsSettings)
{
    using C = TSplashListItemsSettings;
    b.Object("Rect", &C::Rect, &C::SetRect);
    b.Int("Space", &C::Space, &C::SetSpace).Default(8);
    b.Object("HTMLFont", &C::HTMLFont, &C::SetHTMLFont);
    b.Color("HTMLURLColor", &C::HTMLURLColor, &C::SetHTMLURLColor).Default(clBlue);
    b.Color("HTMLShadowColor", &C::HTMLShadowColor, &C::SetHTMLShadowColor).Default(clGray);
    b.Int("HTMLShadowOffset", &C::HTMLShadowOffset, &C::SetHTMLShadowOffset).Default(5);
    b.Event("OnChange", &C::OnChange);
}

T_IMPLEMENT_CLASS(TAdvSplashHTMLText)
{
    using C = TAdvSplashHTMLText;
    b.Str("Text", &C::Text, &C::SetText);
    b.Enum("Location", &C::Location, &C::SetLocation, AdvSmoothSplashScreenLocationNames).Default(cpCenterLeft);
    b.Int("Top", &C::Top, &C::SetTop).Default(0);
    b.Int("Left", &C::Left, &C::SetLeft).Default(0);
    b.Color("URLColor", &C::URLColor, &C::SetURLColor).Default(clBlue);
    b.Color("ShadowColor", &C::ShadowColor, &C::SetShadowColor).Default(clGray);
    b.Int("ShadowOffset", &C::ShadowOffset, &C::SetShadowOffset).Default(5);
    b.Object("Font", &C::Font, &C::SetFont);
    b.Event("OnChange", &C::OnChange);
}

// ---- TSplashHeadingText ----------------------------------------------------------------------------

TSplashHeadingText::TSplashHeadingText()
    : FPicture(std::make_unique<TAdvGDIPPicture>()), FFont(std::make_unique<TFont>())
{
    FFont->SetName(QStringLiteral("Tahoma"));
}

TSplashHeadingText::~TSplashHeadingText() = default;

void TSplashHeadingText::SetText(const QString &value)
{
    // The equality check keeps OnChange quiet when the stream or a caller writes the text the
    // heading already has. No other setter of this class fires OnChange.
    if (FText == value)
        return;
    FText = value;
    if (OnChange)
        OnChange(this);
}

void TSplashHeadingText::SetPicture(TAdvGDIPPicture *value)
{
    // Passing the heading's own picture is skipped so it is never assigned onto itself. Otherwise
    // the owned picture copies from value, the caller keeps value, and no OnChange fires.
    if (value != FPicture.get())
        FPicture->Assign(value);
}

void TSplashHeadingText::Assign(TPersistent *Source)
{
    // Copies every published value but neither copies nor fires OnChange. A heading inside
    // TBasicProgramInfo therefore keeps its link to HeadingChanged after being assigned.
    auto *other = dynamic_cast<TSplashHeadingText *>(Source);
    if (!other) {
        TPersistent::Assign(Source);
        return;
    }
    FAngle = other->FAngle;
    FFont->Assign(other->FFont.get());
    FLocation = other->FLocation;
    FPosX = other->FPosX;
    FPosY = other->FPosY;
    FHatchStyle = other->FHatchStyle;
    FPicture->Assign(other->FPicture.get());
    FStartColor = other->FStartColor;
    FEndColor = other->FEndColor;
    FStartOpacity = other->FStartOpacity;
    FEndOpacity = other->FEndOpacity;
    FGradientType = other->FGradientType;
    FText = other->FText;
}

// ---- TBasicProgramInfo -----------------------------------------------------------------------------

TBasicProgramInfo::TBasicProgramInfo()
    : FCopyRightFont(std::make_unique<TFont>()), FProgramName(std::make_unique<TSplashHeadingText>()),
      FProgramVersion(std::make_unique<TSplashHeadingText>())
{
    // The name is 14-point bold at the class default position (10, 100). The version is 14-point
    // without the bold style set, at (80, 100): the same row, to the name's right.
    FProgramName->Font()->SetSize(14);
    FProgramName->Font()->SetStyle(TFontStyles{fsBold});
    FProgramVersion->Font()->SetSize(14);
    FProgramVersion->SetPosX(80);
    FProgramVersion->SetPosY(100);
    // Both headings report to one handler, so the block's OnChange cannot tell which heading
    // changed.
    FProgramName->OnChange = TNotifyEvent(this, &TBasicProgramInfo::HeadingChanged);
    FProgramVersion->OnChange = TNotifyEvent(this, &TBasicProgramInfo::HeadingChanged);
}

TBasicProgramInfo::~TBasicProgramInfo() = default;

void TBasicProgramInfo::HeadingChanged(TObject *)
{
    // The sender passed on is this block, not the heading that changed.
    if (OnChange)
        OnChange(this);
}

void TBasicProgramInfo::Assign(TPersistent *Source)
{
    auto *other = dynamic_cast<TBasicProgramInfo *>(Source);
    if (!other) {
        TPersistent::Assign(Source);
        return;
    }
    FAutoLoad = other->FAutoLoad;
    // Copying into the owned headings, not replacing them, keeps the OnChange hooks set in the
    // constructor in place.
    FProgramName->Assign(other->FProgramName.get());
    FProgramVersion->Assign(other->FProgramVersion.get());
    FCopyRight = other->FCopyRight;
    FCopyRightFont->Assign(other->FCopyRightFont.get());
    FCopyRightLocation = other->FCopyRightLocation;
    FCopyRightPosX = other->FCopyRightPosX;
    FCopyRightPosY = other->FCopyRightPosY;
}

// ---- The list of lines -------------------------------------------------------------------------------

void TListItemsRect::Assign(TPersistent *Source)
{
    auto *other = dynamic_cast<TListItemsRect *>(Source);
    if (!other) {
        TPersistent::Assign(Source);
        return;
    }
    // Plain copies of the four values: nothing is notified and OnChange is not copied.
    FLeft = other->FLeft;
    FTop = other->FTop;
    FWidth = other->FWidth;
    FHeight = other->FHeight;
}

TSplashListItemsSettings::TSplashListItemsSettings()
    : FHTMLFont(std::make_unique<TFont>()), FRect(std::make_unique<TListItemsRect>())
{
    FHTMLFont->SetName(QStringLiteral("Tahoma"));
}

TSplashListItemsSettings::~TSplashListItemsSettings() = default;

void TSplashListItemsSettings::Assign(TPersistent *Source)
{
    auto *other = dynamic_cast<TSplashListItemsSettings *>(Source);
    if (!other) {
        TPersistent::Assign(Source);
        return;
    }
    // The rectangle is copied into the owned one, so a pointer a caller got from Rect() still
    // points at the live rectangle.
    FRect->Assign(other->FRect.get());
    FSpace = other->FSpace;
    FHTMLFont->Assign(other->FHTMLFont.get());
    FHTMLURLColor = other->FHTMLURLColor;
    FHTMLShadowColor = other->FHTMLShadowColor;
    FHTMLShadowOffset = other->FHTMLShadowOffset;
}

// ---- TAdvSplashHTMLText ------------------------------------------------------------------------------

TAdvSplashHTMLText::TAdvSplashHTMLText(TAdvSmoothSplashScreen *owner) : FOwner(owner), FFont(std::make_unique<TFont>())
{
    // Every change the font reports goes through Changed, so editing Font() directly also repaints
    // the owner's window.
    FFont->OnChange = [this](TObject *) { Changed(); };
}

TAdvSplashHTMLText::~TAdvSplashHTMLText()
{
    // Cleared here because FFont is destroyed after this body runs. Anything the font reports
    // while being destroyed then cannot call Changed on this half-destroyed object.
    FFont->OnChange = nullptr;
}

void TAdvSplashHTMLText::Changed()
{
    // Without an owner, changes are only stored.
    if (FOwner)
        FOwner->RepaintWindow();
}

void TAdvSplashHTMLText::Assign(TPersistent *Source)
{
    auto *other = dynamic_cast<TAdvSplashHTMLText *>(Source);
    // Unlike the other classes here, a source of another class is not passed on to
    // TPersistent::Assign. It falls through silently and leaves every value unchanged.
    if (!other)
        return;
    // Fields are written directly rather than through Set, so no repaint happens per field. The
    // closing Changed call repaints for the whole copy, even when no value differed.
    FText = other->FText;
    FLocation = other->FLocation;
    FTop = other->FTop;
    FLeft = other->FLeft;
    FURLColor = other->FURLColor;
    FShadowColor = other->FShadowColor;
    FShadowOffset = other->FShadowOffset;
    FFont->Assign(other->FFont.get());
    Changed();
}
