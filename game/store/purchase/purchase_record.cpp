/*
 * Enters a granted purchase in the save's totals, the wallet, the analytics and the server's table
 * of purchases. Record splits the payments by route, so a purchase paid in both ways gives two
 * rows. Channel payments raise the totals before their row is built, because Report copies
 * BuyCount and BuyPrices from the save. A purchase handed over from another save raises the totals
 * and posts rows as well, but skips the revenue events. Both ways end in Send, which posts to the
 * outbox; the answer is read in the constructor and just logged.
 */
#include "game/store/purchase/purchase_record.h"

#include "game/core/backend/backend_client.h"
#include "game/core/device_info.h"
#include "game/core/rows/feature_rows.h"
#include "game/core/settings.h"
#include "game/store/offers/offer_rules.h"
#include "game/store/purchase/store_channel_link.h"
#include "game/store/shop/charge_packs.h"
#include "game/store/store_manager.h"
#include "game/store/wallets/wallet_manager.h"

namespace game {
namespace {

using Service = Analytics::Service;
using Channel = engine::Billing::Channel;

// Send posts under this name and the constructor reads the answers under it, so the two have to
// agree.
constexpr auto ReportLetter = "purchase";

int64_t Rounded(double price) {
    // The price is narrowed to float first, and a tie goes to the even number: 2.5 gives 2 and 3.5
    // gives 4.
    return RoundHalfEven(static_cast<float>(price));
}

std::string_view ItemType(const Order& order) {
    const int good = OptionalType(order);
    return good == 1 ? "coin" : good == 2 ? "elixir" : products::ItemType(order.index);
}

/// The order under which the server holds the purchase's first payment by this route, which keys its row: each payment
/// has its order beside it, and a purchase from before they were kept has the reference or the id of its first.
std::string PaymentOrder(const Purchase& purchase, PaymentRoute route) {
    // The two lists run side by side, but orders may be the shorter one, since the ledger leaves
    // out an empty order. With payments by channel and credit and orders A and B, credit gives B.
    // Two payments by one route give the first one's order, as they share a row.
    for (size_t payment = 0; payment < purchase.payments.size() && payment < purchase.orders.size(); ++payment) {
        if (purchase.payments[payment] == route) return purchase.orders[payment];
    }
    return route == PaymentRoute::StoreChannel ? purchase.reference : purchase.payment;
}

}  // namespace

PurchaseRecord::PurchaseRecord(slotManager& hub)
    : Manager(hub, "PurchaseRecord"),
      answers(hub.game.Outbox().Read(ReportLetter, [this](const Outbox::Letter& letter, const Outbox::Answer& answer) {
          // The note is what Send put beside the row, so the log can name buyer and product
          // without parsing the body.
          const Json& note = letter.Note;
          if (answer.Ok()) {
              return Log(" purchase bucket Create : {}  buys {}", note["buyer"].As<std::string>(),
                         note["product"].As<std::string>());
          }
          // A refused row is logged with its whole body, and nothing here posts it again.
          Log(" Creat Purchase Bucket Error : {} , {}", answer.refusal->what(), letter.Body);
      })) {}

void PurchaseRecord::Record(const Purchase& purchase) {
    if (purchase.handedOver) return RecordHandedOver(purchase);
    Log(" Call UserBucket Set for Product : {} ,Index : {}", purchase.productId, purchase.order.index);
    // One pass for each route: a pack paid first through the channel and then with credit gets two
    // rows, each with its own price, count and order.
    for (const PaymentRoute route : {PaymentRoute::StoreChannel, PaymentRoute::ChargeCredit}) {
        const int payments = static_cast<int>(std::ranges::count(purchase.payments, route));
        if (payments == 0) continue;
        const bool cash = route == PaymentRoute::StoreChannel;
        // Only a channel payment goes through Charged; credit is reported at the purchase's own
        // price.
        const double price = cash ? Get<StoreChannelLink>().Charged(purchase.price) : purchase.price;
        if (cash) {
            // Has to run before SetPurchaseBucket, whose row would otherwise carry the totals from
            // before this purchase.
            NewBuyEvent(purchase, price, payments);
            // Rounded before it is multiplied, to match what NewBuyEvent adds to BuyPrices: two
            // payments of 2.5 make 4 in both places, not 5.
            CallWalletCaller(Rounded(price) * payments);
            if (products::Multipliable(purchase.order.index)) NoteLastPurchase(purchase.productId);
        }
        Log("{}  Purchase With {}  Toman , {}", purchase.productId, price * payments, Save().VillageName);
        // One row covers all payments by the route: two of 4.99 are reported as 9.98, under the
        // order of the first.
        SetPurchaseBucket(purchase.productId, price * payments, route, purchase.multipleNumber,
                          OptionalType(purchase.order), PaymentOrder(purchase, route));
    }
}

// Another save of the account was paid and told the analytics so; the server keeps one row of the payment, however
// many saves report it, and the save that was paid may have lost its file before it did.
void PurchaseRecord::RecordHandedOver(const Purchase& purchase) {
    const auto payments = static_cast<int>(std::ranges::count(purchase.payments, PaymentRoute::StoreChannel));
    const double charged = Get<StoreChannelLink>().Charged(purchase.price);
    const int64_t price = Rounded(charged);
    MainSaveData& save = Save();
    for (int payment = 0; payment < payments; ++payment) {
        Increase(save.BuyCount);
        Increase(save.BuyPrices, price);
        // Checked after each increase, so the date is set when the count goes from 0 to 1; a
        // second payment makes it 2 and leaves the date alone.
        if (save.BuyCount == 1) save.FirstBuy = Now().ToString();
    }
    if (payments > 0) CallWalletCaller(price * payments);
    if (payments > 0) {
        // The row keeps the price as it was charged, cents and all, as the save that was paid reports it.
        Report(purchase.productId, charged * payments, PaymentRoute::StoreChannel, purchase.multipleNumber,
               OptionalType(purchase.order), PaymentOrder(purchase, PaymentRoute::StoreChannel));
    }
    // Credit gets its row but touches neither the totals nor the wallet, as in Record. Calling
    // Report directly leaves out the events that SetPurchaseBucket sends.
    if (const auto credits = std::ranges::count(purchase.payments, PaymentRoute::ChargeCredit); credits > 0) {
        Report(purchase.productId, purchase.price * static_cast<double>(credits), PaymentRoute::ChargeCredit,
               purchase.multipleNumber, OptionalType(purchase.order),
               PaymentOrder(purchase, PaymentRoute::ChargeCredit));
    }
}

void PurchaseRecord::SetPurchaseBucket(std::string productId, double price, PaymentRoute route, int multipleType,
                                       int optionalType, std::optional<std::string> payment) {
    // A payment with credit sends neither event and goes straight to its row.
    if (route == PaymentRoute::StoreChannel) {
        // The funnel gets whole units, so 9.98 counts as 9, while the attribution event below
        // carries the full price.
        Analytics().SupabaseEvent("funnel_Purchase", static_cast<double>(Truncate(price)));
        Analytics().Report(Service::Attribution, slManager.game.Settings().attribution.revenueEventToken,
                           {{"revenue", fmt::format("{}", price)},
                            {"currency", Localize().IsPersian() ? "IRR" : Get<StoreManager>().CurrencyCode()},
                            {"transaction_id", productId}});
    }
    Report(std::move(productId), price, route, multipleType, optionalType, std::move(payment));
}

// Builds the row from the save, the settings and the clock as they stand at the call, so the
// caller has to bring the totals up to date first.
void PurchaseRecord::Report(std::string productId, double price, PaymentRoute route, int multipleType, int optionalType,
                            std::optional<std::string> payment) {
    const bool persian = Localize().IsPersian();
    const bool cash = route == PaymentRoute::StoreChannel;
    const MainSaveData& save = Save();
    // In Persian the price goes in whole units with the fraction cut off, otherwise in hundredths:
    // 9.98 becomes 998. It is then held within the range of an int. An empty order is sent as
    // null, so that it is not taken for a key.
    Send(PurchaseData{
        .BuyerName = save.VillageName,
        .BuyerId = save.uId,
        .ProductId = std::move(productId),
        .PurchaseType = cash ? "Real" : "Charge",
        .Store = Get<StoreChannelLink>().Name(),
        .Price = Saturate<int>(persian ? Truncate(price) : Rounded(price * 100)),
        .Multiple = multipleType,
        .BuyNumber = save.BuyCount,
        .BuyAmount = save.BuyPrices,
        .DateDay = Now().DayOfYear(),
        .DateYear = Now().Year(),
        .Mail = save.mail,
        .Phone = save.phone,
        .UserData = {{"userVip", save.UserVipType},
                     {"VillageN", save.VillageNumber},
                     {"Days", save.DaysCount},
                     {"PlayTime", save.PlayTimeMin}},
        .OtherData = OtherData(optionalType),
        .Time = Now().ToString(),
        .Version = Prefs().GetFloat("pVer"),
        .Payment = payment && !payment->empty() ? std::move(payment) : std::nullopt,
    });
}

// Takes the sum of the payments, yet reports the buy task once: a pack paid twice is one purchase
// to the task.
void PurchaseRecord::CallWalletCaller(int64_t price) {
    Get<WalletManager>().SetPurchase(price);
    AddTask(TaskItemType::Buy);
}

void PurchaseRecord::NewBuyEvent(const Purchase& purchase, double price, int payments) {
    Log("Purchase Price : {} , Product Id : {} , Multi : {}", price, purchase.productId, purchase.multipleNumber);
    MainSaveData& save = Save();
    for (int payment = 0; payment < payments; ++payment) {
        Increase(save.BuyCount);
        Increase(save.BuyPrices, Rounded(price));
        if (save.BuyCount == 1) save.FirstBuy = Now().ToString();
        // Sent for the first payment alone, before a second one is added: a new player who pays 5
        // twice sends buyFirst with 5, and BuyPrices ends at 10.
        if (payment == 0) Analytics().DesignEvent(save.BuyCount == 1 ? "buyFirst" : "buyRepeat", save.BuyPrices);
        // Revenue is reported for each payment, and those after the first are marked as second.
        ReportRevenue(ItemType(purchase.order), purchase.productId, price, payment > 0);
    }
}

// Tells several services about one payment, each in its own unit: the design service gets
// hundredths, the mobile one whole units, and the purchase event the price as text.
void PurchaseRecord::ReportRevenue(std::string_view itemType, const std::string& productId, double price, bool second) {
    const auto& channel = Get<StoreChannelLink>();
    const std::string currency = Get<StoreManager>().CurrencyDisplaySet();
    const std::string value = fmt::format("{}", price);
    const int64_t hundredths = Localize().IsPersian() ? Truncate(price * 100) : Rounded(price * 100);
    // The second payment's item id gets a suffix, so that pack1 is followed by pack1_x here; the
    // other reports keep the plain product id.
    Analytics().Report(Service::Design, "business",
                       {{"currency", currency},
                        {"amount", std::to_string(hundredths)},
                        {"itemType", std::string(itemType)},
                        {"itemId", second ? productId + "_x" : productId},
                        {"cart", "shop"}});
    Analytics().Report(Service::Mobile, "revenue",
                       {{"price", std::to_string(Truncate(price))}, {"currency", currency}, {"productId", productId}});
    Analytics().Event("purchase", {{"transaction_id", productId},
                                   {"affiliation", channel.Name().empty() ? "Bazaar" : channel.Name()},
                                   {"currency", currency},
                                   {"value", value},
                                   {"price", value}});
    // A gateway payment leaves out this event, though SetPurchaseBucket still sends its revenue to
    // the same service.
    if (channel.Current() != Channel::Gateway) {
        Analytics().Report(Service::Attribution, slManager.game.Settings().attribution.purchaseEventToken);
    }
}

void PurchaseRecord::NoteLastPurchase(const std::string& productId) {
    const Channel channel = Get<StoreChannelLink>().Current();
    // Any channel other than the first two is counted under the last name.
    Analytics().DesignEvent(channel == Channel::CafeBazaar ? "PurchaseConsume:Bazaar"
                            : channel == Channel::Myket    ? "PurchaseConsume:Myket"
                                                           : "PurchaseConsume:ZarinPal");
    Save().LastPurchase = Now().ToString();
    Save().LastPurchaseId = productId;
    // Rises once for a purchase, even one with two channel payments, for which BuyCount rises by
    // two.
    Increase(Save().BuyConsume);
}

// The boosts are read when the row is built, during the grant, so they may differ from those in
// force when the player paid.
Json PurchaseRecord::OtherData(int optionalType) const {
    const auto& store = Get<StoreManager>();
    const StoreBoosts& boosts = store.Boosts();
    return {{"Coupon", boosts.couponValue},           {"Wallet", boosts.walletFestivalValue},
            {"Vip", boosts.vipFestivalValue},         {"Arch", boosts.architectValue},
            {"Pet", boosts.petFestivalValue},         {"Charge", Get<ChargePacks>().Amounts()},
            {"Guarantee", boosts.guaranteeMinFactor}, {"Option", optionalType},
            {"Ver", Prefs().GetFloat("pVer")},        {"DeviceId", slManager.game.Device().GetDeviceId()},
            {"Accelerator", Save().AcceleratorIndex}, {"Currency", store.CurrencyCode()}};
}

void PurchaseRecord::Send(const PurchaseData& row) {
    // Every column goes, nulls included.
    const Json fields = FieldsAsJson(row, [](FieldSource source) { return source == FieldSource::Game; });
    // The last argument is the note that the constructor's reader logs from: its keys have to stay
    // buyer and product there too.
    slManager.game.Outbox().Post(ReportLetter, ReportLetter, fmt::format("/table/{}/insert", PurchaseData::Table),
                                 Json{{"row", fields}}, Json{{"buyer", row.BuyerName}, {"product", row.ProductId}});
}

}  // namespace game
