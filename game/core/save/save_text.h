#pragma once

#include <string>
#include <utility>
#include <vector>

namespace game {

struct MainSaveData;

/// The save's text, as MainSaveData::ToJson gives it, for a writer that writes the same save again and again: the
/// long texts that it holds (the outbox's letters, lists kept as text) seldom change between two writes, so each text
/// field's JSON form is kept until the field changes.
class SaveText {
public:
    std::string Of(const MainSaveData& save);

private:
    /// For each field, in order: the text last seen and its JSON form.
    std::vector<std::pair<std::string, std::string>> kept;
};

}  // namespace game
