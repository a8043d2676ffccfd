#pragma once

#include "engine/random.h"
#include "tools/soak/recorder.h"

namespace soak {

/// A seeded player who sees only what can be pressed, and presses it.
class Bot {
public:
    Bot(Recorder& recorder, uint64_t seed, bool buys) : recorder(recorder), random(seed), buys(buys) {}

    /// One action of any kind.
    void Wander();
    /// One action toward the next village. False when there is nothing left to spin or build.
    bool Progress();
    /// Goes through the menu to the gift code panel and sends the code, as a player does who has heard of one.
    void Redeem(std::string_view code);
    /// Goes to the daily wheel and turns it, if it is ready, as a player does who comes for it each day.
    void TurnDailyWheel();
    /// Goes to the team's page: joins the strongest team when the player has none, and otherwise gives what a mate
    /// asked for, asks for a material or a card, and takes a gift that waits, as a player does who plays with a team.
    void VisitTeam();
    /// Gets back to the spin button from wherever the game stands. Throws when the screen is stuck.
    void Recover();

    /// How often the bot has paid in the test store.
    int Payments() const;
    /// How often it has used each control.
    const std::map<std::string, int>& Uses() const { return uses; }

private:
    bool InMainScene() const;
    bool Free() const;
    bool AtMachine() const;
    /// One step toward paying for a building. False when the coins reach none.
    bool Build();
    std::vector<ui::Widget*> Choices() const;
    /// Presses the first reachable control whose path contains one of the parts, tried in their order.
    bool PressFirst(std::initializer_list<std::string_view> parts);
    void Use(const ui::Widget& control);
    /// The less used of two drawn at random, so that the bot gets into the corners.
    const ui::Widget& PickCuriously(const std::vector<ui::Widget*>& choices);
    void StepHome();

    Recorder& recorder;
    engine::Random random;
    bool buys;
    std::map<std::string, int> uses;
};

}  // namespace soak
