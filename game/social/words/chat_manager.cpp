/*
 * Builds a sorted word list from a text file and stars out its words in messages, with a bundle's
 * list replacing the shipped one.
 */
#include "game/social/words/chat_manager.h"

#include "engine/files.h"
#include "game/core/texts.h"
#include "game/slot/bundle_manager.h"

namespace game {

BadWords::BadWords(std::string_view file) : sorted(Split(file, "\n")) {
    constexpr int shortestWord = 2;
    std::erase_if(sorted, [](const std::string& word) { return Utf16Length(word) < shortestWord; });
    // Filter looks words up by binary search, which needs this order.
    std::ranges::sort(sorted);
}

// With "foo" listed, "hi foo" becomes "hi", two spaces, six stars and two more spaces.
std::string BadWords::Filter(std::string_view message) const {
    std::string filtered;
    for (const std::string& word : Split(message, " ")) {
        filtered += std::ranges::binary_search(sorted, word) ? " ****** " : word;
        filtered += ' ';
    }
    return filtered;
}

chatManager::chatManager(slotManager& hub) : Manager(hub, "chatManager") {
    BadWordSetup(engine::ReadFile(runtime.folders.package / "files" / "bad_words.txt").value_or(""));
    Get<BundleManager>().AddReceiver(
        [this](const TextAssetBundleManager& assets) { BadWordSetup(assets.badWordAsset); });
}

}  // namespace game
