/*
 * Drives the finish popups end to end on a simulated screen and checks what a player would see,
 * hear and have reported. The fixture registers the popup templates, opens a popup through the
 * screen manager and runs frames; the tests then click or press back and compare labels, pixels,
 * analytics and calls to the fake art services. Those services answer at once or on demand, so
 * late art can be played out step by step. Layout, gift flight and the avatar frame are tested on
 * bare objects without opening a popup. Analytics() returns the reports since its last call, so a
 * bare call discards earlier ones.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/platform/screen.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "sdk/services/themes/theme_manager.h"
#include "sdk/tournaments/integration/testing/screen_looks.h"
#include "sdk/tournaments/model/tournament_event.h"
#include "sdk/tournaments/ui/bundles/lazy_image_setters.h"
#include "sdk/tournaments/ui/bundles/testing/queued_sprite_source.h"
#include "sdk/tournaments/ui/finished/finished_templates.h"
#include "sdk/tournaments/ui/finished/testing/tournaments_screen_fixture.h"
#include "sdk/tournaments/ui/finished/tournaments_award_page_view.h"
#include "sdk/tournaments/ui/finished/tournaments_finished_layout_configurator.h"
#include "sdk/tournaments/ui/finished/tournaments_finished_with_awards.h"
#include "sdk/tournaments/ui/finished/tournaments_fly_gift_animation.h"
#include "sdk/tournaments/ui/finished/tournaments_next_time_pop_up_vc.h"
#include "sdk/ui/standard/find_part.h"
#include "sdk/ui/standard/template_builder.h"
#include "sdk/ui/standard/testing/ui_screen.h"
#include "sdk/ui/testing/pixel_probe.h"

namespace Quillfern::Tournaments {
namespace {

using Strings = std::vector<std::string>;
// The same colour that LoadMedalSprite fills its texture with, as fractions: 191/255 is about
// 0.75, 51/255 is 0.2 and 140/255 is about 0.55. Change both together, or the medal pixel check
// fails.
const Engine::Color MedalColor{0.75f, 0.2f, 0.55f, 1};
const Engine::Color Accent{0.18f, 0.49f, 0.2f, 1};

// Medal art served at once or held back until Release; records unloads.
struct RecordingServices {
    // Counts SoundClick calls; one press of a popup's button or of the back key is expected to add
    // exactly one.
    int sounds = 0;
    bool holdLoads = false;
    // Deliveries waiting for Release, in the order the art was asked for. Each already holds its
    // own done callback, so a test can also run one by hand, out of step with the rest.
    std::vector<std::function<void()>> held;
    // Ids in request order, noted before any sprite is handed over, so a held load is listed here
    // too. Medals and avatars share the list; the tests keep them apart by id, medals from 100 and
    // avatars from 200.
    std::vector<std::uint32_t> loads;
    // Holds shared pointers, so a sprite given back stays alive here until the list is cleared.
    std::vector<std::shared_ptr<Engine::Sprite>> unloaded;
    std::vector<std::uint32_t> unloadedAvatars;
    TournamentsPopupServices services;

    // The callbacks in services capture this, so a copy would go on writing its records into the
    // object it was copied from.
    RecordingServices(const RecordingServices&) = delete;
    RecordingServices& operator=(const RecordingServices&) = delete;
    // Starts a new round of records on the same object. holdLoads and unloadedAvatars keep their
    // values, and the deliveries still held are dropped without being run.
    void Clear() {
        sounds = 0;
        loads.clear();
        unloaded.clear();
        held.clear();
    }
    RecordingServices() {
        services.SoundClick = [this] { ++sounds; };
        services.LoadMedalSprite = [this](std::uint32_t id, std::function<void(std::shared_ptr<Engine::Sprite>)> done) {
            loads.push_back(id);
            // The texture is made inside the delivery, so each load gives a sprite of its own and
            // nothing exists until the delivery runs. That lets a test tell art that is still
            // waiting from art that has arrived.
            auto give = [done = std::move(done)] {
                auto texture = Engine::Texture::Create(8, 8, "medal");
                texture->Fill(Engine::Color32{191, 51, 140, 255});
                done(Engine::Sprite::FromTexture(texture));
            };
            if (holdLoads) {
                held.push_back(std::move(give));
            } else {
                give();
            }
        };
        services.UnloadMedalSprite = [this](const std::shared_ptr<Engine::Sprite>& s) { unloaded.push_back(s); };
        // Avatars are handed over within the call whatever holdLoads says; only medal loads can be
        // held back.
        services.LoadAvatarSprite = [this](std::uint32_t id,
                                           std::function<void(std::shared_ptr<Engine::Sprite>)> done) {
            loads.push_back(id);
            auto texture = Engine::Texture::Create(8, 8, "avatar");
            texture->Fill(Engine::Color32{40, 110, 200, 255});
            done(Engine::Sprite::FromTexture(texture));
        };
        // Notes the id as well as the sprite, because the avatar unload call carries both; the
        // medal one carries only the sprite.
        services.UnloadAvatarSprite = [this](std::uint32_t id, const std::shared_ptr<Engine::Sprite>& s) {
            unloadedAvatars.push_back(id);
            unloaded.push_back(s);
        };
    }
    // Takes the list out before running it, because a delivery may ask for more art and push to
    // held while the loop runs. Such new requests stay held for the next Release. The clear is
    // needed since a moved-from vector has no guaranteed content.
    void Release() {
        auto pending = std::move(held);
        held.clear();
        for (auto& give : pending) give();
    }
};

// Common ground for the popup tests: it keeps the templates and pages alive, and each Open method
// fills the settings, hands over the fake services and runs 30 frames before returning the popup.
// Closed counts OnClose calls over the whole test, so a test that opens popups in rounds resets it
// itself.
class FinishedPopupsTest : public Testing::TournamentsScreenFixture {
protected:
    // The fixture's own references to the pages go first, before the base class takes the screen
    // down.
    void CloseScreen() override {
        Pages.clear();
        AvatarPages.clear();
        TournamentsScreenFixture::CloseScreen();
    }
    // The order matters: the screen must exist before its settings can take the templates, and the
    // templates are added before Start. The texts are looked up here, so a test that wants another
    // language has to choose it before this call. Pages are appended, not replaced, so the lists
    // must be empty on entry for index 0 to mean a page of this screen.
    void MakeScreen(const char* device) {
        NewScreen(device);
        Templates = FinishedTemplates::AddFinishedPopUps(
            *Screen->settings,
            {Language->GetValueByKey("tournaments_next_time_title"),
             Language->GetValueByKey("tournaments_next_time_description"), Language->GetValueByKey("tournaments_ok")});
        Screen->Start();
        Screen->Frames(1);
        // Four is the largest medal count a test opens; OpenMedals indexes this list without a
        // bounds check, so a test with more medals needs more pages here.
        for (int i = 0; i < 4; ++i)
            Pages.push_back(FinishedTemplates::MedalPage(Language->GetValueByKey("tournaments_award_loading")));
        for (int i = 0; i < 2; ++i)
            AvatarPages.push_back(FinishedTemplates::AvatarPage(Language->GetValueByKey("tournaments_award_loading")));
    }
    std::shared_ptr<TournamentEvent> Tournament() { return SampleEvent("t-1"); }
    // Opens the next-time popup; a null tournament is allowed and is one of the tested cases. The
    // sorting override and the order 40 are set so that a test can find them again on the popup's
    // canvas.
    TournamentsNextTimePopUpVc* OpenNextTime(std::shared_ptr<TournamentEvent> tournament) {
        TournamentUISettings settings;
        settings.Tournament = std::move(tournament);
        settings.Placement = "main_screen";
        settings.OverrideSorting = true;
        settings.SortingOrder = 40;
        // Besides counting, this pins the order of closing: by the time OnClose runs, the popup
        // must already report that it is not shown. The controller is looked up when the callback
        // runs, because the popup pointer does not exist yet when the settings are filled.
        settings.OnClose = [this] {
            ++Closed;
            EXPECT_FALSE(Screen->manager->GetController<TournamentsNextTimePopUpVc>()->IsShown());
        };
        // The services go in before Open, since opening is what starts the art loads and screen
        // reports. The lookup may find no controller, hence the check.
        if (auto* popup = Screen->manager->GetController<TournamentsNextTimePopUpVc>())
            popup->SetServices(&Services.services);
        auto* popup = Screen->manager->Open<TournamentsNextTimePopUpVc>(settings, true);
        Screen->Frames(30);
        return popup;
    }
    // Gives page i the medal id 100 + i, so a count of 3 loads 100, 101 and 102. A count of 0
    // leaves both lists empty, which the popup treats as invalid settings. The count may not
    // exceed the number of pages MakeScreen built.
    TournamentsFinishedWithMedals* OpenMedals(int count, std::shared_ptr<TournamentEvent> tournament) {
        TournamentMedalsPopUpSettings settings;
        for (int i = 0; i < count; ++i) {
            settings.Pages.push_back(Pages[static_cast<std::size_t>(i)]);
            settings.Medals.push_back(static_cast<std::uint32_t>(100 + i));
        }
        settings.Tournament = std::move(tournament);
        settings.Placement = "main_screen";
        settings.OnClose = [this] {
            ++Closed;
            EXPECT_FALSE(Screen->manager->GetController<TournamentsFinishedWithMedals>()->IsShown());
        };
        if (auto* popup = Screen->manager->GetController<TournamentsFinishedWithMedals>())
            popup->SetServices(&Services.services);
        auto* popup = Screen->manager->Open<TournamentsFinishedWithMedals>(settings, true);
        Screen->Frames(30);
        return popup;
    }
    // Two avatars, 200 and 201, are enough to cover both a page that leads on and a last page.
    // Applied collects the ids given to OnAvatarApply, in order, so a test can see which choice
    // reached the caller.
    TournamentsFinishedWithAvatars* OpenAvatars(std::shared_ptr<TournamentEvent> tournament) {
        TournamentAvatarsPopUpSettings settings;
        for (int i = 0; i < 2; ++i) {
            settings.Pages.push_back(AvatarPages[static_cast<std::size_t>(i)]);
            settings.Avatars.push_back(static_cast<std::uint32_t>(200 + i));
        }
        settings.Tournament = std::move(tournament);
        settings.Placement = "main_screen";
        settings.OnClose = [this] { ++Closed; };
        settings.OnAvatarApply = [this](std::uint32_t id) { Applied.push_back(id); };
        if (auto* popup = Screen->manager->GetController<TournamentsFinishedWithAvatars>())
            popup->SetServices(&Services.services);
        auto* popup = Screen->manager->Open<TournamentsFinishedWithAvatars>(settings, true);
        Screen->Frames(30);
        return popup;
    }
    std::string Label(const Engine::Component& owner, const char* name) {
        auto* text = UI::FindPart<Engine::UI::Text>(owner, name);
        return text != nullptr ? text->GetText() : "<none>";
    }
    // Looks at the whole chain of parents, so a part counts as inactive when its parent is hidden.
    // An absent part gives false as well; a false result alone does not prove that the part
    // exists.
    bool Active(const Engine::Component& owner, const char* name) {
        auto* object = UI::FindObject(owner, name);
        return object != nullptr && object->ActiveInHierarchy();
    }
    std::vector<std::shared_ptr<Engine::GameObject>> Pages, AvatarPages;
    std::vector<std::uint32_t> Applied;
    RecordingServices Services;
    int Closed = 0;
};

TEST_F(FinishedPopupsTest, TheNextTimePopupClosesByItsButtonOrTheBackKey) {
    for (const bool byKey : {false, true}) {
        SCOPED_TRACE(byKey ? "back key" : "button");
        MakeScreen("phone-portrait");
        // Both rounds run on one fixture object, so the counters of the button round must be
        // cleared before the back key round expects 1 again.
        Services.sounds = 0;
        Closed = 0;
        auto* popup = OpenNextTime(Tournament());
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->ScreenId(), "tournaments_tournament_next_time_pop_up");
        auto* canvas = popup->GetComponent<Engine::UI::Canvas>().get();
        EXPECT_TRUE(canvas->overrideSorting);
        EXPECT_EQ(canvas->sortingOrder, 40);
        // The template's own texts stay.
        EXPECT_EQ(Label(*popup, "Description"), Language->GetValueByKey("tournaments_next_time_description"));
        if (!byKey) {
            auto shot = Shot("tournaments-next-time-phone-portrait");
            ASSERT_NE(shot, nullptr);
            const auto button = UI::Testing::UiScreen::CentreOf(*UI::FindRect(*popup, "ActionButton"));
            // The probe sits 90 to the left of the button's centre, to read the plain fill and not
            // the label's letters.
            UI::Testing::ExpectPixel(*shot, Engine::Screen::SafeArea(), button + Engine::Vector2{-90, 0}, Accent,
                                     "the button", 6);
            ASSERT_TRUE(Screen->ClickOn(*popup, "ActionButton"));
        } else {
            Screen->BackKey();
        }
        Screen->Frames(30);
        EXPECT_FALSE(popup->IsShown());
        EXPECT_EQ(Closed, 1);
        EXPECT_EQ(Services.sounds, 1);
        // Both ways of closing must report the same "ok" event, and the opening report comes first
        // because nothing was discarded after OpenNextTime.
        EXPECT_EQ(Analytics(), (Strings{"screen tr_event_next_time", "ok tr_event_next_time"}));
    }
}

TEST_F(FinishedPopupsTest, ARecordWithoutATournamentStillClosesWithoutReports) {
    MakeScreen("phone-portrait");
    // Without a tournament there is nothing to report about, yet the button must still hide the
    // popup and run OnClose, or the player would be stuck on it.
    auto* popup = OpenNextTime(nullptr);
    ASSERT_TRUE(Screen->ClickOn(*popup, "ActionButton"));
    Screen->Frames(30);
    EXPECT_FALSE(popup->IsShown());
    EXPECT_EQ(Closed, 1);
    EXPECT_TRUE(Analytics().empty());

    auto* medals = OpenMedals(0, Tournament());  // a tournament but no medals: not valid
    ASSERT_NE(medals, nullptr);
    EXPECT_FALSE(medals->IsSettingsValid());
    EXPECT_TRUE(medals->PageViews().empty());
    EXPECT_EQ(Label(*medals, "Title"), "");
    ASSERT_TRUE(Screen->ClickOn(*medals, "ActiveButton"));
    Screen->Frames(30);
    EXPECT_FALSE(medals->IsShown());
    EXPECT_TRUE(Analytics().empty());
    EXPECT_TRUE(Services.loads.empty());
}

// The first callback prepares the language and screen for each look, the second checks the popup
// on it. One medal is the smallest valid case: no dots, no sideways drag, and the ok label in
// place of the next label, since the first page is also the last.
TEST_F(FinishedPopupsTest, OneMedalShowsItsArtAndCollectsOnEachDevice) {
    Testing::ForEachLook(
        Testing::PhoneTabletAndArabic("tournaments-medals"),
        [this](const Testing::ScreenLook& look) {
            UseLanguage(look.language);
            MakeScreen(look.device);
        },
        [&](const Testing::ScreenLook& look) {
            Services.Clear();
            Closed = 0;
            auto* popup = OpenMedals(1, Tournament());
            ASSERT_NE(popup, nullptr);
            EXPECT_EQ(popup->ScreenId(), "tournaments_finish_awards");
            EXPECT_EQ(Services.loads, (std::vector<std::uint32_t>{100}));
            ASSERT_EQ(popup->PageViews().size(), 1u);
            auto* page = popup->PageViews().at(0);
            EXPECT_EQ(page->AwardId, 100u);
            EXPECT_FALSE(Active(*page, "Loader"));
            EXPECT_TRUE(Active(*page, "Stars"));
            EXPECT_FALSE(Active(*popup, "Dots"));
            EXPECT_FALSE(UI::FindPart<Engine::UI::ScrollRect>(*popup, "DragArea")->horizontal);
            EXPECT_TRUE(Active(*popup, "OkText"));
            EXPECT_FALSE(Active(*popup, "NextText"));
            EXPECT_FALSE(Label(*popup, "Title").empty());
            EXPECT_EQ(Label(*popup, "Title").find("tournaments_"), std::string::npos) << "a text, not its key";
            // The exact sentence is compared for English only; other languages just have to show
            // some text that is not a key.
            if (look.language == std::string("en")) {
                EXPECT_EQ(Label(*popup, "Description"), "You finished in place 2!") << "the place on the total board";
            }
            auto shot = Shot(look.shot);
            ASSERT_NE(shot, nullptr);
            const auto medal = UI::Testing::UiScreen::CentreOf(*UI::FindRect(*page, "Award"));
            UI::Testing::ExpectPixel(*shot, Engine::Screen::SafeArea(), medal, MedalColor, "the medal", 6);
            const auto button = UI::Testing::UiScreen::CentreOf(*UI::FindRect(*popup, "ActiveButton"));
            UI::Testing::ExpectPixel(*shot, Engine::Screen::SafeArea(), button + Engine::Vector2{-95, 0}, Accent,
                                     "the button", 6);
            // The card stays inside the screen.
            const auto card = UI::FindRect(*popup, "Content")->GetWorldCorners();
            // Corner 0 carries the smallest x and y and corner 2 the largest x, so these checks
            // cover the left, right and lower edges. The lower edge is held to the safe area, not
            // to the screen itself.
            EXPECT_GE(card[0].x, 0);
            EXPECT_LE(card[2].x, static_cast<float>(Screen->width));
            EXPECT_GE(card[0].y, Engine::Screen::SafeArea().y);
            // Discards the reports made by opening, so that the check after the click sees the
            // collect event alone.
            Analytics();

            ASSERT_TRUE(Screen->ClickOn(*popup, "ActiveButton"));
            Screen->Frames(30);
            EXPECT_FALSE(popup->IsShown());
            EXPECT_EQ(Closed, 1);
            EXPECT_EQ(Services.sounds, 1);
            EXPECT_EQ(Analytics(), (Strings{"collect tr_event_reward"}));
            // The art is released with the hide.
            EXPECT_EQ(Services.unloaded.size(), 1u);
            // The sprite must leave the page as well as be handed back, or the page would keep
            // showing art that was already released.
            EXPECT_EQ(page->ImageSprite(), nullptr);
        });
}

// Walks three pages forward by the button and back by the key. Reports number the page being left,
// counted from 1, while CurrentSlideIndex counts from 0: a click on index 0 reports "reward1" and
// moves to index 1, and the back key on index 2 reports "reward3" and moves to index 1.
TEST_F(FinishedPopupsTest, ThreeMedalsPageByButtonAndBackKey) {
    MakeScreen("phone-portrait");
    auto* popup = OpenMedals(3, Tournament());
    EXPECT_TRUE(Active(*popup, "Dots"));
    EXPECT_EQ(popup->DotCount(), 3u);
    EXPECT_TRUE(UI::FindPart<Engine::UI::ScrollRect>(*popup, "DragArea")->horizontal);
    EXPECT_EQ(Label(*popup, "NextText"), Language->GetValueByKey("tournaments_finished_btn_next"));
    EXPECT_EQ(Label(*popup, "OkText"), Language->GetValueByKey("tournaments_finished_btn_ok"));
    Analytics();
    const Strings expected[] = {{"continue tr_event_reward1"}, {"continue tr_event_reward2"}};
    for (int page = 0; page < 2; ++page) {
        EXPECT_TRUE(Active(*popup, "NextText"));
        ASSERT_TRUE(Screen->ClickOn(*popup, "ActiveButton"));
        Screen->Frames(30);
        EXPECT_EQ(popup->CurrentSlideIndex(), page + 1);
        EXPECT_EQ(Analytics(), expected[page]);
    }
    EXPECT_TRUE(Active(*popup, "OkText"));
    EXPECT_FALSE(Active(*popup, "NextText"));
    // Back twice to the first page; a third back key does nothing.
    Screen->BackKey();
    Screen->Frames(30);
    EXPECT_EQ(Analytics(), (Strings{"back tr_event_reward3"}));
    Screen->BackKey();
    Screen->Frames(30);
    EXPECT_EQ(popup->CurrentSlideIndex(), 0);
    EXPECT_EQ(Analytics(), (Strings{"back tr_event_reward2"}));
    // On the first page the key neither closes the popup nor reports anything, so medals can only
    // be collected through the button.
    Screen->BackKey();
    Screen->Frames(30);
    EXPECT_TRUE(popup->IsShown());
    EXPECT_EQ(popup->CurrentSlideIndex(), 0);
    EXPECT_TRUE(Analytics().empty());
    // The content settles on each page's place.
    EXPECT_NEAR(popup->SlidesContent()->AnchoredPosition().x, 0, 0.5);
}

// Opens the same popup with 3, then 2, then 4 medals, so the page row has to shrink and then grow
// again. The first page object must stay the same one throughout, while the number of children
// always matches the current medals.
TEST_F(FinishedPopupsTest, PagesAreReusedAndDotsFollowTheMedalCount) {
    MakeScreen("phone-portrait");
    struct Case {
        int medals;
        std::size_t dots;
    };
    const Engine::GameObject* firstPage = nullptr;
    for (const auto& c : {Case{3, 3}, Case{2, 2}, Case{4, 4}}) {
        SCOPED_TRACE(c.medals);
        auto* popup = OpenMedals(c.medals, Tournament());
        EXPECT_EQ(popup->BuiltPages(), static_cast<std::size_t>(c.medals));
        EXPECT_EQ(popup->SlidesContent()->ChildCount(), static_cast<std::size_t>(c.medals));
        std::size_t shown = 0;
        auto* row = UI::FindRect(*popup, "Dots");
        // Counts active dots and not children, because the row may hold inactive dots as well;
        // each active one adds 1 to the sum.
        for (std::size_t i = 0; i < row->ChildCount(); ++i) shown += row->GetChild(i).GetGameObject().ActiveSelf();
        EXPECT_EQ(shown, c.dots);
        auto* page = &popup->SlidesContent()->GetChild(0).GetGameObject();
        if (firstPage != nullptr) {
            EXPECT_EQ(page, firstPage) << "page 1 is kept";
        }
        firstPage = page;
        // Closes through the manager, as the back key does nothing on the medals popup's first
        // page.
        Screen->manager->Back();
        Screen->Frames(30);
    }
}

TEST_F(FinishedPopupsTest, ArtThatArrivesAfterTheHideIsReleasedAndNeverShown) {
    MakeScreen("phone-portrait");
    Services.holdLoads = true;
    auto* popup = OpenMedals(2, Tournament());
    auto* page = popup->PageViews().at(0);
    EXPECT_TRUE(Active(*page, "Loader"));
    Screen->manager->Back();
    Screen->Frames(30);
    ASSERT_FALSE(popup->IsShown());
    Services.Release();
    // Two medals were asked for and neither had arrived at the hide, so both late sprites must go
    // straight back through UnloadMedalSprite. Otherwise nobody would release them.
    EXPECT_EQ(Services.unloaded.size(), 2u);
    EXPECT_EQ(page->ImageSprite(), nullptr);

    // Art of an earlier showing that arrives during a later one is not shown either.
    OpenMedals(1, Tournament());
    Screen->manager->Back();
    Screen->Frames(30);
    auto* again = OpenMedals(1, Tournament());
    Services.unloaded.clear();
    // One load from each of the two openings. The front one belongs to the showing that is already
    // over, though the popup is open again with the same medal id, so matching by id alone could
    // not tell them apart.
    ASSERT_EQ(Services.held.size(), 2u);
    // Taken out of the list before it runs, so that the later Release delivers only the load of
    // the current showing.
    auto first = std::move(Services.held.front());
    Services.held.erase(Services.held.begin());
    first();
    EXPECT_EQ(Services.unloaded.size(), 1u);
    EXPECT_EQ(again->PageViews().at(0)->ImageSprite(), nullptr);
    Services.Release();
    EXPECT_NE(again->PageViews().at(0)->ImageSprite(), nullptr);
}

// The layout configurator on the medals template, with long texts.
TEST_F(FinishedPopupsTest, LongTextsGrowTheCardAndLowerThePages) {
    MakeScreen("phone-portrait");
    auto object = FinishedTemplates::MedalsPopUp();
    // The template is placed straight on the canvas and not opened by the manager, so only the
    // configurator changes the layout and no popup logic interferes.
    object->GetTransform().SetParent(&Screen->canvasObject->GetTransform());
    auto* configurator = object->GetComponent<TournamentsFinishedWithMedalsLayoutConfigurator>().get();
    auto* title = UI::FindPart<Engine::UI::Text>(*configurator, "Title");
    auto* description = UI::FindPart<Engine::UI::Text>(*configurator, "Description");
    auto* content = UI::FindRect(*configurator, "Content");
    auto* pages = UI::FindRect(*configurator, "DragArea");
    auto page = FinishedTemplates::MedalPage("");
    auto* view = page->GetComponent<TournamentsAwardPageBaseView>().get();
    struct Case {
        const char* title;
        const char* description;
        int pageViews;
        float height, pagesTop;
    };
    // The first case is the base: height 430, pages at -60. A second page adds 28 (458), the long
    // description adds 40 (470), and the long title adds 20 (450) and moves the pages down by the
    // same 20, to -80. The cases run on one object in turn, so each result must come from fixed
    // base values: the third gives 470 although the card was 458 before it.
    const Case cases[] = {
        {"Over", "One line", 1, 430, -60},
        {"Over", "One line", 2, 458, -60},
        {"Over", "a b c d e f g h i j k l m n o p q r s t u v w x y z a b c d e f g h i j k l m n o p q r s t u v", 1,
         470, -60},
        {"Tournament over: your medals", "One line", 1, 450, -80},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.description);
        title->SetText(c.title);
        description->SetText(c.description);
        std::map<int, TournamentsAwardPageBaseView*> views;
        // One view stands in for all pages, as the number of entries is what differs between the
        // cases.
        for (int i = 0; i < c.pageViews; ++i) views[i] = view;
        configurator->UpdateLayout(views, 5);  // not among the views: nothing
        configurator->UpdateLayout(views, 0);
        const auto* d = description->Layout();
        const auto* t = title->Layout();
        // The line layouts can be null, so this must hold before the trace below reads their line
        // counts.
        ASSERT_TRUE(d && t);
        SCOPED_TRACE(std::to_string(d->LineCount()) + " / " + std::to_string(t->LineCount()));
        EXPECT_FLOAT_EQ(content->SizeDelta().x, 327);
        EXPECT_FLOAT_EQ(content->SizeDelta().y, c.height);
        EXPECT_FLOAT_EQ(pages->AnchoredPosition().y, c.pagesTop);
    }
    Engine::Destroy(*object);
}

// Follows one avatar that is applied and one that is put off. Each choice ends its page: on the
// first page it leads on to the next, on the last it closes the popup.
TEST_F(FinishedPopupsTest, TwoAvatarsApplyTheFirstAndKeepTheSecondForLater) {
    MakeScreen("phone-portrait");
    auto* popup = OpenAvatars(Tournament());
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->ScreenId(), "tournaments_finish_awards");
    EXPECT_TRUE(Active(*popup, "AdditionalButton"));
    EXPECT_EQ(Label(*popup, "ApplyText"), Language->GetValueByKey("tournaments_finished_avatar_btn_apply"));
    EXPECT_EQ(Label(*popup, "LaterText"), Language->GetValueByKey("tournaments_finished_avatar_btn_later"));
    EXPECT_EQ(Label(*popup, "Title"), Language->GetValueByKey("tournaments_finished_avatar_title"));
    auto* page = popup->PageViews().at(0);
    EXPECT_TRUE(page->IsAvatar());
    EXPECT_TRUE(Active(*page, "Frame"));
    EXPECT_TRUE(Active(*page, "AvatarContent"));
    auto shot = Shot("tournaments-avatars-phone-portrait");
    ASSERT_NE(shot, nullptr);
    const auto safe = Engine::Screen::SafeArea();
    UI::Testing::ExpectPixel(*shot, safe, UI::Testing::UiScreen::CentreOf(*UI::FindRect(*page, "Award")),
                             {40 / 255.0f, 110 / 255.0f, 200 / 255.0f, 1}, "the avatar", 6);
    const auto apply = UI::Testing::UiScreen::CentreOf(*UI::FindRect(*popup, "ApplyButton"));
    const auto later = UI::Testing::UiScreen::CentreOf(*UI::FindRect(*popup, "AdditionalButton"));
    UI::Testing::ExpectPixel(*shot, safe, apply + Engine::Vector2{-95, 0}, Accent, "the apply button", 6);
    // y grows upwards here, so the apply button lies above the later button, with their centres
    // more than 40 apart.
    EXPECT_GT(apply.y, later.y + 40) << "the two buttons do not overlap";
    Analytics();

    Screen->BackKey();  // on the first page: nothing
    Screen->Frames(30);
    EXPECT_TRUE(popup->IsShown());
    EXPECT_TRUE(Analytics().empty());

    ASSERT_TRUE(Screen->ClickOn(*popup, "ApplyButton"));
    Screen->Frames(30);
    EXPECT_EQ(Applied, (std::vector<std::uint32_t>{200}));
    EXPECT_EQ(popup->CurrentSlideIndex(), 1);
    // One click gives two reports, first the choice and then the move from page 1. The later click
    // below ends on the last page, so it reports only the choice.
    EXPECT_EQ(Analytics(), (Strings{"apply_avatar tr_avatar_reward", "continue tr_avatar_reward1"}));

    ASSERT_TRUE(Screen->ClickOn(*popup, "AdditionalButton"));
    Screen->Frames(30);
    EXPECT_FALSE(popup->IsShown());
    EXPECT_EQ(Applied.size(), 1u) << "later applies nothing";
    EXPECT_EQ(Analytics(), (Strings{"later_avatar tr_avatar_reward"}));
    EXPECT_EQ(Closed, 1);
    // Both avatars are unloaded on closing, in page order, whether applied or not: applying one
    // does not hand its sprite over to anybody.
    EXPECT_EQ(Services.unloadedAvatars, (std::vector<std::uint32_t>{200, 201}));
}

// A leaderboard entry whose gift sits at `target`; records when its gift
// animations run.
struct FakeGiftEntry : IFlyGiftEntry {
    Engine::Vector3 target;
    std::shared_ptr<Engine::Sprite> sprite = Engine::Sprite::FromTexture(Engine::Texture::Create(4, 4, "gift"));
    // Has to be set before a sequence with this entry's callbacks runs, as they write through it
    // unchecked.
    std::vector<std::string>* log = nullptr;
    std::string name;
    std::shared_ptr<Engine::Sprite> GetGiftAvatarSprite() const override { return sprite; }
    Engine::Vector3 GetGiftPosition() const override { return target; }
    // The callback keeps a pointer to this entry, so the entry and its log must outlive the
    // sequence. The test declares them before the sequence for that reason.
    void AppendGiftAppearAnimation(Engine::Anim::Sequence& s) override {
        s.AppendCallback([this] { log->push_back(name + " appear"); });
    }
    void AppendGiftScaleAnimation(Engine::Anim::Sequence& s) override {
        s.AppendCallback([this] { log->push_back(name + " scale"); });
    }
};

TEST_F(FinishedPopupsTest, GiftsFlyOntoTheirPlacesAndLandTogether) {
    MakeScreen("phone-portrait");
    auto host = UI::Templates::Centered(*Screen->canvasObject, "Fly", {60, 60}, {0, -200});
    auto itemTemplate = UI::Templates::TemplateRoot("GiftItem");
    itemTemplate->SetActive(false);
    UI::Templates::Rect(*itemTemplate).SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    UI::Templates::Rect(*itemTemplate).SetSizeDelta({40, 40});
    itemTemplate->AddComponent<Engine::UI::Canvas>();
    itemTemplate->AddComponent<Engine::UI::CanvasGroup>();
    UI::Templates::Stretched(*itemTemplate, "Gift")->AddComponent<Engine::UI::Image>();
    UI::Templates::Stretched(*itemTemplate, "Shadow");
    itemTemplate->AddComponent<TournamentsFlyGiftAnimationItem>();
    auto fly = host->AddComponent<TournamentsFlyGiftAnimation>();
    fly->_itemTemplate = itemTemplate;

    std::vector<std::string> log;
    FakeGiftEntry entries[3];
    for (int i = 0; i < 3; ++i) {
        // Gives every entry its own place, so a gift that lands on the wrong one is noticed: (100,
        // 500), (120, 440) and (140, 380).
        entries[i].target = {100.0f + 20 * static_cast<float>(i), 500.0f - 60 * static_cast<float>(i), 0};
        entries[i].log = &log;
        entries[i].name = "entry" + std::to_string(i);
    }
    EXPECT_EQ(fly->CreateFlyAnimation({}, 5).Duration(), 0) << "no entries: an empty sequence";
    EXPECT_EQ(fly->ItemCount(), 0u);

    auto sequence = fly->CreateFlyAnimation({&entries[0], &entries[1], &entries[2]}, 5);
    EXPECT_NEAR(sequence.Duration(), 0.8, 1e-4) << "all land at 0.8 s";
    ASSERT_EQ(fly->ItemCount(), 3u);
    // Items in the order made: entry 2 first.
    struct Expect {
        int order;
        bool shadow;
    };
    // With a base order of 5, entry i is drawn at 5 + i. Items are made from the last entry to the
    // first, so the first item is entry 2 with order 7, and it alone shows its shadow.
    const Expect expected[] = {{7, true}, {6, false}, {5, false}};
    std::vector<Engine::GameObject*> items;
    // These plain pointers are good only while the items exist; they must not be used after the
    // frames that remove the items.
    for (std::size_t k = 0; k < fly->GetTransform().ChildCount(); ++k)
        items.push_back(&fly->GetTransform().GetChild(k).GetGameObject());
    ASSERT_EQ(items.size(), 3u);
    for (std::size_t k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        auto* canvas = items[k]->GetComponent<Engine::UI::Canvas>().get();
        EXPECT_TRUE(canvas->overrideSorting);
        EXPECT_EQ(canvas->sortingOrder, expected[k].order);
        EXPECT_EQ(UI::FindObject(*canvas, "Shadow")->ActiveSelf(), expected[k].shadow);
    }
    // Until 0.1 s before the landing nothing fades and the entries wait.
    sequence.Goto(0.69f);
    for (auto* item : items) EXPECT_FLOAT_EQ(item->GetComponent<Engine::UI::CanvasGroup>()->alpha, 1);
    EXPECT_TRUE(log.empty());
    sequence.Goto(0.75f);
    for (auto* item : items) EXPECT_LT(item->GetComponent<Engine::UI::CanvasGroup>()->alpha, 1);
    // Three entries with an appear and a scale callback each make 6, all of them run between 0.69
    // s and 0.75 s.
    EXPECT_EQ(log.size(), 6u);
    sequence.Goto(0.8f);
    for (std::size_t k = 0; k < 3; ++k) {
        const auto at = items[k]->GetTransform().Position();
        // Items run opposite to the entries, so item k belongs to entry 2 - k; item 0 has to land
        // at (140, 380).
        EXPECT_NEAR(at.x, entries[2 - k].target.x, 0.5);
        EXPECT_NEAR(at.y, entries[2 - k].target.y, 0.5);
        EXPECT_NEAR(items[k]->GetTransform().LocalScale().x, 0.2, 1e-3);
    }
    Screen->Frames(3);
    EXPECT_EQ(fly->ItemCount(), 0u) << "the items go with the last callback";
    Engine::Destroy(*host);
}

// The avatar page's frame images show only while the page has its art.
TEST_F(FinishedPopupsTest, TheAvatarPagesFrameImagesFollowItsArt) {
    MakeScreen("phone-portrait");
    auto source = std::make_shared<Testing::QueuedSpriteSource>();
    auto page = FinishedTemplates::AvatarPage("loading");
    auto* frame = UI::FindObject(*page->GetComponent<TournamentsAwardPageAvatarView>(), "Frame");
    // The setter is attached before the page gets any art, so that showing the frame is what asks
    // for its image. The source queues the request until Deliver, which returns the sprite it
    // handed out for comparison.
    frame->AddComponent<LazyImageSetterController>()->_lazyImages = {{{"frame.png", source}, "."}};
    auto& view = *page->GetComponent<TournamentsAwardPageAvatarView>();
    auto* image = frame->GetComponent<Engine::UI::Image>().get();

    auto texture = Engine::Texture::Create(2, 2);
    view.SetImageSprite(Engine::Sprite::FromTexture(texture));
    ASSERT_EQ(source->pending.size(), 1u);
    EXPECT_EQ(image->Sprite(), source->Deliver());
    // Taking the art away must hide the frame, empty its image and give the sprite back, which is
    // why the source ends with none held.
    view.SetImageSprite(nullptr);
    EXPECT_FALSE(frame->ActiveSelf());
    EXPECT_EQ(image->Sprite(), nullptr);
    EXPECT_EQ(source->Held(), 0);
    Engine::DestroyImmediate(*page);
}

// A theme change with the popup open repaints the card, its texts, the
// button and the dots in the new theme's colours; a key the theme lacks
// keeps the template's colour.
TEST_F(FinishedPopupsTest, AThemeChangeRepaintsTheOpenPopup) {
    MakeScreen("phone-portrait");
    // Two themes with the same keys, so a repaint shows in each part that uses them. As fractions,
    // 2E7D32 is about (0.18, 0.49, 0.2), FF9500 is (1, 0.584, 0) and 1C1C1E is (0.11, 0.11,
    // 0.118), the values the pixel checks expect.
    UseTournamentThemes({{{"tn_popup_bg", "#FFFFFFFF"}, {"tn_main", "#2E7D32FF"}, {"tn_title", "#2E7D32FF"}},
                         {{"tn_popup_bg", "#1C1C1EFF"}, {"tn_main", "#FF9500FF"}, {"tn_title", "#FF9500FF"}}});

    auto* popup = OpenMedals(2, Tournament());
    ASSERT_NE(popup, nullptr);
    // The probe points are measured once and used for both shots, which relies on a theme change
    // altering colours and not positions.
    const auto card = UI::Testing::UiScreen::CentreOf(*UI::FindRect(*popup, "Content"));
    const auto cardCorner = card + Engine::Vector2{-150, 0};  // beside the pages, inside the card
    const auto button =
        UI::Testing::UiScreen::CentreOf(*UI::FindRect(*popup, "ActiveButton")) + Engine::Vector2{-95, 0};
    const auto safe = Engine::Screen::SafeArea();
    auto before = Shot("tournaments-medals-theme-light-phone-portrait");
    ASSERT_NE(before, nullptr);
    UI::Testing::ExpectPixel(*before, safe, cardCorner, {1, 1, 1, 1}, "the light card", 6);
    UI::Testing::ExpectPixel(*before, safe, button, {0.18f, 0.49f, 0.2f, 1}, "the light button", 6);

    // Themes are counted from 0, so this picks the second one. The popup stays open and is not
    // shown again; a single frame must be enough to repaint it.
    Screen->theme.manager->SetTheme(1);
    Screen->Frames(1);
    auto after = Shot("tournaments-medals-theme-dark-phone-portrait");
    ASSERT_NE(after, nullptr);
    UI::Testing::ExpectPixel(*after, safe, cardCorner, {0.11f, 0.11f, 0.118f, 1}, "the dark card", 6);
    UI::Testing::ExpectPixel(*after, safe, button, {1, 0.584f, 0, 1}, "the dark button", 6);
    EXPECT_NEAR(UI::FindPart<Engine::UI::Text>(*popup, "Title")->GetColor().g, 0.584f, 0.001f) << "the dark title";
    // No "tn_description" in either theme: the template's colour stays.
    EXPECT_EQ(UI::FindPart<Engine::UI::Text>(*popup, "Description")->GetColor(),
              (Engine::Color{0.36f, 0.36f, 0.4f, 1}));
}

}  // namespace
}  // namespace Quillfern::Tournaments
