/*
 * Gives the numbered value columns of a configuration row access by number, and prints the row.
 */
#include "game/core/rows/content_rows.h"

#include <fmt/core.h>

#include <array>

namespace game {

const std::optional<std::string>& ConfigModel::Value(int number) const {
    // Holds pointers, so the returned reference is to the member itself and not to this local
    // array.
    const std::array values{&ConfigValues1,  &ConfigValues2,  &ConfigValues3,  &ConfigValues4, &ConfigValues5,
                            &ConfigValues6,  &ConfigValues7,  &ConfigValues8,  &ConfigValues9, &ConfigValues10,
                            &ConfigValues11, &ConfigValues12, &ConfigValues13, &ConfigValues14};
    // Numbers start at 1; 0 and 15 both make at() throw std::out_of_range.
    return *values.at(number - 1);
}

std::string ConfigModel::ToString() const {
    std::string text =
        fmt::format("ConfigModel: \nId: {}\nConfigName: {}\nConfigAmount: {}\n", Id, ConfigName, ConfigAmount);
    for (int number = 1; number <= ValueCount; ++number)
        text += fmt::format("ConfigValues{}: {}\n", number, Text(number));
    return text + "CreatedAt: " + CreatedAt.ToString();
}

}  // namespace game
