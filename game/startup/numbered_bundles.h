#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/bundle.h"
#include "engine/task.h"
#include "game/core/backend/storage_downloader.h"

namespace game {

class Game;
struct BundleData;

/// Finds the bundle of a village or of a map pack by its number. The first ones are shipped; the others are named by
/// the table `bundle_data`, and are downloaded once. It holds no state of its own, so make one wherever it is needed:
///
///     const std::optional<engine::Bundle> art = co_await NumberedBundles::Villages(game).Open(7);
class NumberedBundles {
public:
    static NumberedBundles Villages(Game& game);
    static NumberedBundles Maps(Game& game);

    // These copy the object, so their tasks may outlive it. They do not wait when the bundle is at hand.

    /// None when there is no such bundle, or it cannot be had now. A damaged file is fetched again. Never throws.
    engine::Task<std::optional<engine::Bundle>> Open(int number) const { return OpenBundle(*this, number); }
    /// The same without opening the file, to have it ready for later.
    engine::Task<std::optional<std::filesystem::path>> Fetch(int number) const { return FetchFile(*this, number); }
    /// Asks the backend for the names of a range of numbers, both ends included. Throws when it does not answer.
    engine::Task<> LookUp(int first, int last) const { return ReadRows(*this, first, last); }

    /// Whether the bundle is shipped, or the backend has named it during this run.
    bool Known(int number) const { return IsShipped(number) || Row(number); }
    bool IsShipped(int number) const { return number >= 0 && number < std::ssize(shipped); }
    /// Throws for a number that is not shipped.
    std::filesystem::path ShippedPath(int number) const;

private:
    NumberedBundles(Game& game, const char* type, StorageFolder folder, std::span<const char* const> shipped)
        : game(game), type(type), folder(folder), shipped(shipped) {}

    static engine::Task<std::optional<engine::Bundle>> OpenBundle(NumberedBundles self, int number);
    static engine::Task<std::optional<std::filesystem::path>> FetchFile(NumberedBundles self, int number);
    static engine::Task<> ReadRows(NumberedBundles self, int first, int last);
    engine::Task<std::optional<std::string>> Name(int number) const;
    std::vector<BundleData>& Rows() const;
    const BundleData* Row(int number) const;

    Game& game;
    const char* type;
    StorageFolder folder;
    std::span<const char* const> shipped;
};

}  // namespace game
