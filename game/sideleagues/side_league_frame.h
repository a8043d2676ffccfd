#pragma once

#include <set>

#include "game/sideleagues/frame/league_boards.h"
#include "game/sideleagues/frame/league_booster.h"
#include "game/sideleagues/frame/league_entry.h"
#include "game/sideleagues/frame/league_window.h"
#include "game/sideleagues/frame/stake.h"
#include "game/slot/rewards.h"

namespace game {

/// Adds the lines to a help.
void AddHelpLines(ui::List<RewardView>& list, const std::vector<HelpLine>& lines);

/// All that the nine side leagues share. A member gives a profile, reads its configuration, and plays its moves;
/// see docs/leagues.md. The frame itself holds the open game: its currency, its score and the one running move.
class SideLeagueFrame : public Manager {
public:
    SideLeagueFrame(slotManager& hub, SideLeagueProfile profile);

    /// Sets the league up, once the player's village allows it.
    void AwakeProcess();
    /// The front page, or the final board of a league that has ended.
    void OpenPromotePanel();
    void OpenGame();
    /// Leaves the game, cancelling a move that is under way.
    void CloseDirect();
    /// Play currency from the purchase wheel, with the extra of a currency booster. It counts at once, before the
    /// wheel turns; gives what was added.
    int64_t PurchaseSuccess(int count);
    /// The banner of a purchase that has counted.
    void ShowPurchase(int64_t total);
    /// Tells one open game from the next.
    int GameNumber() const { return games; }

    const SideLeagueTerms& Terms() const { return terms; }
    std::string Name() const { return Get<LeaguePanelsManager>().LeagueName(profile.leagueType); }
    bool Playing() const { return leaguePanel.Shown(); }
    bool Busy() const { return gameState; }
    /// Shows a panel that closes with the game, at the latest.
    void ShowOverGame(ui::Panel& panel);
    /// Asks for patience when a move is under way.
    bool RefusedWhileBusy() const;
    /// Shows the text of a tag, unless the tag is empty.
    void Say(std::string_view tag) const;
    /// Takes the tokens, or else says that they are short and offers more.
    [[nodiscard]] bool SpendTokens(int price) const;

    /// Runs a move, unless one is under way. The game is busy until the move ends, however it ends.
    void Play(engine::Task<> move);
    /// Starts the game afresh: currency, score, stake and the member's own board.
    void NewGame();

    int Currency() const { return currency; }
    void AddCurrency(int64_t count);
    /// Takes the cost of a move, if the player has it.
    [[nodiscard]] bool Spend(int cost);
    /// For a player who cannot pay the stake: lowers it while some currency is left, and otherwise offers the
    /// purchase wheel or ends the game.
    engine::Task<> CheckEnd();
    /// The wheel or the end alone, for a league that words them differently after a move.
    engine::Task<> CheckAfterRot(std::string wheelOfferedTag, std::string gameOverTag);

    int64_t Score() const { return score; }
    /// The points with the extra of a score booster.
    int64_t Boosted(int64_t points) const { return SaturatingAdd(points, booster.BoosterScore(points)); }
    /// Adds the points as they are, and submits the score. With `shown` false the counter keeps the old score until
    /// `ShowScore`, for a league whose points count up after a wait.
    void AddScore(int64_t points, bool shown = true);
    void ShowScore();

    // Each shows a banner for `length`. Points and wallet prizes count at once, so a league that ends meanwhile takes
    // nothing away; the score's counter takes the points when their banner has shown.
    engine::Task<> WinScore(int64_t points, engine::Duration length);
    /// Play currency counts `countIn` into its banner: at once, or when the league's game has it so.
    engine::Task<> WinCurrency(int64_t count, engine::Duration length, engine::Duration countIn = {});
    /// A prize that the configuration has set to nothing is passed over. The banner words the amount in full, or as
    /// `words` has it.
    engine::Task<> WinReward(Reward reward, engine::Duration length, PrizeWords words = PrizeWords::Long);
    /// For a trap, in a league that is played with hearts.
    engine::Task<> LoseHearts(int count, engine::Duration length);
    /// Only the banner.
    void ShowBanner(std::string picture, std::string text, engine::Duration length);

