/*
 * Checks what the store sells: the product catalogues, the shop, charge and token prices, and the
 * wallet's tiers. The English catalogue is read first and gives the list of identifiers that the
 * other languages must repeat in the same order. The price tables go through RequireLadder, which
 * asks for a fixed count of numbers that do not fall.
 */
#include <fmt/core.h>

#include <algorithm>
#include <regex>
#include <set>
#include <sstream>

#include "tools/content/pipeline/content.h"

namespace content {
namespace {

// This is a minimum: a catalogue may hold more products.
constexpr size_t kProductCount = 90;

/// Checks one language's catalogue, and gives its identifiers in order.
std::vector<std::string> CheckCatalogue(const Content& content, const std::string& language, Problems& problems) {
    const std::string file = fmt::format("files/products_{}.txt", language);
    const std::string* text = content.PackageFile(file);
    if (!problems.Require(text != nullptr, file, "is missing")) return {};

    // An identifier, a price, five whole numbers and a closing text make eight fields, as in
    // "gems-2.99-1-2-3-4-5-Gems". None of them may contain a dash.
    const std::regex product(R"((\w+)-(\d+(?:\.\d+)?)(?:-\d+){5}-[^-]+)");
    std::vector<std::string> ids;
    std::istringstream lines(*text);
    for (std::string line; std::getline(lines, line);) {
        const std::string where = fmt::format("{}:{}", file, ids.size() + 1);
        std::smatch fields;
        if (problems.Require(std::regex_match(line, fields, product), where, "is no product of eight fields")) {
            // The price is read only after a match, since stod throws on text without a number.
            // Lines that start with "spare_" may cost 0.
            problems.Require(std::stod(fields[2]) > 0 || line.starts_with("spare_"), where, "has no price");
        }
        // A line that did not match still adds an entry, an empty one, so that ids.size() + 1
        // remains the line number and later products keep their positions.
        ids.push_back(fields[1]);
    }
    problems.Require(ids.size() >= kProductCount, file, "lacks products that the game sells by their line");
    problems.Require(std::set(ids.begin(), ids.end()).size() == ids.size(), file, "repeats an identifier");
    return ids;
}

void RequireLadder(const ConfigRow& row, int value, size_t steps, Problems& problems) {
    const std::vector<int64_t> numbers = row.Numbers(value);
    // Neighbours may be equal: 1-1-2 passes where three steps are asked for. The count comes first
    // to guard front(), so steps must be above 0.
    problems.Require(numbers.size() == steps && numbers.front() > 0 && std::ranges::is_sorted(numbers), row.where,
                     fmt::format("value {} is {} rising numbers", value, steps));
}

void CheckShopRow(const ConfigRow& row, Problems& problems) {
    for (const int packs : {1, 6, 7, 8}) RequireLadder(row, packs, 6, problems);
    for (const int dayOffer : {2, 3, 4}) {
        const std::vector<int64_t> fields = row.Numbers(dayOffer);
        // The picture is the last field, and must be below 3.
        problems.Require(fields.size() == 6 && fields.front() > 0 && fields.back() < 3, row.where,
                         "a day offer is a price, four goods and one of three pictures");
    }
}

void CheckMeter(const Content& content, Problems& problems) {
    const std::string* table = content.TextAssets().SlotFile("walletAsset");
    if (!problems.Require(table != nullptr, "walletAsset", "is missing")) return;
    // A tier is a cap, a kind from 1 to 5 and an amount. Cap and amount cannot start with 0, which
    // rules out both 0 itself and padded numbers.
    const std::regex tier(R"([1-9]\d*-[1-5]-[1-9]\d*)");
    std::istringstream lines(*table);
    for (std::string line; std::getline(lines, line);) {
        problems.Require(std::regex_match(line, tier), "walletAsset", "no cap, kind and amount: " + line);
    }
}

}  // namespace

void CheckStore(const Content& content, Problems& problems) {
    const auto english = CheckCatalogue(content, "en", problems);
    for (const std::string language : {"fa", "ar"}) {
        // Comparing vectors compares order too, so two swapped products are reported even when the
        // identifiers are the same.
        problems.Require(CheckCatalogue(content, language, problems) == english, "files/products_" + language + ".txt",
                         "differs from the English catalogue in its identifiers");
    }
    for (const std::string name : {"shopPrice", "shopPriceEn"}) {
        for (const ConfigRow& row : content.ConfigRows(name)) CheckShopRow(row, problems);
    }
    for (const ConfigRow& row : content.ConfigRows("ChargeConfig")) {
        for (const int packs : {1, 8}) RequireLadder(row, packs, 5, problems);
    }
    for (const ConfigRow& row : content.ConfigRows("tokenConfig")) {
        problems.Require(row.Numbers(5).size() == 8, row.where, "the token packs are four counts and four prices");
        for (const int justEnough : {6, 7, 8, 9}) {
            // These values may be left empty; one that is filled must hold all six numbers.
            if (!row.Value(justEnough).empty()) RequireLadder(row, justEnough, 6, problems);
        }
    }
    CheckMeter(content, problems);
}

}  // namespace content
