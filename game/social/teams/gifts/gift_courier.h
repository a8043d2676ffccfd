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

    /// Goods that go out leave the player as the errand sets out, in the write of its letter, and come back on a no;
    /// false, and nothing sent, when `affords` finds too little. Those that come in are paid on a yes.
    bool Dispatch(
        GiftErrand errand, const std::function<bool()>& affords = [] { return true; });
    /// Hands the outbox what an older version of the game had kept aside.
    void Resume();

private:
    /// The steps of an errand: a donation first answers the request in the chat, and then sends its gift.
    enum class Step { Reply, Deliver };

    /// `paid` for an errand whose goods left the save before its letter was posted.
    std::string Post(const GiftErrand& errand, Step step, bool paid = false);
    engine::Task<> Watch(std::string id);
    void Read(const Outbox::Letter& letter, const Outbox::Answer& answer);
    /// Takes from the save what an errand that goes out costs, as its letter is posted here, or as another save's
    /// letter is taken in from the ledger. A donation's cost rides on its reply, its first step.
    void Charge(const Outbox::Letter& letter);
    /// Whether the server has agreed to the errand's last step, read from its answer.
    bool Agreed(const GiftErrand& errand, const Outbox::Answer& answer) const;
    void Settle(const GiftErrand& errand, bool agreed);

    Outbox::Subscription answers;
    /// A take's answer pays into the save, which another device may have to be handed.
    Outbox::Subscription takes;
};

}  // namespace game
