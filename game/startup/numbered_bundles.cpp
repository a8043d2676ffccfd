/*
 * Turns a village or map number into a bundle file. Numbers below the length of the shipped list
 * index that list and resolve inside the package; others need a name from a `bundle_data` row,
 * with which the storage downloads the file. Rows once read stay in the configuration's list,
 * which all instances share, so a known name needs no further request.
 */
#include "game/startup/numbered_bundles.h"

#include <algorithm>

#include "engine/runtime.h"
#include "game/core/backend/backend_client.h"
#include "game/core/game.h"
#include "game/startup/config_save_data.h"

namespace game {
namespace {

// The position is the number, and the length decides what counts as shipped: village 2 is
// "village_2r", and village 3 is asked of the backend. Reordering would change which art a number
// gets.
constexpr const char* ShippedVillages[] = {"village_0r", "village_1r", "village_2r"};
constexpr const char* ShippedMaps[] = {"mapbundle_00"};

}  // namespace

NumberedBundles NumberedBundles::Villages(Game& game) {
    return {game, "Village", StorageFolders::Villages, ShippedVillages};
}

NumberedBundles NumberedBundles::Maps(Game& game) {
    return {game, "Map", StorageFolders::Maps, ShippedMaps};
}

std::filesystem::path NumberedBundles::ShippedPath(int number) const {
    // Must come before the cast below, which would turn -1 into a huge index.
    if (!IsShipped(number)) throw std::out_of_range(fmt::format("{} {} is not shipped", type, number));
    return game.runtime.folders.package / "bundles" / shipped[static_cast<size_t>(number)];
}

engine::Task<std::optional<engine::Bundle>> NumberedBundles::OpenBundle(NumberedBundles self, int number) {
    if (!self.IsShipped(number)) {
        const std::optional<std::string> name = co_await self.Name(number);
        if (!name) co_return std::nullopt;
        co_return co_await self.game.Storage().OpenBundle(self.folder, *name);
    }
    try {
        co_return engine::Bundle(self.ShippedPath(number));
    } catch (const engine::BundleError& error) {
        // A shipped file has no download to replace it, so one that does not open gives none.
        self.game.runtime.Log(fmt::format("Bundle Loader Error : {}", error.what()));
        co_return std::nullopt;
    }
}

engine::Task<std::optional<std::filesystem::path>> NumberedBundles::FetchFile(NumberedBundles self, int number) {
    if (self.IsShipped(number)) co_return self.ShippedPath(number);
    const std::optional<std::string> name = co_await self.Name(number);
    if (!name) co_return std::nullopt;
    co_return co_await self.game.Storage().DownloadBundleFromStorage(self.folder, *name);
}

engine::Task<> NumberedBundles::ReadRows(NumberedBundles self, int first, int last) {
    const std::vector<BundleData> bucketList = co_await self.game.Client()
                                                   .From<BundleData>()
                                                   .Eq(&BundleData::Type, self.type)
                                                   .Gte(&BundleData::BundleNumber, first)
                                                   .Lte(&BundleData::BundleNumber, last)
                                                   .Order(&BundleData::BundleNumber)
                                                   .Get();
    for (const BundleData& row : bucketList) {
        // A nameless row is left out, so its number stays unknown and is asked for again next
        // time. A number already held keeps its first row, even when ranges overlap.
        if (!row.BundleName.empty() && !self.Row(row.BundleNumber)) self.Rows().push_back(row);
    }
}

engine::Task<std::optional<std::string>> NumberedBundles::Name(int number) const {
    try {
        // A range of one: for 7 it asks from 7 to 7. A request that throws is logged, and the
        // missing row below then gives none.
        if (!Row(number)) co_await LookUp(number, number);
    } catch (const std::exception& error) {
        game.runtime.Log(fmt::format("bucketList get error : {}", error.what()));
    }
    if (const BundleData* row = Row(number)) co_return row->BundleName;
    co_return std::nullopt;
}

std::vector<BundleData>& NumberedBundles::Rows() const {
    // Villages and maps lie in this one list, which is why Row compares the type as well as the
    // number.
    return game.runtime.kept.Get<ConfigDataManager>().configSaveData.bundleDataList;
}

const BundleData* NumberedBundles::Row(int number) const {
    const auto found = std::ranges::find_if(
        Rows(), [&](const BundleData& row) { return row.Type == type && row.BundleNumber == number; });
    // Points into the shared vector, where a later push_back may move the rows; use it before the
    // next look-up.
    return found == Rows().end() ? nullptr : &*found;
}

}  // namespace game
