#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/scene.h"
#include "game/core/dates.h"

namespace game {

class Game;

/// The hub of the main scene, where its managers meet. It forwards the few calls that everyone makes; for all else
/// a manager asks the scene for its neighbour by type.
class slotManager : public engine::Component {
public:
    slotManager(engine::Scene& scene, Game& game) : Component(scene, "slotManager"), game(game) {}

    /// Adds a manager, whose constructor takes the hub and then `args`.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        return scene.Add<T>(*this, std::forward<Args>(args)...);
    }

    /// Adds coins. A total out of range is refused with a message.
    void PA(int64_t coin);
    /// Takes coins. The caller has checked the balance.
    void PR(int64_t coin);
    /// Adds elixir, also beyond the maximum.
    void WA(int64_t count);
    /// Takes elixir, down to 0.
    void WR(int64_t count);
    /// PA with a burst of coins, livelier for a higher rate (35 to 250).
    void CoinPop(int coinRate, int64_t coin);
    int64_t Coins() const;
    int64_t Elixir() const;
    int Bet() const;

    /// The last reading of the server's clock, which moves every 15 s. DateTime::Min() before the first.
    DateTime serverDateTime() const;
    std::string LocalizeSetup(std::string_view tag) const;
    /// Writes the local file now, and the server's row in five seconds. Without it, both follow by themselves.
    void FuncSaveForce();

    void OnAwake() override;
    void OnStart() override;
    void OnQuit() override;
    void OnLowMemory() override;

    Game& game;

private:
    engine::Task<> PlayTimer();
    void CheckSpinZero();
    void CountOpening();
};

}  // namespace game
