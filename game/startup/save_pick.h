#pragma once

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
    engine::Task<bool> EncryptedLoad();

private:
    bool TakeLocalSave();
    engine::Task<bool> ReplaceLocalSave();
    engine::Task<bool> Restore(UserSave row);
    /// Uploads the record that this device goes on with, and gives false when the server keeps a newer one.
    engine::Task<bool> Claim(MainSaveData& save, UserSave row);
    engine::Task<bool> CreateNewDefaultUserSave();

    Game& game;
    Logger log;
};

/// Makes the building lists and the revenge list sound, and gives a player who has not begun the opening balances.
void CheckBuildData(MainSaveData& save);

}  // namespace game
