#pragma once

#include <filesystem>

#include "server/database/connection.h"

namespace server {

/// The folder share/ beside the folder of the running program.
std::filesystem::path ShareFolder();

/// Applies those of share/sql/FOLDER/NNNN_name.sql that the database has not seen, in the order of their numbers.
void Migrate(const std::string& url, const std::filesystem::path& share);

enum class Rivals { Without, With };

/// Runs the scripts of share/seed as of `now`, and loads what has changed in share/storage into the file store.
void Seed(const std::string& url, const std::filesystem::path& share, Rivals rivals,
          std::optional<Instant> now = std::nullopt);

}  // namespace server
