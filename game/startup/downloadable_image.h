#pragma once

#include <string>

#include "engine/ui/panels.h"

namespace game {

class Game;

/// A picture from the storage bucket, which the device keeps once it has it. Its layout is startup/DownloadableImage.
class DownloadableImage : public engine::ui::Group {
public:
    DownloadableImage(engine::ui::Place place, std::string_view name, Game& game) : Group(place, name), game(game) {}

    /// Shows the picture of this file name. Without one, or when it cannot be had, what was shown stays.
    void Load(std::string imageTag);

    engine::ui::Picture offerImage{*this, "offerImage"};

private:
    engine::Task<> Download(std::string imageTag);

    Game& game;
    engine::TaskHandle download;
    engine::ui::Panel loading{*this, "loading"};
};

}  // namespace game