    const SideLeagueProfile profile;
    /// Its state is "busy" during a move, and else "idle".
    ui::Dialog leaguePanel{*this, "leaguePanel", profile.look.scene, [this] { OpenClosePanel(); }};
    ui::Dialog helpPanel{*this, "helpPanel", "sideleagues/Help"};
    LeagueEntry entry{*this};
    LeagueWindow window{*this, entry.promotePanel};
    Stake stake{*this};
    LeagueBooster booster{*this};
    LeagueBoards boards{*this};

protected:
    /// Reads the league's settings, once. An exception leaves the league off.
    virtual SideLeagueTerms ProcessData() = 0;
    /// Lays the mini-game out for a new game. Currency, score and stake are reset already.
    virtual void ResetData() = 0;
    /// The player meets this season for the first time. It comes before ProcessData, or else between two games.
    virtual void OnNewSeason() {}
    /// What happens in a game that has just opened. It runs as a move, and must call MakeOffers.
    virtual engine::Task<> Opening();
    /// The player has left the game, or the league has ended under them.
    virtual void OnClosed() {}

    /// Offers to continue from the best score, and the free booster.
    void MakeOffers();
    /// A field of the league's record of its configuration, as `Setting(&CastleConfig::entry)`.
    template <class Record>
    ConfigFields Setting(std::string Record::*field) const {
        return ConfigFields(Record::Read(Prefs()).*field);
    }
    int64_t SetReward(int64_t amount) const;
    /// From millions of coins, thousands of elixir and thousands of experience, in the first three fields.
    RewardBases ReadRewardBases(const ConfigFields& fields) const;

private:
    friend class LeagueWindow;

    /// What the shared layouts take from the profile. Its state is the tint.
    struct Theme : ui::Group {
        explicit Theme(SideLeagueFrame& frame);

        ui::Label title{*this, "title"};
        ui::Label help{*this, "help"};
        ui::Picture emblem{*this, "emblem"};
        ui::Picture backdrop{*this, "backdrop"};
        ui::Picture currencyIcon{*this, "currencyIcon"};
        ui::Picture scoreIcon{*this, "scoreIcon"};
    };

    engine::Task<> SetUp();
    void ReadTerms();
    engine::Task<> RunMove(engine::Task<> move);
    engine::Task<> FirstCheckContinue();
    void ContinueSetup();
    engine::Task<bool> CheckBuyCondition();
    void OpenHelpPanel();
    void OpenClosePanel();
    void SetCurrency(int count);
    void SetScore(int64_t points);

    SideLeagueTerms terms;
    bool awake = false;
    bool gameState = false;
    int currency = 0;
    int games = 0;
    int64_t score = 0;
    int64_t topScore = 0;
    std::set<ui::Panel*> overGame;
    /// What must not outlast the open game.
    engine::TaskGroup gameTasks{runtime.clock};

    Theme theme{*this};
    ui::List<RewardView> helpLines{helpPanel, "helpLines"};
    ui::Label currencyText{leaguePanel, "currencyText"};
    ui::Label scoreText{leaguePanel, "scoreText"};
    ui::Button helpButton{leaguePanel, "helpButton", [this] { OpenHelpPanel(); }};
    ui::Panel fade{leaguePanel, "fade"};
    ui::Picture fadeIcon{fade, "fadeIcon"};
    ui::Label fadeText{fade, "fadeText"};

    ui::Dialog closePanel{*this, "closePanel", "sideleagues/Leave"};
    ui::Button leaveButton{closePanel, "leaveButton", [this] { CloseDirect(); }};
    ui::Button keepPlayingButton{closePanel, "keepPlayingButton", [this] { closePanel.Hide(); }};

    ui::Dialog gameContinuePanel{*this, "gameContinuePanel", "sideleagues/Continue"};
    ui::Label topScoreText{gameContinuePanel, "topScoreText"};
    ui::Label topRankText{gameContinuePanel, "topRankText"};
    ui::Button continueButton{gameContinuePanel, "continueButton", [this] { ContinueSetup(); }};
    ui::Button newGameButton{gameContinuePanel, "newGameButton", [this] { gameContinuePanel.Hide(); }};
};

}  // namespace game
