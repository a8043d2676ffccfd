#include "tools/soak/prizes.h"

#include <set>

#include "game/core/mire_utility.h"
#include "game/core/numbers.h"
#include "game/core/save/main_save_data.h"
#include "game/core/texts.h"

namespace soak {
namespace {

/// A number that the server counts for this player, beside the save's field that should count the same.
struct Tally {
    const char* claimed;
    const char* booked;
    /// Whether each is booked as soon as the game has nothing left to send: a gift code's answer is read from the
    /// outbox, while the operator's edits wait for the game to look for them.
    bool sent;
};

constexpr std::array tallies{
    Tally{"select count(*) from operator_gifts where user_id = $me", "ChargeGetCountAdmin", false},
    Tally{"select coalesce(sum(amount), 0) from operator_gifts where user_id = $me", "ChargeGetValueAdmin", false},
    Tally{"select count(*) from private.gift_code_uses join private.gift_codes on id = gift_id "
          "where user_id = $me and reward_types like '%Charge%'",
          "ChargeGetCountGiftCode", true},
    Tally{"select coalesce(sum(split_part(reward_values, '-', array_position(string_to_array(reward_types, '-'), "
          "'Charge'))::bigint), 0) from private.gift_code_uses join private.gift_codes on id = gift_id "
          "where user_id = $me and reward_types like '%Charge%'",
          "ChargeGetValueGiftCode", true},
};

}  // namespace

void Prizes::Arrange() {
    recorder.Do("sql \"create table operator_gifts (user_id text not null, amount integer not null)\"");
    recorder.Do(
        "sql \"insert into private.gift_codes (code, reward_types, reward_values) "
        "values ('SPRING7', 'Coin-Charge', '1000-20000')\"");
}

void Prizes::MaybeGive() {
    if (random.Range(0, 100) > 0 || !recorder.world.Current().Running()) return;
    // Only a row that waits for nothing, as the operator's page says; its number of edits goes into the book at once.
    recorder.Do(
        "sql \"with edit as (update \\\"SaveDataExtra\\\" set state = 1, message = 'Sorry!*Have this on us.', "
        "data1 = (data1::jsonb - 'garp') || '{{\\\"char\\\": {0}}}' where userid = $me and state = 0 "
        "returning userid) insert into operator_gifts select userid, {0} from edit\"",
        random.Range(1, 100) * 100);
}

void Prizes::MaybeGiveFromTeam() {
    const drive::Player& player = recorder.world.Current();
    if (random.Range(0, 40) > 0 || !player.Running() || player.Save().partyId.empty()) return;
    // A rival who is still in the player's team, as the server would let them give; another run's player may be in it
    // too, and gives nothing.
    constexpr auto mates =
        "select mate.user_id as mate, mate.username as name, own.party_id as team from party_members as own join "
        "party_members as mate "
        "on mate.party_id = own.party_id and mate.user_id in (select id from seed.rivals) and mate.is_active "
        "where own.user_id = $me and own.is_active order by mate.user_id limit 1";
    if (random.Range(0, 2) == 0) {
        // The oldest request of the player's that is still open is answered, and its one item sent under the answer.
        // Its key is a hash, which two runs compare as they do the drawn keys of the game.
        recorder.Do(
            "sql \"with mate as ({0}), request as (select request.id, request.event_type, request.message, mate.* "
            "from party_chat as request, mate where request.user_id = $me and request.party_id = mate.team and "
            "request.reply_data is null and "
            "request.event_type in ('item_request', 'card_request') order by request.id limit 1), "
            "answer as (update party_chat set reply_data = json_build_object('userId', request.mate, 'userName', "
            "request.name, 'type', case request.event_type when 'card_request' then 'Card_send' else "
            "'Mine_item_send' end, 'value', 1, 'index', request.message::integer)::text, reply_key = request.mate || "
            "'/' || md5(request.id::text) from request where party_chat.id = request.id returning request.*) "
            "insert into party_gifts (senderid, senderdata, getterid, donatetype, maindata, otherdata, send_key) "
            "select mate, json_build_object('villageName', name)::text, $me, case event_type when 'card_request' "
            "then 'Card' else 'Item' end, '1', message, md5(id::text) from answer\"",
            mates);
        return;
    }
    struct Pack {
        const char* kind;
        const char* product;
        int64_t least;
        int64_t most;
    };
    // Credit travels in tomans.
    constexpr std::array packs{Pack{"Coin", "coinPack_01", 1'000, 2'000'000},
                               Pack{"Elixir", "elixirPack_01", 50, 5'000}, Pack{"Xp", "fxPack_01", 50, 5'000},
                               Pack{"Charge", "chargePack_01", 10'000, 500'000}};
    const Pack& pack = random.Pick(packs);
    recorder.Do(
        "sql \"insert into party_gifts (senderid, senderdata, getterid, gettername, donatetype, maindata, otherdata) "
        "select mate, json_build_object('villageName', name)::text, $me, 'mate', '{}', '{}', '{}' from ({}) as mate\"",
        pack.kind, random.Range64(pack.least, pack.most), pack.product, mates);
}

void Prizes::Check(bool settled) {
    const drive::Player& player = recorder.world.Current();
    if (!player.Running()) return;
    const game::MainSaveData& save = player.Save();
    for (const Tally& tally : tallies) {
        const std::string claimed = Server(tally.claimed);
        const bool exact = settled || tally.sent;
        const int64_t count = game::TryParse<int64_t>(save.GetField(tally.booked)).value();
        if (exact ? count != std::stoll(claimed) : count > std::stoll(claimed)) {
            recorder.Do("expect save.{} {} {}", tally.booked, exact ? "==" : "<=", claimed);
        }
    }

    // A code is booked once, and exactly when the server has counted this player's use of it: the answer that tells
    // of it is read from the outbox, which is empty by now.
    const std::vector<int> taken = game::MireUtility::StrToIntList(save.GiftCodeData);
    const std::vector<int> used = game::MireUtility::StrToIntList(
        Server("select coalesce(string_agg(gift_id::text, '-' order by gift_id), '') from private.gift_code_uses where "
               "user_id = $me"));
    const std::set<int> takenOnce(taken.begin(), taken.end()), usedOnce(used.begin(), used.end());
    if (takenOnce.size() != taken.size() || takenOnce != usedOnce) {
        recorder.Do("expect save.GiftCodeData == \"{}\"", game::Join(used, "-"));
    }
    booked = {.edits = save.ChargeGetCountAdmin,
              .codes = std::ssize(taken),
              .gifts = std::stoi(Server("select count(*) from party_gifts where getterid = $me"))};
}

std::string Prizes::Server(const std::string& sql) const {
    const std::string& me = recorder.world.Current().Save().uId;
    return recorder.world.backend.Sql(game::Replace(sql, "$me", "'" + me + "'"));
}

}  // namespace soak
