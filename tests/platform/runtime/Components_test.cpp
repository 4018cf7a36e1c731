// Component model: ownership, names, lookup, notifications, fields bound by name, Assign.

#include "TestComponents.h"

#include "platform/runtime/ClassBuilder.h"
#include "platform/runtime/ClassRegistry.h"
#include "platform/runtime/Exception.h"

#include <gtest/gtest.h>

// A control that describes two of its ancestor's properties anew (one named in other letters) and
// adds one.
class TTestPanel : public TTestControl {
    T_DECLARE_CLASS(TTestPanel, TTestControl)
    using TTestControl::TTestControl;
    int Bevel = 0;
};

// Color gets default clWindow in place of the base's clBtnFace, CAPTION redescribes Caption in
// other letters with a default, and Bevel is new; the ClassInfo test checks the places they take.
T_IMPLEMENT_CLASS(TTestPanel)
{
    b.Color("Color", &TTestPanel::Color, &TTestPanel::Color).Default(clWindow);
    b.Str("CAPTION", &TTestPanel::Caption, &TTestPanel::Caption).Default("Panel");
    b.Int("Bevel", &TTestPanel::Bevel, &TTestPanel::Bevel).Default(2);
}

namespace {

TEST(Component, OwnerDestroysOwnedAndLookupIgnoresCase)
{
    // LiveCount is read before the form's scope so that destroying the form must bring it back to
    // this number, which holds only if both owned controls were freed.
    int before = TTestControl::LiveCount;
    {
        TTestForm form(nullptr);
        auto *a = new TTestControl(&form);
        a->SetName(QStringLiteral("isGainOut3"));
        // A second, unnamed control still counts as a component but cannot be found by name.
        new TTestControl(&form);
        EXPECT_EQ(form.ComponentCount(), 2);
        EXPECT_EQ(form.FindComponent(QStringLiteral("ISGAINOUT3")), a);
        EXPECT_EQ(form.FindComponent(QStringLiteral("isGainOut4")), nullptr);  // a normal outcome
        EXPECT_EQ(form.FindComponent(QString()), nullptr);
        // The lookup answers the control, so a cast to the form's class gives null.
        EXPECT_EQ(dynamic_cast<TTestForm *>(form.FindComponent(QStringLiteral("isGainOut3"))), nullptr);
    }
    EXPECT_EQ(TTestControl::LiveCount, before);
}

// The lookup follows renames, removals and hand-overs between owners; a component handed over
// under a name the new owner already has leaves the name with the first of them.
TEST(Component, LookupFollowsRenamesRemovalsAndHandOvers)
{
    TTestForm form(nullptr), other(nullptr);
    auto *a = new TTestControl(&form);
    a->SetName(QStringLiteral("lbGain"));
    a->SetName(QStringLiteral("lbMute"));
    EXPECT_EQ(form.FindComponent(QStringLiteral("lbGain")), nullptr);
    EXPECT_EQ(form.FindComponent(QStringLiteral("LBMUTE")), a);

    auto *b = new TTestControl(&other);
    b->SetName(QStringLiteral("LbMute"));
    // b is handed from other to form under LbMute, a name a already holds in another case; the
    // name stays with a, and other no longer finds b.
    form.InsertComponent(b);
    EXPECT_EQ(other.FindComponent(QStringLiteral("lbMute")), nullptr);
    EXPECT_EQ(form.FindComponent(QStringLiteral("lbmute")), a);
    // With a removed, b, still named LbMute, becomes the component the lookup finds.
    form.RemoveComponent(a);
    EXPECT_EQ(form.FindComponent(QStringLiteral("lbMute")), b);
    // a loses its name before it goes back in, so it cannot take the name from b again.
    a->SetName(QString());
    form.InsertComponent(a);
    EXPECT_EQ(form.FindComponent(QStringLiteral("lbMute")), b);
    delete b;
    EXPECT_EQ(form.FindComponent(QStringLiteral("lbMute")), nullptr);
}

TEST(Component, NamesAreValidatedAndUniquePerOwner)
{
    TTestForm form(nullptr);
    auto *a = new TTestControl(&form);
    auto *b = new TTestControl(&form);
    a->SetName(QStringLiteral("rzbOK"));
    // Case is ignored when names are checked for uniqueness, so RZBOK clashes with rzbOK; a
    // leading digit is refused as well.
    EXPECT_THROW(b->SetName(QStringLiteral("RZBOK")), EComponentError);
    EXPECT_THROW(b->SetName(QStringLiteral("1abc")), EComponentError);
    a->SetName(QStringLiteral("RZBOK"));  // renaming to another case of itself is allowed
    EXPECT_EQ(a->Name(), QStringLiteral("RZBOK"));
}

TEST(Component, FieldsFollowTheComponentOfTheirName)
{
    TTestForm form(nullptr);
    auto *c = new TTestControl(&form);
    c->SetName(QStringLiteral("lbTitle"));
    // The form's fields named like the component are set when it takes that name and cleared when
    // it is renamed or deleted.
    EXPECT_EQ(form.lbTitle, c);
    c->SetName(QStringLiteral("other"));
    EXPECT_EQ(form.lbTitle, nullptr);
    c->SetName(QStringLiteral("btnOk"));
    EXPECT_EQ(form.btnOk, c);
    delete c;
    EXPECT_EQ(form.btnOk, nullptr);
}

TEST(Component, RemovalIsNotifiedToSiblingsAndFreeNotificationCrossesOwners)
{
    TTestForm form(nullptr);
    auto *a = new TTestControl(&form);
    auto *b = new TTestControl(&form);
    b->Peer = a;
    delete a;  // every component of the same owner hears opRemove
    EXPECT_EQ(b->Peer, nullptr);

    TTestForm other(nullptr);
    auto *far = new TTestControl(&other);
    b->Peer = far;
    // far belongs to another owner, so b hears of its deletion only through FreeNotification.
    b->FreeNotification(far);
    delete far;
    EXPECT_EQ(b->Peer, nullptr);
}

TEST(Component, LoadingStateAndDestroyingState)
{
    TTestForm form(nullptr);
    auto *a = new TTestControl(&form);
    // Loaded clears the csLoading flag set by hand; Destroying on the owner marks its owned
    // component as well.
    a->SetComponentState(csLoading, true);
    a->Loaded();
    EXPECT_FALSE(a->ComponentState().Contains(csLoading));
    EXPECT_FALSE(a->Designing());
    form.Destroying();
    EXPECT_TRUE(a->ComponentState().Contains(csDestroying));
}

TEST(Component, AssignRefusesForeignClassesWithTheFrameworksMessage)
{
    TTestFont font;
    TTestPicture picture;
    try {
        font.Assign(&picture);
        FAIL();
    } catch (const EConvertError &e) {
        // The message names the source class first, then the target.
        EXPECT_EQ(e.Message(), QStringLiteral("Cannot assign a TTestPicture to a TTestFont"));
    }
}

// A property described anew stands in its ancestor's place with the new description, which the
// ancestor never sees; new ones follow the ancestor's.
TEST(ClassInfo, ADescriptionAnewTakesItsAncestorsPlaceAndLeavesTheAncestorAsItWas)
{
    const TClassInfo &base = TTestControl::StaticClass();
    const TClassInfo &panel = TTestPanel::StaticClass();
    // The panel has only one property more than its base, because the two redescriptions replace
    // entries instead of adding them.
    ASSERT_EQ(panel.Properties().size(), base.Properties().size() + 1);
    for (std::size_t i = 0; i < base.Properties().size(); ++i)
        EXPECT_EQ(panel.Properties()[i].Name.compare(base.Properties()[i].Name, Qt::CaseInsensitive), 0) << i;
    EXPECT_EQ(panel.Properties()[panel.Properties().size() - 1].Name, QStringLiteral("Bevel"));

    // The base keeps its own defaults after the panel redescribed the same properties.
    EXPECT_EQ(base.FindProperty(QStringLiteral("color"))->OrdDefault, clBtnFace);
    EXPECT_EQ(panel.FindProperty(QStringLiteral("color"))->OrdDefault, clWindow);
    EXPECT_FALSE(base.FindProperty(QStringLiteral("Caption"))->StrDefault.has_value());
    EXPECT_EQ(panel.FindProperty(QStringLiteral("caption"))->StrDefault, QStringLiteral("Panel"));
    EXPECT_EQ(base.FindProperty(QStringLiteral("Bevel")), nullptr);
    // The list and the lookup name the same descriptions.
    for (const TPropInfo &p : panel.Properties())
        EXPECT_EQ(panel.FindProperty(p.Name), &p) << p.Name.toStdString();
}

TEST(ClassRegistry, CreatesRegisteredClassesByName)
{
    // Class names are looked up without case; the created object still reports TTestControl.
    std::unique_ptr<TComponent> c(CreateComponentByClassName(QStringLiteral("ttestcontrol"), nullptr));
    EXPECT_NE(dynamic_cast<TTestControl *>(c.get()), nullptr);
    EXPECT_EQ(c->ClassName(), QStringLiteral("TTestControl"));
    EXPECT_TRUE(c->InheritsFrom(TComponent::StaticClass()));
    EXPECT_THROW(CreateComponentByClassName(QStringLiteral("TNoSuchClass"), nullptr), EClassNotFound);
    // TTestFont is known but is refused with EComponentError, unlike an unknown name, which gives
    // EClassNotFound.
    EXPECT_THROW(CreateComponentByClassName(QStringLiteral("TTestFont"), nullptr), EComponentError);
}

}  // namespace
