#include "tools/soak/book.h"

#include <nlohmann/json.hpp>

#include "game/core/backend/outbox.h"
#include "game/core/mire_utility.h"
#include "game/core/numbers.h"
#include "game/core/save/main_save_data.h"
#include "game/core/texts.h"
#include "game/slot/materials.h"
#include "game/social/teams/team_records.h"
#include "game/store/wallets/charge_manager.h"
#include "tools/soak/kind_bookings.h"

// How the book reads each answer of a kind that pays or costs: what the entry that the server settled says the
// answer moves in the save, set against what its reading moved.

namespace soak {
namespace {

/// The server's names of the goods of a gift code.
constexpr std::array<std::pair<std::string_view, game::RewardKind>, 13> codeGoods{{
    {"elixir", game::RewardKind::Elixir},
    {"coin", game::RewardKind::Coin},
    {"food", game::RewardKind::Food},
    {"xp", game::RewardKind::Xp},
    {"token", game::RewardKind::Token},
    {"wood", game::RewardKind::Wood},
    {"brick", game::RewardKind::Brick},
    {"plaster", game::RewardKind::Plaster},
    {"cement", game::RewardKind::Cement},
    {"soil", game::RewardKind::Soil},
    {"stone", game::RewardKind::Stone},
    {"tile", game::RewardKind::Tile},
    {"charge", game::RewardKind::Charge},
}};

bool Succeeded(int status) {
    constexpr int ok = 200;
    return status / 100 == ok / 100;
}

}  // namespace

struct Book::Entry {
    std::string id;
    std::string kind;
    nlohmann::json note;
    int status = 0;
    std::string answer;

