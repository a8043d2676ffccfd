/*
 * Keeps paying and showing apart: Grant calls the granter registered for the reward's kind, while
 * Present only queues a pop-up. A single ShowAll task works through that queue, one closed pop-up
 * after another, and Presented and ShowingLast watch the task and the queue.
 */
#include "game/slot/rewards.h"

#include "game/slot/materials.h"

namespace game {

void RewardView::Set(const Manager& owner, const Reward& reward, UnitWords words) {
    const bool counted = reward.kind == RewardKind::Chest || reward.kind == RewardKind::Card;
    icon.Set(PictureOf(reward));
    text.Set(counted ? fmt::format("×{}", reward.amount) : owner.AmountStr(reward.amount, words), reward.amount);
}

Rewards::Rewards(slotManager& hub) : Manager(hub, "Rewards") {
    SetGranter(RewardKind::Coin, [&hub](const Reward& reward) { hub.PA(reward.amount); });
    SetGranter(RewardKind::Elixir, [&hub](const Reward& reward) { hub.WA(reward.amount); });
    SetGranter(RewardKind::Ruby, [this](const Reward& reward) { Increase(Save().RubyCount, reward.amount); });
    // Each lambda copies its number, because the loop variable is gone by the time a reward is
    // paid.
    for (int number = 0; number < MaterialCount; ++number) {
        SetGranter(MaterialKind(number),
                   [this, number](const Reward& reward) { Increase(MaterialStock(Save(), number), reward.amount); });
    }
}

void Rewards::Grant(const Reward& reward) const {
    if (reward.amount <= 0) return;
    const auto granter = granters.find(reward.kind);
    if (granter == granters.end()) throw std::logic_error("nobody pays " + PictureOf(reward));
    granter->second(reward);
}

void Rewards::Grant(const std::vector<Reward>& rewards) const {
    // Paid in order: if one kind throws, those before it stay paid and those after it are not
    // reached.
    for (const Reward& reward : rewards) Grant(reward);
}

void Rewards::Present(std::vector<Reward> rewards, std::string_view titleTag, Amounts amounts) {
    // Empty amounts go first, so that a list of nothing else opens no pop-up.
    std::erase_if(rewards, [](const Reward& reward) { return reward.amount <= 0; });
    if (rewards.empty()) return;
    waiting.push_back({std::move(rewards), Text(titleTag), amounts});
    // A running ShowAll picks up the new entry by itself, since it looks at the queue again after
    // each pop-up.
    if (!showing.Running()) showing = Start(ShowAll());
}

engine::Task<> Rewards::Presented() const {
    return engine::Until([this] { return !showing.Running(); });
}

engine::Task<> Rewards::ShowingLast() const {
    // An entry stays in the queue while it is on show, so a size of 1 means that nothing follows
    // it. Shown() rules out a last entry whose pop-up has not opened yet.
    return engine::Until([this] { return !showing.Running() || (waiting.size() == 1 && panel.Shown()); });
}

engine::Task<> Rewards::ShowAll() {
    co_await engine::Until([this] { return postponers == 0; });
    for (; !waiting.empty(); waiting.pop_front()) {
        title.Set(waiting.front().title);
        items.Clear();
        const Amounts amounts = waiting.front().amounts;
        for (const Reward& reward : waiting.front().rewards) {
            RewardView& item = items.Add();
            item.Set(*this, reward, amounts == Amounts::LongWords ? UnitWords::Long : UnitWords::Short);
            // Set has already written the amount in short words; Digits replaces that text, except
            // for chests and cards, which keep their "×".
            const bool counted = reward.kind == RewardKind::Chest || reward.kind == RewardKind::Card;
            if (amounts == Amounts::Digits && !counted)
                item.text.Set(MireUtility::DigitNumber(reward.amount), reward.amount);
        }
        PlaySound("reward");
        panel.Show();
        co_await panel.Closed();
    }
}

}  // namespace game
