/*
 * Builds zip files in memory, writes them to a temporary folder and opens them as bundles. One
 * sound file must open and give its text, while each faulty one must be refused by the constructor
 * itself, before anything is read from it.
 */
#include "engine/bundle.h"

#include <archive.h>
#include <archive_entry.h>
#include <gtest/gtest.h>

#include "engine/files.h"
#include "tests/support/temporary_folder.h"

namespace engine {
namespace {

std::string Zip(const std::map<std::string, std::string>& entries) {
    std::string bytes(1 << 20, '\0');
    size_t used = 0;
    archive* zip = archive_write_new();
    archive_write_set_format_zip(zip);
    archive_write_set_bytes_in_last_block(zip, 1);
    archive_write_open_memory(zip, bytes.data(), bytes.size(), &used);
    for (const auto& [name, content] : entries) {
        archive_entry* header = archive_entry_new();
        archive_entry_set_pathname(header, name.c_str());
        archive_entry_set_filetype(header, AE_IFREG);
        archive_write_header(zip, header);
        archive_write_data(zip, content.data(), content.size());
        archive_entry_free(header);
    }
    // Freeing the writer also closes it, which writes the zip's directory of entries. The bytes
    // may be cut to the used length only after this.
    archive_write_free(zip);
    return bytes.substr(0, used);
}

TEST(BundleTest, OpensASoundFileAndRefusesAnyOther) {
    const tests::TemporaryFolder folder;
    const auto file = folder.Path() / "bundle";
    const std::string sound = Zip({{"manifest.json", "{}"}, {"tips.txt", "hello"}});
    WriteFile(file, sound);
    EXPECT_EQ(Bundle(file).Read("tips.txt"), "hello");
    EXPECT_THROW(Bundle(file).Picture("absent.svg"), BundleError);

    // The end record of a zip takes 22 bytes, so cutting 30 removes it and part of the directory
    // before it. The 65 MiB of zeros pack into far less than the 1 MiB buffer of Zip, so that file
    // is small on disk and large only when unpacked.
    const std::map<std::string, std::string> faulty{
        {"empty", ""},
        {"cut short", sound.substr(0, sound.size() - 30)},
        {"no manifest", Zip({{"tips.txt", "hello"}})},
        {"a path for a name", Zip({{"manifest.json", "{}"}, {"../escape", "x"}})},
        {"too large", Zip({{"manifest.json", "{}"}, {"zeros", std::string(65 << 20, '\0')}})},
    };
    for (const auto& [fault, bytes] : faulty) {
        WriteFile(file, bytes);
        // The braces matter: as a statement, Bundle(file) would declare a new variable called file
        // instead of opening the path.
        EXPECT_THROW(Bundle{file}, BundleError) << fault;
    }
}

}  // namespace
}  // namespace engine
