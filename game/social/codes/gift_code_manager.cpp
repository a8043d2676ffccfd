/*
 * Redeems gift codes through the Outbox, which separates asking from paying. UseGiftCode posts the
 * code and waits just to know whether an answer came; the content goes to Read, the reader
 * registered in the constructor. From there Answer picks the message or calls Take, which rules
 * out a repeat, records the gift, pays its rewards and shows them. Server data that cannot be
 * understood ends in a log line, and in a message if the whole answer is unusable.
 */
#include "game/social/codes/gift_code_manager.h"

#include "game/core/backend/backend_client.h"
#include "game/core/enum_names.h"
#include "game/slot/panels/active_panel_manager.h"
#include "game/store/wallets/charge_manager.h"

namespace game {
namespace {

enum class CodeAnswer { Accepted, Exhausted, Expired, Invalid };

constexpr auto GiftCodeLetter = "giftCode";

constexpr std::string_view rewardNames[] = {"Elixir",  "Coin",   "Food", "Xp",    "Token", "Wood",  "Brick",
                                            "Plaster", "Cement", "Soil", "Stone", "Tile",  "Charge"};
// Paired with rewardNames by position: the index of a name found there picks the kind here. A new
// name needs its kind at the same place, since an array with too few entries compiles and fills
// the rest with the zero value.
constexpr RewardKind rewardKinds[std::size(rewardNames)] = {
    RewardKind::Elixir, RewardKind::Coin,  RewardKind::Food,    RewardKind::Xp,     RewardKind::Token,
    RewardKind::Wood,   RewardKind::Brick, RewardKind::Plaster, RewardKind::Cement, RewardKind::Soil,
    RewardKind::Stone,  RewardKind::Tile,  RewardKind::Charge};

}  // namespace

// One row of the server's answer. Types and values are two lists joined by dashes and matched by
// position: "Coin-Xp" with "500-20" means 500 coins and 20 Xp.
struct GiftCodeManager::GiftCodeResponse {
    RECORD(GiftCodeResponse,
        Column(CodeAnswer, errorCode, "error_code"),
        Column(int, giftIndex, "gift_index"),
        Column(std::string, rewardTypes, "gift_reward_type"),
        Column(std::string, rewardValues, "gift_reward_value"),
        /// The player took this gift by an earlier request.
        Column(bool, giftTaken, "gift_taken"))
};

// Registering the reader here, and not with each request, lets it handle an answer that no
// UseGiftCode is waiting for, such as one to a code sent before a restart.
GiftCodeManager::GiftCodeManager(slotManager& hub)
    : Manager(hub, "GiftCodeManager"),
      answers(hub.game.Outbox().Read(GiftCodeLetter,
                                     [this](const Outbox::Letter&, const Outbox::Answer& answer) { Read(answer); })) {
    title.Set(Text("congratulations"));
}

engine::Task<> GiftCodeManager::UseGiftCode() {
    // Spaces after the code are cut off, while leading ones are sent as typed. Input of nothing
    // but spaces counts as empty.
    const std::string code = TrimEnd(giftCodeInput.Text());
    if (code.empty()) co_return MessageSet(Text("giftCodeError2"));

    // The loading panel is held until this coroutine ends, which covers the wait for the answer.
    const auto cover = Get<ActivePanelManager>().loadingPanel.Hold();
    const Json parameters{{"codename", code}, {"server_time", Now()}};
    // Codes go one at a time, so that a second request for a code learns of the first.
    Outbox& outbox = slManager.game.Outbox();
    const std::string id = outbox.Post(GiftCodeLetter, GiftCodeLetter, "/function/use_gift_code_v4", parameters);
    // It is sent again until it arrives, and its gift is paid even if the game ends meanwhile.
    if (!co_await outbox.FirstAnswer(id)) MessageSet(Text("giftCodeSending"));
}

// A refusal, a body of the wrong shape, an empty array and an exception from Answer all end in the
// same general message. Of several rows, the first is used.
void GiftCodeManager::Read(const Outbox::Answer& answer) {
    try {
        if (!answer.Ok()) throw *answer.refusal;
        const auto answers = FromJson<std::vector<GiftCodeResponse>>(answer.body);
        if (answers.empty()) throw JsonError("Response is empty or not a valid array");
        Answer(answers.front());
    } catch (const std::exception& error) {
        Log("Exception in UseGiftCode v4 Error: {}", error.what());
        MessageSet(Text("sendRequestDes4"));
    }
}

void GiftCodeManager::Answer(const GiftCodeResponse& response) {
    switch (response.errorCode) {
        case CodeAnswer::Accepted: return Take(response);
        case CodeAnswer::Exhausted: return MessageSet(Text("giftCodeError5"));
        case CodeAnswer::Expired: return MessageSet(Text("giftCodeError1"));
        case CodeAnswer::Invalid: return MessageSet(Text("giftCodeError2"));
    }
    // Reached when the server sends a number outside the enum, because each named case returns.
    // The player sees the text for an invalid code.
    Log("Unexpected error_code: {}", static_cast<int>(response.errorCode));
    MessageSet(Text("giftCodeError2"));
}

void GiftCodeManager::Take(const GiftCodeResponse& gift) {
    std::vector<int> taken = MireUtility::StrToIntList(Save().GiftCodeData);
    // Two records guard against paying twice: the server's flag and the list in the save. The list
    // also catches a gift whose flag is not set.
    if (gift.giftTaken || std::ranges::count(taken, gift.giftIndex) > 0) {
        Analytics().SupabaseEvent("funnel_GiftCode_TryError");
        return MessageSet(Text("giftCodeError3"));
    }
    taken.push_back(gift.giftIndex);
    // The index goes into the save record before anything is paid, so a repeated answer finds it
    // there. Gift 12 turns "3-8" into "3-8-12".
    Save().GiftCodeData = Join(taken, "-");

    const std::vector<Reward> rewardList = RewardsOf(gift);
    for (const Reward& reward : rewardList) RewardProcess(reward);
    ShowGift(rewardList);
    Analytics().SupabaseEvent("funnel_GiftCode_Get", gift.giftIndex);
}

std::vector<Reward> GiftCodeManager::RewardsOf(const GiftCodeResponse& gift) const {
    const std::vector<std::string> names = Split(TrimEnd(gift.rewardTypes), "-");
    std::vector<std::string> values = Split(TrimEnd(gift.rewardValues), "-");
    // Makes the lists equally long, so that values[index] exists for each name. Surplus values are
    // dropped, and missing ones become empty text that does not parse. "Coin-Gem-Xp" with "500-3"
    // thus pays 500 coins: Gem is unknown and Xp has no value.
    values.resize(names.size());

    std::vector<Reward> rewards;
    for (size_t index = 0; index < names.size(); ++index) {
        const std::optional<int> kind = FindName(rewardNames, names[index], LetterCase::Ignore);
        const std::optional<int64_t> amount = TryParse<int64_t>(values[index]);
        if (!kind) {
            Log("Unknown reward type: {}", names[index]);
        } else if (!amount) {
            Log("Invalid reward value: {}", values[index]);
        } else if (*amount > 0) {
            Log("Gift Code Reward Process , Reward Type: {}, Count: {}", names[index], *amount);
            rewards.push_back({rewardKinds[*kind], *amount});
        }
    }
    return rewards;
}

void GiftCodeManager::RewardProcess(const Reward& reward) {
    // Charge is money in another wallet, so it goes to ChargeManager and returns before the
    // general Grant. The save counts both how often and how much a code has given.
    if (reward.kind == RewardKind::Charge) {
        Increase(Save().ChargeGetCountGiftCode);
        Increase(Save().ChargeGetValueGiftCode, reward.amount);
        return Get<ChargeManager>().AddTomans(reward.amount);
    }
    if (reward.kind == RewardKind::Xp) Increase(Save().XpAddGiftCode, reward.amount);
    Get<Rewards>().Grant(reward);
}

// Display alone, as the rewards are already paid. Old rows are cleared first, or they would stand
// beside the new ones. If no entry was usable, the panel still opens, without rows.
void GiftCodeManager::ShowGift(const std::vector<Reward>& rewardList) {
    items.Clear();
    for (const Reward& reward : rewardList) {
        RewardView& row = items.Add();
        row.icon.Set(PictureOf(reward));
        row.text.Set(reward.kind == RewardKind::Charge ? Get<ChargeManager>().TomansText(reward.amount)
                                                       : AmountStr(reward.amount));
    }
    giftCodeInput.Set("");
    giftCodePanel.Hide();
    PlaySound("reward");
    giftPanel.Show();
}

}  // namespace game
