/*
 * Carries out one step of a scenario: Perform finds the verb in a table, checks that enough words
 * follow it, calls its function and then has the world check its warnings. The functions act on
 * the world and mostly on its current player, and report trouble by throwing Failure. Those that
 * must wait let the world pass time until a condition holds. Reading a value is shared by print,
 * keep, expect and await. What keep stores in the world is put in later by setting, type, expect
 * and await.
 */
#include "tools/drive/verbs.h"

#include <fmt/format.h>

#include <algorithm>
#include <span>

#include "engine/files.h"
#include "game/core/save/main_save_data.h"
#include "game/core/save/save_data_manager.h"
#include "game/core/texts.h"
#include "game/slot/machine/machine_manager.h"
#include "game/slot/panels/main_pages.h"
#include "game/startup/scene_names.h"

namespace drive {
namespace {

using Arguments = std::span<const std::string>;

std::string Truth(bool value) {
    return value ? "true" : "false";
}

bool IsOn(const std::string& word) {
    if (word != "on" && word != "off") throw Failure("expected on or off, not " + word);
    return word == "on";
}

std::pair<std::string, std::string> Assignment(const std::string& word) {
    const size_t equals = word.find('=');
    if (equals == std::string::npos) throw Failure("expected NAME=VALUE, not " + word);
    return {word.substr(0, equals), word.substr(equals + 1)};
}

// Arranging

std::string Sql(World& world, const std::string& sql) {
    // The save is asked for only when the statement names $me. The quotes are added here, so a
    // scenario writes `id = $me` without any.
    if (!game::Contains(sql, "$me")) return world.backend.Sql(sql);
    return world.backend.Sql(game::Replace(sql, "$me", "'" + world.Current().Save().uId + "'"));
}

// Assignments apply one by one, so those before a malformed one have already been made when it
// throws. A `$NAME` is not filled in here, unlike in SetSettings.
void SetSave(World& world, Arguments assignments) {
    for (const std::string& word : assignments) {
        const auto [field, value] = Assignment(word);
        world.Current().SetSaveField(field, value);
    }
}

/// The text with each `$NAME` that a `keep` took replaced by its value, the longest names first.
std::string FillInKept(const World& world, std::string text) {
    std::vector<std::pair<std::string, std::string>> kept(world.kept.begin(), world.kept.end());
    // With $a kept as 5 and $ab as 7, the shorter name first would turn "$ab" into "5b". Names of
    // equal length cannot be the beginning of one another, so their order does not matter.
    std::ranges::stable_sort(kept, [](const auto& a, const auto& b) { return a.first.size() > b.first.size(); });
    for (const auto& [name, value] : kept) text = game::Replace(text, name, value);
    return text;
}

void SetSettings(World& world, Arguments assignments) {
    // Filled only when the game is not running, and declared out here because `prefs` refers to it
    // until the end.
    std::optional<engine::Prefs> stored;
    Player& player = world.Current();
    // A running game is changed through its own settings in memory; otherwise the stored file is
    // opened.
    engine::Prefs& prefs = player.Running() ? player.Runtime().prefs : stored.emplace(player.Folder() / "prefs.json");
    for (const std::string& word : assignments) {
        const auto [key, value] = Assignment(FillInKept(world, word));
        prefs.SetString(key, value);
        // Nothing here tells which type a key has, so the value is set as text and also as each
        // kind of number that it parses as: 3 goes in as text, int and float.
        if (const auto whole = game::TryParse<int>(value)) prefs.SetInt(key, *whole);
        if (const auto number = game::TryParse<float>(value)) prefs.SetFloat(key, *number);
    }
    // Saved once after all assignments, so a malformed one throws before anything is written here.
    prefs.Save();
}

/// Jumps both clocks, back for a length with a minus sign.
void Skip(World& world, Arguments arguments) {
    const bool back = arguments[0].starts_with('-');
    // ReadDuration knows no sign, so "-2h" is read as "2h" and its ticks are negated afterwards.
    const engine::Duration length = ReadDuration(arguments[0].substr(back ? 1 : 0));
    world.backend.Advance(back ? engine::Duration(-length.Ticks()) : length);
}

// Serves the verb `fault`, which disturbs the network; the verb `spoil` goes to SpoilFile.
void Spoil(World& world, Arguments arguments) {
    using Fault = driver::LocalTransport::Fault;
    const std::map<std::string, Fault> faults{{"drop", Fault::Drop},
                                              {"lose", Fault::Lose},
                                              {"repeat", Fault::Repeat},
                                              {"delay", Fault::Delay},
                                              {"kill-sent", Fault::KillSent},
                                              {"kill-lost", Fault::KillLost},
                                              {"kill-answered", Fault::KillAnswered}};
    if (arguments[0] == "none") return world.Current().network.ClearFaults();
    if (arguments[0] == "release") return world.Current().network.Release();
    if (arguments[0] == "hold" && arguments.size() == 2) return world.Current().network.Hold(arguments[1]);
    // A `hold` without its path also ends here, since it is no key of the table.
    if (!faults.contains(arguments[0]) || arguments.size() < 2)
        throw Failure(
            "expected drop|lose|repeat|delay|kill-sent|kill-lost|kill-answered PATH [TIMES], hold PATH, "
            "release or none");
    // Without a count the fault is set for one time.
    world.Current().network.Spoil(faults.at(arguments[0]), arguments[1],
                                  arguments.size() > 2 ? game::Parse<int>(arguments[2]) : 1);
}

void SpoilFile(World& world, Arguments arguments) {
    using Spoiling = Storage::Spoiling;
    // Garbage is the default; the first word is a file of the data folder, or "save" for the save
    // itself.
    const std::string how = arguments.size() > 1 ? arguments[1] : "garbage";
    if (how != "garbage" && how != "cut") throw Failure("expected garbage or cut, not " + how);
    world.Current().storage.Spoil(arguments[0], how == "cut" ? Spoiling::Cut : Spoiling::Garbage);
}

void Unwritable(World& world, Arguments files) {
    Storage& storage = world.Current().storage;
    // `off` lifts every block of the current player's files at once, whatever words follow it.
    if (files[0] == "off") return storage.Writable();
    for (const std::string& file : files) storage.Unwritable(file);
}

/// Has the game store its save on the server now, and waits until the server has stored it.
void Upload(World& world, Arguments) {
    Player& player = world.Current();
    // Noted before the save is forced, so that the storing of an earlier upload does not count:
    // with 4 uploads made, the server must have stored a fifth.
    const int64_t uploads = player.Save().SaveUploads;
    player.Runtime().CurrentScene()->Get<game::SaveDataManager>().ForceSave();
    // A game that ends meanwhile, as a fault can make it, stops the wait at once; the second look
    // at Running then turns that into a failure.
    if (!world.PassUntil([&] { return !player.Running() || player.Save().SaveUploadsStored > uploads; }) ||
        !player.Running())
        throw Failure("the server never stored the save");
}

// A game that already runs is not launched again, so this also serves to wait for the main scene
// after something else launched it.
void Start(World& world, Arguments) {
    if (!world.Current().Running()) world.Launch();
    if (!world.PassUntil([&] { return world.Current().Runtime().SceneName() == game::MainScene; })) {
        throw Failure("the main scene never came");
    }
    world.Pass(1s);
}

// The game is told to quit before it is ended, whereas the verb `kill` ends it without that.
void Quit(World& world, Arguments) {
    world.Current().Runtime().Quit();
    world.Current().Kill();
}

// Playing

template <class Control>
Control* FindReachable(World& world, const std::string& ending) {
    // Matches of another kind or out of reach are passed over, so an ending may fit several
    // widgets as long as only one can be reached. A second one throws rather than leaving the
    // choice to their order. Null means that there is none.
    Control* found = nullptr;
    for (ui::Widget* widget : world.Matching(ending)) {
        auto* control = dynamic_cast<Control*>(widget);
        if (!control || !control->Reachable()) continue;
        if (found) throw Failure(fmt::format("{} may be {} or {}", ending, found->Path(), control->Path()));
        found = control;
    }
    return found;
}

// Waits for the control, and throws if it does not come. It is looked up anew after FillGallery
// instead of being carried over from the wait. The reference is meant for use at once, before more
// time passes.
template <class Control>
Control& AwaitReachable(World& world, const std::string& ending) {
    if (!world.PassUntil([&] { return FindReachable<Control>(world, ending); }))
        throw Failure(ending + " cannot be reached");
    world.FillGallery();
    return *FindReachable<Control>(world, ending);
}

// An empty length makes a tap. The button is used only for the press, before any time passes, so
// it does not matter here if its screen goes away while it is held.
void Hold(World& world, ui::Button& button, engine::Duration length) {
    world.Current().Touch().Press(button);
    world.Pass(length);
    // The game may have ended while the finger was down, and then there is nothing to release.
    if (world.Current().Running()) world.Current().Touch().Release();
    world.Pass(World::frame);
}

void TapIfThere(World& world, Arguments arguments) {
    // Straight to the widget, also when its item is still sliding into view.
    auto* button = FindReachable<ui::Button>(world, arguments[0]);
    // No button is no failure, and there is no wait for one; two that can be reached still throw.
    if (!button) return;
    button->Click();
    world.Pass(World::frame);
}

void Swipe(World& world, Arguments arguments) {
    // Beside the machine's buttons, and clear of the columns of icons.
    constexpr Spot upper{110, 330}, lower{110, 600}, right{310, 330};
    // `upper` is also the left end of the level drags: left goes from x 310 to 110 at y 330. Up
    // goes from y 600 to 330, as y grows downwards.
    const std::map<std::string, std::pair<Spot, Spot>> drags{
        {"up", {lower, upper}}, {"down", {upper, lower}}, {"left", {right, upper}}, {"right", {upper, right}}};
    const auto drag = drags.find(arguments[0]);
    if (drag == drags.end()) throw Failure("expected up, down, left or right");
    world.Current().Touch().Drag(drag->second.first, drag->second.second);
    world.Pass(1s);
}

/// The button with which a player gets rid of the top dialog: its close button, or else the first that it offers.
ui::Button* WayOut(World& world) {
    // Null is returned both when no dialog is open and when the open one offers no button, so a
    // caller must ask for the top dialog itself to tell these apart.
    ui::Screen* top = world.Current().Runtime().stage.TopModal();
    if (!top) return nullptr;
    if (auto* dialog = dynamic_cast<ui::Dialog*>(top); dialog && dialog->close.Reachable()) return &dialog->close;
    for (ui::Widget* control : world.Controls()) {
        if (auto* button = dynamic_cast<ui::Button*>(control); button && button->Surface() == top) return button;
    }
    return nullptr;
}

/// With a control, it stops at the dialog that has it.
void Dismiss(World& world, Arguments arguments) {
    constexpr int mostPresses = 60;
    const auto covered = [&] { return world.Current().Runtime().stage.TopModal(); };
    // Each round gives the next dialog up to 2 s to appear, so a chain of them is cleared. When
    // none comes the loop ends without failure, even if a control was named and never seen.
    for (int presses = 0; world.PassUntil(covered, 2s); ++presses) {
        if (!arguments.empty() && FindReachable<ui::Button>(world, arguments[0])) return;
        // A dialog may show its button late or go away by itself; either ends this wait. The
        // failure comes when neither happens, or when 60 rounds are behind it and a dialog is
        // still met.
        const bool moved = world.PassUntil([&] { return !covered() || WayOut(world); });
        if (!moved || presses == mostPresses) throw Failure("cannot get rid of " + covered()->Path());
        world.FillGallery();
        // Asked again, since the dialog may have gone since the wait; then nothing is pressed.
        if (ui::Button* button = WayOut(world)) Hold(world, *button, {});
        world.Pass(200ms);
    }
}

// Looking

std::string Setting(const engine::Prefs& prefs, const std::string& key) {
    // Whole numbers come before floats and floats before text, because SetSettings may have set
    // one key as all three.
    if (prefs.HasInt(key)) return std::to_string(prefs.GetInt(key));
    return prefs.HasFloat(key) ? fmt::format("{}", prefs.GetFloat(key)) : prefs.GetString(key);
}

std::string WidgetValue(World& world, const std::string& name) {
    // The last dot parts the path from the property, as paths have dots themselves:
    // "SpinTurn.spinButton.text" reads `text` of "SpinTurn.spinButton".
    const size_t dot = std::min(name.rfind('.'), name.size() - 1);
    const ui::Widget& widget = world.Widget(name.substr(0, dot));
    const ui::Look& look = widget.Appearance();
    const std::map<std::string, std::string> values{
        {"text", look.text},
        {"shown", Truth(widget.Visible())},
        {"pressable", Truth(widget.Reachable())},
        {"state", look.state},
        {"picture", look.picture},
        {"value", fmt::format("{}", look.value)},
        {"count", std::to_string(look.count)},
    };
    const auto found = values.find(name.substr(dot + 1));
    if (found == values.end()) throw Failure("cannot read " + name);
    return found->second;
}

/// Reads the value that the arguments begin with, and leaves the others.
std::string TakeValue(World& world, Arguments& arguments) {
    // Moves the caller's span on by one word and gives the word that it passed. `sql` and `file`
    // take two words, the other values one.
    const auto take = [&] {
        if (arguments.empty()) throw Failure("a value is missing");
        return std::exchange(arguments, arguments.subspan(1)).front();
    };
    Player& player = world.Current();
    const std::string name = take();
    if (name == "sql") return Sql(world, take());
    // A missing file reads as empty text, so a comparison cannot tell it from an empty one.
    if (name == "file") return engine::ReadFile(player.Folder() / take()).value_or("");
    if (name == "log") return player.log;
    if (name == "sounds") return player.sounds;
    if (name == "links") return player.links;
    if (name == "running") return Truth(player.Running());
    if (name == "scene") return player.Runtime().SceneName();
    // Cut at the first dot, so the rest of the name may have dots of its own.
    if (name.starts_with("save.")) return player.Save().GetField(name.substr(name.find('.') + 1));
    if (name.starts_with("setting.")) return Setting(player.Runtime().prefs, name.substr(name.find('.') + 1));
    // What is none of the names above must be a widget's path with a property.
    return WidgetValue(world, name);
}

/// What is compared with: a literal, a text by `tag NAME`, or `$NAME` with an optional `+ N` or `- N`.
std::string Wanted(World& world, Arguments arguments) {
    if (arguments.size() == 2 && arguments[0] == "tag") return world.Current().Runtime().textOf(arguments[1]);
    const auto kept = arguments.empty() ? world.kept.end() : world.kept.find(arguments[0]);
    // A `$NAME` that was never kept is compared as the text it is written as.
    if (arguments.size() == 1) return kept == world.kept.end() ? arguments[0] : kept->second;
    if (arguments.size() != 3 || kept == world.kept.end()) throw Failure("expected a value to compare with");
    // Sign and number are joined before parsing: with 100 kept as $coins, `$coins - 30` parses
    // "-30" and gives "70". The three parts must be separate words, for "$coins-30" would be a
    // literal.
    return std::to_string(game::Parse<int64_t>(kept->second) + game::Parse<int64_t>(arguments[1] + arguments[2]));
}

void Expect(World& world, Arguments arguments, engine::Duration longest) {
    // Comparisons joined by `or`: any one that holds will do. The first one's value is the one shown.
    std::vector<Arguments> comparisons;
    // Runs one past the last word, so that the last comparison is closed too. In `a == 1 or b ==
    // 2` the first is closed at 3 and the second, from 4, at 7. Quotes are gone by now, so a
    // quoted "or" standing alone parts them as well.
    for (size_t from = 0, at = 0; at <= arguments.size(); ++at) {
        if (at < arguments.size() && arguments[at] != "or") continue;
        comparisons.push_back(arguments.subspan(from, at - from));
        from = at + 1;
    }
    std::string value;
    // Values are read afresh at every check. Each comparison's value is taken even after an
    // earlier one held, so a query in a later one runs every time, and one that lacks its
    // comparison throws regardless.
    const auto holds = [&] {
        bool any = false;
        for (size_t index = 0; index < comparisons.size(); ++index) {
            Arguments rest = comparisons[index];
            const std::string seen = TakeValue(world, rest);
            if (rest.empty()) throw Failure("a comparison is missing");
            if (index == 0) value = seen;
            any = any || Compare(seen, rest[0], Wanted(world, rest.subspan(1)));
        }
        return any;
    };
    constexpr size_t longestShown = 300;
    // A long value, such as the log, is cut to 300 characters in the message.
    if (!world.PassUntil(holds, longest)) throw Failure(fmt::format("it is \"{}\"", value.substr(0, longestShown)));
}

void Await(World& world, Arguments arguments) {
    // The table asks for three words, so there is a word to look at here. `within` counts only as
    // the last word but one.
    if (arguments[arguments.size() - 2] != "within") return Expect(world, arguments, World::patience);
    Expect(world, arguments.first(arguments.size() - 2), ReadDuration(arguments.back()));
}

void Print(World& world, Arguments arguments) {
    // Copied first, because TakeValue moves `arguments` on. Only this first word is printed before
    // the value, so a query shows as "sql" and its result.
    const std::string name = arguments[0];
    fmt::print("{} {}\n", name, TakeValue(world, arguments));
}

void Keep(World& world, Arguments arguments) {
    Arguments value = arguments.subspan(1);
    // The $ is part of the stored name, so `keep coins ...` is used as $coins. The value is the
    // one of this moment, and keeping the same name again replaces it.
    world.kept['$' + arguments[0]] = TakeValue(world, value);
}

void ListControls(World& world, Arguments) {
    for (const ui::Widget* control : world.Controls()) fmt::print("{}\n", control->Path());
}

void Draw(World& world, Arguments values) {
    for (const std::string& value : values) world.Current().Runtime().random.Force(game::Parse<int64_t>(value));
}

/// Places the result of the next spin, as three letters: Coin, coin Pack, Shield, Elixir, Attack, Raid, weekly eVent.
void SetReels(World& world, Arguments arguments) {
    game::SlotResult result{};
    for (size_t reel = 0; reel < result.symbols.size(); ++reel) {
        // A letter's place in the string is the number of its game::ItmType, so the string must
        // follow the order of that enum: "CCS" gives 0, 0, 2. A word with fewer letters than there
        // are reels throws.
        result.symbols[reel] = static_cast<game::ItmType>(std::string_view("CPSEARV").find(arguments[0].at(reel)));
    }
    world.Current().Runtime().CurrentScene()->Get<game::MachineManager>().SetupType(result);
}

/// Taps the spin button once the pages are free, and waits until the result has been paid.
void Spin(World& world, Arguments arguments) {
    engine::Scene& scene = *world.Current().Runtime().CurrentScene();
    if (!world.PassUntil([&] { return scene.Get<game::MainPages>().Free(); })) throw Failure("the pages are not free");
    // Placed after the wait for the pages and before the tap, so that it is there when this spin
    // starts.
    if (!arguments.empty()) SetReels(world, arguments);
    Hold(world, AwaitReachable<ui::Button>(world, "SpinTurn.spinButton"), {});
    world.Pass(1.8s);
}

struct Verb {
    std::string_view name;
    // Counts the words after the verb. The functions index their arguments up to this number
    // without checking, so one that comes to read a further word needs a higher number or a check
    // of its own.
    size_t leastArguments;
    void (*perform)(World&, Arguments);
};

// Each name stands once, and the order has no effect on the search. `expect` and `await` share one
// function: the first gives it an empty length, the second World::patience or the length after
// `within`.
constexpr Verb verbs[] = {
    {"player", 1, [](World& w, Arguments a) { w.SwitchTo(a[0]); }},
    {"seed", 1, [](World& w, Arguments a) { w.Current().seed = static_cast<uint64_t>(game::Parse<int64_t>(a[0])); }},
    {"language", 1, [](World& w, Arguments a) { w.Current().language = a[0]; }},
    {"zone", 1, [](World& w, Arguments a) { w.Current().zone = std::chrono::minutes(game::Parse<int>(a[0])); }},
    {"save", 1, SetSave},
    {"setting", 1, SetSettings},
    {"sql", 1, [](World& w, Arguments a) { Sql(w, a[0]); }},
    {"reseed", 0, [](World& w, Arguments) { w.backend.Reseed(); }},
    {"remove", 1, [](World& w, Arguments a) { remove_all(w.Current().Folder() / a[0]); }},
    {"write", 2, [](World& w, Arguments a) { engine::WriteFile(w.Current().Folder() / a[0], a[1]); }},
    {"spoil", 1, SpoilFile},
    {"keep-file", 2, [](World& w, Arguments a) { w.Current().storage.Snapshot(a[0], a[1]); }},
    {"restore-file", 1, [](World& w, Arguments a) { w.Current().storage.Restore(a[0]); }},
    {"unwritable", 1, Unwritable},
    {"upload", 0, Upload},

    {"launch", 0, [](World& w, Arguments) { w.Launch(); }},
    {"start", 0, Start},
    {"quit", 0, Quit},
    {"kill", 0, [](World& w, Arguments) { w.Current().Kill(); }},
    {"focus", 1, [](World& w, Arguments a) { w.Current().Runtime().SetFocused(IsOn(a[0])); }},
    {"pause", 1, [](World& w, Arguments a) { w.Current().Runtime().SetPaused(IsOn(a[0])); }},

    {"tap", 1, [](World& w, Arguments a) { Hold(w, AwaitReachable<ui::Button>(w, a[0]), {}); }},
    {"try", 1, TapIfThere},
    {"hold", 2, [](World& w, Arguments a) { Hold(w, AwaitReachable<ui::Button>(w, a[0]), ReadDuration(a[1])); }},
    {"type", 2,
     [](World& w, Arguments a) {
         // Only one word is handed on, so the text may be a literal or a `$NAME`, but not a tag or
         // a sum.
         w.Current().Touch().Type(AwaitReachable<ui::Input>(w, a[0]), Wanted(w, a.subspan(1, 1)));
     }},
    {"spin", 0, Spin},
    {"swipe", 1, Swipe},
    {"back", 0, [](World& w, Arguments) { w.Current().Touch().Back(); }},
    {"dismiss", 0, Dismiss},

    {"wait", 1, [](World& w, Arguments a) { w.Pass(ReadDuration(a[0])); }},
    {"skip", 1, Skip},
    {"net", 1, [](World& w, Arguments a) { w.Current().network.online = IsOn(a[0]); }},
    {"backend", 1, [](World& w, Arguments a) { w.backend.running = IsOn(a[0]); }},
    {"fault", 1, Spoil},
    {"draw", 1, Draw},

    {"print", 1, Print},
    {"keep", 2, Keep},
    {"expect", 3, [](World& w, Arguments a) { Expect(w, a, {}); }},
    {"await", 3, Await},
    {"controls", 0, ListControls},
    {"shot", 1, [](World& w, Arguments a) { w.Current().Touch().Shoot(a[0]); }},
    {"audit", 0, [](World& w, Arguments) { w.Current().Touch().Audit(); }},
};

}  // namespace

// The search takes the exact name. Words beyond the least number are not refused here; what
// becomes of them is up to the verb's function. An `include`, `repeat` or `end` that ReadScript
// left as a plain step fails here as an unknown verb.
void Perform(World& world, const Step& step) {
    for (const Verb& verb : verbs) {
        if (verb.name != step.verb) continue;
        if (step.arguments.size() < verb.leastArguments) throw Failure("something is missing after " + step.verb);
        verb.perform(world, step.arguments);
        // Reached only when the verb did not throw, so a failed step reports its own failure and
        // not the warnings.
        return world.CheckWarnings();
    }
    throw Failure("there is no verb " + step.verb);
}

}  // namespace drive
