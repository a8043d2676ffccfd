#include "game/social/teams/mine/team_upgrade_manager.h"

#include "game/slot/materials.h"
#include "game/slot/outside/notifier.h"
#include "game/social/teams/chat/team_chat.h"
#include "game/social/teams/party_manager.h"
#include "game/social/teams/party_server.h"

namespace game {
namespace {

constexpr auto boxInterval = 8h;
constexpr std::ptrdiff_t materialsInBox = 3;
constexpr int64_t gemsPerRuby = 250;
/// The news line of a conversion, which records it on the server.
constexpr auto conversionLetter = "mine_rubies";

}  // namespace

TeamUpgradeManager::TeamUpgradeManager(slotManager& hub)
    : Manager(hub, "TeamUpgradeManager"),
      mineButton(In(Get<PartyManager>().partyPanel), "mineButton", [this] { minePanel.Show(); }),
      conversions(Get<PartyServer>().Read(
          conversionLetter,
          [this](const Outbox::Letter&, const Outbox::Answer& answer) {
              if (!answer.Ok()) Log("Team Mine News Error : {}", answer.refusal->what());
          },
          [this](const Outbox::Letter& letter) { ChargeConversion(letter); })) {
    upgradeItemList.Resize(MaterialCount);
    // The box's time stands for three seconds after it is shown, and then counts down.
    boxTimer.firstWait = 3s;
    minePanel.onShown = [this] { SetItems(); };
    openBox.Hide();
}

void TeamUpgradeManager::StartBox() {
    const DateTime readyAt = MireUtility::StrToDateTime(Save().TimeUpgradeBox);
    const bool ready = readyAt <= Now();
    openBox.SetShown(ready);
    notifyIcon.SetShown(ready);
    boxTimer.SetShown(!ready);
    Get<PartyManager>().SetBadge(ready);
    if (ready) return;
    boxTimer.RunUntil(readyAt, [this] { StartBox(); });
    if (Get<PartyManager>().InTeam()) Get<Notifier>().SendNotificationSideTeamMine(readyAt);
}

bool TeamUpgradeManager::ReduceMineItem(int itemType) {
    if (!IsMaterial(itemType) || MaterialStock(Save(), itemType) < 1) return false;
    --MaterialStock(Save(), itemType);
    return true;
}

void TeamUpgradeManager::SetItems() {
    for (int number = 0; number < MaterialCount; ++number) {
        upgradeItemList[number].Set(*this, {MaterialKind(number), MaterialStock(Save(), number)});
    }
    rubeGetCountText.Set(MireUtility::DigitNumber(ProcessRubyGetCount()));
    rubyCountText.Set(MireUtility::DigitNumber(Save().RubyCount));
}

int TeamUpgradeManager::ProcessRubyGetCount() const {
    return MaterialStock(Save(), MaterialsByScarcity(Save()).front());
}

void TeamUpgradeManager::SetupGiftBox() {
    Save().TimeUpgradeBox = (Now() + boxInterval).ToString();
    StartBox();

    // The last three of a shuffle, from the end: three different materials, in the order of their slots.
    const std::vector<int> order = MireUtility::RandList(Random(), MaterialCount);
    std::vector<Reward> found;
    for (auto number = order.rbegin(); number != order.rbegin() + materialsInBox; ++number)
        found.push_back({MaterialKind(*number), 1});
    Get<Rewards>().Grant(found);
    Get<Rewards>().Present(found, "teamMineBox");
    AddTask(TaskItemType::Team);
    SetItems();
}

void TeamUpgradeManager::GetRubyButton() {
    const int rubies = ProcessRubyGetCount();
    if (rubies < 1) return MessageSet(Text("rubyDes3"));
    // The news line makes the conversion as it is posted and carries it, so that a save that loses the conversion
    // with its file takes it in again from the server's ledger. Without a team there is no line to carry it.
    if (Save().partyId.empty()) {
        Convert(rubies);
        slManager.FuncSaveForce();
    } else {
        Start(Get<TeamChat>().SendPartyChatMessage(chatTypeNews, fmt::format("{} {}", rubies, Text("rubyDes2")),
                                                   conversionLetter, {{"rubies", rubies}}));
    }
    Get<PartyManager>().UpdateMyRowData();
    rubeGetCountTextFade.Set(MireUtility::DigitNumber(rubies));
    gemFadeText.Set(MireUtility::DigitNumber(rubies * gemsPerRuby));
    minePanel.Hide();
    PlaySound("win");
    rubyFade.Show();
}

void TeamUpgradeManager::Convert(int rubies) {
    for (int number = 0; number < MaterialCount; ++number) {
        int& stock = MaterialStock(Save(), number);
        stock = std::max(0, stock - rubies);
    }
    Increase(Save().RubyCount, rubies);
    Increase(Save().RubyTotal);
}

void TeamUpgradeManager::ChargeConversion(const Outbox::Letter& letter) {
    const int rubies = letter.Note["rubies"].As<int>();
    if (letter.Handed) Log("Team Mine Conversion From The Ledger : {}", rubies);
    Convert(rubies);
    SetItems();
    Get<PartyManager>().UpdateMyRowData();
}

}  // namespace game
