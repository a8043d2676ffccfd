/*
 * Unpacks a whole zip into memory when constructed and checks it on the way, so a Bundle that
 * exists is complete and later reads never touch the disk. Any failure leaves the constructor as a
 * BundleError.
 */
#include "engine/bundle.h"

#include <archive.h>
#include <archive_entry.h>
#include <fmt/format.h>

#include <array>
#include <memory>

#include "engine/files.h"

namespace engine {
namespace {

constexpr size_t largestUnpacked = 64 << 20;
constexpr size_t blockSize = 16 << 10;

[[noreturn]] void Fail(archive* zip) {
    const char* reason = archive_error_string(zip);
    // The reason belongs to the reader, and is copied into the message before the reader is freed.
    throw BundleError(fmt::format("damaged bundle: {}", reason ? reason : "unreadable"));
}

/// The sizes that a zip states cannot be trusted, so the limit is on what really comes out.
std::string ReadEntry(archive* zip, size_t limit) {
    std::string bytes;
    std::array<char, blockSize> block;
    while (const la_ssize_t count = archive_read_data(zip, block.data(), block.size())) {
        if (count < 0) Fail(zip);
        bytes.append(block.data(), static_cast<size_t>(count));
        if (bytes.size() > limit) throw BundleError("the bundle is too large");
    }
    return bytes;
}

}  // namespace

Bundle::Bundle(std::filesystem::path path) : file(std::move(path)) {
    const std::unique_ptr<archive, int (*)(archive*)> zip(archive_read_new(), archive_read_free);
    // The seekable reader needs the directory at the end of the file, and so notices a download cut short.
    archive_read_support_format_zip_seekable(zip.get());
    if (archive_read_open_filename(zip.get(), file.c_str(), blockSize) != ARCHIVE_OK) Fail(zip.get());

    size_t room = largestUnpacked;
    archive_entry* header = nullptr;
    for (int status; (status = archive_read_next_header(zip.get(), &header)) != ARCHIVE_EOF;) {
        // Even a mere warning from libarchive refuses the bundle.
        if (status != ARCHIVE_OK) Fail(zip.get());
        const char* name = archive_entry_pathname(header);
        if (!name || !IsPlainFileName(name)) throw BundleError("the bundle holds a name that is not a plain file name");
        // All entries share one allowance: after one of 40 MiB, 24 MiB are left. ReadEntry throws
        // above `room`, so the subtraction cannot wrap.
        room -= (entries[name] = ReadEntry(zip.get(), room)).size();
    }
    // Called only because it throws when there is no manifest.
    Manifest();
}

const std::string& Bundle::Read(std::string_view entry) const {
    const auto found = entries.find(entry);
    if (found == entries.end()) throw BundleError(fmt::format("{} holds no {}", file.filename().string(), entry));
    return found->second;
}

std::string Bundle::Picture(std::string_view entry) const {
    // Throws for an unknown entry, so no name is given out for a picture that is not there.
    Read(entry);
    return fmt::format("{}{}#{}", pictureScheme, file.string(), entry);
}

}  // namespace engine
