/*
 * Shows one pet's level, XP and food, and spends food and XP on it. An upgrade is worked out by
 * the pet's table, applied to PetManager at once and only then played on the screen. Meanwhile
 * `playing` holds the progress to show, and RefreshLevel draws from it instead of the saved one.
 * Both XP buttons are disabled while it is set, so that upgrades play one at a time.
 */
#include "game/village/pets/pet_level_box.h"

#include "game/store/shop/optional_offer.h"
#include "game/village/pets/pet_manager.h"
#include "game/village/pets/pet_profile.h"

namespace game {
namespace {

using MireUtility::DigitNumber;

constexpr float offerMargin = 1.1F;
constexpr int pourSteps = 10;

}  // namespace

PetLevelBox::PetLevelBox(Manager& owner, ui::Place place, std::string_view name)
    : Group(place, name), owner(owner), pets(owner.Get<PetManager>()) {}

void PetLevelBox::SetDescriptionText(PetKind kind) {
    pet = kind;
    descriptionTitle.Set(owner.Text(ProfileOf(pet).descriptionTag));
    RefreshLevel();
    RefreshFreeFood();
    Show();
}

void PetLevelBox::RefreshLevel() {
    const PetTable& table = pets.Table(pet);
    // If another pet is chosen while an upgrade plays, that pet shows its own progress and not the
    // animated one.
    const PetProgress shown = playing && playing->kind == pet ? playing->progress : pets.Progress(pet);
    const PetData* next = table.Row(shown.level + 1);
    const int64_t need = table.Need(shown.level, pets.festivalValue());

    petLevelText.Set(std::to_string(shown.level));
    descriptionText1.Set(DigitNumber(table.Effect(shown.level)) + "%");
    descriptionStarText.SetShown(next != nullptr);
    if (next) {
        descriptionStarText.Set(owner.AmountStr(next->star));
        petXpSlider.Set(shown.xp, need);
        petXpSlider.SetText(DigitNumber(shown.xp) + "/" + DigitNumber(need));
    } else {
        petXpSlider.Set(1.0);
        petXpSlider.SetText(owner.Text("petMaxLevel"));
    }
    xpButton.SetEnabled(!playing && next);
    xp10XButton.SetEnabled(!playing);
    xp10XButton.SetShown(table.UpgradeTen(shown, pets.festivalValue()).has_value());
}

void PetLevelBox::RefreshFreeFood() {
    const bool ready = pets.FreeFoodReady();
    freeFoodButton.SetEnabled(ready);
    freeFoodText.SetShown(!ready);
    if (!ready) freeFoodText.RunUntil(pets.FreeFoodTime(), [this] { RefreshFreeFood(); });
}

void PetLevelBox::FoodButton() {
    if (!pets.Feed(pet)) return owner.MessageSet(owner.Text("petNeed1"));
    fed.Play();
    owner.PlaySound("pet");
}

void PetLevelBox::FreeFoodButton() {
    if (!pets.FeedFree(pet)) return;
    fed.Play();
    owner.PlaySound("pet");
}

void PetLevelBox::UpGradPet() {
    const PetProgress progress = pets.Progress(pet);
    if (pets.xpCurrent() <= 0) {
        // The offer covers what the next level still lacks, plus a margin: with a need of 1000 and
        // 400 already in, 600 is scaled by 1.1 to about 660.
        return OfferXp(Scale(pets.Table(pet).Need(progress.level, pets.festivalValue()) - progress.xp, offerMargin));
    }
    const auto upgrade = pets.Table(pet).Upgrade(progress, pets.xpCurrent(), pets.festivalValue());
    if (upgrade) Start(Upgrade(pet, *upgrade, true));
}

void PetLevelBox::UpGradPet10X() {
    const auto upgrade = pets.Table(pet).UpgradeTen(pets.Progress(pet), pets.festivalValue());
    if (!upgrade) return;
    const Logger log(owner.runtime);
    log(" xp {} 10X : {} , star10X : {}", ProfileOf(pet).name, upgrade->cost, upgrade->stars);
    // The full cost must be at hand here, whereas UpGradPet turns to the offer only when no XP is
    // left at all.
    if (pets.xpCurrent() < upgrade->cost) return OfferXp(upgrade->cost);
    Start(Upgrade(pet, *upgrade, false));
}

void PetLevelBox::OfferXp(int64_t amount) {
    owner.MessageSet(owner.Text("petNeed2"));
    owner.Get<OptionalOffer>().SetXpOffer(amount);
}

engine::Task<> PetLevelBox::Upgrade(PetKind kind, PetUpgrade upgrade, bool pour) {
    {
        playing = {kind, upgrade.from};
        // Clears `playing` however the block is left, so the buttons cannot stay disabled. The
        // block ends before the last RefreshLevel, which then draws the real progress and enables
        // them again.
        const engine::ScopeExit done([this] { playing.reset(); });
        // Applied before the animation, so the upgrade counts even if the play is cut short.
        pets.Apply(kind, upgrade);
        if (pour) co_await XpAnimation(upgrade);
        if (upgrade.Levels() > 0) co_await LevelUp(upgrade);
    }
    RefreshLevel();
}

engine::Task<> PetLevelBox::XpAnimation(PetUpgrade upgrade) {
    constexpr auto pourStep = 0.1s;
    owner.PlaySound("upgrade");
    // Ten even steps, then what the steps left over, and a level that was reached a moment after that.
    for (int step = 1; step <= pourSteps; ++step) {
        // The division drops the remainder: a cost of 105 gives steps of 10, so the loop ends 100
        // above the start and the line after it adds the last 5.
        playing->progress.xp = upgrade.from.xp + upgrade.cost / pourSteps * step;
        RefreshLevel();
        co_await engine::RealTime(pourStep);
    }
    playing->progress.xp = upgrade.from.xp + upgrade.cost;
    RefreshLevel();
    if (upgrade.Levels() > 0) co_await engine::RealTime(pourStep);
}

engine::Task<> PetLevelBox::LevelUp(PetUpgrade upgrade) {
    // The shown level changes only here; while XP was poured, the slider kept filling at the old
    // level.
    playing->progress = upgrade.to;
    RefreshLevel();
    levelUpText.Set(fmt::format("{} {}", owner.Text("taskLeagueDes6"), upgrade.to.level));
    levelUpStarText.Set(owner.AmountStr(upgrade.stars, UnitWords::Short));
    owner.PlaySound("level_up");
    cheer.Play();
    const auto shown = levelUpBox.Hold();
    co_await engine::RealTime(2s);
}

}  // namespace game
