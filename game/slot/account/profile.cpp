#include "game/slot/account/profile.h"

#include "game/core/backend/main_leader_board_manager.h"
#include "game/core/backend/row_letters.h"
#include "game/core/backend/supabase_manager.h"
#include "game/core/config/social_config.h"
#include "game/core/device_info.h"
#include "game/core/save/save_summaries.h"
#include "game/slot/server_clock.h"
#include "game/village/progress/star_total_process.h"

namespace game {
namespace {

constexpr std::string_view ProfileLetter = "profile";
/// How often the profile is published again if what it shows has changed since it was last published.
constexpr auto RepublishPause = 30s;

}  // namespace

std::string FallbackName(engine::Random& random) {
    return fmt::format("Player{}", random.Range(1000, 9999));
}

void Profile::SAdd() {
    Get<StarTotalProcess>().StarProcess();
    PropertySet();
    Start(SubmitScore());
}

bool Profile::IsBeginner() const {
    return Save().CurrentStar < ProfileConfig::Read(Prefs()).topStars;
}

void Profile::OnFocus(bool focused) {
    if (focused && !checking.Running()) checking = Start(CheckInternet());
}

Profile::Profile(slotManager& hub)
    : Manager(hub, "Profile"),
      profileAnswers(hub.game.Outbox().Read(
          std::string(ProfileLetter),
          [this](const Outbox::Letter&, const Outbox::Answer& answer) { ProfileStored(answer); })),
      names(Random()) {}

void Profile::PropertySet() {
    published = Row();
    PostUpsert(slManager.game.Outbox(), std::string(ProfileLetter), std::string(ProfileLetter), *published);
}

UserData Profile::Row() {
    MainSaveData& save = Save();
    if (save.VillageName.empty() && save.FallbackName.empty()) save.FallbackName = FallbackName(names);
    const DeviceInfo& device = slManager.game.Device();
    return {.Id = Client().UserId(),
            .DeviceId = device.GetDeviceId(),
            .PhoneNumber = save.phone,
            .Gmail = save.mail,
            .GlobalData = ToJson(PublicProfile(save)),
            .Username = save.VillageName.empty() ? save.FallbackName : save.VillageName,
            .DeviceData = device.DeviceName()};
}

void Profile::OnStart() {
    Start(KeepPublished());
}

engine::Task<> Profile::KeepPublished() {
    // Much of what the profile shows (the medals' counts above all) changes with no publish of its own: the row
    // would keep whatever stood at the last one, which a late answer or a restart moves.
    for (;;) {
        co_await engine::RealTime(RepublishPause);
        if (Row() != published) PropertySet();
    }
}

void Profile::ProfileStored(const Outbox::Answer& answer) {
    if (!answer.Ok()) return Log("Global data error : {}", answer.refusal->what());
    const auto stored = FromJson<std::vector<UserData>>(answer.body);
    if (!stored.empty()) slManager.game.Supabase().CurrentUserData = stored.front();
    Log("Global data stored");
}

engine::Task<> Profile::SubmitScore() {
    auto& clock = Get<ServerClock>();
    if (!clock.HasReading()) co_await clock.FirstReading();

    Log("Call Submit Score to LeaderBoard : {}", LeaderBoardId());
    const SubmitOutcome outcome =
        co_await Get<MainLeaderBoardManager>().SubmitScore(LeaderBoardId(), Save().CurrentStar, ScoreMethod::Last);
    constexpr int errorsThatAlarm = 2;
    if (outcome == SubmitOutcome::Accepted) {
        // A good reading of the clock takes the connection error away.
        if (std::exchange(leadErrorCount, 0) > 0) clock.GetTimer();
        checkNetPanel.Hide();
        co_return;
    }
    Log("Slot SubmitScore error: the score was not accepted");
    if (++leadErrorCount != errorsThatAlarm) co_return;
    clock.ShowConnectionError();
    if (!checking.Running()) checking = Start(CheckInternet());
}

engine::Task<> Profile::CheckInternet() {
    // On a good connection the answer comes before the notice would flicker.
    engine::TaskHandle notice = After(0.5s, [this] { checkNetPanel.Show(); });
    for (co_await SubmitScore(); leadErrorCount > 0; co_await SubmitScore()) co_await engine::RealTime(6s);
    notice.Cancel();
}

}  // namespace game
