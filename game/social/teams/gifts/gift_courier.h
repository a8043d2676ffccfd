#pragma once

#include "game/core/backend/outbox.h"
#include "game/slot/manager.h"
#include "game/social/teams/gifts/gift_errand.h"

namespace game {

/// Sees that goods end up with exactly one player. Each step of an errand is a letter of the outbox, which is sent
/// again until the server says yes or no, also after a restart; the goods move when that answer is read.
class GiftCourier : public Manager {
public:
    explicit GiftCourier(slotManager& hub);

    /// Goods that go out are taken from the player by `take` as the errand sets out, in the write of its letter, and
    /// come back on a no; false, and nothing sent, when `take` finds too little. Those that come in are paid on a yes.
    bool Dispatch(
        GiftErrand errand, const std::function<bool()>& take = [] { return true; });
    /// Hands the outbox what an older version of the game had kept aside.
    void Resume();

    /// Runs for each errand that sets out, before and after its outgoing goods are taken.
    using Starter = std::function<void(const GiftErrand& errand, bool taken)>;
    void OnDispatch(Starter starter) { starters.push_back(std::move(starter)); }

private:
    /// The steps of an errand: a donation first answers the request in the chat, and then sends its gift.
    enum class Step { Reply, Deliver };

    std::string Post(const GiftErrand& errand, Step step);
    engine::Task<> Watch(std::string id);
    void Read(const Outbox::Letter& letter, const Outbox::Answer& answer);
    /// Takes from the save what an errand that goes out costs, for another save's letter taken in from the ledger:
    /// that save took it before the letter left. A donation's cost rides on its reply, its first step.
    void Charge(const Outbox::Letter& letter);
    /// Whether the server has agreed to the errand's last step, read from its answer.
    bool Agreed(const GiftErrand& errand, const Outbox::Answer& answer) const;
    void Settle(const GiftErrand& errand, bool agreed);

    Outbox::Subscription answers;
    /// A take's answer pays into the save, which another device may have to be handed.
    Outbox::Subscription takes;
    std::vector<Starter> starters;
};

}  // namespace game