    bool Ok() const { return Succeeded(status); }
};

void Book::Audited(const game::Outbox::Letter& letter, const game::Outbox::Answer& answer, game::Outbox::Audit audit) {
    using Audit = game::Outbox::Audit;
    // A main scene that begins in place keeps the outbox, which may read in the frame in which the scene began,
    // before the book has followed it: what it reads is this run's.
    BeginRun();
    const game::MainSaveData& save = recorder.world.Current().Save();
    const game::LetterKind* declared = game::FindLetterKind(letter.Kind);
    if (audit == Audit::Posting || (audit == Audit::Reading && declared && PaysOrCosts(*declared))) {
        readingBefore.insert_or_assign(letter.Id, save);
        return;
    }
    if (audit == Audit::Posted) {
        auto before = readingBefore.extract(letter.Id);
        if (!before.empty()) AuditedPost(letter, before.mapped());
        return;
    }
    if (audit == Audit::Reading) return;
    const std::string what = fmt::format("the {} letter {}", letter.Kind, letter.Id);
    if (audit == Audit::Read && !readNow.insert(letter.Id).second)
        missed.push_back(what + " was read twice by one run");
    auto before = readingBefore.extract(letter.Id);
    if (before.empty()) return;
    const Holdings was = HoldingsOf(before.mapped());
    // Passed over, an answer takes nothing in.
    if (audit == Audit::PassedOver) return MovedExactly(what + ", passed over,", was, {});
    const KindBooking* booking = BookingOf(letter.Kind);
    if (!booking->asRead) {
        if (booking->elsewhere.empty()) missed.push_back(what + " was read, and the book cannot follow its kind");
        return;
    }

    // What the server settled is the truth: the answer that the game read must be the one that the ledger holds.
    const std::string user = letter.UserId.empty() ? save.uId : letter.UserId;
    const std::string found = recorder.world.backend.Sql(fmt::format(
        "select coalesce((select json_build_object('kind', kind, 'letter', letter, 'status', status, 'answer', "
        "answer)::text from private.settled_requests where user_id = '{}' and request_id = '{}' and entry is not "
        "null), '')",
        game::Replace(user, "'", "''"), game::Replace(letter.Id, "'", "''")));
    if (found.empty()) return missed.push_back(what + " was read, and the account's ledger has no entry of it");
    const nlohmann::json row = nlohmann::json::parse(found);
    Entry entry{.id = letter.Id,
                .kind = row.at("kind").get<std::string>(),
                .note = row.at("letter").is_object() ? row.at("letter").value("note", nlohmann::json()) : nullptr,
                .status = row.at("status").is_number() ? row.at("status").get<int>() : 0,
                .answer = row.at("answer").is_string() ? row.at("answer").get<std::string>() : ""};
    if (entry.kind != letter.Kind || entry.Ok() != answer.Ok() || (answer.Ok() && entry.answer != answer.body)) {
        missed.push_back(fmt::format("{} was read with the answer \"{}\", and the ledger holds {} \"{}\"", what,
                                     answer.Ok() ? answer.body : answer.refusal->what(), entry.status, entry.answer));
    }
    MovedExactly(what, was, Expected(entry, before.mapped(), letter.Handed));
}

void Book::AuditedPost(const game::Outbox::Letter& letter, const game::MainSaveData& before) {
    const std::string what = fmt::format("the {} letter {} at its post", letter.Kind, letter.Id);
    if (game::DeclaredLetterKind(letter.Kind).costs) {
        const Entry entry{.id = letter.Id, .kind = letter.Kind, .note = nlohmann::json::parse(letter.Note.Dump())};
        return MovedExactly(what, HoldingsOf(before), CostOf(entry, before, false));
    }
    // A grant is made by the post of its declaration.
    const nlohmann::json body = nlohmann::json::parse(letter.Body);
    if (letter.Kind == "payment" && body.value("p_channel", "") == "grant") {
        return Granting(game::FromJson<game::Purchase>(body.at("p_purchase").dump()), HoldingsOf(before));
    }
    missed.push_back(what + " moved something, and the book cannot follow what");
}

Book::Holdings Book::Expected(const Entry& entry, const game::MainSaveData& before, bool handed) {
    // Another save's letter takes first what its post took in the save that posted it.
    const game::LetterKind& declared = game::DeclaredLetterKind(entry.kind);
    Holdings moves = handed && declared.costs ? CostOf(entry, before, true) : Holdings{};
    const std::string_view kind = declared.name;
    Holdings read;
    if (kind == "claim") read = ClaimOf(entry);
    if (kind == "giftCode") read = CodeOf(entry, before);
    if (kind == "team_gift_take") read = TakeOf(entry);
    if (kind == "team_gift") read = GiftOf(entry);
    if (kind == "party_create_new" || kind == "party_update_info") read = PriceOf(entry);
    for (const auto& [holding, amount] : read) moves[holding] += amount;
    return moves;
}

Book::Holdings Book::CostOf(const Entry& entry, const game::MainSaveData& before, bool handed) {
    const std::string_view kind = game::DeclaredLetterKind(entry.kind).name;
    if (kind == "team_gift") return GiftCostOf(entry, before, handed);
    if (kind == "save_edit") return EditOf(entry, before);
    if (kind == "mine_rubies") return ConversionOf(entry, before);
    if (kind == "party_create_new" || kind == "party_update_info") {
        // The elixir that founding or editing a team costs, as far as the balance goes.
        const int64_t price = entry.note.value("price", int64_t{0});
        return {{"elixir", -std::clamp<int64_t>(price, 0, std::max<int64_t>(HoldingsOf(before).at("elixir"), 0))}};
    }
    // A request counts, and starts its wait: no holding.
    if (kind == "team_request") return {};
    missed.push_back(fmt::format("the {} letter {} costs, and the book cannot follow its cost", entry.kind, entry.id));
    return {};
}

Book::Holdings Book::PriceOf(const Entry& entry) const {
    // A refusal gives back the elixir that founding or editing a team cost.
    if (entry.Ok()) return {};
    return Raises({{game::RewardKind::Elixir, entry.note.value("price", int64_t{0})}},
                  [](int64_t tomans) { return tomans; });
}

Book::Holdings Book::ConversionOf(const Entry& entry, const game::MainSaveData& before) const {
    // A ruby for each full set of materials: as many of each material leave, as far as the stock goes.
    const int64_t rubies = entry.note.value("rubies", int64_t{0});
    Holdings moves{{"rubies", rubies}};
    for (int number = 0; number < game::MaterialCount; ++number) {
        const int64_t stock = game::MaterialStock(before, number);
        moves[game::PictureOf(game::MaterialKind(number))] = std::max<int64_t>(0, stock - rubies) - stock;
    }
    return moves;
}

Book::Holdings Book::ClaimOf(const Entry& entry) {
    // A claim pays its credit when the server recorded it by this request, as credit; it says false for one recorded
    // before.
    const auto& note = entry.note;
    if (!entry.Ok() || !nlohmann::json::parse(entry.answer).get<bool>() ||
        note.value("requestCharge", "") != "chargeGet")
        return {};
    const std::string prize =
        fmt::format("{}-{}", note.at("leagueType").get<std::string>(), note.at("leagueNumber").get<int>());
    const int64_t amount = note.at("rewardAmount").get<int64_t>();
    if (const auto [known, fresh] = credited.try_emplace(prize, amount); !fresh && known->second != amount) {
        missed.push_back(fmt::format("the claim {} paid {} and then {}", prize, known->second, amount));
    }
    const auto& credit = recorder.world.Current().Runtime().CurrentScene()->Get<game::ChargeManager>();
    return {{"credit", credit.InTomans(static_cast<double>(amount))}};
}

Book::Holdings Book::CodeOf(const Entry& entry, const game::MainSaveData& before) const {
    // The first answer names the gift; one that the player took by an earlier request, or that the save holds
    // already, pays nothing.
    if (!entry.Ok()) return {};
    const nlohmann::json answers = nlohmann::json::parse(entry.answer);
    if (!answers.is_array() || answers.empty()) return {};
    const nlohmann::json& gift = answers.front();
    constexpr int accepted = 0;
    const std::vector<int> held = game::MireUtility::StrToIntList(before.GiftCodeData);
    if (gift.value("error_code", -1) != accepted || gift.value("gift_taken", false) ||
        std::ranges::count(held, gift.value("gift_index", 0)) > 0) {
        return {};
    }
    const std::vector<std::string> names = game::Split(game::TrimEnd(gift.value("gift_reward_type", "")), "-");
    const std::vector<std::string> values = game::Split(game::TrimEnd(gift.value("gift_reward_value", "")), "-");
    std::vector<game::Reward> goods;
    for (size_t index = 0; index < names.size() && index < values.size(); ++index) {
        const auto known = std::ranges::find_if(
            codeGoods, [&](const auto& good) { return game::ToLower(names[index]) == good.first; });
        const std::optional<int64_t> amount = game::TryParse<int64_t>(values[index]);
        if (known != codeGoods.end() && amount) goods.push_back({known->second, *amount});
    }
    // A code's credit is counted in tomans.
    return Raises(goods, [](int64_t tomans) { return tomans; });
}

Book::Holdings Book::TakeOf(const Entry& entry) {
    // A gift comes in when the server says that this errand took it.
    const auto errand = game::FromJson<game::GiftErrand>(entry.note.at("errand").dump());
    if (!entry.Ok() || !nlohmann::json::parse(entry.answer).get<bool>()) return {};
    using Kind = game::GiftErrand::Kind;
    const auto [known, fresh] = taken.try_emplace(errand.id, errand.key, errand.kind == Kind::TakeBack);
    if (!fresh && known->second.first != errand.key) {
        missed.push_back(
            fmt::format("the gift {} was taken by two errands, {} and {}", errand.id, known->second.first, errand.key));
    }
    // Credit that travels is in tomans already.
    return Raises({errand.goods}, [](int64_t tomans) { return tomans; });
}

Book::Holdings Book::GiftCostOf(const Entry& entry, const game::MainSaveData& before, bool handed) const {
    const auto errand = game::FromJson<game::GiftErrand>(entry.note.at("errand").dump());
    const bool reply = entry.note.value("reply", false);
    using Kind = game::GiftErrand::Kind;
    Holdings moves;
    // What goes out leaves as the errand sets out: a pack as far as the balance goes, a spare card or a material only
    // if the save has one. A donation's cost rides on its reply; an errand that an older version kept aside had paid.
    const bool paid = !handed && entry.note.value("paid", false);
    if (errand.Outgoing() && (errand.kind != Kind::Donate || reply) && !paid) {
        const Holdings was = HoldingsOf(before);
        const int number = game::MireUtility::StrToInt(errand.otherData);
        const auto holding = [&]() -> std::string {
            switch (errand.type) {
                case game::GiftType::Elixir: return "elixir";
                case game::GiftType::Coin: return "coins";
                case game::GiftType::Xp: return "xp";
                case game::GiftType::Charge: return "credit";
                case game::GiftType::Card: return fmt::format("card {}", number);
                case game::GiftType::Item: return game::PictureOf(game::MaterialKind(number));
            }
            return "";
        }();
        const auto held = was.find(holding);
        const int64_t balance = held == was.end() ? 0 : held->second;
        if (errand.kind == Kind::SendPurchase) {
            moves[holding] = -std::clamp<int64_t>(errand.goods.amount, 0, std::max<int64_t>(balance, 0));
        } else {
            // A card is given only from the spares.
            moves[holding] = balance > (errand.type == game::GiftType::Card ? 1 : 0) ? -1 : 0;
        }
    }
    return moves;
}

Book::Holdings Book::GiftOf(const Entry& entry) {
    const auto errand = game::FromJson<game::GiftErrand>(entry.note.at("errand").dump());
    const bool reply = entry.note.value("reply", false);
    // The goods left with the letter, and come back when the server says no.
    Holdings moves;
    bool agreed = entry.Ok();
    if (agreed && reply) agreed = game::FromJson<game::RpcResponse>(entry.answer).Succeeded();
    if (agreed && !reply) sent.insert(errand.key);
    if (agreed) return moves;
    for (const auto& [holding, amount] : Raises({errand.goods}, [](int64_t tomans) { return tomans; })) {
        moves[holding] += amount;
    }
    return moves;
}

Book::Holdings Book::EditOf(const Entry& entry, const game::MainSaveData& before) const {
    // The post applies the edit from its note, which the reading only acknowledges; another save's letter brings it
    // the same way, unless the save holds it already.
    const auto& note = entry.note;
    const int64_t revision = note.value("revision", int64_t{0});
    if (revision != 0 && std::ranges::count(before.EditsTaken, revision) > 0) return {};
    constexpr int adds = 1, sets = 5;
    const int state = note.value("state", 0);
    const std::string data = note.value("data", "");
    game::SaveEdit edit;
    try {
        if (state == adds) {
            edit = game::AddingEdit(before, data);
        } else if (state == sets) {
            edit = game::SettingEdit(before, data);
        } else {
            return {};
        }
    } catch (const std::exception&) {
        // An unfit edit changes nothing.
        return {};
    }
    // What the edit sets, and then what its calls add.
    Holdings moves;
    const Holdings was = HoldingsOf(before);
    for (const auto& [holding, amount] : HoldingsOf(edit.save)) moves[holding] = amount - was.at(holding);
    for (const auto& [holding, amount] : GoodsOfCalls(edit)) moves[holding] += amount;
    return moves;
}

}  // namespace soak
