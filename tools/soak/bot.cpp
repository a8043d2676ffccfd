/*
 * Drives the game as a player would, turning what is on the screen into text steps that the
 * recorder carries out. Choices lists the controls that may be touched, PressFirst or
 * PickCuriously picks among them, and Use counts the press by its path and hands it to the
 * recorder. Those counts steer later picks towards controls used less and give the number of
 * payment presses. The errands with a goal first repeat StepHome until the main pages are free,
 * and give up quietly if a button they need is not there.
 */
#include "tools/soak/bot.h"

#include "game/core/texts.h"
#include "game/slot/panels/main_pages.h"
#include "game/startup/scene_names.h"
#include "game/village/building/village_shop.h"
#include "tools/soak/prizes.h"

namespace soak {
namespace {

/// These end the account or the run, as they are meant to.
constexpr std::array forbidden{"quitButton", "DeleteAccountRequest.deleteButton", "logOut", "resetButton"};

// Text for any input field: right-to-left scripts, quotes and dashes, emoji, markup with format
// signs, and one overlong line.
constexpr std::array sampleTexts{"Rosa",
                                 "باغ انار",
                                 "قرية النور",
                                 "",
                                 "0",
                                 "09121234567",
                                 "a-b*c'; --",
                                 "😀😀😀",
                                 "<b>%s{0}</b>",
                                 "a very long text that goes on well past what any name would need"};

// Compares the whole path, unlike Mentions, which is content with a part of it.
bool IsPayment(std::string_view path) {
    return path == "TestStore.payButton" || path == "TestStore.delayButton";
}

bool Mentions(const ui::Widget& control, std::string_view part) {
    return game::Contains(control.Path(), part);
}

}  // namespace

// One roll decides the whole turn: 0 to 2 swipes, 3 to 6 goes back, and the rest use a control if
// there is one. A roll of 12 also taps that control a second time, a roll of 60 does not.
void Bot::Wander() {
    if (!recorder.world.Current().Running()) return recorder.Do("launch");
    const std::vector<ui::Widget*> choices = Choices();
    const int roll = random.Range(0, 100);
    if (roll < 3) {
        recorder.Do("swipe {}", random.Range(0, 2) == 0 ? "up" : "down");
    } else if (roll < 7) {
        recorder.Do("back");
    } else if (!choices.empty()) {
        const ui::Widget& control = PickCuriously(choices);
        // Copied before the press, since the press may take the widget off the screen.
        const std::string path = control.Path();
        Use(control);
        if (roll < 25) recorder.Do("try {}", path);  // An impatient second tap.
    }
    constexpr std::array pauses{20, 100, 400, 400, 1000, 2500};
    recorder.Do("wait {}ms", random.Pick(pauses));
}

// Returns false only at the machine, with nothing to build and less elixir than the bet. The scene
// is checked first because Build reads the shop from the current scene.
bool Bot::Progress() {
    if (!InMainScene()) {
        StepHome();
    } else if (Build()) {
        recorder.Do("wait 800ms");
    } else if (!AtMachine()) {
        StepHome();
    } else {
        const auto& hub = recorder.world.Current().Runtime().CurrentScene()->Get<game::slotManager>();
        if (hub.Elixir() < hub.Bet()) return false;
        recorder.Do("spin");
    }
    return true;
}

void Bot::Redeem(std::string_view code) {
    constexpr int mostStepsHome = 20;
    for (int step = 0; step < mostStepsHome && !Free(); ++step) StepHome();
    if (!Free()) return;
    for (const std::string_view step : {"menuButton", "MenuManager.giftCode"}) {
        if (!PressFirst({step})) return;
        recorder.Do("wait 500ms");
    }
    const std::vector<ui::Widget*> choices = Choices();
    // The step needs the full path, so the field is found by its ending. It is typed into directly
    // because Use would enter a text of its own choice.
    const auto input = std::ranges::find_if(
        choices, [](const ui::Widget* control) { return control->Path().ends_with(".giftCodeInput"); });
    if (input == choices.end()) return;
    recorder.Do("type {} \"{}\"", (*input)->Path(), code);
    if (PressFirst({"GiftCodeManager.sendButton"})) recorder.Do("wait 1s");
}

void Bot::TurnDailyWheel() {
    constexpr int mostStepsHome = 20;
    for (int step = 0; step < mostStepsHome && !Free(); ++step) StepHome();
    if (!Free() || !PressFirst({"MainPages.dailySpinIcon"})) return;
    recorder.Do("wait 500ms");
    // The first time, a help comes first.
    if (PressFirst({"HelpManager.dailyPopUp.ok"})) recorder.Do("wait 500ms");
    if (PressFirst({"dailySpinnerManager.rotButton"})) recorder.Do("wait 3s");
}

void Bot::VisitTeam() {
    constexpr int mostStepsHome = 20;
    const auto home = [this] {
        for (int step = 0; step < mostStepsHome && !Free(); ++step) StepHome();
        return Free();
    };
    if (!home() || !PressFirst({"PartyManager.iconButton"})) return;
    recorder.Do("wait 1s");
    // Without a team this visit only applies to one; giving, asking and the inbox wait for a later
    // call.
    if (recorder.world.Current().Save().partyId.empty()) {
        // The rivals' leaders let any applicant in at once.
        if (PressFirst({"teamItemList.0.openButton"})) recorder.Do("wait 1s");
        if (PressFirst({"buttonJoin"})) recorder.Do("wait 2s");
        return;
    }
    if (PressFirst({"donateButton"})) recorder.Do("wait 1s");
    // Now and then a material, or a card, of which the player has none.
    const int ask = random.Range(0, 4);
    if (ask == 0 && PressFirst({"TeamRequests.itemButton"})) {
        recorder.Do("wait 500ms");
        // A draw of 3 looks for "materials.3.pickButton"; if that is not among the choices,
        // nothing is requested.
        if (PressFirst({"materials." + std::to_string(random.Range(0, 7)) + ".pickButton"})) {
            PressFirst({"TeamRequests.requestButton"});
            recorder.Do("wait 1s");
        }
    } else if (ask == 1 && PressFirst({"TeamRequests.cardButton"})) {
        recorder.Do("wait 500ms");
        if (PressFirst({"cardRequestList.0.pickButton"}) && PressFirst({"CardRequestPicker.sendButton"})) {
            recorder.Do("wait 1s");
        }
    }
    // The team's pages must be left first, as the way to the gifts starts at the main pages' menu.
    if (!home()) return;
    for (const std::string_view step : {"menuButton", "MenuManager.gifts"}) {
        if (!PressFirst({step})) return;
        recorder.Do("wait 500ms");
    }
    // The inbox shows once its lists have loaded.
    recorder.Do("wait 1s");
    if (PressFirst({"donateGiftItemList.0.takeButton"})) recorder.Do("wait 2s");
}

// The place is tested before each step, so arriving with the 400th step still counts; only then
// does it throw.
void Bot::Recover() {
    constexpr int mostSteps = 400;
    for (int step = 0; !AtMachine(); ++step) {
        if (step == mostSteps) throw drive::Failure("the player cannot get back to the spin button");
        StepHome();
    }
}

// Counts presses made through Use, not payments completed. The second tap in Wander goes straight
// to the recorder and adds nothing.
int Bot::Payments() const {
    int payments = 0;
    for (const auto& [path, times] : uses) payments += IsPayment(path) ? times : 0;
    return payments;
}

bool Bot::InMainScene() const {
    const drive::Player& player = recorder.world.Current();
    return player.Running() && player.Runtime().SceneName() == game::MainScene;
}

// InMainScene must come first: MainPages is fetched from the scene that is running.
bool Bot::Free() const {
    return InMainScene() && recorder.world.Current().Runtime().CurrentScene()->Get<game::MainPages>().Free();
}

bool Bot::AtMachine() const {
    return Free() && recorder.world.Widget("SpinTurn.spinButton").Reachable();
}

// Presses one affordable upgrade, or else moves towards the village; true means that something was
// pressed.
bool Bot::Build() {
    const engine::Runtime& runtime = recorder.world.Current().Runtime();
    if (runtime.CurrentScene()->Get<game::VillageShop>().upGradCounter() == 0) return false;
    for (const ui::Widget* control : Choices()) {
        if (!Mentions(*control, "buildLevButton")) continue;
        // The state is read from the row, not the button: "list.2.buildLevButton" gives "list.2".
        const std::string row = control->Path().substr(0, control->Path().rfind('.'));
        if (runtime.stage.Find(row)->Appearance().state != "affordable") continue;
        Use(*control);
        return true;
    }
    return Free() && PressFirst({"villageShopButton", "toVillageButton"});
}

// Everything picked from the screen passes through here, so this is where payments are held back
// unless the bot buys, and where the forbidden controls are always dropped.
std::vector<ui::Widget*> Bot::Choices() const {
    if (!recorder.world.Current().Running()) return {};
    std::vector<ui::Widget*> choices = recorder.world.Controls();
    std::erase_if(choices, [this](const ui::Widget* control) {
        return (!buys && IsPayment(control->Path())) ||
               std::any_of(forbidden.begin(), forbidden.end(),
                           [&](const char* part) { return Mentions(*control, part); });
    });
    return choices;
}

// The order of the parts is their priority: a control matching the first part wins over one
// matching the second, wherever they stand on the screen. At most one is pressed.
bool Bot::PressFirst(std::initializer_list<std::string_view> parts) {
    const std::vector<ui::Widget*> choices = Choices();
    for (const std::string_view part : parts) {
        for (const ui::Widget* control : choices) {
            if (!Mentions(*control, part)) continue;
            Use(*control);
            return true;
        }
    }
    return false;
}

void Bot::Use(const ui::Widget& control) {
    ++uses[control.Path()];
    if (dynamic_cast<const ui::Input*>(&control)) {
        // Now and then a gift code that the operator has published, into whatever field is at hand.
        const char* text = random.Range(0, 4) == 0 ? random.Pick(Prizes::codes) : random.Pick(sampleTexts);
        recorder.Do("type {} \"{}\"", control.Path(), text);
    } else {
        recorder.Do("try {}", control.Path());
    }
}

// Draws two controls, possibly the same one, and keeps the less worn, or the first on a tie. A
// close button counts as two uses more: pressed once it weighs 3 and loses to a control used
// twice. The list must not be empty.
const ui::Widget& Bot::PickCuriously(const std::vector<ui::Widget*>& choices) {
    const auto wear = [this](const ui::Widget& control) {
        const auto used = uses.find(control.Path());
        return (used == uses.end() ? 0 : used->second) + (control.Path().ends_with(".close") ? 2 : 0);
    };
    const ui::Widget& one = *random.Pick(choices);
    const ui::Widget& other = *random.Pick(choices);
    return wear(other) < wear(one) ? other : one;
}

void Bot::StepHome() {
    if (!recorder.world.Current().Running()) return recorder.Do("launch");
    // Mostly the obvious way out; now and then any other, for a dialog that wants something done first.
    const bool obvious =
        random.Range(0, 5) > 0 && PressFirst({".close", "fromVillageButton", "fromWheelButton", "retry"});
    // Listed afresh, as the press above may have changed the screen.
    std::vector<ui::Widget*> choices = Choices();
    const bool onOwnPages = InMainScene() && !recorder.world.Current().Runtime().stage.TopModal() &&
                            recorder.world.Widget("MainPages.hud").Shown();
    // On the main pages with no dialog open, a random press would only lead away again, so there
    // the step just waits.
    if (!obvious && !choices.empty() && !onOwnPages) Use(*random.Pick(choices));
    recorder.Do("wait 500ms");
}

}  // namespace soak
