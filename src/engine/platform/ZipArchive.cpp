/*
 * Packs the listed files into a new archive with libzip and answers with text: empty for success,
 * otherwise the reason. Entries are named by their path below root. Adding a file only registers
 * it, so read errors can surface as late as zip_close.
 */
#include "engine/platform/ZipArchive.h"

#include <zip.h>

#include <system_error>

namespace engine::platform {

namespace {

std::string OpenError(int code) {
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    std::string text = zip_error_strerror(&error);
    zip_error_fini(&error);
    return text;
}

}  // namespace

std::string ZipArchive::Pack(const std::filesystem::path& archive, const std::filesystem::path& root,
                             const std::vector<std::filesystem::path>& files) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // Removing a missing file is no error. The removal must come before zip_open, as ZIP_EXCL
    // refuses an existing archive.
    fs::remove(archive, ec);
    if (ec) return "cannot delete the old " + archive.string() + ": " + ec.message();
    // libzip writes nothing for an archive without entries.
    if (files.empty()) return "no files to pack";

    int code = 0;
    zip_t* zip = zip_open(archive.c_str(), ZIP_CREATE | ZIP_EXCL, &code);
    if (!zip) return "cannot create " + archive.string() + ": " + OpenError(code);
    for (const fs::path& file : files) {
        const fs::path relative = file.lexically_relative(root);
        // With root "/a", "/a/b/c.txt" is stored as "b/c.txt", while "/x.txt" gives "../x.txt" and
        // is refused.
        const std::string name = relative.generic_string();
        if (relative.empty() || name.starts_with("..")) {
            zip_discard(zip);
            return file.string() + " is not inside " + root.string();
        }
        zip_source_t* source = zip_source_file(zip, file.c_str(), 0, -1);
        if (!source || zip_file_add(zip, name.c_str(), source, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE) < 0) {
            std::string reason = "cannot add " + file.string() + ": " + zip_strerror(zip);
            // libzip takes over the source only when the add succeeds, so after a failure it is
            // still ours to free.
            if (source) zip_source_free(source);
            zip_discard(zip);
            return reason;
        }
    }
    // The files are read and the archive written only now: this result is the one to trust.
    if (zip_close(zip) != 0) {
        std::string reason = "cannot write " + archive.string() + ": " + zip_strerror(zip);
        // A failed zip_close leaves the handle open, so its error text is read first and the
        // handle then discarded.
        zip_discard(zip);
        fs::remove(archive, ec);
        return reason;
    }
    if (!fs::is_regular_file(archive, ec)) return archive.string() + " was not written";
    return {};
}

}  // namespace engine::platform
