/*
 * Asks for several pictures in a row and checks which one the widget ends up showing, using a
 * delayed download to reverse the order of arrival.
 */
#include "game/startup/downloadable_image.h"

#include "game/core/config/game_config.h"
#include "tests/core/player.h"

namespace game {
namespace {

using DownloadableImageTest = CoreTest;

TEST_F(DownloadableImageTest, ShowsTheLastPictureAskedForAndKeepsItWhenAnotherFails) {
    backend.Sql(
        "insert into private.files (bucket, path, bytes) values ('tollbrisk', 'Png/slow', 'a'), "
        "('tollbrisk', 'Png/quick', 'b')");
    engine::Component screen(sam.runtime.kept, "Screen");
    DownloadableImage image(screen, "banner", *sam.game);
    const ui::Widget& spinner = *sam.runtime.stage.Find("Screen.banner.loading");

    // Delayed, "slow" can arrive after "quick" and must not replace it.
    sam.network.Spoil(Fault::Delay, "slow");
    image.Load("slow");
    sam.runtime.prefs.SetString("pSplashPic", "quick");
    image.Load(VillageConfig::Read(sam.runtime.prefs).splashPicture);
    EXPECT_TRUE(spinner.Shown());
    sam.Wait(10s);
    // Neither tag has a stored file, so "quick" must stay and the spinner must still go away.
    for (const char* tag : {"", "missing"}) image.Load(tag);
    sam.Wait(1s);
    EXPECT_EQ(image.offerImage.Name(), "file:" + (sam.runtime.folders.data / "offerBanner/quick").string());
    EXPECT_FALSE(spinner.Shown());
}

}  // namespace
}  // namespace game
