/*
 * Checks that game objects, images, the sky colour and the build's own settings follow the target
 * store, the device platform, the company name and the development flag. Those four values live
 * outside the engine, so a test sets them first and the fixture puts them back afterwards. The
 * switching components decide when they are enabled or in an early frame, so a test typically
 * builds an inactive object, fills in the component's fields and only then activates it. Objects
 * usually start in the state opposite to the expected one, so a component that did nothing would
 * fail.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameSettings.h"
#include "game/platform/BuildParameters.h"
#include "game/platform/CompanyManager.h"
#include "game/platform/DependsOnCompany.h"
#include "game/platform/DependsOnTargetPlatforms.h"
#include "game/platform/HideForMobile.h"
#include "game/platform/HideOnStart.h"
#include "game/platform/InitPlatform.h"
#include "game/platform/MenuPlatformManager.h"
#include "game/platform/OnlyInDevelopment.h"
#include "game/platform/PCOnlyItem.h"
#include "game/platform/PlatformChoice.h"
#include "game/platform/RerouteEnablingByPlatform.h"
#include "game/platform/SkyboxByCompany.h"
#include "tests/support/LogCapture.h"

using namespace engine;
using namespace Tarnwick::Platform;
using P = GameSettings::Platform;
using S = TargetStorePlatform;

namespace {

class PlatformSwitchesTest : public ::testing::Test {
protected:
    // These values are static and outlive the fixture, so without the reset a later test would
    // start with the last one's store, device or company. The InitPlatform test, for one, expects
    // to begin on Windows. Passing std::nullopt leaves the development flag without a forced value
    // instead of forcing it to false.
    void TearDown() override {
        BuildParameters::Reset();
        GameSettings::CurrentPlatform = P::Windows;
        Application::set_companyName("Tarnwick");
        Application::set_isDevelopmentBuild(std::nullopt);
    }
    // With active false, components added afterwards stay asleep until SetActive(true), which
    // gives the caller time to fill in the fields they read on waking.
    static GameObject* Obj(const std::string& name, bool active = true) {
        GameObject* go = GameObject::Create(name);
        go->SetActive(active);
        return go;
    }
    // Members are destroyed in reverse order, so the log is still there while the engine shuts
    // down.
    LogCapture log;
    Engine e;
};

}  // namespace

TEST_F(PlatformSwitchesTest, TargetStoreSwitchesSlavesAtCreationAndOnEveryEnabling) {
    // The last field is the state the slave must end in, after inversion has been applied.
    struct Row {
        S store;
        std::vector<S> targets;
        bool invert, on;
    };
    // The outcome is "store is in the list", flipped by invert. STEAM in {STEAM} is a match, so
    // inverted the slave goes off; PS4_SIEE is no match there, so inverted it goes on.
    const std::vector<Row> rows = {
        {S::STEAM, {S::STEAM}, true, false},
        {S::PS4_SIEE, {S::STEAM}, true, true},
        {S::SWITCH, {S::STEAM}, true, true},
        {S::PS4_SIEA, {S::PS4_SIEE, S::PS4_SIEA}, false, true},
        {S::STEAM, {S::PS4_SIEE, S::PS4_SIEA}, false, false},
    };
    for (const Row& r : rows) {
        BuildParameters::Reset();
        BuildParameters::TargetStore() = r.store;
        // The slave starts in the wrong state, so passing requires the component to act in the on
        // rows as well as in the off rows.
        GameObject* slave = Obj("Slave", !r.on);
        GameObject* holder = Obj("Holder", false);
        auto* d = holder->AddComponent<DependsOnTargetPlatforms>();
        d->TargetPlatforms = r.targets;
        d->Invert = r.invert;
        d->Slaves = {slave};
        holder->SetActive(true);
        EXPECT_EQ(slave->activeSelf(), r.on) << TargetStorePlatformName(r.store);

        slave->SetActive(!r.on);  // something else switched it; enabling decides again
        // The holder stays active throughout; toggling the component alone must be enough to
        // repeat the decision.
        d->set_enabled(false);
        d->set_enabled(true);
        EXPECT_EQ(slave->activeSelf(), r.on) << TargetStorePlatformName(r.store);
    }
    // The SWITCH row yields the first message. The rows contain both matches and misses, with or
    // without inversion counted, so both results must show up in the log.
    EXPECT_TRUE(!log.With("IsTargetActive(SWITCH)").empty());
    EXPECT_TRUE(!log.With("IsTargetActive() : True").empty());
    EXPECT_TRUE(!log.With("IsTargetActive() : False").empty());
}

TEST_F(PlatformSwitchesTest, RerouteHandsItsOwnSwitchingToTheTargetOnlyOnListedStores) {
    // One listed and one unlisted store: on the first the component must act, on the second it
    // must leave both objects alone.
    for (S store : {S::PS4_SIEE, S::STEAM}) {
        BuildParameters::Reset();
        BuildParameters::TargetStore() = store;
        GameObject* target = Obj("Target", false);
        GameObject* self = Obj("Self", false);
        auto* r = self->AddComponent<RerouteEnablingByPlatform>();
        r->TargetPlatforms = {S::PS4_SIEE};
        r->Target = target;
        // Activating self is the trigger. On a listed store self ends up inactive again and the
        // target is switched on in its place.
        self->SetActive(true);
        if (store == S::PS4_SIEE) {
            EXPECT_FALSE(self->activeSelf());
            EXPECT_TRUE(target->activeSelf());
        } else {
            EXPECT_TRUE(self->activeSelf());
            EXPECT_FALSE(target->activeSelf());
        }
    }
    // Inverted: acts everywhere but on the listed store.
    BuildParameters::TargetStore() = S::STEAM;
    GameObject* target = Obj("Target", false);
    GameObject* self = Obj("Self", false);
    auto* r = self->AddComponent<RerouteEnablingByPlatform>();
    r->TargetPlatforms = {S::PS4_SIEE};
    r->InvertPlatforms = true;
    r->Target = target;
    // STEAM is not in the list, so with InvertPlatforms set the reroute does happen, unlike the
    // STEAM pass of the loop above.
    self->SetActive(true);
    EXPECT_FALSE(self->activeSelf());
    EXPECT_TRUE(target->activeSelf());
}

TEST_F(PlatformSwitchesTest, CompanyFromTheBuildsName) {
    // The publisher's name may stand anywhere in the text, and case, spaces and hyphens don't
    // matter: "Kel Varo" and "omb-rix" both match. When both names occur KELVARO wins, even though
    // Ombrix comes first in the string.
    const std::vector<std::pair<std::string, Company>> rows = {
        {"Tarnwick", Company::UNKNOWN}, {"The KELVARO Games Ltd", Company::KELVARO},
        {"Kel Varo", Company::KELVARO}, {"Ombrix Interactive", Company::OMBRIX},
        {"omb-rix", Company::OMBRIX},   {"Ombrix and Kelvaro", Company::KELVARO},
        {"", Company::UNKNOWN},
    };
    for (const auto& [name, company] : rows) {
        Application::set_companyName(name);
        EXPECT_EQ(CompanyManager::GetCompany(), company) << name;  // read afresh each call
    }
}

TEST_F(PlatformSwitchesTest, CompanyObjectsAndSky) {
    GameObject* cam = Obj("Main Camera");
    // The sky component is given no reference to this camera; the tag is what marks it as the main
    // one.
    cam->tag = "MainCamera";
    Camera* camera = cam->AddComponent<Camera>();
    // Kept so the unknown company case can prove that the colour was not touched.
    const Color before = camera->backgroundColor;
    const Color kelvaroSky(0.1f, 0.2f, 0.3f, 1), ombrixSky(0.9f, 0.8f, 0.7f, 1),
        lastSky(0.5f, 0.5f, 0.5f, 1);
    // Makes a fresh set of objects for the company name in force at the time of the call and
    // reports the two logos through the reference parameters. Sets from earlier calls remain, but
    // they have already decided and are not enabled again.
    auto build = [&](bool& shown, bool& inverseShown) {
        GameObject* target = Obj("Logo", false);
        GameObject* other = Obj("OtherLogo", false);
        GameObject* holder = Obj("Switches", false);
        auto* d = holder->AddComponent<DependsOnCompany>();
        d->TargetObject = target;
        d->TargetCompany = Company::KELVARO;
        auto* inv = holder->AddComponent<DependsOnCompany>();
        inv->TargetObject = other;
        inv->TargetCompany = Company::KELVARO;
        inv->Invert = true;
        auto* sky = holder->AddComponent<SkyboxByCompany>();
        // The two lists are paired by index. KELVARO sits at 0 and 2, so its sky is lastSky and
        // not kelvaroSky; OMBRIX sits only at 1.
        sky->Companies = {Company::KELVARO, Company::OMBRIX, Company::KELVARO};
        sky->Skyboxes = {kelvaroSky, ombrixSky, lastSky};
        // All three components wake here, with their fields complete and the company name already
        // set.
        holder->SetActive(true);
        shown = target->activeSelf();
        inverseShown = other->activeSelf();
    };
    bool shown = false, inverse = false;
    build(shown, inverse);  // Tarnwick: no publisher of ours, the sky stays
    EXPECT_FALSE(shown);
    EXPECT_TRUE(inverse);
    EXPECT_EQ(camera->backgroundColor, before);

    Application::set_companyName("Kelvaro");
    build(shown, inverse);
    EXPECT_TRUE(shown);
    EXPECT_FALSE(inverse);
    EXPECT_EQ(camera->backgroundColor, lastSky);  // the last match wins

    Application::set_companyName("Ombrix");
    build(shown, inverse);
    EXPECT_EQ(camera->backgroundColor, ombrixSky);
}

TEST_F(PlatformSwitchesTest, ConsolesOtherThanPlayStationTurnTheBuildIntoASwitchBuild) {
    // Three devices that must convert the build and two that must not. Every pass starts from the
    // PS4_SIEE store, so a changed store can only come from the manager.
    for (P platform : {P::NintendoSwitch, P::XBoxOne, P::SeriesX, P::Windows, P::PlayStation4}) {
        BuildParameters::Reset();
        BuildParameters::TargetStore() = S::PS4_SIEE;
        GameSettings::CurrentPlatform = platform;
        GameObject* consoleOnly = Obj("ConsoleOnly", false);
        GameObject* notConsole = Obj("NotConsole", true);
        GameObject* switches = Obj("Switches");
        // This object is already active, so its components are enabled before their lists are
        // filled. The results checked below therefore depend on the manager making them decide
        // again.
        auto* d1 = switches->AddComponent<DependsOnTargetPlatforms>();
        d1->TargetPlatforms = {S::XBOXONE};
        d1->Slaves = {consoleOnly};
        auto* d2 = switches->AddComponent<DependsOnTargetPlatforms>();
        d2->TargetPlatforms = {S::STEAM};
        d2->Invert = true;
        d2->Slaves = {notConsole};
        EXPECT_FALSE(consoleOnly->activeSelf());

        GameObject* menu = Obj("Menu", false);
        auto* m = menu->AddComponent<MenuPlatformManager>();
        // Only d1 is handed over, yet d2 must follow too. With its old list {STEAM}, inverted, d2
        // would keep notConsole on for a SWITCH store; it goes off only because its list has
        // become SWITCH as well.
        m->dependsOnTargetPlatforms = d1;
        menu->SetActive(true);
        EXPECT_EQ(m->currentPlatform, platform);
        const bool console =
            platform == P::NintendoSwitch || platform == P::XBoxOne || platform == P::SeriesX;
        EXPECT_EQ(BuildParameters::TargetStore(), console ? S::SWITCH : S::PS4_SIEE);
        // This answer follows the store, not the device: a Windows device with the PS4_SIEE store
        // still counts as running on PS4.
        EXPECT_EQ(BuildParameters::IsRunningOnPS4(), !console);
        EXPECT_EQ(consoleOnly->activeSelf(), console);  // the list is now SWITCH alone
        EXPECT_EQ(notConsole->activeSelf(), !console);  // inverted: off on SWITCH
    }
}

TEST_F(PlatformSwitchesTest, MenuGraphicsAndObjectsFollowTheDevicePlatform) {
    GameSettings::CurrentPlatform = P::Mobile;
    auto pcSprite = std::make_shared<Sprite>();
    auto mobileSprite = std::make_shared<Sprite>();
    auto firstMobile = std::make_shared<Sprite>();
    auto keep = std::make_shared<Sprite>();
    Image* hint = RectTransform::Create("Hint")->gameObject()->AddComponent<Image>();
    Image* other = RectTransform::Create("Other")->gameObject()->AddComponent<Image>();
    other->sprite = keep;
    // In each pair, one object is listed for Mobile and must change, while the other is listed for
    // Windows and must keep the state it starts in.
    GameObject* quit = Obj("Quit");
    GameObject* pcOnly = Obj("PcOnly");
    GameObject* touch = Obj("TouchHelp", false);
    GameObject* pcShow = Obj("PcShow", false);

    GameObject* go = Obj("Menu", false);
    auto* m = go->AddComponent<MenuPlatformManager>();
    // An entry ties an image to sprites per platform. "hint" has two for Mobile and must take the
    // first of them; "other" has none for Mobile and must keep the sprite it already shows.
    m->platformGraphicsEntries = {
        {"hint",
         hint,
         {{pcSprite, P::Windows}, {firstMobile, P::Mobile}, {mobileSprite, P::Mobile}}},
        {"other", other, {{pcSprite, P::Windows}}}};
    m->platformObjectsToHide = {{quit, P::Mobile}, {pcOnly, P::Windows}};
    m->platformObjectsToShow = {{touch, P::Mobile}, {pcShow, P::Windows}};
    go->SetActive(true);
    e.Frame(1.0 / 60);
    EXPECT_EQ(hint->sprite, firstMobile);
    EXPECT_EQ(other->sprite, keep);
    EXPECT_FALSE(quit->activeSelf());
    EXPECT_TRUE(pcOnly->activeSelf());
    EXPECT_TRUE(touch->activeSelf());
    EXPECT_FALSE(pcShow->activeSelf());
}

TEST_F(PlatformSwitchesTest, OneLineSwitchesByBuildKind) {
    struct Row {
        S store;
        P platform;
        bool development;
        bool mobileHidden, pcItemKept, devKept;
    };
    // Touch objects hide on Mobile whatever the store. The PC item survives only with STEAM and
    // Windows together: STEAM on Mobile loses it, and so does PS4_SIEE on Windows. The development
    // panel depends on the flag alone.
    const std::vector<Row> rows = {
        {S::STEAM, P::Windows, false, false, true, false},
        {S::STEAM, P::Windows, true, false, true, true},
        {S::STEAM, P::Mobile, false, true, false, false},
        {S::PS4_SIEE, P::Windows, false, false, false, false},
        {S::SWITCH, P::NintendoSwitch, true, false, false, true},
    };
    for (const Row& r : rows) {
        BuildParameters::Reset();
        BuildParameters::TargetStore() = r.store;
        GameSettings::CurrentPlatform = r.platform;
        Application::set_isDevelopmentBuild(r.development);
        GameObject* mobileTarget = Obj("TouchHidden");
        GameObject* hider = Obj("Hider", false);
        hider->AddComponent<HideForMobile>()->targets = {mobileTarget};
        hider->SetActive(true);
        GameObject* pcItem = Obj("PcItem", false);
        pcItem->AddComponent<PCOnlyItem>();
        pcItem->SetActive(true);
        GameObject* dev = Obj("DevPanel", false);
        dev->AddComponent<OnlyInDevelopment>();
        dev->SetActive(true);
        // The PC item is destroyed rather than hidden, so the raw pointer may dangle after the
        // frame. The Ref turns false instead and can be tested.
        Ref<GameObject> pcRef = pcItem;
        e.Frame(1.0 / 60);
        const std::string what = std::string(TargetStorePlatformName(r.store)) + "/" +
                                 PlatformChoice::DevicePlatformName(r.platform);
        EXPECT_EQ(!mobileTarget->activeSelf(), r.mobileHidden) << what;
        EXPECT_EQ(static_cast<bool>(pcRef), r.pcItemKept) << what;
        // The panel is read through its raw pointer after the frame, which works because it is
        // only deactivated, not destroyed.
        EXPECT_EQ(dev->activeSelf(), r.devKept) << what;
    }
}

TEST_F(PlatformSwitchesTest, InitPlatformMakesTheDeviceMobileBeforeTheFirstFrameAndHideOnStart) {
    GameObject* go = Obj("Init");
    go->AddComponent<InitPlatform>();
    GameObject* hidden = Obj("Splash");
    hidden->AddComponent<HideOnStart>();
    // Both objects are already active here, so neither component may act on waking; the changes
    // belong to the first frame.
    EXPECT_EQ(GameSettings::CurrentPlatform, P::Windows);
    EXPECT_TRUE(hidden->activeSelf());
    e.Frame(1.0 / 60);
    EXPECT_EQ(GameSettings::CurrentPlatform, P::Mobile);
    EXPECT_FALSE(hidden->activeSelf());
}

TEST_F(PlatformSwitchesTest, ChoiceByNameSetsStorePlatformAndCompanyBeforeAnyScene) {
    // The arguments are store, device and company, in that order. The store name is accepted in
    // lower case.
    EXPECT_TRUE(PlatformChoice::Apply("ps4_siee", "NintendoSwitch", "Kelvaro"));
    EXPECT_EQ(BuildParameters::TargetStore(), S::PS4_SIEE);
    EXPECT_EQ(GameSettings::CurrentPlatform, P::NintendoSwitch);
    EXPECT_EQ(CompanyManager::GetCompany(), Company::KELVARO);
    // A name that matches no store makes Apply return false and log the name, and the store chosen
    // earlier stays.
    EXPECT_FALSE(PlatformChoice::Apply("GAMESTORE", "", ""));
    EXPECT_TRUE(!log.With("Unknown target store 'GAMESTORE'").empty());
    EXPECT_EQ(BuildParameters::TargetStore(), S::PS4_SIEE);  // unchanged
    // Parsing ignores case and returns an optional, so an unknown name gives an empty result and
    // not some default platform.
    EXPECT_EQ(PlatformChoice::ParseDevicePlatform("mobile"), P::Mobile);
    EXPECT_FALSE(PlatformChoice::ParseDevicePlatform("Amiga").has_value());
}

TEST_F(PlatformSwitchesTest, AMobileDeviceIsKnownBeforeTheFirstSceneSoItsObjectsHide) {
    Application::set_isMobilePlatform(true);
    EXPECT_TRUE(PlatformChoice::Apply("", "", ""));
    // The fixture's TearDown does not undo this override, so it has to be withdrawn here. From
    // this point on, only CurrentPlatform tells the components that the device is mobile.
    Application::set_isMobilePlatform(std::nullopt);
    EXPECT_EQ(GameSettings::CurrentPlatform, P::Mobile);
    // The scene that marks itself mobile: its hider is made (and wakes) before InitPlatform's
    // first frame, and still sees the mobile device.
    GameObject* quit = Obj("QuitButton");
    GameObject* scene = Obj("Scene", false);
    scene->AddComponent<HideForMobile>()->targets = {quit};
    scene->AddComponent<InitPlatform>();
    scene->SetActive(true);
    // No frame has run yet, so this result cannot come from InitPlatform.
    EXPECT_FALSE(quit->activeSelf());
}
