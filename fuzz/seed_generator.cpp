// Writes the seed corpora of the fuzz targets: the image, the profile file and the exported JSON
// of the start-up profile and of a profile with every field in use.
// Usage: fuzz_seed_generator CORPUS_DIR
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>
#include <string_view>

#include "bench/sample_profile.h"
#include "cli/profile_json.h"
#include "model/memory_image.h"
#include "storage/profile_file.h"

namespace {

namespace fs = std::filesystem;
using namespace qm310;

bool writeBytes(const fs::path& path, std::span<const std::uint8_t> bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        return false;
    }
    std::printf("%s (%zu bytes)\n", path.c_str(), bytes.size());
    return true;
}

bool writeText(const fs::path& path, std::string_view text) {
    return writeBytes(path,
                      std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

// The seeds of one profile, under the name given.
bool writeSeeds(const fs::path& corpus, const std::string& name,
                const model::RadioProfile& profile) {
    const model::MemoryImage image = model::EncodeImage(profile);
    // What export writes for a file holding this image, so that import must accept it.
    model::RadioProfile decoded;
    model::DecodeImage(image, decoded);
    const std::string json = cli::profileJsonText(decoded);

    return writeBytes(corpus / "fuzz_decode_image" / (name + ".img"), image) &&
           writeBytes(corpus / "fuzz_export" / (name + ".img"), image) &&
           writeBytes(corpus / "fuzz_profile_file" / (name + ".DAT"),
                      storage::profileFileBytes(image)) &&
           writeText(corpus / "fuzz_import" / (name + ".json"), json);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s CORPUS_DIR\n", argv[0]);
        return 2;
    }
    const fs::path corpus = argv[1];
    const bool ok = writeSeeds(corpus, "startup", model::RadioProfile{}) &&
                    writeSeeds(corpus, "full", bench::fullProfile());
    return ok ? 0 : 1;
}
