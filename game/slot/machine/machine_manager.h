#pragma once

#include "game/slot/machine/symbols.h"
#include "game/slot/manager.h"

namespace game {

/// One reel: a strip of cells behind the machine's window. At rest it shows the last three cells; a spin runs it
/// back to the first three, so the next result can lie on the result cell unseen.
class MachineSlot : public ui::Group {
public:
    static constexpr int cellCount = 25;
    static constexpr int resultCell = 1;
    static constexpr int restingCell = 23;

    MachineSlot(ui::Place place, std::string_view name);

    ItmType KindAt(int cell) const { return itemList[cell].itemType; }
    void Put(int cell, ItmType kind, std::string picture);
    /// Runs the strip to the result cell.
    engine::Task<> Roll(engine::Duration length);
    /// Jumps back to rest, with the same three symbols in the window.
    void Rewind();

private:
    struct MachineSlotItem : ui::Group {
        using Group::Group;
        ItmType itemType = ItmType::Coin;
        ui::Picture itemImage{*this, "itemImage"};
    };

    ui::List<MachineSlotItem> itemList{*this, "itemList"};
    /// Its y is the cell in the middle of the window.
    ui::Motion strip{*this, "strip"};
};

/// The three reels, and the result that waits on them. The result of a spin is placed as soon as the spin before it
/// has been paid: from the opening script, as a forced triple on a cadence, or else by chance.
class MachineManager : public Manager {
public:
    explicit MachineManager(slotManager& hub);

    /// Turns the reels, and ends when the last has stopped.
    engine::Task<> MoveSlots();
    /// What the result cells hold. It is always read from them, so a spin pays what it shows.
    SlotResult Result() const;
    /// Resets the reels after spin number `spin`, and places the next result.
    void PrepareNext(int spin);
    /// Puts a result on the result cells. Throws for a symbol that is not on the reels.
    void SetupType(const SlotResult& result);
    /// Moves the next forced triple.
    void RedrawCadence();

    /// Adds the weekly event's symbol to the reels, or replaces it. The result that waits on them stays.
    void AddEventSprite(std::string picture);
    void RemoveEventSprite();
    /// Writes to the log what a thousand spins would draw. It changes nothing else.
    void CallSlotTest() const;
    /// Dresses the machine for a village. The first village keeps the machine's own look.
    void MachinSpriteChanger(std::string picture);

    void OnAwake() override;

private:
    engine::Task<> Roll(int reel);
    void SetupItemFirst();
    /// Puts the reels back to rest, and leaves the next result to chance.
    void SetItemEnd();
    /// Places a triple. A weight beyond the last symbol places nothing.
    void SetItemAdvanced(int kind);
    void Shuffle(int firstCell, int endCell);
    void SmartSet(int spin);
    void SlotChance(int spin);
    void RunSlotTest(int testSpins, int modeValue) const;
    bool IsEventActive() const;

    std::vector<std::string> itemSpriteList;
    int randomCoef = 0;
    /// False until the first spin of the scene is paid.
    bool prepared = false;

    ui::List<MachineSlot> slotList;
    ui::Picture slotMachin;
};

}  // namespace game
