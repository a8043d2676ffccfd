#pragma once

#include "engine/scene.h"

namespace game {

class Game;

/// The line with which the boot and the loader each open their part of the log.
inline constexpr char StartBanner[] = " .========================= Start First Scene =========================. \r\n ";

/// The boot scene: waits for a network, stores what is fixed for this build, starts the analytics and opens the loader.
class GameStart : public engine::Component {
public:
    GameStart(engine::Scene& scene, Game& game) : Component(scene, "GameStart"), game(game) {}

    void OnStart() override;

    /// How long the splash stays before it looks for a network, and then before it opens the loader.
    static constexpr engine::Duration NetworkCheckDelay = 1000ms;
    static constexpr engine::Duration LoaderDelay = 1750ms;

private:
    engine::Task<> CheckNet();
    void AwakeProcess();
    void ReportOpening();
    void SetupMarketType();
    void StartAttribution();

    Game& game;

    ui::Screen splash{*this, "splash", "startup/Boot", ui::Layer::Scene};
    ui::Screen internetErrorPanel{*this, "internetErrorPanel", "startup/NoNetwork", ui::Layer::Dialog};
    ui::Button retryButton{internetErrorPanel, "retryButton", [this] { Start(CheckNet()); }};
};

}  // namespace game
