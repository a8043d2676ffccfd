/*
 * Counts the player's activity for the day's missions and pays the checkpoints it reaches.
 * AddProgress stores an amount in the save while the set-up is undecided; otherwise it advances
 * the mission's slot, pays the score into the season at once and queues a payment for ShowPayments
 * to present. Until its banner shows, that score is held back from the track and from the day's
 * total. The loaded missions, their rows on screen and the save's lists share the slot as their
 * index.
 */
#include "game/events/way/way_missions.h"

#include "game/core/backend/backend_client.h"
#include "game/core/config/store_config.h"
#include "game/events/deal/deal_manager.h"
#include "game/events/way/way_manager.h"
#include "game/events/way/way_sortable_data_manager.h"
#include "game/events/way/way_track.h"
#include "game/slot/panels/main_pages.h"
#include "game/store/shop/shop.h"

namespace game {

using MireUtility::DigitNumber;

engine::Task<> WayMissions::GetMissionBucket() {
    // OpenWayPanel comes here again through LoadAgain, so a load that brought nothing is tried
    // anew, while a filled list is not appended to.
    if (!missionBuckets.empty()) co_return;
    std::optional<int> offerPriceFactor;
    if (!Localize().IsPersian()) offerPriceFactor = ShopConfig::Read(Prefs()).offerPriceFactor;
    try {
        // The position of a row in this order is its slot. AddProgress takes the slot from
        // MissionSlots and the checkpoints from here, so the ids must follow the order of that
        // table.
        const auto rows = co_await Client().From<MissionData>().Order(&MissionData::Id).Limit(MissionCount).Get();
        for (const MissionData& row : rows) missionBuckets.push_back(Mission::Read(row, offerPriceFactor));
    } catch (const std::exception& error) {
        Log("Get Mission Bucket Error : {}", error.what());
    }
    for (const Mission& mission : missionBuckets) {
        const int slot = missionItemList.Size();
        MissionItemManager& item = missionItemList.Add();
        item.detailButton.onClick = [this, slot] { SetupPanelDetail(slot); };
        item.goButton.onClick = [this, type = mission.missionType] { GoToMission(type); };
    }
    Draw();
}

void WayMissions::BeginDay() {
    // On the same day the counters stay and just the timer and the drawing are renewed, so a
    // restart at noon loses no progress.
    if (Save().MissionsDay != Now().DayOfYear()) ReSetMissions();
    timerTextMission.RunUntil(Now().Date() + 24h, [this] { BeginDay(); });
    Draw();
}

void WayMissions::Stop() {
    timerTextMission.Stop();
    detailPanel.Hide();
    missionPanel.Hide();
}

void WayMissions::AddProgress(MissionType kind, int64_t amount) {
    auto& way = Get<WayManager>();
    const auto& track = Get<WayTrack>();
    if (way.SettingUp()) {
        std::vector<int64_t>& waiting = Save().missionWaitingList;
        const auto index = static_cast<size_t>(kind);
        // The list is indexed by the kind's enum value and grows on demand: value 5 on an empty
        // list makes six entries, and TakeWaiting skips the five zeros.
        if (waiting.size() <= index) waiting.resize(index + 1);
        Increase(waiting[index], amount);
        return;
    }
    const std::optional<int> slot = SlotOf(kind);
    // Without the track the total is not known, and the board would be sent a wrong one.
    if (!way.SeasonRunning() || track.Steps().empty() || track.Complete()) return;
    // Fewer rows than slots may have come: with 8 loaded, slots 8 to 10 count nothing.
    if (!slot || *slot >= std::ssize(missionBuckets)) return;

    int64_t earned = 0;
    // Two checkpoints worth 10 and 20 reached by one amount queue two banners, but go to the
    // season as a single score of 30.
    for (const int64_t reward : AdvanceMission(Save(), *slot, missionBuckets[*slot], amount)) {
        Increase(earned, reward);
        unshown.push_back({kind, reward});
    }
    if (earned > 0) {
        // Paid now, so that a kill loses nothing; the track shows each checkpoint's score with its pop-up.
        Get<WayTrack>().HoldBack(earned);
        // AddWayScore redraws the track through Advance, so the score has to be held back by now,
        // or the track would jump ahead of the banner.
        way.AddWayScore(earned);
        Get<WaySortableDataManager>().MissionAdd(*slot, earned);
        if (!showing.Running()) showing = Start(ShowPayments());
    }
    Draw();
}

void WayMissions::TakeWaiting() {
    // The list leaves the save before it is counted, so a second call finds it empty and counts
    // nothing twice.
    const std::vector<int64_t> waiting = std::exchange(Save().missionWaitingList, {});
    for (size_t kind = 0; kind < waiting.size(); ++kind) {
        if (waiting[kind] > 0) AddProgress(static_cast<MissionType>(kind), waiting[kind]);
    }
}

void WayMissions::ReSetMissions() {
    MainSaveData& save = Save();
    save.MissionsDay = Now().DayOfYear();
    save.missionScoreList.assign(MissionCount, 0);
    save.missionGiftList.assign(MissionCount, 0);
    save.WayScoreDay = 0;
    detailPanel.Hide();
    Get<WaySortableDataManager>().ExportWaySortData1ToZero();
}

void WayMissions::Draw() {
    // With 50 earned today and 20 still held, this reads 30. At midnight the day's score falls to
    // 0 while payments may still be held, hence the floor.
    scoreDayText.Set(DigitNumber(std::max<int64_t>(Save().WayScoreDay - Get<WayTrack>().Held(), 0)));
    for (int slot = 0; slot < missionItemList.Size(); ++slot) {
        missionItemList[slot].SetItem(*this, missionBuckets[slot], slot);
    }
}

void WayMissions::SetupPanelDetail(int slot) {
    const Mission& mission = missionBuckets.at(slot);
    const MissionLook& kind = LookOf(mission.missionType);
    detailIcon.Set(std::string(kind.picture));
    detailTitle.Set(Text(kind.titleTag));
    itemList.Resize(mission.Size());
    int64_t sumMissionCount = 0;
    for (int index = 0; index < mission.Size(); ++index) {
        DetailItem& item = itemList[index];
        item.checkPointText.Set(DigitNumber(mission.checkPoint[index]));
        item.rewardText.Set(DigitNumber(mission.rewardCount[index]));
        // missionGiftList holds how many checkpoints are paid: 2 marks the indexes 0 and 1 as
        // taken.
        item.SetState(index < Save().missionGiftList.at(slot) ? "taken" : "");
        Increase(sumMissionCount, mission.rewardCount[index]);
    }
    sumMissionCountText.Set(DigitNumber(sumMissionCount));
    detailPanel.Show();
}

void WayMissions::GoToMission(MissionType type) {
    missionPanel.Hide();
    Get<WayTrack>().wayPanel.Hide();
    const MissionLook& kind = LookOf(type);
    MessageSet(Text(kind.titleTag));
    if (type == MissionType::Chest) {
        Get<Shop>().ShopOpen(ShopSection::Chests);
    } else if (type == MissionType::Deal) {
        Get<DealManager>().Open("taskErrorDes2");
    } else if (!GoTo(kind.destination)) {
        MessageSet(Text("wayMissionClosed"));
    }
}

engine::Task<> WayMissions::ShowPayments() {
    // An entry leaves the queue after its banner, so front() stays the same across the waits, and
    // payments added meanwhile are shown by this same run.
    for (; !unshown.empty(); unshown.pop_front()) {
        // The score is the player's already: its banner waits for the pages, so as not to lie across a dialog or over
        // a strike in another village.
        co_await engine::Until([this] {
            return !runtime.stage.TopModal() && !Get<MainPages>().Watched() &&
                   Get<MainPages>().Current() != Page::OtherVillage;
        });
        fadeChocolateIcon.Set(std::string(LookOf(unshown.front().type).picture));
        fadeChocolateText.Set("+" + DigitNumber(unshown.front().score));
        Get<WayTrack>().ShowHeld(unshown.front().score);
        Draw();
        PlaySound("pop");
        const auto shown = fadeChocolate.Hold();
        // A dialog that opens meanwhile, such as the page that the mission was for, takes its place.
        for (engine::Duration held; held < bannerShownFor && !runtime.stage.TopModal(); held += bannerLook)
            co_await engine::RealTime(bannerLook);
    }
}

}  // namespace game
