/*
 * Fetches the player's recent duels from the server and lists them in a dialog, or shows a message
 * when there are none or the call fails. Each row puts the player on side 1, whichever side the
 * server had them on, and works out its age and outcome text as it is built. The old rows are
 * cleared only once there are new duels to list.
 */
#include "game/social/duel/duel_history.h"

#include "game/core/backend/backend_client.h"
#include "game/slot/panels/active_panel_manager.h"
#include "game/social/duel/duel_records.h"
#include "game/startup/config_save_data.h"

namespace game {
namespace {

std::string AgeText(const Manager& owner, int days) {
    if (days <= 0) return owner.Text("pm5");
    if (days == 1) return owner.Text("pm6");
    return fmt::format("{} {}", days, owner.Text("newsTimer3"));
}

}  // namespace

DuelResultItem::DuelResultItem(ui::Place place, std::string_view name, const Manager& owner,
                               const DuelHistoryResult& duel)
    : Group(place, name), side1(*this, "side1", owner, *this), side2(*this, "side2", owner, *this) {
    // The server's player 1 may be the opponent: then player1_info goes to side 2 and player2_info
    // to side 1. The scores need no such swap, as they come already told as the player's and the
    // opponent's.
    const bool isPlayer1 = duel.player1_id == owner.Save().uId;
    (isPlayer1 ? side1 : side2).SetPlayerInfo(duel.player1_id, duel.player1_info);
    (isPlayer1 ? side2 : side1).SetPlayerInfo(duel.player2_id, duel.player2_info);
    side1.SetTally({duel.player_score, duel.player_try_count});
    side2.SetTally({duel.opponent_score, duel.opponent_try_count});
    timeText.Set(AgeText(owner, (owner.Now() - MireUtility::StrToDateTime(duel.end_time)).Days()));

    const auto tell = [&](const char* state, std::string_view tag) {
        SetState(state);
        descriptionText.Set(owner.Text(tag));
    };
    // PastOutcome never gives NotWin, so the default case is a plain draw.
    switch (PastOutcome(side1.Tally(), side2.Tally(), owner.Config().duelUnlockActCount)) {
        case DuelOutcome::Win: tell("win", "duelHistoryWon"); break;
        case DuelOutcome::Lose: tell("lose", "duelHistoryLost"); break;
        default: tell("draw", "duelHistoryDraw");
    }
}

engine::Task<> DuelHistory::GetDuelRecentHistory() {
    const auto cover = Get<ActivePanelManager>().loadingPanel.Hold();
    try {
        const auto duels = co_await Client().Rpc<DuelAnswer<DuelHistoryResult>>(
            "duel_get_recent_history", {{"p_player_id", Save().uId}, {"p_current_time", Now().ToString()}});
        // No content and an empty list give the player the same message, but only the former is
        // reported.
        if (!duels) Analytics().SupabaseEvent("funnel_Duel_Get_History_No_Content");
        if (duels && !duels->empty()) {
            ProcessDuelHistory(*duels);
        } else {
            MessageSet(Text("duelHistoryEmpty"));
        }
    } catch (const std::exception& error) {
        Log("Error getting duel history: {}", error.what());
        Analytics().SupabaseEvent("funnel_Duel_Get_History_Error");
        MessageSet(Text("afterTryDes2"));
    }
}

void DuelHistory::ProcessDuelHistory(const std::vector<DuelHistoryResult>& duels) {
    duelResultList.Clear();
    for (const DuelHistoryResult& duel : duels) duelResultList.Add(*this, duel);
    duelHistoryPanel.Show();
}

}  // namespace game
