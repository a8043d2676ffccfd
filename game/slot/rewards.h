#pragma once

#include <deque>

#include "game/slot/manager.h"
#include "game/slot/reward.h"

namespace game {

/// A reward as a picture and an amount, for any list or tile. Its layout binds ".icon" and ".text".
struct RewardView : ui::Group {
    using Group::Group;
    /// Amounts that can run large are written with unit words, short ones unless `words` asks otherwise.
    void Set(const Manager& owner, const Reward& reward, UnitWords words = UnitWords::Short);

    ui::Picture icon{*this, "icon"};
    ui::Label text{*this, "text"};
};

/// Grants rewards of every kind, and shows the player what they got.
class Rewards : public Manager {
public:
    using Granter = std::function<void(const Reward&)>;

    explicit Rewards(slotManager& hub);

    /// The owner of a wallet says how its kind is paid.
    void SetGranter(RewardKind kind, Granter granter) { granters[kind] = std::move(granter); }

    /// Pays at once; an amount below 1 is nothing. Throws for a kind that nobody pays.
    void Grant(const Reward& reward) const;
    void Grant(const std::vector<Reward>& rewards) const;

    /// How the pop-up writes its amounts: in short or long unit words, or in grouped digits.
    enum class Amounts { ShortWords, LongWords, Digits };

    /// Shows rewards in the pop-up, after any that it is showing already. It pays nothing.
    void Present(std::vector<Reward> rewards, std::string_view titleTag = "congratulations",
                 Amounts amounts = Amounts::ShortWords);
    /// Waits until the player has closed the pop-up for the last of them.
    engine::Task<> Presented() const;
    /// Waits until the pop-up shows the last of them, or has been closed on them already.
    engine::Task<> ShowingLast() const;
    /// Keeps the pop-up back for the rest of the scope, while what paid the rewards has a show of its own.
    auto Postpone() {
        ++postponers;
        return engine::ScopeExit([this] { --postponers; });
    }

private:
    struct Showing {
        std::vector<Reward> rewards;
        std::string title;
        Amounts amounts;
    };

    engine::Task<> ShowAll();

    std::map<RewardKind, Granter> granters;
    std::deque<Showing> waiting;
    engine::TaskHandle showing;
    int postponers = 0;

    ui::Dialog panel{*this, "panel", "slot/Rewards"};
    ui::Label title{panel, "title"};
    ui::List<RewardView> items{panel, "items"};
};

}  // namespace game
