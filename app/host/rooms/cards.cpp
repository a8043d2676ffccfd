/*
 * Adds the managers of cards and chests, and ties the Cards feature and the CardAlbum destination
 * to them.
 */
#include "app/host/rooms.h"
#include "game/store/cards/card_album.h"
#include "game/store/cards/card_manager.h"
#include "game/store/cards/card_request_picker.h"
#include "game/store/cards/chest_manager.h"

namespace app {

using namespace game;

void AddCards(const Assembly& assembly) {
    const auto& [scene, hub, starts, destinations] = assembly;

    auto& cards = hub.Add<CardManager>();
    // cards is a reference, so the capture leads to the manager itself and outlasts this function.
    starts.Fill(Feature::Cards, [&] { cards.AwakeProcess(); });
    hub.Add<ChestManager>();
    hub.Add<ChestShop>();
    auto& album = hub.Add<CardAlbum>();
    destinations.Fill(Destination::CardAlbum, [&] { album.OpenPanel(); });
    hub.Add<CardRequestPicker>();
}

}  // namespace app
