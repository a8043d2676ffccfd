#include <gmock/gmock.h>

#include "game/store/purchase/purchase_ledger.h"

namespace game {
namespace {

// Stored saves hold the ledger's JSON once anything was bought, also when nothing is under way any more, and the
// field's empty text until then: both read as the empty ledger.
TEST(SavedPurchases, KeepTheLedgerAsStoredSavesHoldIt) {
    MainSaveData save;
    EXPECT_EQ(SavedPurchases.Of(save), PurchaseLedger());
    SavedPurchases.Put(save, {});
    EXPECT_EQ(save.PendingPurchases.Text(),
              R"({"lastId":0,"asked":[],"paid":[],"unreported":[],"references":[],"showing":[]})");
    EXPECT_EQ(SavedPurchases.Of(save), PurchaseLedger());

    // An older version's ledger: packs that the server had yet to count, no grants being shown, a key since retired.
    save.SetField("PendingPurchases", R"({"lastId":7,"paid":[{"id":7,"productId":"pack_1","payments":[0,1]}],)"
                                      R"("unreported":[{"PackageName":"pack_0"}],"retired":true})");
    const PurchaseLedger ledger = SavedPurchases.Of(save);
    EXPECT_EQ(ledger.lastId, 7);
    ASSERT_EQ(ledger.paid.size(), 1U);
    EXPECT_EQ(ledger.paid[0].productId, "pack_1");
    EXPECT_THAT(ledger.paid[0].payments, testing::ElementsAre(PaymentRoute::StoreChannel, PaymentRoute::ChargeCredit));
    EXPECT_EQ(ledger.unreported.size(), 1U);
    EXPECT_THAT(ledger.showing, testing::IsEmpty());
}

}  // namespace
}  // namespace game
