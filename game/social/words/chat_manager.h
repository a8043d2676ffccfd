#pragma once

#include "game/hooks/word_filter.h"
#include "game/slot/manager.h"

namespace game {

/// Stars out the listed words of a text. Only whole words between spaces count, letter for letter.
class BadWords {
public:
    /// One word a line. Those of a single character are left out.
    explicit BadWords(std::string_view file = {});

    /// Every word comes back with a space after it, the last one too.
    std::string Filter(std::string_view message) const;

private:
    std::vector<std::string> sorted;
};

/// The filter for names and chat. It starts with the list that ships, and then takes that of the text-file bundle.
class chatManager : public Manager, public hooks::WordFilter {
public:
    explicit chatManager(slotManager& hub);

    std::string CheckWord(std::string_view message) const override { return badWordsList.Filter(message); }

private:
    void BadWordSetup(std::string_view badWordFile) { badWordsList = BadWords(badWordFile); }

    BadWords badWordsList;
};

}  // namespace game
