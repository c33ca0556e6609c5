// Every seed from data/ and every kept reproducer, fed to its fuzz target with the ordinary compiler: a
// fault the fuzzer once found fails the ordinary test run.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/fuzz/FuzzTargets.h"

namespace umbravox::fuzz {
namespace {

namespace fs = std::filesystem;

// Collects the input files of each target and feeds them to its loader, one test per target.
// Inputs() takes seeds by extension and reproducers under any name, then sorts them because
// directory iteration has no fixed order. A target fails if it has no files or if a std::exception
// leaves run().
std::vector<fs::path> Inputs(const Target& target) {
    std::vector<fs::path> files;
    auto add = [&](const fs::path& folder, bool anyName) {
        // A missing folder adds nothing; iterating over it would throw.
        if (!fs::is_directory(folder)) return;
        for (const auto& e : fs::recursive_directory_iterator(folder))
            if (e.is_regular_file() && (anyName || e.path().extension() == target.extension))
                files.push_back(e.path());
    };
    // Without this check an empty dataFolder would name the data root itself, and "inputmap" would
    // collect every .json below it.
    if (*target.dataFolder != '\0') add(fs::path(UVX_SOURCE_DATA_DIR) / target.dataFolder, false);
    add(fs::path(UVX_FUZZ_CORPUS_DIR) / target.name, true);
    std::sort(files.begin(), files.end());
    return files;
}

class CorpusTest : public ::testing::TestWithParam<Target> {};

TEST_P(CorpusTest, EverySeedAndReproducerLoadsOrIsRefusedWithTheDocumentedError) {
    const Target& target = GetParam();
    const std::vector<fs::path> files = Inputs(target);
    ASSERT_FALSE(files.empty()) << "a target without seeds fuzzes blind";
    for (const fs::path& file : files) {
        SCOPED_TRACE(file.string());
        std::ifstream in(file, std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        // Caught per file, so one failure does not keep the remaining files from running.
        try {
            target.run(bytes.str());
        } catch (const std::exception& e) {
            ADD_FAILURE() << "escaped: " << e.what();
        }
    }
}

// The target's name becomes the test's suffix, as in "/scene", so names must be unique and free of
// punctuation.
INSTANTIATE_TEST_SUITE_P(Loaders, CorpusTest, ::testing::ValuesIn(Targets().begin(), Targets().end()),
                         [](const ::testing::TestParamInfo<Target>& param) {
                             return std::string(param.param.name);
                         });

}  // namespace
}  // namespace umbravox::fuzz
