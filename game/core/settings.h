#pragma once

#include <filesystem>

#include "game/core/enum_names.h"
#include "game/core/language.h"
#include "game/core/record.h"

namespace game {

/// The store channel that a build is made for.
enum class MarketType { Myket, CafeBazaar, GooglePlay, ZarinPal, Ios, IosZarinPal };

inline constexpr auto MarketTypeNames =
    NamesOf<MarketType>("Myket", "CafeBazaar", "GooglePlay", "ZarinPal", "Ios", "IosZarinPal");

/// The ids under which one edition of the game is known to the outside services.
struct ServiceIds {
    RECORD(ServiceIds,
        Field(std::string, analyticsKey),
        Field(std::string, pushAppId))
};

/// How the attribution service knows the app.
struct AttributionKeys {
    RECORD(AttributionKeys,
        Field(std::string, appToken),
        Field(std::string, appSecret),
        Field(std::string, openEventToken),
        Field(std::string, purchaseEventToken),
        Field(std::string, revenueEventToken))
};

/// The web pages of the app. The package id is appended to those of the stores.
struct AppPages {
    RECORD(AppPages,
        Field(std::string, cafeBazaar),
        Field(std::string, myket),
        Field(std::string, googlePlay),
        Field(std::string, links),
        Field(std::string, social))
};

/// What is fixed for a build, from "settings.json" in the package. The host may override any of it.
struct Settings {
    RECORD(Settings,
        Field(float, version),
        Field(std::string, marketType),
        Field(Language, firstLanguage),  // the display language outside Iran's time zone
        Field(std::string, supabaseUrl),
        Field(std::string, supabaseKey),
        Field(std::string, testStoreKey),  // signs the desktop test store's receipts; a local server holds the same
        Field(int, testAccountState),  // above 0, the device signs in to a further account of that number
        Field(std::string, encryptionKey),
        Field(std::string, packageId),
        Field(std::string, developerName),  // as the Cafe Bazaar store knows the makers
        Field(AppPages, pages),
        Field(AttributionKeys, attribution),
        Field(std::string, webClientId),  // of the Google sign-in
        Field(bool, emailRegisterActive),  // the account panel shows its e-mail and phone tabs
        Field(ServiceIds, persianServices),
        Field(ServiceIds, worldServices))

    /// Throws when the file is missing or malformed.
    static Settings Load(const std::filesystem::path& package);

    /// Throws when marketType names no channel.
    MarketType Market() const;
    /// These follow the build's language, not the device's.
    const ServiceIds& Services() const { return firstLanguage == Language::Persian ? persianServices : worldServices; }
};

}  // namespace game
