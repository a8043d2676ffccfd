#pragma once

#include <functional>

#include "engine/task.h"
#include "game/core/logger.h"

namespace game {

class Game;
struct MainSaveData;
struct UserSave;

/// Decides which record the signed-in player goes on with: their local file, else their server row, else a new one.
class SavePick {
public:
    explicit SavePick(Game& game);

    /// Puts the record in place, and gives whether it could. A server that does not answer never leads to a new one.
    /// `taken` records the start: it runs once the record is the game's and in its file, and before the server hears
    /// of a record that is new to this device, so that a start killed while it uploads is recorded all the same.
    engine::Task<bool> EncryptedLoad(std::function<void()> taken = {});

private:
    bool TakeLocalSave();
    engine::Task<bool> ReplaceLocalSave();
    engine::Task<bool> Restore(UserSave row);
    /// Makes the record the game's, writes it and the start's record into the file, and then uploads it. Gives false,
    /// with the file and the game's record as they were, when it cannot be written or the server keeps a newer one.
    engine::Task<bool> Claim(MainSaveData save, UserSave row);
    engine::Task<bool> CreateNewDefaultUserSave();
    void Taken();

    Game& game;
    Logger log;
    std::function<void()> taken;
};

/// Makes the building lists and the revenge list sound, and gives a player who has not begun the opening balances.
void CheckBuildData(MainSaveData& save);

}  // namespace game
