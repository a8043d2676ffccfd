/*
 * Handles both sides of a referral: it obtains the player's own code and pays for its uses, and
 * lets the player enter another's code once. The own code and the count of its uses are read from
 * the backend into the save, from which ShowStanding draws the panel and Process pays. An entered
 * code is looked up, posted as a use, and paid through CodeAccepted when the answer comes.
 * InviteGet and InviteCodeUse in the save record what has been paid, so the checks can run again
 * at each start or opening.
 */
#include "game/social/outreach/share_game_manager.h"

#include "game/core/backend/backend_client.h"
#include "game/core/backend/row_letters.h"
#include "game/core/config/social_config.h"
#include "game/core/device_info.h"
#include "game/core/game.h"
#include "game/core/rows/feature_rows.h"
#include "game/core/texts.h"
#include "game/events/price_localize.h"
#include "game/slot/outside/links.h"
#include "game/slot/outside/social_rewards.h"
#include "game/slot/panels/active_panel_manager.h"
#include "game/store/store_manager.h"
#include "game/store/wallets/charge_manager.h"

namespace game {
namespace {

constexpr const char* CodeLetter = "referralCode";
constexpr const char* UseLetter = "referralUse";
// Both letters share this lane; their kinds differ, so that each answer finds its own reader.
constexpr const char* ReferralLane = "referral";

std::string CreditText(const Manager& owner, int64_t amount) {
    return owner.Get<StoreManager>().MoneyWords(amount);
}

}  // namespace

ShareGameManager::ShareGameManager(slotManager& hub)
    : Manager(hub, "ShareGameManager"),
      codes(hub.game.Outbox().Read(CodeLetter, std::bind_front(&ShareGameManager::TakeCode, this))),
      uses(hub.game.Outbox().Read(UseLetter, std::bind_front(&ShareGameManager::TakeUse, this))) {
    // Stays hidden until CheckGetReward has learned that this account has no use on record.
    enterCodeButton.Hide();
    errorInput.Hide();
    invitePanel.onShown = [this] { ShowStanding(); };
    inviteGetPanel.onHidden = [this] { Get<SocialRewards>().InviteRewardGet(); };
}

engine::Task<> ShareGameManager::StartProcess() {
    co_await engine::RealTime(4s);
    // Nothing is requested for a player without a village or while "pSetEmail" is not 1; Open can
    // still start the requests later.
    if (Save().VillageNumber <= 0 || Prefs().GetInt("pSetEmail") != 1) co_return;
    Start(SetupReferralCode());
    Start(CheckGetReward());
    co_await engine::RealTime(5s);
    const bool counted = co_await GetShareData();
    // The invitation comes up unasked only when a fresh count says that nobody has used the code.
    // After a failed read the saved count may be out of date, so it is not relied on.
    if (counted && Save().referralCount == 0 && !invitePanel.Shown()) Get<ActivePanelManager>().AddPanel(invitePanel);
}

void ShareGameManager::Open() {
    if (Save().VillageNumber <= 0) return MessageSet(Text("inviteLocked"));
    invitePanel.Show();
    // The account may have been linked, or the network have come back, since the start.
    if (Save().referralCode == 0) Start(SetupReferralCode());
    // With neither of them shown, it is not settled on screen whether this account has used a
    // code, for instance because the last check failed.
    if (!enterCodeButton.Shown() && !inviterGetBox.Shown()) Start(CheckGetReward());
}

// Turns a sum in thousands into the player's currency: 50 is converted as 50,000. Zero or less
// gives 0, and a positive sum gives at least 1.
int64_t ShareGameManager::Credit(int thousands) const {
    if (thousands <= 0) return 0;
    // A small sum must not round to no dollars at all.
    return std::max<int64_t>(SetupPriceLocalize(*this, int64_t{thousands} * 1000), 1);
}

int64_t ShareGameManager::InviteRewardCode() const {
    return Credit(InviteConfig::Read(Prefs()).codeReward);
}

// Pairs the two configured lists by position and drops what has no partner: counts 5, 10, 20 with
// rewards 100, 200 make two steps. It is built anew for each call, so the amounts follow the
// current settings.
std::vector<ReferralStep> ShareGameManager::Ladder() const {
    const InviteConfig config = InviteConfig::Read(Prefs());
    const std::vector<int>& countList = config.counts;
    const std::vector<int>& rewardList = config.rewards;
    std::vector<ReferralStep> ladder;
    for (size_t step = 0; step < std::min(countList.size(), rewardList.size()); ++step) {
        ladder.push_back({countList[step], Credit(rewardList[step])});
    }
    return ladder;
}

std::string ShareGameManager::AvatarJson() const {
    return ToJson(AvatarData{Save().AvatarIndex, Save().UserVipType});
}

engine::Task<> ShareGameManager::SetupReferralCode() {
    const UserReferralData fresh{.UserId = Client().UserId(),
                                 .Username = Save().VillageName,
                                 .VillageNumber = Save().VillageNumber,
                                 .UserData = AvatarJson(),
                                 .CreatedAt = Now()};
    const auto waiting = slManager.game.Outbox().Waiting();
    // A letter still in the outbox has no row on the backend yet, so the query below could come
    // back empty and a second request for a code would be posted.
    if (std::ranges::any_of(waiting, [](const Outbox::Letter& letter) { return letter.Kind == CodeLetter; })) {
        co_return Log("The referral code is on its way");
    }
    try {
        const auto rows = co_await Client().From<UserReferralData>().Eq(&UserReferralData::UserId, fresh.UserId).Get();
        if (rows.empty()) {
            // The code is not known yet here; TakeCode saves it when the answer comes.
            PostInsert(slManager.game.Outbox(), CodeLetter, ReferralLane, fresh);
            co_return;
        }
        // The id of the row is itself the code that the player shares.
        Save().referralCode = rows.front().Id;
        ShowStanding();
    } catch (const std::exception& error) {
        Log("Referral Code Error : {}", error.what());
    }
}

void ShareGameManager::TakeCode(const Outbox::Letter&, const Outbox::Answer& answer) {
    // Refused when a code was made meanwhile: the next opening reads it.
    if (!answer.Ok()) return Log("Referral Code Error : {}", answer.refusal->what());
    Save().referralCode = FromJson<std::vector<UserReferralData>>(answer.body).at(0).Id;
    ShowStanding();
}

engine::Task<bool> ShareGameManager::GetShareData() {
    try {
        const auto uses = co_await Client()
                              .From<UserReferralHistory>()
                              .Select({&UserReferralHistory::UserId})
                              .Eq(&UserReferralHistory::TargetUserId, Client().UserId())
                              .Get();
        Save().referralCount = Narrow<int>(uses.size());
    } catch (const std::exception& error) {
        Log("Referral Count Error : {}", error.what());
        co_return false;
    }
    Process();
    co_return true;
}

void ShareGameManager::Process() {
    ShowStanding();
    const std::optional<ReferralStep> reached = StandingOn(Ladder(), Save().referralCount).reached;
    // InviteGet holds the count of the last step paid. With steps at 5 and 10 and InviteGet at 5,
    // 7 uses pay nothing, and 12 uses pay the step of 10 once.
    if (!reached || Save().InviteGet >= reached->count) return;
    Save().InviteGet = reached->count;
    Get<ChargeManager>().ChA(static_cast<double>(reached->reward));
    // The reward is copied into the callback, which may run after this method has returned.
    Get<ActivePanelManager>().AddPanel([this, reward = reached->reward] { Announce(reward); });
}

void ShareGameManager::ShowStanding() {
    const int64_t code = Save().referralCode;
    // A code of 0 means that none has been received; sharing is disabled until there is one.
    codeText.Set(code == 0 ? "…" : std::to_string(code));
    shareButton.SetEnabled(code != 0);
    codeRewardText.Set(Localize().Format("inviteText", CreditText(*this, InviteRewardCode())));

    const int uses = Save().referralCount;
    const std::optional<ReferralStep> next = StandingOn(Ladder(), uses).next;
    // The bar runs to the next step, so 7 uses with 10 ahead show "7/10". Once the ladder is
    // finished it is measured against the uses themselves and stands full, with the bare number on
    // it.
    sliderImage.Set(uses, next ? next->count : uses);
    sliderImage.SetText(next ? fmt::format("{}/{}", uses, next->count) : std::to_string(uses));
    goalText.Set(next ? Localize().Format("inviteGoal", next->count) : Text("inviteFinished"));
    rewardAmountText.SetShown(next.has_value());
    if (next) rewardAmountText.Set(CreditText(*this, next->reward));
}

void ShareGameManager::ShareGame() const {
    const std::string link = StoreWebPage(slManager.game.Settings(), Prefs().GetInt("pStore"));
    Get<Links>().ShareGame(Localize().Format("inviteShareReferral", Save().referralCode, InviteRewardCode(), link));
}

engine::Task<> ShareGameManager::CheckGetReward() {
    try {
        const auto ownUse = co_await Client()
                                .From<UserReferralHistory>()
                                .Select({&UserReferralHistory::UserId})
                                .Eq(&UserReferralHistory::UserId, Client().UserId())
                                .Single();
        // A recorded use goes through CodeAccepted, which also pays it if this save has not been
        // paid yet. An error changes neither the button nor the box, so the next opening checks
        // again.
        if (ownUse) {
            CodeAccepted();
        } else {
            enterCodeButton.Show();
        }
    } catch (const std::exception& error) {
        Log("Referral Use Error : {}", error.what());
    }
}

engine::Task<> ShareGameManager::InviteCodeCheck() {
    const int64_t code = MireUtility::StrToLong(Trim(inviteCode.Text()));
    const auto cover = Get<ActivePanelManager>().loadingPanel.Hold();
    errorInput.Hide();
    co_await engine::RealTime(0.5s);

    // Stays empty both for an unknown code and for a failed look-up, so the player gets the same
    // message for either.
    std::optional<UserReferralData> owner;
    try {
        owner = co_await Client().From<UserReferralData>().Eq(&UserReferralData::Id, code).Single();
    } catch (const std::exception& error) {
        Log("Referral Look-up Error : {}", error.what());
    }
    if (!owner) co_return RefuseCode("shareCode2");
    // Players cannot enter their own code.
    if (owner->UserId == Client().UserId()) co_return RefuseCode("shareCode1");
    co_await SetupShareRow(*owner);
}

// Takes the owner by value, so that the coroutine has its own copy while it waits.
engine::Task<> ShareGameManager::SetupShareRow(UserReferralData owner) {
    const UserReferralHistory use{.UserId = Client().UserId(),
                                  .UserName = Save().VillageName,
                                  .TargetUserId = owner.UserId,
                                  .TargetUserName = owner.Username,
                                  .OtherData = AvatarJson(),
                                  .DeviceData = slManager.game.Device().GetDeviceData(),
                                  .CreatedAt = Now().ToString()};
    const std::string id = PostInsert(slManager.game.Outbox(), UseLetter, ReferralLane, use);
    const std::optional<Outbox::Answer> answer = co_await slManager.game.Outbox().FirstAnswer(id);
    if (!answer) {
        // The use is kept and sent again, and paid once its answer comes: entered again, it would be sent twice.
        inviteCheckPanel.Hide();
        enterCodeButton.Hide();
        co_return MessageSet(Text("sentWhenConnected"));
    }
    // Nothing is left to do on success: TakeUse receives the same answer, and closes the dialog
    // and pays.
    if (answer->Ok()) co_return;
    // Refused, for one when another request of this account has stored its use.
    co_await CheckGetReward();
    // The box is shown when the check found a stored use; otherwise the player is asked to try
    // later.
    if (!inviterGetBox.Shown()) MessageSet(Text("afterTryDes2"));
}

void ShareGameManager::TakeUse(const Outbox::Letter&, const Outbox::Answer& answer) {
    if (!answer.Ok()) return Log("Referral Insert Error : {}", answer.refusal->what());
    CodeAccepted();
}

void ShareGameManager::RefuseCode(std::string_view tag) {
    errorInput.Set(Text(tag));
    errorInput.Show();
    MessageSet(Text(tag));
}

void ShareGameManager::CodeAccepted() {
    inviteCheckPanel.Hide();
    enterCodeButton.Hide();
    inviterGetBox.Show();
    // Both TakeUse and CheckGetReward lead here, possibly for the same use. The exchange sets the
    // mark and returns its old value, so the first call pays and later ones only update the panel.
    if (std::exchange(Save().InviteCodeUse, 1) != 0) return;
    Get<ChargeManager>().ChA(static_cast<double>(InviteRewardCode()));
    Announce(InviteRewardCode());
}

void ShareGameManager::Announce(int64_t reward) {
    rewardGetText.Set(CreditText(*this, reward));
    PlaySound("reward");
    inviteGetPanel.Show();
}

}  // namespace game
